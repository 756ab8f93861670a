// The numbered messages of the message line (row 23) and the flag that tells the line editor a
// message is showing and must be cleared at the next key.
#pragma once

#include <string>

#include "platform/Status.h"

constexpr int MessageCount = 30;
// The message line, and the last column of its status field (NUM starts at column 54).
constexpr int MessageRow = 23;
constexpr int MessageLastColumn = 53;
extern const char* const MessageTable[MessageCount];

// Numbers other parts of the program cite.
enum MessageNumber : int {
    MsgWorkFile = 1, MsgInvalidValue = 2, MsgNoMemory = 4, MsgDriveNotReady = 10,
    MsgCannotWrite = 11, MsgRecoveryCopy = 12, MsgNoReturns = 13, MsgPrinterNotReady = 14, MsgNoSupport = 15,
    MsgNoMoreForms = 16, MsgOverriding = 17, MsgCalculated = 18, MsgTempFile = 19,
    MsgNotJoint = 20, MsgLoading = 23, MsgPrinting = 24, MsgNoScreenFile = 25,
    MsgMaxReturns = 26, MsgWorking = 27, MsgLoadError = 28, MsgDivideByZero = 29,
};

// Set whenever a message is shown; the line editor clears row 23 and the flag at its next key.
extern bool MessageShown;

// Clears the whole status field of row 23 (columns 0-53), so nothing of an earlier message or
// of the totals line is left beside it, with the attribute in force; writes message n (a blank for a
// number outside 0..29) at column 3 in bright messageColour; sets MessageShown; beeps.
void showMessage(int n);
// The same for a message made up at the time (one that names a file).
void showMessageText(const char* text);

// "Calculating..." in the status field while the whole return is computed, and the field
// cleared again afterwards.
void showCalculatingNote();
void clearCalculatingNote();

// The message line's text for a file operation that failed, chosen here alone: the numbered
// message of its file and step, or a text that names the screen file or layout at fault; empty
// when it is done or its file has no message (the settings file).
std::string statusMessage(const Status& status);
// Shows that text as a message (nothing when it is empty).
void showStatus(const Status& status);

void resetMessages();
