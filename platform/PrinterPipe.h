// Internal to platform/: a printer command fed through a pipe, and every wait a printer target
// can make the program do (a full pipe, a command still running), watched for Esc.
#pragma once

#include <sys/types.h>

#include <cstddef>

struct PrinterCommand {
    int fd = -1;       // the write end of the command's standard input, never blocking
    pid_t pid = -1;    // the shell running the command, leader of the command's process group
    bool stopped = false;
};

// Runs `command` with /bin/sh, its standard input a pipe; false when it cannot be started.
bool startPrinterCommand(const char* command, PrinterCommand* out);
// Writes the bytes whole to a descriptor that may make the program wait (a pipe, a FIFO).
// While it would wait, keys typed are dropped and an Esc, left waiting for the print run, ends
// the write with -1 (and a command, if one is given, is stopped). The bytes written, or -1.
long writeWatchingKeys(int fd, const void* buf, size_t n, PrinterCommand* command);
// Closes the pipe and waits for the command to end; an Esc typed meanwhile stops it. 1 when it
// ended of itself with status 0.
int endPrinterCommand(PrinterCommand& command);
// Ends the command and every process it started (the print run was stopped).
void stopPrinterCommand(PrinterCommand& command);
// True when an Esc ended a wait of the printer target since clearPrinterStop.
bool printerStoppedByEsc();
void clearPrinterStop();
