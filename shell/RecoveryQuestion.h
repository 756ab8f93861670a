// The question at start-up about a return that was not saved when the program last ended:
// recover it into the editor, delete it, or leave it for the next start.
#pragma once

// Asks when a recovery copy is there and no other running program holds the work file;
// does nothing otherwise. Returns once the recovered return is left or the user answered.
void offerRecovery();
