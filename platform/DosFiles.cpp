// DOS file handles on host files, the printer device (a file, a command or a collected PDF),
// the exclusive lock and the fault plan that tests arm.
#include <fcntl.h>
#include <strings.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "platform/Backend.h"
#include "platform/DosPaths.h"
#include "platform/FileFaults.h"
#include "platform/Platform.h"

namespace {

constexpr int MaxFiles = 20;
constexpr int FirstHandle = 5;  // 0..4 are the standard devices on DOS

enum class Kind { Free, Disk, Pipe, Pdf };
struct OpenFile {
    Kind kind = Kind::Free;
    int fd = -1;
    FILE* pipe = nullptr;
    std::string bytes;     // a PDF target's collected output
    std::string hostPath;  // a PDF target's file
};
OpenFile Files[MaxFiles];

PdfRenderer Renderer = nullptr;

long Calls[FileOpCount] = {};
long FailAt[FileOpCount] = {};  // the call number that fails, 0 when disarmed
long DiskRoom = -1;             // bytes that still fit, -1 unlimited

// Counts the call and tells whether the plan makes it fail.
bool faulted(FileOp op) {
    int i = static_cast<int>(op);
    ++Calls[i];
    if (FailAt[i] != 0 && Calls[i] == FailAt[i]) {
        FailAt[i] = 0;
        return true;
    }
    return false;
}

OpenFile* fileOf(FileHandle h) {
    int i = h - FirstHandle;
    if (i < 0 || i >= MaxFiles || Files[i].kind == Kind::Free) return nullptr;
    return &Files[i];
}

FileHandle take(Kind kind, int fd, FILE* pipe, const std::string& hostPath) {
    for (int i = 0; i < MaxFiles; ++i)
        if (Files[i].kind == Kind::Free) {
            Files[i].kind = kind;
            Files[i].fd = fd;
            Files[i].pipe = pipe;
            Files[i].bytes.clear();
            Files[i].hostPath = hostPath;
            return FirstHandle + i;
        }
    if (pipe) pclose(pipe);
    if (fd >= 0) close(fd);
    return NoFile;
}

bool endsWithPdf(const std::string& path) {
    return path.size() >= 4 && strcasecmp(path.c_str() + path.size() - 4, ".pdf") == 0;
}

// Opens a regular file; a directory or device is refused.
int openRegular(const std::string& host, int flags) {
    if (host.empty()) return -1;
    int fd = open(host.c_str(), flags | O_CLOEXEC, 0666);
    if (fd < 0) return -1;
    struct stat st{};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        return -1;
    }
    return fd;
}

// The printer target of Q85_PRINTER: unset, a file PRN.TXT in the start folder; "|command",
// a pipe into the command; otherwise a host file (relative to the start folder), each print
// run writing it afresh; a name ending in ".pdf" is collected for the PDF renderer.
FileHandle openPrinter() {
    const char* setting = std::getenv("Q85_PRINTER");
    std::string target = (setting && *setting) ? setting : "PRN.TXT";
    if (target[0] == '|') {
        std::signal(SIGPIPE, SIG_IGN);  // a command that ends early makes writes fail, not us
        FILE* p = popen(target.c_str() + 1, "we");
        if (!p) return NoFile;
        return take(Kind::Pipe, fileno(p), p, "");
    }
    if (target[0] != '/') target = platformStartFolder() + "/" + target;
    if (endsWithPdf(target)) {
        const size_t slash = target.rfind('/');
        const std::string folder = slash == 0 ? std::string(1, '/') : target.substr(0, slash);
        if (access(folder.c_str(), W_OK) != 0) return NoFile;
        return take(Kind::Pdf, -1, nullptr, target);
    }
    int fd = openRegular(target, O_WRONLY | O_CREAT | O_TRUNC);
    return fd < 0 ? NoFile : take(Kind::Disk, fd, nullptr, "");
}

}  // namespace

void fileFaultFailNth(FileOp op, long n) {
    int i = static_cast<int>(op);
    FailAt[i] = n > 0 ? Calls[i] + n : 0;
}
void fileFaultDiskFull(long bytes) { DiskRoom = bytes < 0 ? -1 : bytes; }
long fileFaultCalls(FileOp op) { return Calls[static_cast<int>(op)]; }
void fileFaultReset() {
    for (int i = 0; i < FileOpCount; ++i) Calls[i] = FailAt[i] = 0;
    DiskRoom = -1;
}

void setPdfRenderer(PdfRenderer renderer) { Renderer = renderer; }

FileHandle adoptHostDescriptor(int fd) { return fd < 0 ? NoFile : take(Kind::Disk, fd, nullptr, ""); }

FileHandle dosCreate(const char* path) {
    if (faulted(FileOp::Create)) return NoFile;
    if (isPrinterName(path)) return openPrinter();
    int fd = openRegular(dosHostPath(path), O_RDWR | O_CREAT | O_TRUNC);
    return fd < 0 ? NoFile : take(Kind::Disk, fd, nullptr, "");
}

FileHandle dosCreateLocked(const char* path) {
    if (faulted(FileOp::Create)) return NoFile;
    if (isPrinterName(path)) return NoFile;
    int fd = openRegular(dosHostPath(path), O_RDWR | O_CREAT);
    if (fd < 0) return NoFile;
    if (flock(fd, LOCK_EX | LOCK_NB) != 0 || ftruncate(fd, 0) != 0) {
        close(fd);
        return NoFile;
    }
    return take(Kind::Disk, fd, nullptr, "");
}

FileHandle dosOpen(const char* path, OpenMode mode) {
    if (faulted(FileOp::Open)) return NoFile;
    if (isPrinterName(path)) return openPrinter();
    int flags = mode == OpenMode::Read ? O_RDONLY : mode == OpenMode::Write ? O_WRONLY : O_RDWR;
    int fd = openRegular(dosHostPath(path), flags);
    return fd < 0 ? NoFile : take(Kind::Disk, fd, nullptr, "");
}

long dosRead(FileHandle h, void* buf, size_t n) {
    if (faulted(FileOp::Read)) return -1;
    OpenFile* f = fileOf(h);
    if (!f || f->kind != Kind::Disk) return -1;
    platformNoteActivity();
    size_t done = 0;
    while (done < n) {
        ssize_t got = read(f->fd, static_cast<char*>(buf) + done, n - done);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return -1;
        if (got == 0) break;
        done += static_cast<size_t>(got);
    }
    return static_cast<long>(done);
}

long dosWrite(FileHandle h, const void* buf, size_t n) {
    if (faulted(FileOp::Write)) return -1;
    OpenFile* f = fileOf(h);
    if (!f) return -1;
    platformNoteActivity();
    if (f->kind == Kind::Pdf) {
        f->bytes.append(static_cast<const char*>(buf), n);
        return static_cast<long>(n);
    }
    if (f->kind == Kind::Disk && DiskRoom >= 0 && n > static_cast<size_t>(DiskRoom))
        n = static_cast<size_t>(DiskRoom);
    size_t done = 0;
    while (done < n) {
        ssize_t put = write(f->fd, static_cast<const char*>(buf) + done, n - done);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return -1;  // includes EPIPE from a printer command that has ended
        done += static_cast<size_t>(put);
    }
    if (f->kind == Kind::Disk && DiskRoom >= 0) DiskRoom -= static_cast<long>(done);
    return static_cast<long>(done);
}

long dosSeek(FileHandle h, long offset, int whence) {
    if (faulted(FileOp::Seek)) return -1;
    OpenFile* f = fileOf(h);
    if (!f || f->kind != Kind::Disk) return -1;
    off_t pos = lseek(f->fd, offset, whence);
    return pos < 0 ? -1 : static_cast<long>(pos);
}

int dosFlush(FileHandle h) {
    bool fail = faulted(FileOp::Flush);
    OpenFile* f = fileOf(h);
    if (!f || fail) return 0;
    if (f->kind != Kind::Disk) return 1;
    return fsync(f->fd) == 0 ? 1 : 0;
}

int dosClose(FileHandle h) {
    bool fail = faulted(FileOp::Close);
    OpenFile* f = fileOf(h);
    if (!f) return 0;
    int ok = 1;
    switch (f->kind) {
        case Kind::Disk: ok = close(f->fd) == 0; break;
        case Kind::Pipe: {
            int status = pclose(f->pipe);
            if (currentBackend() == BackendKind::Terminal) terminalInvalidate();  // it may have written there
            ok = status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
            break;
        }
        case Kind::Pdf: ok = !fail && Renderer && Renderer(f->bytes, f->hostPath) == 1; break;
        case Kind::Free: break;
    }
    *f = OpenFile{};
    return (ok && !fail) ? 1 : 0;
}

int dosDelete(const char* path) {
    if (faulted(FileOp::Delete)) return 0;
    if (isPrinterName(path)) return 0;
    std::string host = dosHostPath(path);
    return !host.empty() && unlink(host.c_str()) == 0 ? 1 : 0;
}

int dosRename(const char* from, const char* to) {
    if (faulted(FileOp::Rename)) return 0;
    if (isPrinterName(from) || isPrinterName(to)) return 0;
    std::string a = dosHostPath(from), b = dosHostPath(to);
    if (a.empty() || b.empty() || rename(a.c_str(), b.c_str()) != 0) return 0;
    // The new name is on the disk too, so a replaced file survives a power cut either way.
    int folder = open(b.substr(0, b.rfind('/')).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        fsync(folder);
        close(folder);
    }
    return 1;
}

int dosLockExclusive(FileHandle h) {
    OpenFile* f = fileOf(h);
    if (!f || f->kind != Kind::Disk) return 0;
    return flock(f->fd, LOCK_EX | LOCK_NB) == 0 ? 1 : 0;
}
