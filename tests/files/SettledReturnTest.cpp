// Every way into a return gives the figures the settled return gives: a return saved with its
// calculated lines blank or stale loads, imports and recomputes to the same bytes, and one
// more computation of a settled return changes nothing.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "bench/FullReturn.h"
#include "calc/Explain.h"
#include "calc/Recalc.h"
#include "files/ReturnFile.h"
#include "files/ReturnJson.h"
#include "input/HeaderTexts.h"
#include "model/BlankReturn.h"
#include "model/InstanceTable.h"
#include "model/WorkFile.h"
#include "screens/Binding.h"
#include "screens/Catalogue.h"
#include "support/DeliveredReturn.h"
#include "support/TypedReturn.h"

namespace {

struct Case {
    const char* name;
    std::function<void()> build;
    bool imports;  // a return typing could have made: export and import give it back
};

// The 100-copy return of the benchmarks, and the same with every entry field filled from fixed
// sequences (Form 4562 with listed property, Schedules G, R and W, Form 5695 and the rest),
// which two passes of the computation did not settle.
const Case Cases[] = {
    {"full return, status 2", [] { buildFullReturn('2'), onlyWhatTypingTakes(); }, true},
    {"full return, status 4, scaled", [] { buildFullReturn('4', 3.5), onlyWhatTypingTakes(); }, true},
    {"every field, status 1", [] { buildFullReturn('1'), fillEveryField('1', 100); }, false},
    {"every field, status 2", [] { buildFullReturn('2'), fillEveryField('2', 10000); }, false},
    {"every field, status 3", [] { buildFullReturn('3'), fillEveryField('3', 100); }, false},
    {"every field, status 5", [] { buildFullReturn('5'), fillEveryField('5', 10000); }, false},
    {"every field, status 4, small", [] { buildFullReturn('4'), fillEveryField('4', 1000000); }, false},
};

class SettledReturnTest : public DeliveredReturnTest, public ::testing::WithParamInterface<Case> {
protected:
    SettledReturnTest() : DeliveredReturnTest("settled") {}

    void SetUp() override {
        DeliveredReturnTest::SetUp();
        std::strcpy(DateText.text, "12-22-85");
        std::strcpy(TimeText.text, "10:00");
    }

    std::string save(const char* name) {
        std::memcpy(openReturn().description, "SETTLED                  ", 25);
        EXPECT_EQ(writeReturn(openReturn(), (std::string("C:") + name + ".R85").c_str()), 1);
        std::ifstream in(folder / (std::string(name) + ".R85"), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // Loads C:NAME.R85 into a blank return as menu choice 2 and the commands do.
    void load(const char* name) {
        closeWorkFile();
        blankReturn(openReturn());
        std::memcpy(openReturn().name, name, std::strlen(name));
        ASSERT_EQ(createWorkFile(), 1);
        ASSERT_EQ(loadReturn(openReturn()), 1);
    }

    // Every calculated amount of every copy (a number line marked "C" that the user has not
    // typed over and no copy supplies) set to `value`, saved so, without computing again. A line a
    // supporting copy fills keeps what it holds while no copy is attached, so it is left out,
    // with the lines that share its variable.
    void saveWithCalculatedLinesAt(float value, const char* name) {
        std::set<const Value*> filledByCopies;
        for (int kind = 0; kind < FormKinds; ++kind)
            for (int n = 0; n <= FormIndex[kind].lastFieldIndex; ++n)
                if (FormFields[kind][n].supportKind != 0) filledByCopies.insert(valueOf(FormFields[kind][n]));
        // A line typed over keeps its value under every form that shares it.
        std::set<const Value*> typedOver;
        for (int kind = 0; kind < FormKinds; ++kind)
            if (FormCatalogue[kind].maxCopies <= 1)
                for (int n = 0; n <= FormIndex[kind].lastFieldIndex; ++n)
                    if (overrideOf(FormFields[kind][n]) == 'Y') typedOver.insert(valueOf(FormFields[kind][n]));
        for (int i = 0; i <= openReturn().table.lastInstance; ++i) {
            const int kind = openReturn().table.rec[i].kind;
            selectForm(kind);
            makeCurrent(kind, i);
            for (int n = 0; n <= FormIndex[kind].lastFieldIndex; ++n) {
                FieldDef& f = FormFields[kind][n];
                const bool number = f.type == '$' || f.type == 'N' || f.type == '%';
                if (valueOf(f) && number && markedCalculated(kind, n) && f.protectFlag == 'Y' && overrideOf(f) != 'Y' && linkOf(f) == 0 &&
                    !filledByCopies.count(valueOf(f)) && !typedOver.count(valueOf(f)))
                    valueOf(f)->number = value;
            }
        }
        selectForm(Kind1040);
        makeCurrent(Kind1040, 0);
        save(name);
    }
};

TEST_P(SettledReturnTest, EveryPathGivesTheSettledFigures) {
    GetParam().build();
    ASSERT_TRUE(returnSettled());
    const std::string settled = save("SETTLED");

    // One more pass over every copy, those below first and the Form 1040 last, is the identity,
    // and so is one more computation of the whole return.
    for (int i = openReturn().table.lastInstance; i >= 0; --i) {
        selectForm(openReturn().table.rec[i].kind);
        makeCurrent(openReturn().table.rec[i].kind, i);
        computeInstance(openReturn(), i);
    }
    selectForm(Kind1040);
    makeCurrent(Kind1040, 0);
    EXPECT_TRUE(save("PASS") == settled) << "one more pass changed the return";
    ASSERT_TRUE(recalcEveryInstance(openReturn()));
    EXPECT_TRUE(save("AGAIN") == settled) << "one more computation changed the return";

    // Export and import give the settled return again.
    if (GetParam().imports) {
        const std::string json = returnToJson(openReturn());
        blankReturn(openReturn());
        std::string error;
        ASSERT_TRUE(returnFromJson(openReturn(), json, &error)) << error;
        EXPECT_TRUE(save("IMPORTED") == settled) << "the imported return computes other figures";
    }

    // Saved with its calculated lines blank, or holding figures of some other return, it loads
    // to the settled figures.
    for (float stale : {0.0f, 4321.5f}) {
        SCOPED_TRACE("calculated lines at " + std::to_string(stale));
        load("SETTLED");
        saveWithCalculatedLinesAt(stale, "STALE");
        load("STALE");
        EXPECT_TRUE(returnSettled());
        EXPECT_TRUE(save("LOADED") == settled) << "the loaded return computes other figures";
    }
}

INSTANTIATE_TEST_SUITE_P(Returns, SettledReturnTest, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             return name;
                         });

}  // namespace
