// The program: starts the terminal, runs the four phases and restores the terminal on every
// way out, saying why when start-up could not finish.
#include <cstdio>
#include <exception>

#include "platform/Platform.h"
#include "print/PdfRenderer.h"
#include "screens/Messages.h"
#include "shell/Startup.h"

int main() {
    if (!useTerminalBackend()) return ExitFailed;
    registerPdfRenderer();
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
    if (const int failure = startUpFailure())
        std::fprintf(stderr, "quillon85: %s\n", MessageTable[failure]);
    return status;
}
