// The host file calls: this machine's file system through POSIX, and the in-memory file
// system that tests and fuzzing put in its place.
#include "platform/FileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <set>

#include "platform/MemoryFiles.h"

namespace {

// -1 with the reason in errno, for the caller to tell.
int fails(int error) {
    errno = error;
    return -1;
}

// Descriptors here are the kernel's own, so the class keeps no table. Calls that add or remove a
// name report it to folderEntryChanged, which keeps any listing held during start-up in step with
// the disk.
class DiskFileSystem final : public FileSystem {
public:
    int open(const std::string& path, const OpenHow& how) override {
        if (path.empty()) return fails(ENOENT);
        // With neither read nor write asked for, the file is opened for reading.
        int flags = how.read && how.write ? O_RDWR : how.write ? O_WRONLY : O_RDONLY;
        if (how.create) flags |= O_CREAT;
        // Exclusive counts only together with create: the open then fails when the name is already
        // there, even as a link.
        if (how.create && how.exclusive) flags |= O_EXCL;
        if (!how.followLink) flags |= O_NOFOLLOW;
        // Without blocking: a pipe or device behind the name must not hold the program up
        // before it can be looked at.
        const int fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0666);
        if (fd < 0) return -1;
        // The open succeeded, so the name is in its folder now, whatever the checks below decide
        // about its kind.
        if (how.create) folderEntryChanged(path, true);
        struct stat st{};
        // The descriptor is examined, not the path, so the answer is about the very file that was
        // opened. Folders are refused even with anyKind. If fstat fails, st stays zeroed and the
        // error below becomes EINVAL.
        const bool taken = fstat(fd, &st) == 0 && !S_ISDIR(st.st_mode) &&
                           (S_ISREG(st.st_mode) || how.anyKind);
        // A refused file gets status -1 and so shares the failure path below.
        const int status = taken ? fcntl(fd, F_GETFL) : -1;
        // Blocking is restored once the kind is known, with the other status flags kept. Emptying
        // comes last and by ftruncate, not by a flag at the open, so a refused file keeps its
        // contents and a device or pipe is left alone.
        if (status < 0 || fcntl(fd, F_SETFL, status & ~O_NONBLOCK) != 0 ||
            (how.truncate && S_ISREG(st.st_mode) && ftruncate(fd, 0) != 0)) {
            // The reason is picked before the close, which could overwrite errno.
            const int error = !taken ? (S_ISDIR(st.st_mode) ? EISDIR : EINVAL) : errno;
            ::close(fd);
            return fails(error);
        }
        return fd;
    }
    long read(int fd, void* buf, size_t n) override {
        size_t done = 0;
        // A pipe or a signal can deliver fewer bytes than asked, so the loop goes on until n bytes
        // or the end of the file. A result below n therefore means the end was reached; an error
        // gives -1 even after some bytes arrived.
        while (done < n) {
            const ssize_t got = ::read(fd, static_cast<char*>(buf) + done, n - done);
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) return -1;
            if (got == 0) break;
            done += static_cast<size_t>(got);
        }
        return static_cast<long>(done);
    }
    long write(int fd, const void* buf, size_t n) override {
        size_t done = 0;
        // Success means all n bytes were written. On -1 an unknown part may already be in the
        // file, and the file position has moved past it.
        while (done < n) {
            const ssize_t put = ::write(fd, static_cast<const char*>(buf) + done, n - done);
            if (put < 0 && errno == EINTR) continue;
            if (put <= 0) return -1;  // includes EPIPE from a printer command that has ended
            done += static_cast<size_t>(put);
        }
        return static_cast<long>(done);
    }
    long seek(int fd, long offset, int whence) override {
        const off_t pos = lseek(fd, offset, whence);
        return pos < 0 ? -1 : static_cast<long>(pos);
    }
    bool sync(int fd) override { return fsync(fd) == 0; }
    bool close(int fd) override { return ::close(fd) == 0; }
    // The lock does not wait: when another open of the file holds it, the call fails at once. It
    // lasts until the descriptor is closed.
    bool lock(int fd) override { return flock(fd, LOCK_EX | LOCK_NB) == 0; }
    bool truncate(int fd) override { return ftruncate(fd, 0) == 0; }
    // unlink takes away only this name; the data stays for other names and for descriptors still
    // open.
    bool remove(const std::string& path) override {
        if (path.empty() || unlink(path.c_str()) != 0) return false;
        folderEntryChanged(path, false);
        return true;
    }
    bool rename(const std::string& from, const std::string& to) override {
        if (from.empty() || to.empty() || std::rename(from.c_str(), to.c_str()) != 0) return false;
        // Removal is reported before arrival, so a rename onto the same name leaves it listed.
        folderEntryChanged(from, false);
        folderEntryChanged(to, true);
        // The new name is on the disk too, so a replaced file survives a power cut either way.
        const int folder = ::open(to.substr(0, to.rfind('/')).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        // The rename is already done here, so a folder that cannot be opened or synced does not
        // turn it into a failure.
        if (folder >= 0) {
            fsync(folder);
            ::close(folder);
        }
        return true;
    }
    bool renameNew(const std::string& from, const std::string& to) override {
        if (from.empty() || to.empty()) return false;
        // The kernel tests for the target and renames in one step, so no other program can slip a
        // file in between. An existing target fails with EEXIST, which the next test passes on as
        // a plain refusal.
        if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) != 0) {
            if (errno != EINVAL && errno != ENOSYS) return false;
            // A file system without that rename: a second name, which is never made over an entry.
            if (link(from.c_str(), to.c_str()) != 0) return false;
            unlink(from.c_str());
        }
        folderEntryChanged(from, false);
        folderEntryChanged(to, true);
        return true;
    }
    // The -1 for a failed fstat is below 2, so callers that test for more than one name treat it
    // like a file with a single name.
    long linkCount(int fd) override {
        struct stat st{};
        return fstat(fd, &st) == 0 ? static_cast<long>(st.st_nlink) : -1;
    }
    bool exists(const std::string& path) override {
        struct stat st{};
        // lstat looks at the entry itself, so a link whose target is gone still counts as
        // existing.
        return !path.empty() && lstat(path.c_str(), &st) == 0;
    }
    bool isFolder(const std::string& path) override {
        struct stat st{};
        // Unlike exists, stat follows links, so a link to a folder counts as a folder.
        return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    }
    bool folderWritable(const std::string& path) override { return access(path.c_str(), W_OK) == 0; }
    bool listFolder(const std::string& path, std::vector<std::string>* names) override {
        DIR* dir = opendir(path.c_str());
        if (!dir) return false;
        names->clear();
        // Names come in the order the folder gives them, with subfolders included; callers that
        // need an order sort them.
        while (dirent* e = readdir(dir))
            if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) names->push_back(e->d_name);
        closedir(dir);
        return true;
    }
    bool regularFileSize(const std::string& path, uint64_t* size) override {
        struct stat st{};
        if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
        *size = static_cast<uint64_t>(st.st_size);
        return true;
    }
};

// Files are shared byte strings, so a removed or replaced file stays readable through the
// handles still open on it, as on the disk. One exclusive lock per file, held by a handle.
class MemoryFileSystem final : public FileSystem {
    struct File {
        std::string bytes;
        // The descriptor that holds the lock, or -1 when the file is unlocked.
        int lockHolder = -1;
    };
    struct Handle {
        // Null marks a free slot, which open may hand out again.
        std::shared_ptr<File> file;
        size_t pos = 0;
        bool read = false, write = false;
    };
    std::map<std::string, std::shared_ptr<File>> files_;
    // Every folder's ancestors are in the set too, up to the root, which is there from the start.
    std::set<std::string> folders_{"/"};
    // The index is the descriptor. Slots are freed but never erased, so the descriptors of other
    // open files stay valid.
    std::vector<Handle> handles_;

    static std::string parentOf(const std::string& path) {
        const size_t slash = path.rfind('/');
        if (slash == std::string::npos) return "";
        return slash == 0 ? "/" : path.substr(0, slash);
    }
    // The pointer is good only until the next open, which may grow the vector and move its
    // elements.
    Handle* handle(int fd) {
        if (fd < 0 || static_cast<size_t>(fd) >= handles_.size() || !handles_[fd].file) return nullptr;
        return &handles_[fd];
    }

public:
    void makeFolder(const std::string& path) {
        // Climbs from the folder to the root and stops at the first one already known, since its
        // ancestors must be known too. For "/a/b" in an empty system it adds "/a/b" and "/a", then
        // stops at "/".
        for (std::string p = path; !p.empty() && folders_.insert(p).second; p = parentOf(p)) {
        }
    }
    void writeFile(const std::string& path, const std::string& bytes) {
        makeFolder(parentOf(path));
        auto& file = files_[path];
        // An existing file object is kept and refilled, so handles already open on it see the new
        // bytes.
        if (!file) file = std::make_shared<File>();
        file->bytes = bytes;
    }
    bool readFile(const std::string& path, std::string* bytes) const {
        const auto it = files_.find(path);
        if (it == files_.end()) return false;
        *bytes = it->second->bytes;
        return true;
    }

    // followLink and anyKind play no part, because this system holds only plain files and folders.
    int open(const std::string& path, const OpenHow& how) override {
        if (path.empty()) return fails(ENOENT);
        if (folders_.count(path)) return fails(EISDIR);
        auto it = files_.find(path);
        if (it != files_.end() && how.create && how.exclusive) return fails(EEXIST);
        if (it == files_.end()) {
            // A new file needs its folder to exist already; unlike writeFile, open makes no
            // folders.
            if (!how.create || !folders_.count(parentOf(path))) return fails(ENOENT);
            it = files_.emplace(path, std::make_shared<File>()).first;
        }
        if (how.create) folderEntryChanged(path, true);
        if (how.truncate) it->second->bytes.clear();
        Handle h{it->second, 0, how.read, how.write};
        // The lowest free slot is reused first, and the vector grows only when all are taken.
        for (size_t i = 0; i < handles_.size(); ++i)
            if (!handles_[i].file) {
                handles_[i] = h;
                return static_cast<int>(i);
            }
        handles_.push_back(h);
        return static_cast<int>(handles_.size() - 1);
    }
    long read(int fd, void* buf, size_t n) override {
        Handle* h = handle(fd);
        if (!h || !h->read) return fails(EBADF);
        const std::string& bytes = h->file->bytes;
        // A position at or past the end reads nothing, and this test also keeps the subtraction
        // from wrapping. With 10 bytes, position 8 and n 5, got is 2.
        const size_t got = h->pos >= bytes.size() ? 0 : std::min(n, bytes.size() - h->pos);
        std::memcpy(buf, bytes.data() + h->pos, got);
        h->pos += got;
        return static_cast<long>(got);
    }
    long write(int fd, const void* buf, size_t n) override {
        Handle* h = handle(fd);
        if (!h || !h->write) return fails(EBADF);
        std::string& bytes = h->file->bytes;
        if (h->pos == bytes.size()) {  // at the end, as nearly every write is: no zero fill first
            bytes.append(static_cast<const char*>(buf), n);
        } else {
            // Only a write that runs past the end grows the file, and a gap left by a seek is
            // filled with zeros: 4 bytes, position 10 and n 3 give 13 bytes, with 4 to 9 zero.
            if (bytes.size() < h->pos + n) bytes.resize(h->pos + n);
            std::memcpy(bytes.data() + h->pos, buf, n);
        }
        h->pos += n;
        return static_cast<long>(n);
    }
    long seek(int fd, long offset, int whence) override {
        Handle* h = handle(fd);
        if (!h) return -1;
        const long base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<long>(h->pos)
                                                                       : static_cast<long>(h->file->bytes.size());
        // An unknown whence has taken the end as its base above, but is turned away here before
        // the position changes.
        if (whence != SEEK_SET && whence != SEEK_CUR && whence != SEEK_END) return -1;
        if (base + offset < 0) return -1;
        // Positions past the end are accepted; the file grows only when something is written
        // there.
        h->pos = static_cast<size_t>(base + offset);
        return base + offset;
    }
    bool sync(int fd) override { return handle(fd) != nullptr; }
    bool close(int fd) override {
        Handle* h = handle(fd);
        if (!h) return false;
        // The lock is released while the handle still refers to the file; clearing the slot may
        // destroy the file if no name or other handle keeps it.
        if (h->file->lockHolder == fd) h->file->lockHolder = -1;
        *h = Handle{};
        return true;
    }
    bool lock(int fd) override {
        Handle* h = handle(fd);
        // Locking again through the holding handle succeeds. The failure expression sets errno and
        // compares -1 with 0, which yields false.
        if (!h || (h->file->lockHolder != -1 && h->file->lockHolder != fd)) return fails(EWOULDBLOCK) == 0;
        h->file->lockHolder = fd;
        return true;
    }
    bool truncate(int fd) override {
        Handle* h = handle(fd);
        if (!h || !h->write) return false;
        // The position stays where it was, so a caller that wants to write from the start must
        // seek there, as dosTruncate does.
        h->file->bytes.clear();
        return true;
    }
    bool remove(const std::string& path) override {
        if (files_.erase(path) != 1) return false;
        folderEntryChanged(path, false);
        return true;
    }
    bool rename(const std::string& from, const std::string& to) override {
        const auto it = files_.find(from);
        if (it == files_.end() || folders_.count(to) || !folders_.count(parentOf(to))) return false;
        // This reference keeps the file alive across the erase, which also ends the use of the
        // iterator.
        std::shared_ptr<File> file = it->second;
        files_.erase(it);
        // A file already under the new name is replaced, but handles open on it keep their bytes.
        files_[to] = file;
        folderEntryChanged(from, false);
        folderEntryChanged(to, true);
        return true;
    }
    bool renameNew(const std::string& from, const std::string& to) override {
        // exists covers folders as well as files, so neither is replaced, and renaming a file to
        // its own name fails.
        return !exists(to) && rename(from, to);
    }
    long linkCount(int fd) override { return handle(fd) ? 1 : -1; }
    bool exists(const std::string& path) override { return files_.count(path) || folders_.count(path); }
    bool isFolder(const std::string& path) override { return folders_.count(path) != 0; }
    bool folderWritable(const std::string& path) override { return isFolder(path); }
    bool listFolder(const std::string& path, std::vector<std::string>* names) override {
        if (!folders_.count(path)) return false;
        names->clear();
        const std::string prefix = path == "/" ? "/" : path + "/";
        // Accepts only names directly in the folder: for prefix "/a/", "/a/x" passes and "/a/b/x"
        // does not. The length test drops the root itself when the root is listed.
        auto direct = [&](const std::string& p) {
            return p.size() > prefix.size() && p.compare(0, prefix.size(), prefix) == 0 &&
                   p.find('/', prefix.size()) == std::string::npos;
        };
        // Paths sharing a prefix lie together in the sorted map, so the scan starts at the first
        // and ends at the first without it. Files are listed before folders.
        for (auto it = files_.lower_bound(prefix); it != files_.end() && it->first.compare(0, prefix.size(), prefix) == 0; ++it)
            if (direct(it->first)) names->push_back(it->first.substr(prefix.size()));
        for (auto it = folders_.lower_bound(prefix); it != folders_.end() && it->compare(0, prefix.size(), prefix) == 0; ++it)
            if (direct(*it)) names->push_back(it->substr(prefix.size()));
        return true;
    }
    bool regularFileSize(const std::string& path, uint64_t* size) override {
        const auto it = files_.find(path);
        if (it == files_.end()) return false;
        *size = it->second->bytes.size();
        return true;
    }
};

DiskFileSystem Disk;
// Its presence is the switch: while it is set, fileSystem() gives the in-memory system.
std::unique_ptr<MemoryFileSystem> Memory;

}  // namespace

// The choice is made at each call, so descriptors must go back to the system that opened them.
// DosFiles keeps that system with each handle for this reason.
FileSystem& fileSystem() {
    if (Memory) return *Memory;
    return Disk;
}

// For descriptors that come from the machine itself, such as a printer command's pipe, even while
// the in-memory system is in use.
FileSystem& diskFileSystem() { return Disk; }

// Each call starts with an empty system and destroys an earlier one, to which open DOS handles
// hold plain pointers; close them before switching in either direction.
void useMemoryFileSystem() { Memory = std::make_unique<MemoryFileSystem>(); }
void useHostFileSystem() { Memory.reset(); }
bool memoryFileSystemInUse() { return Memory != nullptr; }

void memoryMakeFolder(const std::string& hostPath) {
    if (Memory) Memory->makeFolder(hostPath);
}
void memoryWriteFile(const std::string& hostPath, const std::string& bytes) {
    if (Memory) Memory->writeFile(hostPath, bytes);
}
bool memoryReadFile(const std::string& hostPath, std::string* bytes) {
    return Memory && Memory->readFile(hostPath, bytes);
}
std::vector<std::string> memoryFolderNames(const std::string& hostPath) {
    std::vector<std::string> names;
    if (Memory) Memory->listFolder(hostPath, &names);
    // Merges the separately listed files and folders into one byte-wise name order.
    std::sort(names.begin(), names.end());
    return names;
}
