// The test folder of the running GoogleTest case: named for the case, so that tests of one
// program never share a folder, and set up when the fixture is made, before its SetUp.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "TestFolder.h"

class CaseFolder : public TestFolder {
public:
    explicit CaseFolder(const std::string& name)
        : TestFolder(name + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name()) {}
};
