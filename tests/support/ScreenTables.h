// The screen layer's tables back at their start on the headless backend, and the delivered
// form screen files read into them as the program reads them; nothing above the screens.
#pragma once

#include <cstring>
#include <string>

#include "platform/Platform.h"
#include "screens/Binding.h"
#include "screens/Catalogue.h"
#include "screens/ScreenLoader.h"
#include "screens/Settings.h"
#include "screens/Video.h"

// The headless backend and a fresh video buffer, catalogue, text pools, variables and settings.
inline void resetScreenTables() {
    useHeadlessBackend();
    resetVideo();
    resetCatalogue();
    resetScreens();
    resetVariables();
    resetSettings();
}

// Carves the text pools, loads every form's screen file from the program folder `programDir`
// and binds both groups of fields; returns what failed ("" when every form loaded).
inline std::string loadDeliveredScreens(const char* programDir = "D:") {
    std::strcpy(Settings.programDir.combined, programDir);
    if (!allocateTextPools()) return "the text pools";
    std::string failed;
    for (int k = 0; k < FormKinds; ++k)
        if (!ensureFormScreens(k)) failed += std::string(failed.empty() ? "" : " ") + formFileCode(k) + ".S85";
    bindFields(1);
    bindFields(2);
    return failed;
}

// Drive C, the current drive and the program folder, reads the delivered files in place.
inline void useDataFolderAsDriveC() {
    dosResetDrives();
    dosSetDriveFolder('C', Q85_DATA_DIR);
    dosSetCurrentDrive('C');
    std::strcpy(Settings.programDir.combined, "C:");
}
