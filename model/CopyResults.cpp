// The one set of per-copy result arrays of the return in memory, cleared by the blank
// return and moved along when copies of a kind are renumbered.
#include "model/CopyResults.h"

#include <cstring>

CopyResultArrays CopyResults;

void clearKindResults(int kind) {
    if (kind < 0 || kind >= FormKinds || descriptorOf(kind).resultsKeptWhenBlank) return;
    // All bits zero is 0.0f; one fill per kind instead of a store per entry.
    std::memset(CopyResults.value[kind], 0, sizeof CopyResults.value[kind]);
    std::memset(CopyResults.owner[kind], ' ', sizeof CopyResults.owner[kind]);
}

void clearCopyResults() {
    for (int k = 0; k < FormKinds; ++k) clearKindResults(k);
}

void resetCopyResults() {
    std::memset(&CopyResults, 0, sizeof CopyResults);
    clearCopyResults();
}

void moveCopyResults(int kind, int from, int to) {
    if (from < 0 || to < 0 || from > MaxCopyNumber || to > MaxCopyNumber) return;
    for (auto& slot : CopyResults.value[kind]) slot[to] = slot[from];
    CopyResults.owner[kind][to] = CopyResults.owner[kind][from];
}
