// The main menu loop and its first choice, a new return: a one-instance table with the
// Form 1040 opened in the editor.
#pragma once

// Runs until the user leaves with Q, Esc or F10. Every pass blanks the return in memory.
void mainMenu();
// Choice 1: a one-instance return (the Form 1040) opened in the form editor.
void newReturn();
// The return in memory edited from its Form 1040, its changes kept in the recovery copy
// until it is left (`adopted`: the return came from that copy).
void editOpenReturn(bool adopted = false);
// The choice character, a space at the start of the menu.
void resetMainMenu();
