// Holds every named form line of screens/lines/ against the delivered screen files: the field
// exists in its form, has the type the name gives it and stands on the line the name claims,
// so a renumbered or retyped screen file fails here instead of shifting the computation.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "screens/Catalogue.h"
#include "screens/LineNames.h"
#include "screens/ScreenLoader.h"
#include "screens/lines/1040.h"
#include "screens/lines/C.h"
#include "screens/lines/6251.h"
#include "support/ScreenTables.h"

namespace {

namespace fs = std::filesystem;

const fs::path LinesDir = fs::path(Q85_SOURCE_DIR) / "screens/lines";

// One name as its header declares it.
struct DeclaredLine {
    std::string header;
    std::string typeName;
    std::string name;
    int field;
    std::string line;
};

// The type letter of the fields each kind of name stands for.
char typeLetterOf(const std::string& typeName) {
    if (typeName == "Amount") return Amount::type;
    if (typeName == "Percent") return Percent::type;
    if (typeName == "Number") return Number::type;
    if (typeName == "Count") return Count::type;
    if (typeName == "Code") return Code::type;
    if (typeName == "YesNo") return YesNo::type;
    if (typeName == "Text") return Text::type;
    return 0;
}

int kindOfCode(const std::string& code) {
    for (int k = 0; k < FormKinds; ++k)
        if (code == formFileCode(k)) return k;
    return -1;
}

// A line number as a form prints it: "7", "17b", a heading letter "A", or a column "(b)", "(2)".
bool isLineToken(const std::string& word) {
    static const std::regex token(R"(^(\d{1,2}[a-z]?|[A-Za-z]|\(\d{1,2}\)|\([a-z]\))$)");
    return std::regex_match(word, token);
}

// A label as the screen shows it: "[nn]c" stands for c written n times.
std::string shownText(const char* text) {
    std::string out;
    for (const char* p = text; *p; ++p) {
        if (p[0] == '[' && std::isdigit(static_cast<unsigned char>(p[1])) &&
            std::isdigit(static_cast<unsigned char>(p[2])) && p[3] == ']' && p[4]) {
            out.append(static_cast<size_t>((p[1] - '0') * 10 + (p[2] - '0')), p[4]);
            p += 4;
        } else {
            out += *p;
        }
    }
    return out;
}

// The line numbers shown on one row of a page, left of column `beforeColumn`: each word that
// starts a label or follows two blanks and reads as a line number. The "C" that marks a
// calculated line is no line.
std::vector<std::string> rowTokens(int kind, int page, int row, int beforeColumn) {
    std::vector<std::pair<int, std::string>> found;
    const ScreenIndex& index = FormIndex[kind];
    for (int l = index.firstLabel[page]; l <= index.lastLabel[page]; ++l) {
        const LabelDef& label = FormLabels[kind][l];
        if (!label.text || label.position / 100 != row) continue;
        const std::string text = shownText(label.text);
        const int column = label.position % 100;
        for (size_t i = 0; i < text.size(); ++i) {
            if (text[i] == ' ') continue;
            const bool startsWord = i == 0 || (i >= 2 && text[i - 1] == ' ' && text[i - 2] == ' ');
            const size_t end = std::min(text.find(' ', i), text.size());
            const std::string word = text.substr(i, end - i);
            if (startsWord && column + static_cast<int>(i) < beforeColumn && isLineToken(word) &&
                !(word == "C" && i > 0))
                found.emplace_back(column + static_cast<int>(i), word);
            i = end;
        }
    }
    std::sort(found.begin(), found.end());
    std::vector<std::string> words;
    for (const auto& f : found) words.push_back(f.second);
    return words;
}

// The lines a field can be said to stand on: its line reference, the line numbers left of it
// on its row, and, where its row shows none of its own (or only a column such as "(2)"), the
// first line number of the nearest row above it on the page, alone and with the column.
std::set<std::string> linesOf(int kind, int page, int n, bool* numbered) {
    const FieldDef& f = FormFields[kind][n];
    const int row = f.position / 100;
    const std::vector<std::string> own = rowTokens(kind, page, row, f.position % 100);
    std::set<std::string> lines(own.begin(), own.end());
    const bool onlyColumns =
        !own.empty() && std::all_of(own.begin(), own.end(), [](const std::string& t) { return t[0] == '('; });
    if (own.empty() || onlyColumns) {
        for (int above = row - 1; above > 0; --above) {
            std::vector<std::string> t = rowTokens(kind, page, above, 100);
            if (onlyColumns) std::erase_if(t, [](const std::string& w) { return w[0] == '('; });
            if (t.empty()) continue;
            lines.insert(t[0]);
            for (const std::string& column : own) lines.insert(t[0] + column);
            break;
        }
    }
    *numbered = !lines.empty();
    if (f.lineRef) lines.insert(f.lineRef);
    return lines;
}

int pageOfField(int kind, int n) {
    const ScreenIndex& index = FormIndex[kind];
    for (int p = 1; p <= index.pageCount; ++p)
        if (n >= index.firstField[p] && n <= index.lastField[p]) return p;
    return -1;
}

// Every name of every header under screens/lines/ but the one that defines the types; a
// declaration the pattern does not read is reported, so no name escapes the check.
std::vector<DeclaredLine> declaredLines(std::vector<std::string>* unread) {
    static const std::regex declaration(R"re(^inline constexpr (\w+) (\w+)\{Kind, (\d+), "([^"]*)"\};)re");
    static const std::regex kindLine(R"(^inline constexpr FormKind Kind = Kind(\w+);)");
    std::vector<DeclaredLine> out;
    for (const auto& entry : fs::directory_iterator(LinesDir)) {
        const std::string header = entry.path().stem().string();
        if (header == "Line") continue;
        std::ifstream in(entry.path());
        std::string text;
        while (std::getline(in, text)) {
            std::smatch m;
            if (std::regex_search(text, m, declaration))
                out.push_back({header, m[1], m[2], std::stoi(m[3]), m[4]});
            else if (std::regex_search(text, m, kindLine)) {
                if (m[1] != header) unread->push_back(header + ": its kind is Kind" + std::string(m[1]));
            } else if (text.find("constexpr") != std::string::npos && text.find('{') != std::string::npos &&
                       text.find('(') == std::string::npos && text.find('[') == std::string::npos)
                unread->push_back(header + ": " + text);
        }
    }
    return out;
}

class FormLines : public ::testing::Test {
protected:
    void SetUp() override {
        resetScreenTables();
        ASSERT_EQ(loadDeliveredScreensFrom(), "");
    }
    void TearDown() override {
        dosResetDrives();
        resetCatalogue();
        resetScreens();
    }
    static std::string loadDeliveredScreensFrom() {
        dosSetDriveFolder('D', Q85_DATA_DIR);
        std::strcpy(Settings.programDir.combined, "D:");
        if (!allocateTextPools()) return "the text pools";
        std::string failed;
        for (int k = 0; k < FormKinds; ++k)
            if (!ensureFormScreens(k)) failed += std::string(" ") + formFileCode(k);
        return failed;
    }
};

TEST_F(FormLines, EveryNameIsTheFieldOfItsFormWithItsTypeAndLine) {
    std::vector<std::string> unread;
    const std::vector<DeclaredLine> names = declaredLines(&unread);
    EXPECT_TRUE(unread.empty()) << unread.front();
    ASSERT_GT(names.size(), 600u);
    for (const DeclaredLine& d : names) {
        SCOPED_TRACE(d.header + " " + d.name);
        const int kind = kindOfCode(d.header);
        ASSERT_GE(kind, 0) << "no form has the code " << d.header;
        ASSERT_TRUE(ensureFormScreens(kind));
        ASSERT_LE(d.field, FormIndex[kind].lastFieldIndex) << "the form has no field " << d.field;
        const FieldDef& f = FormFields[kind][d.field];
        EXPECT_EQ(f.type, typeLetterOf(d.typeName)) << "field " << d.field << " has type " << f.type << ", the name says " << d.typeName;
        bool numbered = false;
        const std::set<std::string> lines = linesOf(kind, pageOfField(kind, d.field), d.field, &numbered);
        if (d.line.empty()) {
            EXPECT_FALSE(numbered) << "field " << d.field << " stands on a numbered line";
        } else {
            std::string shown;
            for (const std::string& l : lines) shown += " " + l;
            EXPECT_TRUE(lines.count(d.line)) << "field " << d.field << " stands on" << shown << ", not " << d.line;
        }
    }
}

TEST_F(FormLines, NoTwoNamesOfAFormShareAField) {
    std::vector<std::string> unread;
    std::set<std::pair<std::string, int>> seen;
    for (const DeclaredLine& d : declaredLines(&unread))
        EXPECT_TRUE(seen.insert({d.header, d.field}).second) << d.header << " names field " << d.field << " twice";
}

// The reading of the screens the check rests on, on fields of the delivered files: a field on
// a numbered row, one on a row that continues the line above, a column of a line, a heading
// item, and a calculated line whose "C" marker is no line.
TEST_F(FormLines, TheLineOfAFieldIsReadFromItsRow) {
    struct Case {
        int kind;
        int field;
        const char* stands;     // a line the field stands on ("" for none)
        const char* notStands;  // a line it does not stand on
    };
    const Case cases[] = {
        {Kind1040, f1040::WagesYou.field, "7a", "8"},
        {Kind1040, f1040::WagesSpouse.field, "7", "7a"},
        {Kind1040, f1040::InterestIncome.field, "8", "7a"},
        {Kind1040, f1040::FilingStatus.field, "", "1"},
        {Kind6251, 2, "2a(2)", "2"},
        {KindC, sch_c::BusinessAddress.field, "C", "D"},
        {KindC, sch_c::NetReceipts.field, "1c", "C"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(formFileCode(c.kind)) + " field " + std::to_string(c.field));
        ASSERT_TRUE(ensureFormScreens(c.kind));
        bool numbered = false;
        const std::set<std::string> lines = linesOf(c.kind, pageOfField(c.kind, c.field), c.field, &numbered);
        if (*c.stands)
            EXPECT_TRUE(lines.count(c.stands));
        else
            EXPECT_FALSE(numbered);
        EXPECT_FALSE(lines.count(c.notStands));
    }
}

// The run-time list of names is the headers' own: every name declared is listed once with its
// form, field, line and type, and nothing else is listed.
TEST_F(FormLines, TheRunTimeNamesAreTheHeadersNames) {
    std::vector<std::string> unread;
    const std::vector<DeclaredLine> declared = declaredLines(&unread);
    std::set<std::string> listed;
    for (const LineName& n : lineNames()) EXPECT_TRUE(listed.insert(n.name).second) << n.name << " is listed twice";
    EXPECT_EQ(lineNames().size(), declared.size());
    for (const DeclaredLine& d : declared) {
        const LineName* found = nullptr;
        for (const LineName& n : lineNames()) {
            const std::string name = n.name;
            if (name.substr(name.rfind("::") + 2) == d.name && formFileCode(n.kind) == d.header) found = &n;
        }
        ASSERT_NE(found, nullptr) << d.header << " " << d.name << " is missing from screens/LineNames.cpp";
        EXPECT_EQ(found->field, d.field) << found->name;
        EXPECT_EQ(std::string(found->line), d.line) << found->name;
        EXPECT_EQ(found->type, typeLetterOf(d.typeName)) << found->name;
        EXPECT_EQ(lineNameOf(found->kind, found->field), found) << found->name;
        EXPECT_EQ(findLineName(found->name), found);
    }
}

// A field is found by its index, its name (whole or within its form) or a line only it stands
// on; a line several fields share, or a name of another form, is refused with the reason.
TEST_F(FormLines, AFieldIsFoundByIndexNameOrUniqueLine) {
    struct Case {
        int kind;
        const char* text;
        int field;           // -1: refused
        const char* reason;  // a part of the reason given
    };
    const Case cases[] = {
        {Kind1040, "79", f1040::TaxableIncome.field, ""},
        {Kind1040, "37", f1040::NetDividends.field, ""},
        {Kind1040, "line37", f1040::TaxableIncome.field, ""},
        {Kind1040, "TaxableIncome", f1040::TaxableIncome.field, ""},
        {Kind1040, "f1040::TaxableIncome", f1040::TaxableIncome.field, ""},
        {KindC, "1a", sch_c::GrossReceipts.field, ""},
        {KindC, "sch_c::GrossReceipts", sch_c::GrossReceipts.field, ""},
        {Kind1040, "line7", -1, "line 7 of 1040 holds several fields: f1040::ExcessReimbursements, f1040::TotalWages"},
        {Kind1040, "sch_c::GrossReceipts", -1, "1040 has no line named sch_c::GrossReceipts"},
        {Kind1040, "Nonsense", -1, "1040 has no line named Nonsense"},
        {Kind1040, "99z", -1, "1040 has no line 99z"},
        {Kind1040, "line", -1, "1040 has no line "},
        {Kind1040, "122", -1, "1040 has no field 122 (its fields are 0 to 121)"},
        {Kind1040, "", -1, "no field named"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(formFileCode(c.kind)) + " " + c.text);
        std::string reason;
        EXPECT_EQ(fieldOnForm(c.kind, c.text, &reason), c.field);
        EXPECT_NE(reason.find(c.reason), std::string::npos) << reason;
    }
}

}  // namespace
