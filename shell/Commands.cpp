// The commands of the command line on saved returns named by host paths ("-" the standard
// streams): totals, show, print, check, export and import, each returning the exit status.
#include "shell/Commands.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>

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
#include "shell/CommandOutput.h"
#include "shell/CommandTargets.h"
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
int report(const std::string& file, const std::string& message) { return reportFailure(file, message); }

// The same for a step that then gives up: false.
bool fails(const std::string& file, const std::string& message) {
    // The status that report returns is dropped here, because callers of this one pass on a bool
    // and choose the exit status themselves.
    report(file, message);
    return false;
}

// Loads the saved return at a host path ("-" standard input, a pipe copied whole first) as menu
// choice 2 does, recalculated, with its header texts as the return's; "" when it loaded, else
// why it did not.
std::string loadInput(TaxReturn& r, const std::string& path) {
    const ReturnInUse use(r);
    closeWorkFile();
    blankUsedKinds(r);
    if (!createWorkFile()) return describe(lastWorkFileFailure());
    const FileHandle h = hostOpenInput(path.c_str());
    if (h == NoFile) return hostFailure();
    if (!loadReturnFrom(r, h)) return describe(lastFileStatus());
    if (!returnSettled()) return "the computation of the return did not settle";
    const ReturnHeaderTexts& header = lastReadHeader();
    std::memcpy(DateText.text, header.date, sizeof header.date);
    std::memcpy(TimeText.text, header.time, sizeof header.time);
    std::memcpy(r.description, header.description, sizeof header.description);
    return "";
}

// The same, false after reporting why.
bool loadFile(TaxReturn& r, const std::string& path) {
    const std::string refusal = loadInput(r, path);
    return refusal.empty() || fails(path, refusal);
}

// The whole input's bytes ("-" standard input), or false after reporting why.
bool readHostFile(const std::string& path, std::string* bytes) {
    const FileHandle h = hostOpenInput(path.c_str());
    if (h == NoFile) return fails(path, hostFailure());
    char buffer[65536];
    long got;
    while ((got = dosRead(h, buffer, sizeof buffer)) > 0) bytes->append(buffer, static_cast<size_t>(got));
    const int error = errno;
    dosClose(h);
    if (got < 0) return fails(path, std::strerror(error));
    return true;
}

std::string trimmed(const std::string& text) {
    // Only spaces count, not tabs or line ends. For "  12 " the first kept index is 2 and the last
    // is 3, which gives 3 - 2 + 1 = 2 characters. Text of spaces alone has no first index and
    // gives "".
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// An amount as the totals line shows it: whole dollars, here never cut to its width.
std::string totalsAmount(double value) {
    char text[NumberTextRoom(0)];
    formatAmount(static_cast<float>(value), text, 0, 0);
    const std::string shown = trimmed(text);
    // When the formatted amount is blank, a "0" takes its place, so the totals line has a figure
    // after each equals sign.
    return shown.empty() ? "0" : shown;
}

const char* lineRef(int kind, int field) {
    // A field without a line reference has a null pointer here. The empty string lets callers hand
    // the result to "%s" and to JSON without a test.
    const char* ref = FormFields[kind][field].lineRef;
    return ref ? ref : "";
}

// ---- show ----

// The copy and field filter of --form: a kind, and a copy number (0 every copy).
struct FormFilter {
    // The defaults let every copy of every form pass, which is what an empty --form relies on.
    int kind = -1;
    int copy = 0;
};

bool parseFormFilter(const std::string& text, FormFilter* filter) {
    // Success with the filter untouched: no --form means no restriction.
    if (text.empty()) return true;
    const size_t colon = text.find(':');
    // Without a colon the count is npos, and substr then takes the whole text. "a:2" gives the
    // code "A" after the upper-casing and the number "2".
    std::string code = text.substr(0, colon);
    // The cast to unsigned char matters because toupper is undefined for negative values, which a
    // plain char above 127 can be.
    for (char& c : code) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (int k = 0; k < FormKinds; ++k)
        if (code == formFileCode(k)) filter->kind = k;
    if (filter->kind < 0) return false;
    if (colon == std::string::npos) return true;
    const std::string number = text.substr(colon + 1);
    // Digits only, so a sign or a space is refused, and at most three of them, so atoi cannot
    // overflow. "0" gets through here and is refused by the last test, since 0 inside the filter
    // stands for every copy.
    if (number.empty() || number.size() > 3 || number.find_first_not_of("0123456789") != std::string::npos) return false;
    filter->copy = std::atoi(number.c_str());
    return filter->copy >= 1;
}

bool passes(const FormFilter& filter, const FormInstance& r) {
    return filter.kind < 0 || (r.kind == filter.kind && (filter.copy == 0 || r.copy == filter.copy));
}

// The page of the kind that holds the field.
int pageOf(int kind, int field) {
    // A page whose first field is negative is passed over, and a field that no page's range covers
    // falls back to page 0.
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
    if (linkOf(f) > 0) shown.mark = '*';
    if (overrideOf(f) == 'Y') shown.mark = 'O';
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

// The form's own number of a line where its caption begins with one ("37 Taxable income",
// "7a Wages"); "" otherwise.
std::string formLineOf(const std::string& caption) {
    size_t digits = 0;
    while (digits < caption.size() && std::isdigit(static_cast<unsigned char>(caption[digits]))) ++digits;
    if (digits == 0 || digits > 2) return "";
    size_t end = digits;
    if (end < caption.size() && std::islower(static_cast<unsigned char>(caption[end]))) ++end;
    if (end < caption.size() && caption[end] != ' ') return "";
    return caption.substr(0, end);
}

// A number of a field of this type as JSON: a whole number or integer field's count as an
// integer, every other value as the number that reads back as its single-precision value.
json numberJson(double value, char type) {
    if ((type == 'N' || type == 'I') && value == static_cast<double>(static_cast<long>(value)))
        return static_cast<long>(value);
    return jsonAmount(static_cast<float>(value));
}

// A field's value as JSON by its type: amounts as numbers, whole numbers and integers as
// integers, texts and one-character codes as the strings the screen shows.
json typedValue(const FieldDef& f, const std::string& shown) {
    switch (f.type) {
        case '$':
        case '%':
        case 'N': return numberJson(valueOf(f)->number, f.type);
        case 'I': return valueOf(f)->integer;
        default: return shown;
    }
}

// One line of an explanation as JSON: its form and copy, field index, line reference, the
// form's line number where the caption gives one, caption and value.
json explainedLineJson(const LineView& s) {
    json line = json::object();
    if (!s.form.empty()) {
        line["form"] = formFileCode(s.place.kind);
        line["copy"] = s.copy;
    }
    if (!s.form.empty() && s.place.what == PlaceKind::Line) {
        line["index"] = s.place.index;
        // The screen file's reference; the explanation takes the form's own number out of a
        // caption that begins with one when the screen file gives none.
        const std::string reference = lineRef(s.place.kind, s.place.index);
        line["line"] = reference;
        const std::string number = reference.empty() ? s.lineRef : formLineOf(s.caption);
        if (!number.empty()) line["formLine"] = number;
        // The caption whole, as show gives it.
        line["caption"] = reference.empty() && !s.lineRef.empty() ? s.lineRef + " " + s.caption : s.caption;
    } else {
        line["caption"] = s.caption;
    }
    const bool field = s.place.what == PlaceKind::Line && s.place.kind >= 0 && s.place.kind < FormKinds &&
                       s.place.index >= 0 && s.place.index < MaxFormFields;
    if (s.numeric)
        line["value"] = numberJson(s.number, field ? FormFields[s.place.kind][s.place.index].type : '$');
    else
        line["value"] = s.value;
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
    if (!loadFile(openReturn(), options.file)) return ExitFailed;
    int instance = -1;
    for (int i = 0; i <= openReturn().table.lastInstance; ++i)
        if (passes(filter, openReturn().table.rec[i])) instance = i;
    if (instance < 0) return report(options.file, "the return holds no such copy");
    if (field > FormIndex[filter.kind].lastFieldIndex || field >= MaxFormFields)
        return report(options.file, "the form has no field " + std::to_string(field));
    const Explanation e = explainLine(openReturn(), instance, field);
    if (options.json) {
        json inputs = json::array();
        for (const ExplainedInput& in : e.inputs) {
            json i = explainedLineJson(in.line);
            i["entered"] = !in.calculated;
            inputs.push_back(i);
        }
        json o = {{"file", options.file}, {"line", explainedLineJson(e.line)}, {"calculated", e.calculated},
                  {"overridden", e.overridden}, {"supported", e.supported}};
        if (e.overridden || e.supported) o["calculation"] = jsonAmount(static_cast<float>(e.calculationNumber));
        if (e.calculated) o["rule"] = e.rule;
        if (!e.note.empty()) o["note"] = e.note;
        o["inputs"] = inputs;
        writeLine(o.dump());
    } else {
        for (const std::string& line : explanationText(e))
            if (!writeLine(line)) break;
    }
    return ExitOk;
}

// The text padded with blanks to `width` characters as a terminal shows them (each character
// of the PC's set takes one column, whatever its bytes in UTF-8).
std::string padded(const std::string& text, size_t width) {
    size_t shown = 0;
    for (const char c : text) shown += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return shown >= width ? text : text + std::string(width - shown, ' ');
}

std::string rightAligned(long number, int width) {
    const std::string digits = std::to_string(number);
    return digits.size() >= static_cast<size_t>(width) ? digits : std::string(width - digits.size(), ' ') + digits;
}

// The temporary file of a print run that is not to become the printout.
void discard(const std::string& temporary) {
    if (!temporary.empty()) hostDelete(temporary.c_str());
}

bool endsWithPdf(const std::string& path) {
    return path.size() >= 4 && strcasecmp(path.c_str() + path.size() - 4, ".pdf") == 0;
}

// The file's bytes sent on to standard output; false when standard output failed.
bool copyToOutput(const std::string& path) {
    const FileHandle h = hostOpenRead(path.c_str());
    if (h == NoFile) return false;
    char buffer[65536];
    long got;
    bool ok = true;
    while (ok && (got = dosRead(h, buffer, sizeof buffer)) > 0) ok = writeOut(buffer, static_cast<size_t>(got));
    dosClose(h);
    return ok;
}

std::string printerReason() {
    const int error = printerFailure();
    return std::string(MessageTable[MsgPrinterNotReady]) + (error ? std::string(" (") + std::strerror(error) + ")" : "");
}

}  // namespace

bool startCommands() {
    useHeadlessBackend();
    usePrivateWorkFile();
    readSettingsFile();
    if (!allocateTextPools()) return fails("", MessageTable[MsgNoMemory]);
    if (!loadProgramScreens(false))
        return fails("", menuFileFailure().ok()
                             ? std::string(MessageTable[MsgNoScreenFile]) + " (looked in " + placesLookedIn() + ")"
                             : describe(menuFileFailure()));
    // The form screens are read as a return needs them: a one-copy return reads one file.
    bindFields(1);
    bindFields(2);
    return true;
}

int totalsCommand(const std::vector<std::string>& files, bool asJson) {
    int status = ExitOk;
    for (const std::string& file : files) {
        if (!loadFile(openReturn(), file)) {
            status = ExitFailed;
            continue;
        }
        const std::string description = jsonText(openReturn().description, 25);
        if (asJson) {
            const json line = {{"file", file},
                               {"description", description},
                               {"tax", jsonAmount(var(Kind1040, TotalTax).number)},
                               {"refund", jsonAmount(var(Kind1040, Refund).number)},
                               {"balanceDue", jsonAmount(var(Kind1040, BalanceDue).number)},
                               {"adjustedGrossIncome", jsonAmount(var(Kind1040, AdjustedGrossIncome).number)},
                               {"taxableIncome", jsonAmount(var(Kind1040, TaxableIncome).number)}};
            writeLine(line.dump());
        } else {
            std::string line = file + "  " + description + "  TAX = " + totalsAmount(amt(Kind1040, TotalTax));
            if (amt(Kind1040, Refund) > 0)
                line += "  REFUND = " + totalsAmount(amt(Kind1040, Refund));
            else
                line += "  BALANCE DUE = " + totalsAmount(amt(Kind1040, BalanceDue));
            writeLine(line);
        }
        if (outputBroken()) break;  // a reader that has gone needs no more lines
    }
    return status;
}

int checkCommand(const std::vector<std::string>& files, bool asJson) {
    int status = ExitOk;
    for (const std::string& file : files) {
        const std::string refusal = loadInput(openReturn(), file);
        if (!refusal.empty()) status = ExitFailed;
        if (asJson) {
            json line = {{"file", file}, {"status", refusal.empty() ? "ok" : "refused"}};
            if (!refusal.empty()) line["reason"] = refusal;
            if (!writeLine(line.dump())) break;
        } else if (!refusal.empty()) {
            report(file, refusal);
        }
    }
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
    if (!loadFile(openReturn(), options.file)) return ExitFailed;
    json copies = json::array();
    json lines = json::array();
    std::string copyTable = "FORM  COPY  NAME                  ATTACHED TO\n";
    std::string lineTable = "FORM  COPY  FIELD  LINE   MARK  VALUE                      CAPTION\n";
    int shownCopies = 0;
    for (int i = 0; i <= openReturn().table.lastInstance; ++i) {
        const FormInstance& r = openReturn().table.rec[i];
        if (!passes(filter, r)) continue;
        ++shownCopies;
        const char* code = formFileCode(r.kind);
        const std::string name = jsonText(r.name, 20);
        json copy = {{"form", code}, {"copy", r.copy}, {"name", name}};
        std::string attached;
        if (i > 0) {
            copy["attachedTo"] = attachment(r);
            attached = std::string(formFileCode(r.parentKind)) + " copy " + std::to_string(r.parentCopy) + " line " +
                       lineRef(r.parentKind, r.parentField);
        }
        copyTable += trimmed(padded(code, 5) + " " + rightAligned(r.copy, 4) + "  " + padded(name, 20) + "  " + attached) + "\n";
        copies.push_back(copy);

        selectForm(r.kind);
        makeCurrent(r.kind, i);
        for (int n = 0; n <= FormIndex[r.kind].lastFieldIndex && n < MaxFormFields; ++n) {
            const FieldDef& f = FormFields[r.kind][n];
            if (!valueOf(f) || !fieldRecordDue(f)) continue;
            const ShownLine shown = shownLine(r.kind, n);
            const LineName* name = lineNameOf(r.kind, n);
            json line = {{"form", code}, {"copy", r.copy}, {"field", n}, {"name", name ? name->name : ""},
                         {"line", lineRef(r.kind, n)}};
            const std::string number = formLineOf(shown.caption);
            if (!number.empty()) line["formLine"] = number;
            line["caption"] = shown.caption;
            line["value"] = typedValue(f, shown.value);
            line["mark"] = markWord(shown.mark);
            lines.push_back(line);
            lineTable += trimmed(padded(code, 5) + " " + rightAligned(r.copy, 4) + "  " + rightAligned(n, 5) + "  " +
                                 padded(lineRef(r.kind, n), 5) + "  " + shown.mark + "     " + padded(shown.value, 25) +
                                 "  " + shown.caption) +
                         "\n";
        }
    }
    if (shownCopies == 0) return report(options.file, "the return holds no such copy");
    if (options.json)
        writeLine(json{{"file", options.file}, {"copies", copies}, {"lines", lines}}.dump());
    else
        writeOut(copyTable + "\n" + lineTable);
    return ExitOk;
}

int printCommand(const PrintOptions& options) {
    const std::string& to = options.target;
    if (!to.empty() && to[0] == '|' && trimmed(to.substr(1)).empty()) {
        std::fprintf(stderr, "quillon85: --to %s: no command after the |\nRun with --help for more information.\n",
                     to.c_str());
        return ExitUsage;
    }
    if (!options.encoding.empty()) setenv("Q85_PRINTER_ENCODING", options.encoding.c_str(), 1);
    const char* setting = std::getenv("Q85_PRINTER");
    // A file named here, standard output and the default PRN.TXT are printed into a temporary
    // file first, which becomes the printout only when the run went right; a command, a device
    // and the printer that Q85_PRINTER names are written as the full-screen program writes them.
    std::string file = to;
    bool replace = options.force;
    if (to.empty() && !(setting && *setting)) {
        file = "PRN.TXT";  // the printer file, written afresh for each run
        replace = true;
    }
    if (!file.empty() && file[0] == '|') file.clear();
    if (!file.empty() && file != "-" && file != "PRN.TXT" &&
        hostTargetOf(file.c_str(), options.files) == HostTarget::Other)
        file.clear();  // a device such as a printer's
    const std::string printer = !file.empty() ? file : !to.empty() ? to : setting;
    std::string temporary;
    if (!file.empty()) {
        if (file != "-") {
            const std::string refusal = targetRefusal(file, options.files, replace);
            if (!refusal.empty()) return report(file, refusal);
        }
        const char* tmp = std::getenv("TMPDIR");
        const std::string beside = file == "-" ? std::string(tmp && *tmp ? tmp : "/tmp") + "/-" : file;
        hostRemoveStaleTemporaries(beside.c_str());
        const FileHandle h = hostCreateBeside(beside.c_str(), &temporary, endsWithPdf(file) ? ".pdf" : "");
        if (h == NoFile) return report(printer, hostFailure());
        dosClose(h);
        setenv("Q85_PRINTER", temporary.c_str(), 1);
    } else if (!to.empty()) {
        setenv("Q85_PRINTER", to.c_str(), 1);
    }
    if (options.underline) Settings.printOptions[0] = options.underline;
    if (options.alternate) Settings.printOptions[1] = options.alternate;
    Settings.printOptions[2] = 'N';  // nobody is there to press a key at each page
    if (!openPrinterDevice()) {
        discard(temporary);
        return report(printer, printerReason());
    }
    clearLayoutFailure();
    int status = ExitOk;
    for (const std::string& input : options.files) {
        if (!loadFile(openReturn(), input)) {
            status = ExitFailed;
            continue;
        }
        printReturn(options.selection);
        if (printerFailed() || layoutReadFailed()) break;
    }
    const bool failed = printerFailed();
    const bool closed = closePrinterDevice() == 1;
    if (failed || !closed) {
        discard(temporary);
        return report(printer, printerReason());
    }
    if (layoutReadFailed()) {  // a layout whose read failed part way ended the run
        discard(temporary);
        return report("", describe(layoutFailure()));
    }
    if (printerBytesSent() == 0) {
        discard(temporary);
        if (status == ExitOk)
            report("", "nothing to print: --select " + std::to_string(options.selection) +
                           " chooses no form of the returns given");
        return ExitFailed;
    }
    if (file == "-") {
        copyToOutput(temporary);
        discard(temporary);
    } else if (!file.empty() && !publishTarget(temporary, file, replace)) {
        return ExitFailed;
    }
    // A layout missing or unreadable: the rest printed without its forms.
    if (!layoutFailure().ok()) status = report("", describe(layoutFailure()));
    return status;
}

int exportCommand(const std::string& file, const std::string& output, bool force) {
    const bool toOutput = output.empty() || output == "-";
    if (!toOutput) {
        const std::string refusal = targetRefusal(output, {file}, force);
        if (!refusal.empty()) return report(output, refusal);
    }
    if (!loadFile(openReturn(), file)) return ExitFailed;
    const std::string text = returnToJson(openReturn());
    if (toOutput) {
        writeOut(text);
        return ExitOk;
    }
    return writeTarget(output, text, force) ? ExitOk : ExitFailed;
}

int importCommand(const std::string& input, const std::string& file, bool force) {
    const std::string refusal = targetRefusal(file, {input}, force);
    if (!refusal.empty()) return report(file, refusal);
    std::string text;
    if (!readHostFile(input, &text)) return ExitFailed;
    closeWorkFile();
    if (!createWorkFile()) return report(file, describe(lastWorkFileFailure()));
    std::string error;
    if (!returnFromJson(openReturn(), text, &error)) return report(input, error);
    hostRemoveStaleTemporaries(file.c_str());
    const int written = writeReturnToHost(openReturn(), file.c_str(), force);
    if (written < 0) return report(file, "the file exists (--force writes over it)");
    if (written == 0) return report(file, describe(lastFileStatus()));
    return ExitOk;
}

bool loadCommandFile(const std::string& path) { return loadFile(openReturn(), path); }
