// The PDF printer target: a printout rendered to PDF reads back with pdftotext as the same
// text page by page, on Letter pages, with the overstruck underlines drawn and not typed.
#include <cstdio>
#include <sstream>

#include "PrintFixture.h"
#include "print/PdfRenderer.h"

namespace {

std::string run(const std::string& command) {
    std::string out;
    if (FILE* p = popen(command.c_str(), "r")) {
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
        pclose(p);
    }
    return out;
}

bool havePoppler() { return std::system("pdftotext -v >/dev/null 2>&1") == 0; }

// The text a page of the printout shows: each line up to its overstrike, trailing blanks
// dropped, the pages split at form feeds, trailing empty lines of a page dropped.
std::vector<std::string> visiblePages(const std::string& bytes) {
    std::vector<std::string> pages(1);
    std::string line;
    bool overstrike = false;
    for (const char b : bytes) {
        if (b == '\f') {
            pages.emplace_back();
        } else if (b == '\r') {
            overstrike = true;
        } else if (b == '\n') {
            line.erase(line.find_last_not_of(' ') + 1);
            pages.back() += line + "\n";
            line.clear();
            overstrike = false;
        } else if (!overstrike) {
            line += b;
        }
    }
    for (std::string& p : pages)
        while (p.size() >= 2 && p.substr(p.size() - 2) == "\n\n") p.pop_back();
    if (pages.size() > 1 && pages.back().find_first_not_of('\n') == std::string::npos) pages.pop_back();
    return pages;
}

// pdftotext's pages with the same trimming, less the page margin: the blanks every line of
// the page begins with.
std::vector<std::string> pdfPages(const std::string& text) {
    std::vector<std::string> pages;
    std::stringstream in(text);
    std::string page;
    while (std::getline(in, page, '\f')) {
        std::stringstream lines(page);
        std::string line, out;
        std::vector<std::string> all;
        size_t margin = std::string::npos;
        while (std::getline(lines, line)) {
            line.erase(line.find_last_not_of(' ') + 1);
            if (!line.empty()) margin = std::min(margin, line.find_first_not_of(' '));
            all.push_back(line);
        }
        for (const std::string& l : all) out += (l.empty() ? l : l.substr(margin)) + "\n";
        while (out.size() >= 2 && out.substr(out.size() - 2) == "\n\n") out.pop_back();
        pages.push_back(out);
    }
    while (!pages.empty() && pages.back().find_first_not_of('\n') == std::string::npos) pages.pop_back();
    return pages;
}

class PdfRendererTest : public PrintTest {
protected:
    void SetUp() override {
        PrintTest::SetUp();
        registerPdfRenderer();
        setText(Kind1040, 0, "JOHN");
        setText(Kind1040, 2, "SMITH");
        setAmount(Kind1040, 30, 41250.75f);
        setAmount(Kind1040, 31, -310.0f);
        writeLayout("1040",
                    "Form 1040  U.S. Individual Income Tax Return  1985\n"
                    "Name  !NAME\n"
                    "\n"
                    "  7  Wages, salaries, tips, etc. ........... # 30\n"
                    "  8  Interest income .......................# 31\n"
                    "@\n"
                    "Page 2\n"
                    "     Total tax                               # 30\n");
    }
    std::string printTo(const std::string& target) {
        setenv("Q85_PRINTER", target.c_str(), 1);
        EXPECT_EQ(openPrinterDevice(), 1);
        printCopy(0);
        return closePrinterDevice() == 1 ? "ok" : "failed";
    }
};

TEST_F(PdfRendererTest, ThePdfReadsBackAsTheTextPrintout) {
    if (!havePoppler()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    std::memcpy(Settings.printOptions, "NNN", 3);  // every second line underlined
    ASSERT_EQ(printTo((folder / "PRN.TXT").string()), "ok");
    const std::string text = printed();
    ASSERT_NE(text.find('\r' + std::string(79, '_')), std::string::npos);
    const std::string pdf = (folder / "RETURN.PDF").string();
    ASSERT_EQ(printTo(pdf), "ok");

    const std::vector<std::string> expected = visiblePages(text);
    ASSERT_EQ(expected.size(), 2u);
    EXPECT_EQ(pdfPages(run("pdftotext -layout -fixed 7.2 '" + pdf + "' -")), expected);
    const std::string info = run("pdfinfo '" + pdf + "'");
    EXPECT_NE(info.find("Pages:           2\n"), std::string::npos) << info;
    EXPECT_NE(info.find("612 x 792 pts (letter)"), std::string::npos) << info;
}

TEST_F(PdfRendererTest, AnUnderlineIsDrawnUnderItsLine) {
    if (std::system("pdftoppm -v >/dev/null 2>&1") != 0) GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    std::memcpy(Settings.printOptions, "NNN", 3);
    const std::string pdf = (folder / "LINES.PDF").string();
    ASSERT_EQ(printTo(pdf), "ok");
    // At 72 dots to the inch a dot is a point: the line of row 1 lies near 22.5 points down.
    const std::string pgm = run("pdftoppm -gray -r 72 -f 1 -l 1 '" + pdf + "'");
    int width = 0, height = 0, maxval = 0, consumed = 0;
    ASSERT_EQ(std::sscanf(pgm.c_str(), "P5 %d %d %d%n", &width, &height, &maxval, &consumed), 3);
    const size_t start = static_cast<size_t>(consumed) + 1;
    ASSERT_EQ(width, 612);
    auto darkIn = [&](int y0, int y1) {
        int dark = 0;
        for (int x = 30; x < 580; ++x) {
            bool any = false;
            for (int y = y0; y <= y1; ++y)
                if (static_cast<unsigned char>(pgm[start + static_cast<size_t>(y) * width + x]) < 160) any = true;
            dark += any;
        }
        return dark;
    };
    EXPECT_GT(darkIn(21, 24), 500) << "row 1 is underlined";
    EXPECT_LT(darkIn(9, 11), 300) << "row 0 is not";
}

TEST_F(PdfRendererTest, ARendererThatFailsMakesTheCloseFail) {
    EXPECT_EQ(renderPrintout("x\r\n", (folder / "missing" / "X.PDF").string()), 0);
    EXPECT_EQ(renderPrintout("", (folder / "EMPTY.PDF").string()), 1);
}

}  // namespace
