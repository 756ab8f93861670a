// Printing saved returns: choosing them from the listing, the print options and the run.
#pragma once

// Main menu choice 3; returns when printing is done or cancelled.
void printMenu();
