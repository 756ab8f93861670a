// Why a line holds its value: a traced recalculation of the return, and for one line the step
// that gave it, its rule and every value it read, each shown as a line of its form and copy.
#pragma once

#include "model/TaxReturn.h"

#include <string>
#include <vector>

#include "calc/Trace.h"
#include "screens/PageIndex.h"  // markedCalculated

// A line as the explanation shows it; `place` is what its own explanation is asked for with.
struct LineView {
    Place place;
    std::string form;     // the form's title, "" for a working value
    int copy = 0;         // the copy number, 0 for a working value
    std::string lineRef;  // the line of the form, "" when it has none
    std::string caption;
    std::string value;    // the value as the explanation writes it
    double number = 0;    // the value itself
    bool numeric = true;  // false for a one-character code (its text is the value)
    bool blank = false;   // a line holding nothing: 0, or a blank box
};

struct ExplainedInput {
    LineView line;
    bool calculated = false;  // the computation gave it: it has an explanation of its own
};

struct Explanation {
    LineView line;
    bool calculated = false;   // a step of the computation gave the line
    bool overridden = false;   // its value was typed over the calculation
    bool supported = false;    // an attached copy supplies its value instead of the calculation
    std::string calculation;   // what the calculation gives now (overridden or supported)
    double calculationNumber = 0;
    std::string rule;          // one sentence; "" when the step carries none
    std::string note;          // what the law's worksheet gives for a line typed from it; "" for most lines
    std::vector<ExplainedInput> inputs;
};

// Recalculates the whole return with tracing on (the copies in memory are the same ones
// afterwards) and explains field `field` of the copy at instance `instance`.
Explanation explainLine(TaxReturn& r, int instance, int field);
// The last step of the trace that gave field `field` of the copy at `instance`, or one that
// gave a field sharing its variable; nullptr when none did.
const TraceStep* stepOfField(int instance, int field);
// The explanation of a place from the trace of the last explainLine, without computing.
Explanation explainTraced(const Place& place);

// The explanation as lines of text: the line, its rule, then one line per input.
std::vector<std::string> explanationText(const Explanation& e);

// The caption of field `field` of a kind: the words left of it on its row of the form.
std::string lineCaption(int kind, int field);
