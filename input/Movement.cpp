// The cursor movements between fields. Every search is bounded by the set's field count,
// so a page or set without an enterable field ends the search instead of running on.
#include "input/Movement.h"

namespace {

bool enterable(const FieldDef& f) { return f.protectFlag != 'Y'; }
bool open(const FieldDef& f) { return f.protectFlag == 'N'; }
int rowOf(const FieldDef& f) { return f.position / 100; }
int clampPage(int page) { return page < 0 ? 0 : (page >= MaxPages ? MaxPages - 1 : page); }

}  // namespace

bool fieldOnPage(const ScreenIndex& index, int field, int page) {
    page = clampPage(page);
    return index.firstField[page] <= field && field <= index.lastField[page];
}

int firstEnterableField(const FieldDef* fields, const ScreenIndex& index, int page) {
    const int first = index.firstField[clampPage(page)];
    for (int n = first; n <= index.lastFieldIndex; ++n)
        if (n >= 0 && enterable(fields[n])) return n;
    return first;
}

int lastEnterableField(const FieldDef* fields, const ScreenIndex& index, int page) {
    const int last = index.lastField[clampPage(page)];
    for (int n = last; n >= 0; --n)
        if (n <= index.lastFieldIndex && enterable(fields[n])) return n;
    return last;
}

int nextField(const FieldDef* fields, const ScreenIndex& index, int current, int page) {
    const int count = index.lastFieldIndex + 1;
    int n = current;
    for (int step = 0; step < count; ++step) {
        n = n + 1 > index.lastFieldIndex ? 0 : n + 1;
        if (open(fields[n]))
            return fieldOnPage(index, n, page) ? n : firstEnterableField(fields, index, page);
    }
    return firstEnterableField(fields, index, page);
}

int nextLine(const FieldDef* fields, const ScreenIndex& index, int current, int page) {
    const int row = rowOf(fields[current]);
    for (int n = current + 1; n <= index.lastFieldIndex; ++n)
        if (open(fields[n]) && rowOf(fields[n]) != row)
            return fieldOnPage(index, n, page) ? n : firstEnterableField(fields, index, page);
    return firstEnterableField(fields, index, page);
}

int prevField(const FieldDef* fields, const ScreenIndex& index, int current, int page) {
    for (int n = current - 1; n >= 0; --n)
        if (n <= index.lastFieldIndex && open(fields[n]))
            return fieldOnPage(index, n, page) ? n : lastEnterableField(fields, index, page);
    return lastEnterableField(fields, index, page);
}

int nextPage(const FieldDef* fields, const ScreenIndex& index, int page) {
    const int to = page + 1 > index.pageCount ? 1 : page + 1;
    return firstEnterableField(fields, index, to);
}

int prevPage(const FieldDef* fields, const ScreenIndex& index, int page) {
    const int to = page - 1 < 1 ? index.pageCount : page - 1;
    return firstEnterableField(fields, index, to);
}

int pageOf(const ScreenIndex& index, int field) {
    int page = 1;
    while (page < MaxPages && !fieldOnPage(index, field, page)) ++page;
    return page > index.pageCount ? index.pageCount : page;
}
