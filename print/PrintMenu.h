// Printing saved returns: choosing them from the listing, the print options page, readying
// the printer and the run over every marked return.
#pragma once

// Main menu choice 3; returns when printing is done or cancelled.
void printMenu();
// The print options page: the selection code typed (0 when the user cancelled) and the three
// print settings, which stay in the settings.
void askPrintOptions(int* selection);
// Shows the page that asks to ready the printer, waits for a key and opens "PRN": 1 when it
// is open, 0 after message 14, -1 when the key was Esc (nothing opened).
int readyPrinter();
