// The user's settings: the three file locations, the print settings, the further flag and
// the six screen colours. Read from and written to the options file by the shell.
#pragma once

#include <cstdint>

// A location in its three forms: the combined text for file names ("C:\TAX"), and the drive
// letter and directory text that the settings screen edits.
struct Location {
    char combined[26] = {};
    char drive[2] = {};
    char directory[21] = {};
};

struct SettingsData {
    Location programDir;
    Location returnDir;
    Location workDir;
    char printOptions[4] = {'N', 'Y', 'N', 0};
    char settingE[2] = {'N', 0};
    uint16_t clockColour = 7;
    uint16_t statusColour = 7;
    uint16_t keyBarColour = 7;
    uint16_t messageColour = 7;
    uint16_t labelColour = 7;
    uint16_t fieldColour = 7;
};

extern SettingsData Settings;

// Back to the values of a start without an options file (locations: the current drive).
void resetSettings();
// The three locations := the current drive with no directory.
void defaultLocations();

// The location the screen and print files are read from: programDir, unless start-up found
// them only in the data folder installed with the program (the data drive), which the settings
// never name, so the settings file keeps the user's own locations.
const char* programFilesLocation();
void useInstalledProgramFiles(bool installed);
