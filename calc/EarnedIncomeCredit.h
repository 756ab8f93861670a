// The 1985 earned income credit worksheet: the credit of line 59 that the return's figures
// give, found from the Form 1040 lines in memory without storing anything.
#pragma once

// Earned income for the credit: the wages of line 7 and the business and farm income of
// lines 12 and 19 (net earnings from self-employment, a loss lowering it).
double creditEarnedIncome();

// The credit: 11% of the earned income up to 5,000 (at most 550), less 12.22% of the amount
// by which the adjusted gross income, or the earned income when that is more, exceeds 6,500
// (so next to none from 11,000 on); never below 0. Only a married couple filing jointly or a head of
// household with a child living with them (line 6c), or a qualifying widow(er), may take it.
double earnedIncomeCreditWorksheet();
