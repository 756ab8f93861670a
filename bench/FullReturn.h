// The return of the most copies the table holds, spread over the kinds with their lists and
// worksheets, that the recalculation and print benchmarks measure.
#pragma once

// What the builder tells about the copies it added.
struct FullReturn {
    int instances = 0;
    int deepest = 0;  // an ACRS worksheet under a Form 4562 under a Schedule C
    int firstC = 0;   // copy 1 of Schedule C
};

// Adds `kind` on `field` of `parent`, makes it resident, puts `amount` into its field n
// (n < 0: none) and gives the new instance.
using AddCopyFn = int (*)(int kind, int parent, int field, int n, double amount);

// From a return holding only its Form 1040: a joint return of 100 instances — the
// single-copy schedules and forms, five W-2s, five Schedule C copies each with a Form 4562
// and its worksheets, both Schedule SE copies, two Forms 2106 with vehicles, the capital gain
// and supplemental income worksheets with their depreciation, and itemized lists to fill the
// table. The return is not recalculated.
FullReturn addFullReturn(AddCopyFn add);
