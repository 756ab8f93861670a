// A printer command fed through a pipe that never blocks the program, and the waits of a
// printer target, during which the keyboard is watched so that Esc can end them.
#include "platform/PrinterPipe.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "platform/Platform.h"

extern char** environ;

namespace {

constexpr int WatchMilliseconds = 50;   // how often a wait looks at the keyboard
constexpr int GraceMilliseconds = 2000; // a stopped command that is still there then is killed
constexpr uint8_t EscChar = 0x1B;

bool Stopped = false;

// Keys typed while the printer keeps the program waiting have no effect, as keys typed while
// printing have none; an Esc is left for the print run to read.
bool escTyped() {
    BiosKey key;
    while (kbdPeek(&key)) {
        if (key.ch == EscChar) return true;
        kbdRead();
    }
    return false;
}

void signalGroup(const PrinterCommand& command, int signal) {
    if (command.pid > 0) kill(-command.pid, signal);
}

}  // namespace

bool startPrinterCommand(const char* command, PrinterCommand* out) {
    std::signal(SIGPIPE, SIG_IGN);  // a command that ends early makes writes fail, not us
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[0], 0);
    posix_spawnattr_init(&attributes);
    // A process group of its own, so that stopping it reaches whatever it started; the
    // signals this program ignores or handles are the default ones there.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    posix_spawnattr_setpgroup(&attributes, 0);
    sigset_t defaults, none;
    sigemptyset(&none);
    sigemptyset(&defaults);
    for (int s : {SIGPIPE, SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGTSTP, SIGWINCH}) sigaddset(&defaults, s);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setsigmask(&attributes, &none);
    char shell[] = "sh", option[] = "-c";
    char* argv[] = {shell, option, const_cast<char*>(command), nullptr};
    pid_t pid = -1;
    const int failed = posix_spawn(&pid, "/bin/sh", &actions, &attributes, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    close(ends[0]);
    if (failed != 0 || fcntl(ends[1], F_SETFL, fcntl(ends[1], F_GETFL) | O_NONBLOCK) != 0) {
        close(ends[1]);
        if (failed == 0) waitpid(pid, nullptr, 0);
        return false;
    }
    *out = PrinterCommand{ends[1], pid, false};
    return true;
}

long writeWatchingKeys(int fd, const void* buf, size_t n, PrinterCommand* command) {
    const int flags = fcntl(fd, F_GETFL);
    if (flags >= 0 && !(flags & O_NONBLOCK)) fcntl(fd, F_SETFL, flags | O_NONBLOCK);
    size_t done = 0;
    while (done < n) {
        const ssize_t put = ::write(fd, static_cast<const char*>(buf) + done, n - done);
        if (put > 0) {
            done += static_cast<size_t>(put);
            continue;
        }
        if (put < 0 && errno == EINTR) continue;
        if (put < 0 && errno != EAGAIN && errno != EWOULDBLOCK) return -1;  // EPIPE: the reader is gone
        if (escTyped()) {
            Stopped = true;
            if (command) stopPrinterCommand(*command);
            return -1;
        }
        pollfd ready{fd, POLLOUT, 0};
        poll(&ready, 1, WatchMilliseconds);
    }
    return static_cast<long>(done);
}

int endPrinterCommand(PrinterCommand& command) {
    if (command.fd >= 0) close(command.fd);
    command.fd = -1;
    int status = 0;
    int waited = 0;
    int slice = 1;  // most commands end at once: looked at again soon, then less often
    for (;;) {
        const pid_t ended = waitpid(command.pid, &status, WNOHANG);
        if (ended == command.pid) break;
        if (ended < 0 && errno != EINTR) return 0;
        if (!command.stopped && escTyped()) {
            Stopped = true;
            stopPrinterCommand(command);
        }
        if (command.stopped) {
            waited += slice;
            if (waited >= GraceMilliseconds) signalGroup(command, SIGKILL);
        }
        poll(nullptr, 0, slice);
        slice = slice * 2 > WatchMilliseconds ? WatchMilliseconds : slice * 2;
    }
    command.pid = -1;
    return !command.stopped && WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 1 : 0;
}

void stopPrinterCommand(PrinterCommand& command) {
    if (command.stopped) return;
    command.stopped = true;
    signalGroup(command, SIGTERM);
    signalGroup(command, SIGCONT);  // one stopped for reading the terminal ends too
}

bool printerStoppedByEsc() { return Stopped; }

void clearPrinterStop() { Stopped = false; }
