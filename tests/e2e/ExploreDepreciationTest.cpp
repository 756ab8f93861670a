// Faults met by filling in depreciation worksheets as a person would: the method codes that
// choose the ACRS percentages, typed in small letters.
#include <gtest/gtest.h>

#include <cstring>

#include "EditorFixture.h"

namespace {

constexpr int Business12 = 40;  // Form 1040 line 12, supported by Schedule C

// The field of the kind whose line reference is `ref`.
int fieldWithRef(int kind, const char* ref) {
    for (int n = 0; n <= FormIndex[kind].lastFieldIndex; ++n)
        if (FormFields[kind][n].lineRef && std::strcmp(FormFields[kind][n].lineRef, ref) == 0) return n;
    ADD_FAILURE() << "no line " << ref;
    return 0;
}

// 1040 line 12 -> Schedule C line 12 -> Form 4562 line g (listed property) -> a WS12 for a
// copier bought in June 1985, used wholly for business, 5-year property, method typed "pre".
TEST_F(EditorTest, AListedPropertyMethodTypedInSmallLettersGetsTheAcrsPercentage) {
    goTo(Kind1040, 2, Business12);
    fkey(6);
    const int c12 = fieldWithRef(KindC, "12");
    goTo(KindC, pageOf(FormIndex[KindC], c12), c12);
    ASSERT_EQ(FormFields[KindC][c12].supportKind, Kind4562);
    fkey(6);
    const int listed = fieldWithRef(Kind4562, "Ag");
    goTo(Kind4562, pageOf(FormIndex[Kind4562], listed), listed);
    fkey(6);
    keys("COPIER\t6\t85100\t5000\t5\tpre");  // the year and the method fill their fields
    fkey(4);
    runNewReturn();
    EXPECT_EQ(std::string(value(KindWS12, 6).text, 3), "PRE");
    EXPECT_FLOAT_EQ(value(KindWS12, 7).number, 15.0f) << "first-year ACRS rate, not straight line";
    EXPECT_FLOAT_EQ(value(KindWS12, 8).number, 750.0f);
}

// 1040 line 25 -> Form 2106 line 3a -> a WS5 for a car bought in March 1985, driven only on
// business, 3-year property, method typed "pre".
TEST_F(EditorTest, AVehicleMethodTypedInSmallLettersGetsTheAcrsPercentage) {
    const int line25 = fieldWithRef(Kind1040, "25");
    goTo(Kind1040, pageOf(FormIndex[Kind1040], line25), line25);
    fkey(6);
    FormFields[Kind2106][0].protectFlag = 'Y';  // whose form: closed on a single return
    goTo(Kind2106, 1, fieldWithRef(Kind2106, "3a"));
    fkey(6);
    keys("CAR\t3\t1\t8510000\t10000\t");  // the year fills its field
    key(BiosPgDn);
    key(BiosPgDn);
    keys("9000\t\tpre3\t");  // basis, the line after it, the method (filled), the period
    fkey(4);
    runNewReturn();
    EXPECT_EQ(std::string(value(KindWS5, 29).text, 3), "PRE");
    EXPECT_FLOAT_EQ(value(KindWS5, 31).number, 25.0f) << "first-year ACRS rate, not straight line";
}

}  // namespace
