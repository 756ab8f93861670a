// Statement numbers of a print run, handed out in the order they are first asked for; the
// run numbers them in print order before it prints (numberStatements) and looks them up after.
#include "print/StatementNumbers.h"

#include <vector>

#include "print/PrinterDevice.h"

namespace {

struct Numbered {
    int carrier;
    int field;
};
struct RunNumbers {
    unsigned run = 0;  // the printer run the numbers belong to
    std::vector<Numbered> lines;  // statement n is lines[n - 1]
};
RunNumbers Numbers;

}  // namespace

void resetStatementNumbers() {
    Numbers.run = printerRun();
    Numbers.lines.clear();
}

int findStatementNumber(int carrier, int field) {
    if (Numbers.run != printerRun()) resetStatementNumbers();
    for (size_t i = 0; i < Numbers.lines.size(); ++i)
        if (Numbers.lines[i].carrier == carrier && Numbers.lines[i].field == field) return static_cast<int>(i) + 1;
    return 0;
}

int statementNumberOf(int carrier, int field) {
    if (const int n = findStatementNumber(carrier, field)) return n;
    Numbers.lines.push_back({carrier, field});
    return static_cast<int>(Numbers.lines.size());
}
