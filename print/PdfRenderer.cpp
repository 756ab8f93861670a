// The printout as a PDF through libharu: the bytes replayed like a line printer (CR, LF, FF,
// a full sheet moves on), each sheet a Letter page of Courier 12, its 66 lines within a
// quarter-inch margin.
#include "print/PdfRenderer.h"

#include <cstdio>
#include <type_traits>
#include <vector>

#include "platform/Cp437.h"
#include "platform/Platform.h"
#include "print/PdfHelper.h"

#ifdef Q85_HAVE_HPDF
#include <dlfcn.h>
#include <hpdf.h>
#endif

// The pages are laid out here unless a helper program makes them.
#ifndef Q85_PDF_HELPER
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
                    c.ch = u >= 32 ? b : ' ';  // a PC character, mapped to the font when drawn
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
// An underline is drawn below the descender line, clear of the lowest ink of a g or a p: Courier
// declares a descent of 0.157 em, and a reader without Courier draws a font whose g reaches a
// little further (DejaVu Sans Mono's to about 0.22 em), so the line goes below that.
constexpr float UnderlineWidth = 0.4f;
constexpr float DescenderInk = 0.22f * FontSize;
constexpr float UnderlineBelowBaseline = DescenderInk + UnderlineWidth / 2 + 0.15f;
static_assert(UnderlineBelowBaseline + UnderlineWidth / 2 < LineHeight - BaselineBelowTop + (LineHeight - Ascent - Descent) / 2,
              "the underline stays above the ascent of the next line");
constexpr float LeftMargin = (PageWidth - CharWidth * PdfColumns) / 2;
static_assert(LeftMargin >= Margin);

float baseline(int row) { return PageHeight - Margin - LineHeight * static_cast<float>(row) - BaselineBelowTop; }

// libharu, loaded when the first PDF is made, so that a run that makes none never loads it and
// the libraries it needs (most of what the dynamic loader would do at every start otherwise).
struct Haru {
    decltype(&HPDF_New) newDoc;
    decltype(&HPDF_Free) free;
    decltype(&HPDF_GetFont) getFont;
    decltype(&HPDF_AddPage) addPage;
    decltype(&HPDF_SaveToStream) saveToStream;
    decltype(&HPDF_GetStreamSize) getStreamSize;
    decltype(&HPDF_ReadFromStream) readFromStream;
    decltype(&HPDF_SetCompressionMode) setCompressionMode;
    decltype(&HPDF_Page_BeginText) pageBeginText;
    decltype(&HPDF_Page_EndText) pageEndText;
    decltype(&HPDF_Page_LineTo) pageLineTo;
    decltype(&HPDF_Page_MoveTo) pageMoveTo;
    decltype(&HPDF_Page_SetFontAndSize) pageSetFontAndSize;
    decltype(&HPDF_Page_SetHeight) pageSetHeight;
    decltype(&HPDF_Page_SetWidth) pageSetWidth;
    decltype(&HPDF_Page_SetLineWidth) pageSetLineWidth;
    decltype(&HPDF_Page_Stroke) pageStroke;
    decltype(&HPDF_Page_TextOut) pageTextOut;
};

const Haru* haru() {
    static Haru calls;
    static int state = 0;  // 0 not tried yet, 1 loaded, -1 not there
    if (state != 0) return state == 1 ? &calls : nullptr;
    state = -1;
    void* library = dlopen(Q85_HPDF_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    if (!library) return nullptr;
    bool all = true;
    auto take = [&](auto& call, const char* name) {
        call = reinterpret_cast<std::remove_reference_t<decltype(call)>>(dlsym(library, name));
        all = all && call;
    };
    take(calls.newDoc, "HPDF_New");
    take(calls.free, "HPDF_Free");
    take(calls.getFont, "HPDF_GetFont");
    take(calls.addPage, "HPDF_AddPage");
    take(calls.saveToStream, "HPDF_SaveToStream");
    take(calls.getStreamSize, "HPDF_GetStreamSize");
    take(calls.readFromStream, "HPDF_ReadFromStream");
    take(calls.setCompressionMode, "HPDF_SetCompressionMode");
    take(calls.pageBeginText, "HPDF_Page_BeginText");
    take(calls.pageEndText, "HPDF_Page_EndText");
    take(calls.pageLineTo, "HPDF_Page_LineTo");
    take(calls.pageMoveTo, "HPDF_Page_MoveTo");
    take(calls.pageSetFontAndSize, "HPDF_Page_SetFontAndSize");
    take(calls.pageSetHeight, "HPDF_Page_SetHeight");
    take(calls.pageSetWidth, "HPDF_Page_SetWidth");
    take(calls.pageSetLineWidth, "HPDF_Page_SetLineWidth");
    take(calls.pageStroke, "HPDF_Page_Stroke");
    take(calls.pageTextOut, "HPDF_Page_TextOut");
    if (all) state = 1;
    return state == 1 ? &calls : nullptr;
}

// The byte of the font's WinAnsi (code page 1252) encoding that shows the glyph of a PC byte:
// the accented letters, currency signs and punctuation both sets have; a glyph the font lacks
// (box lines, Greek letters) as its closest plain character.
char winAnsiOf(char pc) {
    const uint32_t code = cp437ToUnicode(static_cast<uint8_t>(pc));
    if ((code >= 0x20 && code < 0x7F) || (code >= 0xA0 && code <= 0xFF)) return static_cast<char>(code);
    static const struct {
        uint32_t code;
        unsigned char byte;
    } Extras[] = {{0x20AC, 0x80}, {0x0192, 0x83}, {0x2022, 0x95}, {0x2013, 0x96}, {0x2014, 0x97}};
    for (const auto& extra : Extras)
        if (extra.code == code) return static_cast<char>(extra.byte);
    return cp437ToAscii(static_cast<uint8_t>(pc));
}

void onError(HPDF_STATUS, HPDF_STATUS, void* failed) { *static_cast<bool*>(failed) = true; }

void drawSheet(const Haru& h, HPDF_Page page, HPDF_Font font, const Sheet& sheet) {
    h.pageSetWidth(page, PageWidth);
    h.pageSetHeight(page, PageHeight);
    h.pageBeginText(page);
    h.pageSetFontAndSize(page, font, FontSize);
    // Each run of characters is placed at its own column, so the columns hold exactly.
    for (int r = 0; r < PdfLinesPerPage; ++r) {
        for (int c = 0; c < PdfColumns;) {
            if (sheet[r][c].ch == ' ') {
                ++c;
                continue;
            }
            std::string word;
            const int start = c;
            while (c < PdfColumns && sheet[r][c].ch != ' ') word += winAnsiOf(sheet[r][c++].ch);
            h.pageTextOut(page, LeftMargin + CharWidth * static_cast<float>(start), baseline(r), word.c_str());
        }
    }
    h.pageEndText(page);
    h.pageSetLineWidth(page, UnderlineWidth);
    for (int r = 0; r < PdfLinesPerPage; ++r) {
        const float y = baseline(r) - UnderlineBelowBaseline;
        for (int c = 0; c < PdfColumns;) {
            if (!sheet[r][c].underlined) {
                ++c;
                continue;
            }
            const int start = c;
            while (c < PdfColumns && sheet[r][c].underlined) ++c;
            h.pageMoveTo(page, LeftMargin + CharWidth * static_cast<float>(start), y);
            h.pageLineTo(page, LeftMargin + CharWidth * static_cast<float>(c), y);
            h.pageStroke(page);
        }
    }
}
#endif

}  // namespace
#endif

int renderPdf(const std::string& bytes, std::string* out) {
#if defined(Q85_PDF_HELPER)
    // A statically linked program: the helper that links libharu makes the PDF.
    return pdfFromHelper(bytes, out, Q85_PDF_HELPER) ? 1 : 0;
#elif defined(Q85_HAVE_HPDF)
    const Haru* library = haru();
    if (!library) return 0;
    const Haru& h = *library;
    bool failed = false;
    HPDF_Doc pdf = h.newDoc(onError, &failed);
    if (!pdf) return 0;
    h.setCompressionMode(pdf, HPDF_COMP_ALL);
    HPDF_Font font = h.getFont(pdf, "Courier", "WinAnsiEncoding");
    for (const Sheet& sheet : replay(bytes)) {
        if (failed) break;
        HPDF_Page page = h.addPage(pdf);
        if (!page || !font) {
            failed = true;
            break;
        }
        drawSheet(h, page, font, sheet);
    }
    // Made in memory: the caller writes it, to a file or a pipe it opened without waiting.
    if (!failed && h.saveToStream(pdf) != HPDF_OK) failed = true;
    if (!failed) {
        out->resize(h.getStreamSize(pdf));
        HPDF_UINT32 size = static_cast<HPDF_UINT32>(out->size());
        const HPDF_STATUS read = h.readFromStream(pdf, reinterpret_cast<HPDF_BYTE*>(out->data()), &size);
        if ((read != HPDF_OK && read != HPDF_STREAM_EOF) || size != out->size()) failed = true;
    }
    h.free(pdf);
    return failed ? 0 : 1;
#else
    (void)bytes;
    (void)out;
    return 0;
#endif
}

int renderPrintout(const std::string& bytes, const std::string& hostPath) {
    std::string pdf;
    if (!renderPdf(bytes, &pdf)) return 0;
    FILE* file = std::fopen(hostPath.c_str(), "wb");
    if (!file) return 0;
    const bool written = std::fwrite(pdf.data(), 1, pdf.size(), file) == pdf.size();
    return std::fclose(file) == 0 && written ? 1 : 0;
}

void registerPdfRenderer() { setPdfRenderer(renderPdf); }
