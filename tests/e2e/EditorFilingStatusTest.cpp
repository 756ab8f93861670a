// A change of filing status typed on the Form 1040 reaches every form whose rules read it
// before the totals line is drawn again: here the section 179 limit of a Form 4562.
#include <gtest/gtest.h>

#include "EditorFixture.h"
#include "calc/FieldAccess.h"
#include "model/InstanceTable.h"

namespace {

constexpr int Business12 = 40;       // Form 1040 page 2, supported by Schedule C
constexpr int GrossReceipts = 10;    // Schedule C page 2
constexpr int DepreciationC = 31;    // Schedule C page 3, supported by Form 4562
constexpr int Elected179 = 1;        // Form 4562 line 1, typed while no worksheet supports it
constexpr int Allowed179 = 3;        // Form 4562 line 3, the elected amount within the limit
constexpr int FilingStatus = 13;

// A Schedule C with receipts of 10000 and a Form 4562 electing 5000 under section 179,
// back on the Form 1040's first page.
void businessWithSection179() {
    goTo(Kind1040, 2, Business12);
    headlessPushKey(biosF(6));
    goTo(KindC, 2, GrossReceipts);
    headlessPushText("10000\t");
    headlessPushKey(BiosPgDn);
    tabTo(KindC, firstEnterableField(FormFields[KindC], FormIndex[KindC], 3), DepreciationC);
    headlessPushKey(biosF(6));
    tabTo(Kind4562, firstEnterableField(FormFields[Kind4562], FormIndex[Kind4562], 1), Elected179);
    headlessPushText("5000\t");
    headlessPushKey(biosF(10));
    headlessPushKey(biosF(10));
    headlessPushKey(BiosPgUp);
}

TEST_F(EditorTest, AChangedFilingStatusReachesTheSection179LimitBeforeTheTotals) {
    struct Case {
        const char* status;
        float allowed;
        float business;
    };
    const Case cases[] = {
        {"1", 5000, 5000},  // single: the whole 5000
        {"3", 2500, 7500},  // married filing separately: 2500
        {"4", 5000, 5000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        again();
        businessWithSection179();
        tabTo(Kind1040, 0, FilingStatus);
        keys(c.status);
        key(BiosTab);
        runNewReturn();
        EXPECT_EQ(cells(0, 35, 9), "FORM 1040");
        ASSERT_EQ(openReturn().table.rec[2].kind, Kind4562);
        EXPECT_FLOAT_EQ(value(Kind1040, Business12).number, c.business);
        const int tax = static_cast<int>(amt(Kind1040, 108));
        EXPECT_NE(row(23).find(std::to_string(tax)), std::string::npos) << row(23);
    }
}

}  // namespace
