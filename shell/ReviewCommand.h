// The review of saved returns on the command line: `check --review`, the findings of each
// file as text or JSON, and the exit status that --strict sharpens.
#pragma once

#include <string>
#include <vector>

struct ReviewOptions {
    bool json = false;    // one JSON object a file
    bool strict = false;  // status 1 as well when a finding may change the tax
};

// Loads and reviews each file. 0 when every file loaded, whatever the review found; 1 when a
// file was refused, or with --strict when any finding may change the tax.
int reviewCommand(const std::vector<std::string>& files, const ReviewOptions& options);
