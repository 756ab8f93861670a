// Builders for the lines of small screen-definition files used as test fixtures, so each
// test writes its records by field rather than by column.
#pragma once

#include <cstdio>
#include <string>

// A label line: page, row, column (from 1), bright digit, "T", text.
inline std::string labelLine(int page, int row, int col, int bright, const std::string& text) {
    char head[16];
    std::snprintf(head, sizeof head, "%02d%02d%02d%dT", page, row, col, bright);
    return head + text + "\n";
}

// A field line: page, row, column, bright digit, type, protected flag, width, then the rest
// (supporting kind and line reference) as given.
inline std::string fieldLine(int page, int row, int col, int bright, char type, char prot,
                             int width, const std::string& rest = "") {
    char head[16];
    std::snprintf(head, sizeof head, "%02d%02d%02d%d%c%c%02d", page, row, col, bright, type, prot,
                  width);
    return head + rest + "\n";
}
