#include "support/vl_testenv.h"

#include <QTemporaryDir>
#include <memory>
#include <vector>

namespace vl_test {

void resetGlobals()
{
}

QString tempDir()
{
    static std::vector<std::unique_ptr<QTemporaryDir>> dirs;
    dirs.push_back(std::make_unique<QTemporaryDir>());
    return dirs.back()->path();
}

} // namespace vl_test
