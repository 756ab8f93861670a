// Fuzz target of the return file readers: any bytes as a saved return, listed and loaded
// with the delivered forms. A return that loads is drawn, saved, read back and saved again,
// and the two saved files must be the same bytes.
#include <cstdint>
#include <cstring>
#include <string>

#include "files/ReturnFile.h"
#include "files/ReturnListing.h"
#include "fuzz/FuzzSupport.h"
#include "input/HeaderTexts.h"
#include "model/BlankReturn.h"
#include "model/CopyResults.h"
#include "model/InstanceTable.h"
#include "model/TableCheck.h"
#include "model/WorkFile.h"
#include "platform/Platform.h"
#include "screens/Catalogue.h"
#include "screens/Drawing.h"

namespace {

void setUpOnce() {
    if (!fuzzSetUpReturnOnce()) return;
    std::strcpy(DateText.text, "12-22-85");
    std::strcpy(TimeText.text, " 9:05");
}

// Runs before the input is loaded and again before the read-back, so the second save can hold only
// what came out of OUT1.R85, with nothing left over from the first load.
void freshReturn() {
    blankReturn(openReturn());
    resetCopyResults();
    if (!createWorkFile()) fuzzFault("work file");
}

// strnlen gives the full array size when there is no terminator inside it. Date and time have
// fixed lengths, 8 and 5 characters, so their terminator has one place.
void checkListing(int count) {
    for (int i = 0; i < count; ++i) {
        const ReturnEntry& e = ReturnListing[i];
        if (strnlen(e.name, sizeof e.name) == sizeof e.name || e.date[8] != 0 || e.time[5] != 0 ||
            strnlen(e.description, sizeof e.description) == sizeof e.description)
            fuzzFault("a listing text without its terminator");
    }
}

void drawEveryKindLoaded() {
    for (int kind = 0; kind < FormKinds; ++kind) {
        if (copiesOf(kind).copyCount == 0) continue;
        selectForm(kind);
        // Pages count from 1, and MaxPages bounds the loop even if a form's page count is larger.
        for (int page = 1; page <= FormIndex[kind].pageCount && page < MaxPages; ++page)
            drawPage(FormFields[kind], FormLabels[kind], &FormIndex[kind], page, 1);
    }
    selectForm(Kind1040);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    setUpOnce();
    freshReturn();
    dosDelete("C:OUT1.R85");  // the listing must see this input alone
    dosDelete("C:OUT2.R85");
    fuzzWriteFile("FUZZ.R85", data, size);
    const int listed = listReturns();
    // No entry is accepted too, since the bytes may be no return at all.
    if (listed > 1) fuzzFault("one file, several entries");
    checkListing(listed);

    std::strcpy(openReturn().name, "FUZZ    ");
    // A refused input is a normal end; the checks below apply only to a return that loaded.
    if (!loadReturn(openReturn())) return 0;
    if (!instanceTableSound()) fuzzFault("a loaded table that is not sound");
    drawEveryKindLoaded();
    if (!writeReturn(openReturn(), "C:OUT1.R85")) fuzzFault("a loaded return could not be saved");

    freshReturn();
    const FileHandle h = dosOpen("C:OUT1.R85", OpenMode::Read);
    // The outcome is kept so that the file is closed before the fault or the next save.
    const int again = readReturnRecords(openReturn(), h).ok() ? 1 : 0;
    dosClose(h);
    if (!again) fuzzFault("a saved return does not read back");
    if (!writeReturn(openReturn(), "C:OUT2.R85")) fuzzFault("a read-back return could not be saved");
    // The two saves are compared with each other and not with the input, whose exact bytes the
    // writer need not repeat.
    if (fuzzReadFile("OUT1.R85") != fuzzReadFile("OUT2.R85")) fuzzFault("saving what was read back changed the file");
    return 0;
}
