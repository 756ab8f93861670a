// The printer device of one print run: "PRN" through the platform layer, whose mapping decides
// whether the bytes go to a file, a command or a PDF; what is sent is gathered by page.
#include "print/PrinterDevice.h"

#include <cstring>

#include "platform/Platform.h"

namespace {

FileHandle Printer = NoFile;
bool Failed = false;
unsigned Run = 0;

// What is sent waits here until a page ends (a form feed) or 4 KB have gathered, so a print
// run takes one write a page instead of one a line.
constexpr size_t GatherSize = 4096;
char Gathered[GatherSize];
size_t GatheredBytes = 0;

// Writes what has gathered; false when the write failed (the device is marked failed).
bool writeGathered() {
    const size_t n = GatheredBytes;
    GatheredBytes = 0;
    if (n == 0 || Printer == NoFile || Failed) return !Failed;
    if (dosWrite(Printer, Gathered, n) != static_cast<long>(n)) Failed = true;
    return !Failed;
}

}  // namespace

int openPrinterDevice() {
    closePrinterDevice();
    Printer = dosCreate("PRN");
    Failed = false;
    GatheredBytes = 0;
    ++Run;
    return Printer == NoFile ? 0 : 1;
}

int closePrinterDevice() {
    if (Printer == NoFile) return 1;
    const bool written = Failed || writeGathered();  // an earlier failure is not the close's
    const int ok = dosClose(Printer);
    Printer = NoFile;
    return written && ok ? 1 : 0;
}

bool printerOpen() { return Printer != NoFile; }

void stopPrinterDevice() {
    if (Printer != NoFile) dosStopPrinter(Printer);
}

bool printerStopped() { return dosPrinterStopped(); }

bool printerFailed() { return Failed; }

unsigned printerRun() { return Run; }

void sendToPrinter(const char* bytes, size_t n) {
    if (Printer == NoFile || Failed || n == 0) return;
    const bool pageEnds = std::memchr(bytes, '\f', n) != nullptr;
    while (n > 0 && !Failed) {
        const size_t take = n < GatherSize - GatheredBytes ? n : GatherSize - GatheredBytes;
        std::memcpy(Gathered + GatheredBytes, bytes, take);
        GatheredBytes += take;
        bytes += take;
        n -= take;
        if (GatheredBytes == GatherSize) writeGathered();
    }
    if (pageEnds) writeGathered();
}

void resetPrinterDevice() {
    closePrinterDevice();
    Failed = false;
}
