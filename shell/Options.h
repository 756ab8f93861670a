// The options file "DEV85.OPT": reading it at start-up, writing it at exit, and the exit phase
// that also removes the work file. The settings themselves live in screens/Settings.h.
#pragma once

#include "platform/Platform.h"
#include "platform/Status.h"

// The DOS name of the options file; DOS resolves it in the current directory.
constexpr const char* OptionsFileName = "DEV85.OPT";

// The settings at start-up: read from the options file, or the defaults without one. A file
// that is there but cannot be opened (no permission, not a regular file) is left as it is at
// exit, as one that could not be read to its end. Says why such a file was not read (done
// for a file read whole, and for none at all: the usual first start).
Status loadOptions();
// Reads every line of the open file into the settings and closes the file. Settings that
// the file does not name keep the values a file start gives them (empty locations, print
// options "N", "Y", "N", option E "N", colours 7). A print option or option E other than Y
// or N is that setting's default. Done, or why a read failed part way.
Status readOptions(FileHandle file);
// Writes the eleven lines A to K and closes the file. A setting the user did not change since
// noteSettingsInEffect is written as the options file's line held it, when it had one.
void writeOptions(FileHandle file);
// The settings now in effect are those of the run's start: start-up calls it once it has
// replaced what it had to for this run (the locations, when the program files were not found).
void noteSettingsInEffect();
// The settings of a start without an options file.
void applyDefaultSettings();
// The exit phase: clears the screen, writes the options file (not when it could not be read
// to its end at start-up: the file keeps the settings the program could not learn), deletes
// the work file. Done, or why the settings could not be written (the file is then as it was).
// No message: the screen is gone.
Status shutdown();
