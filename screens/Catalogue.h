// The 29 form kinds, their screen tables and the menu screens, and the rule by which one
// form's tables become the current ones. Every table here has one owner: this unit.
#pragma once

#include <cstdint>

#include "screens/Records.h"

constexpr int FormKinds = 29;
constexpr int MaxFormFields = 123;  // the largest field capacity of a form (Form 1040)
constexpr int MaxFormLabels = 139;
constexpr int MenuFieldCapacity = 167;
constexpr int MenuLabelCapacity = 145;
constexpr int MenuTextPoolSize = 4100;
constexpr int MenuKind = -1;

enum FormKind : int16_t {
    Kind1040 = 0, Kind2106 = 1, Kind2441 = 2, Kind4562 = 3, Kind5695 = 4,
    KindA = 5, KindB = 6, KindC = 7, KindD = 8, KindE = 9, KindG = 10, KindR = 11,
    KindSE = 12, KindW = 13, KindLIST = 14, KindWS1 = 15, KindWS2 = 16, KindWS3 = 17,
    KindWS4 = 18, KindWS9 = 19, KindWS10 = 20, KindWS11 = 21, KindWS12 = 22, KindWS13 = 23,
    KindWS5 = 24, KindWS6 = 25, KindWS7 = 26, KindWS8 = 27, Kind6251 = 28,
};

struct FormDef {
    const char* code;
    const char* title;
    int16_t sequenceNumber;
    int16_t maxCopies;
    uint8_t screensLoaded;
    uint16_t textPoolSize;
    char* textPool;
    // Constants of the table beside the catalogue proper.
    int16_t fieldCapacity;
    int16_t labelCapacity;
    int16_t boundFields;  // fields the form's file must define
    int8_t bindGroup;     // 1: bound at the end of start-up, 2: in the binding phase
};

extern FormDef FormCatalogue[FormKinds];

// Each form's own tables, for the whole run.
extern FieldDef FormFields[FormKinds][MaxFormFields];
extern LabelDef FormLabels[FormKinds][MaxFormLabels];
extern ScreenIndex FormIndex[FormKinds];

// The menus and dialogs.
extern FieldDef MenuFields[MenuFieldCapacity];
extern LabelDef MenuLabels[MenuLabelCapacity];
extern ScreenIndex MenuIndex;

// The current tables, chosen by selectForm on each thread.
extern thread_local constinit FieldDef* CurrentFields;
extern thread_local constinit LabelDef* CurrentLabels;
extern thread_local constinit ScreenIndex* CurrentIndex;
extern thread_local constinit int CurrentKind;

// For kinds 0..28 makes that form's tables the current ones; any other value changes nothing.
void selectForm(int kind);

// The tables of a kind, or of the menu screens for MenuKind.
ScreenSet screenSetOf(int kind);

// The form's code without blanks ("1040", "A", "WS10"): its file names and variable names.
const char* formFileCode(int kind);


// Back to the state of a fresh start: run-time catalogue words 0, tables empty, none selected.
void resetCatalogue();
// Empties the screen tables of a kind (of the menus for MenuKind), as a fresh start has them.
void clearScreenTables(int kind);
