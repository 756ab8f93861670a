// The bytes the printer device writes: UTF-8 text with line feeds by default, wherever its
// gathered writes split a line end, the other controls kept; the printer's own bytes on request.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "print/PrinterDevice.h"
#include "support/PrinterFile.h"
#include "support/TestFolder.h"

namespace {

TEST(PrinterDeviceTest, TextOrPrinterBytesWhereverTheWritesSplit) {
    // 4 KB gather before a write, so the carriage return ends one write and its line feed
    // begins the next.
    const std::string first = std::string(4095, 'x') + "\r";
    const std::string rest = "\n\x90\xA5\r____\r\n\f";
    const struct {
        const char* encoding;
        std::string printed;
    } cases[] = {
        {nullptr, std::string(4095, 'x') + "\nÉÑ\r____\n\f"},
        {"cp437", first + rest},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.encoding ? c.encoding : "default");
        const TestFolder folder("printer-device");
        const PrinterFile printer(folder);
        if (c.encoding)
            setenv("Q85_PRINTER_ENCODING", c.encoding, 1);
        else
            unsetenv("Q85_PRINTER_ENCODING");
        ASSERT_EQ(openPrinterDevice(), 1);
        sendToPrinter(first.data(), first.size());
        sendToPrinter(rest.data(), rest.size());
        EXPECT_EQ(printerBytesSent(), first.size() + rest.size());
        ASSERT_EQ(closePrinterDevice(), 1);
        std::ifstream in(printer.path(), std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), c.printed);
    }
}

}  // namespace
