// The numbered messages shown on row 23 with a beep, and the message-shown flag the line
// editor uses to clear the message at the next key.
#include "screens/Messages.h"

#include "screens/Settings.h"
#include "screens/Video.h"

bool MessageShown = false;

const char* const MessageTable[MessageCount] = {
    " ",
    "Unable to allocate work file",
    "Invalid value",
    " ",
    "Insufficient memory",
    " ", " ", " ", " ", " ",
    "Disk drive not available",
    "Cannot write tax return to disk",
    "Unable to write recovery copy",
    "No tax returns on diskette",
    "Printer not ready",
    "No supporting detail for this line",
    "Cannot support any more forms",
    "Calculated field is being overriden",
    "Returning field to calculated mode",
    "Error with temp storage file",
    "Invalid -- not filing joint return",
    " ", " ",
    "Loading tax return...",
    "Printing tax return...",
    "SCREEN file not found",
    "Maximum of 50 returns listed",
    "Working.  Please wait...",
    "Error loading tax return",
    "Cannot divide by zero",
};

void showMessage(int n) { showMessageText((n >= 0 && n < MessageCount) ? MessageTable[n] : " "); }

void showMessageText(const char* text) {
    clearWindow(23, 0, 23, 50);
    setAttribute(brightAttribute(Settings.messageColour));
    writeText(23, 3, text);
    MessageShown = true;
    beep();
}

void resetMessages() { MessageShown = false; }
