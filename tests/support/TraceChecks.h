// What a traced recalculation must hold for every step it recorded: each input is what the run
// itself stored there last before the read, a sum or difference follows from its inputs, each says
// its rule.
#pragma once

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "calc/Explain.h"
#include "calc/Recalc.h"
#include "calc/Trace.h"
#include "model/InstanceTable.h"
#include "screens/Catalogue.h"
#include "support/ResidentCopies.h"
#include "screens/Binding.h"

namespace trace_checks {

// Lines joined, each ended by a newline, so a list of faults compares with "" readably.
inline std::string joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const std::string& l : lines) s += l + "\n";
    return s;
}

// The last step at the place among the first `stepsBefore` steps of the trace.
inline const TraceStep* stepBefore(const Place& place, int stepsBefore) {
    const std::vector<TraceStep>& steps = traceSteps();
    for (int i = stepsBefore - 1; i >= 0; --i)
        if (steps[static_cast<size_t>(i)].target == place) return &steps[static_cast<size_t>(i)];
    return nullptr;
}

inline bool near(double a, double b) { return std::fabs(a - b) <= 0.01 + 1e-6 * std::fabs(b); }

// Whether the step's value follows from its inputs (codes aside) as its form says: a sum, or one
// input less the others (at least 0 for that form).
inline bool followsFromInputs(const TraceStep& step) {
    std::vector<double> in;
    for (int i = 0; i < step.inputCount; ++i) {
        const TracedRead& read = traceInputs()[static_cast<size_t>(step.firstInput + i)];
        if (!read.code) in.push_back(read.value);
    }
    double sum = 0;
    for (double v : in) sum += v;
    switch (step.form) {
        case RuleForm::Sum: return near(step.value, sum);
        case RuleForm::Difference:
        case RuleForm::DifferenceAtLeastZero:
            for (double x : in) {
                const double d = 2 * x - sum;
                if (near(step.value, step.form == RuleForm::Difference ? d : (d > 0 ? d : 0))) return true;
            }
            return false;
        case RuleForm::Other: return true;
    }
    return true;
}

inline std::string describe(const TraceStep& step) {
    std::ostringstream s;
    const int kind = step.target.kind;
    s << (step.target.what == PlaceKind::Working ? "working value" : formFileCode(kind)) << " place "
      << step.target.instance << ":" << step.target.index << " (" << (step.rule ? step.rule : "no rule") << ")";
    return s.str();
}

// Every fault of the last trace: an input that is not what the run stored there before, a sum or
// difference that does not follow from its inputs.
inline std::vector<std::string> faultsOfTrace() {
    std::vector<std::string> faults;
    for (const TraceStep& step : traceSteps()) {
        for (int i = 0; i < step.inputCount; ++i) {
            const TracedRead& read = traceInputs()[static_cast<size_t>(step.firstInput + i)];
            const TraceStep* wrote = stepBefore(read.place, read.stepsBefore);
            if (wrote && static_cast<float>(read.value) != static_cast<float>(wrote->held))
                faults.push_back(describe(step) + ": input " + describe(*wrote) + " read " + std::to_string(read.value) +
                                 ", stored " + std::to_string(wrote->held));
        }
        if (!followsFromInputs(step)) faults.push_back(describe(step) + ": value " + std::to_string(step.value) +
                                                       " does not follow from its inputs");
    }
    return faults;
}

// The steps of the last trace (lines, per-copy results, working values) that do not say their
// rule in words.
inline std::vector<std::string> stepsWithoutRule() {
    std::vector<std::string> missing;
    for (const TraceStep& step : traceSteps())
        if (!step.rule) missing.push_back(describe(step));
    return missing;
}

// The fields the forms mark "C" that no step of the last trace gave, but those `skip` allows.
template <typename Skip>
std::vector<std::string> calculatedLinesWithoutStep(Skip skip) {
    std::vector<std::string> missing;
    for (int i = 0; i <= openReturn().table.lastInstance; ++i) {
        const int kind = openReturn().table.rec[i].kind;
        if (kind < 0 || kind >= FormKinds) continue;
        for (int n = 0; n <= FormIndex[kind].lastFieldIndex && n < MaxFormFields; ++n)
            if (markedCalculated(kind, n) && !skip(kind, n) && !stepOfField(i, n))
                missing.push_back(std::string(formFileCode(kind)) + " copy " + std::to_string(openReturn().table.rec[i].copy) +
                                  " field " + std::to_string(n));
    }
    return missing;
}

// Every line the forms mark "C" (none supplied by an attached copy), typed over in turn: with a
// value typed and the line left to the calculation, a recalculation gives it some value; where
// the same value typed over the calculation (F9) leaves the line with something else after a
// recalculation, the explanation must say it is overridden and that the calculation gives that
// value now, and the trace must keep its other checks. (The computation writes some "C" lines
// whatever their flag says, and gives others only under a condition; those are left out.) The
// value is typed both times, so a line whose own amount the calculation limits (the IRA
// deduction: the lesser of the amount entered and ...) compares like any other. The return is
// left as it was, recalculated. Returns each fault, and the number of lines and values tried
// through `tried`.
inline std::vector<std::string> overriddenLinesWithoutCalculation(int* tried = nullptr) {
    std::vector<std::string> faults;
    int count = 0;
    for (int i = 0; i <= openReturn().table.lastInstance; ++i) {
        const int kind = openReturn().table.rec[i].kind;
        if (kind < 0 || kind >= FormKinds) continue;
        for (int n = 0; n <= FormIndex[kind].lastFieldIndex && n < MaxFormFields; ++n) {
            openCopy(i);
            FieldDef& f = FormFields[kind][n];
            if (!markedCalculated(kind, n) || linkOf(f) != 0 || !valueOf(f) || f.type == 'B' || f.type == 'Y' || f.type == 'A')
                continue;
            const char flag = overrideOf(f);
            const Value kept = *valueOf(f);
            auto held = [&] {
                openCopy(i);
                return f.type == 'I' ? static_cast<double>(valueOf(f)->integer) : static_cast<double>(valueOf(f)->number);
            };
            overrideOf(f) = 'N';
            recalcEveryInstance(openReturn());
            const double given = held();
            // A value above what the calculation gives and one below it: a limit the typed
            // amount is held to shows with one of them.
            for (double sign : {1.0, -1.0}) {
                const double typed = f.type == 'I' ? given + 7 * sign : static_cast<double>(static_cast<float>(given + 1234.5 * sign));
                auto typeOver = [&](char override) {
                    openCopy(i);
                    overrideOf(f) = override;
                    if (f.type == 'I')
                        valueOf(f)->integer = static_cast<int16_t>(typed);
                    else
                        valueOf(f)->number = static_cast<float>(typed);
                };
                typeOver('N');
                recalcEveryInstance(openReturn());
                const double calculated = held();
                typeOver('Y');
                recalcEveryInstance(openReturn());
                // Left out: a line whose flag changes nothing (the calculation writes over it,
                // or does not give it here and it keeps what was typed either way).
                if (held() == calculated) continue;
                typeOver('Y');
                ++count;
                const Explanation e = explainLine(openReturn(), i, n);
                const TraceStep* step = stepOfField(i, n);
                const std::string where = std::string(formFileCode(kind)) + " copy " +
                                          std::to_string(openReturn().table.rec[i].copy) + " field " + std::to_string(n) +
                                          " (" + e.line.lineRef + " " + e.line.caption + ") typed " + std::to_string(typed);
                if (!step || !e.overridden)
                    faults.push_back(where + ": not explained as overridden");
                else if (!near(step->value, calculated))
                    faults.push_back(where + ": the calculation gives " + std::to_string(step->value) +
                                     ", a recalculation " + std::to_string(calculated));
                for (const std::string& fault : faultsOfTrace()) faults.push_back(where + ": " + fault);
            }
            openCopy(i);
            overrideOf(f) = flag;
            *valueOf(f) = kept;
        }
    }
    recalcEveryInstance(openReturn());
    if (tried) *tried = count;
    return faults;
}

}  // namespace trace_checks
