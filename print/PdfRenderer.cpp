// The printout as a PDF through libharu: the bytes replayed like a line printer (CR, LF, FF,
// a full sheet moves on), each sheet a Letter page of Courier 12, its 66 lines within a
// quarter-inch margin.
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

// The sheets a line printer would give for the bytes. A sheet filled to its last line moves on
// to the next, and a form feed that finds the paper already at the top of that fresh sheet
// leaves no empty sheet between them.
std::vector<Sheet> replay(const std::string& bytes) {
    std::vector<Sheet> sheets(1, Sheet(PdfLinesPerPage, Row(PdfColumns)));
    int row = 0;
    int col = 0;
    bool atTopOfFresh = false;  // the last line feed filled a sheet; nothing has come since
    auto newSheet = [&] {
        sheets.emplace_back(PdfLinesPerPage, Row(PdfColumns));
        row = 0;
        col = 0;
    };
    auto endPass = [&] {
        for (Cell& c : sheets.back()[row]) c.written = false;
    };
    for (const char b : bytes) {
        const bool wasAtTop = atTopOfFresh;
        atTopOfFresh = false;
        if (b == '\r') {
            col = 0;  // the next pass over the same line overstrikes it
        } else if (b == '\n') {
            endPass();
            col = 0;
            if (++row >= PdfLinesPerPage) {
                newSheet();
                atTopOfFresh = true;
            }
        } else if (b == '\f') {
            if (!wasAtTop) newSheet();
            atTopOfFresh = true;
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
    // The paper moved on to a sheet that nothing was printed on: no empty page at the end.
    if (sheets.size() > 1 && atTopOfFresh) sheets.pop_back();
    return sheets;
}

#ifdef Q85_HAVE_HPDF
constexpr float PageWidth = 612.0f;   // 8.5 inches
constexpr float PageHeight = 792.0f;  // 11 inches
constexpr float Margin = 18.0f;       // a quarter inch on every side, as a printer's top of form leaves
constexpr float FontSize = 12.0f;
constexpr float CharWidth = 7.2f;     // Courier 12 is ten characters to the inch: 80 columns fill 8 inches
// The 66 lines of a sheet share the height within the margins, so a line is a little under
// 12 points; each line's letters (Courier's ascender and descender) are centred in it.
constexpr float LineHeight = (PageHeight - 2 * Margin) / PdfLinesPerPage;
constexpr float Ascent = 0.629f * FontSize;
constexpr float Descent = 0.157f * FontSize;
constexpr float BaselineBelowTop = (LineHeight - Ascent - Descent) / 2 + Ascent;
constexpr float LeftMargin = (PageWidth - CharWidth * PdfColumns) / 2;
static_assert(LeftMargin >= Margin);

float baseline(int row) { return PageHeight - Margin - LineHeight * static_cast<float>(row) - BaselineBelowTop; }

void onError(HPDF_STATUS, HPDF_STATUS, void* failed) { *static_cast<bool*>(failed) = true; }

void drawSheet(HPDF_Page page, HPDF_Font font, const Sheet& sheet) {
    HPDF_Page_SetWidth(page, PageWidth);
    HPDF_Page_SetHeight(page, PageHeight);
    HPDF_Page_BeginText(page);
    HPDF_Page_SetFontAndSize(page, font, FontSize);
    // Each run of characters is placed at its own column, so the columns hold exactly.
    for (int r = 0; r < PdfLinesPerPage; ++r) {
        for (int c = 0; c < PdfColumns;) {
            if (sheet[r][c].ch == ' ') {
                ++c;
                continue;
            }
            std::string word;
            const int start = c;
            while (c < PdfColumns && sheet[r][c].ch != ' ') word += sheet[r][c++].ch;
            HPDF_Page_TextOut(page, LeftMargin + CharWidth * static_cast<float>(start), baseline(r), word.c_str());
        }
    }
    HPDF_Page_EndText(page);
    HPDF_Page_SetLineWidth(page, 0.6f);
    for (int r = 0; r < PdfLinesPerPage; ++r) {
        const float y = baseline(r) - 1.5f;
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
