// The delivered screen files loaded into the form and menu tables, every field bound, a blank
// new return with its work file in a fresh folder, and the headless screen and keys.
#pragma once

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "input/HeaderTexts.h"
#include "input/LineEditor.h"
#include "model/BlankReturn.h"
#include "model/CopyResults.h"
#include "model/InstanceTable.h"
#include "model/WorkFile.h"
#include "platform/Headless.h"
#include "platform/Platform.h"
#include "screens/Binding.h"
#include "screens/Catalogue.h"
#include "screens/KeyBar.h"
#include "screens/Messages.h"
#include "screens/ScreenLoader.h"
#include "screens/Settings.h"
#include "screens/Video.h"

// Puts the program's shared tables into a known state before each test and removes the test's
// files afterwards. SetUp resets the shared state, maps drive C to the test's own folder and drive
// D to the delivered data, loads and binds the menu and form fields, and finishes by creating the
// work file. The static helpers write straight into the bound values, with no keys or checks in
// between, so a test can state what a field holds and then call the code it tries.
class EntryTest : public ::testing::Test {
protected:
    std::filesystem::path folder;

    void SetUp() override {
        useHeadlessBackend();
        resetVideo();
        resetCatalogue();
        resetScreens();
        resetVariables();
        resetSettings();
        resetCopyResults();
        resetInstanceTable();
        resetLineEditor();
        resetHeaderTexts();
        // The process id and test name together keep tests that run side by side in separate
        // processes out of each other's folders.
        folder = std::filesystem::temp_directory_path() /
                 ("q85entry-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        dosResetDrives();
        dosSetDriveFolder('C', folder.string());
        dosSetDriveFolder('D', Q85_DATA_DIR);
        dosSetCurrentDrive('C');
        // A failed ASSERT here or below ends SetUp and skips the test body, but TearDown still
        // runs.
        ASSERT_EQ(allocateTextPools(), 1);
        ASSERT_EQ(loadScreens(MenuFields, MenuLabels, &MenuIndex, "D:\\SCREENS.S85", MenuKind), 1);
        MenuFields[0].dialogValue = &DateText;
        MenuFields[1].dialogValue = &TimeText;
        for (int k = 0; k < FormKinds; ++k) {
            const std::string file = std::string("D:\\") + formFileCode(k) + ".S85";
            ASSERT_EQ(loadScreens(FormFields[k], FormLabels[k], &FormIndex[k], file.c_str(), k), 1) << file;
            FormCatalogue[k].screensLoaded = 1;
        }
        bindFields(1);
        bindFields(2);
        blankReturn(openReturn());
        setReturnDefaults();
        startNewReturnTable();
        setWorkFileName("C:\\TEMP!.S85");
        ASSERT_EQ(createWorkFile(), 1);
    }

    void TearDown() override {
        // The work file lives on drive C, which is this folder, so it is closed before the folder
        // goes.
        closeWorkFile();
        dosResetDrives();
        std::filesystem::remove_all(folder);
    }

public:
    static Value& value(int kind, int n) { return *valueOf(FormFields[kind][n]); }
    // Pads with blanks to the field's width, cuts longer text and puts a zero at text[width]: "sl"
    // in a field three wide becomes "sl ".
    static void setText(int kind, int n, const char* text) {
        Value& v = value(kind, n);
        const int width = FormFields[kind][n].width;
        std::memset(v.text, ' ', static_cast<size_t>(width));
        std::memcpy(v.text, text, std::min<size_t>(std::strlen(text), static_cast<size_t>(width)));
        v.text[width] = 0;
    }
    static void setChar(int kind, int n, char c) { value(kind, n).text[0] = c; }
    // Trailing blanks are kept, so callers compare only the start of the result.
    static std::string message() { return headlessRow(23).substr(3, 40); }
};
