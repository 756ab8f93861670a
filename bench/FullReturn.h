// The return of the most copies the table holds, built on the delivered forms, that the save,
// load, recalculation and print benchmarks measure and the results snapshot records.
#pragma once

#include <string>

// What the builder tells about the return it made.
struct FullReturn {
    int instances = 0;
    int deepest = 0;  // an ACRS worksheet under a Form 4562 under a Schedule C
    int firstC = 0;   // copy 1 of Schedule C
    // Empty when the return is one the program accepts; otherwise what is wrong with it (a copy
    // on a line that does not take its kind, a field that is not of the type typed into it,
    // a copy the table refused, a table that fails its consistency check).
    std::string fault;
};

// Starts a blank return on the delivered screen files (drive D the data folder, the work file
// C:\TEMP!.S85 in drive C, which the caller maps) and fills it: a return of 100 copies — the
// single-copy schedules and forms, five W-2s, five Schedule C copies each with a Form 4562 and
// its worksheets, both Schedule SE copies, two Forms 2106 with vehicles, the capital gain and
// supplemental income worksheets with their depreciation, and itemized lists to fill the table.
// Every copy is attached only to a line whose screen file names its kind. `filingStatus` goes
// into line 1040:13 and every amount is multiplied by `scale`. The return is recalculated once.
FullReturn buildFullReturn(char filingStatus = '2', double scale = 1.0);

// Fills every entry field of every copy of the return with a value of its type from a fixed
// sequence seeded by the two arguments, the same on every machine and build: amounts of both
// signs up to 90000 / `divisor` * 100, counts, yes/no boxes, codes 1 to 3 (1 to 5 on the Form
// 1040), method texts in the short text fields, and now and then an overridden line. The filing
// status is then set to `filingStatus` and the return recalculated.
void fillEveryField(char filingStatus, double divisor);
