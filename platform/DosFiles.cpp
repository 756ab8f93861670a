// DOS file handles on host files, the printer device (a file, a command or a collected PDF),
// the exclusive lock and the fault plan that tests arm.
#include <strings.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/Backend.h"
#include "platform/DosPaths.h"
#include "platform/FileFaults.h"
#include "platform/FileSystem.h"
#include "platform/Platform.h"
#include "platform/PrinterPipe.h"

namespace {

constexpr int MaxFiles = 20;
constexpr int FirstHandle = 5;  // 0..4 are the standard devices on DOS

enum class Kind { Free, Disk, Pipe, Pdf };
struct OpenFile {
    Kind kind = Kind::Free;
    int fd = -1;           // a PDF target's: its file, opened before the run, or -1 until its close
    PrinterCommand command;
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

FileHandle take(Kind kind, int fd, const PrinterCommand& command, const std::string& hostPath,
               FileSystem* fs = &fileSystem()) {
    for (int i = 0; i < MaxFiles; ++i)
        if (Files[i].kind == Kind::Free) {
            Files[i].kind = kind;
            Files[i].fd = fd;
            Files[i].command = command;
            Files[i].bytes.clear();
            Files[i].hostPath = hostPath;
            Files[i].fs = fs;
            return FirstHandle + i;
        }
    if (kind == Kind::Pipe) {
        PrinterCommand left = command;
        stopPrinterCommand(left);
        endPrinterCommand(left);
    } else if (fd >= 0) {
        fs->close(fd);
    }
    return NoFile;
}


bool endsWithPdf(const std::string& path) {
    return path.size() >= 4 && strcasecmp(path.c_str() + path.size() - 4, ".pdf") == 0;
}

FileHandle openDisk(const std::string& host, const OpenHow& how) {
    const int fd = fileSystem().open(host, how);
    return fd < 0 ? NoFile : take(Kind::Disk, fd, PrinterCommand{}, "");
}

// Opens `host` empty for writing, as a file that no other name reaches. A file there under
// this name alone is emptied; one that has other names too (a hard link to a file elsewhere)
// is never written: this name is removed and a new file made under it. `locked`: the lock is
// taken before anything is changed and held throughout, so a file another program holds is
// left whole and its name where it is.
FileHandle openOwnFile(const std::string& host, OpenHow how, bool locked) {
    FileSystem& fs = fileSystem();
    how.write = how.create = true;
    how.truncate = how.exclusive = false;
    how.followLink = false;
    const int fd = fs.open(host, how);
    if (fd < 0) return NoFile;
    if (locked && !fs.lock(fd)) {
        fs.close(fd);
        return NoFile;
    }
    if (fs.linkCount(fd) <= 1) {  // 0 or unknown on some file systems that have no links
        if (!fs.truncate(fd)) {
            fs.close(fd);
            return NoFile;
        }
        return take(Kind::Disk, fd, PrinterCommand{}, "");
    }
    // The shared file stays open (and locked) until the new one is made, so no other program
    // can take the name over in between.
    how.exclusive = true;
    const int made = fs.remove(host) ? fs.open(host, how) : -1;
    fs.close(fd);
    if (made < 0) return NoFile;
    if (locked && !fs.lock(made)) {
        fs.close(made);
        return NoFile;
    }
    return take(Kind::Disk, made, PrinterCommand{}, "");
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
    clearPrinterStop();
    if (target[0] == '|') {
        PrinterCommand command;
        if (!startPrinterCommand(target.c_str() + 1, &command)) return NoFile;
        return take(Kind::Pipe, command.fd, command, "", &diskFileSystem());
    }
    if (target[0] != '/') target = platformStartFolder() + "/" + target;
    if (endsWithPdf(target)) {
        // A file that is there is opened now, without waiting, as the other targets are: a
        // pipe that no program reads is not ready. A missing one is made at the close.
        OpenHow how;
        how.write = how.anyKind = true;
        int fd = -1;
        if (fileSystem().exists(target)) {
            fd = fileSystem().open(target, how);
            if (fd < 0) return NoFile;
        } else {
            const size_t slash = target.rfind('/');
            const std::string folder = slash == 0 ? std::string(1, '/') : target.substr(0, slash);
            if (!fileSystem().folderWritable(folder)) return NoFile;
        }
        return take(Kind::Pdf, fd, PrinterCommand{}, target);
    }
    OpenHow how;
    if (!named) return openOwnFile(target, how, false);
    how.write = how.create = how.truncate = true;
    how.followLink = how.anyKind = true;
    return openDisk(target, how);
}

// Renders the collected printout and writes it to the target, made now if it was missing; a
// target that makes the program wait (a pipe) is watched for Esc meanwhile. The descriptor is
// closed either way.
bool writePdf(OpenFile& f) {
    FileSystem& fs = fileSystem();
    std::string pdf;
    const bool rendered = Renderer && Renderer(f.bytes, &pdf) == 1;
    if (rendered && f.fd < 0) {
        OpenHow how;
        how.write = how.create = how.anyKind = true;
        f.fd = fs.open(f.hostPath, how);
    }
    if (f.fd < 0) return false;
    bool ok = rendered;
    if (ok) {
        fs.truncate(f.fd);  // a pipe or device has nothing to empty
        const long put = &fs == &diskFileSystem() ? writeWatchingKeys(f.fd, pdf.data(), pdf.size(), nullptr)
                                                  : fs.write(f.fd, pdf.data(), pdf.size());
        ok = put == static_cast<long>(pdf.size());
    }
    return fs.close(f.fd) && ok;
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
FileHandle adoptHostDescriptor(int fd) { return fd < 0 ? NoFile : take(Kind::Disk, fd, PrinterCommand{}, "", &diskFileSystem()); }

void dosStopPrinter(FileHandle h) {
    OpenFile* f = fileOf(h);
    if (f && f->kind == Kind::Pipe) stopPrinterCommand(f->command);
}

bool dosPrinterStopped() { return printerStoppedByEsc(); }

// A DOS path that names a drive or a folder ("A:", "C:\\TAX\\") and no file in it: the file
// calls never create, write, delete or rename under a drive's or folder's own name (a drive
// whose folder is missing would otherwise get a file in the folder's place).
static bool namesNoFile(const char* path) {
    const char* name = path ? path : "";
    for (const char* p = name; *p; ++p)
        if (*p == ':' || *p == '\\' || *p == '/') name = p + 1;
    if (*name && std::strcmp(name, ".") != 0 && std::strcmp(name, "..") != 0) return false;
    errno = EISDIR;
    return true;
}

// Files the program writes are never reached through a link: a link left under a fixed name
// must not make a save or the work file write somewhere else.
FileHandle dosCreate(const char* path) {
    if (faulted(FileOp::Create)) return NoFile;
    if (isPrinterName(path)) return openPrinter();
    if (namesNoFile(path)) return NoFile;
    OpenHow how;
    how.read = true;
    return openOwnFile(dosHostPath(path), how, false);
}

FileHandle dosCreateNew(const char* path) {
    if (faulted(FileOp::Create)) return NoFile;
    if (isPrinterName(path) || namesNoFile(path)) return NoFile;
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
    if (isPrinterName(path) || namesNoFile(path)) return NoFile;
    OpenHow how;
    how.read = true;
    return openOwnFile(dosHostPath(path), how, true);
}

FileHandle dosOpen(const char* path, OpenMode mode) {
    if (faulted(FileOp::Open)) return NoFile;
    if (isPrinterName(path)) return openPrinter();
    if (mode != OpenMode::Read && namesNoFile(path)) return NoFile;
    OpenHow how;
    how.read = mode != OpenMode::Write;
    how.write = mode != OpenMode::Read;
    how.followLink = mode == OpenMode::Read;  // a saved return or layout behind a link reads as usual
    const FileHandle h = openDisk(dosHostPath(path), how);
    if (h == NoFile) return NoFile;  // with the host's reason in errno
    OpenFile* f = fileOf(h);
    if (f && how.write && f->fs->linkCount(f->fd) > 1) {  // another name shows this file too
        f->fs->close(f->fd);
        *f = OpenFile{};
        return NoFile;
    }
    return h;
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
    if (f->kind == Kind::Pipe) return writeWatchingKeys(f->fd, buf, n, &f->command);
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
        case Kind::Pipe:
            ok = endPrinterCommand(f->command);
            if (currentBackend() == BackendKind::Terminal) terminalInvalidate();  // it may have written there
            break;
        case Kind::Pdf: ok = !fail && writePdf(*f); break;
        case Kind::Free: break;
    }
    *f = OpenFile{};
    return (ok && !fail) ? 1 : 0;
}

int dosDelete(const char* path) {
    if (faulted(FileOp::Delete)) return 0;
    if (isPrinterName(path) || namesNoFile(path)) return 0;
    return fileSystem().remove(dosHostPath(path)) ? 1 : 0;
}

int dosRename(const char* from, const char* to) {
    if (faulted(FileOp::Rename)) return 0;
    if (isPrinterName(from) || isPrinterName(to) || namesNoFile(from) || namesNoFile(to)) return 0;
    const std::string source = dosHostPath(from);
    if (fileSystem().isFolder(source)) {  // the calls move files, never whole folders
        errno = EISDIR;
        return 0;
    }
    return fileSystem().rename(source, dosHostPath(to)) ? 1 : 0;
}

int dosRenameNew(const char* from, const char* to) {
    if (faulted(FileOp::Rename)) return 0;
    if (isPrinterName(from) || isPrinterName(to) || namesNoFile(from) || namesNoFile(to)) return 0;
    const std::string source = dosHostPath(from);
    if (fileSystem().isFolder(source)) {
        errno = EISDIR;
        return 0;
    }
    return fileSystem().renameNew(source, dosHostPath(to)) ? 1 : 0;
}

int dosLockExclusive(FileHandle h) {
    OpenFile* f = fileOf(h);
    if (!f || f->kind != Kind::Disk) return 0;
    return f->fs->lock(f->fd) ? 1 : 0;
}
