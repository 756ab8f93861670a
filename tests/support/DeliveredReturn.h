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

// A blank return as it is, or with the defaults a new return is given when asked.
enum class ReturnStart { Blank, WithDefaults };

class DeliveredReturnTest : public ::testing::Test {
protected:
    // The test's folder is named for `folderName` and the case.
    explicit DeliveredReturnTest(const std::string& folderName, ReturnStart start = ReturnStart::Blank)
        : folder(folderName), start_(start) {}

    CaseFolder folder;

    void SetUp() override {
        TestFolder::mapDataDrive();
        resetReturnTables();
        ASSERT_EQ(loadDeliveredScreens(), "");
        ASSERT_EQ(startBlankReturn(start_ == ReturnStart::WithDefaults), 1);
    }
    void TearDown() override { closeWorkFile(); }

    // Makes an instance resident the way the editor does.
    static void open(int instance) { openCopy(instance); }

private:
    ReturnStart start_;
};
