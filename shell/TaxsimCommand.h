// quillon85 taxsim: households in the CSV form of the TAXSIM model in, their 1985 taxes out,
// read and written as a stream, in one process or in worker processes with one return each.
#pragma once

#include <string>

struct TaxsimOptions {
    std::string input;   // "" or "-": standard input
    std::string output;  // "" or "-": standard output
    std::string lines;   // further columns: "1040:37,G:27,sch_c::GrossReceipts"
    std::string names;   // the input's columns when it has no header row ("" it has one)
    bool noHeader = false;  // write no header row
    int jobs = 1;
};
int taxsimCommand(const TaxsimOptions& options);
