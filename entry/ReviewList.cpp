// The review list: the findings under their group headings with the form, copy, line and
// sentence of each, the chosen one in full below, paging, and opening a finding's copy.
#include "entry/ReviewList.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "calc/Recalc.h"
#include "entry/TotalsLine.h"
#include "calc/Review.h"
#include "entry/FormEditor.h"
#include "input/KeyMap.h"
#include "model/InstanceTable.h"
#include "platform/Platform.h"
#include "screens/Catalogue.h"
#include "screens/Drawing.h"
#include "screens/KeyBar.h"
#include "screens/MenuPages.h"
#include "screens/Settings.h"
#include "screens/TextRoutines.h"
#include "screens/Video.h"

namespace {

constexpr int FirstRow = 6;
constexpr int RowsShown = 12;  // rows 6 to 17
constexpr int DetailRow = 19;  // the chosen finding in full: rows 19 to 21
constexpr int DetailRows = 3;
constexpr int Width = 76;      // columns 2 to 77
constexpr char Rule = '\xC4';
constexpr uint8_t ChosenColour = 0x70;
// A finding's row: form, copy, line, "$" when it may change the tax, and its sentence.
constexpr const char* RowFormat = "  %-20.20s %3d  %-5.5s %c %s";

uint8_t normalColour() { return colourAttribute(Settings.labelColour); }
uint8_t brightColour() { return brightAttribute(Settings.labelColour); }

// One row of the list: a group's heading or a finding.
struct Row {
    int finding;  // -1 for a heading
    FindingGroup group;
};

struct ReviewState {
    std::vector<Finding> findings;
    std::vector<Row> rows;
    int chosen = -1;  // the row of the chosen finding, -1 when there is none
    int first = 0;    // the row on the first line shown
};

void build(ReviewState& s) {
    s.findings = reviewReturn(openReturn());
    s.rows.clear();
    for (int g = 0; g < FindingGroupCount; ++g) {
        const FindingGroup group = static_cast<FindingGroup>(g);
        bool headed = false;
        for (int i = 0; i < static_cast<int>(s.findings.size()); ++i) {
            if (s.findings[static_cast<size_t>(i)].group != group) continue;
            if (!headed) s.rows.push_back(Row{-1, group});
            headed = true;
            s.rows.push_back(Row{i, group});
        }
    }
}

int rowCount(const ReviewState& s) { return static_cast<int>(s.rows.size()); }
bool findingRow(const ReviewState& s, int r) { return r >= 0 && r < rowCount(s) && s.rows[static_cast<size_t>(r)].finding >= 0; }

// The finding row nearest to `r` in the direction `step` (then the other way), or -1.
int nearestFinding(const ReviewState& s, int r, int step) {
    for (int i = r; i >= 0 && i < rowCount(s); i += step)
        if (findingRow(s, i)) return i;
    for (int i = r; i >= 0 && i < rowCount(s); i -= step)
        if (findingRow(s, i)) return i;
    return -1;
}

void choose(ReviewState& s, int r, int step) {
    const int last = rowCount(s) - 1;
    r = std::clamp(r, 0, std::max(last, 0));
    const int found = nearestFinding(s, r, step);
    if (found < 0) return;
    s.chosen = found;
    // A group's heading stays in sight above its first finding.
    const int top = s.chosen > 0 && !findingRow(s, s.chosen - 1) ? s.chosen - 1 : s.chosen;
    if (top < s.first) s.first = top;
    if (s.chosen >= s.first + RowsShown) s.first = s.chosen - RowsShown + 1;
}

// The text cut or blank-filled to the list's width at column 2.
void writeLine(int row, const std::string& text, uint8_t colour) {
    char line[Width + 1];
    padText(line, text.c_str(), Width);
    setAttribute(colour);
    writeText(row, 2, line);
}

std::string rowText(const ReviewState& s, const Row& r) {
    if (r.finding < 0) {
        int n = 0;
        for (const Finding& f : s.findings) n += f.group == r.group ? 1 : 0;
        return std::string(findingGroupTitle(r.group)) + " (" + std::to_string(n) + ")";
    }
    const Finding& f = s.findings[static_cast<size_t>(r.finding)];
    char text[200];
    std::snprintf(text, sizeof text, RowFormat, f.form.c_str(), f.copy,
                  f.lineRef.c_str(), f.mayChangeTax ? '$' : ' ', f.sentence.c_str());
    return text;
}

// The chosen finding in full, broken between words over the detail rows.
void drawDetail(const ReviewState& s) {
    std::vector<std::string> lines;
    if (s.chosen >= 0) {
        const Finding& f = s.findings[static_cast<size_t>(s.rows[static_cast<size_t>(s.chosen)].finding)];
        lines = wrapWords(findingText(f) + " It " + taxEffect(f) + ".", Width, Width);
    }
    for (int i = 0; i < DetailRows; ++i)
        writeLine(DetailRow + i, i < static_cast<int>(lines.size()) ? lines[static_cast<size_t>(i)] : "", brightColour());
}

void draw(const ReviewState& s) {
    setAttribute(WhiteOnBlack);
    clearWindow(2, 0, 21, ScreenCols - 1);
    const char* title = "REVIEW OF THE RETURN";
    setAttribute(brightColour());
    writeText(2, (ScreenCols - 20) / 2, title);
    writeLine(3, "Up/Down: choose   Enter: go to the line   PgUp/PgDn: page   Esc: return", normalColour());
    char heading[120];
    std::snprintf(heading, sizeof heading, "  %-20.20s %3s  %-5.5s   %s", "Form", "No.", "Line",
                  "Finding ($: may change the tax)");
    writeLine(4, heading, normalColour());
    setAttribute(normalColour());
    for (int c = 2; c < 2 + Width; ++c) {
        writeCharAt(5, c, Rule);
        writeCharAt(18, c, Rule);
    }
    if (s.findings.empty()) writeLine(FirstRow, "Nothing to review: the return gives no finding.", brightColour());
    for (int i = 0; i < RowsShown; ++i) {
        const int r = s.first + i;
        if (r >= rowCount(s)) break;
        const Row& row = s.rows[static_cast<size_t>(r)];
        writeLine(FirstRow + i, rowText(s, row),
                  r == s.chosen ? ChosenColour : (row.finding < 0 ? brightColour() : normalColour()));
    }
    if (s.first + RowsShown < rowCount(s)) writeLine(17, "  Continued on next page...", normalColour());
    drawDetail(s);
    setAttribute(WhiteOnBlack);
}

constexpr ScreenKeys ReviewKeys{.labels = {LabelHelp, LabelNone, LabelNone, LabelNone, LabelNone, LabelNone, LabelNone, LabelNone, LabelNone, LabelReturn}, .wrap = KeepWrap};

void reviewKeyBar() {
    useScreenKeys(ReviewKeys);
    drawKeyBar();
    setAttribute(WhiteOnBlack);
    drawPage(MenuFields, MenuLabels, &MenuIndex, HeaderPage, 1);
}

bool live(int instance) {
    return instance >= 0 && instance <= openReturn().table.lastInstance && openReturn().table.rec[instance].kind >= 0 &&
           openReturn().table.rec[instance].kind < FormKinds;
}

}  // namespace

int showReviewList(int callerInstance) {
    recalcAll();
    ReviewState s;
    build(s);
    choose(s, 0, 1);
    reviewKeyBar();
    hideCursor();
    int result = -1;
    for (;;) {
        draw(s);
        const int key = readKey();
        if (key == KeyEsc || key == keyF(10)) break;
        if (key == KeyUp) {
            choose(s, s.chosen - 1, -1);
        } else if (key == KeyDown) {
            choose(s, s.chosen + 1, 1);
        } else if (key == KeyPgDn) {
            if (s.first + RowsShown < rowCount(s)) {
                s.first += RowsShown;
                choose(s, s.first, 1);
            }
        } else if (key == KeyPgUp) {
            if (s.first > 0) {
                s.first = std::max(0, s.first - RowsShown);
                choose(s, s.first + RowsShown - 1, -1);
            }
        } else if (key == KeyHome) {
            choose(s, 0, 1);
        } else if (key == KeyEnd) {
            choose(s, rowCount(s) - 1, -1);
        } else if (key == keyF(1)) {
            showHelp();
            reviewKeyBar();
        } else if (key == KeyEnter && s.chosen >= 0) {
            const Finding f = s.findings[static_cast<size_t>(s.rows[static_cast<size_t>(s.chosen)].finding)];
            if (f.instance == callerInstance) {
                result = f.field;
                break;
            }
            if (live(f.instance)) editForm(openReturn(), f.instance, f.field);
            // The copy may have mended its finding, or gone: the review is done again.
            const int at = s.chosen;
            recalcAll();
            build(s);
            s.chosen = -1;
            s.first = 0;
            choose(s, at, 1);
            reviewKeyBar();
            hideCursor();
        } else {
            beep();
        }
    }
    setAttribute(WhiteOnBlack);
    clearWindow(2, 0, 21, ScreenCols - 1);
    showCursor();
    discardTypedAhead();
    return result;
}
