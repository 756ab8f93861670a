// The standard output of a command: every write checked, a closed pipe ending the command
// quietly as cat does, and one message for any other failed write or flush.
#include "shell/CommandOutput.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <stdio_ext.h>

#include "shell/Startup.h"

namespace {

int Failure = 0;  // the errno of the first failed write, 0 while all went well

bool noteFailure() {
    if (!Failure) Failure = errno ? errno : EIO;
    return false;
}

}  // namespace

bool writeOut(const char* bytes, size_t n) {
    if (Failure) return false;
    if (n > 0 && std::fwrite(bytes, 1, n, stdout) != n) return noteFailure();
    if (std::ferror(stdout)) return noteFailure();
    return true;
}

bool writeOut(const std::string& text) { return writeOut(text.data(), text.size()); }

bool writeLine(const std::string& line) { return writeOut(line) && writeOut("\n", 1); }

bool outputBroken() { return Failure != 0; }

int finishOutput(int status) {
    // Help and version texts go through std::cout, which shares the buffer of stdout (its
    // flush is that of stdout).
    errno = 0;
    std::cout.flush();
    if (!Failure && (std::cout.fail() || std::fflush(stdout) != 0 || std::ferror(stdout))) noteFailure();
    if (!Failure) return status;
    __fpurge(stdout);  // what could not be written is not tried again at exit
    if (Failure != EPIPE) std::fprintf(stderr, "quillon85: standard output: %s\n", std::strerror(Failure));
    // A next command in the same process (a test, a fuzz target) starts with a sound output.
    Failure = 0;
    std::clearerr(stdout);
    std::cout.clear();
    return ExitFailed;
}

int reportFailure(const std::string& file, const std::string& message) {
    std::fprintf(stderr, "quillon85: %s%s%s\n", file.c_str(), file.empty() ? "" : ": ", message.c_str());
    return ExitFailed;
}
