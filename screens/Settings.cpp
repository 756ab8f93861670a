// The one copy of the user's settings and their start values.
// The options file reader and writer live with the shell.
#include "screens/Settings.h"

#include "platform/Platform.h"

SettingsData Settings;

namespace {

bool Installed = false;
constexpr char InstalledLocation[] = {DataDrive, ':', 0};

}  // namespace

const char* programFilesLocation() { return Installed ? InstalledLocation : Settings.programDir.combined; }

void useInstalledProgramFiles(bool installed) { Installed = installed; }

void defaultLocations() {
    // The directory texts stay as they are: only the drive and the combined text change.
    const char drive = dosCurrentDrive();
    for (Location* loc : {&Settings.programDir, &Settings.returnDir, &Settings.workDir}) {
        loc->combined[0] = drive;
        loc->combined[1] = ':';
        loc->combined[2] = 0;
        loc->drive[0] = drive;
        loc->drive[1] = 0;
    }
}

void resetSettings() {
    Settings = SettingsData{};
    Installed = false;
    defaultLocations();
}
