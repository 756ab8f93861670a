// A blank return of the model layer: every table below the computations reset, and a blank
// return started on the loaded field tables with its work file in drive C; nothing above the model.
#pragma once

#include <string>

#include "ScreenTables.h"
#include "model/BlankReturn.h"
#include "model/CopyResults.h"
#include "model/InstanceTable.h"
#include "model/WorkFile.h"

// resetScreenTables and the copies' results and the instance table.
inline void resetReturnTables() {
    resetScreenTables();
    resetCopyResults();
    resetInstanceTable();
}

// Blanks every form (with the defaults a new return starts with when asked), starts the
// instance table with the Form 1040 and creates the work file C:\TEMP!.S85; 1 when created.
inline int startBlankReturn(bool withDefaults = true) {
    blankReturn(openReturn());
    if (withDefaults) setReturnDefaults();
    startNewReturnTable();
    setWorkFileName("C:\\TEMP!.S85");
    return createWorkFile();
}
