// The return file: the exact bytes of a saved return, round trips of whole returns, the
// damaged files the loader must refuse, and saves that fail without losing the saved file.
#include <fstream>
#include <iterator>
#include <vector>

#include "files/ReturnFile.h"
#include "model/Copies.h"
#include "model/TableCheck.h"
#include "FilesFixture.h"
#include "screens/Binding.h"

namespace {

using namespace std::string_literals;

// Checks the return file from both sides: returns built in memory are written and compared with
// bytes put together by hand, and hand-made or damaged bytes are read back. smallReturn and
// smallReturnBytes describe the same return and have to change together. read() takes in the
// records alone, while loadReturn is used where the message and the status matter. The failure
// tests first make a trial run to count file calls, then repeat the work with a single call
// failing, so the fault counters are reset before the count and again before arming.
Bytes bytesOf(const std::string& s) { return Bytes(s.begin(), s.end()); }

// Where two byte strings first differ, for a readable failure.
std::string firstDifference(const Bytes& a, const Bytes& b) {
    // Counts the bytes the two have in common from the start; the loop stops at the first
    // difference or at the end of the shorter one.
    size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    // Both lengths are needed here: if one string is merely the beginning of the other, the
    // difference is at the shorter one's end.
    if (i == a.size() && i == b.size()) return "same";
    char text[96];
    // A side that has already ended is shown as 00, so 3 equal bytes against 5 read as "at 3 of
    // 3/5", and the lengths tell a missing byte from a real zero.
    std::snprintf(text, sizeof text, "at %zu of %zu/%zu: %02x vs %02x", i, a.size(), b.size(),
                  i < a.size() ? a[i] : 0, i < b.size() ? b[i] : 0);
    return text;
}

class ReturnFileTest : public FilesTest {
protected:
    // This hides the string version inherited from FilesTest, so tests on this fixture pass Bytes,
    // and the call to the base has to be qualified.
    void writeFile(const char* name, const Bytes& bytes) const {
        FilesTest::writeFile(name, std::string(bytes.begin(), bytes.end()));
    }
    // Loads the file's records into a blank return, as the loader does before recalculating.
    int read(const char* name) {
        // Blanking first matters because a field without a record keeps what it held; values of an
        // earlier return would otherwise show through.
        blankReturn(openReturn());
        const FileHandle h = dosOpen((std::string("C:") + name).c_str(), OpenMode::Read);
        // ASSERT_NE cannot be used here, as it returns without a value and this function returns
        // int.
        EXPECT_NE(h, NoFile);
        const int ok = readReturnRecords(openReturn(), h).ok() ? 1 : 0;
        // Closed whether or not the records were accepted, so a refused file can be overwritten
        // and read again in the next round.
        dosClose(h);
        return ok;
    }

    // A return: the name on the 1040, one Schedule C supporting line 12 with its name,
    // an override that holds 0 and the defaults of a new return.
    int smallReturn() {
        // Exactly 25 characters are copied, 11 of text and 14 blanks, because the file holds the
        // description at its full width.
        std::memcpy(openReturn().description, "TEST RETURN              ", 25);
        setText(Kind1040, 0, "SMITH");
        const int c = addInstance(KindC, 0, 40);
        // The copy has to be opened before its fields are set, since FormFields and var reach the
        // copy of a kind that is in memory.
        open(c);
        setText(KindC, 3, "JOES");
        // The amount stays 0, which makes this the case of a field that is worth a record for its
        // override alone.
        overrideOf(FormFields[KindC][8]) = 'Y';
        open(0);
        return c;
    }
};

// The file smallReturn() must give, record by record.
Bytes smallReturnBytes() {
    // The s suffix keeps the zero bytes inside the literals; as plain C strings they would end at
    // the first one. The length 0x29 is 41: 3 bytes of record start, 8 of date, 5 of time and 25
    // of description.
    const std::string header = "\x29\0H"s + "12-22-85" + " 9:05" + "TEST RETURN" + std::string(14, ' ');
    const std::string form1040 = "\x2d\0F\0\0\x01\0"s + std::string(12, '\0') + std::string(20, '\0') +
                                 "\x01\0\xff\xff\xff\xff"s;
    // A field record has 9 bytes before its value, so the text of 26 bytes, its closing zero
    // included, gives 35 or 0x23. The last record, for field 40, is 9 bytes long: the amount is 0
    // and is left out, but the link to copy 1 still needs the record.
    const std::string fields1040 = "\x23\0D\0\0A\0\0N"s + "SMITH" + std::string(20, ' ') + "\0"s +
                                   "\x0a\0D\x0d\0B\0\0N1"s + "\x0a\0D\x11\0Y\0\0NY"s +
                                   "\x09\0D\x28\0$\x01\0N"s;
    // Unlike the 1040, whose name is 20 zero bytes, a supporting copy without a name carries 20
    // blanks. Its three links at the end are -1, as it has neither a child nor siblings.
    const std::string formC = "\x2d\0F\x07\0\x01\0\0\0\x01\0\x28\0\x28\0\x01\0\x01\0"s +
                              std::string(20, ' ') + "\xff\xff\xff\xff\xff\xff"s;
    // Here the text holds 31 bytes with its closing zero, and 9 + 31 = 40 or 0x28. The last record
    // has no value bytes and is there for its Y.
    const std::string fieldsC = "\x28\0D\x03\0A\0\0N"s + "JOES" + std::string(26, ' ') + "\0"s +
                                "\x0a\0D\x06\0B\0\0N1"s + "\x0a\0D\x07\0B\0\0N1"s +
                                "\x09\0D\x08\0$\0\0Y"s;
    return bytesOf(header + form1040 + fields1040 + formC + fieldsC);
}

TEST_F(ReturnFileTest, ASmallReturnIsWrittenByteForByteAndReadBack) {
    smallReturn();
    ASSERT_EQ(writeReturn(openReturn(), "C:SMITH.R85"), 1);
    EXPECT_EQ(firstDifference(fileBytes("SMITH.R85"), smallReturnBytes()), "same");
    // The save goes through a file with this ending, which must be gone once the save has
    // succeeded.
    EXPECT_FALSE(std::filesystem::exists(folder / "SMITH.$$$"));

    // Reads the hand-made bytes and not the file just written, so an error shared by writer and
    // reader cannot cancel itself out.
    writeFile("HAND.R85", smallReturnBytes());
    ASSERT_EQ(read("HAND.R85"), 1);
    EXPECT_EQ(openReturn().table.lastInstance, 1);
    EXPECT_EQ(textOf(Kind1040, 0), "SMITH" + std::string(20, ' '));
    EXPECT_EQ(linkOf(FormFields[Kind1040][40]), 1);
    EXPECT_EQ(copiesOf(KindC).copyCount, 1);
    EXPECT_EQ(copiesOf(KindC).residentCopy, 1);
    EXPECT_EQ(textOf(KindC, 3), "JOES" + std::string(26, ' '));
    EXPECT_EQ(overrideOf(FormFields[KindC][8]), 'Y');
    EXPECT_EQ(var(KindC, 4).text[0], '_') << "a field without a record stays blank";
    EXPECT_EQ(openReturn().table.rec[1].depth, 1);
    // With a single Schedule C the copy stays in memory and takes no place in the work file.
    EXPECT_EQ(openReturn().table.rec[1].workPos, -1);
}

TEST_F(ReturnFileTest, AWholeReturnComesBackAsItWasSaved) {
    // Three Schedule C copies, each with its own list; an SE copy left empty; Schedule B on
    // its pair; the second Schedule C is the one shown while saving.
    int c[3], lists[3];
    for (int i = 0; i < 3; ++i) {
        c[i] = addInstance(KindC, 0, 40);
        open(c[i]);
        setText(KindC, 3, i == 0 ? "ONE" : i == 1 ? "TWO" : "THREE");
        // Gives -1, -2 and -3, so the sign of the two-byte integer has to survive the file.
        var(KindC, 1).integer = static_cast<int16_t>(-(i + 1));
        var(KindC, 2).number = 0.5f * i;
        var(KindC, 0).text[0] = i == 2 ? '2' : '1';
        lists[i] = addInstance(KindLIST, c[i], 8);
        open(lists[i]);
        // 100.25, 200.5 and 300.75 are exact in binary, as are the halves above, so the checks
        // after loading can ask for equality.
        var(KindLIST, 1).number = 100.25f * (i + 1);
        setText(KindLIST, 2, "ITEM   ");
        // Called while the copy is open and after its fields are set. The names are part of the
        // table and are compared below.
        nameCopy(KindLIST, lists[i]);
        open(c[i]);
        nameCopy(KindC, c[i]);
    }
    open(0);
    // This copy is not opened or filled, so the file must bring it back even though it has no
    // entries of its own.
    const int se = addInstance(KindSE, 0, 41);
    const int b = addInstance(KindB, 0, 34);
    open(b);
    var(KindB, 0).number = 12.5f;
    open(0);
    var(Kind1040, 13).text[0] = '2';
    overrideOf(FormFields[Kind1040][20]) = 'Y';
    var(Kind1040, 21).number = -3.75f;
    // Leaves the second of three copies in memory, so the save has to fetch the others and put
    // this one back afterwards.
    open(c[1]);

    // A copy by value is needed, because read() blanks and refills the table in place.
    const InstanceTableData before = openReturn().table;
    ASSERT_EQ(writeReturn(openReturn(), "C:ROUND.R85"), 1);
    EXPECT_EQ(copiesOf(KindC).residentCopy, c[1]);
    EXPECT_EQ(textOf(KindC, 3).substr(0, 3), "TWO") << "the copy shown is still in memory";
    EXPECT_EQ(CurrentKind, KindC);

    ASSERT_EQ(read("ROUND.R85"), 1);
    ASSERT_EQ(openReturn().table.lastInstance, before.lastInstance);
    // lastInstance is the index of the last copy and not a count, hence the <= here.
    for (int i = 0; i <= before.lastInstance; ++i) {
        // The fields that describe the tree are compared one by one. workPos is left out, since a
        // copy's place in the work file belongs to the session and not to the return.
        const FormInstance &x = before.rec[i], &y = openReturn().table.rec[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(x.kind, y.kind);
        EXPECT_EQ(x.copy, y.copy);
        EXPECT_EQ(x.parentKind, y.parentKind);
        EXPECT_EQ(x.parentCopy, y.parentCopy);
        EXPECT_EQ(x.parentField, y.parentField);
        EXPECT_EQ(x.lineField, y.lineField);
        EXPECT_EQ(x.nextCopy, y.nextCopy);
        EXPECT_EQ(x.depth, y.depth);
        EXPECT_EQ(std::memcmp(x.name, y.name, 20), 0);
        EXPECT_EQ(x.firstChild, y.firstChild);
        EXPECT_EQ(x.prevSibling, y.prevSibling);
        EXPECT_EQ(x.nextSibling, y.nextSibling);
    }
    // It was c[1] before the save; loading goes through the copies in file order, so the last
    // Schedule C read is the one that stays.
    EXPECT_EQ(copiesOf(KindC).residentCopy, c[2]) << "the last copy of a kind is loaded";
    EXPECT_EQ(var(Kind1040, 13).text[0], '2');
    EXPECT_EQ(overrideOf(FormFields[Kind1040][20]), 'Y');
    EXPECT_EQ(var(Kind1040, 21).number, -3.75f);
    // The line points to the first of its three copies; the other two are reached through the
    // sibling links.
    EXPECT_EQ(linkOf(FormFields[Kind1040][40]), c[0]);
    EXPECT_EQ(linkOf(FormFields[Kind1040][34]), b);
    // The copy was added on field 34 alone, yet both fields of the pair must lead to it after
    // loading.
    EXPECT_EQ(linkOf(FormFields[Kind1040][35]), b);
    EXPECT_EQ(linkOf(FormFields[Kind1040][41]), se);
    EXPECT_EQ(var(KindB, 0).number, 12.5f);
    for (int i = 0; i < 3; ++i) {
        // Opening the copies in turn also checks the work file, because just one copy of a kind is
        // in memory at a time.
        open(c[i]);
        EXPECT_EQ(textOf(KindC, 3).substr(0, 5), i == 0 ? "ONE  " : i == 1 ? "TWO  " : "THREE");
        EXPECT_EQ(var(KindC, 1).integer, -(i + 1));
        EXPECT_EQ(var(KindC, 2).number, 0.5f * i);
        EXPECT_EQ(var(KindC, 0).text[0], i == 2 ? '2' : '1');
        EXPECT_EQ(linkOf(FormFields[KindC][8]), lists[i]);
        open(lists[i]);
        EXPECT_EQ(var(KindLIST, 1).number, 100.25f * (i + 1));
        EXPECT_EQ(textOf(KindLIST, 2), "ITEM" + std::string(36, ' ')) << "trailing blanks kept";
    }
    open(se);
    EXPECT_EQ(var(KindSE, 1).number, 0.0f);
}

TEST_F(ReturnFileTest, ReturnNamesMustBeFileNames) {
    // A name is accepted with or without padding and with blanks inside, but it needs at least one
    // other character and at most eight in total, and the characters of paths and wildcards are
    // refused.
    struct Case {
        const char* name;
        bool valid;
    } cases[] = {
        {"SMITH   ", true}, {"MY RET  ", true}, {"A$%'-_@~", true}, {"!(){}^#&", true},
        {"1985", true},     {"        ", false}, {"", false},       {"..\\X", false},
        {"C:X", false},     {"A/B", false},      {"*", false},      {"WHO?", false},
        {"A.B", false},     {"ABCDEFGHI", false},
    };
    for (const Case& c : cases) EXPECT_EQ(validReturnName(c.name), c.valid) << '"' << c.name << '"';

    char path[ReturnPathCapacity];
    // The folder has no closing backslash, so returnPath has to add one; it also drops the blank
    // inside MY RET as well as those at the end.
    std::strcpy(Settings.returnDir.combined, "C:\\TAX");
    ASSERT_EQ(returnPath(path, "MY RET  ", ".R85"), 1);
    EXPECT_STREQ(path, "C:\\TAX\\MYRET.R85");
}

class DamagedFileTest : public ReturnFileTest {};

// Record builders for the damaged files.
std::string record(char type, const std::string& body) {
    // The stored length counts its own two bytes and the type, so an empty body gives 3, the
    // smallest length the loader accepts.
    const size_t length = body.size() + 3;
    return std::string{static_cast<char>(length & 0xff), static_cast<char>(length >> 8), type} + body;
}
// Two bytes, low one first: 40 becomes 28 00 and -1 becomes ff ff, which is how the file marks an
// absent link.
std::string le(int v) { return std::string{static_cast<char>(v & 0xff), static_cast<char>((v >> 8) & 0xff)}; }
// The defaults describe a 1040 without supporting copies; other kinds need at least the parent
// copy and the depth. The two siblings are fixed at -1.
std::string formBody(int kind, int copy, int parentKind = 0, int parentCopy = 0, int depth = 0,
                     int firstChild = -1) {
    // Eight numbers, the name of 20 and three links make 42 bytes, and 45 with the start of the
    // record.
    return le(kind) + le(copy) + le(parentKind) + le(parentCopy) + le(40) + le(40) +
           le(kind == 0 ? 0 : 1) + le(depth) + std::string(20, ' ') + le(firstChild) + le(-1) + le(-1);
}
std::string header() { return record('H', "12-22-85 9:05" + std::string(25, ' ')); }
std::string form1040(int firstChild = -1) { return record('F', formBody(0, 1, 0, 0, 0, firstChild)); }
// Six bytes come before the value, so an empty value gives a record of 9, the shortest field
// record that is accepted.
std::string field(int index, char type, int link, char over, const std::string& value) {
    return record('D', le(index) + std::string(1, type) + le(link) + std::string(1, over) + value);
}

// Each damage the loader finds has its own reason, naming the record (counted from 1) and the
// copy and field it belongs to; the screen shows message 28 for every one.
TEST_F(DamagedFileTest, EveryDamagedFileIsRefusedWithItsOwnReason) {
    // The header is record 1 and the 1040 record 2, so a bad record appended to this is record 3
    // in the expected reasons.
    const std::string good = header() + form1040();
    std::string hundredAndOne = header() + form1040();
    // Copy numbers may not pass 50, so two kinds share the hundred copies: i = 50 gives copy 50 of
    // the first kind and i = 51 copy 1 of the second. The last is the 101st form and, after the
    // header, record 102.
    for (int i = 1; i <= 100; ++i)
        hundredAndOne += record('F', formBody(i <= 50 ? KindLIST : KindWS1, (i - 1) % 50 + 1, 0, 1, 1));
    // Where there is a limit, the cases sit next to it: length 2 below 3, 0x0103 = 259 above 258,
    // a form of 44 for 45, field 42 after 41. Reasons that name no record concern the file or its
    // table as a whole.
    struct Case {
        const char* what;
        std::string bytes;
        const char* reason;
    } cases[] = {
        {"length 0", "", "no form record"},
        {"length 1", "\x29", "no form record"},
        {"record length 2", "\x02\0"s + form1040(), "record 1: length 2, below 3"},
        {"record length 259", "\x03\x01H"s + std::string(256, ' '), "record 1: length 259, above 258"},
        {"shorter than its length", good + "\x2d\0F\0\0"s, "record 3: the file ends 5 bytes into a record of 45"},
        {"name record of 12", good + record('N', "SMITH    "), "record 3: a name record of length 12, not 11"},
        {"form record of 44", header() + record('F', formBody(0, 1).substr(1)),
         "record 2: a form record of length 44, not 45"},
        {"kind 29", good + record('F', formBody(29, 1, 0, 1, 1)), "record 3: form kind 29, not one of 0-28"},
        {"kind -1", good + record('F', formBody(-1, 1, 0, 1, 1)), "record 3: form kind -1, not one of 0-28"},
        {"a 101st form record", hundredAndOne, "record 102: a form record past the 100 copies a return holds"},
        {"copy 0", good + record('F', formBody(KindC, 0, 0, 1, 1)),
         "record 3 (Schedule C): copy number 0, not one of 1-50"},
        {"field record first", header() + field(0, 'A', 0, 'N', "") + form1040(),
         "record 2: a field record before any form record"},
        {"field record of 8", good + record('D', le(13) + "B" + le(0)),
         "record 3 (Form 1040 copy 1): a field record of length 8, below 9"},
        {"field past the last", good + field(200, '$', 0, 'N', ""),
         "record 3 (Form 1040 copy 1, field 200): the form's fields are 0-41"},
        {"field index past the kind's last", good + field(42, '$', 0, 'N', ""),
         "record 3 (Form 1040 copy 1, field 42): the form's fields are 0-41"},
        {"type differs", good + field(13, '$', 0, 'N', ""),
         "record 3 (Form 1040 copy 1, field 13): type $ where the screen file has B"},
        {"B value too long", good + field(13, 'B', 0, 'N', "12"),
         "record 3 (Form 1040 copy 1, field 13): 2 value bytes where the field holds 1"},
        {"A value too long", good + field(0, 'A', 0, 'N', std::string(27, 'X')),
         "record 3 (Form 1040 copy 1, field 0): 27 value bytes where the field holds 26"},
        {"I value too long", good + field(28, 'I', 0, 'N', "123"),
         "record 3 (Form 1040 copy 1, field 28): 3 value bytes where the field holds 2"},
        {"amount value too long", good + field(40, '$', 0, 'N', "12345"),
         "record 3 (Form 1040 copy 1, field 40): 5 value bytes where the field holds 4"},
        {"link -1", good + field(40, '$', -1, 'N', ""),
         "record 3 (Form 1040 copy 1, field 40): supporting copy -1, not one of 0-99"},
        {"no form record", header(), "no form record"},
        {"first form not the 1040", header() + record('F', formBody(KindC, 1)),
         "record 2 (Schedule C copy 1): the first form is not the Form 1040"},
        {"two 1040 copies", good + form1040(), "record 3: a second Form 1040"},
        {"child index outside the table", header() + form1040(5), "a first supporting copy outside the table"},
        {"child not on a list", good + record('F', formBody(KindC, 1, 0, 1, 1)),
         "a copy on no list of supporting copies"},
        {"wrong depth", header() + form1040(1) + record('F', formBody(KindC, 1, 0, 1, 3)),
         "a supporting copy whose depth is not its parent's and one"},
        {"link outside the table", good + field(40, '$', 7, 'N', ""),
         "record 3 (Form 1040 copy 1, field 40): supporting copy 7 past the last copy, 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile("BAD.R85", bytesOf(c.bytes));
        blankReturn(openReturn());
        // loadReturn finds its file through the name in the return, and blankReturn has just
        // cleared that, so the order of the two matters.
        std::memcpy(openReturn().name, "BAD     ", 8);
        EXPECT_EQ(loadReturn(openReturn()), 0);
        EXPECT_NE(headlessRow(23).find("Error loading tax return"), std::string::npos);
        // The screen text is the same for the whole table of cases; the status alone tells whether
        // the file was refused for the intended damage.
        EXPECT_EQ(describe(lastFileStatus()), c.reason);
    }
    // The sound file of the same pieces loads.
    writeFile("GOOD.R85", bytesOf(header() + form1040(1) + field(40, '$', 1, 'N', "") +
                                  field(13, 'B', 0, 'N', "2") + record('F', formBody(KindC, 1, 0, 1, 1))));
    // Field 40 links to copy 1 before that copy's record has been read, so a link cannot be
    // checked against the table as it stands at that moment.
    EXPECT_EQ(read("GOOD.R85"), 1);
    EXPECT_EQ(var(Kind1040, 13).text[0], '2');

    std::memcpy(openReturn().name, "MISSING ", 8);
    // A file that is not there is no damaged file: it gets the drive message and the system's own
    // reason.
    EXPECT_EQ(loadReturn(openReturn()), 0);
    EXPECT_NE(headlessRow(23).find("Disk drive not available"), std::string::npos);
    EXPECT_EQ(describe(lastFileStatus()), "No such file or directory");
}

TEST_F(DamagedFileTest, ShortValuesAndBareRecordsLeaveBlanks) {
    // The Y field has no value byte and must keep its blank mark, and the two letters must be
    // filled up with blanks to 25.
    writeFile("SHORT.R85", bytesOf(header() + form1040() + field(17, 'Y', 0, 'N', "") +
                                   field(0, 'A', 0, 'N', "AB")));
    ASSERT_EQ(read("SHORT.R85"), 1);
    EXPECT_EQ(var(Kind1040, 17).text[0], '_');
    EXPECT_EQ(textOf(Kind1040, 0), "AB" + std::string(23, ' '));
}

class FailingSaveTest : public ReturnFileTest {};

TEST_F(FailingSaveTest, NoFailedSaveTouchesTheSavedFile) {
    smallReturn();
    // With the one from smallReturn this makes three Schedule C copies, so two of them are outside
    // memory during the saves.
    for (int i = 0; i < 2; ++i) {
        const int n = addInstance(KindC, 0, 40);
        open(n);
        setText(KindC, 3, "MORE");
    }
    ASSERT_EQ(writeReturn(openReturn(), "C:SMITH.R85"), 1);
    const Bytes saved = fileBytes("SMITH.R85");
    // Without a change, a failed save that did overwrite the file could leave equal bytes and go
    // unnoticed.
    var(Kind1040, 21).number = 99.0f;  // a change the failing saves try to write
    const InstanceTableData table = openReturn().table;

    fileFaultReset();
    ASSERT_EQ(writeReturn(openReturn(), "C:OTHER.R85"), 1);
    // The trial save goes to another name so that SMITH.R85 keeps its old content while the calls
    // are counted.
    const long writes = fileFaultCalls(FileOp::Write);
    ASSERT_EQ(writes, 1);  // the file is built in memory and written in one call
    // Copies the work file already holds unchanged cost the save no seek or read.
    const long seeks = fileFaultCalls(FileOp::Seek);
    const long reads = fileFaultCalls(FileOp::Read);

    struct Fault {
        FileOp op;
        long count;
        const char* message;
    } faults[] = {
        {FileOp::Create, 1, "Disk drive not available"},
        {FileOp::Flush, 1, "Cannot write tax return to disk"},
        {FileOp::Close, 1, "Cannot write tax return to disk"},
        {FileOp::Rename, 1, "Cannot write tax return to disk"},
    };
    std::vector<Fault> all(std::begin(faults), std::end(faults));
    // One case per counted call, so the failure strikes at each point of the save; with a count of
    // 0 the loop adds nothing.
    for (long n = 1; n <= seeks; ++n) all.push_back({FileOp::Seek, n, "Cannot write tax return to disk"});
    for (long n = 1; n <= reads; ++n) all.push_back({FileOp::Read, n, "Cannot write tax return to disk"});
    for (long n = 1; n <= writes; ++n) all.push_back({FileOp::Write, n, "Cannot write tax return to disk"});
    for (const Fault& f : all) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(f.op) << " #" << f.count);
        // Resetting also restarts the counting, so the number in the case refers to this save and
        // not to earlier calls.
        fileFaultReset();
        fileFaultFailNth(f.op, f.count);
        EXPECT_EQ(writeReturn(openReturn(), "C:SMITH.R85"), 0);
        EXPECT_NE(headlessRow(23).find(f.message), std::string::npos) << headlessRow(23);
        // Disarmed before the checks, because opening the copies below may use the work file and
        // must not meet a fault itself.
        fileFaultReset();
        EXPECT_EQ(firstDifference(fileBytes("SMITH.R85"), saved), "same");
        EXPECT_FALSE(std::filesystem::exists(folder / "SMITH.$$$"));
        EXPECT_EQ(var(Kind1040, 21).number, 99.0f);
        // Compares the table byte for byte, work file positions included, so a failed save may not
        // leave even its bookkeeping changed.
        EXPECT_EQ(std::memcmp(&openReturn().table, &table, sizeof table), 0);
        // Opens the three copies to show that the failed save lost nothing of those that were out
        // of memory.
        for (int n = 1; n <= 3; ++n) {
            open(n);
            EXPECT_EQ(textOf(KindC, 3).substr(0, 4), n == 1 ? "JOES" : "MORE") << n;
            EXPECT_EQ(overrideOf(FormFields[KindC][8]), n == 1 ? 'Y' : 'N') << n;
        }
    }

    fileFaultReset();
    // 100 bytes are too few: the header, the 1040 and its first text already take 41 + 45 + 35 =
    // 121.
    fileFaultDiskFull(100);
    EXPECT_EQ(writeReturn(openReturn(), "C:SMITH.R85"), 0);
    EXPECT_NE(headlessRow(23).find("Cannot write tax return to disk"), std::string::npos);
    fileFaultReset();
    EXPECT_EQ(fileBytes("SMITH.R85"), saved);

    // Once the disk is well again the change is saved.
    ASSERT_EQ(writeReturn(openReturn(), "C:SMITH.R85"), 1);
    EXPECT_NE(fileBytes("SMITH.R85"), saved);
}

}  // namespace

namespace {

// Seeded damage to a sound file: bytes changed, cut off or doubled. Whatever the loader is
// handed, it either refuses the file or leaves a table the program can walk.
TEST_F(DamagedFileTest, MutatedFilesAreRefusedOrLoadSoundly) {
    smallReturn();
    // Three lists under the Schedule C give the seed sibling links and a second level, so that
    // damage can reach those parts of the table too.
    for (int i = 0; i < 3; ++i) addInstance(KindLIST, 1, 8);
    ASSERT_EQ(writeReturn(openReturn(), "C:SEED.R85"), 1);
    const Bytes seed = fileBytes("SEED.R85");
    // The fixed start makes the sequence the same in each run, so the round named in a failure can
    // be repeated.
    uint32_t state = 12345;
    // The comma expression steps the state, which wraps at 32 bits, and returns it without its low
    // 8 bits, as those repeat after few steps in a generator of this kind.
    auto next = [&state] { return state = state * 1103515245u + 12345u, state >> 8; };
    int refused = 0;
    for (int round = 0; round < 2000; ++round) {
        Bytes b = seed;
        const int edits = 1 + next() % 4;
        for (int e = 0; e < edits; ++e) {
            // The remainder is defined because the string cannot become empty: cutting at position
            // 0 still leaves one byte.
            const size_t at = next() % b.size();
            switch (next() % 4) {
                case 0: b[at] = static_cast<unsigned char>(next()); break;
                case 1: b[at] ^= static_cast<unsigned char>(1u << (next() % 8)); break;
                case 2: b.resize(at + 1); break;
                default: b.insert(b.begin() + at, b.begin() + at, b.begin() + std::min(b.size(), at + 20));
            }
        }
        writeFile("MUT.R85", b);
        const int ok = read("MUT.R85");
        // Damage to a value or a name may leave a valid file, so a load is no failure; what it
        // leaves in the table has to pass the check.
        if (!ok) ++refused;
        else ASSERT_TRUE(instanceTableSound()) << "round " << round;
    }
    // Guards the test itself: if no file were refused, the edits would not be reaching the
    // loader's checks.
    EXPECT_GT(refused, 0);
}

}  // namespace

namespace {

// Every read of a load, and every store into the work file it makes, failing in turn: the
// load is refused, with message 28 for the return's read and the work file's message for a
// store, and the file on disk is untouched.
TEST_F(FailingSaveTest, EveryFailingCallOfALoadIsRefused) {
    smallReturn();
    // Three copies of one kind force the load to move two of them to the work file, which gives
    // the failing writes something to hit.
    for (int i = 0; i < 2; ++i) addInstance(KindC, 0, 40);
    ASSERT_EQ(writeReturn(openReturn(), "C:LOAD.R85"), 1);
    const Bytes saved = fileBytes("LOAD.R85");
    std::memcpy(openReturn().name, "LOAD    ", 8);

    fileFaultReset();
    ASSERT_EQ(read("LOAD.R85"), 1);
    // Counted over the trial load above, so the cases below follow the loader if it comes to make
    // more or fewer calls.
    const long reads = fileFaultCalls(FileOp::Read);
    const long writes = fileFaultCalls(FileOp::Write);
    const long seeks = fileFaultCalls(FileOp::Seek);
    ASSERT_GT(writes, 0) << "the first two Schedule C copies go to the work file";

    struct Fault {
        FileOp op;
        long count;
    };
    std::vector<Fault> all;
    for (long n = 1; n <= reads; ++n) all.push_back({FileOp::Read, n});
    for (long n = 1; n <= writes; ++n) all.push_back({FileOp::Write, n});
    for (long n = 1; n <= seeks; ++n) all.push_back({FileOp::Seek, n});
    for (const Fault& f : all) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(f.op) << " #" << f.count);
        // Blanked and named before the fault is armed, so that the failing call belongs to the
        // load.
        blankReturn(openReturn());
        std::memcpy(openReturn().name, "LOAD    ", 8);
        fileFaultReset();
        fileFaultFailNth(f.op, f.count);
        EXPECT_EQ(loadReturn(openReturn()), 0);
        // Reads belong to the return file, writes and seeks to the work file, so the kind of call
        // decides which message is due.
        EXPECT_TRUE(messageIs(f.op == FileOp::Read ? "Error loading tax return" : "Error with temp storage file"))
            << headlessRow(23);
        EXPECT_EQ(describe(lastFileStatus()), f.op == FileOp::Read ? "cannot be read: Input/output error"
                                                                   : "the work file cannot be written: Input/output error");
        fileFaultReset();
        EXPECT_EQ(fileBytes("LOAD.R85"), saved);
    }
    // A disk without room for the work file: the return is sound, the work file is not.
    for (long room : {0L, 40L}) {
        blankReturn(openReturn());
        std::memcpy(openReturn().name, "LOAD    ", 8);
        fileFaultReset();
        // Tried with no room and with 40 bytes; both times the load must blame the work file and
        // not the return.
        fileFaultDiskFull(room);
        EXPECT_EQ(loadReturn(openReturn()), 0);
        EXPECT_TRUE(messageIs("Unable to allocate work file")) << headlessRow(23);
        EXPECT_EQ(describe(lastFileStatus()), "the work file cannot be written: No space left on device");
    }
    fileFaultReset();
    // The first open of the load is that of the return file, so this failure gets the drive
    // message.
    fileFaultFailNth(FileOp::Open, 1);
    EXPECT_EQ(loadReturn(openReturn()), 0);
    EXPECT_TRUE(messageIs("Disk drive not available"));
}

}  // namespace
