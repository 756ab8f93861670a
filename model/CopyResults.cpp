// The one set of per-copy result arrays of the return in memory, cleared by the blank
// return and moved along when copies of a kind are renumbered.
#include "model/CopyResults.h"

#include <cstring>

CopyResultArrays CopyResults;

void clearCopyResults() {
    for (int k = 0; k < FormKinds; ++k) {
        if (descriptorOf(k).resultsKeptWhenBlank) continue;
        // All bits zero is 0.0f; one fill per kind instead of a store per entry.
        std::memset(CopyResults.value[k], 0, sizeof CopyResults.value[k]);
        std::memset(CopyResults.owner[k], ' ', sizeof CopyResults.owner[k]);
    }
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
