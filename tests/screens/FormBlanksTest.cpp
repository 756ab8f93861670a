// Blanking a whole form by its layout leaves every byte of a return's values as blanking it
// field by field does, on every delivered form, also after its fields are unbound and bound
// again or read from another file, and on a thread of its own.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <thread>

#include "screens/Binding.h"
#include "screens/Catalogue.h"
#include "screens/ScreenLoader.h"
#include "support/ScreenTables.h"

namespace {

class FormBlanksTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetScreenTables();
        dosSetDriveFolder('D', Q85_DATA_DIR);
        std::strcpy(Settings.programDir.combined, "D:");
        ASSERT_EQ(allocateTextPools(), 1);
        for (int k = 0; k < FormKinds; ++k) ASSERT_EQ(ensureFormScreens(k), 1) << formFileCode(k);
        bindFields(1);
        bindFields(2);
    }
    void TearDown() override {
        bindValues(FirstValues);
        dosResetDrives();
        resetCatalogue();
        resetScreens();
        resetVariables();
    }

    // Values with no byte at a blank: every variable, flag and link filled at random.
    static std::unique_ptr<ReturnValues> dirtyValues(unsigned seed) {
        auto values = std::make_unique<ReturnValues>();
        std::mt19937 random(seed);
        auto* bytes = reinterpret_cast<unsigned char*>(values.get());
        for (size_t i = 0; i + 4 <= sizeof(ReturnValues); i += 4) {
            const uint32_t word = random();
            std::memcpy(bytes + i, &word, 4);
        }
        return values;
    }

    // Each form blanked both ways from the same dirty values gives the same bytes.
    static void expectBothWaysAlike(unsigned seed) {
        const auto dirty = dirtyValues(seed);
        const auto byField = std::make_unique<ReturnValues>(), byLayout = std::make_unique<ReturnValues>();
        for (int kind = 0; kind < FormKinds; ++kind) {
            *byField = *dirty;
            *byLayout = *dirty;
            bindValues(*byField);
            resetFields(FormFields[kind], &FormIndex[kind], 0);
            bindValues(*byLayout);
            blankFormFields(kind);
            bindValues(FirstValues);
            EXPECT_EQ(std::memcmp(byField.get(), byLayout.get(), sizeof(ReturnValues)), 0) << formFileCode(kind);
        }
    }
};

TEST_F(FormBlanksTest, EveryFormIsBlankedAsFieldByField) {
    expectBothWaysAlike(1);
    // Made once, the layouts are used again.
    expectBothWaysAlike(100);
}

TEST_F(FormBlanksTest, TheLayoutsFollowTheFieldsBeingUnboundAndBoundAgain) {
    expectBothWaysAlike(1);
    resetVariables();
    expectBothWaysAlike(200);  // no variable is touched now
    bindFields(1);
    bindFields(2);
    expectBothWaysAlike(300);
}

TEST_F(FormBlanksTest, TheLayoutsFollowAFormReadAgainFromADifferentFile) {
    expectBothWaysAlike(1);
    // The Form 1040 read again from Schedule C's file: other types and fewer fields.
    clearScreenTables(Kind1040);
    char name[ScreenNameCapacity];
    ASSERT_EQ(buildPath(name, sizeof name, "D:", FormCatalogue[KindC].code, ".S85"), 1);
    ASSERT_EQ(loadScreens(FormFields[Kind1040], FormLabels[Kind1040], &FormIndex[Kind1040], name, Kind1040), 1);
    bindFields(FormCatalogue[Kind1040].bindGroup);
    expectBothWaysAlike(400);
}

TEST_F(FormBlanksTest, AThreadMakesItsOwnLayoutsAlike) {
    std::thread other([] { expectBothWaysAlike(500); });
    other.join();
    expectBothWaysAlike(600);
}

}  // namespace
