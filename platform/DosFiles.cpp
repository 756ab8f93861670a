// DOS file handles on host files, the printer device (a file, a command or a collected PDF),
// the exclusive lock and the fault plan that tests arm.
#include <strings.h>
#include <sys/wait.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "platform/Backend.h"
#include "platform/DosPaths.h"
#include "platform/FileFaults.h"
#include "platform/FileSystem.h"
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
    FileSystem* fs = nullptr;  // the file system a disk file's descriptor belongs to
};
OpenFile Files[MaxFiles];

PdfRenderer Renderer = nullptr;

long Calls[FileOpCount] = {};
long FailAt[FileOpCount] = {};  // the call number that fails, 0 when disarmed
long DiskRoom = -1;             // bytes that still fit, -1 unlimited

// Counts the call and tells whether the plan makes it fail (as an input/output error).
bool faulted(FileOp op) {
    int i = static_cast<int>(op);
    ++Calls[i];
    if (FailAt[i] != 0 && Calls[i] == FailAt[i]) {
        FailAt[i] = 0;
        errno = EIO;
        return true;
    }
    return false;
}

OpenFile* fileOf(FileHandle h) {
    int i = h - FirstHandle;
    if (i < 0 || i >= MaxFiles || Files[i].kind == Kind::Free) {
        errno = EBADF;
        return nullptr;
    }
    return &Files[i];
}

FileHandle take(Kind kind, int fd, FILE* pipe, const std::string& hostPath, FileSystem* fs = &fileSystem()) {
    for (int i = 0; i < MaxFiles; ++i)
        if (Files[i].kind == Kind::Free) {
            Files[i].kind = kind;
            Files[i].fd = fd;
            Files[i].pipe = pipe;
            Files[i].bytes.clear();
            Files[i].hostPath = hostPath;
            Files[i].fs = fs;
            return FirstHandle + i;
        }
    if (pipe)
        pclose(pipe);
    else if (fd >= 0)
        fs->close(fd);
    return NoFile;
}

bool endsWithPdf(const std::string& path) {
    return path.size() >= 4 && strcasecmp(path.c_str() + path.size() - 4, ".pdf") == 0;
}

FileHandle openDisk(const std::string& host, const OpenHow& how) {
    const int fd = fileSystem().open(host, how);
    return fd < 0 ? NoFile : take(Kind::Disk, fd, nullptr, "");
}

// The printer target of Q85_PRINTER: unset, a file PRN.TXT in the start folder; "|command",
// a pipe into the command; otherwise a host file (relative to the start folder), each print
// run writing it afresh; a name ending in ".pdf" is collected for the PDF renderer. The
// default file is a regular file reached without a link; a target the user named is taken
// as named, a link, device or pipe included.
FileHandle openPrinter() {
    const char* setting = std::getenv("Q85_PRINTER");
    const bool named = setting && *setting;
    std::string target = named ? setting : "PRN.TXT";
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
        if (!fileSystem().folderWritable(folder)) return NoFile;
        return take(Kind::Pdf, -1, nullptr, target);
    }
    OpenHow how;
    how.write = how.create = how.truncate = true;
    how.followLink = how.anyKind = named;
    return openDisk(target, how);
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

// A descriptor of this machine's file system, whichever file system the DOS names go to.
FileHandle adoptHostDescriptor(int fd) { return fd < 0 ? NoFile : take(Kind::Disk, fd, nullptr, "", &diskFileSystem()); }

// Files the program writes are never reached through a link: a link left under a fixed name
// must not make a save or the work file write somewhere else.
FileHandle dosCreate(const char* path) {
    if (faulted(FileOp::Create)) return NoFile;
    if (isPrinterName(path)) return openPrinter();
    OpenHow how;
    how.read = how.write = how.create = how.truncate = true;
    how.followLink = false;
    return openDisk(dosHostPath(path), how);
}

FileHandle dosCreateNew(const char* path) {
    if (faulted(FileOp::Create)) return NoFile;
    if (isPrinterName(path)) return NoFile;
    const std::string host = dosHostPath(path);
    if (host.empty()) return NoFile;
    fileSystem().remove(host);  // a file left by a run that was killed, or whatever else is there
    OpenHow how;
    how.read = how.write = how.create = how.exclusive = true;
    how.followLink = false;
    return openDisk(host, how);
}

FileHandle dosCreateLocked(const char* path) {
    if (faulted(FileOp::Create)) return NoFile;
    if (isPrinterName(path)) return NoFile;
    OpenHow how;
    how.read = how.write = how.create = true;
    how.followLink = false;
    const int fd = fileSystem().open(dosHostPath(path), how);
    if (fd < 0) return NoFile;
    if (!fileSystem().lock(fd) || !fileSystem().truncate(fd)) {
        fileSystem().close(fd);
        return NoFile;
    }
    return take(Kind::Disk, fd, nullptr, "");
}

FileHandle dosOpen(const char* path, OpenMode mode) {
    if (faulted(FileOp::Open)) return NoFile;
    if (isPrinterName(path)) return openPrinter();
    OpenHow how;
    how.read = mode != OpenMode::Write;
    how.write = mode != OpenMode::Read;
    how.followLink = mode == OpenMode::Read;  // a saved return or layout behind a link reads as usual
    return openDisk(dosHostPath(path), how);
}

int dosExists(const char* path) {
    if (isPrinterName(path)) return 0;
    return fileSystem().exists(dosHostPath(path)) ? 1 : 0;
}

long dosRead(FileHandle h, void* buf, size_t n) {
    if (faulted(FileOp::Read)) return -1;
    OpenFile* f = fileOf(h);
    if (!f || f->kind != Kind::Disk) return -1;
    platformNoteActivity();
    return f->fs->read(f->fd, buf, n);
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
    if (f->kind == Kind::Pipe) return diskFileSystem().write(f->fd, buf, n);
    if (DiskRoom >= 0 && n > static_cast<size_t>(DiskRoom)) {
        n = static_cast<size_t>(DiskRoom);
        errno = ENOSPC;
    }
    const long done = n == 0 ? 0 : f->fs->write(f->fd, buf, n);
    if (done > 0 && DiskRoom >= 0) DiskRoom -= done;
    return done;
}

long dosSeek(FileHandle h, long offset, int whence) {
    if (faulted(FileOp::Seek)) return -1;
    OpenFile* f = fileOf(h);
    if (!f || f->kind != Kind::Disk) return -1;
    return f->fs->seek(f->fd, offset, whence);
}

int dosFlush(FileHandle h) {
    bool fail = faulted(FileOp::Flush);
    OpenFile* f = fileOf(h);
    if (!f || fail) return 0;
    if (f->kind != Kind::Disk) return 1;
    return f->fs->sync(f->fd) ? 1 : 0;
}

int dosTruncate(FileHandle h) {
    OpenFile* f = fileOf(h);
    if (!f || f->kind != Kind::Disk) return 0;
    return f->fs->truncate(f->fd) && f->fs->seek(f->fd, 0, SEEK_SET) == 0 ? 1 : 0;
}

int dosClose(FileHandle h) {
    bool fail = faulted(FileOp::Close);
    OpenFile* f = fileOf(h);
    if (!f) return 0;
    int ok = 1;
    switch (f->kind) {
        case Kind::Disk: ok = f->fs->close(f->fd); break;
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
    return fileSystem().remove(dosHostPath(path)) ? 1 : 0;
}

int dosRename(const char* from, const char* to) {
    if (faulted(FileOp::Rename)) return 0;
    if (isPrinterName(from) || isPrinterName(to)) return 0;
    return fileSystem().rename(dosHostPath(from), dosHostPath(to)) ? 1 : 0;
}

int dosLockExclusive(FileHandle h) {
    OpenFile* f = fileOf(h);
    if (!f || f->kind != Kind::Disk) return 0;
    return f->fs->lock(f->fd) ? 1 : 0;
}
