// The program: with arguments a command on saved returns; without, it starts the terminal, runs
// the four phases and restores the terminal on every way out, saying why start-up could not finish.
#include <csignal>
#include <cstdio>
#include <exception>

#include "platform/Platform.h"
#include "print/PdfRenderer.h"
#include "screens/Messages.h"
#include "shell/CommandLine.h"
#include "shell/Startup.h"

int main(int argc, char** argv) {
    // A closed output (both ends piped to programs that have gone) makes the messages fail,
    // not end the program by the signal: the exit status still tells what happened.
    std::signal(SIGPIPE, SIG_IGN);
    registerPdfRenderer();
    if (argc > 1) return runCommandLine(argc, argv);
    if (!useTerminalBackend()) return ExitFailed;
    int status = ExitFailed;
    try {
        status = runPhases();
    } catch (const std::exception& e) {
        shutdownBackend();
        std::fprintf(stderr, "quillon85: %s\n", e.what());
        return ExitFailed;
    } catch (...) {
        shutdownBackend();
        return ExitFailed;
    }
    shutdownBackend();
    if (const int failure = startUpFailure()) {
        const bool named = failure == MsgNoScreenFile && !menuFileFailure().ok();
        std::fprintf(stderr, "quillon85: %s\n", named ? describe(menuFileFailure()).c_str() : MessageTable[failure]);
    }
    return status;
}
