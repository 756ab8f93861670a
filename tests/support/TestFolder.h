// A fresh host folder for one test or benchmark, removed with everything in it at the end,
// with drive C (also the current drive) mapped onto it and drive D onto the data files on request.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "platform/Platform.h"

// The folder is itself the host path, so `folder / "TEMP!.S85"` and `folder.string()` work.
class TestFolder : public std::filesystem::path {
public:
    // The folder "q85-<name>-<process id>" under the temporary folder, emptied first.
    explicit TestFolder(const std::string& name)
        : std::filesystem::path(std::filesystem::temp_directory_path() /
                                ("q85-" + name + "-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(*this);
        std::filesystem::create_directories(*this);
        dosResetDrives();
        mapDriveC();
    }
    ~TestFolder() {
        dosResetDrives();
        std::error_code ignored;
        std::filesystem::remove_all(*this, ignored);
    }
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;

    // Drive C and the current drive are this folder again, after a reset of the drives.
    void mapDriveC() const {
        dosSetDriveFolder('C', string());
        dosSetCurrentDrive('C');
    }
    // Drive D reads the delivered screen and layout files in place.
    static void mapDataDrive() { dosSetDriveFolder('D', Q85_DATA_DIR); }
};
