// What the program knows of one form kind beside its screen file: its catalogue row, the
// lines that name a copy and say whose it is, the lines it shares, its results and printing.
#pragma once

#include <cstdint>
#include <span>

#include "screens/lines/Line.h"

// A line by its name in screens/lines/, as the tables of a kind keep it: kind, field, type.
struct LineRef {
    int16_t kind = -1;
    int16_t field = -1;
    char type = 0;
    constexpr LineRef() = default;
    template <char T>
    constexpr LineRef(FormLine<T> l) : kind(static_cast<int16_t>(l.kind)), field(static_cast<int16_t>(l.field)), type(T) {}
    constexpr bool present() const { return kind >= 0; }
};

// A line of the kind that stands for a line of the return held elsewhere (its owner): the
// same line on two forms, or a line a form repeats. The line takes the owner's variable.
struct SharedLine {
    LineRef line;
    LineRef owner;
};

// How a copy that supports a pair of lines of its parent gives its figure to one of them.
enum class PairLine : int8_t {
    Both,    // it counts for both lines of the pair
    Owner,   // the first line when the copy is yours ("1" on its owner line), else the second
    Sign,    // the first line when its result `pairSlot` is below 0, else the second
};

struct KindDescriptor {
    FormKind kind;
    const char* code;  // the catalogue's code as the menus show it (" A  ", "WS10")
    const char* title;
    int16_t sequenceNumber;  // the attachment sequence number printed on the form, 0 for none
    int16_t maxCopies;
    uint16_t textPoolSize;
    int16_t fieldCapacity;
    int16_t labelCapacity;
    int16_t boundFields;  // fields the form's file must define
    int8_t bindGroup;     // 1: bound at the end of start-up, 2: in the binding phase
    // The line a copy is named by in the forms list: a text as it stands, an amount as its
    // figure; none names the copy "Your <code>" or "Spouse's <code>" by its owner line.
    LineRef nameLine = {};
    // The line that says whose copy it is ("1" yours, any other your spouse's).
    LineRef ownerLine = {};
    // Whether the owner line is set to yours and closed on any return but a joint one.
    bool ownerOnlyJointly = false;
    std::span<const SharedLine> sharedLines = {};
    int8_t resultSlots = 0;  // per-copy results the computation leaves for the parents
    // Whether the results of the copies stay when a blank return clears the others (they
    // are always computed before they are read).
    bool resultsKeptWhenBlank = false;
    // The parent's line (its lineRef) whose partner is the next field, for a kind whose
    // copies support a pair of lines; nullptr for a kind that supports single lines.
    const char* pairedLine = nullptr;
    PairLine pairLine = PairLine::Both;
    int8_t pairSlot = 0;
    // One copy to each line it supports, opened straight from the line, up to the highest
    // copy number the per-copy results hold.
    bool copyPerLine = false;
    // Lines of the parent that lose their figure with a deleted copy.
    std::span<const LineRef> clearedWithCopy = {};
    bool jointReturnOnly = false;  // attached only to a joint return
    int8_t printSelection = 0;     // the print options choice that prints the kind alone, 0 for none
};
