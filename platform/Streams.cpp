// Byte streams of the host for commands that read and write as they go: descriptors read as
// bytes arrive and written whole.
#include "platform/Streams.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Wraps the host's open, read, write and close on plain descriptors, retrying reads and writes
// that a signal interrupts and returning other failures to the caller.
int openInputStream(const std::string& path, std::string* error) {
    if (path.empty() || path == "-") return 0;
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        *error = std::strerror(errno);
        return -1;
    }
    struct stat st;
    // Opening a folder read-only succeeds, so it has to be caught here, before the first read
    // fails.
    if (fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        *error = "is a folder";
        close(fd);
        return -1;
    }
    return fd;
}

void closeStream(int fd) {
    // Leaves descriptors 0 to 2 open and ignores the -1 of a failed open.
    if (fd > 2) close(fd);
}

long readSome(int fd, char* buffer, size_t size) {
    for (;;) {
        const ssize_t got = read(fd, buffer, size);
        if (got >= 0) return got;
        if (errno != EINTR) return -1;
    }
}

bool writeAll(int fd, const void* bytes, size_t size) {
    const char* p = static_cast<const char*>(bytes);
    while (size > 0) {
        const ssize_t put = write(fd, p, size);
        if (put < 0 && errno == EINTR) continue;
        // A put of 0 ends the loop too, which could otherwise spin; earlier bytes may already be
        // written.
        if (put <= 0) return false;
        p += put;
        size -= static_cast<size_t>(put);
    }
    return true;
}
