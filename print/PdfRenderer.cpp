// The printout as a PDF through libharu: the bytes replayed like a line printer (CR, LF, FF,
// a full sheet moves on), each sheet a Letter page of Courier 12 on 12-point lines.
#include "print/PdfRenderer.h"

#include <vector>

#include "platform/Platform.h"

#ifdef Q85_HAVE_HPDF
#include <hpdf.h>
#endif

namespace {

struct Cell {
    char ch = ' ';
    bool written = false;  // put on the paper since the line was fed
    bool underlined = false;
};
using Row = std::vector<Cell>;
using Sheet = std::vector<Row>;

// The sheets a line printer would give for the bytes.
std::vector<Sheet> replay(const std::string& bytes) {
    std::vector<Sheet> sheets(1, Sheet(PdfLinesPerPage, Row(PdfColumns)));
    int row = 0;
    int col = 0;
    auto newSheet = [&] {
        sheets.emplace_back(PdfLinesPerPage, Row(PdfColumns));
        row = 0;
        col = 0;
    };
    auto endPass = [&] {
        for (Cell& c : sheets.back()[row]) c.written = false;
    };
    for (const char b : bytes) {
        if (b == '\r') {
            col = 0;  // the next pass over the same line overstrikes it
        } else if (b == '\n') {
            endPass();
            col = 0;
            if (++row >= PdfLinesPerPage) newSheet();
        } else if (b == '\f') {
            newSheet();
        } else {
            if (col < PdfColumns) {
                Cell& c = sheets.back()[row][col];
                if (b == '_' && c.written) {
                    c.underlined = true;
                } else if (!c.written || c.ch == ' ') {
                    const unsigned char u = static_cast<unsigned char>(b);
                    c.ch = u >= 32 && u < 127 ? b : (u >= 128 ? '?' : ' ');
                    c.written = true;
                }
            }
            ++col;
        }
    }
    // A form feed at the very end leaves no empty sheet behind it.
    if (sheets.size() > 1 && row == 0 && col == 0) {
        bool empty = true;
        for (const Row& r : sheets.back())
            for (const Cell& c : r)
                if (c.ch != ' ' || c.underlined) empty = false;
        if (empty && !bytes.empty() && bytes.back() == '\f') sheets.pop_back();
    }
    return sheets;
}

#ifdef Q85_HAVE_HPDF
constexpr float PageWidth = 612.0f;   // 8.5 inches
constexpr float PageHeight = 792.0f;  // 11 inches
constexpr float CharWidth = 7.2f;     // Courier 12 is ten characters to the inch
constexpr float LineHeight = 12.0f;   // six lines to the inch
constexpr float LeftMargin = 3 * CharWidth;  // whole columns keep a text reader's columns exact
constexpr float Descent = 3.0f;

void onError(HPDF_STATUS, HPDF_STATUS, void* failed) { *static_cast<bool*>(failed) = true; }

void drawSheet(HPDF_Page page, HPDF_Font font, const Sheet& sheet) {
    HPDF_Page_SetWidth(page, PageWidth);
    HPDF_Page_SetHeight(page, PageHeight);
    HPDF_Page_BeginText(page);
    HPDF_Page_SetFontAndSize(page, font, 12);
    // Each run of characters is placed at its own column, so the columns hold exactly.
    for (int r = 0; r < PdfLinesPerPage; ++r) {
        const float baseline = PageHeight - LineHeight * static_cast<float>(r + 1) + Descent;
        for (int c = 0; c < PdfColumns;) {
            if (sheet[r][c].ch == ' ') {
                ++c;
                continue;
            }
            std::string word;
            const int start = c;
            while (c < PdfColumns && sheet[r][c].ch != ' ') word += sheet[r][c++].ch;
            HPDF_Page_TextOut(page, LeftMargin + CharWidth * static_cast<float>(start), baseline, word.c_str());
        }
    }
    HPDF_Page_EndText(page);
    HPDF_Page_SetLineWidth(page, 0.6f);
    for (int r = 0; r < PdfLinesPerPage; ++r) {
        const float y = PageHeight - LineHeight * static_cast<float>(r + 1) + Descent - 1.5f;
        for (int c = 0; c < PdfColumns;) {
            if (!sheet[r][c].underlined) {
                ++c;
                continue;
            }
            const int start = c;
            while (c < PdfColumns && sheet[r][c].underlined) ++c;
            HPDF_Page_MoveTo(page, LeftMargin + CharWidth * static_cast<float>(start), y);
            HPDF_Page_LineTo(page, LeftMargin + CharWidth * static_cast<float>(c), y);
            HPDF_Page_Stroke(page);
        }
    }
}
#endif

}  // namespace

int renderPrintout(const std::string& bytes, const std::string& hostPath) {
#ifdef Q85_HAVE_HPDF
    bool failed = false;
    HPDF_Doc pdf = HPDF_New(onError, &failed);
    if (!pdf) return 0;
    HPDF_SetCompressionMode(pdf, HPDF_COMP_ALL);
    HPDF_Font font = HPDF_GetFont(pdf, "Courier", nullptr);
    for (const Sheet& sheet : replay(bytes)) {
        if (failed) break;
        HPDF_Page page = HPDF_AddPage(pdf);
        if (!page || !font) {
            failed = true;
            break;
        }
        drawSheet(page, font, sheet);
    }
    if (!failed && HPDF_SaveToFile(pdf, hostPath.c_str()) != HPDF_OK) failed = true;
    HPDF_Free(pdf);
    return failed ? 0 : 1;
#else
    (void)bytes;
    (void)hostPath;
    return 0;
#endif
}

void registerPdfRenderer() { setPdfRenderer(renderPrintout); }
