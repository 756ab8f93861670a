// The printer device of one print run: "PRN" through the platform layer, whose mapping decides
// whether the bytes go to a file, a command or a PDF.
#include "print/PrinterDevice.h"

#include "platform/Platform.h"

namespace {

FileHandle Printer = NoFile;
bool Failed = false;

}  // namespace

int openPrinterDevice() {
    closePrinterDevice();
    Printer = dosCreate("PRN");
    Failed = false;
    return Printer == NoFile ? 0 : 1;
}

int closePrinterDevice() {
    if (Printer == NoFile) return 1;
    const int ok = dosClose(Printer);
    Printer = NoFile;
    return ok;
}

bool printerOpen() { return Printer != NoFile; }

bool printerFailed() { return Failed; }

void sendToPrinter(const char* bytes, size_t n) {
    if (Printer == NoFile || Failed || n == 0) return;
    if (dosWrite(Printer, bytes, n) != static_cast<long>(n)) Failed = true;
}

void resetPrinterDevice() {
    closePrinterDevice();
    Failed = false;
}
