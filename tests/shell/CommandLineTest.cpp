// The program run as a command, with no terminal, in a folder holding the delivered screen and
// print files and a few saved returns (one damaged): arguments against exit status, standard
// output and standard error, and the JSON form of the returns taken out and put back.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/TestFolder.h"

namespace {

namespace fs = std::filesystem;

// Runs the built program through the shell and compares its exit status, both output streams and
// the files it leaves behind. Each test gets a folder filled with copies of the data files and the
// saved returns; run() starts a command there, catches the streams in two files, reads them into
// an Outcome and removes them. The folder lives on between the runs of one test, so a later
// command sees what an earlier one wrote. Two of the tests go through tables, one of argument
// lines and one of JSON texts, each with the messages expected.
const fs::path Returns = fs::path(Q85_SOURCE_DIR) / "tests" / "shell" / "returns";

// Reads in binary so that saved returns compare byte for byte. A file that cannot be opened gives
// an empty string.
std::string read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// What one run left. std::system returns a wait status, so status holds the exit code unpacked
// from it, or -1 when it does not report a normal exit.
struct Outcome {
    int status;
    std::string out, err;
};

class CommandLineTest : public ::testing::Test {
protected:
    // Named after the running test, so different tests use different folders. Google Test sets the
    // current test before it builds the fixture, so the name is known in this initializer.
    TestFolder folder{"commands-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name())};

    void SetUp() override {
        // fs::copy without options fails when the target exists, so the data folder and the
        // returns folder must not hold a file of the same name. Tests work on the copies and may
        // write over them.
        for (const auto& entry : fs::directory_iterator(Q85_DATA_DIR)) fs::copy(entry.path(), folder / entry.path().filename());
        for (const auto& entry : fs::directory_iterator(Returns)) fs::copy(entry.path(), folder / entry.path().filename());
    }

    // The program in the folder with these arguments, no terminal and nothing on its input
    // (unless the arguments redirect it, or `feed` is a command whose output is piped in).
    Outcome run(const std::string& arguments, const std::string& feed = "") const {
        const std::string command = "cd '" + folder.string() + "' && " + feed + " TERM=dumb '" Q85_PROGRAM "'" +
                                    (feed.empty() ? " </dev/null" : "") + " >out.txt 2>err.txt " + arguments;
        const int raw = std::system(command.c_str());
        Outcome r{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, read(folder / "out.txt"), read(folder / "err.txt")};
        fs::remove(folder / "out.txt");
        fs::remove(folder / "err.txt");
        return r;
    }
    void write(const std::string& name, const std::string& text) const { std::ofstream(folder / name) << text; }
};

// One case: the arguments, the exit status, and what standard output and standard error hold
// (`out` whole, or only a part of it when `outPart` is set); `feed` pipes a command's output
// in, `absent` names a file the case must not leave.
struct Case {
    const char* arguments;
    int status;
    const char* out;
    const char* err;
    bool outPart = false;
    const char* feed = "";
    const char* absent = nullptr;
};

const char* const OneTotals = "ONE.R85  ONE COPY  TAX = 4158  BALANCE DUE = 1158\n";
const char* const RichTotals = "RICH.R85  RICH RETURN  TAX = 3336  REFUND = 2264\n";

TEST_F(CommandLineTest, CommandsGiveTheirStatusOutputAndMessages) {
    const std::string both = std::string(OneTotals) + RichTotals;
    const Case cases[] = {
        {"--version", 0, "quillon85 (Quillon 85) 1.", "", true},
        {"-V", 0, "\nCopyright (C) ", "", true},
        {"--version", 0, "\nLicense ", "", true},
        {"--bogus", 2, "", "quillon85: unknown option --bogus\nRun with --help for more information.\n"},
        {"--data", 2, "", "", true},
        {"--help", 0, "quillon85 import IN.json NAME.R85 [--force]", "", true},
        {"-h", 0, "quillon85 totals FILE.R85... [--json]", "", true},
        {"totals --help", 0, "--json", "", true},
        {"bogus", 2, "", "quillon85: bogus: no such command\nRun with --help for more information.\n"},
        {"totals", 2, "", "quillon85: FILE is required\nRun with --help for more information.\n"},
        {"totals --colour ONE.R85", 2, "", "quillon85: unknown option --colour\nRun with --help for more information.\n"},
        // A full disk or device: status 1 and one message, for every kind of output.
        {"totals ONE.R85 >/dev/full", 1, "", "quillon85: standard output: No space left on device\n"},
        {"export ONE.R85 >/dev/full", 1, "", "quillon85: standard output: No space left on device\n"},
        {"show RICH.R85 >/dev/full", 1, "", "quillon85: standard output: No space left on device\n"},
        {"check --review RICH.R85 >/dev/full", 1, "", "quillon85: standard output: No space left on device\n"},
        {"--help >/dev/full", 1, "", "quillon85: standard output: No space left on device\n"},
        {"--version >/dev/full", 1, "", "quillon85: standard output: No space left on device\n"},
        {"print ONE.R85 --select 2 --to - >/dev/full", 1, "", "quillon85: standard output: No space left on device\n"},
        // - is standard input; a return from a pipe is loaded, and refused, as a file is.
        {"totals -", 0, "-  ONE COPY  TAX = 4158  BALANCE DUE = 1158\n", "", false, "cat ONE.R85 |"},
        {"totals /dev/stdin", 0, "/dev/stdin  ONE COPY  TAX = 4158  BALANCE DUE = 1158\n", "", false, "cat ONE.R85 |"},
        {"check -", 1, "", "quillon85: -: record 3 (Form 1040 copy 1, field 0): type Z where the screen file has A\n", false, "cat BAD.R85 |"},
        {"import - PIPED.R85", 0, "", "", false, "cat rich.json |"},
        {"export - -o -", 0, "{\n  \"description\": \"ONE COPY\",", "", true, "cat ONE.R85 |"},
        {"totals ONE.R85 RICH.R85", 0, both.c_str(), ""},
        {"totals --json ONE.R85", 0,
         "{\"file\":\"ONE.R85\",\"description\":\"ONE COPY\",\"tax\":4158.0,\"refund\":0.0,\"balanceDue\":1158.0,"
         "\"adjustedGrossIncome\":25000.0,\"taxableIncome\":23960.0}\n",
         ""},
        // A refused file does not stop the others; each refusal names the file and why: the
        // record at fault and what is wrong with it, or the host's reason.
        {"totals BAD.R85 ONE.R85 MISSING.R85", 1, OneTotals,
         "quillon85: BAD.R85: record 3 (Form 1040 copy 1, field 0): type Z where the screen file has A\n"
         "quillon85: MISSING.R85: No such file or directory\n"},
        {"totals .", 1, "", "quillon85: .: Is a directory\n"},
        {"check ONE.R85 RICH.R85", 0, "", ""},
        {"check ONE.R85 BAD.R85", 1, "", "quillon85: BAD.R85: record 3 (Form 1040 copy 1, field 0): type Z where the screen file has A\n"},
        {"check --json ONE.R85 BAD.R85", 1,
         "{\"file\":\"ONE.R85\",\"status\":\"ok\"}\n"
         "{\"file\":\"BAD.R85\",\"status\":\"refused\",\"reason\":\"record 3 (Form 1040 copy 1, field 0): type Z where the screen file has A\"}\n",
         ""},
        {"show RICH.R85 --form list", 0,
         "FORM  COPY  NAME                  ATTACHED TO\n"
         "LIST     1        250.00          A copy 1 line 6\n"
         "\n"
         "FORM  COPY  FIELD  LINE   MARK  VALUE                      CAPTION\n"
         "LIST     1      1         C     250.00                     Total\n"
         "LIST     1      2               CITY TAX                   1.\n"
         "LIST     1      3               250.00\n"
         "LIST     1     33         C     250.00                     Total\n",
         ""},
        {"show RICH.R85 --form 1040:1", 0, "1040     1     55         O     1000.00                    Compensation: yours\n", "",
         true},
        // Amounts as numbers, codes as texts; the form's line number where the caption has one.
        {"show --json RICH.R85 --form 1040:1", 0,
         "{\"form\":\"1040\",\"copy\":1,\"field\":55,\"name\":\"f1040::CompensationYou\",\"line\":\"\",\"caption\":\"Compensation: yours\",\"value\":1000.0,"
         "\"mark\":\"overridden\"}",
         "", true},
        {"show --json RICH.R85 --form 1040:1", 0,
         "{\"form\":\"1040\",\"copy\":1,\"field\":29,\"name\":\"f1040::TotalExemptions\",\"line\":\"\",\"formLine\":\"6f\",\"caption\":\"6f Total exemptions "
         "claimed\",\"value\":1,\"mark\":\"calculated\"}",
         "", true},
        {"show RICH.R85 --form A", 0, "A        1      7  6      *     250.00", "", true},
        {"show --json RICH.R85 --form WS1:2", 0,
         "{\"file\":\"RICH.R85\",\"copies\":[{\"form\":\"WS1\",\"copy\":2,\"name\":\"BETA INC\",\"attachedTo\":"
         "{\"form\":\"1040\",\"copy\":1,\"field\":31,\"line\":\"7b\"}}],\"lines\":[",
         "", true},
        {"show RICH.R85 --form C:2", 1, "", "quillon85: RICH.R85: the return holds no such copy\n"},
        {"show RICH.R85 --why 1040:1:80", 0,
         "FORM 1040 1, line 38 Tax from the Tax Table: 3,336.00\n"
         "rule: tax from the 1985 Tax Table: the $50 bracket 24,350 to 24,400, taxed at its middle 24,375 by Schedule Y "
         "(married filing jointly): 2,598.00 + 22% of the amount over 21,020, rounded to whole dollars\n"
         "  FORM 1040 1, line F1 Filing status (1-5): 2  entered\n"
         "  FORM 1040 1, line 37 Taxable income: 24,370.50\n",
         ""},
        {"show --json RICH.R85 --why 1040:1:55", 0,
         "{\"file\":\"RICH.R85\",\"line\":{\"form\":\"1040\",\"copy\":1,\"index\":55,\"line\":\"\",\"caption\":"
         "\"Compensation: yours\",\"value\":1000.0},\"calculated\":true,\"overridden\":true,\"supported\":false,"
         "\"calculation\":-18000.0",
         "", true},
        {"show --json RICH.R85 --why 1040:1:80", 0,
         "\"inputs\":[{\"form\":\"1040\",\"copy\":1,\"index\":13,\"line\":\"F1\",\"caption\":\"Filing status (1-5)\","
         "\"value\":\"2\",\"entered\":true},{\"form\":\"1040\",\"copy\":1,\"index\":79,\"line\":\"\",\"formLine\":\"37\","
         "\"caption\":\"37 Taxable income\",\"value\":24370.5,\"entered\":false}]}\n",
         "", true},
        {"show --json RICH.R85 --why 1040:1:29", 0,
         "{\"form\":\"1040\",\"copy\":1,\"index\":29,\"line\":\"\",\"formLine\":\"6f\",\"caption\":\"6f Total exemptions "
         "claimed\",\"value\":1}",
         "", true},
        {"show RICH.R85 --why 1040:1", 2, "",
         "quillon85: --why 1040:1: not CODE:COPY:FIELD (as 1040:1:79, a field number as show lists it)\n"},
        {"show RICH.R85 --why C:2:3", 1, "", "quillon85: RICH.R85: the return holds no such copy\n"},
        {"show RICH.R85 --why 1040:1:500", 1, "", "quillon85: RICH.R85: the form has no field 500\n"},
        {"show RICH.R85 --form Q", 2, "",
         "quillon85: --form Q: not a form code (1040, A, WS10 ...) with an optional :COPY\n"},
        {"show BAD.R85", 1, "", "quillon85: BAD.R85: record 3 (Form 1040 copy 1, field 0): type Z where the screen file has A\n"},
        {"print ONE.R85 --select 19", 2, "",
         "quillon85: --select: Value 19 not in range 1 to 18\nRun with --help for more information.\n"},
        {"print ONE.R85 --underline X", 2, "", "", true},
        {"print ONE.R85 --to no-such-folder/out.txt", 1, "", "quillon85: no-such-folder/out.txt: No such file or directory\n"},
        {"print BAD.R85 ONE.R85 --to printed.txt --select 2", 1, "", "quillon85: BAD.R85: record 3 (Form 1040 copy 1, field 0): type Z where the screen file has A\n"},
        // Nothing is written over unasked: an existing file, the input, a link.
        {"print ONE.R85 --to printed.txt", 1, "", "quillon85: printed.txt: the file exists (--force writes over it)\n"},
        {"print ONE.R85 --to ONE.R85", 1, "", "quillon85: ONE.R85: is an input of the command and is never written over\n"},
        {"print ONE.R85 --to link.txt", 1, "", "quillon85: link.txt: is a symbolic link, which is never written through\n"},
        {"print ONE.R85 --to '|'", 2, "", "quillon85: --to |: no command after the |\nRun with --help for more information.\n"},
        {"print ONE.R85 --select 9 --to r.txt", 1, "",
         "quillon85: nothing to print: --select 9 chooses no form of the returns given\n", false, "", "r.txt"},
        {"print ONE.R85 --select 2 --to -", 0, "Form 1040          U.S. Individual Income Tax Return    1985", "", true},
        {"export ONE.R85 -o ONE.R85 --force", 1, "",
         "quillon85: ONE.R85: is an input of the command and is never written over\n"},
        {"export ONE.R85 -o mine.txt", 1, "", "quillon85: mine.txt: the file exists (--force writes over it)\n"},
        {"export ONE.R85 -o link.txt --force", 1, "",
         "quillon85: link.txt: is a symbolic link, which is never written through\n"},
        {"export ONE.R85 -o no-such-folder/one.json", 1, "", "quillon85: no-such-folder/one.json: No such file or directory\n"},
        // A file that cannot be written whole (here a file size limit, as a full disk) is not left.
        {"print RICH.R85 --to big.txt", 1, "", "quillon85: big.txt: Printer not ready (File too large)\n", false,
         "trap '' XFSZ && ulimit -f 4 &&", "big.txt"},
        {"export RICH.R85 -o big.json", 1, "", "quillon85: big.json: File too large\n", false,
         "trap '' XFSZ && ulimit -f 4 &&", "big.json"},
        {"print ONE.R85 --to one.pdf --select 2", 0, "", ""},
        {"export BAD.R85 -o bad.json", 1, "", "quillon85: BAD.R85: record 3 (Form 1040 copy 1, field 0): type Z where the screen file has A\n"},
        {"import rich.json RICH.R85", 1, "", "quillon85: RICH.R85: the file exists (--force writes over it)\n"},
        {"import missing.json NEW.R85", 1, "", "quillon85: missing.json: No such file or directory\n"},
    };
    // The work file of a full-screen program on the same folder is never touched.
    write("TEMP!.S85", "held by another program");
    write("mine.txt", "mine");
    fs::create_symlink("mine.txt", folder / "link.txt");
    const std::string one = read(folder / "ONE.R85");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const Outcome r = run(c.arguments, c.feed);
        EXPECT_EQ(r.status, c.status);
        if (c.outPart) {
            EXPECT_NE(r.out.find(c.out), std::string::npos) << r.out;
        } else {
            EXPECT_EQ(r.out, c.out);
        }
        if (c.status != 2 || *c.err) {
            EXPECT_EQ(r.err, c.err);
        }
        if (c.status == 2) {
            EXPECT_NE(r.err, "");
        }
        if (c.absent) {
            EXPECT_FALSE(fs::exists(folder / c.absent));
        }
    }
    EXPECT_EQ(read(folder / "ONE.R85"), one);
    EXPECT_EQ(read(folder / "mine.txt"), "mine");
    EXPECT_TRUE(fs::is_symlink(folder / "link.txt"));
    EXPECT_TRUE(read(folder / "PIPED.R85") == read(folder / "RICH.R85"));
    int temporaries = 0;  // no command left a temporary file behind
    for (const auto& entry : fs::directory_iterator(folder)) temporaries += entry.path().filename().string()[0] == '.';
    EXPECT_EQ(temporaries, 0);
    // The print run that skipped the damaged return printed the other one, Form 1040 only.
    const std::string printed = read(folder / "printed.txt");
    EXPECT_NE(printed.find("JOHN"), std::string::npos);
    EXPECT_EQ(read(folder / "one.pdf").substr(0, 5), "%PDF-");
    EXPECT_EQ(read(folder / "TEMP!.S85"), "held by another program");
    EXPECT_FALSE(fs::exists(folder / "DEV85.OPT"));
    EXPECT_FALSE(fs::exists(folder / "bad.json"));
    EXPECT_FALSE(fs::exists(folder / "NEW.R85"));
}

// A sound return whose screen file or layout cannot be read: the message names that file and
// the host's reason, not the return.
TEST_F(CommandLineTest, AScreenFileOrLayoutThatCannotBeReadIsNamed) {
    fs::remove(folder / "1040.P85");
    fs::create_directory(folder / "1040.P85");
    Outcome r = run("print ONE.R85 --to unreadable-layout.txt");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "quillon85: layout 1040.P85: Is a directory\n");

    fs::remove(folder / "1040.S85");
    fs::create_directory(folder / "1040.S85");
    r = run("check ONE.R85");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "quillon85: ONE.R85: screen file 1040.S85: Is a directory\n");
}

TEST_F(CommandLineTest, PrintRunsAsTheMenuDoesToTheTargetGiven) {
    const Outcome r = run("print RICH.R85 ONE.R85 --to both.txt");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "");
    const std::string printed = read(folder / "both.txt");
    // Both returns, the statement of the itemized list behind Schedule A line 6 included.
    EXPECT_NE(printed.find("MARY"), std::string::npos);
    EXPECT_NE(printed.find("JOHN"), std::string::npos);
    // CITY TAX is an entry of the LIST copy in RICH.R85, so it shows that attached copies print
    // too.
    EXPECT_NE(printed.find("CITY TAX"), std::string::npos);
    // Without --to the printer of today: Q85_PRINTER, else PRN.TXT in the folder.
    ASSERT_EQ(run("print ONE.R85 --select 2").status, 0);
    // run() passes its own environment on, so this check needs Q85_PRINTER to be unset.
    EXPECT_NE(read(folder / "PRN.TXT").find("JOHN"), std::string::npos);
    // A target that starts with a bar is a command fed with the print output. The single quotes
    // stop the test's shell from taking the bar as its own pipe, so it is the program that starts
    // cat, in the folder.
    ASSERT_EQ(run("print ONE.R85 --to '|cat > piped.txt'").status, 0);
    EXPECT_NE(read(folder / "piped.txt").find("JOHN"), std::string::npos);
}

// Returns read in one call are each what they are alone: a form of the return before (RICH's
// Schedule A and its list) leaves nothing in the next, and one read later finds it blank.
TEST_F(CommandLineTest, EachReturnOfOneCallIsWhatItIsAlone) {
    std::string alone;
    for (const char* file : {"RICH.R85", "ONE.R85", "RICH.R85"}) {
        ASSERT_EQ(run(std::string("print ") + file + " --to alone.txt --force").status, 0);
        alone += read(folder / "alone.txt");
    }
    ASSERT_EQ(run("print RICH.R85 ONE.R85 RICH.R85 --to together.txt").status, 0);
    EXPECT_EQ(read(folder / "together.txt"), alone);
    const Outcome totals = run("totals RICH.R85 ONE.R85 RICH.R85");
    EXPECT_EQ(totals.out, std::string(RichTotals) + OneTotals + RichTotals);
}

// A reader that goes away: the command stops writing at once and ends with status 1, quietly.
TEST_F(CommandLineTest, AClosedPipeEndsTheCommandQuietly) {
    std::string many;
    for (int i = 0; i < 3000; ++i) many += " ONE.R85";  // far more than a pipe holds
    const std::string command = "cd '" + folder.string() + "' && { '" Q85_PROGRAM "' totals" + many +
                                " 2>err.txt; echo $? >status.txt; } | head -1 >out.txt";
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(read(folder / "out.txt"), OneTotals);
    EXPECT_EQ(read(folder / "status.txt"), "1\n");
    EXPECT_EQ(read(folder / "err.txt"), "");
}

// The temporary file of a command never outlives it: a signal removes it, and what a killed
// command left (its process gone) is removed by the next one; another's that runs is kept.
TEST_F(CommandLineTest, TemporaryFilesGoWithTheCommand) {
    write(".quillon85-4194303-AbCdEf", "left by a command killed long ago");
    const std::string running = ".quillon85-" + std::to_string(getpid()) + "-AbCdEf";
    write(running, "of a command still at work");
    ASSERT_EQ(run("export ONE.R85 -o one.json").status, 0);
    EXPECT_FALSE(fs::exists(folder / ".quillon85-4194303-AbCdEf"));
    EXPECT_TRUE(fs::exists(folder / running));
    fs::remove(folder / running);

    // The print run makes its temporary file first, then waits for its second return on the
    // pipe; the signal that ends it takes the file along.
    const std::string command =
        "cd '" + folder.string() + "' && mkfifo in && { '" Q85_PROGRAM "' print ONE.R85 - --to out.txt <in & "
        "exec 3>in; for i in $(seq 200); do ls -A | grep -q '^[.]quillon85-' && break; sleep 0.05; done; "
        "ls -A | grep -c '^[.]quillon85-' >seen.txt; kill -TERM $!; wait $!; echo $? >status.txt; exec 3>&-; rm in; }";
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(read(folder / "seen.txt"), "1\n");
    EXPECT_EQ(read(folder / "status.txt"), "143\n");  // ended by the signal
    int left = 0;
    for (const auto& entry : fs::directory_iterator(folder)) left += entry.path().filename().string()[0] == '.';
    EXPECT_EQ(left, 0);
    EXPECT_FALSE(fs::exists(folder / "out.txt"));
}

// A command works on its returns in memory: with no temporary folder to make a file in, a
// return of many copies is still loaded, recalculated and written out whole.
TEST_F(CommandLineTest, ACommandNeedsNoTemporaryFolder) {
    const std::string noFolder = "TMPDIR='" + (folder / "missing").string() + "'";
    const Outcome totals = run("totals ONE.R85 RICH.R85 RICH.R85", noFolder);
    EXPECT_EQ(totals.status, 0) << totals.err;
    EXPECT_EQ(totals.out, OneTotals + std::string(RichTotals) + RichTotals);
    ASSERT_EQ(run("export RICH.R85 -o exported.json").status, 0);
    const Outcome exported = run("export RICH.R85", noFolder);
    EXPECT_EQ(exported.status, 0) << exported.err;
    EXPECT_EQ(exported.out, read(folder / "exported.json"));
    EXPECT_FALSE(fs::exists(folder / "missing"));
}

// The PC's characters of a return come out as the screen shows them: UTF-8 text with line
// feeds by default, the printer's bytes on request, the font's letters in a PDF, and columns
// that line up by characters.
TEST_F(CommandLineTest, TheReturnsCharactersComeOutWhole) {
    write("nunez.json", R"({"copies": [{"form": "1040", "copy": 1, "fields": [
        {"index": 0, "value": "JOSÉ"}, {"index": 2, "value": "NUÑEZ"}, {"index": 13, "value": "1"}]}]})");
    ASSERT_EQ(run("import nunez.json NUNEZ.R85").status, 0);

    Outcome r = run("print NUNEZ.R85 --select 2 --to -");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("  JOSÉ NUÑEZ  "), std::string::npos);
    EXPECT_EQ(r.out.find('\r'), std::string::npos);
    r = run("print NUNEZ.R85 --select 2 --to - --encoding cp437");
    EXPECT_NE(r.out.find("  JOS\x90 NU\xA5" "EZ  "), std::string::npos);
    EXPECT_NE(r.out.find("\r\n"), std::string::npos);
    r = run("print NUNEZ.R85 --select 2 --to -", "Q85_PRINTER_ENCODING=cp437 && export Q85_PRINTER_ENCODING &&");
    EXPECT_NE(r.out.find("  JOS\x90 NU\xA5" "EZ  "), std::string::npos);

    ASSERT_EQ(run("print NUNEZ.R85 --select 2 --to nunez.pdf").status, 0);
    const std::string text = "cd '" + folder.string() + "' && pdftotext nunez.pdf pdf.txt";
    if (std::system(text.c_str()) == 0) {
        EXPECT_NE(read(folder / "pdf.txt").find("JOSÉ NUÑEZ"), std::string::npos);
    } else {
        GTEST_LOG_(INFO) << "pdftotext is not installed: the PDF's text is not checked";
    }

    // Each VALUE is 25 characters wide, É and Ñ taking one column as every other letter does.
    r = run("show NUNEZ.R85");
    const auto captionColumn = [&](const std::string& value) {
        const size_t at = r.out.find(value + " ");
        const size_t end = r.out.find('\n', at);
        const std::string line = r.out.substr(0, end);
        const size_t caption = line.find_first_not_of(' ', at + value.size());
        size_t column = 0;
        for (size_t i = r.out.rfind('\n', at) + 1; i < caption; ++i) column += (r.out[i] & 0xC0) != 0x80;
        return column;
    };
    EXPECT_EQ(captionColumn("JOSÉ"), captionColumn("NUÑEZ"));
    EXPECT_EQ(captionColumn("JOSÉ"), r.out.find("CAPTION") - r.out.find("FORM  COPY  FIELD"));
}

// A form left out of the printout for want of its layout is named, and the command fails.
TEST_F(CommandLineTest, PrintSaysWhatItLeftOut) {
    fs::remove(folder / "A.P85");
    const Outcome r = run("print RICH.R85 --to rich.txt");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "quillon85: layout A.P85: No such file or directory\n");
    // The rest printed: the Form 1040 and the itemized list behind Schedule A.
    EXPECT_NE(read(folder / "rich.txt").find("MARY"), std::string::npos);
    EXPECT_NE(read(folder / "rich.txt").find("CITY TAX"), std::string::npos);
}

// The screen and print files are found wherever the command starts: in the folder Q85_DATA or
// --data names; a message lists the places looked in when none has them.
TEST_F(CommandLineTest, TheDataIsFoundFromAnywhere) {
    fs::create_directory(folder / "data");
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".S85" || entry.path().extension() == ".P85")
            fs::rename(entry.path(), folder / "data" / entry.path().filename());
    EXPECT_EQ(run("--data data totals ONE.R85").out, OneTotals);
    EXPECT_EQ(run("totals ONE.R85 --data=data").out, OneTotals);
    Outcome r = run("totals ONE.R85", "Q85_DATA=data && export Q85_DATA &&");
    EXPECT_EQ(r.out, OneTotals);
    r = run("totals ONE.R85", "Q85_DATA=nowhere && export Q85_DATA &&");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "quillon85: SCREEN file not found (looked in nowhere)\n");
    // The program file of the build tree, started where no screen files lie, reads its source's.
    r = run("totals ONE.R85");
    EXPECT_EQ(r.out, OneTotals) << r.err;
}

// The help of every command fits 80 columns; the list of all commands is the program's help.
TEST_F(CommandLineTest, HelpFitsTheTerminal) {
    for (const char* arguments : {"--help", "totals --help", "show --help", "print --help", "check --help",
                                  "export --help", "import --help"}) {
        SCOPED_TRACE(arguments);
        const Outcome r = run(arguments);
        ASSERT_EQ(r.status, 0);
        size_t start = 0;
        for (size_t end; (end = r.out.find('\n', start)) != std::string::npos; start = end + 1)
            EXPECT_LE(end - start, 80u) << r.out.substr(start, end - start);
        EXPECT_EQ(r.out.find("quillon85 import IN.json") != std::string::npos, std::string(arguments) == "--help");
    }
}

// A bad JSON form or a return that cannot be built: one message with the place and what is
// wrong, status 1, and no file written.
TEST_F(CommandLineTest, ImportRefusesWhatCannotBeBuilt) {
    const std::string head = R"({"copies": [{"form": "1040", "copy": 1, "fields": [{"index": 0, "value": "ANN"}]})";
    // A W-2 of the taxpayer's on line 7a, its fields to follow.
    const std::string w2 = head + ",\n {\"form\": \"WS1\", \"copy\": 1, \"attachedTo\": {\"form\": \"1040\", \"copy\": 1, "
                                  "\"field\": 30},\n  \"fields\": [{\"index\": 0, \"value\": \"1\"}, ";
    const struct {
        std::string json;
        const char* message;
    } cases[] = {
        {"{\"copies\": [\n  {\"form\": 1040,}\n]}",
         "parse error at line 2, column 17: syntax error while parsing object key - unexpected '}'; expected string literal"},
        {"[]", "the return must be a JSON object"},
        {R"({"copies": []})", "\"copies\" must be a list that starts with the Form 1040"},
        {R"({"copies": [{"form": "A", "copy": 1}]})", "copies[0] (A copy 1): the first copy must be copy 1 of the Form 1040"},
        {R"({"copies": [{"form": "1040", "copy": 1, "fields": [{"index": 0, "value": 12}]}]})",
         "copies[0] (1040 copy 1), field 0: the value must be a text"},
        {R"({"copies": [{"form": "1040", "copy": 1, "fields": [{"index": 999, "value": 1}]}]})",
         "copies[0] (1040 copy 1), fields[0]: \"index\" must lie between 0 and 121"},
        {R"({"copies": [{"form": "1040", "copy": 1, "fields": [{"index": 30, "line": "7b", "value": 1}]}]})",
         "copies[0] (1040 copy 1), field 30 (line 7a): field 30 of 1040 is line \"7a\", not \"7b\""},
        {R"({"copies": [{"form": "1040", "copy": 1, "fields": [{"index": 13, "value": "12"}]}]})",
         "copies[0] (1040 copy 1), field 13 (line F1): the value must be one character"},
        {R"({"copies": [{"form": "1040", "copy": 1, "colour": 3}]})", "copies[0] (1040 copy 1): unknown key \"colour\""},
        {(head + R"(, {"form": "A", "copy": 1, "attachedTo": {"form": "1040", "copy": 1, "field": 30}}]})"),
         "copies[1] (A copy 1), attachedTo: line \"7a\" of 1040 is not supported by A"},
        {(head + R"(, {"form": "A", "copy": 2, "attachedTo": {"form": "1040", "copy": 1, "field": 72}}]})"),
         "copies[1] (A copy 2): copy 2 of A comes where copy 1 is due"},
        {(head + R"(, {"form": "LIST", "copy": 1, "attachedTo": {"form": "A", "copy": 1, "field": 7}}]})"),
         "copies[1] (LIST copy 1), attachedTo: there is no copy 1 of A before this one"},
        {(head + R"(, {"form": "XYZ", "copy": 1}]})").c_str(), "copies[1]: no form has the code \"XYZ\""},
        // What typing refuses, import refuses, naming the place and the value.
        {R"({"copies": [{"form": "1040", "copy": 1, "fields": [{"index": 13, "value": "7"}]}]})",
         "copies[0] (1040 copy 1), field 13 (line F1): the filing status \"7\" is not one of 1 to 5"},
        {w2 + R"({"index": 2, "value": 100.123}]}]})",
         "copies[1] (WS1 copy 1), field 2: the amount 100.123 has more than two decimals"},
        {w2 + R"({"index": 2, "value": 100.1200001}]}]})",
         "copies[1] (WS1 copy 1), field 2: the amount 100.1200001 has more than two decimals"},
        {w2 + R"({"index": 2, "value": 1e12}]}]})",
         "copies[1] (WS1 copy 1), field 2: the amount 1e+12 does not fit the field's 12 characters with its cents"},
        {w2 + R"({"index": 2, "value": 3.4e38}]}]})",
         "copies[1] (WS1 copy 1), field 2: the amount 3.4e+38 does not fit the field's 12 characters with its cents"},
        {w2 + "{\"index\": 2,\n \"value\": 1e999}]}]}", "parse error at line 4, column 15: number overflow parsing '1e999'"},
        {w2 + R"({"index": 2, "value": 10, "override": true}]}]})",
         "copies[1] (WS1 copy 1), field 2: the line is not calculated, so it cannot be overridden"},
        {R"({"copies": [{"form": "1040", "copy": 1, "fields": [{"index": 30, "value": 25000}, {"index": 80, "value": 4000}]}]})",
         "copies[0] (1040 copy 1), field 80: the line is calculated: the return computes 4158.0 there, not 4000.0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        write("in.json", c.json);
        const Outcome r = run("import in.json NEW.R85");
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, std::string("quillon85: in.json: ") + c.message + "\n");
        EXPECT_FALSE(fs::exists(folder / "NEW.R85"));
    }
    // Nothing is left beside the file either, after a refusal or a write.
    write("in.json", head + "]}");
    ASSERT_EQ(run("import in.json NEW.R85").status, 0);
    ASSERT_EQ(run("import --force in.json NEW.R85").status, 0);
    int entries = 0;
    for (const auto& entry : fs::directory_iterator(folder)) entries += entry.path().filename().string()[0] == '.';
    EXPECT_EQ(entries, 0);
}

// A saved amount that is not a finite number, or one too wide for its field (two W-2s of
// 3.4e38 summed to infinity), would make the totals it joins infinite: the file is refused, and
// the command line says where and what. The wages of line 7a are changed.
TEST_F(CommandLineTest, ASavedAmountNoFieldHoldsIsRefused) {
    const std::string bytes = read(folder / "ONE.R85");
    const std::string wages("\x00\x50\xc3\x46", 4);  // 25000.0, line 7a first
    const struct {
        const char* held;
        const char* reason;
    } cases[] = {
        {"\x00\x00\x80\x7f", "the amount inf is not a finite number"},
        {"\x00\x00\xc0\x7f", "the amount nan is not a finite number"},
        {"\x9e\xc9\x7f\x7f", "the amount 3.4e+38 does not fit the field's 12 characters"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        std::string changed = bytes;
        const size_t at = changed.find(wages);
        ASSERT_NE(at, std::string::npos);
        changed.replace(at, 4, std::string(c.held, 4));
        write("INF.R85", changed);
        const Outcome r = run("check INF.R85");
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, std::string("quillon85: INF.R85: record 8 (Form 1040 copy 1, field 30): ") + c.reason + "\n");
    }
}

// export -> import -> export gives the same JSON, and the import saves the file's own bytes.
TEST_F(CommandLineTest, TheJsonFormTakesAReturnOutAndBackWhole) {
    for (const char* name : {"ONE", "RICH"}) {
        SCOPED_TRACE(name);
        const std::string file = std::string(name) + ".R85";
        ASSERT_EQ(run("export " + file + " -o first.json --force").status, 0);
        const Outcome imported = run("import first.json AGAIN.R85 --force");
        ASSERT_EQ(imported.status, 0) << imported.err;
        EXPECT_TRUE(read(folder / "AGAIN.R85") == read(folder / file)) << "the import saves other bytes";
        const Outcome second = run("export AGAIN.R85");
        ASSERT_EQ(second.status, 0);
        EXPECT_EQ(second.out, read(folder / "first.json"));
    }
}

}  // namespace
