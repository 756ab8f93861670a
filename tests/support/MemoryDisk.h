// The in-memory file system for a test or fuzz target: selected fresh, with a copy of the
// delivered data files (screens and layouts) in it, so that nothing goes to the disk.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/MemoryFiles.h"

// The folder of the in-memory file system that holds the delivered data files.
constexpr const char* MemoryDataFolder = "/data";

inline void useMemoryDiskWithDeliveredData(const std::string& workFolder) {
    useMemoryFileSystem();
    memoryMakeFolder(workFolder);
    memoryMakeFolder(MemoryDataFolder);
    for (const auto& entry : std::filesystem::directory_iterator(Q85_DATA_DIR)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        memoryWriteFile(std::string(MemoryDataFolder) + "/" + entry.path().filename().string(),
                        {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
    }
}
