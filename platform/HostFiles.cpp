// Host files named by ordinary paths: reading a command's file arguments, writing a new file
// beside its final name and publishing it whole, and the unnamed scratch file.
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/DosPaths.h"
#include "platform/Platform.h"

namespace {

int LastError = 0;

FileHandle failed() {
    LastError = errno;
    return NoFile;
}

std::string folderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

mode_t currentUmask() {
    const mode_t mask = umask(0);
    umask(mask);
    return mask;
}

void syncFolder(const std::string& folder) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

}  // namespace

FileHandle hostOpenRead(const char* path) {
    if (!path || !*path) {
        errno = ENOENT;
        return failed();
    }
    // Without waiting: a pipe under the name is refused, not read.
    const int fd = open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return failed();
    struct stat st{};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        errno = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        return failed();
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return adoptHostDescriptor(fd);
}

FileHandle hostCreateBeside(const char* path, std::string* temporary) {
    std::string name = folderOf(path ? path : "") + "/.quillon85-XXXXXX";
    const int fd = mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) return failed();
    // mkostemp makes the file private; a saved return gets the permissions of any new file.
    fchmod(fd, 0666 & ~currentUmask());
    if (temporary) *temporary = name;
    return adoptHostDescriptor(fd);
}

int hostPublish(const char* temporary, const char* path, bool replace) {
    int result;
    if (replace) {
        result = rename(temporary, path);
    } else {
        // Linking never replaces a file that is there, also one that appeared just now.
        result = link(temporary, path);
        if (result == 0) unlink(temporary);
    }
    if (result != 0) {
        LastError = errno;
        return !replace && errno == EEXIST ? -1 : 0;
    }
    syncFolder(folderOf(path));
    return 1;
}

int hostDelete(const char* path) {
    if (unlink(path) == 0) return 1;
    LastError = errno;
    return 0;
}

FileHandle hostScratchFile() {
    const char* base = std::getenv("TMPDIR");
    std::string folder = std::string(base && *base ? base : "/tmp") + "/quillon85-XXXXXX";
    if (!mkdtemp(folder.data())) return failed();
    std::string name = folder + "/work";
    const int fd = open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    const int error = errno;
    if (fd >= 0) unlink(name.c_str());
    rmdir(folder.c_str());
    if (fd < 0) {
        errno = error;
        return failed();
    }
    return adoptHostDescriptor(fd);
}

const char* hostFailure() { return std::strerror(LastError); }

std::string hostProgramFolder() {
    char path[4096];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0) return "";
    return folderOf(std::string(path, static_cast<size_t>(n)));
}
