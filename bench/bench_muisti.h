#pragma once
// Memory figures of this process for the benchmarks: the resident size and its high-water mark,
// which can be restarted so that a peak belongs to the step measured and not to the fixture.
#include <cstddef>
#include <fstream>
#include <string>

namespace vl_bench {

// A field of /proc/self/status ("VmRSS:", "VmHWM:") in bytes.
inline size_t statusKb(const char *field)
{
    std::ifstream f("/proc/self/status");
    std::string line;
    while (std::getline(f, line))
        if (line.rfind(field, 0) == 0)
            return size_t(std::stoull(line.substr(std::string(field).size()))) * 1024;
    return 0;
}

// Restarts the high-water mark at the present resident size.
inline void aloitaHuippu() { std::ofstream("/proc/self/clear_refs") << "5"; }

} // namespace vl_bench
