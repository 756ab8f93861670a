// An in-memory file system behind the DOS file calls, for tests and fuzzing: the same calls,
// the same results, no disk. Folders exist once made; files live until removed.
#pragma once

#include <string>
#include <vector>

// From now on every DOS file call works on a fresh, empty in-memory file system holding only
// the folder "/" (useHostFileSystem goes back to this machine's files).
void useMemoryFileSystem();
void useHostFileSystem();
bool memoryFileSystemInUse();

// Host paths ("/fuzz/DEV85.OPT") into the in-memory file system; the parents are made too.
void memoryMakeFolder(const std::string& hostPath);
void memoryWriteFile(const std::string& hostPath, const std::string& bytes);
// The file's bytes; false when there is no such file.
bool memoryReadFile(const std::string& hostPath, std::string* bytes);
// The names of what a folder holds, files and folders, in byte order (none without the folder).
std::vector<std::string> memoryFolderNames(const std::string& hostPath);
