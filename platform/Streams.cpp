// Byte streams of the host for commands that read and write as they go: descriptors read as
// bytes arrive, written whole, and worker processes joined to the parent by two pipes each.
#include "platform/Streams.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Room for a chunk of records in a pipe, so a worker seldom waits for its parent.
constexpr int PipeRoom = 1 << 20;

}  // namespace

int openInputStream(const std::string& path, std::string* error) {
    if (path.empty() || path == "-") return 0;
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        *error = std::strerror(errno);
        return -1;
    }
    struct stat st;
    if (fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        *error = "is a folder";
        close(fd);
        return -1;
    }
    return fd;
}

void closeStream(int fd) {
    if (fd > 2) close(fd);
}

long readSome(int fd, char* buffer, size_t size) {
    for (;;) {
        const ssize_t got = read(fd, buffer, size);
        if (got >= 0) return got;
        if (errno != EINTR) return -1;
    }
}

bool readExactly(int fd, void* buffer, size_t size) {
    char* p = static_cast<char*>(buffer);
    while (size > 0) {
        const long got = readSome(fd, p, size);
        if (got <= 0) return false;
        p += got;
        size -= static_cast<size_t>(got);
    }
    return true;
}

bool writeAll(int fd, const void* bytes, size_t size) {
    const char* p = static_cast<const char*>(bytes);
    while (size > 0) {
        const ssize_t put = write(fd, p, size);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return false;
        p += put;
        size -= static_cast<size_t>(put);
    }
    return true;
}

bool startWorkers(int count, int (*work)(int input, int output), std::vector<Worker>* workers) {
    // A reader that goes away must not end this program unasked: a failed write says so.
    std::signal(SIGPIPE, SIG_IGN);
    for (int n = 0; n < count; ++n) {
        int down[2], up[2];
        if (pipe(down) != 0) break;
        if (pipe(up) != 0) {
            close(down[0]);
            close(down[1]);
            break;
        }
        fcntl(down[1], F_SETPIPE_SZ, PipeRoom);
        fcntl(up[1], F_SETPIPE_SZ, PipeRoom);
        std::fflush(nullptr);
        const pid_t pid = fork();
        if (pid < 0) {
            for (int fd : {down[0], down[1], up[0], up[1]}) close(fd);
            break;
        }
        if (pid == 0) {
            // The worker keeps only its own two ends.
            for (const Worker& w : *workers) {
                close(w.toWorker);
                close(w.fromWorker);
            }
            close(down[1]);
            close(up[0]);
            _exit(work(down[0], up[1]));
        }
        close(down[0]);
        close(up[1]);
        workers->push_back({pid, down[1], up[0]});
    }
    if (static_cast<int>(workers->size()) == count) return true;
    for (Worker& w : *workers) kill(w.pid, SIGTERM);
    joinWorkers(*workers);
    return false;
}

bool joinWorkers(std::vector<Worker>& workers) {
    bool ok = true;
    for (Worker& w : workers) {
        if (w.toWorker >= 0) close(w.toWorker);
        if (w.fromWorker >= 0) close(w.fromWorker);
        w.toWorker = w.fromWorker = -1;
        int status = 0;
        while (waitpid(w.pid, &status, 0) < 0 && errno == EINTR) {
        }
        ok = ok && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    workers.clear();
    return ok;
}
