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
#ifdef Q85_BUILD_DIR
    useBuildTreeData(Q85_BUILD_DIR, Q85_SOURCE_DATA);
#endif
    if (argc > 1 && !takeDataOption(argc, argv)) return runCommandLine(argc, argv);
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
        if (failure == MsgNoScreenFile && !menuFileFailure().ok())
            std::fprintf(stderr, "quillon85: %s\n", describe(menuFileFailure()).c_str());
        else if (failure == MsgNoScreenFile)
            std::fprintf(stderr, "quillon85: %s (looked in %s)\n", MessageTable[failure], placesLookedIn().c_str());
        else
            std::fprintf(stderr, "quillon85: %s\n", MessageTable[failure]);
    }
    return status;
}
