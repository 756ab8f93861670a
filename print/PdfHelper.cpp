// The PDF of the printer bytes made by the helper program that holds libharu, for a build of
// the program that is linked statically and so cannot load a shared library.
#include "print/PdfHelper.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "platform/Platform.h"

extern char** environ;

namespace {

// The helper in the program's build folder, else where it is installed; empty when neither.
std::string helperPath(const char* installedPath) {
    const std::string folder = hostProgramFolder();
    if (folder.empty()) return "";
    for (const std::string& path : {folder + "/" + PdfHelperName, folder + "/" + installedPath})
        if (access(path.c_str(), X_OK) == 0) return path;
    return "";
}

}  // namespace

bool writeWhole(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t put = write(fd, bytes.data() + done, bytes.size() - done);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return false;  // EPIPE: the helper ended before it read everything
        done += static_cast<size_t>(put);
    }
    return true;
}

bool readWhole(int fd, std::string* out) {
    char buf[65536];
    for (;;) {
        const ssize_t got = read(fd, buf, sizeof buf);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return false;
        if (got == 0) return true;
        out->append(buf, static_cast<size_t>(got));
    }
}

bool pdfFromHelper(const std::string& bytes, std::string* pdf, const char* installedPath) {
    const std::string path = helperPath(installedPath);
    if (path.empty()) return false;
    std::signal(SIGPIPE, SIG_IGN);  // a helper that ends early makes the write fail, not us
    int input[2], output[2];
    if (pipe2(input, O_CLOEXEC) != 0) return false;
    if (pipe2(output, O_CLOEXEC) != 0) {
        close(input[0]);
        close(input[1]);
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], 0);
    posix_spawn_file_actions_adddup2(&actions, output[1], 1);
    // Whatever the helper might say goes nowhere: under the full-screen program it would land
    // on the screen.
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // The signals this program ignores or handles are the default ones in the helper.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    sigset_t defaults, none;
    sigemptyset(&none);
    sigemptyset(&defaults);
    for (int s : {SIGPIPE, SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGTSTP, SIGWINCH, SIGCHLD}) sigaddset(&defaults, s);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setsigmask(&attributes, &none);
    std::string name = PdfHelperName;
    char* argv[] = {name.data(), nullptr};
    pid_t pid = -1;
    const int failed = posix_spawn(&pid, path.c_str(), &actions, &attributes, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    close(input[0]);
    close(output[1]);
    // The helper reads all of its input before it writes, so the bytes go first, then its output is read.
    bool made = failed == 0 && writeWhole(input[1], bytes);
    close(input[1]);
    std::string result;
    made = failed == 0 && readWhole(output[0], &result) && made;
    close(output[0]);
    if (failed != 0) return false;
    int status = 0;
    pid_t waited;
    while ((waited = waitpid(pid, &status, 0)) < 0 && errno == EINTR) {
    }
    made = made && waited == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0 && !result.empty();
    if (made) *pdf = std::move(result);
    return made;
}
