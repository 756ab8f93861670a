// Print tests on the small hand-made forms of the model tests: the printer device mapped to a
// file of the test's folder, layout files written by the test, the default print settings.
#pragma once

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "model/Copies.h"
#include "model/ModelFixture.h"
#include "platform/FileFaults.h"
#include "print/PrintEngine.h"
#include "print/PrinterDevice.h"
#include "screens/Settings.h"
#include "screens/Video.h"
#include "support/PrinterFile.h"
#include "support/ResidentCopies.h"
#include "screens/Binding.h"

// An expected 80-column printed line: blanks with texts put at columns, then the line end.
class Line {
public:
    Line() : text_(80, ' ') {}
    explicit Line(const std::string& start) : text_(80, ' ') { at(0, start); }
    Line& at(int col, const std::string& text) {
        for (size_t i = 0; i < text.size() && col + i < 80; ++i) text_[col + i] = text[i];
        return *this;
    }
    std::string str() const { return text_ + "\r\n"; }
    operator std::string() const { return str(); }

private:
    std::string text_;
};

inline bool operator==(const std::string& a, const Line& b) { return a == b.str(); }
inline void PrintTo(const Line& line, std::ostream* os) { *os << ::testing::PrintToString(line.str()); }

inline void setAmount(int kind, int n, float v) { valueOf(FormFields[kind][n])->number = v; }
inline void setChar(int kind, int n, char c) { valueOf(FormFields[kind][n])->text[0] = c; }

class PrintTest : public ModelTest {
protected:
    PrinterFile printer{folder};

    void SetUp() override {
        ModelTest::SetUp();
        resetSettings();
        resetVideo();
        fileFaultReset();
        headlessClearKeys();
        buildPrintForms();
        // The hand-made tables stand for loaded screens: nothing is read from screen files.
        for (int k = 0; k < FormKinds; ++k) FormCatalogue[k].screensLoaded = 1;
        selectForm(Kind1040);
    }
    void TearDown() override {
        fileFaultReset();
        ModelTest::TearDown();
    }

    // The heading fields of the Form 1040, Schedule C's codes and Schedule R's boxes on top of
    // the model tests' forms.
    static void buildPrintForms() {
        defineField(Kind1040, 0, 'A', 20);
        defineField(Kind1040, 1, 'A', 20);
        defineField(Kind1040, 2, 'A', 20);
        defineField(Kind1040, 3, 'A', 11);
        defineField(Kind1040, 4, 'A', 11);
        defineField(Kind1040, 5, 'A', 30);
        defineField(Kind1040, 6, 'A', 20);
        defineField(Kind1040, 7, 'A', 2);
        defineField(Kind1040, 8, 'A', 5);
        for (int n = 17; n <= 22; ++n) defineField(Kind1040, n, 'Y', 1);
        defineField(Kind1040, 23, '%', 6);
        defineField(Kind1040, 24, 'N', 8);
        defineField(Kind1040, 25, 'I', 2);
        for (int n = 0; n <= 8; ++n) defineField(KindR, n, 'Y', 1);
        for (int n = 4; n < 34; n += 2) {
            defineField(KindLIST, n, 'A', 40);
            defineField(KindLIST, n + 1, '$', 12);
        }
        blankReturn(openReturn());
        startNewReturnTable();
    }

    std::string printed() const {
        std::ifstream in(folder / "PRN.TXT", std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // What one layout line of copy `index` prints.
    std::string printOf(const std::string& layout, int index = 0, int marked = 0) {
        const int kind = openReturn().table.rec[index].kind;
        selectForm(kind);
        makeCurrent(kind, index);
        EXPECT_EQ(openPrinterDevice(), 1);
        printLine(layout.c_str(), index, marked);
        closePrinterDevice();
        return printed();
    }
    void writeLayout(const std::string& code, const std::string& text) const {
        std::ofstream(folder / (code + ".P85"), std::ios::binary) << text;
    }
    // A copy of `kind` supporting `field` of `parent`, left resident.
    static int add(int kind, int parent, int field) {
        const int n = addCopy(kind, parent, field);
        EXPECT_GT(n, 0);
        return n;
    }
};
