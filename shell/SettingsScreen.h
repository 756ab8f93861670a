// The two-page settings screen of main menu choice 4: file locations on the first page, the
// option flag and the six colours on the second.
#pragma once

// Runs until Esc or F10, which both apply the edits to the settings and the work file name.
void settingsScreen();
