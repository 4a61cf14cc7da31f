#pragma once
// Shared test environment: every test starts from the program's default globals.
#include <gtest/gtest.h>
#include <QString>

namespace vl_test {

// Puts every process-wide single instance and program-wide variable back to its start value.
// Each module that owns globals adds its reset to resetGlobals() in vl_testenv.cpp.
void resetGlobals();

// A fresh, empty temporary folder for one test (removed with the process).
QString tempDir();

class Environment : public ::testing::Environment {
public:
    void SetUp() override;
};

// Fixture base: globals reset before each test.
class GlobalsTest : public ::testing::Test {
protected:
    void SetUp() override { resetGlobals(); }
};

} // namespace vl_test
