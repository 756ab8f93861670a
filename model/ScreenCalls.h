// The screen services the model calls: messages on row 23 and blanking a field table.
// Until the screen layer provides them, quiet stand-ins keep the model usable on its own.
#pragma once

#include "screens/Catalogue.h"

#if __has_include("screens/Messages.h")
#include "screens/Messages.h"
#else
// Takes the message, field-blanking and number-text routines from their own headers where these
// exist at compile time and supplies inline substitutes otherwise, each chosen separately. The
// substitute for messages discards its number and shows nothing.
inline void showMessage(int) {}
#endif

#if __has_include("screens/ScreenLoader.h")
#include "screens/ScreenLoader.h"
#else
#include <cstring>
// Page 0 covers the whole table, another page the inclusive range given by the index. Unbound
// fields still lose their override and link.
inline void resetFields(FieldDef* fields, ScreenIndex* index, int page) {
    const int first = page == 0 ? 0 : index->firstField[page];
    const int last = page == 0 ? index->lastFieldIndex : index->lastField[page];
    for (int n = first; n <= last && n < MaxFormFields; ++n) {
        FieldDef& f = fields[n];
        f.overridden = 'N';
        f.supportLink = 0;
        if (!f.data) continue;
        Value& v = *f.data;
        switch (f.type) {
            case 'A': std::memset(v.text, ' ', f.width); v.text[f.width] = 0; break;
            case 'Y': v.text[0] = '_'; break;
            case 'B': v.text[0] = ' '; break;
            case 'I': v.integer = 0; break;
            default: v.number = 0.0f;
        }
    }
}
#endif

#if __has_include("screens/NumberText.h")
#include "screens/NumberText.h"
#else
#include <cmath>
#include <cstdio>
// Zero gives blanks. At width 10 with 2 decimals, 1234.5 becomes 1234.50 after three blanks; at
// width 5 it becomes five asterisks. Without decimals the fraction is dropped, not rounded.
inline void formatAmount(float value, char* dest, int width, int decimals) {
    if (value == 0.0f) {
        std::memset(dest, ' ', width);
        dest[width] = 0;
        return;
    }
    char text[40];
    std::snprintf(text, sizeof text, decimals > 0 ? "%.2f" : "%.0f", decimals > 0 ? value : std::trunc(value));
    const int len = static_cast<int>(std::strlen(text));
    if (width > 0 && len > width) {
        std::memset(dest, '*', width);
        dest[width] = 0;
        return;
    }
    std::snprintf(dest, width + 1 > 1 ? width + 1 : 40, "%*s", width, text);
}
#endif
