// The printer device of one print run: opening "PRN", sending bytes to it (gathered by page or
// 4 KB), and the failure of a write, which ends the run instead of letting printing stop silently.
// The bytes leave as UTF-8 text with line feeds (the glyphs the screen shows), or as the
// printer's own code-page-437 bytes with carriage returns when Q85_PRINTER_ENCODING is cp437
// or the target is a PDF, whose renderer maps them itself.
#pragma once

#include <cstddef>

// Opens the DOS device "PRN" for writing; 1 when it is open (any earlier one is closed first).
int openPrinterDevice();
// Writes what is gathered and closes the device; 1 when both went right (a PDF target is
// rendered at its close).
int closePrinterDevice();
bool printerOpen();
// True once a write to the device has failed since it was opened; later sends do nothing.
bool printerFailed();
// The errno of the failed open, write or close of this run; 0 when none failed.
int printerFailure();
// The bytes sent in this run, before any conversion: 0 when nothing was printed.
unsigned long printerBytesSent();
// Counts the print runs: a new number with every openPrinterDevice.
unsigned printerRun();
// Sends the bytes whole, or marks the device failed. They reach the device when the page ends
// (a form feed among them), when 4 KB have gathered, or at the close.
void sendToPrinter(const char* bytes, size_t n);

// The user stopped the run (Esc): a printer command is ended now rather than waited for.
void stopPrinterDevice();
// True when an Esc typed while the device kept the program waiting ended the wait: the run
// was stopped by the user, and the failed write or close that followed is no printer fault.
bool printerStopped();

// Closes a device left open and clears the failure.
void resetPrinterDevice();
