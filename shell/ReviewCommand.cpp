// check --review: each saved return loaded as the other commands load it, reviewed, and its
// findings written by group as text, or as one JSON object a file.
#include "shell/ReviewCommand.h"

#include <cstdio>

#include <nlohmann/json.hpp>

#include "calc/Review.h"
#include "screens/Catalogue.h"
#include "shell/CommandOutput.h"
#include "shell/Commands.h"
#include "shell/Startup.h"

namespace {

using json = nlohmann::ordered_json;

void out(const std::string& line) { writeLine(line); }

// "overridden", "missing", "contradiction", "slip".
const char* groupName(FindingGroup g) {
    switch (g) {
        case FindingGroup::Overridden: return "overridden";
        case FindingGroup::Missing: return "missing";
        case FindingGroup::Contradiction: return "contradiction";
        case FindingGroup::Slip: return "slip";
    }
    // A value outside the four groups gives an empty name instead of falling off the end of the
    // function.
    return "";
}

// A file without findings gets a single line. Otherwise the heading counts all findings, as in "x:
// 1 finding, 0 may change the tax", and the list is walked once for each group, so findings come
// out grouped whatever order they arrive in.
void writeText(const std::string& file, const std::vector<Finding>& findings) {
    const int changing = findingsChangingTax(findings);
    if (findings.empty()) {
        out(file + ": no findings");
        return;
    }
    out(file + ": " + std::to_string(findings.size()) + (findings.size() == 1 ? " finding, " : " findings, ") +
        std::to_string(changing) + " may change the tax");
    for (int g = 0; g < FindingGroupCount; ++g) {
        const FindingGroup group = static_cast<FindingGroup>(g);
        // The title waits for the first finding of its group, so a group without findings prints
        // no bare title.
        bool headed = false;
        for (const Finding& f : findings) {
            if (f.group != group) continue;
            if (!headed) out(std::string("  ") + findingGroupTitle(group));
            headed = true;
            out("    " + findingText(f) + " [" + taxEffect(f) + "]");
        }
    }
}

void writeJson(const std::string& file, const std::vector<Finding>& findings) {
    // An explicit array, because a default json value is null: a file without findings then shows
    // "findings" as [] and not as null.
    json list = json::array();
    for (const Finding& f : findings) {
        json item = {{"kind", f.kindName},
                     {"group", groupName(f.group)},
                     {"form", formFileCode(f.formKind)},
                     {"copy", f.copy}};
        // A negative field number means the finding has no field; the key is left out so that a
        // consumer never sees a negative index.
        if (f.field >= 0) item["field"] = f.field;
        item["line"] = f.lineRef;
        item["caption"] = f.caption;
        item["sentence"] = f.sentence;
        if (!f.figures.empty()) item["figures"] = f.figures;
        item["mayChangeTax"] = f.mayChangeTax;
        list.push_back(item);
    }
    out(json{{"file", file}, {"findings", list}, {"mayChangeTax", findingsChangingTax(findings)}}.dump());
}

}  // namespace

// The status only ever moves from ExitOk to ExitFailed, so a later file that loads well cannot
// hide an earlier refusal.
int reviewCommand(const std::vector<std::string>& files, const ReviewOptions& options) {
    int status = ExitOk;
    for (const std::string& file : files) {
        if (!loadCommandFile(file)) {
            status = ExitFailed;
            continue;
        }
        // The review reads the open return, so it has to follow a successful load of this file.
        const std::vector<Finding> findings = reviewReturn(openReturn());
        if (options.json)
            writeJson(file, findings);
        else
            writeText(file, findings);
        if (options.strict && findingsChangingTax(findings) > 0) status = ExitFailed;
        if (outputBroken()) break;  // a reader that has gone needs no more
    }
    return status;
}
