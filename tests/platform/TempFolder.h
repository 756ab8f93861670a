// A fresh folder for one test, removed with everything in it when the test ends; drive C and
// the current drive are pointed at it so DOS paths land there.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/FileFaults.h"
#include "platform/Platform.h"

class TempFolder {
public:
    TempFolder() {
        char pattern[] = "/tmp/q85-platform-XXXXXX";
        path_ = mkdtemp(pattern);
        dosResetDrives();
        dosSetDriveFolder('C', path_);
        fileFaultReset();
    }
    ~TempFolder() {
        fileFaultReset();
        dosResetDrives();
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return path_; }
    std::string host(const std::string& relative) const { return path_ + "/" + relative; }
    void write(const std::string& relative, const std::string& bytes) const {
        std::filesystem::create_directories(std::filesystem::path(host(relative)).parent_path());
        std::ofstream(host(relative), std::ios::binary) << bytes;
    }
    std::string read(const std::string& relative) const {
        std::ifstream in(host(relative), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    bool exists(const std::string& relative) const { return std::filesystem::exists(host(relative)); }

private:
    std::string path_;
};
