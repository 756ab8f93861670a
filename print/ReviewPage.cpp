// The printed review: its heading with the date and time and the return's name, a count of
// the findings, and each finding under its group with its place, sentence and figures.
#include "print/ReviewPage.h"

#include <cstring>
#include <string>
#include <vector>

#include "calc/Review.h"
#include "input/HeaderTexts.h"
#include "input/KeyMap.h"
#include "print/PrintEngine.h"
#include "print/PrinterDevice.h"

namespace {

constexpr int LinesPerPage = 58;
constexpr int Indent = 4;

struct ReviewPrint {
    int lines = 0;
    int key = 0;
    bool stopped() const { return key == KeyEsc || printerFailed(); }
};

void heading(ReviewPrint& p, bool continued);

// One line of plain text, never read for markers: a caption may hold any character.
void send(ReviewPrint& p, const std::string& text) {
    if (p.stopped()) return;
    if (p.lines >= LinesPerPage) {
        printLine("@", 0, 0);
        p.lines = 0;
        heading(p, true);
    }
    char line[PrintColumns + 1];
    std::memset(line, ' ', PrintColumns);
    std::memcpy(line, text.data(), text.size() < PrintColumns ? text.size() : PrintColumns);
    line[PrintColumns] = 0;
    sendPrintLine(line);
    ++p.lines;
    p.key = pollKey();
}

// The text broken between words into lines of the page, the later ones indented; a
// paragraph that would not end on this page starts on the next.
void paragraph(ReviewPrint& p, const std::string& text, int indent) {
    const std::vector<std::string> lines = wrapWords(text, PrintColumns - indent, PrintColumns - indent - Indent);
    if (p.lines + static_cast<int>(lines.size()) > LinesPerPage) p.lines = LinesPerPage;
    for (size_t i = 0; i < lines.size(); ++i)
        send(p, std::string(static_cast<size_t>(indent + (i > 0 ? Indent : 0)), ' ') + lines[i]);
}

void heading(ReviewPrint& p, bool continued) {
    std::string title = continued ? "REVIEW OF THE RETURN (continued)" : "REVIEW OF THE RETURN";
    const std::string when = std::string(DateText.text) + "  " + TimeText.text;
    if (title.size() + when.size() < PrintColumns)
        title += std::string(PrintColumns - title.size() - when.size(), ' ') + when;
    send(p, title);
    if (p.stopped()) return;
    // The return's names by the heading keyword of the forms' layouts.
    printLine("!NAME", 0, 0);
    ++p.lines;
    send(p, "");
}

}  // namespace

int printReviewPage() {
    // The return as the forms above it printed it: loading recalculated it, and recalculating
    // here could move the figures of a later print of the same return.
    const std::vector<Finding> findings = reviewAsItStands();
    ReviewPrint p;
    heading(p, false);
    const int changing = findingsChangingTax(findings);
    if (findings.empty())
        send(p, "Nothing to review: the return gives no finding.");
    else
        paragraph(p,
                  std::to_string(findings.size()) + (findings.size() == 1 ? " finding" : " findings") + ", " +
                      std::to_string(changing) + (changing == 1 ? " of which" : " of them") +
                      " may change the tax.",
                  0);
    for (int g = 0; g < FindingGroupCount && !p.stopped(); ++g) {
        const FindingGroup group = static_cast<FindingGroup>(g);
        bool headed = false;
        for (const Finding& f : findings) {
            if (f.group != group) continue;
            if (!headed) {
                send(p, "");
                std::string title = findingGroupTitle(group);
                for (char& c : title) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
                send(p, title);
                headed = true;
            }
            paragraph(p, findingText(f) + " It " + taxEffect(f) + ".", 2);
        }
    }
    if (!p.stopped()) printLine("@", 0, 0);
    return p.key;
}
