// The 1985 social security benefits worksheet: the part of the benefits (line 21a) that is
// taxable, found from the return in memory without storing anything, to check and explain 21b.
#pragma once

#include <string>

// The base amount of the worksheet for the filing status held in the return: 32,000 for a
// joint return, 0 for a married person filing separately, 25,000 for every other status.
double benefitsBaseAmount();

// Income of the worksheet: lines 7 through 20 and 22 of the form, less the adjustments of
// lines 24 through 29 (the deduction of a married couple when both work, line 30, is added
// back, as the law's modified adjusted gross income does).
double benefitsModifiedIncome();

// The taxable benefits: the smaller of half the benefits and half of the amount by which the
// modified income plus half the benefits exceeds the base amount; never below 0.
double taxableBenefitsWorksheet();

// The worksheet in words for the Why window of line 21b, with its figures; it says so when the
// amount on 21b is not the worksheet's. Empty when the return has no benefits on line 21a.
std::string benefitsWorksheetNote();
