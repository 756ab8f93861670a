// The standard output of a command: every write checked, a closed pipe ending the command
// quietly as cat does, and one message for any other failed write or flush.
#pragma once

#include <cstddef>
#include <string>

// Writes the bytes; false once standard output has failed (nothing more is written then).
bool writeOut(const char* bytes, size_t n);
bool writeOut(const std::string& text);
bool writeLine(const std::string& line);  // the line and a line feed
// True once a write to standard output failed: the command stops producing output.
bool outputBroken();
// Flushes standard output and returns the exit status: `status`, or 1 after a failed write or
// flush (with "quillon85: standard output: REASON" unless the reader had closed the pipe).
int finishOutput(int status);
// "quillon85: FILE: message" (or "quillon85: message" without a file) on standard error;
// returns the failure status, 1.
int reportFailure(const std::string& file, const std::string& message);
