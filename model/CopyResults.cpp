// The one set of per-copy result arrays of the return in memory, cleared by the blank
// return and moved along when copies of a kind are renumbered.
#include "model/CopyResults.h"

#include <cstring>

void clearKindResults(int kind) {
    if (kind < 0 || kind >= FormKinds || descriptorOf(kind).resultsKeptWhenBlank) return;
    // All bits zero is 0.0f; one fill per kind instead of a store per entry. A slot the kind does
    // not declare is never written (the computation stores its results in its own), so it is 0.
    std::memset(openReturn().results.value[kind], 0,
                descriptorOf(kind).resultSlots * sizeof openReturn().results.value[kind][0]);
    std::memset(openReturn().results.owner[kind], ' ', sizeof openReturn().results.owner[kind]);
}

void clearCopyResults() {
    for (int k = 0; k < FormKinds; ++k) clearKindResults(k);
}

void resetCopyResults() {
    std::memset(&openReturn().results, 0, sizeof openReturn().results);
    clearCopyResults();
}

void moveCopyResults(int kind, int from, int to) {
    if (from < 0 || to < 0 || from > MaxCopyNumber || to > MaxCopyNumber) return;
    for (auto& slot : openReturn().results.value[kind]) slot[to] = slot[from];
    openReturn().results.owner[kind][to] = openReturn().results.owner[kind][from];
}
