// The recorder of a traced computation: while tracing is on, every line, per-copy result and
// working value written is kept as a step with the values read for it and its rule text.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What a step writes or a read reads: a line of one copy, a per-copy result, a working value.
enum class PlaceKind : uint8_t { Line, Result, Working };

struct Place {
    PlaceKind what = PlaceKind::Line;
    int16_t kind = 0;
    int16_t instance = 0;  // Line: the instance of the copy; Result: the copy number
    int16_t index = 0;     // Line: the field; Result: the slot
    const char* name = nullptr;  // Working: its name, also what tells working values apart
    bool operator==(const Place&) const = default;
};

// How a step's value follows from its inputs, where it is plain arithmetic of them in the
// order they were read: a sum, the first less the others, that difference but at least 0.
enum class RuleForm : uint8_t { Other, Sum, Difference, DifferenceAtLeastZero };

// The rule text beside a store: one sentence in the program's words.
struct Rule {
    const char* text = nullptr;
    RuleForm form = RuleForm::Other;
};

struct TracedRead {
    Place place;
    double value;
    int stepsBefore;  // the steps recorded when it was read
    bool code;        // a one-character code: what the rule depends on, never a term of it
};

struct TraceStep {
    Place target;
    double value;   // what the computation gave
    bool heldBack;  // not stored: the line is overridden or supplied by an attached copy
    bool overridden;  // held back because the user typed over it
    double held;      // what the line holds after the step
    bool supplied;    // stored from an attached copy; the computation would give `calculation`
    double calculation;
    RuleForm form;
    const char* rule;  // nullptr: the step carries no rule text
    int firstInput, inputCount;  // in traceInputs()
    int run;                     // the computation of one instance (a line written twice in
                                 // one run builds on its first step)
};

// On only while a traced computation runs; every accessor tests it once.
extern thread_local constinit bool Tracing;

// Starts a trace afresh (the steps of the last one are dropped) and ends it.
void traceBegin();
void traceEnd();
// A new instance's computation starts.
void traceNewRun();

const std::vector<TraceStep>& traceSteps();
const std::vector<TracedRead>& traceInputs();
// The last step of the trace that wrote the place, or nullptr.
const TraceStep* lastStepOf(const Place& place);

// The accessors' records. A store takes every read since the previous store as its inputs.
void traceRead(const Place& place, double value, bool code = false);
void traceWrite(const Place& place, double value, bool stored, Rule rule);
// The next store's rule when it has none of its own (a rule whose words depend on the figures;
// "{line}" stands for the line stored).
void traceRuleText(std::string text, RuleForm form = RuleForm::Other);

// The place of field n of the copy of a kind now in memory.
Place linePlace(int kind, int field);

// A working value of a computation by name: `working` ends its step (it takes the reads since
// the previous store), `used` records that a store reads it and gives it back.
inline void working(const char* name, double value, Rule rule = {}) {
    if (Tracing) [[unlikely]]
        traceWrite(Place{PlaceKind::Working, 0, 0, 0, name}, value, true, rule);
}
inline double used(const char* name, double value) {
    if (Tracing) [[unlikely]]
        traceRead(Place{PlaceKind::Working, 0, 0, 0, name}, value);
    return value;
}

// An amount with a comma between each three digits: "15,788.00" with 2 decimals, "62,450"
// with 0, and with -1 as few decimals as it needs ("42", "4.5").
std::string groupedAmount(double value, int decimals);
