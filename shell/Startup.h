// The phases of a run: start-up (settings, clock, text pools, menu screens, form screens and
// the first binding group), the binding phase, the menu phase and the exit phase.
#pragma once

#include "platform/Status.h"
#include <string>

// Exit statuses of a run.
constexpr int ExitOk = 0;
constexpr int ExitFailed = 1;

// The start-up phase. ExitOk to go on; otherwise the status the program ends with, after
// message 4 (no memory for the text pools) or message 25 (no menu screen file; a menu file
// that is there but cannot be read is named instead).
int startUp();
// The message number that ended start-up (0 when it did not fail).
int startUpFailure();
// The settings from DEV85.OPT in the current folder, or the defaults when it cannot be read.
void readSettingsFile();
// Loads the menu screens from the folder Q85_DATA names when it is set (and only there); else
// from the program location, else from the current drive (all locations then take their
// defaults), else, for a program file in its build tree, from its source tree's data folder,
// else from the data folder installed with the program (the screen and print files are then
// read there); 1 when loaded. With `read` false the menu file is only looked for, not read: a
// command finds the program files the same way.
int loadProgramScreens(bool read);
// Why the last loadProgramScreens that failed could not read a menu file that is there; done
// when there was none to read.
const Status& menuFileFailure();
// The folders the last loadProgramScreens looked in, as "/a, /b/data".
std::string placesLookedIn();
// Names the build tree of the program file and the data folder of its source tree.
void useBuildTreeData(const char* buildFolder, const char* sourceData);
// The binding phase: the second group of forms.
void bindingPhase();
// The four phases in order; returns the program's exit status.
int runPhases();
