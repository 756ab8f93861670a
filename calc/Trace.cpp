// The recorder of a traced computation: the steps and their inputs in flat tables kept from
// one trace to the next, the last step of each place, and the rule texts made while tracing.
#include "calc/Trace.h"

#include <cstdint>
#include <cstdio>
#include <deque>
#include <unordered_map>

#include "model/InstanceTable.h"
#include "screens/Catalogue.h"
#include "screens/Binding.h"

// Records a computation as a list of steps, each with the values read for it. Reads collect in a
// pending list until the next write, which moves them into a flat input table, where the step owns
// one contiguous stretch, and notes the step as the latest for its place. A write that builds on
// an earlier one of the same run takes over that step's inputs and rule. The flag and the recorder
// are both per thread, so a trace sees only the thread that began it.
thread_local constinit bool Tracing = false;

namespace {

struct Recorder {
    std::vector<TraceStep> steps;
    std::vector<TracedRead> inputs;
    std::vector<TracedRead> pending;  // read since the last store
    // Maps a place's key to an index in steps; an index stays valid when the vector grows, where a
    // pointer would not.
    std::unordered_map<uint64_t, int> last;
    std::deque<std::string> texts;  // the rule texts made while tracing; their addresses stay
    const char* pendingRule = nullptr;
    RuleForm pendingForm = RuleForm::Other;
    int run = 0;
};

Recorder& recorder() {
    thread_local Recorder r;
    return r;
}

// Packs kind, instance and index into 16 bits each below the place type, so kind 2, instance 1,
// index 5 of a line gives 0x200010005. The unsigned casts keep a negative number from spilling
// into the fields above it. A working value is known by the address of its name, not by its
// spelling.
uint64_t keyOf(const Place& p) {
    if (p.what == PlaceKind::Working) return (uint64_t{3} << 62) ^ reinterpret_cast<uintptr_t>(p.name);
    return (static_cast<uint64_t>(p.what) << 48) | (static_cast<uint64_t>(static_cast<uint16_t>(p.kind)) << 32) |
           (static_cast<uint64_t>(static_cast<uint16_t>(p.instance)) << 16) | static_cast<uint16_t>(p.index);
}

// Appends the read unless the same place is among the `count` reads from `first` on.
void addInput(Recorder& r, int first, const TracedRead& read) {
    // Scanning to the end of the table is enough because the step being built always owns its last
    // stretch.
    for (size_t i = static_cast<size_t>(first); i < r.inputs.size(); ++i)
        if (r.inputs[i].place == read.place) return;
    r.inputs.push_back(read);
}

// The returned pointer lasts until the next traceBegin clears the texts.
const char* keepText(Recorder& r, std::string text) {
    r.texts.push_back(std::move(text));
    return r.texts.back().c_str();
}

// "{line}" in a pending rule becomes the line stored.
const char* fillLine(Recorder& r, const char* text, const Place& target) {
    // Only the first placeholder is replaced, and a text without one is returned as it came,
    // uncopied. A target that is no line, or a line without a reference, reads "this form".
    const std::string s = text;
    const size_t at = s.find("{line}");
    if (at == std::string::npos) return text;
    std::string line = "this form";
    if (target.what == PlaceKind::Line) {
        const FieldDef& f = FormFields[target.kind][target.index];
        if (f.lineRef && *f.lineRef) line = std::string("line ") + f.lineRef;
    }
    return keepText(r, s.substr(0, at) + line + s.substr(at + 6));
}

}  // namespace

void traceBegin() {
    Recorder& r = recorder();
    r.steps.clear();
    r.inputs.clear();
    r.pending.clear();
    r.last.clear();
    // Rule pointers in earlier steps may point into these texts, so nothing may keep a step's rule
    // across a new trace.
    r.texts.clear();
    r.pendingRule = nullptr;
    r.run = 0;
    Tracing = true;
}

void traceEnd() { Tracing = false; }

void traceNewRun() {
    Recorder& r = recorder();
    ++r.run;
    // Reads left over from the previous instance must not become inputs of this one's first step.
    r.pending.clear();
    r.pendingRule = nullptr;
}

const std::vector<TraceStep>& traceSteps() { return recorder().steps; }
const std::vector<TracedRead>& traceInputs() { return recorder().inputs; }

const TraceStep* lastStepOf(const Place& place) {
    const Recorder& r = recorder();
    const auto it = r.last.find(keyOf(place));
    // The pointer is into the steps vector, so a later write can invalidate it.
    return it == r.last.end() ? nullptr : &r.steps[static_cast<size_t>(it->second)];
}

void traceRead(const Place& place, double value, bool code) {
    Recorder& r = recorder();
    r.pending.push_back(TracedRead{place, value, static_cast<int>(r.steps.size()), code});
}

void traceRuleText(std::string text, RuleForm form) {
    Recorder& r = recorder();
    r.pendingRule = keepText(r, std::move(text));
    r.pendingForm = form;
}

void traceWrite(const Place& place, double value, bool stored, Rule rule) {
    Recorder& r = recorder();
    // A rule given with the store wins. The pending one is dropped either way, so it cannot attach
    // itself to a later store.
    if (!rule.text && r.pendingRule) rule = Rule{fillLine(r, r.pendingRule, place), r.pendingForm};
    r.pendingRule = nullptr;

    TraceStep step{place, value, !stored, false, value, false, 0, rule.form, rule.text,
                   static_cast<int>(r.inputs.size()), 0, r.run};
    const uint64_t key = keyOf(place);
    const auto previous = r.last.find(key);
    if (!stored && place.what == PlaceKind::Line) {
        const FieldDef& f = FormFields[place.kind][place.index];
        // A line an attached copy supplies keeps the step that stored the copy's amount.
        if (overrideOf(f) != 'Y' && previous != r.last.end() && !r.steps[static_cast<size_t>(previous->second)].heldBack) {
            // No new step is added here: the earlier step stays the latest for the line and only
            // notes what the computation would have given. The pending reads are dropped so that
            // the next store does not inherit them.
            TraceStep& supplied = r.steps[static_cast<size_t>(previous->second)];
            supplied.supplied = true;
            supplied.calculation = value;
            r.pending.clear();
            return;
        }
        step.overridden = overrideOf(f) == 'Y';
        // What the line really holds, read by field type; a one-character code is kept as its
        // character number.
        step.held = f.type == 'I' ? valueOf(f)->integer
                    : (f.type == 'B' || f.type == 'Y') ? static_cast<unsigned char>(valueOf(f)->text[0])
                                                        : static_cast<double>(valueOf(f)->number);
    }
    // Only a step of the same run can be continued; one from an earlier run is a separate
    // computation.
    const TraceStep* before = nullptr;
    if (previous != r.last.end() && r.steps[static_cast<size_t>(previous->second)].run == r.run)
        before = &r.steps[static_cast<size_t>(previous->second)];
    // A store that reads the place's own value from an earlier store of this run continues
    // that step: the earlier step's inputs stand for the value read.
    bool continues = false;
    // For example, a line stored from A and then stored again as itself plus B ends as a step with
    // inputs A and B, not with itself as an input.
    for (const TracedRead& read : r.pending)
        if (read.place == place && before) continues = true;
    if (continues) {
        const TraceStep b = *before;
        // Earlier inputs go in first, since the arithmetic forms depend on the order of reading.
        for (int i = 0; i < b.inputCount; ++i) addInput(r, step.firstInput, r.inputs[static_cast<size_t>(b.firstInput + i)]);
        for (const TracedRead& read : r.pending)
            if (!(read.place == place)) addInput(r, step.firstInput, read);
        if (!rule.text) {
            step.rule = b.rule;
            step.form = b.form;
        } else if (b.rule && std::string(b.rule) != rule.text) {
            step.rule = keepText(r, std::string(b.rule) + "; then " + rule.text);
            // A sum continued by a sum is still a sum of all the inputs; two different forms have
            // no single form in common.
            step.form = b.form == rule.form ? b.form : RuleForm::Other;
        }
    } else {
        for (const TracedRead& read : r.pending) addInput(r, step.firstInput, read);
    }
    step.inputCount = static_cast<int>(r.inputs.size()) - step.firstInput;
    r.pending.clear();
    // The index is taken before the push, when the size is the position the new step will get.
    r.last[key] = static_cast<int>(r.steps.size());
    r.steps.push_back(step);
}

Place linePlace(int kind, int field) {
    int instance = 0;
    // Kind 0 and numbers outside the catalogue keep instance 0. A kind with several copies uses
    // the one now in memory.
    if (kind > 0 && kind < FormKinds)
        instance = FormCatalogue[kind].maxCopies <= 1 ? findCopy(kind, 1) : copiesOf(kind).residentCopy;
    return Place{PlaceKind::Line, static_cast<int16_t>(kind), static_cast<int16_t>(instance),
                 static_cast<int16_t>(field), nullptr};
}

std::string groupedAmount(double value, int decimals) {
    char digits[64];
    if (decimals < 0) {
        std::snprintf(digits, sizeof digits, "%.4f", value);
        std::string t = digits;
        while (t.back() == '0') t.pop_back();
        if (t.back() == '.') t.pop_back();
        std::snprintf(digits, sizeof digits, "%s", t.c_str());
    } else {
        std::snprintf(digits, sizeof digits, "%.*f", decimals, value);
    }
    std::string s = digits;
    // The sign is left out of the digit count, so -123 does not become "-,123".
    const size_t sign = s[0] == '-' ? 1 : 0;
    size_t point = s.find('.');
    if (point == std::string::npos) point = s.size();
    // Works from the right, so an inserted comma does not shift the places still to come:
    // 1234567.50 becomes 1234,567.50 and then 1,234,567.50.
    for (size_t i = point; i > sign + 3; i -= 3) s.insert(i - 3, ",");
    return s;
}
