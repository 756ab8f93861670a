// A return on the delivered screen files: filled in, recalculated, saved, loaded into a
// blank return and saved again, the second file equals the first byte for byte, so
// nothing of it (shared lines included) is lost on the way through the disk.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "bench/FullReturn.h"
#include "calc/Recalc.h"
#include "input/HeaderTexts.h"
#include "files/ReturnFile.h"
#include "files/ReturnJson.h"
#include "input/FieldRules.h"
#include "model/BlankReturn.h"
#include "model/Copies.h"
#include "model/CopyResults.h"
#include "model/InstanceTable.h"
#include "model/TableCheck.h"
#include "model/WorkFile.h"
#include "platform/Headless.h"
#include "platform/Platform.h"
#include "screens/Binding.h"
#include "screens/Catalogue.h"
#include "screens/ScreenLoader.h"
#include "screens/Settings.h"
#include "support/DeliveredReturn.h"
#include "support/ResidentCopies.h"
#include "support/TypedReturn.h"

namespace {

class RealFormsTest : public DeliveredReturnTest {
protected:
    RealFormsTest() : DeliveredReturnTest("realforms") {}

    void SetUp() override {
        DeliveredReturnTest::SetUp();
        std::strcpy(DateText.text, "12-22-85");
        std::strcpy(TimeText.text, "10:00");
    }

    std::string bytes(const char* name) const {
        std::ifstream in(folder / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // Every field the user may type into gets a value of its type that the field takes.
    static void fill(int kind, int seed) {
        for (int n = 0; n <= FormIndex[kind].lastFieldIndex; ++n) {
            FieldDef& f = FormFields[kind][n];
            if (!valueOf(f) || f.protectFlag == 'Y' || (n + seed) % 4 == 0) continue;
            const Value before = *valueOf(f);
            switch (f.type) {
                case 'A': std::memset(valueOf(f)->text, 'A' + (n + seed) % 26, f.width > 3 ? 3 : f.width); break;
                case 'I': valueOf(f)->integer = static_cast<int16_t>(1 + (n + seed) % 9); break;
                case 'B': valueOf(f)->text[0] = '1'; break;
                case 'Y': valueOf(f)->text[0] = (n + seed) % 2 ? 'Y' : 'N'; break;
                default: valueOf(f)->number = 100.0f + 7.25f * n + seed;
            }
            if (setFieldValue(kind, n, *valueOf(f))) *valueOf(f) = before;
        }
    }


    // A copy behind every supported line of the Form 1040 whose form is delivered, each filled.
    static void buildReturn() {
        fill(Kind1040, 0);
        var(Kind1040, 13).text[0] = '2';
        int seed = 1;
        for (int n = 0; n <= FormIndex[Kind1040].lastFieldIndex; ++n) {
            const int kind = FormFields[Kind1040][n].supportKind;
            if (kind <= 0 || kind >= FormKinds || !FormCatalogue[kind].screensLoaded) continue;
            if (linkOf(FormFields[Kind1040][n]) != 0) continue;
            selectForm(Kind1040);
            const int c = addInstance(kind, 0, n);
            if (c <= 0) continue;
            selectForm(kind);
            makeCurrent(kind, c);
            fill(kind, seed++);
            nameCopy(kind, c);
        }
        selectForm(Kind1040);
        makeCurrent(Kind1040, 0);
        recalcEveryInstance(openReturn());
    }
};

TEST_F(RealFormsTest, SavingALoadedReturnGivesTheSameFile) {
    if (!FormCatalogue[Kind1040].screensLoaded) GTEST_SKIP() << "no Form 1040 screen file";
    buildReturn();
    ASSERT_GT(openReturn().table.lastInstance, 0);
    std::memcpy(openReturn().description, "ROUND TRIP               ", 25);
    ASSERT_EQ(writeReturn(openReturn(), "C:FIRST.R85"), 1);

    blankReturn(openReturn());
    std::memcpy(openReturn().name, "FIRST   ", 8);  // as the listing gives them
    std::memcpy(openReturn().description, "ROUND TRIP               ", 25);
    ASSERT_EQ(loadReturn(openReturn()), 1);
    EXPECT_TRUE(instanceTableSound());
    EXPECT_STREQ(openReturn().name, "FIRST   ");
    ASSERT_EQ(writeReturn(openReturn(), "C:SECOND.R85"), 1);
    const std::string first = bytes("FIRST.R85"), second = bytes("SECOND.R85");
    EXPECT_EQ(first.size(), second.size());
    size_t at = 0;
    while (at < first.size() && at < second.size() && first[at] == second[at]) ++at;
    EXPECT_EQ(at, first.size()) << "the files differ from byte " << at;
}

// The 100-copy return of the benchmarks, for every filing status: each copy hangs on a line
// that takes its kind, the table passes its check, and the saved file loads into the same table
// and saves again to the same bytes.
TEST_F(RealFormsTest, TheFullReturnOfTheBenchmarksIsOneTheProgramAccepts) {
    for (char status : {'1', '2', '3', '4', '5'}) {
        SCOPED_TRACE(std::string("filing status ") + status);
        const FullReturn r = buildFullReturn(status);
        ASSERT_EQ(r.fault, "");
        ASSERT_EQ(r.instances, MaxInstances);
        for (int i = 1; i < r.instances; ++i) {
            const FormInstance& c = openReturn().table.rec[i];
            EXPECT_EQ(FormFields[c.parentKind][c.parentField].supportKind, c.kind) << "copy " << i;
        }
        InstanceTableData before = openReturn().table;
        ASSERT_EQ(writeReturn(openReturn(), "C:FIRST.R85"), 1);
        blankReturn(openReturn());
        std::memcpy(openReturn().name, "FIRST   ", 8);
        ASSERT_EQ(createWorkFile(), 1);
        ASSERT_EQ(loadReturn(openReturn()), 1);
        ASSERT_EQ(openReturn().table.lastInstance, before.lastInstance);
        for (int i = 0; i < r.instances; ++i) {
            const FormInstance &a = before.rec[i], &b = openReturn().table.rec[i];
            EXPECT_TRUE(a.kind == b.kind && a.copy == b.copy && a.parentKind == b.parentKind &&
                        a.parentCopy == b.parentCopy && a.parentField == b.parentField && a.firstChild == b.firstChild &&
                        a.nextSibling == b.nextSibling)
                << "copy " << i;
        }
        ASSERT_EQ(writeReturn(openReturn(), "C:SECOND.R85"), 1);
        EXPECT_TRUE(bytes("FIRST.R85") == bytes("SECOND.R85"));
        closeWorkFile();
    }
}

// The JSON form of a saved return rebuilds it with the model's own calls: saving the rebuilt
// return gives the file's bytes, and its JSON form is the one it was built from.
TEST_F(RealFormsTest, TheJsonFormRebuildsTheSavedFile) {
    if (!FormCatalogue[Kind1040].screensLoaded) GTEST_SKIP() << "no Form 1040 screen file";
    buildReturn();
    // A second level and a second copy of a kind, an override and a text beyond plain ASCII.
    const int schedule = copiesOf(KindA).firstCopy;
    ASSERT_GT(schedule, 0);
    selectForm(KindA);
    makeCurrent(KindA, schedule);
    ASSERT_GT(addInstance(KindLIST, schedule, 7), 0);
    selectForm(Kind1040);
    makeCurrent(Kind1040, 0);
    ASSERT_GT(addInstance(KindC, 0, 40), 0);
    overrideOf(FormFields[Kind1040][55]) = 'Y';
    var(Kind1040, 6).text[0] = static_cast<char>(0x81);  // u with diaeresis
    recalcEveryInstance(openReturn());
    std::memcpy(openReturn().description, "JSON ROUND TRIP          ", 25);
    ASSERT_EQ(writeReturn(openReturn(), "C:FIRST.R85"), 1);

    const std::string json = returnToJson(openReturn());
    blankReturn(openReturn());
    std::string error;
    ASSERT_TRUE(returnFromJson(openReturn(), json, &error)) << error;
    EXPECT_TRUE(instanceTableSound());
    ASSERT_EQ(writeReturn(openReturn(), "C:SECOND.R85"), 1);
    EXPECT_TRUE(bytes("SECOND.R85") == bytes("FIRST.R85")) << "the rebuilt return saves other bytes";
    EXPECT_EQ(returnToJson(openReturn()), json);
    EXPECT_NE(json.find("\u00fc"), std::string::npos) << "the text goes as UTF-8";

    // The 100-copy return of the benchmarks, for every filing status, goes through as well.
    for (char status : {'1', '2', '3', '4', '5'}) {
        SCOPED_TRACE(std::string("filing status ") + status);
        ASSERT_EQ(buildFullReturn(status).fault, "");
        onlyWhatTypingTakes();
        ASSERT_EQ(writeReturn(openReturn(), "C:FIRST.R85"), 1);
        const std::string full = returnToJson(openReturn());
        blankReturn(openReturn());
        ASSERT_TRUE(returnFromJson(openReturn(), full, &error)) << error;
        ASSERT_EQ(writeReturn(openReturn(), "C:SECOND.R85"), 1);
        EXPECT_TRUE(bytes("SECOND.R85") == bytes("FIRST.R85")) << "the rebuilt return saves other bytes";
        EXPECT_EQ(returnToJson(openReturn()), full);
    }
}

// A copy name of blanks alone is no name: the export cannot tell it from none, so importing it
// keeps the name the copy was made with, and the export imports to the same saved bytes.
TEST_F(RealFormsTest, ABlankCopyNameImportsAsNoName) {
    if (!FormCatalogue[Kind1040].screensLoaded) GTEST_SKIP() << "no Form 1040 screen file";
    std::string error;
    const auto saved = [&](const std::string& json, const char* path) {
        blankReturn(openReturn());
        EXPECT_TRUE(returnFromJson(openReturn(), json, &error)) << error;
        EXPECT_EQ(writeReturn(openReturn(), path), 1);
        return bytes(path + 2);  // without the drive
    };
    const std::string unnamed = saved(R"({"copies": [{"form": "1040", "copy": 1}]})", "C:NONE.R85");
    for (const char* name : {" ", "    "}) {
        SCOPED_TRACE(std::string("name \"") + name + "\"");
        const std::string json = std::string(R"({"copies": [{"form": "1040", "copy": 1, "name": ")") + name + R"("}]})";
        EXPECT_TRUE(saved(json, "C:BLANK.R85") == unnamed);
        EXPECT_TRUE(saved(returnToJson(openReturn()), "C:AGAIN.R85") == unnamed);
    }
}

}  // namespace
