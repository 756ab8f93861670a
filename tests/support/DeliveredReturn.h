// The fixture of tests that run on the delivered screen files: the data folder as drive D,
// every table reset, the forms' screens read and bound, and a blank return with its work file.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "CaseFolder.h"
#include "DeliveredForms.h"
#include "ResidentCopies.h"
#include "ScreenTables.h"
#include "TestFolder.h"
#include "model/WorkFile.h"

class DeliveredReturnTest : public ::testing::Test {
protected:
    // The test's folder is named for `folderName` and the case; `withDefaults` starts the
    // return with the defaults a new return is given when asked (startBlankReturn).
    explicit DeliveredReturnTest(const std::string& folderName, bool withDefaults = true)
        : folder(folderName), withDefaults_(withDefaults) {}

    CaseFolder folder;

    void SetUp() override {
        TestFolder::mapDataDrive();
        resetReturnTables();
        ASSERT_EQ(loadDeliveredScreens(), "");
        ASSERT_EQ(startBlankReturn(withDefaults_), 1);
    }
    void TearDown() override { closeWorkFile(); }

    // Makes an instance resident the way the editor does.
    static void open(int instance) { openCopy(instance); }

private:
    bool withDefaults_;
};
