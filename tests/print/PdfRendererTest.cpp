// The PDF printer target: a printout rendered to PDF reads back with pdftotext as the same
// text page by page, on Letter pages within a quarter-inch margin, with the overstruck
// underlines drawn and not typed.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <regex>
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

// Where pdftotext finds each word of a PDF: its page and its box, in points from the page's top
// left.
struct WordBox {
    int page;
    double xMin, yMin, xMax, yMax;
    std::string text;
};
std::vector<WordBox> wordBoxes(const std::string& pdf) {
    std::vector<WordBox> words;
    const std::string html = run("pdftotext -bbox '" + pdf + "' -");
    const std::regex item(R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    int page = -1;
    for (auto m = std::sregex_iterator(html.begin(), html.end(), item); m != std::sregex_iterator(); ++m) {
        if (!(*m)[1].matched) {
            ++page;
            continue;
        }
        words.push_back({page, std::stod((*m)[1]), std::stod((*m)[2]), std::stod((*m)[3]), std::stod((*m)[4]), (*m)[5]});
    }
    return words;
}

constexpr double Margin = 18.0;                        // a quarter inch
constexpr double LinePitch = (792.0 - 2 * Margin) / 66;  // 66 lines within the margins
constexpr double ColumnWidth = 7.2;                    // ten characters to the inch

// The PDF's words put back on the printer's grid of columns and lines, page by page, with the
// trimming of visiblePages.
std::vector<std::string> pdfPages(const std::string& pdf) {
    std::vector<std::vector<std::string>> grid;
    for (const WordBox& w : wordBoxes(pdf)) {
        while (static_cast<int>(grid.size()) <= w.page) grid.emplace_back(66);
        const int row = static_cast<int>((w.yMin - Margin) / LinePitch);
        const int col = static_cast<int>(std::lround((w.xMin - Margin) / ColumnWidth));
        if (row < 0 || row >= 66 || col < 0) continue;
        std::string& line = grid[w.page][row];
        if (line.size() < static_cast<size_t>(col)) line.resize(col, ' ');
        line.replace(col, w.text.size(), w.text);
    }
    std::vector<std::string> pages;
    for (const std::vector<std::string>& lines : grid) {
        std::string out;
        for (const std::string& l : lines) out += l + "\n";
        while (out.size() >= 2 && out.substr(out.size() - 2) == "\n\n") out.pop_back();
        pages.push_back(out);
    }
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
        printCopy(openReturn(), 0);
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
    EXPECT_EQ(pdfPages(pdf), expected);
    const std::string info = run("pdfinfo '" + pdf + "'");
    EXPECT_NE(info.find("Pages:           2\n"), std::string::npos) << info;
    EXPECT_NE(info.find("612 x 792 pts (letter)"), std::string::npos) << info;
}

TEST_F(PdfRendererTest, AnUnderlineIsDrawnUnderItsLine) {
    if (std::system("pdftoppm -v >/dev/null 2>&1") != 0) GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    std::memcpy(Settings.printOptions, "NNN", 3);
    const std::string pdf = (folder / "LINES.PDF").string();
    ASSERT_EQ(printTo(pdf), "ok");
    // At 72 dots to the inch a dot is a point: the line of row 1 lies near 39.5 points down
    // (the margin, a line, and the baseline of row 1 a little below the middle of its line).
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
    EXPECT_GT(darkIn(38, 41), 500) << "row 1 is underlined";
    EXPECT_LT(darkIn(27, 29), 300) << "row 0 is not";
}

// The underline lies below the descenders of the letters it underlines: between the lowest ink
// of a row of g's and the line drawn under them a row of the page stays white.
TEST_F(PdfRendererTest, AnUnderlineClearsTheDescenders) {
    if (std::system("pdftoppm -v >/dev/null 2>&1") != 0) GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    const std::string pdf = (folder / "DESCENDERS.PDF").string();
    const std::string underlined = std::string(79, 'g') + "\r" + std::string(79, '_') + "\r\n";
    ASSERT_EQ(renderPrintout(underlined, pdf), 1);
    // Eight dots to the point, the first line's height from the top margin (18 points).
    const std::string pgm = run("pdftoppm -gray -r 576 -f 1 -l 1 -x 0 -y 144 -W 4896 -H 96 '" + pdf + "'");
    int width = 0, height = 0, maxval = 0, consumed = 0;
    ASSERT_EQ(std::sscanf(pgm.c_str(), "P5 %d %d %d%n", &width, &height, &maxval, &consumed), 3);
    const size_t start = static_cast<size_t>(consumed) + 1;
    std::vector<int> dark(static_cast<size_t>(height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (static_cast<unsigned char>(pgm[start + static_cast<size_t>(y) * width + x]) < 160) ++dark[y];
    const int widest = *std::max_element(dark.begin(), dark.end());
    int rule = 0;  // the top row of the underline: dark almost all the way
    while (rule < height && dark[rule] <= widest * 9 / 10) ++rule;
    ASSERT_LT(rule, height) << "no underline found";
    // Above its edge (a row the line darkens in part) the lowest row with ink of the g's.
    int above = rule - 2;
    while (above >= 0 && dark[above] == 0) --above;
    ASSERT_GE(above, 0) << "no letters above";
    EXPECT_GE(rule - above, 3) << "the underline touches the descenders";
}

TEST_F(PdfRendererTest, ARendererThatFailsMakesTheCloseFail) {
    EXPECT_EQ(renderPrintout("x\r\n", (folder / "missing" / "X.PDF").string()), 0);
    EXPECT_EQ(renderPrintout("", (folder / "EMPTY.PDF").string()), 1);
}

}  // namespace

TEST_F(PdfRendererTest, AFullPageKeepsAQuarterInchMarginOnEverySide) {
    if (!havePoppler()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    // 66 lines of 80 columns: a whole sheet of a line printer.
    std::string bytes;
    for (int r = 0; r < PdfLinesPerPage; ++r) {
        std::string line(PdfColumns, 'W');
        line.replace(0, 2, std::to_string(r + 10));
        bytes += line + "\r\n";
    }
    const std::string pdf = (folder / "FULL.PDF").string();
    ASSERT_EQ(renderPrintout(bytes, pdf), 1);
    EXPECT_NE(run("pdfinfo '" + pdf + "'").find("Pages:           1\n"), std::string::npos);

    const std::vector<WordBox> words = wordBoxes(pdf);
    ASSERT_EQ(words.size(), static_cast<size_t>(PdfLinesPerPage));
    for (size_t r = 0; r < words.size(); ++r) {
        const WordBox& w = words[r];
        SCOPED_TRACE("line " + std::to_string(r + 1));
        EXPECT_EQ(w.text.substr(0, 2), std::to_string(r + 10));
        EXPECT_EQ(w.page, 0);
        EXPECT_GE(w.xMin, Margin);
        EXPECT_LE(w.xMax, 612.0 - Margin);
        EXPECT_GE(w.yMin, Margin);
        EXPECT_LE(w.yMax, 792.0 - Margin);
        EXPECT_NEAR(w.xMax - w.xMin, 80 * 7.2, 0.5) << "ten characters to the inch";
        if (r > 0) {
            EXPECT_NEAR(w.yMin - words[r - 1].yMin, LinePitch, 0.01) << "lines evenly apart, in order";
        }
    }

    // The new-page line after a full sheet finds the paper at the top of the next one already.
    ASSERT_EQ(renderPrintout(bytes + "\f" + "NEXT\r\n", pdf), 1);
    EXPECT_NE(run("pdfinfo '" + pdf + "'").find("Pages:           2\n"), std::string::npos);
    EXPECT_EQ(pdfPages(pdf).back(), "NEXT\n");
}
