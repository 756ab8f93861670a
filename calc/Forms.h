// The computation of each form kind, one entry per kind (copy: the copy number of the
// instance in memory), and the tax on taxable income that several of them use.
#pragma once

void computeForm1040();
void computeForm2106(int copy);
void computeForm2441();
void computeForm4562(int copy);
void computeForm5695();
void computeScheduleA();
void computeScheduleB();
void computeScheduleC(int copy);
void computeScheduleD();
void computeScheduleE();
void computeScheduleG();
void computeScheduleR();
void computeScheduleSE(int copy);
void computeScheduleW();
void computeItemizedList(int copy);
void computeW2Worksheet(int copy);
void computeShortTermWorksheet(int copy);   // WS3
void computeLongTermWorksheet(int copy);    // WS4
void computeRentWorksheet(int copy);        // WS9
void computePartnershipWorksheet(int copy); // WS10
void computeEstateWorksheet(int copy);      // WS11
void computeAutoListedWorksheet(int copy);  // WS12
void computeOtherDepreciationWorksheet(int copy);  // WS13
void computeVehicleWorksheet(int copy);     // WS5
void computeSection179Worksheet(int copy);  // WS6
void computeAcrsWorksheet(int copy);        // WS7
void computeAmortizationWorksheet(int copy);  // WS8
void computeForm6251();

// The tax on taxable income for a filing status ('1'..'5'), rounded to whole dollars.
double taxOnIncome(double taxableIncome, char filingStatus);
double zeroBracketAmount(char filingStatus);
