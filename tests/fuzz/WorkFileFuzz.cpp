// Fuzz target of the work file fetch: any bytes as the work file, any record position, read
// into a copy of a delivered multi-copy form. The copy is then drawn, and a copy that was
// fetched whole comes back the same after a store and a second fetch.
#include <cstdint>
#include <cstring>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "model/BlankReturn.h"
#include "model/InstanceTable.h"
#include "model/WorkFile.h"
#include "platform/Platform.h"
#include "screens/Catalogue.h"
#include "screens/Drawing.h"

namespace {

int MultiCopyKinds[FormKinds];
int MultiCopyCount = 0;

void setUpOnce() {
    if (!fuzzSetUpReturnOnce()) return;
    for (int k = 0; k < FormKinds; ++k)
        if (FormCatalogue[k].maxCopies > 1) MultiCopyKinds[MultiCopyCount++] = k;
}

std::string kindState(int kind) {
    std::string s;
    for (int n = 0; n <= FormIndex[kind].lastFieldIndex && n < MaxFormFields; ++n)
        appendFieldState(s, FormFields[kind][n]);
    return s;
}

}  // namespace

// Input: one byte choosing the kind, two bytes of record position (little-endian, signed),
// then the work file's bytes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    setUpOnce();
    if (size < 3 || MultiCopyCount == 0) return 0;
    const int kind = MultiCopyKinds[data[0] % MultiCopyCount];
    const int16_t position = static_cast<int16_t>(data[1] | (data[2] << 8));

    blankReturn(openReturn());
    startNewReturnTable();
    if (!createWorkFile()) fuzzFault("work file");
    fuzzWriteFile("TEMP!.S85", data + 3, size - 3);  // the same file, now holding the bytes
    const int copy = appendInstance();
    FormInstance& r = openReturn().table.rec[copy];
    r.kind = static_cast<int16_t>(kind);
    r.copy = 1;
    r.workPos = position;
    copiesOf(kind).copyCount = 1;
    copiesOf(kind).firstCopy = copiesOf(kind).lastCopy = static_cast<int16_t>(copy);

    const int fetched = fetchCopy(copy).ok() ? 1 : 0;
    selectForm(kind);
    for (int page = 1; page <= FormIndex[kind].pageCount && page < MaxPages; ++page)
        drawPage(FormFields[kind], FormLabels[kind], &FormIndex[kind], page, 1);
    if (fetched) {
        const std::string before = kindState(kind);
        if (!storeCopy(copy).ok()) fuzzFault("a fetched copy could not be stored");
        if (!fetchCopy(copy).ok()) fuzzFault("a stored copy could not be fetched");
        if (kindState(kind) != before) fuzzFault("a copy changed on its way through the work file");
    } else if (storeCopy(copy).ok() && position >= 0) {
        fuzzFault("a copy that failed to load was stored over its record");
    }
    closeWorkFile();
    return 0;
}
