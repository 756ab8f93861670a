// Draws pages from the screen tables: labels with the repeat escape, field values by type with
// the "*" and "O" markers, and the help screen, the clock and the CAPS/NUM indicators.
#include "screens/Drawing.h"

#include <cstring>

#include "platform/Platform.h"
#include "screens/Catalogue.h"
#include "screens/KeyBar.h"
#include "screens/MenuPages.h"
#include "screens/NumberText.h"
#include "screens/Settings.h"
#include "screens/Video.h"
#include "screens/Binding.h"

uint8_t LastKeyboardFlags = 0;

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Spells a label's text from column `col` on: "[nn]c" puts nn times the character c (blanks
// leave the cells as they are), every other character itself. put(col, chars, n) takes the
// characters of adjacent columns together.
template <typename Put>
void spellLabel(int col, const char* text, Put put) {
    const char* p = text;
    while (*p) {
        if (p[0] == '[' && isDigit(p[1]) && isDigit(p[2])) {
            if (!p[3] || !p[4]) break;
            int n = (p[1] - '0') * 10 + (p[2] - '0');
            char fill = p[4];
            if (fill != ' ' && n > 0) {
                char run[99];
                std::memset(run, fill, static_cast<size_t>(n));
                put(col, run, n);
            }
            col += n;
            p += 5;
        } else {
            // Up to the next "[" every character is itself; so is a "[" that starts no repeat.
            const int n = 1 + static_cast<int>(std::strcspn(p + 1, "["));
            put(col, p, n);
            col += n;
            p += n;
        }
    }
}

// Writes a label text from (row, col), one character per column. "[nn]c" repeats c n times,
// or, when c is a space, moves n columns on and leaves the screen as it is.
void writeLabelText(int row, int col, const char* text) {
    spellLabel(col, text, [row](int c, const char* chars, int n) { writeCharsAt(row, c, chars, n); });
}

// Runs `draw` with the cursor put back where it was.
template <typename F>
void keepingCursor(F draw) {
    int row = videoCursorRow();
    int col = videoCursorCol();
    draw();
    videoSetCursor(row, col);
}

}  // namespace

void fieldValueText(const FieldDef& field, char* out) {
    out[0] = 0;
    const Value* v = valueOf(field);
    if (!v) return;
    int width = fieldTextWidth(field);
    switch (field.type) {
        case '$':
        case '%':
            formatAmount(v->number, out, width, 2);
            break;
        case 'A': {
            size_t n = strnlen(v->text, sizeof v->text - 1);
            std::memcpy(out, v->text, n);
            out[n] = 0;
            break;
        }
        case 'Y':
        case 'B':
            out[0] = v->text[0] ? v->text[0] : ' ';
            out[1] = 0;
            break;
        case 'I':
            formatInteger(v->integer, out, width);
            break;
        default:
            formatAmount(v->number, out, width, 0);
            break;
    }
}

namespace {

void drawFieldIn(const FieldDef& field, uint8_t attribute) {
    int row = field.position / 100 - 1;
    int col = field.position % 100 - 1;
    if (linkOf(field) > 0) {
        setAttribute(brightAttribute(Settings.labelColour));
        writeCharAt(row, col - 3, '*');
    }
    if (overrideOf(field) == 'Y') {
        setAttribute(brightAttribute(Settings.labelColour));
        writeCharAt(row, col - 3, 'O');
    }
    setAttribute(attribute);
    char text[FieldTextRoom];
    fieldValueText(field, text);
    writeText(row, col, text);
}

// The header page's first two fields are the date and the time: the clock's colour, like the
// minutes the clock writes over them later.
bool clockField(const FieldDef* fields, int page, int field) {
    return fields == MenuFields && page == HeaderPage && (field == 0 || field == 1);
}

}  // namespace

void drawField(const FieldDef& field) {
    drawFieldIn(field, field.bright == 1 ? brightAttribute(Settings.fieldColour) : colourAttribute(Settings.fieldColour));
}

void drawLabels(LabelDef* labels, ScreenIndex* index, int page) {
    if (page < 0 || page >= MaxPages) return;
    for (int i = index->firstLabel[page]; i <= index->lastLabel[page]; ++i) {
        if (i < 0) continue;
        const LabelDef& label = labels[i];
        int row = label.position / 100 - 1;
        int col = label.position % 100 - 1;
        if (row == 0) {
            setAttribute(WhiteOnBlack);
            clearWindow(0, 15, 0, 60);
        }
        setAttribute(label.bright == 1 ? brightAttribute(Settings.labelColour)
                                       : colourAttribute(Settings.labelColour));
        if (label.text) writeLabelText(row, col, label.text);
    }
}

void labelRowText(const LabelDef* labels, const ScreenIndex* index, int page, int row, char* out) {
    for (int c = 0; c < ScreenCols; ++c) out[c] = ' ';
    out[ScreenCols] = 0;
    if (page < 0 || page >= MaxPages) return;
    for (int i = index->firstLabel[page]; i <= index->lastLabel[page]; ++i) {
        if (i < 0) continue;
        const LabelDef& label = labels[i];
        if (!label.text || label.position / 100 - 1 != row) continue;
        spellLabel(label.position % 100 - 1, label.text, [out](int c, const char* chars, int n) {
            for (int i = 0; i < n; ++i)
                if (c + i >= 0 && c + i < ScreenCols) out[c + i] = chars[i];
        });
    }
}

void drawPage(FieldDef* fields, LabelDef* labels, ScreenIndex* index, int page, int withLabels) {
    if (page < 0 || page >= MaxPages) return;
    hideCursor();
    if (withLabels == 1) drawLabels(labels, index, page);
    for (int i = index->firstField[page]; i <= index->lastField[page]; ++i) {
        if (i < 0) continue;
        if (clockField(fields, page, i))
            drawFieldIn(fields[i], colourAttribute(Settings.clockColour));
        else
            drawField(fields[i]);
    }
    showCursor();
}

void showHelp() {
    setAttribute(WhiteOnBlack);
    clearWindow(2, 0, 21, ScreenCols - 1);
    drawPage(MenuFields, MenuLabels, &MenuIndex, HelpPage, 1);
    setAttribute(WhiteOnBlack);
    for (int k = 1; k <= KeySlots; ++k) {
        int label = KeyBar[k - 1];
        if (label < 0 || label >= KeyLabelCount) label = 0;
        writeText(k + 2, 17, KeyHelpTexts[label]);  // F1 on row 3, under the frame's top
    }
    kbdRead();
}

void showClock(char* last) {
    char now[TimeTextSize];
    readTime(now);
    if (std::strncmp(now, last, 5) == 0) return;
    std::memcpy(last, now, 5);
    last[5] = 0;
    keepingCursor([&] {
        setAttribute(colourAttribute(Settings.clockColour));
        writeTextN(0, 73, now, 5);
    });
}

void drawLockState(int force) {
    uint8_t flags = keyboardFlags();
    if (flags == LastKeyboardFlags && force == 0) return;
    LastKeyboardFlags = flags;
    keepingCursor([&] {
        setAttribute(brightAttribute(Settings.statusColour));
        writeText(23, 58, (flags & KbdCapsLock) ? "CAPS" : "    ");
        writeText(23, 54, (flags & KbdNumLock) ? "NUM" : "   ");
    });
}

void resetDrawing() { LastKeyboardFlags = 0; }
