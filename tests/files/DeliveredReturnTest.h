// A test on the delivered screen files: drive D the data folder, every table reset, the forms
// read and a blank return started with its work file in the test's own folder, closed after.
#pragma once

#include <gtest/gtest.h>

#include "model/WorkFile.h"
#include "support/CaseFolder.h"
#include "support/DeliveredForms.h"

class DeliveredReturnTest : public ::testing::Test {
protected:
    explicit DeliveredReturnTest(const std::string& folderName) : folder(folderName) {}
    CaseFolder folder;

    void SetUp() override {
        TestFolder::mapDataDrive();
        resetReturnTables();
        ASSERT_EQ(loadDeliveredScreens(), "");
        ASSERT_EQ(startBlankReturn(false), 1);
    }
    void TearDown() override { closeWorkFile(); }
};
