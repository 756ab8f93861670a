// The numbered messages shown on row 23 with a beep, and the message-shown flag the line
// editor uses to clear the message at the next key.
#include "screens/Messages.h"

#include <cerrno>

#include "screens/Settings.h"
#include "screens/Video.h"

// Puts messages into the status field of row 23 and turns failed file operations into their
// wording. Numbered messages and failure texts both end in showMessageText, which raises
// MessageShown and beeps. The calculating note bypasses it, so it neither beeps nor sets the flag
// and has its own clearing call.
bool MessageShown = false;

// Indexed by MessageNumber, so the blank entries must stay to keep later numbers in place:
// MsgDriveNotReady is 10.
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
    "Calculated field is being overridden",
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

// A number outside the table still clears the field, sets the flag and beeps; only the text is
// blank.
void showMessage(int n) { showMessageText((n >= 0 && n < MessageCount) ? MessageTable[n] : " "); }

void showMessageText(const char* text) {
    clearWindow(MessageRow, 0, MessageRow, MessageLastColumn);
    setAttribute(brightAttribute(Settings.messageColour));
    writeText(MessageRow, 3, text);
    MessageShown = true;
    beep();
}

std::string statusMessage(const Status& s) {
    if (s.ok()) return "";
    // Only an open that fails with ENOENT counts as missing; a screen file that opens but fails to
    // read gives "cannot be read".
    const bool missing = s.step == FileStep::Open && s.error == ENOENT;
    switch (s.role) {
        case FileRole::Return:
            if (s.step == FileStep::Open || s.step == FileStep::Create) return MessageTable[MsgDriveNotReady];
            if (s.step == FileStep::Read || s.step == FileStep::Content) return MessageTable[MsgLoadError];
            // Steps other than open, create, read and content count as failed writing.
            return MessageTable[MsgCannotWrite];
        case FileRole::WorkFile:
            // A disk without room for the work file's records cannot hold the work file.
            if (s.step == FileStep::Create || s.error == ENOSPC) return MessageTable[MsgWorkFile];
            return MessageTable[MsgTempFile];
        case FileRole::RecoveryCopy: return MessageTable[MsgRecoveryCopy];
        case FileRole::ScreenFile: return "Screen file " + s.file + (missing ? " not found" : " cannot be read");
        case FileRole::Layout: return "Print layout " + s.file + (missing ? " not found" : " cannot be read");
        case FileRole::Printer: return MessageTable[MsgPrinterNotReady];
        case FileRole::Settings: return "";
    }
    return "";
}

void showStatus(const Status& status) {
    const std::string text = statusMessage(status);
    // An empty text must stop here, or a failed settings file would wipe the row and beep.
    if (!text.empty()) showMessageText(text.c_str());
}

void resetMessages() { MessageShown = false; }

void showCalculatingNote() {
    // Set before the clearing, unlike in showMessageText, so the field is cleared with the message
    // colour in force.
    setAttribute(brightAttribute(Settings.messageColour));
    clearWindow(MessageRow, 0, MessageRow, MessageLastColumn);
    writeText(MessageRow, 3, "Calculating...");
}

void clearCalculatingNote() {
    setAttribute(WhiteOnBlack);
    clearWindow(MessageRow, 0, MessageRow, MessageLastColumn);
}
