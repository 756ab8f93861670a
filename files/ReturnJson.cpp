// The JSON form of a return: its header texts and every copy with its place in the tree and
// its fields, written from the return in memory and built back into it with the model's calls.
#include "files/ReturnJson.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <nlohmann/json.hpp>
#include <set>
#include <vector>

#include "calc/Recalc.h"
#include "files/ReturnFile.h"
#include "input/FieldRules.h"
#include "input/HeaderTexts.h"
#include "model/BlankReturn.h"
#include "model/Copies.h"
#include "model/InstanceTable.h"
#include "platform/Cp437.h"
#include "screens/Catalogue.h"
#include "screens/LineNames.h"
#include "screens/ScreenLoader.h"
#include "screens/lines/1040.h"
#include "screens/lines/2106.h"
#include "screens/lines/C.h"
#include "screens/lines/SE.h"
#include "screens/Binding.h"

using json = nlohmann::ordered_json;

namespace {

json fieldValue(const FieldDef& f) {
    const Value& v = *valueOf(f);
    switch (f.type) {
        case 'A': return jsonText(v.text, static_cast<size_t>(fieldTextWidth(f)));
        case 'B':
        case 'Y': return cp437ToUtf8(v.text, 1);
        case 'I': return v.integer;
        default: return jsonAmount(v.number);
    }
}

// Gives an empty text both for an index out of range and for a field without a line reference.
// Writer and checkLine both go through here, so the empty "line" written for such a field matches
// again on the way in.
const char* lineOf(int kind, int field) {
    if (kind < 0 || kind >= FormKinds || field < 0 || field >= MaxFormFields) return "";
    const char* ref = FormFields[kind][field].lineRef;
    return ref ? ref : "";
}

json copyJson(int index) {
    const FormInstance& r = openReturn().table.rec[index];
    json copy = {{"form", formFileCode(r.kind)}, {"copy", r.copy}, {"name", jsonText(r.name, 20)}};
    if (index > 0)
        copy["attachedTo"] = {{"form", formFileCode(r.parentKind)},
                              {"copy", r.parentCopy},
                              {"field", r.parentField},
                              {"line", lineOf(r.parentKind, r.parentField)}};
    selectForm(r.kind);
    makeCurrent(r.kind, index);
    json fields = json::array();
    for (int n = 0; n <= FormIndex[r.kind].lastFieldIndex && n < MaxFormFields; ++n) {
        const FieldDef& f = FormFields[r.kind][n];
        // A line a new return fills in is written blank too: import starts from a new return.
        const bool defaulted = r.copy == 1 && startsWithDefault(r.kind, n);
        if (!valueOf(f) || !(fieldRecordDue(f) || defaulted)) continue;
        json field = {{"index", n}};
        if (const LineName* name = lineNameOf(r.kind, n)) field["name"] = name->name;
        field["line"] = lineOf(r.kind, n);
        field["value"] = fieldValue(f);
        if (overrideOf(f) != 'N') field["override"] = true;
        fields.push_back(field);
    }
    copy["fields"] = fields;
    return copy;
}

// ---- Building a return from its JSON form ----

struct BuildError {
    std::string text;
};

// Abandons the build by throwing to returnFromJson, which hands the text to its caller. The place
// goes in front: "copies[2]" and "a copy must be an object" give "copies[2]: a copy must be an
// object". An empty place stands for the document itself.
[[noreturn]] void refuse(const std::string& where, const std::string& what) {
    throw BuildError{where.empty() ? what : where + ": " + what};
}

// Stops a misspelt optional key, such as "overide", from being dropped unnoticed. Callers check
// first that they hold an object.
void onlyKeys(const json& object, std::initializer_list<const char*> keys, const std::string& where) {
    for (const auto& item : object.items()) {
        bool known = false;
        for (const char* k : keys) known = known || item.key() == k;
        if (!known) refuse(where, "unknown key \"" + item.key() + "\"");
    }
}

// The result refers into the parsed document, so it is good only as long as that document lives.
const json& member(const json& object, const char* key, const std::string& where) {
    const auto it = object.find(key);
    if (it == object.end()) refuse(where, std::string("\"") + key + "\" is missing");
    return *it;
}

// An optional text member: "" when it is not there.
std::string textMember(const json& object, const char* key, const std::string& where, size_t most) {
    const auto it = object.find(key);
    if (it == object.end()) return "";
    const json& value = *it;
    // A null is refused here too; only a key that is absent counts as not given.
    if (!value.is_string()) refuse(where, std::string("\"") + key + "\" must be a text");
    std::string bytes;
    if (!utf8ToCp437(value.get<std::string>(), &bytes))
        refuse(where, std::string("\"") + key + "\" holds a character the PC cannot show");
    // The limit is compared after conversion, in code page bytes: an é is two bytes in UTF-8 but
    // counts as one. Callers rely on this limit when they copy into fixed buffers.
    if (bytes.size() > most)
        refuse(where, std::string("\"") + key + "\" is longer than " + std::to_string(most) + " characters");
    return bytes;
}

long integerMember(const json& object, const char* key, const std::string& where, long low, long high) {
    const json& value = member(object, key, where);
    // 3 passes, but 3.0 is parsed as a floating-point number and is refused.
    if (!value.is_number_integer()) refuse(where, std::string("\"") + key + "\" must be a whole number");
    const long n = value.get<long>();
    if (n < low || n > high)
        refuse(where, std::string("\"") + key + "\" must lie between " + std::to_string(low) + " and " +
                          std::to_string(high));
    return n;
}

// The kind of a form code, its screen file read.
int kindOfCode(const std::string& code, const std::string& where) {
    for (int k = 0; k < FormKinds; ++k) {
        if (code != formFileCode(k)) continue;
        // The screen file is read before the kind is handed out, because callers go straight on to
        // the kind's field count and line references.
        if (!ensureFormScreens(k)) refuse(where, "the screen file " + code + ".S85 cannot be read");
        return k;
    }
    refuse(where, "no form has the code \"" + code + "\"");
}

// The line is optional, but when given it must agree with the field index. This catches an index
// edited by hand that would put a value in the wrong field.
void checkLine(const json& object, int kind, int field, const std::string& where) {
    const auto it = object.find("line");
    if (it == object.end()) return;
    if (!it->is_string()) refuse(where, "\"line\" must be a text");
    const std::string want = lineOf(kind, field);
    if (it->get<std::string>() != want)
        refuse(where, "field " + std::to_string(field) + " of " + formFileCode(kind) + " is line \"" + want +
                          "\", not \"" + it->get<std::string>() + "\"");
}

// A field as the JSON form gives it: its copy and index, the value converted to the field's
// type, the override, and where it stands in the text (for the messages).
struct GivenField {
    int instance;
    int field;
    Value value;
    bool override;
    std::string where;
    double number;  // an amount as written, before single precision rounds it
};

// The value converted to the field's type, over what the field holds; the type and the width
// are checked here, everything else the field demands by setFieldValue.
Value convertValue(const FieldDef& f, const json& value, const std::string& where, double* number) {
    Value v = *valueOf(f);
    switch (f.type) {
        case 'A': {
            if (!value.is_string()) refuse(where, "the value must be a text");
            std::string bytes;
            if (!utf8ToCp437(value.get<std::string>(), &bytes)) refuse(where, "the text holds a character the PC cannot show");
            const size_t width = static_cast<size_t>(fieldTextWidth(f));
            if (bytes.size() > width) refuse(where, "the text is longer than the field's " + std::to_string(width) + " characters");
            std::memset(v.text, ' ', width);
            std::memcpy(v.text, bytes.data(), bytes.size());
            v.text[width] = 0;
            break;
        }
        case 'B':
        case 'Y': {
            std::string bytes;
            if (!value.is_string() || !utf8ToCp437(value.get<std::string>(), &bytes) || bytes.size() != 1)
                refuse(where, "the value must be one character");
            v.text[0] = bytes[0];
            break;
        }
        case 'I':
            if (!value.is_number_integer() || value.get<long>() < -32768 || value.get<long>() > 32767)
                refuse(where, "the value must be a whole number from -32768 to 32767");
            v.integer = static_cast<int16_t>(value.get<long>());
            break;
        default: {
            if (!value.is_number()) refuse(where, "the value must be a number");
            *number = value.get<double>();
            v.number = static_cast<float>(*number);
            if (!std::isfinite(v.number)) refuse(where, "the amount " + value.dump() + " is too large for any field");
        }
    }
    return v;
}

// "field 30 (line 7a)", or "field 2" for a field without a line of the form.
std::string fieldPlace(int kind, int field) {
    const std::string line = lineOf(kind, field);
    return "field " + std::to_string(field) + (line.empty() ? "" : " (line " + line + ")");
}

// The field an entry names: its "index" (with a "name" that must be its own), else its
// "name" as `fields` lists it, else a "line" of the form that only it stands on.
long namedField(const json& field, int kind, const std::string& at) {
    const std::string name = textMember(field, "name", at, 80);
    std::string why;
    if (field.contains("index")) {
        const long n = integerMember(field, "index", at, 0, FormIndex[kind].lastFieldIndex);
        const LineName* own = lineNameOf(kind, static_cast<int>(n));
        if (!name.empty() && (!own || name != own->name))
            refuse(at, "field " + std::to_string(n) + " of " + formFileCode(kind) + " is " +
                           (own ? std::string("named ") + own->name : "named nothing") + ", not " + name);
        return n;
    }
    if (!name.empty()) {
        const LineName* named = findLineName(name);
        if (!named || named->kind != kind) refuse(at, std::string(formFileCode(kind)) + " has no field named " + name);
        return named->field;
    }
    if (!field.contains("line")) refuse(at, "\"index\", \"name\" or \"line\" is missing");
    const int n = fieldOfLine(kind, textMember(field, "line", at, 8), &why);
    if (n < 0) refuse(at, why);
    return n;
}

void readFields(int instance, const json& fields, const std::string& where, std::vector<GivenField>* given) {
    const int kind = openReturn().table.rec[instance].kind;
    if (!fields.is_array()) refuse(where, "\"fields\" must be a list");
    std::set<long> seen;
    for (size_t i = 0; i < fields.size(); ++i) {
        const json& field = fields[i];
        std::string at = where + ", fields[" + std::to_string(i) + "]";
        if (!field.is_object()) refuse(at, "a field must be an object");
        onlyKeys(field, {"index", "name", "line", "value", "override"}, at);
        const long n = namedField(field, kind, at);
        at = where + ", " + fieldPlace(kind, static_cast<int>(n));
        if (!seen.insert(n).second) refuse(at, "the field is given twice");
        if (field.contains("index")) checkLine(field, kind, static_cast<int>(n), at);
        FieldDef& f = FormFields[kind][n];
        if (!valueOf(f)) refuse(at, "the field holds no value");
        const auto override = field.find("override");
        if (override != field.end() && !override->is_boolean()) refuse(at, "\"override\" must be true or false");
        GivenField g{instance, static_cast<int>(n), {}, override != field.end() && override->get<bool>(), at, 0};
        g.value = convertValue(f, member(field, "value", at), at, &g.number);
        // Held as given until the whole tree stands: a line's support comes with the copies after.
        *valueOf(f) = g.value;
        overrideOf(f) = g.override ? 'Y' : 'N';
        given->push_back(g);
    }
}

// The copy's name and fields; the copy is the one in memory, as the blank return or the Supp
// key left it (the defaults of a new return included).
void fillCopy(int index, const json& copy, const std::string& where, std::vector<GivenField>* given) {
    const FormInstance& r = openReturn().table.rec[index];
    selectForm(r.kind);
    makeCurrent(r.kind, index);
    // A copy without a name keeps the one it was made with (blanks; zeros for the Form 1040). A
    // name of blanks alone is none: its export, with trailing blanks cut, cannot tell it apart.
    const std::string name = textMember(copy, "name", where, 20);
    if (name.find_first_not_of(' ') != std::string::npos) {
        char* slot = openReturn().table.rec[index].name;
        std::memset(slot, ' ', 20);
        std::memcpy(slot, name.data(), name.size());
        slot[20] = 0;
    }
    const auto fields = copy.find("fields");
    if (fields != copy.end()) readFields(index, *fields, where, given);
}

FieldDef& bringIn(const GivenField& g) {
    const int kind = openReturn().table.rec[g.instance].kind;
    ensureFormScreens(kind);  // the labels say which lines are calculated
    makeCurrent(kind, g.instance);
    return FormFields[kind][g.field];
}

// Every field given is held to what typing demands of it: an entered line to its checks, an
// override to a line that is calculated.
void checkGiven(std::vector<GivenField>& given) {
    for (GivenField& g : given) {
        FieldDef& f = bringIn(g);
        const int kind = openReturn().table.rec[g.instance].kind;
        if (g.override && !markedCalculated(kind, g.field))
            refuse(g.where, "the line is not calculated, so it cannot be overridden");
        if (calculatedLine(kind, g.field) && !g.override) continue;
        // A number as written, before single precision rounds its decimals away.
        const bool cents = f.type == '$' || f.type == '%';
        if (!g.override && holdsNumber(f) && decimalsWritten(g.number) > (cents ? 2 : 0))
            refuse(g.where, "the amount " + json(g.number).dump() +
                                (cents ? " has more than two decimals" : " is not a whole number"));
        if (const FieldRefusal refusal = setFieldValue(kind, g.field, g.value)) refuse(g.where, refusal.reason);
        g.value = *valueOf(f);  // as typing keeps it (method codes in capitals)
    }
}

// The owner line of a Schedule C, a Schedule SE or a Form 2106 that is not given says "1" on a
// return not filed jointly, as the form editor answers it when the copy is first opened.
void ownersAsOpened(const std::vector<GivenField>& given) {
    const FieldDef& status = FormFields[f1040::Kind][f1040::FilingStatus.field];
    if (!valueOf(status) || valueOf(status)->text[0] == '2') return;
    for (int i = 1; i <= openReturn().table.lastInstance; ++i) {
        const int kind = openReturn().table.rec[i].kind;
        for (Code owner : {sch_c::Owner, sch_se::Owner, f2106::Owner}) {
            if (owner.kind != kind) continue;
            bool stated = false;
            for (const GivenField& g : given) stated = stated || (g.instance == i && g.field == owner.field);
            if (stated) continue;
            makeCurrent(kind, i);
            if (Value* held = valueOf(FormFields[kind][owner.field])) held->text[0] = '1';
        }
    }
}

bool sameValue(const FieldDef& f, const Value& a, const Value& b) {
    switch (f.type) {
        case 'A': return std::strncmp(a.text, b.text, static_cast<size_t>(fieldTextWidth(f))) == 0;
        case 'B':
        case 'Y': return a.text[0] == b.text[0];
        case 'I': return a.integer == b.integer;
        default: return a.number == b.number;
    }
}

// The computed return holds every value given: a calculated line given without an override
// must be what the computation gives there, not be dropped for it.
void checkComputed(const std::vector<GivenField>& given) {
    for (const GivenField& g : given) {
        const FieldDef& f = bringIn(g);
        if (sameValue(f, *valueOf(f), g.value)) continue;
        Value held = *valueOf(f);
        *valueOf(f) = g.value;
        const std::string wanted = fieldValue(f).dump();
        *valueOf(f) = held;
        refuse(g.where, "the line is calculated: the return computes " + fieldValue(f).dump() + " there, not " + wanted);
    }
}

// A further copy attached to its line, made as the Supp key makes it; returns its index.
int attachCopy(int kind, long copyNumber, const json& copy, const std::string& where) {
    const json& to = member(copy, "attachedTo", where);
    const std::string at = where + ", attachedTo";
    if (!to.is_object()) refuse(at, "\"attachedTo\" must be an object");
    onlyKeys(to, {"form", "copy", "field", "line"}, at);
    const std::string code = textMember(to, "form", at, 8);
    if (code.empty()) refuse(at, "\"form\" is missing");
    const int parentKind = kindOfCode(code, at);
    const long parentCopy = integerMember(to, "copy", at, 1, MaxInstances);
    if (parentCopy > copiesOf(parentKind).copyCount)
        refuse(at, "there is no copy " + std::to_string(parentCopy) + " of " + code + " before this one");
    const int parent = findCopy(parentKind, static_cast<int>(parentCopy));
    const long field = integerMember(to, "field", at, 0, FormIndex[parentKind].lastFieldIndex);
    checkLine(to, parentKind, static_cast<int>(field), at);
    if (FormFields[parentKind][field].supportKind != kind)
        refuse(at, std::string("line \"") + lineOf(parentKind, static_cast<int>(field)) + "\" of " + code +
                       " is not supported by " + formFileCode(kind));
    if (copyNumber != copiesOf(kind).copyCount + 1)
        refuse(where, "copy " + std::to_string(copyNumber) + " of " + formFileCode(kind) + " comes where copy " +
                          std::to_string(copiesOf(kind).copyCount + 1) + " is due");
    selectForm(parentKind);
    makeCurrent(parentKind, parent);
    const int index = addInstance(kind, parent, static_cast<int>(field));
    if (index <= 0) refuse(where, std::string("no more copies of ") + formFileCode(kind) + " fit in a return");
    return index;
}

// out needs room for n + 1 bytes, and bytes must be no longer than n; the limits given to
// textMember in build match the lengths passed here.
void copyHeaderText(char* out, const std::string& bytes, size_t n) {
    std::memset(out, ' ', n);
    std::memcpy(out, bytes.data(), bytes.size());
    out[n] = 0;
}

void build(const json& doc) {
    if (!doc.is_object()) refuse("", "the return must be a JSON object");
    onlyKeys(doc, {"description", "date", "time", "copies"}, "");
    const std::string description = textMember(doc, "description", "", 25);
    const std::string date = textMember(doc, "date", "", 8);
    const std::string time = textMember(doc, "time", "", 5);
    const json& copies = member(doc, "copies", "");
    if (!copies.is_array() || copies.empty()) refuse("", "\"copies\" must be a list that starts with the Form 1040");
    if (copies.size() > static_cast<size_t>(MaxInstances))
        refuse("", "a return holds at most " + std::to_string(MaxInstances) + " copies");

    // The blank return of a new one, with its defaults, as menu choice 1 opens it: every
    // form's screen file read first, so that every field is blanked by its type.
    for (int kind = 0; kind < FormKinds; ++kind) ensureFormScreens(kind);
    blankReturn(openReturn());
    startNewReturnTable();
    std::vector<GivenField> given;
    for (size_t i = 0; i < copies.size(); ++i) {
        const json& copy = copies[i];
        std::string where = "copies[" + std::to_string(i) + "]";
        if (!copy.is_object()) refuse(where, "a copy must be an object");
        const std::string code = textMember(copy, "form", where, 8);
        if (code.empty()) refuse(where, "\"form\" is missing");
        const int kind = kindOfCode(code, where);
        const long number = integerMember(copy, "copy", where, 1, MaxInstances);
        where += " (" + code + " copy " + std::to_string(number) + ")";
        onlyKeys(copy, {"form", "copy", "name", "attachedTo", "fields"}, where);
        int index = 0;
        if (i == 0) {
            if (kind != Kind1040 || number != 1) refuse(where, "the first copy must be copy 1 of the Form 1040");
            if (copy.contains("attachedTo")) refuse(where, "the Form 1040 is attached to nothing");
        } else {
            if (kind == Kind1040) refuse(where, "a return holds one Form 1040");
            index = attachCopy(kind, number, copy, where);
        }
        fillCopy(index, copy, where, &given);
    }
    checkGiven(given);
    ownersAsOpened(given);
    copyHeaderText(DateText.text, date, 8);
    copyHeaderText(TimeText.text, time, 5);
    copyHeaderText(openReturn().description, description, 25);
    recalcEveryInstance(openReturn());
    checkComputed(given);
    selectForm(Kind1040);
    makeCurrent(Kind1040, 0);
}

}  // namespace

std::string jsonText(const char* text, size_t width) {
    // Stops at a zero byte or at the width, so a name of zeros gives an empty text, which fillCopy
    // in turn takes as no name given.
    size_t n = strnlen(text, width);
    while (n > 0 && text[n - 1] == ' ') --n;
    return cp437ToUtf8(text, n);
}

json jsonAmount(float value) {
    char text[32];
    // to_chars writes no terminator, and strtod needs one; the call above keeps the last byte free
    // for it.
    const auto end = std::to_chars(text, text + sizeof text - 1, value).ptr;
    *end = 0;
    const double brief = std::strtod(text, nullptr);
    // The brief form is used only if narrowing it gives the same float again; otherwise the value
    // is widened exactly, at the cost of more digits.
    return static_cast<float>(brief) == value ? json(brief) : json(static_cast<double>(value));
}

std::string returnToJson(TaxReturn& r) {
    const ReturnInUse use(r);
    // Laid out for reading and editing: the header, then each copy with one field a line.
    const json header = {{"description", jsonText(r.description, 25)},
                         {"date", cp437ToUtf8(DateText.text, strnlen(DateText.text, 8))},
                         {"time", cp437ToUtf8(TimeText.text, strnlen(TimeText.text, 5))}};
    std::string text = "{\n";
    for (const auto& item : header.items())
        text += "  " + json(item.key()).dump() + ": " + item.value().dump() + ",\n";
    text += "  \"copies\": [\n";
    for (int i = 0; i <= r.table.lastInstance; ++i) {
        json copy = copyJson(i);
        const json fields = copy["fields"];
        copy.erase("fields");
        std::string head = copy.dump();
        head.pop_back();  // the closing brace: the fields follow
        text += "    " + head + ",\"fields\":[";
        for (size_t n = 0; n < fields.size(); ++n) text += (n ? ",\n      " : "\n      ") + fields[n].dump();
        text += fields.empty() ? "]}" : "\n    ]}";
        text += i < r.table.lastInstance ? ",\n" : "\n";
    }
    text += "  ]\n}\n";
    return text;
}

namespace {

// The library's message without its tag: "[json.exception.parse_error.101] parse error at ..."
std::string untagged(const char* what) {
    const char* tagEnd = std::strchr(what, ']');
    return tagEnd && tagEnd[1] == ' ' ? tagEnd + 2 : what;
}

// Where parsing stopped, for the failures the parser reports without a place (a number too
// large for any double): a reader that keeps nothing but the place and the reason.
struct ParseFailure : nlohmann::json_sax<json> {
    size_t at = 0;
    std::string why;
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& e) override {
        at = position;
        why = untagged(e.what());
        return false;
    }
};

// "parse error at line 3, column 12: number overflow parsing '1e999'", as the parser words
// the failures it places itself.
std::string placedFailure(const std::string& text, const std::string& fallback) {
    ParseFailure failure;
    json::sax_parse(text, &failure);
    if (failure.why.empty()) return fallback;
    if (failure.why.compare(0, 11, "parse error") == 0) return failure.why;
    const size_t at = failure.at < text.size() ? failure.at : text.size();
    const size_t lineStart = text.rfind('\n', at == 0 ? 0 : at - 1);
    const size_t line = 1 + static_cast<size_t>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n'));
    const size_t column = lineStart == std::string::npos ? at : at - lineStart - 1;
    return "parse error at line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + failure.why;
}

}  // namespace

bool returnFromJson(TaxReturn& r, const std::string& text, std::string* error) {
    const ReturnInUse use(r);
    try {
        build(json::parse(text));
        return true;
    } catch (const json::parse_error& e) {
        *error = untagged(e.what());
    } catch (const BuildError& e) {
        *error = e.text;
    } catch (const json::exception& e) {
        *error = placedFailure(text, untagged(e.what()));
    }
    return false;
}
