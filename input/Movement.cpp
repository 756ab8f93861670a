// The cursor movements between fields. Every search is bounded by the set's field count,
// so a page or set without an enterable field ends the search instead of running on.
#include "input/Movement.h"

namespace {

bool enterable(const FieldDef& f) { return f.protectFlag != 'Y'; }
bool open(const FieldDef& f) { return f.protectFlag == 'N'; }
int rowOf(const FieldDef& f) { return f.position / 100; }
int clampPage(int page) { return page < 0 ? 0 : (page >= MaxPages ? MaxPages - 1 : page); }

// Reading order on the screen: by row, then column; fields at one place by their number.
bool readsBefore(const FieldDef* fields, int a, int b) {
    if (fields[a].position != fields[b].position) return fields[a].position < fields[b].position;
    return a < b;
}

struct PageRange {
    int first;
    int last;
};

PageRange rangeOf(const ScreenIndex& index, int page) {
    page = clampPage(page);
    int last = index.lastField[page];
    if (last > index.lastFieldIndex) last = index.lastFieldIndex;
    return {index.firstField[page] < 0 ? 0 : index.firstField[page], last};
}

// The field of the page that reads first (or last) among those that pass `take`; -1 for none.
template <typename Take>
int extreme(const FieldDef* fields, PageRange r, bool firstOne, Take take) {
    int found = -1;
    for (int n = r.first; n <= r.last; ++n) {
        if (!take(n)) continue;
        if (found < 0 || (firstOne ? readsBefore(fields, n, found) : readsBefore(fields, found, n))) found = n;
    }
    return found;
}

}  // namespace

int firstEnterableField(const FieldDef* fields, const ScreenIndex& index, int page) {
    const int found = extreme(fields, rangeOf(index, page), true, [&](int n) { return enterable(fields[n]); });
    if (found >= 0) return found;
    // A page with no field to stop on hands on to the next field that has one.
    const int first = index.firstField[clampPage(page)];
    for (int n = first; n <= index.lastFieldIndex; ++n)
        if (n >= 0 && enterable(fields[n])) return n;
    return first;
}

int lastEnterableField(const FieldDef* fields, const ScreenIndex& index, int page) {
    const int found = extreme(fields, rangeOf(index, page), false, [&](int n) { return enterable(fields[n]); });
    if (found >= 0) return found;
    const int last = index.lastField[clampPage(page)];
    for (int n = last; n >= 0; --n)
        if (n <= index.lastFieldIndex && enterable(fields[n])) return n;
    return last;
}

// The moves within a page follow the reading order of the screen, whatever the order of the
// field records (which the return file, the computations and the print layouts number).
int nextField(const FieldDef* fields, const ScreenIndex& index, int current, int page) {
    const int found = extreme(fields, rangeOf(index, page), true,
                              [&](int n) { return open(fields[n]) && readsBefore(fields, current, n); });
    return found >= 0 ? found : firstEnterableField(fields, index, page);
}

int nextLine(const FieldDef* fields, const ScreenIndex& index, int current, int page) {
    const int row = rowOf(fields[current]);
    const int found = extreme(fields, rangeOf(index, page), true,
                              [&](int n) { return open(fields[n]) && rowOf(fields[n]) > row; });
    return found >= 0 ? found : firstEnterableField(fields, index, page);
}

int prevField(const FieldDef* fields, const ScreenIndex& index, int current, int page) {
    const int found = extreme(fields, rangeOf(index, page), false,
                              [&](int n) { return open(fields[n]) && readsBefore(fields, n, current); });
    return found >= 0 ? found : lastEnterableField(fields, index, page);
}

int nextPage(const FieldDef* fields, const ScreenIndex& index, int page) {
    const int to = page + 1 > index.pageCount ? 1 : page + 1;
    return firstEnterableField(fields, index, to);
}

int prevPage(const FieldDef* fields, const ScreenIndex& index, int page) {
    const int to = page - 1 < 1 ? index.pageCount : page - 1;
    return firstEnterableField(fields, index, to);
}

