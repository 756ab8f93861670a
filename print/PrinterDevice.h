// The printer device of one print run: opening "PRN", sending bytes to it, and the failure
// of a write, which ends the run instead of letting printing stop silently.
#pragma once

#include <cstddef>

// Opens the DOS device "PRN" for writing; 1 when it is open (any earlier one is closed first).
int openPrinterDevice();
// Closes the device; 1 when the close went right (a PDF target is rendered at its close).
int closePrinterDevice();
bool printerOpen();
// True once a write to the device has failed since it was opened; later sends do nothing.
bool printerFailed();
// Sends the bytes whole, or marks the device failed.
void sendToPrinter(const char* bytes, size_t n);

// Closes a device left open and clears the failure.
void resetPrinterDevice();
