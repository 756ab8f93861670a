// Return-file tests on the small hand-made forms of the model tests, with the date and time
// stamps fixed, no file faults armed and, for the dialogs, the delivered menu screens.
#pragma once

#include <fstream>
#include <iterator>
#include <vector>

#include "input/HeaderTexts.h"
#include "input/LineEditor.h"
#include "model/ModelFixture.h"
#include "platform/BiosKeys.h"
#include "platform/FileFaults.h"
#include "screens/ScreenLoader.h"
#include "screens/Settings.h"

using Bytes = std::vector<unsigned char>;

class FilesTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        resetSettings();
        fileFaultReset();
        std::strcpy(DateText.text, "12-22-85");
        std::strcpy(TimeText.text, " 9:05");
    }
    void TearDown() override {
        fileFaultReset();
        ModelTest::TearDown();
    }

    Bytes fileBytes(const std::string& name) const {
        std::ifstream in(folder / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    void writeFile(const std::string& name, const std::string& bytes) const {
        std::ofstream(folder / name, std::ios::binary) << bytes;
    }
    // Loads the menu screens from the data folder (drive D).
    static void loadMenuScreens() {
        resetScreens();
        resetLineEditor();
        ASSERT_EQ(allocateTextPools(), 1);
        dosSetDriveFolder('D', Q85_DATA_DIR);
        ASSERT_EQ(loadScreens(MenuFields, MenuLabels, &MenuIndex, "D:SCREENS.S85", MenuKind), 1);
    }
    static bool screenHas(const std::string& text) { return headlessScreen().find(text) != std::string::npos; }
    static bool messageIs(const std::string& text) { return headlessRow(23).find(text) != std::string::npos; }
};

// A header record for a listing: 12-22-85, 9:05 and the description.
inline std::string headerRecord(const std::string& description) {
    std::string d = description + std::string(25 - description.size(), ' ');
    return std::string("\x29\0H", 3) + "12-22-85" + " 9:05" + d;
}
