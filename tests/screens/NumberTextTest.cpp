// Amount and integer texts, typed amount parsing and the two-decimal layout, as tables of cases;
// the small fixed-width text routines they rest on.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "screens/NumberText.h"
#include "screens/TextRoutines.h"

namespace {

std::string amount(float value, int width, int decimals) {
    char out[NumberTextRoom(40)];
    std::memset(out, '#', sizeof out);
    formatAmount(value, out, width, decimals);
    return out;
}

std::string integer(int16_t value, int width) {
    char out[NumberTextRoom(40)];
    formatInteger(value, out, width);
    return out;
}

std::string normalised(const char* text) {
    char buffer[64];
    std::strcpy(buffer, text);
    normaliseAmountText(buffer);
    return buffer;
}

}  // namespace

TEST(FormatAmount, Cases) {
    struct Case {
        float value;
        int width;
        int decimals;
        const char* expected;
    };
    const Case cases[] = {
        {0.0f, 6, 2, "      "},         // zero shows blank, not 0.00
        {0.0f, 0, 2, ""},
        {1234567.0f, 6, 0, "******"},   // too long for the width
        {1234567.0f, 0, 0, "1234567"},  // width 0: the bare text
        {-0.5f, 6, 2, "  -.50"},        // below 1: no integer digits
        {0.5f, 0, 2, ".50"},
        {0.07f, 0, 2, ".07"},           // a single cent gets its leading zero
        {100.0f, 0, 2, "100.00"},
        {1234.56f, 10, 2, "   1234.56"}, // the nearest cent, as typed
        {-1234.5f, 9, 2, " -1234.50"},
        {0.999f, 0, 2, "1.00"},         // rounding carries into the dollars
        {12.5f, 8, 0, "      12"},      // no decimals: the fraction is dropped
        {15451.8f, 10, 0, "     15451"},
        {123.45f, 6, 2, "123.45"},      // exactly the width
        {123.45f, 5, 2, "  123"},      // no room for the cents: whole dollars
        {-99999.5f, 6, 2, "******"},    // nor for the dollars: stars
        {1e9f, 0, 0, "1000000000"},
        {-7.0f, 3, 0, " -7"},
        {1e30f, 8, 2, "********"},      // far beyond any amount: stars, never a wrong number
    };
    for (const Case& c : cases)
        EXPECT_EQ(amount(c.value, c.width, c.decimals), c.expected)
            << c.value << " width " << c.width << " decimals " << c.decimals;
}

TEST(FormatAmount, EveryTypedCentShowsAsTyped) {
    for (int dollars : {0, 7, 1234, 99999, 123456}) {
        for (int cents = 1; cents < 100; ++cents) {
            char typed[32];
            std::snprintf(typed, sizeof typed, "%d.%02d", dollars, cents);
            std::string expected = dollars == 0 ? std::string(typed + 1) : std::string(typed);
            EXPECT_EQ(amount(parseAmount(typed), 0, 2), expected) << typed;
        }
    }
}

TEST(FormatInteger, Cases) {
    struct Case {
        int16_t value;
        int width;
        const char* expected;
    };
    const Case cases[] = {
        {0, 4, "    "},
        {0, 0, ""},
        {-5, 4, "-   5"},      // the sign goes before the padding, one longer than width
        {12345, 2, "12345"},   // more digits than width: all of them, no stars
        {42, 5, "   42"},
        {9, 2, " 9"},
        {-32768, 0, "-32768"},
        {7, 0, "7"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(integer(c.value, c.width), c.expected) << c.value << " width " << c.width;
}

TEST(ParseAmount, Cases) {
    struct Case {
        const char* text;
        float expected;
    };
    const Case cases[] = {
        {"12.50", 12.5f},   {"$1,234", 1234.0f}, {"(500)", -500.0f}, {"12.5%", 0.125f},
        {"5.0%", 0.05f},    {"5%", 5.0f},        {"-3", -3.0f},      {"3-", -3.0f},
        {"", 0.0f},         {"    ", 0.0f},      {"abc", 0.0f},      {"  1 000.5", 1000.5f},
        {".75", 0.75f},     {"12.", 12.0f},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(parseAmount(c.text), c.expected) << c.text;
}

TEST(NormaliseAmountText, Cases) {
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"     12", "  12.00"},  // no point
        {"12    ", " 12.00"},    // right-aligned first
        {"  12.5", " 12.50"},    // one decimal
        {"   12.", " 12.00"},    // a bare point
        {" 12.50", " 12.50"},    // already two decimals
        {"12.5678", "  12.56"},  // surplus decimals dropped
        {"123456", "******"},    // no room to shift
        {"1234.5", "******"},
        {"      ", "      "},    // an empty field is left alone
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(normalised(c.text), c.expected) << '"' << c.text << '"';
}

TEST(TextRoutines, TwoCharacterNumbers) {
    struct Case {
        const char* text;
        int expected;
    };
    const Case cases[] = {{"05", 5}, {" 5", 5}, {"+5", 5}, {"  ", 0}, {"-5", -5},
                          {"5x", 5}, {"x5", 0}, {"123", 12}, {"\t7", 7}, {"", 0}};
    for (const Case& c : cases) EXPECT_EQ(leadingInteger(c.text, 2), c.expected) << c.text;
}

TEST(TextRoutines, ShiftAndAlign) {
    char text[16];
    std::strcpy(text, "  ab");
    EXPECT_EQ(shiftText(text, -2), 0);
    EXPECT_STREQ(text, "ab  ");
    EXPECT_EQ(shiftText(text, -1), -1);  // a letter would fall off: unchanged
    EXPECT_STREQ(text, "ab  ");
    EXPECT_EQ(shiftText(text, 2), 0);
    EXPECT_STREQ(text, "  ab");

    std::strcpy(text, "ab c  ");
    rightAlignText(text);
    EXPECT_STREQ(text, "  ab c");
    removeSpaces(text);
    EXPECT_STREQ(text, "abc");
    EXPECT_EQ(findChar("a.b.c", '.', 2), 3);
    EXPECT_EQ(findChar("abc", '.', 0), -1);
}
