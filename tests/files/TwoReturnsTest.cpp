// Two returns open in one process: each is its own object, so computing, saving and exporting
// them in turns gives for each exactly what it gives alone.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>

#include "bench/FullReturn.h"
#include "calc/Recalc.h"
#include "files/ReturnFile.h"
#include "files/ReturnJson.h"
#include "input/HeaderTexts.h"
#include "model/BlankReturn.h"
#include "model/TaxReturn.h"
#include "model/WorkFile.h"
#include "support/DeliveredReturn.h"
#include "support/TypedReturn.h"

namespace {

// What a return gives: its export and its saved bytes.
struct Figures {
    std::string json;
    std::string saved;
};

class TwoReturnsTest : public DeliveredReturnTest {
protected:
    TwoReturnsTest() : DeliveredReturnTest("two-returns") {}

    void SetUp() override {
        DeliveredReturnTest::SetUp();
        std::strcpy(DateText.text, "12-22-85");
        std::strcpy(TimeText.text, "10:00");
        // Two open returns cannot share one work file on the disk.
        usePrivateWorkFile();
    }
    void TearDown() override {
        DeliveredReturnTest::TearDown();
        resetWorkFile();
    }

    // A blank return with its work file, in the return in use.
    static void start() { ASSERT_EQ(startBlankReturn(), 1); }

    Figures figures(const char* name) {
        Figures f;
        f.json = returnToJson(openReturn());
        std::memcpy(openReturn().description, "TWO RETURNS              ", 25);
        EXPECT_EQ(writeReturn(openReturn(), (std::string("C:") + name + ".R85").c_str()), 1);
        std::ifstream in(folder / (std::string(name) + ".R85"), std::ios::binary);
        f.saved.assign(std::istreambuf_iterator<char>(in), {});
        return f;
    }
};

const std::function<void()> BuildA = [] { buildFullReturn('2'), onlyWhatTypingTakes(); };
const std::function<void()> BuildB = [] { buildFullReturn('5'), fillEveryField('5', 10000); };

TEST_F(TwoReturnsTest, ReturnsComputedInTurnsEachGiveWhatTheyGiveAlone) {
    Figures aloneA, aloneB;
    for (auto [build, out] : {std::pair{&BuildA, &aloneA}, std::pair{&BuildB, &aloneB}}) {
        auto r = std::make_unique<TaxReturn>();
        ReturnInUse use(*r);
        start();
        (*build)();
        ASSERT_TRUE(recalcEveryInstance(openReturn()));
        *out = figures("ALONE");
        closeWorkFile();
    }
    ASSERT_NE(aloneA.json, aloneB.json);

    auto a = std::make_unique<TaxReturn>();
    auto b = std::make_unique<TaxReturn>();
    // Built in turns, computed in turns, saved and exported in turns, and each then loaded
    // back from its own file while the other stays open.
    { ReturnInUse use(*a); start(); BuildA(); }
    { ReturnInUse use(*b); start(); BuildB(); }
    { ReturnInUse use(*a); ASSERT_TRUE(recalcEveryInstance(openReturn())); }
    { ReturnInUse use(*b); ASSERT_TRUE(recalcEveryInstance(openReturn())); }
    Figures turnA, turnB;
    { ReturnInUse use(*a); turnA = figures("A"); }
    { ReturnInUse use(*b); turnB = figures("B"); }
    EXPECT_EQ(turnA.json, aloneA.json);
    EXPECT_EQ(turnA.saved, aloneA.saved);
    EXPECT_EQ(turnB.json, aloneB.json);
    EXPECT_EQ(turnB.saved, aloneB.saved);

    for (auto [r, name] : {std::pair{a.get(), "B"}, std::pair{b.get(), "A"}}) {
        ReturnInUse use(*r);
        closeWorkFile();
        blankReturn(openReturn());
        std::memcpy(openReturn().name, name, 1);
        ASSERT_EQ(createWorkFile(), 1);
        ASSERT_EQ(loadReturn(openReturn()), 1);
    }
    { ReturnInUse use(*a); EXPECT_EQ(returnToJson(openReturn()), aloneB.json); }
    { ReturnInUse use(*b); EXPECT_EQ(returnToJson(openReturn()), aloneA.json); }
    for (TaxReturn* r : {a.get(), b.get()}) {
        ReturnInUse use(*r);
        closeWorkFile();
    }
}

// The thread's own return is untouched by the work on others.
TEST_F(TwoReturnsTest, TheReturnInUseComesBackWhenAnotherIsPutAside) {
    TaxReturn& own = openReturn();
    std::memcpy(own.name, "OWN     ", 8);
    {
        auto other = std::make_unique<TaxReturn>();
        ReturnInUse use(*other);
        EXPECT_EQ(&openReturn(), other.get());
        start();
        BuildA();
        EXPECT_STREQ(openReturn().name, "        ");
        closeWorkFile();
    }
    EXPECT_EQ(&openReturn(), &own);
    EXPECT_STREQ(openReturn().name, "OWN     ");
    EXPECT_EQ(openReturn().table.lastInstance, 0);
}

}  // namespace
