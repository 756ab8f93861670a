// The printer device writing to the file PRN.TXT of a test's folder in the printer's own bytes
// (code page 437, CR LF): a fresh device when made, the device reset and the printer settings
// gone again at the end; for print tests only.
#pragma once

#include <cstdlib>
#include <filesystem>

#include "print/PrinterDevice.h"

class PrinterFile {
public:
    explicit PrinterFile(const std::filesystem::path& folder) : path_(folder / "PRN.TXT") {
        resetPrinterDevice();
        setenv("Q85_PRINTER", path_.c_str(), 1);
        setenv("Q85_PRINTER_ENCODING", "cp437", 1);
    }
    ~PrinterFile() {
        resetPrinterDevice();
        unsetenv("Q85_PRINTER");
        unsetenv("Q85_PRINTER_ENCODING");
    }
    PrinterFile(const PrinterFile&) = delete;
    PrinterFile& operator=(const PrinterFile&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};
