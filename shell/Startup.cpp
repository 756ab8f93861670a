// The start-up phase in its fixed order, the binding phase, and the run of the four phases.
// Only two failures end the run here: too little memory for the pools and no menu file.
#include "shell/Startup.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "input/HeaderTexts.h"
#include "model/BlankReturn.h"
#include "model/WorkFile.h"
#include "platform/Platform.h"
#include "screens/Binding.h"
#include "screens/Catalogue.h"
#include "screens/Drawing.h"
#include "screens/MenuPages.h"
#include "screens/Messages.h"
#include "screens/ScreenLoader.h"
#include "screens/Settings.h"
#include "screens/Video.h"
#include "shell/MainMenu.h"
#include "shell/Options.h"
#include "shell/RecoveryQuestion.h"

namespace {

int Failure = 0;
Status MenuFailure;

// The first menu file of the places tried that is there but cannot be read.
int menuFileFailed(const Status& why) {
    if (MenuFailure.ok() && !(why.step == FileStep::Open && why.error == ENOENT)) MenuFailure = why;
    return 0;
}

// The folders the last loadProgramScreens looked in, in order.
std::vector<std::string> Looked;

// The build tree a program file in it sits in, and the delivered data of its source tree.
std::string BuildFolder, SourceData;

// The menu screens of the program files location: read, or only found when `read` is false (a
// command shows no menu and needs to know only where the screen and print files are).
int loadMenuScreens(bool read) {
    char name[ScreenNameCapacity];
    buildPath(name, sizeof name, programFilesLocation(), "SCREENS", ".S85");
    if (name[0] == 0) return 0;
    if (read) {
        if (loadScreens(MenuFields, MenuLabels, &MenuIndex, name, MenuKind)) return 1;
        return menuFileFailed(lastScreenFileFailure());
    }
    const FileHandle h = dosOpen(name, OpenMode::Read);
    if (h == NoFile) return menuFileFailed(hostFailed(FileRole::ScreenFile, FileStep::Open, "SCREENS.S85"));
    dosClose(h);
    return 1;
}

// The data folder of an installed program: the path from the folder of the program file to it
// comes from the build (share/quillon85 beside bin/), so a moved installation still finds it.
std::string installedDataFolder() {
#ifdef Q85_INSTALLED_DATA
    const std::string program = hostProgramFolder();
    if (!program.empty()) return std::filesystem::path(program + "/" + Q85_INSTALLED_DATA).lexically_normal().string();
#endif
    return "";
}

// The host folder a DOS location names, as a message shows it.
std::string hostFolderOf(const char* location) {
    const std::string host = dosHostPath(location);
    return host.empty() ? location : host;
}

// A folder of screen and print files outside the locations of the settings (Q85_DATA, the
// source tree's, the installed one) becomes the program files location when it holds the menu
// file; 1 then.
int useDataFolder(const std::string& folder, bool read) {
    if (folder.empty()) return 0;
    Looked.push_back(folder);
    dosSetDriveFolder(DataDrive, folder);
    if (!dosDriveReady(DataDrive)) return 0;
    useInstalledProgramFiles(true);
    if (loadMenuScreens(read)) return 1;
    useInstalledProgramFiles(false);
    return 0;
}

// The source tree's data folder when this program file lies in its build tree, else "".
std::string buildTreeData() {
    if (BuildFolder.empty()) return "";
    std::error_code ec;
    return std::filesystem::equivalent(hostProgramFolder(), BuildFolder, ec) ? SourceData : "";
}

}  // namespace

void useBuildTreeData(const char* buildFolder, const char* sourceData) {
    BuildFolder = buildFolder;
    SourceData = sourceData;
}

std::string placesLookedIn() {
    std::string places;
    for (const std::string& place : Looked) places += (places.empty() ? "" : ", ") + place;
    return places;
}

int startUpFailure() { return Failure; }

void readSettingsFile() { loadOptions(); }

const Status& menuFileFailure() { return MenuFailure; }

int loadProgramScreens(bool read) {
    MenuFailure = Status{};
    Looked.clear();
    // A folder named in the environment is the one place looked in.
    const char* named = std::getenv("Q85_DATA");
    if (named && *named) return useDataFolder(named, read);
    Looked.push_back(hostFolderOf(programFilesLocation()));
    if (loadMenuScreens(read)) return 1;
    defaultLocations();
    if (hostFolderOf(programFilesLocation()) != Looked.back()) Looked.push_back(hostFolderOf(programFilesLocation()));
    if (loadMenuScreens(read)) return 1;
    // A program in its build tree: the data delivered in the source tree.
    if (useDataFolder(buildTreeData(), read)) return 1;
    // Installed: the screen and print files delivered with the program, in its data folder.
    return useDataFolder(installedDataFolder(), read);
}

int startUp() {
    Failure = 0;
    hideCursor();

    readSettingsFile();

    readDate(DateText.text);
    if (DateText.text[0] == ' ') DateText.text[0] = '0';
    showClock(TimeText.text);

    blankReturnName();

    if (!allocateTextPools()) {
        Failure = MsgNoMemory;
        return ExitFailed;
    }

    readVideoMode();
    setAttribute(WhiteOnBlack);
    clearScreen();

    MenuFields[0].dialogValue = &DateText;
    MenuFields[1].dialogValue = &TimeText;

    if (!loadProgramScreens(true)) {
        if (MenuFailure.ok())
            showMessage(MsgNoScreenFile);
        else
            showStatus(MenuFailure);
        showCursor();
        Failure = MsgNoScreenFile;
        return ExitFailed;
    }
    noteSettingsInEffect();  // a location that fell back is this run's alone

    char work[ScreenNameCapacity];
    buildPath(work, sizeof work, Settings.workDir.combined, "TEMP!", ".S85");
    setWorkFileName(work);

    // The page shown while the forms load. They are no longer read here but when the first of
    // them is needed (none for a quit at once), so it is not sent to the terminal on its own:
    // what follows draws over it before the next key wait shows the screen.
    drawPage(MenuFields, MenuLabels, &MenuIndex, LoadingPage, 1);
    deferFormScreens();
    bindFields(1);
    return ExitOk;
}

void bindingPhase() { bindFields(2); }

int runPhases() {
    // Up to the first key it waits for, start-up lists each folder once.
    dosKeepListings(true);
    const int status = startUp();
    if (status != ExitOk) {
        dosKeepListings(false);
        return status;
    }
    bindingPhase();
    offerRecovery();
    dosKeepListings(false);
    mainMenu();
    shutdown();
    return ExitOk;
}
