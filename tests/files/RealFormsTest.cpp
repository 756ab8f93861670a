// A return on the delivered screen files: filled in, recalculated, saved, loaded into a
// blank return and saved again, the second file equals the first byte for byte, so
// nothing of it (shared lines included) is lost on the way through the disk.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "calc/Recalc.h"
#include "entry/input/HeaderTexts.h"
#include "files/ReturnFile.h"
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

namespace {

class RealFormsTest : public ::testing::Test {
protected:
    std::filesystem::path folder;

    void SetUp() override {
        useHeadlessBackend();
        folder = std::filesystem::temp_directory_path() / ("q85-realforms-" + std::to_string(getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        dosResetDrives();
        dosSetDriveFolder('C', folder.string());
        dosSetDriveFolder('D', Q85_DATA_DIR);
        dosSetCurrentDrive('C');
        resetCatalogue();
        resetVariables();
        resetScreens();
        resetSettings();
        resetCopyResults();
        resetInstanceTable();
        std::strcpy(Settings.programDir.combined, "D:");
        setWorkFileName("C:TEMP!.S85");
        ASSERT_EQ(allocateTextPools(), 1);
        for (int k = 0; k < FormKinds; ++k) ensureFormScreens(k);
        bindFields(1);
        bindFields(2);
        blankReturn();
        startNewReturnTable();
        ASSERT_EQ(createWorkFile(), 1);
        std::strcpy(DateText.text, "12-22-85");
        std::strcpy(TimeText.text, "10:00");
    }
    void TearDown() override {
        closeWorkFile();
        dosResetDrives();
        std::filesystem::remove_all(folder);
    }

    std::string bytes(const char* name) const {
        std::ifstream in(folder / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // Every field the user may type into gets a value of its type.
    static void fill(int kind, int seed) {
        for (int n = 0; n <= FormIndex[kind].lastFieldIndex; ++n) {
            FieldDef& f = FormFields[kind][n];
            if (!f.data || f.protectFlag == 'Y' || (n + seed) % 4 == 0) continue;
            switch (f.type) {
                case 'A': std::memset(f.data->text, 'A' + (n + seed) % 26, f.width > 3 ? 3 : f.width); break;
                case 'I': f.data->integer = static_cast<int16_t>(1 + (n + seed) % 9); break;
                case 'B': f.data->text[0] = '1'; break;
                case 'Y': f.data->text[0] = (n + seed) % 2 ? 'Y' : 'N'; break;
                default: f.data->number = 100.0f + 7.25f * n + seed;
            }
        }
    }
};

TEST_F(RealFormsTest, SavingALoadedReturnGivesTheSameFile) {
    if (!FormCatalogue[Kind1040].screensLoaded) GTEST_SKIP() << "no Form 1040 screen file";
    fill(Kind1040, 0);
    var(Kind1040, 13).text[0] = '2';
    // A copy behind every supported line of the Form 1040 whose form is delivered.
    int seed = 1;
    for (int n = 0; n <= FormIndex[Kind1040].lastFieldIndex; ++n) {
        const int kind = FormFields[Kind1040][n].supportKind;
        if (kind <= 0 || kind >= FormKinds || !FormCatalogue[kind].screensLoaded) continue;
        if (FormFields[Kind1040][n].supportLink != 0) continue;
        selectForm(Kind1040);
        const int c = addInstance(kind, 0, n);
        if (c <= 0) continue;
        selectForm(kind);
        makeCurrent(kind, c);
        fill(kind, seed++);
        nameCopy(kind, c);
    }
    ASSERT_GT(InstanceTable.lastInstance, 0);
    selectForm(Kind1040);
    makeCurrent(Kind1040, 0);
    recalcAll();
    std::memcpy(ReturnDescription, "ROUND TRIP               ", 25);
    ASSERT_EQ(writeReturn("C:FIRST.R85"), 1);

    blankReturn();
    std::memcpy(ReturnName, "FIRST   ", 8);  // as the listing gives them
    std::memcpy(ReturnDescription, "ROUND TRIP               ", 25);
    ASSERT_EQ(loadReturn(), 1);
    EXPECT_TRUE(instanceTableSound());
    EXPECT_STREQ(ReturnName, "FIRST   ");
    ASSERT_EQ(writeReturn("C:SECOND.R85"), 1);
    const std::string first = bytes("FIRST.R85"), second = bytes("SECOND.R85");
    EXPECT_EQ(first.size(), second.size());
    size_t at = 0;
    while (at < first.size() && at < second.size() && first[at] == second[at]) ++at;
    EXPECT_EQ(at, first.size()) << "the files differ from byte " << at;
}

}  // namespace
