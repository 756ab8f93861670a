// quillon85 taxsim and fields run in a folder with the delivered screen files: TAXSIM's own
// 1985 results for 30 households, the lines each input variable reaches, the records and
// columns refused, worker processes, streaming, GNU parallel, and the list of every field.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "calc/TaxRates.h"
#include "screens/Catalogue.h"
#include "support/TestFolder.h"

namespace {

namespace fs = std::filesystem;

const fs::path Fixtures = fs::path(Q85_SOURCE_DIR) / "tests" / "shell" / "taxsim";

std::string read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::string> cells(const std::string& line) {
    std::vector<std::string> out;
    std::stringstream s(line);
    std::string cell;
    while (std::getline(s, cell, ',')) out.push_back(cell);
    if (!line.empty() && line.back() == ',') out.push_back("");
    return out;
}

// A CSV text as rows of named cells.
using Row = std::map<std::string, std::string>;
std::vector<Row> rows(const std::string& text) {
    std::stringstream s(text);
    std::string line;
    std::getline(s, line);
    const std::vector<std::string> names = cells(line);
    std::vector<Row> out;
    while (std::getline(s, line)) {
        const std::vector<std::string> values = cells(line);
        Row row;
        for (size_t i = 0; i < names.size() && i < values.size(); ++i) row[names[i]] = values[i];
        out.push_back(row);
    }
    return out;
}

double number(const Row& row, const std::string& name) {
    const auto it = row.find(name);
    EXPECT_NE(it, row.end()) << "no column " << name;
    return it == row.end() ? NAN : std::atof(it->second.c_str());
}

struct Outcome {
    int status;
    std::string out, err;
};

class ResearchCommands : public ::testing::Test {
protected:
    TestFolder folder{"taxsim-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name())};

    void SetUp() override {
        for (const auto& entry : fs::directory_iterator(Q85_DATA_DIR)) fs::copy(entry.path(), folder / entry.path().filename());
    }
    // The program in the folder: `arguments` after "taxsim", `input` on its standard input.
    Outcome run(const std::string& arguments, const std::string& input = "") const {
        return runCommand("taxsim " + arguments, input);
    }
    Outcome runCommand(const std::string& arguments, const std::string& input = "") const {
        std::ofstream(folder / "in.csv", std::ios::binary) << input;
        const std::string command = "cd '" + folder.string() + "' && '" Q85_PROGRAM "' " + arguments +
                                    " <in.csv >out.txt 2>err.txt";
        const int raw = std::system(command.c_str());
        Outcome r{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, read(folder / "out.txt"), read(folder / "err.txt")};
        fs::remove(folder / "out.txt");
        fs::remove(folder / "err.txt");
        return r;
    }
};

// ---- Against TAXSIM ----

// TAXSIM's 1985 model: the 1984 rate schedules' thresholds times 1.04, whole dollars, taxed
// without a tax table. Each threshold of the 1985 law has its counterpart in the same row.
struct ModelSchedule {
    char status;
    std::vector<double> thresholds1984;  // from the zero bracket amount up
};
const ModelSchedule ModelSchedules[] = {
    {'1', {2300, 3400, 4400, 6500, 8500, 10800, 12900, 15000, 18200, 23500, 28800, 34100, 41500, 55300, 81800}},
    {'2', {3400, 5500, 7600, 11900, 16000, 20200, 24600, 29900, 35200, 45800, 60000, 85600, 109400, 162400}},
    {'4', {2300, 4400, 6500, 8700, 11800, 15000, 18200, 23500, 28800, 34100, 44700, 60600, 81800, 108300}},
};

// What the model's approximations can move the tax of a return by, with line 37 at
// `income`: each threshold below it moved by the difference of the two thresholds, times
// the step of the rate there; the tax table's $50 rows (half a row at the marginal rate);
// for an itemizer the other zero bracket amount at the marginal rate; and the whole dollars
// of the law's tax.
double explainedDifference(char status, double income, bool itemizes) {
    const RateRow* law = rateScheduleFor(status);
    for (const ModelSchedule& m : ModelSchedules) {
        if (m.status != status) continue;
        double explained = 0.5;
        double rate = 0;
        for (size_t i = 0; i < m.thresholds1984.size(); ++i) {
            const RateRow& row = law[i + 1];
            if (row.threshold >= income) break;
            explained += std::fabs(row.threshold - std::round(m.thresholds1984[i] * 1.04)) * (row.rate - rate);
            rate = row.rate;
        }
        if (income <= TaxTableLimit) explained += TaxTableMidpoint * rate;
        // The model taxes an itemizer's income above its own zero bracket amount.
        if (itemizes) explained += std::fabs(law[1].threshold - std::round(m.thresholds1984[0] * 1.04)) * rate;
        return explained;
    }
    ADD_FAILURE() << "no model schedule for status " << status;
    return 0;
}

TEST_F(ResearchCommands, AgreesWithTaxsimWithinItsApproximationsOf1985) {
    const Outcome r = run("--lines 1040:line37,f1040::FilingStatus,1040:line34a", read(Fixtures / "sample-in.csv"));
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<Row> ours = rows(r.out);
    const std::vector<Row> taxsim = rows(read(Fixtures / "taxsim-out.csv"));
    const std::vector<Row> in = rows(read(Fixtures / "sample-in.csv"));
    ASSERT_EQ(ours.size(), 30u);
    ASSERT_EQ(taxsim.size(), 30u);
    for (size_t i = 0; i < ours.size(); ++i) {
        const Row &o = ours[i], &t = taxsim[i];
        SCOPED_TRACE("taxsimid " + o.at("taxsimid"));
        EXPECT_EQ(o.at("taxsimid"), in[i].at("taxsimid"));
        EXPECT_DOUBLE_EQ(number(o, "v10"), number(t, "v10"));
        const char status = o.at("f1040::FilingStatus")[0];
        // Taxable income after the zero bracket amount: the model's amount is 2392, 3536 (joint)
        // where the law's is 2390 and 3540, and an itemizer deducts the whole of Schedule A.
        const bool itemizes = number(o, "1040:line34a") > 0;
        const double zeroBracketShift = number(t, "v13") - number(o, "v13");
        EXPECT_DOUBLE_EQ(number(o, "v18"), number(t, "v18") + (itemizes ? 0 : zeroBracketShift));
        EXPECT_DOUBLE_EQ(number(o, "v17"), number(t, "v17"));
        EXPECT_DOUBLE_EQ(number(o, "v14"), number(t, "v14"));
        const double difference = std::fabs(number(o, "fiitax") - number(t, "fiitax"));
        EXPECT_LE(difference, explainedDifference(status, number(o, "1040:line37"), itemizes));
        EXPECT_DOUBLE_EQ(number(o, "frate"), number(t, "frate"));
        // Social security tax: the model takes the employee's 7.05% of the wages above the
        // wage base too, where the law stops at 39,600 for both shares.
        double aboveBase = 0;
        for (const char* wages : {"pwages", "swages"}) aboveBase += std::max(0.0, number(in[i], wages) - 39600);
        EXPECT_NEAR(number(o, "fica"), number(t, "fica") - 0.0705 * aboveBase, 0.011);
        EXPECT_NEAR(number(o, "tfica"), number(t, "tfica"), 0.011);
    }
}

// ---- What each variable reaches ----

TEST_F(ResearchCommands, EachVariableReachesItsLineOfThe1985Return) {
    struct Case {
        const char* what;
        const char* header;  // after taxsimid,year
        const char* values;
        std::map<std::string, double> expect;
    };
    const std::string lines =
        "f1040::TotalExemptions,1040:line8,1040:9a,1040:9b,sch_b::DividendIncome,1040:line12,1040:line13,1040:line16,"
        "1040:20b,1040:21b,1040:line22,1040:line30,1040:34a,1040:line41,1040:line51,sch_d::TaxableGain";
    const Case cases[] = {
        {"age 65 or over: a second exemption", "mstat,page,pwages", "1,70,20000",
         {{"f1040::TotalExemptions", 2}, {"v14", 2080}}},
        {"joint, both over 65, three dependents", "mstat,page,sage,depx", "2,66,65,3", {{"f1040::TotalExemptions", 7}}},
        {"interest and dividends of 400 or less: on the Form 1040", "mstat,intrec,dividends", "1,200,300",
         {{"1040:line8", 200}, {"1040:9a", 300}, {"1040:9b", 100}, {"sch_b::DividendIncome", 0}}},
        {"more than 400: Schedule B", "mstat,intrec,dividends", "1,350,500",
         {{"1040:line8", 350}, {"sch_b::DividendIncome", 500}, {"1040:9a", 500}}},
        {"self-employment: Schedule C and SE", "mstat,psemp", "1,20000",
         {{"1040:line12", 20000}, {"1040:line51", 2360}, {"fica", 2360}, {"tfica", 2360}}},
        {"self-employment above the wages' base", "mstat,pwages,psemp", "1,30000,20000",
         {{"1040:line51", 0.118 * 9600}, {"fica", 2 * 0.0705 * 30000 + 0.118 * 9600}}},
        {"gains: Schedule D and its 60% deduction", "mstat,stcg,ltcg", "1,-2000,10000",
         {{"sch_d::TaxableGain", 3200}, {"1040:line13", 3200}}},
        {"pensions on line 16", "mstat,pensions", "1,12000", {{"1040:line16", 12000}}},
        {"unemployment: half of the income over the base", "mstat,pwages,ui", "1,20000,5000", {{"1040:20b", 4000}, {"v11", 4000}}},
        {"social security: the benefits worksheet", "mstat,pwages,gssi", "1,30000,8000", {{"1040:21b", 4000}, {"v12", 4000}}},
        {"other income on line 22", "mstat,otherprop,nonprop", "1,1000,500", {{"1040:line22", 1500}}},
        {"both work: Schedule W's 10% of the smaller earnings", "mstat,pwages,swages", "2,30000,20000",
         {{"1040:line30", 2000}, {"v10", 48000}}},
        {"deductions below the zero bracket amount: not itemized", "mstat,pwages,proptax,mortgage", "1,30000,1000,1000",
         {{"1040:34a", 0}, {"v17", 0}, {"v18", 30000 - 1040 - 2390}}},
        {"deductions above it: itemized", "mstat,pwages,proptax,otheritem,mortgage", "1,30000,1000,500,2000",
         {{"1040:34a", 3500 - 2390}, {"v17", 3500}, {"v18", 30000 - 1040 - 3500}}},
        {"child care: Form 2441 for the persons of dep13", "mstat,depx,dep13,pwages,childcare", "1,1,1,19000,3000",
         {{"1040:line41", 600}, {"v24", 600}}},
        {"married filing separately", "mstat,pwages", "6,30000", {{"v13", 1770}}},
        {"head of household", "mstat,depx,pwages", "3,0,30000", {{"v13", 2390}, {"f1040::TotalExemptions", 1}}},
        {"earned income credit: a single parent of 5,000 wages", "mstat,depx,pwages", "1,1,5000",
         {{"v25", 550}, {"fiitax", 59 - 550}}},
        {"earned income credit in its phase-out", "mstat,depx,pwages", "2,2,8000", {{"v25", 366.70}}},
        {"no earned income credit without a child", "mstat,pwages", "1,5000", {{"v25", 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome r = run("--lines " + lines, std::string("taxsimid,year,idtl,") + c.header + "\n7,1985,2," + c.values + "\n");
        ASSERT_EQ(r.status, 0) << r.err;
        const std::vector<Row> out = rows(r.out);
        ASSERT_EQ(out.size(), 1u);
        for (const auto& [column, value] : c.expect) EXPECT_NEAR(number(out[0], column), value, 0.005) << column;
    }
}

// A dependent filer (mstat 8) files single and itemizes: Schedule A line 26 is line 24 less
// the zero bracket amount of 2,390, below 0 by the unused zero bracket amount (what line 24
// leaves of it, less the earned income), which lines 35 and 37 add to the income. The tax is
// the 1985 table's: the middle of the $50 row of line 37 by Schedule X. `frate` moves the
// unused amount with the wages.
TEST_F(ResearchCommands, DependentFilerAddsTheUnusedZeroBracketAmountToIncome) {
    struct Case {
        const char* what;
        const char* values;  // pwages,psemp,intrec,proptax,mortgage
        double line26, line37, v17, v18, fiitax, frate;
    };
    const Case cases[] = {
        // 3,000 + 2,390 - 1,040; at 4,375: 126.50 + 12% of 835 = 226.70. A dollar more of wages
        // is a dollar less of the unused amount: no more tax.
        {"only interest: the whole zero bracket amount unused", "0,0,3000,0,0", -2390, 4350, 0, 1960, 227, 0},
        // 2,390 - 1,500 unused; 3,500 + 890 - 1,040; at 3,375: 11% of 985 = 108.35.
        {"wages below the zero bracket amount", "1500,0,2000,0,0", -890, 3350, 0, 960, 108, 0},
        // 40 unused: $100 more wages use it up and raise line 37 by 60 to 4,410, at 4,425:
        // 126.50 + 12% of 885 = 232.70, six dollars more.
        {"wages that use up the zero bracket amount within the step", "2350,0,3000,0,0", -40, 4350, 0, 1960, 227, 6},
        // Nothing unused; 6,000 - 1,040; at 4,975: 251.30 + 14% of 395 = 306.60.
        {"wages above the zero bracket amount", "5000,0,1000,0,0", 0, 4960, 0, 2570, 307, 14},
        // Self-employment income is earned income too: 2,390 - 1,000 unused.
        {"self-employment income", "0,1000,3000,0,0", -1390, 4350, 0, 1960, 227, 0},
        // 2,390 - 1,000 of deductions - 600 of wages unused; 4,600 + 790 - 1,040.
        {"itemized deductions below the zero bracket amount", "600,0,4000,1000,0", -790, 4350, 1000, 1960, 227, 0},
        // 3,500 - 2,390 as for anyone who itemizes; at 7,875: 556.50 + 15% of 1,115 = 723.75.
        {"itemized deductions above the zero bracket amount", "0,0,10000,2000,1500", 1110, 7850, 3500, 5460, 724, 15},
    };
    std::string input = "taxsimid,year,mstat,idtl,pwages,psemp,intrec,proptax,mortgage\n";
    for (size_t i = 0; i < std::size(cases); ++i) input += std::to_string(i + 1) + ",1985,8,2," + cases[i].values + "\n";
    const Outcome r = run("--lines sch_a::ItemizedDeductions,1040:line37,f1040::FilingStatus", input);
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<Row> out = rows(r.out);
    ASSERT_EQ(out.size(), std::size(cases));
    for (size_t i = 0; i < out.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.what);
        EXPECT_EQ(out[i].at("f1040::FilingStatus"), "1");
        EXPECT_DOUBLE_EQ(number(out[i], "v13"), 2390);
        EXPECT_DOUBLE_EQ(number(out[i], "v14"), 1040);  // the dependent's own exemption
        EXPECT_DOUBLE_EQ(number(out[i], "sch_a::ItemizedDeductions"), c.line26);
        EXPECT_DOUBLE_EQ(number(out[i], "1040:line37"), c.line37);
        EXPECT_DOUBLE_EQ(number(out[i], "v17"), c.v17);
        EXPECT_DOUBLE_EQ(number(out[i], "v18"), c.v18);
        EXPECT_DOUBLE_EQ(number(out[i], "fiitax"), c.fiitax);
        EXPECT_DOUBLE_EQ(number(out[i], "frate"), c.frate);
    }
}

// ---- Refusals ----

TEST_F(ResearchCommands, RefusesWhatThe1985FormsCannotCarryAndGoesOn) {
    struct Case {
        const char* input;
        int status;
        const char* err;  // a part of standard error
        int rows;         // output rows (the header not counted); -1 no output at all
    };
    const Case cases[] = {
        {"taxsimid,pwages\n1,30000\n", 0, "", 1},  // a single filer of 1985 when mstat and year are missing
        {"taxsimid,year,bogus,wages\n1,1985,1,2\n", 1, "quillon85: standard input: unknown columns bogus, wages\n", -1},
        {"taxsimid,year,pwages,PWAGES\n1,1985,1,2\n", 1, "column given twice: pwages", -1},
        {"year,pwages\n1985,1\n", 1, "the column taxsimid is missing", -1},
        {"", 1, "no header row", -1},
        {"taxsimid,year,pwages\n1,1984,100\n2,1985,100\n", 1, "record 1 (taxsimid 1): year 1984: only 1985 is computed\n", 2},
        {"taxsimid,mstat\n1,4\n", 1, "mstat 4: not 1 single", 1},
        {"taxsimid,mstat,depx\n1,8,1\n", 1, "depx: a dependent filer (mstat 8) claims no dependents", 1},
        {"taxsimid,mstat,swages\n1,8,100\n", 1, "swages and ssemp are a spouse's", 1},
        {"taxsimid,scorp\n1,100\n", 1, "scorp: the 1985 forms have no line for it", 1},
        {"taxsimid,pwages\n1,-5\n", 1, "pwages cannot be negative", 1},
        {"taxsimid,mstat,swages\n1,1,5\n", 1, "swages and ssemp are a spouse's", 1},
        {"taxsimid,depx\n1,1.5\n", 1, "depx must be a whole number", 1},
        {"taxsimid,pwages\n1,12x\n", 1, "record 1 (taxsimid 1): pwages: \"12x\" is not a number", 1},
        {"taxsimid,pwages\n1,1,2\n", 1, "the record has 3 values for the header's 2 columns", 1},
        {"taxsimid,childcare\n1,500\n", 1, "childcare needs the qualifying persons in dep13", 1},
        {"taxsimid,pwages,transfers,dep17\n1,100,5000,2\n\n", 0, "", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        const Outcome r = run("", c.input);
        EXPECT_EQ(r.status, c.status);
        EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
        if (c.rows < 0) {
            EXPECT_EQ(r.out, "");
            continue;
        }
        const std::vector<Row> out = rows(r.out);
        ASSERT_EQ(static_cast<int>(out.size()), c.rows) << r.out;
        // A refused record keeps its place: its identifier, and no figure in its other cells.
        if (c.status == 1) {
            EXPECT_EQ(out[0].at("taxsimid"), "1");
            EXPECT_EQ(out[0].at("fiitax"), "");
        }
    }
    const Outcome badLines = run("--lines 1040:line7", "taxsimid\n1\n");
    EXPECT_EQ(badLines.status, 1);
    EXPECT_NE(badLines.err.find("--lines 1040:line7: line 7 of 1040 holds several fields"), std::string::npos) << badLines.err;
}

// ---- Workers, streams and other engines ----

// Households of every kind the mapping knows, each a little different, with a refused one
// among them now and then. Every fifth one that is not joint is a dependent filer with wages
// below the zero bracket amount, whose line 26 is typed over.
std::string households(int count) {
    std::string text = "taxsimid,year,mstat,page,sage,depx,dep13,pwages,swages,psemp,dividends,intrec,ltcg,gssi,ui,proptax,mortgage,childcare,idtl\n";
    for (long long n = 1; n <= count; ++n) {
        const bool joint = n % 3 == 0;
        const bool dependent = !joint && n % 5 == 1;
        text += std::to_string(n) + "," + (n % 97 == 0 ? "1984" : "1985") + "," + (joint ? "2" : dependent ? "8" : "1") + "," +
                (n % 7 == 0 ? "67" : "40") + "," + (joint ? "41" : "0") + "," + std::to_string(dependent ? 0 : n % 4) + "," +
                std::to_string(n % 2) + "," + std::to_string(dependent ? (n * 7919) % 3000 : 1000 + (n * 7919) % 90000) + "," +
                (joint ? std::to_string((n * 104729) % 40000) : "0") + "," + (n % 11 == 0 ? "15000" : "0") + "," +
                std::to_string((n * 31) % 900) + "," + std::to_string((n * 17) % 1200) + "," +
                (n % 13 == 0 ? "5000" : "0") + "," + (n % 17 == 0 ? "9000" : "0") + "," + (n % 19 == 0 ? "3000" : "0") +
                "," + std::to_string((n * 13) % 4000) + "," + std::to_string((n * 29) % 9000) + "," +
                (n % 2 ? "1500" : "0") + ",2\n";
    }
    return text;
}

TEST_F(ResearchCommands, WorkerThreadsGiveTheRowsAndMessagesOfOneThread) {
    const std::string input = households(3000);
    const Outcome one = run("", input);
    const Outcome many = run("--jobs 3", input);
    EXPECT_EQ(run("--jobs 8", input).out, one.out);
    EXPECT_EQ(one.status, 1);  // the records of 1984
    EXPECT_EQ(many.status, one.status);
    EXPECT_EQ(rows(one.out).size(), 3000u);
    EXPECT_EQ(many.out, one.out);
    EXPECT_EQ(many.err, one.err);
    const Outcome toFile = run("--jobs 2 - -o results.csv", input);
    EXPECT_EQ(toFile.out, "");
    EXPECT_EQ(read(folder / "results.csv"), one.out);
}

// A result replaces a file of that name, never what stands in for another file: the input, a
// link, a pipe or a device node renamed over would be gone.
TEST_F(ResearchCommands, TheResultNeverTakesThePlaceOfAnotherKindOfFile) {
    const std::string input = households(3);
    std::ofstream(folder / "elsewhere.csv") << "kept\n";
    fs::create_symlink(folder / "elsewhere.csv", folder / "link.csv");
    ASSERT_EQ(mkfifo((folder / "pipe.csv").c_str(), 0600), 0);
    std::ofstream(folder / "old.csv") << "earlier results\n";
    struct Case {
        const char* arguments;
        const char* said;
    };
    const Case refused[] = {
        {"- -o link.csv", "link.csv: is a symbolic link"},
        {"- -o pipe.csv", "pipe.csv: is not a regular file"},
        {"in.csv -o in.csv", "in.csv: is an input of the command"},
    };
    for (const Case& c : refused) {
        const Outcome r = run(c.arguments, input);
        EXPECT_EQ(r.status, 1) << c.arguments;
        EXPECT_NE(r.err.find(c.said), std::string::npos) << c.arguments << ": " << r.err;
    }
    EXPECT_EQ(read(folder / "elsewhere.csv"), "kept\n");
    EXPECT_TRUE(fs::is_symlink(folder / "link.csv"));
    EXPECT_TRUE(fs::is_fifo(folder / "pipe.csv"));
    EXPECT_EQ(run("- -o old.csv", input).status, 0);
    EXPECT_EQ(read(folder / "old.csv"), run("", input).out);
}

// A household's row does not depend on the one before it: the same households in the
// opposite order give the same row for each (a form left over from the last return, or a
// value it entered, would show).
TEST_F(ResearchCommands, EachHouseholdIsComputedAsIfItWereTheFirst) {
    const std::string input = households(600);
    std::stringstream lines(input);
    std::string header, line;
    std::getline(lines, header);
    std::vector<std::string> records;
    while (std::getline(lines, line)) records.push_back(line);
    std::string reversed = header + "\n";
    for (auto it = records.rbegin(); it != records.rend(); ++it) reversed += *it + "\n";
    const std::vector<Row> forward = rows(run("--lines 1040:line37,1040:line56", input).out);
    std::vector<Row> backward = rows(run("--lines 1040:line37,1040:line56", reversed).out);
    ASSERT_EQ(forward.size(), 600u);
    ASSERT_EQ(backward.size(), 600u);
    for (size_t i = 0; i < forward.size(); ++i) EXPECT_EQ(forward[i], backward[599 - i]) << "taxsimid " << forward[i].at("taxsimid");
}

// The first row comes out while the input is still open: the command is a stage of a pipe.
TEST_F(ResearchCommands, RowsComeOutBeforeTheInputEnds) {
    int toProgram[2], fromProgram[2];
    ASSERT_EQ(pipe(toProgram), 0);
    ASSERT_EQ(pipe(fromProgram), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        dup2(toProgram[0], 0);
        dup2(fromProgram[1], 1);
        for (int fd : {toProgram[0], toProgram[1], fromProgram[0], fromProgram[1]}) close(fd);
        if (chdir(folder.c_str()) != 0) _exit(127);
        execl(Q85_PROGRAM, Q85_PROGRAM, "taxsim", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(toProgram[0]);
    close(fromProgram[1]);
    const std::string first = "taxsimid,pwages\n1,30000\n";
    ASSERT_EQ(::write(toProgram[1], first.data(), first.size()), static_cast<ssize_t>(first.size()));
    std::string got;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::count(got.begin(), got.end(), '\n') < 2 && std::chrono::steady_clock::now() < deadline) {
        pollfd p{fromProgram[0], POLLIN, 0};
        if (poll(&p, 1, 100) <= 0) continue;
        char buffer[4096];
        const ssize_t n = ::read(fromProgram[0], buffer, sizeof buffer);
        if (n <= 0) break;
        got.append(buffer, static_cast<size_t>(n));
    }
    EXPECT_NE(got.find("\n1,1985,0,"), std::string::npos) << got;
    close(toProgram[1]);
    close(fromProgram[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

// GNU parallel hands out pieces of 100,000 records with the header; the pieces' own headers
// but the first are dropped, and the rows are those of one process, byte for byte.
TEST_F(ResearchCommands, GnuParallelOverAMillionRecordsGivesTheBytesOfOneProcess) {
    if (std::system("command -v parallel >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "GNU parallel is not installed (make installs it): the test of the command under it is skipped";
    {
        std::ofstream big(folder / "million.csv", std::ios::binary);
        big << "taxsimid,year,mstat,depx,pwages,intrec,mortgage\n";
        for (long long n = 1; n <= 1000000; ++n)
            big << n << ",1985," << (n % 3 == 0 ? 2 : 1) << ',' << n % 3 << ',' << (n * 7919) % 120000 << ','
                << (n * 31) % 700 << ',' << (n % 5 == 0 ? (n * 13) % 9000 : 0) << '\n';
    }
    const std::string program = "'" Q85_PROGRAM "'";
    const std::string command = "cd '" + folder.string() + "' && " + program + " taxsim million.csv >one.csv && " +
                                "parallel --pipe --header : --keep-order -N 100000 " + program +
                                " taxsim <million.csv | awk 'NR == 1 || !/^taxsimid,/' >many.csv";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::string one = read(folder / "one.csv");
    EXPECT_EQ(std::count(one.begin(), one.end(), '\n'), 1000001);
    EXPECT_TRUE(one == read(folder / "many.csv"));
}

// ---- fields ----

// Every field of every form once, as many as the forms must define, each with its name where
// the code gives one, and a shared variable named from both of its fields.
TEST_F(ResearchCommands, FieldsListsEveryFieldOfEveryFormWithWhatSharesIt) {
    const Outcome r = runCommand("fields --json");
    ASSERT_EQ(r.status, 0) << r.err;
    std::map<std::string, nlohmann::json> fields;
    std::stringstream lines(r.out);
    std::string line;
    while (std::getline(lines, line)) {
        const nlohmann::json o = nlohmann::json::parse(line);
        const std::string place = o["form"].get<std::string>() + ":" + std::to_string(o["index"].get<int>());
        EXPECT_TRUE(fields.emplace(place, o).second) << place << " is listed twice";
    }
    size_t due = 0;
    for (int k = 0; k < FormKinds; ++k) due += static_cast<size_t>(FormCatalogue[k].boundFields);
    EXPECT_EQ(fields.size(), due);
    const nlohmann::json& wages = fields.at("1040:30");
    EXPECT_EQ(wages["name"], "f1040::WagesYou");
    EXPECT_EQ(wages["line"], "7a");
    EXPECT_EQ(wages["type"], "$");
    EXPECT_EQ(wages["supportedBy"], "WS1");
    EXPECT_EQ(wages["sharedWith"], nlohmann::json::array({"W:0"}));
    EXPECT_EQ(fields.at("W:0")["sharedWith"], nlohmann::json::array({"1040:30"}));
    EXPECT_EQ(fields.at("G:6")["sharedWith"], nlohmann::json::array({"G:12", "G:15"}));
    const nlohmann::json& taxable = fields.at("1040:79");
    EXPECT_TRUE(taxable["calculated"]);
    EXPECT_NE(taxable["caption"].get<std::string>().find("Taxable income"), std::string::npos) << taxable;
    EXPECT_FALSE(fields.at("1040:30")["calculated"]);

    const Outcome one = runCommand("fields w");
    EXPECT_EQ(one.status, 0);
    EXPECT_EQ(std::count(one.out.begin(), one.out.end(), '\n'), 13);  // the heading and W's 12 fields
    EXPECT_NE(one.out.find("sch_w::Deduction"), std::string::npos) << one.out;
    const Outcome bad = runCommand("fields Z9");
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(bad.err, "quillon85: Z9: not a form code (1040, A, WS10 ...)\n");
}

// show names each line beside its index, as fields does.
TEST_F(ResearchCommands, ShowNamesEachLineBesideItsIndex) {
    fs::copy(fs::path(Q85_SOURCE_DIR) / "tests" / "shell" / "returns" / "RICH.R85", folder / "RICH.R85");
    const Outcome r = runCommand("show --json RICH.R85 --form 1040");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find(R"("field":30,"name":"f1040::WagesYou","line":"7a")"), std::string::npos) << r.out;
}

}  // namespace
