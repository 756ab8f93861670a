// The per-copy result arrays: what the computation of a multi-copy kind leaves for its
// parents, indexed by copy number, so a parent sums its copies without loading them.
#pragma once

#include "screens/Catalogue.h"

constexpr int MaxResultSlots = 9;
constexpr int MaxCopyNumber = 50;

// Slots per kind. X_n stands for the value of field n of that kind.
enum ResultSlot : int {
    C_24 = 0, C_54 = 1,
    SE_25 = 0,
    F2106_10 = 0, F2106_11 = 1,
    LIST_Total = 0,
    WS1_WagesYou = 0, WS1_WagesSpouse = 1, WS1_FicaYou = 2, WS1_FicaSpouse = 3, WS1_4 = 4,
    WS1_LocalTax = 5,
    WS3_9 = 0, WS3_10 = 1,
    WS4_9 = 0, WS4_10 = 1,
    WS9_2 = 0, WS9_3 = 1, WS9_18 = 2, WS9_22 = 3, WS9_24 = 4,
    WS10_Sum = 0,  // WS10:4 + WS10:5
    WS11_Sum = 0,  // WS11:2 + WS11:3
    WS5_14 = 0, WS5_15 = 1, WS5_17 = 2, WS5_18 = 3, WS5_20 = 4, WS5_21 = 5, WS5_22 = 6,
    WS5_24 = 7, WS5_25 = 8,
    F4562_Dep = 0,  // 4562:24 + 4562:25
    WS6_2 = 0,
    WS7_7 = 0,
    WS8_7 = 0,
    WS12_8 = 0, WS12_9 = 1,
    WS13_8 = 0,
};

struct CopyResultArrays {
    float value[FormKinds][MaxResultSlots][MaxCopyNumber + 1];
    char owner[FormKinds][MaxCopyNumber + 1];  // the owner code of kinds C, 2106 and the W-2 worksheet
};

extern CopyResultArrays CopyResults;

inline float& copyResult(int kind, int slot, int copy) { return CopyResults.value[kind][slot][copy]; }
inline char& copyOwner(int kind, int copy) { return CopyResults.owner[kind][copy]; }

// A blank return: every entry 0 and every owner blank, except the Form 4562 entries.
void clearCopyResults();
// Everything 0, the Form 4562 entries too (a fresh start).
void resetCopyResults();
// Copy `from` of the kind takes copy `to`'s place (renumbering after a removal).
void moveCopyResults(int kind, int from, int to);
