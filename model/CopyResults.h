// The per-copy result arrays: what the computation of a multi-copy kind leaves for its
// parents, indexed by copy number, so a parent sums its copies without loading them.
#pragma once

#include "screens/Catalogue.h"

constexpr int MaxResultSlots = 9;
constexpr int MaxCopyNumber = 50;

// Slots per kind, each named for the line of the copy it holds (screens/lines/ of that kind).
enum ResultSlot : int {
    C_GrossIncome = 0, C_NetProfit = 1,
    SE_Tax = 0,
    F2106_Deductible = 0, F2106_ExcessReimbursements = 1,
    LIST_Total = 0,
    WS1_WagesYou = 0, WS1_WagesSpouse = 1, WS1_FicaYou = 2, WS1_FicaSpouse = 3,  // by the W-2's owner
    WS1_FederalTaxWithheld = 4,
    WS1_LocalTax = 5,  // state, local and other tax withheld
    WS3_Loss = 0, WS3_Gain = 1,
    WS4_Loss = 0, WS4_Gain = 1,
    WS9_Rents = 0, WS9_Royalties = 1, WS9_Expenses = 2, WS9_DepreciationAndDepletion = 3, WS9_IncomeOrLoss = 4,
    WS10_Sum = 0,  // loss plus income
    WS11_Sum = 0,  // loss plus income
    WS5_MilesUpTo15000 = 0, WS5_MilesOver15000 = 1, WS5_MileageAt21Cents = 2, WS5_MileageAt11Cents = 3,
    WS5_Gasoline = 4, WS5_Rentals = 5, WS5_EmployerVehicle = 6, WS5_BusinessPart = 7, WS5_Depreciation = 8,
    F4562_Dep = 0,  // total depreciation plus amortization
    WS6_Elected = 0,
    WS7_Deduction = 0,
    WS8_Amortization = 0,
    WS12_Depreciation = 0, WS12_Section179 = 1,
    WS13_Depreciation = 0,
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
