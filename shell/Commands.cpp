// The commands of the command line on saved returns named by host paths: totals, show, print,
// check, export and import, each returning the exit status of the program.
#include "shell/Commands.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "calc/Explain.h"
#include "calc/FieldAccess.h"
#include "calc/Recalc.h"
#include "files/ReturnFile.h"
#include "files/ReturnJson.h"
#include "input/HeaderTexts.h"
#include "model/BlankReturn.h"
#include "model/InstanceTable.h"
#include "model/WorkFile.h"
#include "platform/Cp437.h"
#include "platform/Platform.h"
#include "print/PrintEngine.h"
#include "print/PrintOrder.h"
#include "print/PrinterDevice.h"
#include "screens/Binding.h"
#include "screens/Catalogue.h"
#include "screens/Drawing.h"
#include "screens/LineNames.h"
#include "screens/Messages.h"
#include "screens/NumberText.h"
#include "screens/ScreenLoader.h"
#include "screens/Settings.h"
#include "screens/Video.h"
#include "screens/lines/1040.h"
#include "shell/Startup.h"

using json = nlohmann::ordered_json;

namespace {

// Form 1040 lines the totals give besides the totals line itself (the refund is the amount
// overpaid, as on the totals line).
constexpr int AdjustedGrossIncome = f1040::AdjustedGrossIncome.field;
constexpr int TaxableIncome = f1040::TaxableIncome.field;
constexpr int TotalTax = f1040::TotalTax.field;
constexpr int Refund = f1040::Overpaid.field;
constexpr int BalanceDue = f1040::AmountOwed.field;

// "quillon85: FILE: message" on standard error; returns the failure status.
int report(const std::string& file, const std::string& message) {
    std::fprintf(stderr, "quillon85: %s%s%s\n", file.c_str(), file.empty() ? "" : ": ", message.c_str());
    return ExitFailed;
}

// The same for a step that then gives up: false.
bool fails(const std::string& file, const std::string& message) {
    report(file, message);
    return false;
}

void out(const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
}

// Loads the saved return at a host path as menu choice 2 does, recalculated, with its header
// texts as the return's; false after reporting why.
bool loadFile(const std::string& path) {
    closeWorkFile();
    blankReturn();
    if (!createWorkFile()) return fails(path, describe(lastWorkFileFailure()));
    const FileHandle h = hostOpenRead(path.c_str());
    if (h == NoFile) return fails(path, hostFailure());
    if (!loadReturnFrom(h)) return fails(path, describe(lastFileStatus()));
    if (!returnSettled()) return fails(path, "the computation of the return did not settle");
    const ReturnHeaderTexts& header = lastReadHeader();
    std::memcpy(DateText.text, header.date, sizeof header.date);
    std::memcpy(TimeText.text, header.time, sizeof header.time);
    std::memcpy(ReturnDescription, header.description, sizeof header.description);
    return true;
}

// The whole file's bytes, or false after reporting why.
bool readHostFile(const std::string& path, std::string* bytes) {
    const FileHandle h = hostOpenRead(path.c_str());
    if (h == NoFile) return fails(path, hostFailure());
    char buffer[65536];
    long got;
    while ((got = dosRead(h, buffer, sizeof buffer)) > 0) bytes->append(buffer, static_cast<size_t>(got));
    dosClose(h);
    if (got < 0) return fails(path, "cannot be read");
    return true;
}

// Writes the bytes under a host path, whole or not at all.
bool writeHostFile(const std::string& path, const std::string& bytes) {
    std::string temporary;
    const FileHandle h = hostCreateBeside(path.c_str(), &temporary);
    if (h == NoFile) return fails(path, std::string(MessageTable[MsgDriveNotReady]) + " (" + hostFailure() + ")");
    bool ok = dosWrite(h, bytes.data(), bytes.size()) == static_cast<long>(bytes.size());
    ok = dosFlush(h) && ok;
    ok = dosClose(h) && ok;
    if (ok && hostPublish(temporary.c_str(), path.c_str(), true) == 1) return true;
    hostDelete(temporary.c_str());
    return fails(path, MessageTable[MsgCannotWrite]);
}

std::string trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// An amount as the totals line shows it: whole dollars, here never cut to its width.
std::string totalsAmount(double value) {
    char text[NumberTextRoom(0)];
    formatAmount(static_cast<float>(value), text, 0, 0);
    const std::string shown = trimmed(text);
    return shown.empty() ? "0" : shown;
}

const char* lineRef(int kind, int field) {
    const char* ref = FormFields[kind][field].lineRef;
    return ref ? ref : "";
}

// ---- show ----

// The copy and field filter of --form: a kind, and a copy number (0 every copy).
struct FormFilter {
    int kind = -1;
    int copy = 0;
};

bool parseFormFilter(const std::string& text, FormFilter* filter) {
    if (text.empty()) return true;
    const size_t colon = text.find(':');
    std::string code = text.substr(0, colon);
    for (char& c : code) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (int k = 0; k < FormKinds; ++k)
        if (code == formFileCode(k)) filter->kind = k;
    if (filter->kind < 0) return false;
    if (colon == std::string::npos) return true;
    const std::string number = text.substr(colon + 1);
    if (number.empty() || number.size() > 3 || number.find_first_not_of("0123456789") != std::string::npos) return false;
    filter->copy = std::atoi(number.c_str());
    return filter->copy >= 1;
}

bool passes(const FormFilter& filter, const FormInstance& r) {
    return filter.kind < 0 || (r.kind == filter.kind && (filter.copy == 0 || r.copy == filter.copy));
}

// The page of the kind that holds the field.
int pageOf(int kind, int field) {
    const ScreenIndex& index = FormIndex[kind];
    for (int p = 0; p < MaxPages; ++p)
        if (index.firstField[p] <= field && field <= index.lastField[p] && index.firstField[p] >= 0) return p;
    return 0;
}

// What the screen shows of one line: the text of its labels before the field, the marker
// cell three columns to its left and the value.
struct ShownLine {
    std::string caption;
    char mark = ' ';  // 'C' calculated, 'O' overridden, '*' supported
    std::string value;
};

// Draws the labels of the field's page (headless: nothing reaches a terminal) and reads the
// row back as the screen shows it.
ShownLine shownLine(int kind, int field) {
    ensureFormScreens(kind);
    const FieldDef& f = FormFields[kind][field];
    const int page = pageOf(kind, field);
    clearWindow(0, 0, ScreenRows - 1, ScreenCols - 1);
    drawLabels(FormLabels[kind], &FormIndex[kind], page);
    const int row = f.position / 100 - 1;
    const int col = f.position % 100 - 1;
    // The caption starts behind the field before this one on the row.
    int from = 0;
    for (int n = FormIndex[kind].firstField[page]; n <= FormIndex[kind].lastField[page]; ++n) {
        const FieldDef& other = FormFields[kind][n];
        const int otherCol = other.position % 100 - 1;
        if (n != field && other.position / 100 - 1 == row && otherCol < col && otherCol + other.width > from)
            from = otherCol + other.width;
    }
    ShownLine shown;
    const int markerCol = col - 3;
    if (markerCol >= 0 && videoCharAt(row, markerCol) == 'C') shown.mark = 'C';
    if (f.supportLink > 0) shown.mark = '*';
    if (f.overridden == 'Y') shown.mark = 'O';
    std::string caption;
    for (int c = from; c < col && c < ScreenCols; ++c) {
        const bool marker = c == markerCol && videoCharAt(row, c) == 'C';
        caption += marker ? ' ' : static_cast<char>(videoCharAt(row, c));
    }
    shown.caption = cp437ToUtf8(trimmed(caption).c_str(), trimmed(caption).size());
    char text[FieldTextRoom];
    fieldValueText(f, text);
    shown.value = cp437ToUtf8(trimmed(text).c_str(), trimmed(text).size());
    return shown;
}

const char* markWord(char mark) {
    switch (mark) {
        case 'C': return "calculated";
        case 'O': return "overridden";
        case '*': return "supported";
        default: return "";
    }
}

json attachment(const FormInstance& r) {
    return {{"form", formFileCode(r.parentKind)},
            {"copy", r.parentCopy},
            {"field", r.parentField},
            {"line", lineRef(r.parentKind, r.parentField)}};
}

json shownLineJson(const LineView& s) {
    json line = {{"caption", s.caption}, {"value", s.value}};
    if (!s.form.empty()) {
        line["form"] = formFileCode(s.place.kind);
        line["copy"] = s.copy;
        line["line"] = s.lineRef;
    }
    return line;
}

// show --why CODE:COPY:FIELD: the explanation of one line, as text or one JSON object.
int whyCommand(const ShowOptions& options) {
    FormFilter filter;
    const size_t colon = options.why.rfind(':');
    const std::string copyPart = colon == std::string::npos ? "" : options.why.substr(0, colon);
    const std::string fieldPart = colon == std::string::npos ? "" : options.why.substr(colon + 1);
    if (copyPart.find(':') == std::string::npos || !parseFormFilter(copyPart, &filter) || fieldPart.empty() ||
        fieldPart.size() > 3 || fieldPart.find_first_not_of("0123456789") != std::string::npos) {
        std::fprintf(stderr, "quillon85: --why %s: not CODE:COPY:FIELD (as 1040:1:79, a field number as show lists it)\n",
                     options.why.c_str());
        return ExitUsage;
    }
    const int field = std::atoi(fieldPart.c_str());
    if (!loadFile(options.file)) return ExitFailed;
    int instance = -1;
    for (int i = 0; i <= InstanceTable.lastInstance; ++i)
        if (passes(filter, InstanceTable.rec[i])) instance = i;
    if (instance < 0) return report(options.file, "the return holds no such copy");
    if (field > FormIndex[filter.kind].lastFieldIndex || field >= MaxFormFields)
        return report(options.file, "the form has no field " + std::to_string(field));
    const Explanation e = explainLine(instance, field);
    if (options.json) {
        json inputs = json::array();
        for (const ExplainedInput& in : e.inputs) {
            json i = shownLineJson(in.line);
            i["calculated"] = in.calculated;
            inputs.push_back(i);
        }
        json o = {{"file", options.file}, {"line", shownLineJson(e.line)}, {"calculated", e.calculated},
                  {"overridden", e.overridden}, {"supported", e.supported}};
        if (e.overridden || e.supported) o["calculation"] = e.calculation;
        if (e.calculated) o["rule"] = e.rule;
        o["inputs"] = inputs;
        out(o.dump());
    } else {
        for (const std::string& line : explanationText(e)) out(line);
    }
    return ExitOk;
}

}  // namespace

bool startCommands() {
    useHeadlessBackend();
    usePrivateWorkFile();
    readSettingsFile();
    if (!allocateTextPools()) return fails("", MessageTable[MsgNoMemory]);
    if (!loadProgramScreens(false))
        return fails("", menuFileFailure().ok() ? MessageTable[MsgNoScreenFile] : describe(menuFileFailure()));
    // The form screens are read as a return needs them: a one-copy return reads one file.
    bindFields(1);
    bindFields(2);
    return true;
}

int totalsCommand(const std::vector<std::string>& files, bool asJson) {
    int status = ExitOk;
    for (const std::string& file : files) {
        if (!loadFile(file)) {
            status = ExitFailed;
            continue;
        }
        const std::string description = jsonText(ReturnDescription, 25);
        if (asJson) {
            const json line = {{"file", file},
                               {"description", description},
                               {"tax", jsonAmount(var(Kind1040, TotalTax).number)},
                               {"refund", jsonAmount(var(Kind1040, Refund).number)},
                               {"balanceDue", jsonAmount(var(Kind1040, BalanceDue).number)},
                               {"adjustedGrossIncome", jsonAmount(var(Kind1040, AdjustedGrossIncome).number)},
                               {"taxableIncome", jsonAmount(var(Kind1040, TaxableIncome).number)}};
            out(line.dump());
        } else {
            std::string line = file + "  " + description + "  TAX = " + totalsAmount(amt(Kind1040, TotalTax));
            if (amt(Kind1040, Refund) > 0)
                line += "  REFUND = " + totalsAmount(amt(Kind1040, Refund));
            else
                line += "  BALANCE DUE = " + totalsAmount(amt(Kind1040, BalanceDue));
            out(line);
        }
    }
    return status;
}

int checkCommand(const std::vector<std::string>& files) {
    int status = ExitOk;
    for (const std::string& file : files)
        if (!loadFile(file)) status = ExitFailed;
    return status;
}

int showCommand(const ShowOptions& options) {
    if (!options.why.empty()) return whyCommand(options);
    FormFilter filter;
    if (!parseFormFilter(options.form, &filter)) {
        std::fprintf(stderr, "quillon85: --form %s: not a form code (1040, A, WS10 ...) with an optional :COPY\n",
                     options.form.c_str());
        return ExitUsage;
    }
    if (!loadFile(options.file)) return ExitFailed;
    json copies = json::array();
    json lines = json::array();
    std::string copyTable = "FORM  COPY  NAME                  ATTACHED TO\n";
    std::string lineTable = "FORM  COPY  FIELD  LINE   MARK  VALUE                      CAPTION\n";
    int shownCopies = 0;
    for (int i = 0; i <= InstanceTable.lastInstance; ++i) {
        const FormInstance& r = InstanceTable.rec[i];
        if (!passes(filter, r)) continue;
        ++shownCopies;
        const char* code = formFileCode(r.kind);
        const std::string name = jsonText(r.name, 20);
        json copy = {{"form", code}, {"copy", r.copy}, {"name", name}};
        char row[200];
        std::string attached;
        if (i > 0) {
            copy["attachedTo"] = attachment(r);
            attached = std::string(formFileCode(r.parentKind)) + " copy " + std::to_string(r.parentCopy) + " line " +
                       lineRef(r.parentKind, r.parentField);
        }
        std::snprintf(row, sizeof row, "%-5s %4d  %-20s  %s", code, r.copy, name.c_str(), attached.c_str());
        copyTable += trimmed(row) + "\n";
        copies.push_back(copy);

        selectForm(r.kind);
        makeCurrent(r.kind, i);
        for (int n = 0; n <= FormIndex[r.kind].lastFieldIndex && n < MaxFormFields; ++n) {
            const FieldDef& f = FormFields[r.kind][n];
            if (!f.data || !fieldRecordDue(f)) continue;
            const ShownLine shown = shownLine(r.kind, n);
            const LineName* name = lineNameOf(r.kind, n);
            lines.push_back({{"form", code},
                             {"copy", r.copy},
                             {"field", n},
                             {"name", name ? name->name : ""},
                             {"line", lineRef(r.kind, n)},
                             {"caption", shown.caption},
                             {"value", shown.value},
                             {"mark", markWord(shown.mark)}});
            std::snprintf(row, sizeof row, "%-5s %4d  %5d  %-5s  %c     %-25s  %s", code, r.copy, n,
                          lineRef(r.kind, n), shown.mark, shown.value.c_str(), shown.caption.c_str());
            lineTable += trimmed(row) + "\n";
        }
    }
    if (shownCopies == 0) return report(options.file, "the return holds no such copy");
    if (options.json) {
        out(json{{"file", options.file}, {"copies", copies}, {"lines", lines}}.dump());
    } else {
        std::fputs(copyTable.c_str(), stdout);
        std::fputs("\n", stdout);
        std::fputs(lineTable.c_str(), stdout);
    }
    return ExitOk;
}

int printCommand(const PrintOptions& options) {
    if (!options.target.empty()) setenv("Q85_PRINTER", options.target.c_str(), 1);
    const char* setting = std::getenv("Q85_PRINTER");
    const std::string printer = setting && *setting ? setting : "PRN.TXT";
    if (options.underline) Settings.printOptions[0] = options.underline;
    if (options.alternate) Settings.printOptions[1] = options.alternate;
    Settings.printOptions[2] = 'N';  // nobody is there to press a key at each page
    if (!openPrinterDevice()) return report(printer, MessageTable[MsgPrinterNotReady]);
    clearLayoutFailure();
    int status = ExitOk;
    for (const std::string& file : options.files) {
        if (!loadFile(file)) {
            status = ExitFailed;
            continue;
        }
        printReturn(options.selection);
        if (printerFailed() || layoutReadFailed()) break;
    }
    const bool failed = printerFailed();
    const bool closed = closePrinterDevice() == 1;
    if (failed || !closed) return report(printer, MessageTable[MsgPrinterNotReady]);
    if (!layoutFailure().ok()) return report("", describe(layoutFailure()));
    return status;
}

int exportCommand(const std::string& file, const std::string& output) {
    if (!loadFile(file)) return ExitFailed;
    const std::string text = returnToJson();
    if (output.empty() || output == "-") {
        std::fwrite(text.data(), 1, text.size(), stdout);
        return ExitOk;
    }
    return writeHostFile(output, text) ? ExitOk : ExitFailed;
}

int importCommand(const std::string& input, const std::string& file, bool force) {
    std::string text;
    if (!readHostFile(input, &text)) return ExitFailed;
    closeWorkFile();
    if (!createWorkFile()) return report(file, describe(lastWorkFileFailure()));
    std::string error;
    if (!returnFromJson(text, &error)) return report(input, error);
    const int written = writeReturnToHost(file.c_str(), force);
    if (written < 0) return report(file, "the file exists (--force writes over it)");
    if (written == 0) return report(file, describe(lastFileStatus()));
    return ExitOk;
}

bool loadCommandFile(const std::string& path) { return loadFile(path); }
