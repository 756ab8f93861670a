// The records that describe a screen: fields, labels, the page index, and the return
// variable a field is bound to. Positions are row * 100 + column, both counted from 1.
#pragma once

#include <cstdint>

// One return variable. The bound field's type decides which member is in use:
// "$", "%", "N" and other letters use `number`, "I" uses `integer`, "A" uses `text`
// (width characters and a NUL), "Y" and "B" use text[0].
struct Value {
    float number = 0.0f;
    int16_t integer = 0;
    char text[100] = {};
};

struct FieldDef {
    int16_t position = 0;
    uint8_t bright = 0;
    char type = 0;
    char protectFlag = 'N';  // "protected" in the screen file: 'Y' the cursor never stops here
    int16_t width = 0;
    int16_t supportKind = 0;
    const char* lineRef = nullptr;  // in the LineRefPool; nullptr until first loaded
    // A form field belongs to no return: it names its own place among a return's fields (its
    // override flag and supporting link) and the variable it shows, which a line that stands
    // in several places shares with its first place; -1 for a field of no form or unbound.
    int16_t place = -1;
    int16_t variable = -1;
    // The value, flag and link of a menu or dialog field, which its screen binds.
    Value* dialogValue = nullptr;
    char dialogOverride = 'N';
    int16_t dialogLink = 0;
};

// The characters of a field's text: its width held to 0..99, what a Value's text holds
// before its NUL.
inline int fieldTextWidth(const FieldDef& f) {
    constexpr int most = static_cast<int>(sizeof Value{}.text) - 1;
    return f.width < 0 ? 0 : (f.width > most ? most : f.width);
}

struct LabelDef {
    int16_t position = 0;
    uint8_t bright = 0;
    const char* text = nullptr;  // in the owner's TextPool
};

constexpr int MaxPages = 16;

// The page index of one screen set: 67 16-bit words in this order.
struct ScreenIndex {
    int16_t pageCount = 0;
    int16_t firstField[MaxPages] = {};
    int16_t lastField[MaxPages] = {};
    int16_t firstLabel[MaxPages] = {};
    int16_t lastLabel[MaxPages] = {};
    int16_t lastFieldIndex = 0;
    int16_t lastLabelIndex = 0;
};
static_assert(sizeof(ScreenIndex) == 67 * 2);

// The three tables of one screen set and their capacities.
struct ScreenSet {
    FieldDef* fields;
    LabelDef* labels;
    ScreenIndex* index;
    int fieldCapacity;
    int labelCapacity;
};
