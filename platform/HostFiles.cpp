// Host files named by ordinary paths: reading a command's file arguments (a pipe or standard
// input copied first), writing a new file beside its final name under a temporary name that no
// way out leaves behind, publishing it whole, and the unnamed scratch file.
#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/DosPaths.h"
#include "platform/Platform.h"

namespace {

int LastError = 0;

// The temporary file being written, removed by the handler of a signal that ends the program
// (a fixed buffer: the handler may only call unlink on it).
char PendingTemporary[4096];

constexpr const char* TemporaryPrefix = ".quillon85-";
// A whole pipe or device read as an input, copied into a scratch file: no return comes near it.
constexpr long InputLimit = 16L << 20;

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
    // O_NONBLOCK is left on: it changes nothing for the reads of a regular file.
    return adoptHostDescriptor(fd);
}

FileHandle hostOpenInput(const char* path) {
    int fd;
    if (path && std::strcmp(path, "-") == 0) {
        fd = dup(0);
    } else {
        const FileHandle h = hostOpenRead(path);
        if (h != NoFile || LastError != EINVAL) return h;
        fd = open(path, O_RDONLY | O_CLOEXEC);  // a pipe: now waiting for its writer
    }
    if (fd < 0) return failed();
    struct stat st{};
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) return adoptHostDescriptor(fd);
    if (S_ISDIR(st.st_mode)) {
        close(fd);
        errno = EISDIR;
        return failed();
    }
    const FileHandle copy = hostScratchFile();
    if (copy == NoFile) {
        close(fd);
        return NoFile;
    }
    char buffer[65536];
    long total = 0;
    ssize_t got;
    while ((got = read(fd, buffer, sizeof buffer)) != 0) {
        if (got < 0 && errno == EINTR) continue;
        if (got < 0 || (total += got) > InputLimit || dosWrite(copy, buffer, static_cast<size_t>(got)) != got) {
            LastError = got < 0 ? errno : total > InputLimit ? EFBIG : errno;
            close(fd);
            dosClose(copy);
            return NoFile;
        }
    }
    close(fd);
    dosSeek(copy, 0, SEEK_SET);
    return copy;
}

HostTarget hostTargetOf(const char* path, const std::vector<std::string>& inputs) {
    struct stat st{};
    if (lstat(path, &st) != 0) return HostTarget::Absent;
    struct stat reached{};
    if (stat(path, &reached) == 0)
        for (const std::string& input : inputs) {
            struct stat in{};
            if (input != "-" && stat(input.c_str(), &in) == 0 && in.st_dev == reached.st_dev && in.st_ino == reached.st_ino)
                return HostTarget::Input;
        }
    if (S_ISLNK(st.st_mode)) return HostTarget::Link;
    if (S_ISDIR(st.st_mode)) return HostTarget::Folder;
    return S_ISREG(st.st_mode) ? HostTarget::File : HostTarget::Other;
}

FileHandle hostCreateBeside(const char* path, std::string* temporary, const char* suffix) {
    const std::string tail = suffix ? suffix : "";
    std::string name = folderOf(path ? path : "") + "/" + TemporaryPrefix + std::to_string(getpid()) + "-XXXXXX" + tail;
    const int fd = mkostemps(name.data(), static_cast<int>(tail.size()), O_CLOEXEC);
    if (fd < 0) return failed();
    // mkostemp makes the file private; a saved return gets the permissions of any new file.
    fchmod(fd, 0666 & ~currentUmask());
    if (name.size() < sizeof PendingTemporary) std::memcpy(PendingTemporary, name.c_str(), name.size() + 1);
    if (temporary) *temporary = name;
    return adoptHostDescriptor(fd);
}

void hostRemoveStaleTemporaries(const char* path) {
    const std::string folder = folderOf(path ? path : "");
    DIR* dir = opendir(folder.c_str());
    if (!dir) return;
    const size_t prefix = std::strlen(TemporaryPrefix);
    while (const dirent* entry = readdir(dir)) {
        const char* name = entry->d_name;
        if (std::strncmp(name, TemporaryPrefix, prefix) != 0) continue;
        // .quillon85-PID-XXXXXX[.pdf]: removed only when no process of that number runs.
        char* end = nullptr;
        const long pid = std::strtol(name + prefix, &end, 10);
        if (pid <= 0 || end == name + prefix || *end != '-' || std::strlen(end + 1) < 6) continue;
        if (kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
        struct stat st{};
        const std::string full = folder + "/" + name;
        if (lstat(full.c_str(), &st) == 0 && !S_ISDIR(st.st_mode)) unlink(full.c_str());
    }
    closedir(dir);
}

void hostRemoveTemporaryOnSignals() {
    static const int Signals[] = {SIGHUP, SIGINT, SIGQUIT, SIGTERM};
    for (const int sig : Signals) {
        struct sigaction old{};
        sigaction(sig, nullptr, &old);
        if (old.sa_handler == SIG_IGN) continue;  // ignored as the program was started (nohup, a background job)
        struct sigaction act{};
        act.sa_handler = [](int s) {
            if (PendingTemporary[0]) unlink(PendingTemporary);
            signal(s, SIG_DFL);
            raise(s);
        };
        sigemptyset(&act.sa_mask);
        sigaction(sig, &act, nullptr);
    }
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
    if (std::strcmp(temporary, PendingTemporary) == 0) PendingTemporary[0] = 0;
    syncFolder(folderOf(path));
    return 1;
}

int hostDelete(const char* path) {
    if (std::strcmp(path, PendingTemporary) == 0) PendingTemporary[0] = 0;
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
