// A fresh screen layer on the headless backend for every test, with drive C mapped onto a
// temporary folder into which a test writes small screen files.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/Headless.h"
#include "platform/Platform.h"
#include "screens/Catalogue.h"
#include "screens/ScreenLoader.h"
#include "screens/Settings.h"
#include "support/CaseFolder.h"
#include "support/ScreenTables.h"

class ScreensTest : public ::testing::Test {
protected:
    void SetUp() override { resetScreenTables(); }

    // Writes a file under drive C's folder (relative host path), exactly as given.
    void writeFile(const std::string& name, const std::string& content) {
        std::filesystem::path path = folder_ / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream out(path, std::ios::binary);
        out << content;
    }

    CaseFolder folder_{"screens"};
};
