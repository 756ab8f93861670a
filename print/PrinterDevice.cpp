// The printer device of one print run: "PRN" through the platform layer, whose mapping decides
// whether the bytes go to a file, a command or a PDF; what is sent is gathered by page and
// leaves as UTF-8 text with line feeds, or as the printer's own bytes.
#include "print/PrinterDevice.h"

#include <strings.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/Cp437.h"
#include "platform/Platform.h"

namespace {

FileHandle Printer = NoFile;
bool Failed = false;
int FailedWith = 0;
unsigned Run = 0;
unsigned long Sent = 0;
bool Utf8 = false;
bool PendingReturn = false;  // a carriage return at the end of what was written, its line feed not yet seen
std::string Converted;

// What is sent waits here until a page ends (a form feed) or 4 KB have gathered, so a print
// run takes one write a page instead of one a line.
constexpr size_t GatherSize = 4096;
char Gathered[GatherSize];
size_t GatheredBytes = 0;

// The printer's bytes as UTF-8 text: each character as the glyph the screen shows, a carriage
// return and line feed as a line feed; other control bytes (form feed, the carriage return
// before an underline) stay as they are.
void convertToText(const char* bytes, size_t n) {
    Converted.clear();
    for (size_t i = 0; i < n; ++i) {
        const unsigned char c = static_cast<unsigned char>(bytes[i]);
        if (PendingReturn && c != '\n') Converted += '\r';
        PendingReturn = false;
        if (c == '\r') {
            PendingReturn = true;
        } else if (c < 128 && c != 127) {
            Converted += static_cast<char>(c);
        } else {
            Converted += cp437ToUtf8(bytes + i, 1);
        }
    }
}

bool writeBytes(const char* bytes, size_t n) {
    if (dosWrite(Printer, bytes, n) != static_cast<long>(n)) {
        Failed = true;
        FailedWith = errno ? errno : EIO;
    }
    return !Failed;
}

// Writes what has gathered; false when the write failed (the device is marked failed).
bool writeGathered() {
    const size_t n = GatheredBytes;
    GatheredBytes = 0;
    if (n == 0 || Printer == NoFile || Failed) return !Failed;
    errno = 0;
    if (!Utf8) return writeBytes(Gathered, n);
    convertToText(Gathered, n);
    return Converted.empty() || writeBytes(Converted.data(), Converted.size());
}

// Text unless the printer's own bytes are asked for; a PDF is rendered from those bytes.
bool printsText() {
    const char* encoding = std::getenv("Q85_PRINTER_ENCODING");
    if (encoding && strcasecmp(encoding, "cp437") == 0) return false;
    const char* target = std::getenv("Q85_PRINTER");
    const size_t length = target ? std::strlen(target) : 0;
    return !(length >= 4 && target[0] != '|' && strcasecmp(target + length - 4, ".pdf") == 0);
}

}  // namespace

int openPrinterDevice() {
    closePrinterDevice();
    Utf8 = printsText();
    PendingReturn = false;
    errno = 0;
    Printer = dosCreate("PRN");
    Failed = false;
    FailedWith = Printer == NoFile ? errno : 0;
    Sent = 0;
    GatheredBytes = 0;
    ++Run;
    return Printer == NoFile ? 0 : 1;
}

int closePrinterDevice() {
    if (Printer == NoFile) return 1;
    bool written = Failed || writeGathered();  // an earlier failure is not the close's
    if (written && !Failed && PendingReturn) written = writeBytes("\r", 1);
    PendingReturn = false;
    errno = 0;
    const int ok = dosClose(Printer);
    if (!ok && !FailedWith) FailedWith = errno ? errno : EIO;
    Printer = NoFile;
    return written && ok ? 1 : 0;
}

bool printerOpen() { return Printer != NoFile; }

void stopPrinterDevice() {
    if (Printer != NoFile) dosStopPrinter(Printer);
}

bool printerStopped() { return dosPrinterStopped(); }

bool printerFailed() { return Failed; }

int printerFailure() { return FailedWith; }

unsigned long printerBytesSent() { return Sent; }

unsigned printerRun() { return Run; }

void sendToPrinter(const char* bytes, size_t n) {
    if (Printer == NoFile || Failed || n == 0) return;
    Sent += n;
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
