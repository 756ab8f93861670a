// The "why this number" window: the explained line, its rule and what the calculation gives,
// the inputs with one chosen, and a stack of explanations that Enter and Esc walk.
#include "entry/WhyWindow.h"

#include <cstdio>
#include <string>
#include <algorithm>
#include <vector>

#include "calc/Explain.h"
#include "input/KeyMap.h"
#include "platform/Platform.h"
#include "screens/Settings.h"
#include "screens/Video.h"

namespace {

// Explains a form line in a framed window and lets the user follow its calculated inputs down, one
// explanation at a time. Each explanation is a level on a stack, and the top one is redrawn in
// full before each key is read. Enter pushes the explanation of the chosen input, Esc drops back
// to the level before, and F10 closes from any depth. The window does not save the screen beneath
// it.
constexpr int Top = 2;
constexpr int Bottom = 21;
constexpr int Left = 0;
constexpr int Right = ScreenCols - 1;
constexpr int Inner = Right - Left - 3;  // the characters of a row inside the frame and a blank each side
constexpr int FirstInputRow = 9;
constexpr int InputRows = Bottom - 1 - FirstInputRow;  // rows 9 to 19; row 20 says the keys

constexpr char Horizontal = '\xC4';
constexpr char Vertical = '\xB3';

// Each level keeps its own bar and scroll position, so Esc returns to the list just as it was
// left.
struct Level {
    Explanation explanation;
    int chosen = 0;  // the input the bar is on
    int first = 0;   // the input on the first input row
};

uint8_t normalColour() { return colourAttribute(Settings.labelColour); }
uint8_t brightColour() { return brightAttribute(Settings.labelColour); }
constexpr uint8_t ChosenColour = 0x70;

// The text cut or blank-filled to `width` characters.
std::string fitted(const std::string& text, int width) {
    // The width must not be negative, since the cast would turn it into a huge size.
    std::string s = text.substr(0, static_cast<size_t>(width));
    s.resize(static_cast<size_t>(width), ' ');
    return s;
}

// The text is filled to the full inner width, so the colour of the chosen row shows as an unbroken
// bar.
void writeRow(int row, const std::string& text, uint8_t colour) {
    setAttribute(colour);
    writeText(row, Left + 2, fitted(text, Inner).c_str());
}

// Clearing comes first, which lets draw leave unused rows alone. The title goes on last because it
// overwrites part of the top border.
void frame() {
    setAttribute(brightColour());
    clearWindow(Top, Left, Bottom, Right);
    for (int c = Left + 1; c < Right; ++c) {
        writeCharAt(Top, c, Horizontal);
        writeCharAt(Bottom, c, Horizontal);
    }
    for (int r = Top + 1; r < Bottom; ++r) {
        writeCharAt(r, Left, Vertical);
        writeCharAt(r, Right, Vertical);
    }
    writeCharAt(Top, Left, '\xDA');
    writeCharAt(Top, Right, '\xBF');
    writeCharAt(Bottom, Left, '\xC0');
    writeCharAt(Bottom, Right, '\xD9');
    writeText(Top, Left + 3, " Why this number ");
}

// Parts that are empty are left out with their spacing, so a value with no form or line reference
// shows its caption alone.
std::string where(const LineView& s) {
    std::string t;
    if (!s.form.empty()) t = s.form + " copy " + std::to_string(s.copy) + "  ";
    if (!s.lineRef.empty()) t += "line " + s.lineRef + "  ";
    return t + s.caption;
}

// The words broken between words into rows of at most `width` characters (a word longer than
// a row is cut), at most `rows` of them.
std::vector<std::string> wrapped(const std::string& text, int width, int rows) {
    std::vector<std::string> out;
    std::string rest = text;
    while (!rest.empty() && static_cast<int>(out.size()) < rows) {
        if (static_cast<int>(rest.size()) <= width) {
            out.push_back(rest);
            break;
        }
        size_t cut = rest.rfind(' ', static_cast<size_t>(width));
        if (cut == std::string::npos || cut == 0) cut = static_cast<size_t>(width);
        out.push_back(rest.substr(0, cut));
        rest = rest.substr(cut == static_cast<size_t>(width) ? cut : cut + 1);
    }
    return out;
}

// The columns of an input row: form and copy, line, caption, value, how it came about.
constexpr int FormColumn = 14, LineColumn = 5, CaptionColumn = 31, ValueColumn = 14;

// An input as rows of the window: the first with every column, further ones with the rest of
// a caption too long for its column, broken between words.
std::vector<std::string> inputRows(const ExplainedInput& in) {
    const LineView& s = in.line;
    const std::string form = s.form.empty() ? std::string("working value") : s.form + " " + std::to_string(s.copy);
    const char* how = in.calculated ? "C" : (s.place.what == PlaceKind::Line ? (s.blank ? "blank" : "entered") : "");
    std::vector<std::string> caption = wrapped(s.caption, CaptionColumn, 3);
    if (caption.empty()) caption.push_back("");
    std::vector<std::string> rows;
    char row[160];
    std::snprintf(row, sizeof row, "%-*.*s %-*.*s %-*.*s %*s %-7s", FormColumn, FormColumn, form.c_str(), LineColumn,
                  LineColumn, s.lineRef.c_str(), CaptionColumn, CaptionColumn, caption[0].c_str(), ValueColumn,
                  s.value.c_str(), how);
    rows.push_back(row);
    for (size_t i = 1; i < caption.size(); ++i)
        rows.push_back(std::string(FormColumn + LineColumn + 2, ' ') + caption[i]);
    return rows;
}

int rowsOf(const Explanation& e, int n) {
    return static_cast<int>(inputRows(e.inputs[static_cast<size_t>(n)]).size());
}

void draw(const Level& level, int depth) {
    const Explanation& e = level.explanation;
    frame();
    // The line with its value, its rule and what a worksheet gives fill the rows above the
    // inputs; the last of them says the value was typed over or supplied, when it was.
    const bool typedOver = e.overridden || e.supported;
    const int last = typedOver ? Top + 4 : Top + 5;
    const std::string value = e.line.value;
    const int room = Inner - static_cast<int>(value.size()) - 1;
    int row = Top + 1;
    const std::vector<std::string> head = wrapped(where(e.line), room, 2);
    for (size_t i = 0; i < head.size(); ++i)
        writeRow(row++, i == 0 ? fitted(head[i], room) + " " + value : head[i], brightColour());
    const std::string rule = e.calculated ? (e.rule.empty() ? "worked out from the values below" : e.rule)
                                          : (e.line.blank ? "blank" : "entered");
    for (const std::string& l : wrapped(rule, Inner, last + 1 - row)) writeRow(row++, l, normalColour());
    for (const std::string& l : wrapped(e.note, Inner, last + 1 - row)) writeRow(row++, l, normalColour());
    if (e.overridden)
        writeRow(Top + 5, "The value was typed over the calculation, which gives " + e.calculation + " now.",
                 brightColour());
    else if (e.supported)
        writeRow(Top + 5, "An attached copy supplies the value; the calculation gives " + e.calculation + ".",
                 brightColour());
    if (depth > 1) {
        const std::string levels =
            " " + std::to_string(depth - 1) + (depth == 2 ? " level down " : " levels down ");
        setAttribute(brightColour());
        writeText(Top, Right - 2 - static_cast<int>(levels.size()), levels.c_str());
    }
    if (!e.inputs.empty()) writeRow(FirstInputRow - 1, "From:", normalColour());
    row = FirstInputRow;
    for (int n = level.first; n < static_cast<int>(e.inputs.size()) && row < FirstInputRow + InputRows; ++n)
        for (const std::string& l : inputRows(e.inputs[static_cast<size_t>(n)]))
            if (row < FirstInputRow + InputRows)
                writeRow(row++, l, n == level.chosen ? ChosenColour : normalColour());
    writeRow(Bottom - 1, "Up/Down choose   Enter: why that line   Esc: back   F10: close", normalColour());
    setAttribute(WhiteOnBlack);
}

void move(Level& level, int by) {
    const int count = static_cast<int>(level.explanation.inputs.size());
    if (count == 0) return;
    level.chosen = std::max(0, std::min(count - 1, level.chosen + by));
    if (level.chosen < level.first) level.first = level.chosen;
    // The chosen input's rows all in sight: the first shown moves down until they fit.
    auto rowsShown = [&] {
        int rows = 0;
        for (int n = level.first; n <= level.chosen; ++n) rows += rowsOf(level.explanation, n);
        return rows;
    };
    while (level.first < level.chosen && rowsShown() > InputRows) ++level.first;
}

}  // namespace

void showWhyWindow(int instance, int field) {
    std::vector<Level> stack;
    stack.push_back(Level{explainLine(openReturn(), instance, field)});
    hideCursor();
    for (;;) {
        Level& level = stack.back();
        draw(level, static_cast<int>(stack.size()));
        const int key = readKey();
        if (key == keyF(10)) break;
        if (key == KeyEsc) {
            stack.pop_back();
            if (stack.empty()) break;
            continue;
        }
        const std::vector<ExplainedInput>& inputs = level.explanation.inputs;
        if (key == KeyUp) {
            move(level, -1);
        } else if (key == KeyDown) {
            move(level, 1);
        } else if (key == KeyEnter && level.chosen < static_cast<int>(inputs.size()) &&
                   inputs[static_cast<size_t>(level.chosen)].calculated) {
            const Place place = inputs[static_cast<size_t>(level.chosen)].line.place;
            stack.push_back(Level{explainTraced(place)});
        } else {
            beep();
        }
    }
    setAttribute(WhiteOnBlack);
    clearWindow(Top, Left, Bottom, Right);
    showCursor();
}
