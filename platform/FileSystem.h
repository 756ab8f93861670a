// Internal to platform/: the host file calls the DOS files, paths and directory search stand
// on, served by this machine's file system or by the in-memory one that tests select.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct OpenHow {
    bool read = false;
    bool write = false;
    bool create = false;      // made when missing
    bool exclusive = false;   // with create: fails when the name exists, whatever it is
    bool truncate = false;    // emptied once open and found to be a regular file
    bool followLink = true;   // false: a symbolic link as the last part is refused
    bool anyKind = false;     // a device or pipe is taken too (a printer target the user named)
};

class FileSystem {
public:
    virtual ~FileSystem() = default;
    // A descriptor, or -1. Never blocks on a pipe or device; anything but a regular file is
    // refused unless `anyKind`.
    virtual int open(const std::string& path, const OpenHow& how) = 0;
    virtual long read(int fd, void* buf, size_t n) = 0;   // bytes read, -1 on error
    virtual long write(int fd, const void* buf, size_t n) = 0;
    virtual long seek(int fd, long offset, int whence) = 0;
    virtual bool sync(int fd) = 0;
    virtual bool close(int fd) = 0;
    virtual bool lock(int fd) = 0;      // the exclusive lock, without waiting
    virtual bool truncate(int fd) = 0;  // to 0 bytes
    virtual bool remove(const std::string& path) = 0;
    virtual bool rename(const std::string& from, const std::string& to) = 0;  // replaces `to`
    // Fails when anything has the name `to`, also an entry made just now.
    virtual bool renameNew(const std::string& from, const std::string& to) = 0;
    // The names the open file has (hard links): more than one, and a write under one name
    // changes a file that another name shows too.
    virtual long linkCount(int fd) = 0;
    virtual bool exists(const std::string& path) = 0;  // any kind of entry; a link not followed
    virtual bool isFolder(const std::string& path) = 0;
    virtual bool folderWritable(const std::string& path) = 0;
    virtual bool listFolder(const std::string& path, std::vector<std::string>* names) = 0;
    virtual bool regularFileSize(const std::string& path, uint64_t* size) = 0;  // links followed
};

FileSystem& fileSystem();  // the one in use
// Both file systems tell the DOS paths of each entry they made (or found, opening to create),
// removed or renamed, for the listings kept during start-up (dosKeepListings).
void folderEntryChanged(const std::string& path, bool present);
FileSystem& diskFileSystem();  // this machine's, whichever is in use (pipes to a printer command)
