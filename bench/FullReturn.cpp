// Builds the full return of the benchmarks on the delivered forms, attaching each copy where
// its parent's screen file allows, so the same accepted return stands behind every figure; and
// fills every entry field of it from a fixed sequence for the results and the trace checks.
#include "bench/FullReturn.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "calc/Recalc.h"
#include "model/InstanceTable.h"
#include "model/TableCheck.h"
#include "screens/Catalogue.h"
#include "screens/Records.h"
#include "screens/lines/1040.h"
#include "tests/support/DeliveredForms.h"
#include "tests/support/ResidentCopies.h"
#include "tests/support/TestFolder.h"
#include "screens/Binding.h"

namespace {

// Each typing method writes into the resident copy of a kind, not into a numbered one, so a copy's
// fields must be typed after its `add` and before another copy of that kind is added. A fault does
// not stop the build; it is recorded in `r` and the steps go on.
struct Builder {
    FullReturn r;
    double scale = 1.0;

    void fault(const std::string& what) {
        // The first fault is kept because later ones are often its consequences, such as children
        // attached to a copy that was refused.
        if (r.fault.empty()) r.fault = what;
    }
    static std::string name(int kind, int n) { return std::string(formFileCode(kind)) + ":" + std::to_string(n); }

    // Types `text` into field n of the resident copy of `kind` as the field's type stores it;
    // `want` is the type the builder means the field to have.
    void type(int kind, int n, char want, const char* text) {
        if (n < 0 || n > FormIndex[kind].lastFieldIndex) return fault(name(kind, n) + " is not a field");
        FieldDef& f = FormFields[kind][n];
        // The null test comes first: an unbound field has no value to write through.
        if (!valueOf(f) || f.type != want) return fault(name(kind, n) + " is not of type " + want);
        Value& v = *valueOf(f);
        switch (f.type) {
            case 'A': {
                // Pads with blanks to the field's width, cuts longer text and ends it at `width`:
                // "JOHN" in a field of 10 becomes JOHN, six blanks and a zero byte. The value's
                // text must hold width + 1 bytes.
                const size_t width = static_cast<size_t>(fieldTextWidth(f));
                std::memset(v.text, ' ', width);
                std::memcpy(v.text, text, std::min(std::strlen(text), width));
                v.text[width] = 0;
                break;
            }
            case 'B':
            case 'Y': v.text[0] = text[0]; break;
            case 'I': v.integer = static_cast<int16_t>(std::atoi(text)); break;
            default: v.number = std::strtof(text, nullptr); break;
        }
    }
    // `scale` applies here alone; whole numbers, codes and texts stay the same at every scale.
    void amount(int kind, int n, double value) {
        type(kind, n, '$', std::to_string(value * scale).c_str());
    }
    void whole(int kind, int n, int value) { type(kind, n, 'I', std::to_string(value).c_str()); }

    // A copy of `kind` on `field` of `parent`, resident, with `value` typed into its field n.
    int add(int kind, int parent, int field, int n = -1, double value = 0) {
        const int parentKind = openReturn().table.rec[parent].kind;
        // A line that does not take the kind is reported, yet the copy is still attempted, so the
        // numbering of later copies is disturbed as little as possible.
        if (FormFields[parentKind][field].supportKind != kind)
            fault(std::string(formFileCode(kind)) + " on " + name(parentKind, field) + ", a line that does not take it");
        const int i = addCopy(kind, parent, field);
        // Index 0 is the Form 1040 itself, so a new copy has a positive index. After a refusal the
        // Form 1040 is reopened and 0 returned, which callers may pass on as a parent index.
        if (i <= 0) {
            fault(std::string("no room for a copy of ") + formFileCode(kind));
            openCopy(0);
            return 0;
        }
        if (n >= 0) amount(kind, n, value);
        return i;
    }

    void build(char filingStatus) {
        type(Kind1040, 0, 'A', "JOHN");
        type(Kind1040, 1, 'A', "MARY");
        type(Kind1040, 2, 'A', "SMITH");
        type(Kind1040, 13, 'B', std::string(1, filingStatus).c_str());
        const int a = add(KindA, 0, 72, 13, 6000);
        add(KindB, 0, 34, 0, 800);
        const int d = add(KindD, 0, 41);
        const int e = add(KindE, 0, 47);
        add(KindG, 0, 82, 0, 10000);
        add(KindR, 0, 90);
        add(KindW, 0, 69);
        add(Kind2441, 0, 89, 4, 3000);
        add(Kind5695, 0, 91, 1, 500);
        add(Kind6251, 0, 104);
        for (int i = 0; i < 5; ++i) {
            add(KindWS1, 0, 30, 2, 15000 + 1000 * i);
            type(KindWS1, 0, 'B', i % 2 ? "2" : "1");
            type(KindWS1, 1, 'A', "ACME TOOL COMPANY");
            amount(KindWS1, 5, 1100);
            amount(KindWS1, 6, 300);
        }
        for (int i = 0; i < 5; ++i) {
            add(KindWS2, 0, 28);
            type(KindWS2, 0, 'A', "DEPENDENT");
            whole(KindWS2, 2, 12);
        }
        for (int i = 0; i < 5; ++i) {
            const int c = add(KindC, 0, 40, 10, 20000 + 5000 * i);
            if (i == 0) r.firstC = c;
            type(KindC, 0, 'B', i % 2 ? "2" : "1");
            type(KindC, 3, 'A', "REPAIR SHOP");
            amount(KindC, 25, 3000);
            const int f = add(Kind4562, c, 31);
            add(KindWS6, f, 1, 1, 1000);
            for (int field : {4, 5}) {
                // Overwritten on each pass, so it ends as the worksheet on field 5 under the last
                // Schedule C.
                r.deepest = add(KindWS7, f, field, 3, field == 4 ? 8000 : 12000);
                type(KindWS7, 0, 'A', "LATHE");
                whole(KindWS7, 2, 85);
                whole(KindWS7, 4, field == 4 ? 3 : 5);
            }
        }
        for (const char* owner : {"1", "2"}) {
            add(KindSE, 0, 103);
            type(KindSE, 0, 'B', owner);
        }
        for (int i = 0; i < 2; ++i) {
            const int f = add(Kind2106, 0, 59, 3, 900);
            type(Kind2106, 0, 'B', i ? "2" : "1");
            add(KindWS5, f, 2, 21, 12000);
        }
        for (int i = 0; i < 10; ++i) add(KindWS3, d, 1, 7, 1000 + 10 * i);
        for (int i = 0; i < 10; ++i) add(KindWS4, d, 12, 8, 2000 + 10 * i);
        for (int i = 0; i < 5; ++i) add(KindWS9, e, 1, 2, 6000);
        for (int i = 0; i < 6; ++i) add(KindWS10, e, 11, 4, 700);
        for (int i = 0; i < 3; ++i) add(KindWS11, e, 16, 2, 300);
        // The WS9 copies must exist by now, since `findCopy` looks up the parents of this form and
        // of the WS13 worksheets below.
        const int rentDepreciation = add(Kind4562, findCopy(KindWS9, 1), 20);
        for (int i = 0; i < 3; ++i) add(KindWS8, rentDepreciation, 25, 3, 6000);
        for (int i = 0; i < 2; ++i) add(KindWS12, rentDepreciation, 26, 4, 15000);
        for (int i = 0; i < 2; ++i) add(KindWS13, findCopy(KindWS9, 2), 19, 3, 5000);
        // Lists take the remaining slots; the last valid index is MaxInstances - 1. The fault test
        // also ends the loop when a copy is refused, as the table would then stop growing.
        while (r.fault.empty() && openReturn().table.lastInstance < MaxInstances - 1) {
            // Spreads the lists over fields 18 to 21 of Schedule A: a last index of 93 before the
            // call gives 93 % 4 = 1, field 19.
            add(KindLIST, a, 18 + openReturn().table.lastInstance % 4);
            for (int k = 1; k <= 10; ++k) type(KindLIST, 2 * k, 'A', "OFFICE SUPPLIES AND POSTAGE");
            // Amounts go to the odd fields 3 to 31 for k = 0 to 14 and 35 to 63 for k = 15 to 29,
            // passing over 33.
            for (int k = 0; k < 30; ++k) amount(KindLIST, k < 15 ? 3 + 2 * k : 35 + 2 * (k - 15), 1.25 * k);
        }
    }
};

// A fixed sequence, the same on every machine and build.
struct Sequence {
    uint32_t state;
    // A linear congruential step that relies on unsigned wraparound at 32 bits. The low 8 bits are
    // dropped because they repeat with short periods; `n` must not be 0. Every draw moves the
    // state, so adding, removing or reordering a draw changes all later values.
    uint32_t below(uint32_t n) {
        state = state * 1103515245u + 12345u;
        return ((state >> 8) & 0xFFFFFF) % n;
    }
};

void fillFromSequence(Sequence& seq, double divisor) {
    static const char* const Methods[] = {"PRE", "SL", "ACRS", "", "PRE"};
    for (int i = 0; i <= openReturn().table.lastInstance; ++i) {
        openCopy(i);
        const int kind = openReturn().table.rec[i].kind;
        for (int n = 0; n <= FormIndex[kind].lastFieldIndex; ++n) {
            FieldDef& f = FormFields[kind][n];
            // Skipped before any draw, so unbound and linked fields do not advance the sequence.
            if (!valueOf(f) || linkOf(f) != 0) continue;
            switch (f.type) {
                case 'A':
                    if (f.width <= 4) {
                        const int width = fieldTextWidth(f);
                        // Pads and cuts to the same width: at width 3, "SL" gains a blank and
                        // "ACRS" becomes "ACR".
                        std::snprintf(valueOf(f)->text, sizeof valueOf(f)->text, "%-*.*s", width, width, Methods[seq.below(5)]);
                    }
                    break;
                case 'B': valueOf(f)->text[0] = static_cast<char>('1' + seq.below(kind == Kind1040 ? 5 : 3)); break;
                case 'Y': valueOf(f)->text[0] = "YN_"[seq.below(3)]; break;
                case 'I': valueOf(f)->integer = static_cast<int16_t>(seq.below(6)); break;
                default: {
                    const double cents = static_cast<double>(seq.below(9000000));
                    const bool negative = seq.below(8) == 0;
                    // One draw in three divides by ten times more: with divisor 100, 8999999 gives
                    // about 89999.99 or 9000.00.
                    valueOf(f)->number = static_cast<float>((negative ? -cents : cents) / (seq.below(3) ? divisor : 10 * divisor));
                    if (seq.below(17) == 0) overrideOf(f) = 'Y';
                }
            }
        }
    }
    // Makes the Form 1040 resident again, which `fillEveryField` needs before it sets the filing
    // status.
    openCopy(0);
}

}  // namespace

FullReturn buildFullReturn(char filingStatus, double scale) {
    Builder b;
    b.scale = scale;
    TestFolder::mapDataDrive();
    resetReturnTables();
    // An empty string means every screen file loaded; without the field tables nothing can be
    // typed, hence the early return.
    const std::string missing = loadDeliveredScreens();
    if (!missing.empty()) {
        b.fault("not loaded: " + missing);
        return b.r;
    }
    if (!startBlankReturn()) {
        b.fault("the work file cannot be made");
        return b.r;
    }
    b.build(filingStatus);
    recalcEveryInstance(openReturn());
    openCopy(0);
    b.r.instances = openReturn().table.lastInstance + 1;
    // Adds a fault only if none was recorded before, so an earlier cause is not hidden by the
    // short count.
    if (b.r.instances != MaxInstances) b.fault("the table holds " + std::to_string(b.r.instances) + " copies");
    if (!instanceTableSound()) b.fault("the table fails its consistency check");
    return b.r;
}

void fillEveryField(char filingStatus, double divisor) {
    // The divisor loses its fraction in the seed: '2' (50) and 100 give 50 * 7919 + 100 = 396050,
    // as would 100.5.
    Sequence seq{static_cast<uint32_t>(filingStatus) * 7919u + static_cast<uint32_t>(divisor)};
    fillFromSequence(seq, divisor);
    // Must follow the fill, which draws a status of its own, and precede the recalculation that
    // depends on it.
    valueOf(FormFields[Kind1040][f1040::FilingStatus.field])->text[0] = filingStatus;
    recalcEveryInstance(openReturn());
}
