// quillon85 fields: every field of a form (of every form) with its index, the name the code
// gives it, its line, caption, type and width, whether it is calculated and what shares it.
#include "shell/FieldsCommand.h"

#include <cctype>
#include <cstdio>
#include <map>
#include <nlohmann/json.hpp>
#include <vector>

#include "calc/Explain.h"
#include "platform/Cp437.h"
#include "screens/Catalogue.h"
#include "screens/LineNames.h"
#include "screens/ScreenLoader.h"
#include "shell/Commands.h"
#include "shell/Startup.h"
#include "screens/Binding.h"

using json = nlohmann::ordered_json;

namespace {

// A field named by its form kind and its index in FormFields[kind]; both are plain indexes, so a
// place stays usable however the field is bound.
struct FieldPlace {
    int kind;
    int field;
};

// Gives CODE:FIELD, so field 79 of form 1040 reads "1040:79". There is no copy number, unlike the
// CODE:COPY:FIELD that show --why takes.
std::string placeText(const FieldPlace& p) { return std::string(formFileCode(p.kind)) + ":" + std::to_string(p.field); }

// The fields bound to each variable, over every form.
std::map<const Value*, std::vector<FieldPlace>> fieldsByVariable() {
    // Keyed by the address valueOf returns: two fields share a variable when they point at the
    // same Value, not when their contents are equal. Unbound fields are skipped, so null is never
    // a key, and each list runs in order of kind, then field.
    std::map<const Value*, std::vector<FieldPlace>> by;
    for (int k = 0; k < FormKinds; ++k)
        for (int n = 0; n <= FormIndex[k].lastFieldIndex && n < MaxFormFields; ++n)
            if (valueOf(FormFields[k][n])) by[valueOf(FormFields[k][n])].push_back({k, n});
    return by;
}

const char* typeWord(char type) {
    switch (type) {
        case '$': return "amount";
        case '%': return "percent";
        case 'N': return "number";
        case 'I': return "count";
        case 'B': return "code";
        case 'Y': return "yes/no";
        case 'A': return "text";
        default: return "other";
    }
}

}  // namespace

int fieldsCommand(const std::string& form, bool asJson) {
    std::string code = form;
    // toupper is undefined for negative values, hence the cast to unsigned char before the call.
    for (char& c : code) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    int only = -1;
    for (int k = 0; k < FormKinds; ++k)
        if (code == formFileCode(k)) only = k;
    // An empty form leaves `only` at -1, which means every form; a code that matches none ends
    // here, before any screen file is read.
    if (!form.empty() && only < 0) {
        std::fprintf(stderr, "quillon85: %s: not a form code (1040, A, WS10 ...)\n", form.c_str());
        return ExitUsage;
    }
    // Every form's screens are loaded even when one form is asked for, because its fields may
    // share variables with fields of the others. This has to come before fieldsByVariable, which
    // walks all kinds.
    for (int k = 0; k < FormKinds; ++k)
        if (!ensureFormScreens(k)) {
            std::fprintf(stderr, "quillon85: %s.S85: %s\n", formFileCode(k), "the screen file cannot be read");
            return ExitFailed;
        }
    const auto sharing = fieldsByVariable();
    if (!asJson) std::printf("FORM  FIELD  NAME                                  LINE   TYPE     WIDTH  CALC  SHARED WITH  CAPTION\n");
    // With `only` at 3 the loop runs for k = 3 alone; at -1 it runs from 0 to FormKinds - 1.
    for (int k = only < 0 ? 0 : only; k < (only < 0 ? FormKinds : only + 1); ++k) {
        for (int n = 0; n <= FormIndex[k].lastFieldIndex && n < MaxFormFields; ++n) {
            const FieldDef& f = FormFields[k][n];
            const LineName* name = lineNameOf(k, n);
            // The line from the name table wins over the screen file's reference, which may be
            // null and then becomes "".
            const std::string line = name ? name->line : (f.lineRef ? f.lineRef : "");
            const std::string caption = lineCaption(k, n);
            const bool calculated = markedCalculated(k, n);
            std::vector<std::string> shared;
            // at() finds its key because the map was built over the same kinds and index bounds;
            // the field itself is in that list and is left out.
            if (valueOf(f))
                for (const FieldPlace& p : sharing.at(valueOf(f)))
                    if (p.kind != k || p.field != n) shared.push_back(placeText(p));
            if (asJson) {
                json o = {{"form", formFileCode(k)},
                          {"index", n},
                          {"name", name ? name->name : ""},
                          {"line", line},
                          {"caption", cp437ToUtf8(caption.c_str(), caption.size())},
                          {"type", std::string(1, f.type)},
                          {"width", f.width},
                          {"calculated", calculated},
                          {"overridable", calculated},
                          {"sharedWith", shared}};
                if (f.supportKind > 0) o["supportedBy"] = formFileCode(f.supportKind);
                std::printf("%s\n", o.dump().c_str());
                continue;
            }
            std::string shares;
            for (const std::string& s : shared) shares += (shares.empty() ? "" : " ") + s;
            // The caption comes last and unpadded: printf counts bytes, so its multi-byte UTF-8
            // characters would push later columns out of line.
            std::printf("%-5s %5d  %-36s  %-5s  %-7s  %5d  %-4s  %-11s  %s\n", formFileCode(k), n,
                        name ? name->name : "-", line.empty() ? "-" : line.c_str(), typeWord(f.type), f.width,
                        calculated ? "C" : "", shares.empty() ? "-" : shares.c_str(),
                        cp437ToUtf8(caption.c_str(), caption.size()).c_str());
        }
    }
    return ExitOk;
}
