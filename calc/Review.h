// The review of the return: what a careful preparer checks before filing, as findings worked
// out from the settled return by a table of finding kinds, one check function each.
#pragma once

#include "model/TaxReturn.h"

#include <cstdint>
#include <string>
#include <vector>

enum class FindingGroup : uint8_t { Overridden, Missing, Contradiction, Slip };
constexpr int FindingGroupCount = 4;

// "Overridden lines", "Missing entries", "Contradictions", "Figures that look like slips".
const char* findingGroupTitle(FindingGroup group);

struct Finding {
    const char* kindName = "";  // the name of its row in the table of finding kinds
    FindingGroup group = FindingGroup::Missing;
    int instance = 0;  // the copy the finding is on
    int formKind = 0;
    int copy = 1;
    int field = -1;  // the line it is on, -1 when it stands for the whole copy
    std::string form;     // the form's title
    std::string lineRef;  // "" when the line has none
    std::string caption;  // the words of the line on the form
    std::string sentence;
    std::string figures;  // the figures involved, "" when none
    bool mayChangeTax = false;
};

struct FindingKind;
// What a check function reports into: each finding of its kind.
using FindingSink = std::vector<Finding>;
using FindingCheck = void (*)(const FindingKind& kind, FindingSink& out);

struct FindingKind {
    const char* name;      // short, for the command line's JSON ("w2-no-employer")
    FindingGroup group;
    FindingCheck check;    // looks at the return as it stands
    const char* sentence;  // what the finding says
    bool mayChangeTax;
};

// Every kind of finding, in the order the review lists them.
const std::vector<FindingKind>& findingKinds();

// Settles the return (the whole-return recalculation) and reviews it; an overridden line's
// finding gives what the calculation gives now. The copies in memory are the same afterwards.
std::vector<Finding> reviewReturn(TaxReturn& r);
// The findings of the return as it stands, without recalculating and without the figures
// the calculation would give an overridden line: the count the editor shows.
std::vector<Finding> reviewAsItStands();
// The findings of one kind, on the return as it stands (for its test).
std::vector<Finding> findingsOfKind(const char* name);

// "Form 1040 1, line 7a Wages, salaries, tips: yours" as the list and print name the place.
std::string findingPlace(const Finding& f);
// The place, the sentence and the figures: "Form 1040 1, line 7a ...: The line is ... (typed ...)".
std::string findingText(const Finding& f);
// The text broken between words into lines of `width` characters, the later lines of
// `laterWidth`; a word longer than a line is cut.
std::vector<std::string> wrapWords(const std::string& text, int width, int laterWidth);
// "may change the tax" or "does not change the tax".
const char* taxEffect(const Finding& f);
// How many of the findings may change the tax.
int findingsChangingTax(const std::vector<Finding>& findings);
