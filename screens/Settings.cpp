// The one copy of the user's settings and their start values.
// The options file reader and writer live with the shell.
#include "screens/Settings.h"

#include "platform/Platform.h"

SettingsData Settings;

void defaultLocations() {
    const char drive = dosCurrentDrive();
    for (Location* loc : {&Settings.programDir, &Settings.returnDir, &Settings.workDir}) {
        *loc = Location{};
        loc->combined[0] = drive;
        loc->combined[1] = ':';
        loc->drive[0] = drive;
    }
}

void resetSettings() {
    Settings = SettingsData{};
    defaultLocations();
}
