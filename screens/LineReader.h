// Reads a text file line by line as the screen files and the options file are read: a line
// feed ends a line, carriage returns are dropped, Ctrl-Z or the end of the file ends the file.
#pragma once

#include "platform/Platform.h"

constexpr int MaxTextLine = 79;  // characters a line holds; the rest of a longer line is dropped

struct LineReader {
    FileHandle file = NoFile;
    char buffer[4096];  // filled by each read before it is looked at
    int length = 0;
    int position = 0;
    bool ended = false;
    bool lastRead = false;  // a read came short: the file ends after what the buffer holds
    bool failed = false;  // a read of the file failed: the lines ended early
};

void openLineReader(LineReader& reader, FileHandle file);
// Reads the next line into `line` (at most `capacity` - 1 characters, terminated, the unused
// rest of the buffer zero-filled). Returns 1 for a line, 0 at the end of the file; characters
// after the last line feed are discarded. `overlong` (if given) tells whether the line was cut.
int readTextLine(LineReader& reader, char* line, int capacity, bool* overlong = nullptr);
