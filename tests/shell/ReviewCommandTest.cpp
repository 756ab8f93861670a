// check --review run as a command over saved returns: the findings as text and JSON, and the
// exit status with and without --strict, with a file that does not load among them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/TestFolder.h"

namespace {

namespace fs = std::filesystem;

// Runs the built program through the shell, once for each row of a case table, in a folder the
// fixture fills with the data files and saved returns. The run helper sends both output streams to
// files and reads them back whole, and the test compares them and the exit status with the row. An
// import runs first because it makes the CLEAN.R85 that some rows name.
std::string contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A return that asks for nothing: named, numbered, single, no other form.
const char* const CleanReturn =
    R"({"description":"CLEAN","date":"04-10-86","time":"14:30","copies":[{"form":"1040","copy":1,"fields":[)"
    R"({"index":0,"value":"JOHN"},{"index":2,"value":"SMITH"},{"index":3,"value":"123-45-6789"},)"
    R"({"index":13,"value":"1"}]}]})";

// Also looked for after BAD.R85 in one run, which shows that a failed load does not stop the files
// that follow.
const char* const OneFinding = "    FORM 1040 1, Social security no: Your social security number is missing. "
                               "[does not change the tax]\n";

struct Case {
    const char* arguments;
    int status;
    std::string out;  // the whole of standard output, or a part of it when `part`
    // Compared whole in every case, even when `part` is set.
    const char* err;
    bool part = false;
};

class ReviewCommandTest : public ::testing::Test {
protected:
    TestFolder folder{"review-command"};

    void SetUp() override {
        for (const auto& entry : fs::directory_iterator(Q85_DATA_DIR)) fs::copy(entry.path(), folder / entry.path().filename());
        for (const char* name : {"ONE.R85", "RICH.R85", "BAD.R85"})
            fs::copy(fs::path(Q85_SOURCE_DIR) / "tests/shell/returns" / name, folder / name);
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the program reads it.
        std::ofstream(folder / "clean.json") << CleanReturn;
    }
    int run(const std::string& arguments, std::string* out, std::string* err) const {
        // Relative names resolve in the test folder because of the cd, and the empty standard
        // input gives a read end of file instead of a wait.
        const std::string command = "cd '" + folder.string() + "' && '" Q85_PROGRAM "' " + arguments +
                                    " </dev/null >out.txt 2>err.txt";
        const int raw = std::system(command.c_str());
        *out = contents(folder / "out.txt");
        *err = contents(folder / "err.txt");
        // std::system returns a wait status, not the exit code; -1 matches no expected status.
        return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }
};

TEST_F(ReviewCommandTest, EachFileGivesItsFindingsAndOnlyAFailedLoadOrStrictFails) {
    std::string out, err;
    ASSERT_EQ(run("import clean.json CLEAN.R85", &out, &err), 0) << err;
    // With --strict, ONE.R85 still exits 0, as 0 of its findings may change the tax, while
    // RICH.R85 exits 1 for 1 of 3.
    const Case cases[] = {
        {"check --review CLEAN.R85", 0, "CLEAN.R85: no findings\n", ""},
        {"check --review ONE.R85", 0,
         std::string("ONE.R85: 1 finding, 0 may change the tax\n  Missing entries\n") + OneFinding, ""},
        {"check --review --strict ONE.R85 CLEAN.R85", 0, "", "", true},
        // RICH overrides the taxpayer's compensation: a finding that may change the tax.
        {"check --review RICH.R85", 0,
         "  Overridden lines\n    FORM 1040 1, Compensation: yours: The line is typed over the calculation. "
         "(typed 1,000.00; the calculation gives ",
         "", true},
        {"check --review --strict RICH.R85", 1, "RICH.R85: 3 findings, 1 may change the tax\n", "", true},
        {"check --review BAD.R85 ONE.R85", 1, OneFinding, "quillon85: BAD.R85: record 3 (Form 1040 copy 1, field 0): type Z where the screen file has A\n", true},
        {"check --review --json ONE.R85", 0,
         R"({"file":"ONE.R85","findings":[{"kind":"taxpayer-ssn","group":"missing","form":"1040","copy":1,)"
         R"("field":3,"line":"","caption":"Social security no","sentence":"Your social security number is )"
         R"(missing.","mayChangeTax":false}],"mayChangeTax":0})"
         "\n",
         ""},
        {"check --strict ONE.R85", 2, "", "quillon85: --strict requires --review\nRun with --help for more information.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        EXPECT_EQ(run(c.arguments, &out, &err), c.status);
        // An empty `out` with `part` set is found in any output, so that row checks only status
        // and errors.
        if (c.part)
            EXPECT_NE(out.find(c.out), std::string::npos) << out;
        else
            EXPECT_EQ(out, c.out);
        EXPECT_EQ(err, c.err);
    }
}

}  // namespace
