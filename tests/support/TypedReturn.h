// A return as typing could have made it: tests that build returns field by field (the
// benchmarks' return among them) make them acceptable to import before a round trip.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "calc/Recalc.h"
#include "input/FieldRules.h"
#include "model/InstanceTable.h"
#include "screens/Catalogue.h"
#include "support/ResidentCopies.h"
#include "screens/Binding.h"

// Where a field refuses what it holds, an amount rounded to the cent, or else the first answer
// it takes of "1", "P" and "PRE" (the benchmarks' return has spouse's W-2s on returns not
// filed jointly, sales without their kind and ACRS worksheets without a method, and scaled or
// generated amounts with more decimals than typing takes); then the return is recalculated.
inline void onlyWhatTypingTakes() {
    for (int i = 0; i <= openReturn().table.lastInstance; ++i) {
        openCopy(i);
        const int kind = openReturn().table.rec[i].kind;
        for (int n = 0; n <= FormIndex[kind].lastFieldIndex; ++n) {
            FieldDef& f = FormFields[kind][n];
            if (!valueOf(f) || !setFieldValue(kind, n, *valueOf(f))) continue;
            bool taken = false;
            if (f.type == '$' || f.type == 'N' || f.type == '%') {
                valueOf(f)->number = static_cast<float>(std::round(valueOf(f)->number * 100.0) / 100.0);
                taken = !setFieldValue(kind, n, *valueOf(f));
            }
            for (const char* answer : {"1", "P", "PRE"}) {
                if (taken || (f.type == 'B') != (answer[1] == 0)) continue;
                std::memcpy(valueOf(f)->text, answer, std::strlen(answer));
                taken = !setFieldValue(kind, n, *valueOf(f));
            }
            ASSERT_TRUE(taken) << formFileCode(kind) << " field " << n;
        }
    }
    openCopy(0);
    recalcEveryInstance(openReturn());
}
