// The command line: the commands and options of quillon85 when it is given arguments, parsed
// with CLI11, and the exit status of each (0 done, 1 a file refused or not written, 2 usage).
#pragma once

int runCommandLine(int argc, char** argv);
// True when the arguments are only --data DIR (the full-screen program is to start with the
// screen and print files of DIR), which it then names in Q85_DATA.
bool takeDataOption(int argc, char** argv);

// Parsing alone (for fuzzing the arguments): runCommandLine stops once the arguments are taken,
// before any setting or file is read, with the status of the parse.
void commandLineParseOnly(bool only);
