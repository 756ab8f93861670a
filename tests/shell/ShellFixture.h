// A fresh start for the shell and end-to-end tests: the headless backend, every global table
// reset, and drive C mapped to a new temporary folder, optionally holding copies of the
// delivered data files.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "files/RecoveryCopy.h"
#include "files/ReturnFile.h"
#include "input/HeaderTexts.h"
#include "input/LineEditor.h"
#include "model/BlankReturn.h"
#include "model/CopyResults.h"
#include "model/InstanceTable.h"
#include "model/WorkFile.h"
#include "platform/BiosKeys.h"
#include "platform/Headless.h"
#include "platform/Platform.h"
#include "screens/Binding.h"
#include "screens/Catalogue.h"
#include "screens/ScreenLoader.h"
#include "screens/Settings.h"
#include "screens/Video.h"
#include "shell/MainMenu.h"
#include "support/CaseFolder.h"
#include "support/DeliveredForms.h"

// Gives each test clean global state and a folder of its own, with short helpers to place files,
// queue keys and look at the screen. A derived class that overrides SetUp must call this one
// first, before it copies or loads anything. The folder is a member, so it is there before SetUp
// and outlives TearDown, which closes the work file while its folder still exists.
class ShellTest : public ::testing::Test {
protected:
    CaseFolder folder{"shell"};

    void SetUp() override {
        resetReturnTables();
        resetLineEditor();
        resetHeaderTexts();
        resetMainMenu();
        resetRecovery();
        resetReturnsFolder();
        closeWorkFile();
        setWorkFileName("TEMP!.S85");
    }
    void TearDown() override { closeWorkFile(); }

    // Copies every delivered data file (screen and print layouts) into the folder.
    void copyDataFiles(const std::filesystem::path& to) {
        std::filesystem::create_directories(to);
        // Takes only the files directly in the data folder, and copying twice into the same place
        // is allowed.
        for (const auto& entry : std::filesystem::directory_iterator(Q85_DATA_DIR))
            if (entry.is_regular_file())
                std::filesystem::copy_file(entry.path(), to / entry.path().filename(),
                                           std::filesystem::copy_options::overwrite_existing);
    }
    void copyDataFiles() { copyDataFiles(folder); }

    void write(const std::string& name, const std::string& bytes) {
        // The temporary stream closes at the end of the statement, so the bytes are on disk when
        // write returns.
        std::ofstream(folder / name, std::ios::binary) << bytes;
    }
    std::string read(const std::string& name) {
        std::ifstream in(folder / name, std::ios::binary);
        // A missing file also reads as an empty string; use exists to tell the two apart.
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    bool exists(const std::string& name) { return std::filesystem::exists(folder / name); }

    // Keys are queued, so push them before calling the code that reads them.
    static void keys(const std::string& text) { headlessPushText(text); }
    static void key(BiosKey k) { headlessPushKey(k); }
    static std::string row(int r) { return headlessRow(r); }
    static bool screenHas(const std::string& text) { return headlessScreen().find(text) != std::string::npos; }
};
