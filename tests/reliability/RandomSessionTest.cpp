// Long random sessions of the whole program on the headless backend: seeded key streams
// weighted towards the keys that matter drive it from the main menu. Between any two keys
// the instance table is sound; at the end the return saved and loaded again is the same.
// A failure names its seed; Q85_RANDOM_SEED=<n> runs that seed alone, Q85_RANDOM_SEEDS and
// Q85_RANDOM_KEYS make the runs longer, Q85_RANDOM_SHOW prints where each session ended.
#include <cstdlib>
#include <random>
#include <stdexcept>

#include "../shell/ShellFixture.h"
#include "files/ReturnFile.h"
#include "model/TableCheck.h"
#include "reliability/ReliabilityFixture.h"
#include "shell/Startup.h"

namespace {

struct InvariantBroken : std::runtime_error {
    using std::runtime_error::runtime_error;
};

long KeysTaken = 0;
long KeysInReturn = 0;  // keys taken with a return open
long KeysToCome = 0;    // keys of the stream not yet queued
std::mt19937 Stream;
bool Staying = false;
int MostCopies = 0;     // the largest table a session built

// A return is open (started or loaded) once the table holds its Form 1040 copy; the menus
// and the listing work on the blank return.
bool returnOpen() { return copiesOf(Kind1040).copyCount > 0; }

BiosKey nextKey();

// What must hold whenever the program waits for a key with a return open; then the stream's
// next key is queued, chosen with a look at the screen the program now shows.
void checkBetweenKeys() {
    ++KeysTaken;
    if (KeysToCome > 0) {
        --KeysToCome;
        headlessPushKey(nextKey());
    }
    if (!returnOpen()) return;
    ++KeysInReturn;
    if (openReturn().table.lastInstance + 1 > MostCopies) MostCopies = openReturn().table.lastInstance + 1;
    if (!instanceTableSound()) throw InvariantBroken("the instance table is not sound");
    if (openReturn().table.lastInstance < 0 || openReturn().table.lastInstance >= MaxInstances)
        throw InvariantBroken("lastInstance outside the table");
    for (int k = 0; k < FormKinds; ++k) {
        const FormDef& d = FormCatalogue[k];
        const KindCopies& dCopies = copiesOf(k);
        if (dCopies.copyCount < 0 || dCopies.copyCount > d.maxCopies) throw InvariantBroken("more copies than the kind allows");
        for (int c = 1; c <= dCopies.copyCount; ++c)
            if (findCopy(k, c) != walkCopies(k, c)) throw InvariantBroken("a copy found where its chain does not put it");
        if (d.maxCopies > 1 && dCopies.residentCopy != 0 &&
            (dCopies.residentCopy > openReturn().table.lastInstance || openReturn().table.rec[dCopies.residentCopy].kind != k))
            throw InvariantBroken("a resident copy that is not a copy of its kind");
    }
}

// One key, weighted towards what drives a return: digits and amounts, moving between fields
// and pages, recalculation, the nested editors with their marks and new copies, override,
// the calculator, leaving and answering questions.
BiosKey anyKey(std::mt19937& rng) {
    const int roll = static_cast<int>(rng() % 1000);
    auto pick = [&](const char* set) { return biosChar(static_cast<uint8_t>(set[rng() % std::strlen(set)])); };
    if (roll < 260) return pick("0123456789");
    if (roll < 290) return pick(".-");
    if (roll < 390) return BiosTab;
    if (roll < 460) return BiosEnter;
    if (roll < 520) return BiosPgDn;
    if (roll < 540) return BiosPgUp;
    if (roll < 570) return rng() % 2 ? BiosDown : BiosUp;
    if (roll < 610) return biosF(4);
    if (roll < 670) return biosF(6);
    if (roll < 700) return biosF(8);
    if (roll < 745) return pick("RDdYN");
    if (roll < 765) return BiosIns;  // a new supporting copy
    if (roll < 785) return biosF(9);
    if (roll < 800) return biosF(5);
    if (roll < 835) return BiosEsc;
    if (roll < 865) return biosF(10);
    if (roll < 880) return biosF(2);
    if (roll < 888) return biosF(1);
    if (roll < 903) return BiosBackspace;
    if (roll < 915) return BiosShiftTab;
    if (roll < 960) return pick("ABCJOHNSMITHX ");
    return pick("123+*/=");
}

long fromEnvironment(const char* name, long fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::atol(v) : fallback;
}

// Whether the cursor stands on a field that a supporting form can be attached to.
bool onSupportedLine() {
    if (CurrentKind < 0 || CurrentKind >= FormKinds || !CurrentFields || !CurrentIndex) return false;
    const int at = (videoCursorRow() + 1) * 100 + videoCursorCol() + 1;
    for (int n = 0; n <= CurrentIndex->lastFieldIndex && n < MaxFormFields; ++n)
        if (CurrentFields[n].position == at) return CurrentFields[n].supportKind > 0;
    return false;
}

// The next key of the stream. A refused entry is mostly put right (a field holds the cursor
// until its entry is valid), a line that can carry a supporting form often gets one, and a
// staying stream rarely leaves a form, so that its return grows deep.
BiosKey nextKey() {
    std::mt19937& rng = Stream;
    if (headlessRow(23).find("Invalid value") != std::string::npos && rng() % 4 != 0) {
        static const BiosKey mending[] = {BiosBackspace, BiosCtrlEnd, BiosHome,      biosChar('Y'), biosChar('N'),
                                          biosChar('1'), biosChar('2'), biosChar(' '), biosChar('_'), biosChar('R'),
                                          biosChar('D'), biosF(2),      BiosEsc};
        return mending[rng() % std::size(mending)];
    }
    const bool onAForm = headlessRow(24).find("Ovride") != std::string::npos;
    if (onAForm && onSupportedLine() && rng() % 4 == 0) return biosF(6);
    const BiosKey key = anyKey(rng);
    if (Staying && onAForm && (key == BiosEsc || key == biosF(10)) && rng() % 10 != 0) return BiosTab;
    return key;
}

// The differing fields of the Form 1040 copy by type and bytes, for a failure message.
std::string describe(const ReturnPicture& a, const ReturnPicture& b) {
    std::string out;
    if (a.copies.empty() || b.copies.empty()) return out;
    size_t at = 0;
    for (int n = 0; n <= FormIndex[Kind1040].lastFieldIndex; ++n) {
        const FieldDef& f = FormFields[Kind1040][n];
        const size_t len = fieldPicture(f).size();
        if (a.copies[0].compare(at, len, b.copies[0], at, len) != 0) {
            out += "\n1040:" + std::to_string(n) + " type " + f.type + " saved";
            for (size_t i = 0; i < len; ++i) out += " " + std::to_string(static_cast<unsigned char>(a.copies[0][at + i]));
            out += " loaded";
            for (size_t i = 0; i < len; ++i) out += " " + std::to_string(static_cast<unsigned char>(b.copies[0][at + i]));
        }
        at += len;
    }
    return out;
}

class RandomSessionTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // The keys may move any location to any drive: every drive is the test's folder.
        for (char drive = 'A'; drive <= 'Z'; ++drive) dosSetDriveFolder(drive, folder.string());
        copyDataFiles();
        setenv("Q85_PRINTER", (folder / "PRN.TXT").c_str(), 1);
        ASSERT_EQ(startUp(), ExitOk);
        bindingPhase();
        KeysTaken = KeysInReturn = 0;
        MostCopies = 0;
        headlessSetKeyHook(checkBetweenKeys);
    }
    void TearDown() override {
        headlessSetKeyHook(nullptr);
        unsetenv("Q85_PRINTER");
        ShellTest::TearDown();
    }

    // Runs one seed; returns the keys the program took.
    long session(unsigned seed, long keys) {
        SCOPED_TRACE(testing::Message() << "seed " << seed << " (replay with Q85_RANDOM_SEED=" << seed << ")");
        Stream.seed(seed);
        Staying = seed % 2 == 0;
        headlessClearKeys();
        headlessPushText("1\r");  // into a new return first; later keys may leave and come back
        KeysToCome = keys;
        const long before = KeysTaken;
        try {
            // The menu may be left with Q, Esc or F10; the session goes on from it.
            while (headlessKeysLeft() > 0 || KeysToCome > 0) {
                if (headlessKeysLeft() == 0) {
                    --KeysToCome;
                    headlessPushKey(nextKey());
                }
                mainMenu();
            }
        } catch (const KeyScriptEnded&) {
        } catch (const InvariantBroken& broken) {
            KeysToCome = 0;
            ADD_FAILURE() << broken.what() << " after key " << KeysTaken - before << "\n" << headlessScreen();
            return KeysTaken - before;
        }
        if (std::getenv("Q85_RANDOM_SHOW")) std::printf("%s\n", headlessScreen().c_str());  // where it ended
        if (workFileOpen() && returnOpen()) saveAndLoadGiveTheSameReturn();
        closeWorkFile();
        return KeysTaken - before;
    }

    void saveAndLoadGiveTheSameReturn() {
        ASSERT_TRUE(instanceTableSound());
        std::strcpy(Settings.returnDir.combined, "C:");  // the keys may have visited the settings
        recalcEveryInstance(openReturn());
        const ReturnPicture before = pictureOfReturn();
        ASSERT_EQ(writeReturn(openReturn(), "C:RANDOM.R85"), 1) << headlessRow(23);
        blankReturn(openReturn());
        resetCopyResults();
        ASSERT_EQ(createWorkFile(), 1);
        std::strcpy(openReturn().name, "RANDOM  ");
        ASSERT_EQ(loadReturn(openReturn()), 1) << headlessRow(23);
        const ReturnPicture after = pictureOfReturn();
        EXPECT_EQ(after.table, before.table) << "the table came back changed";
        EXPECT_TRUE(after.copies == before.copies) << "copies came back changed: " << differences(after, before)
                                                   << describe(before, after);
    }
};

TEST_F(RandomSessionTest, KeyStreamsKeepTheTableSoundAndTheReturnSurvivesSaving) {
    const long single = fromEnvironment("Q85_RANDOM_SEED", -1);
    const long seeds = single >= 0 ? 1 : fromEnvironment("Q85_RANDOM_SEEDS", 40);
    const long keys = fromEnvironment("Q85_RANDOM_KEYS", 1500);
    long driven = 0;
    for (long s = 0; s < seeds && !HasFailure(); ++s) driven += session(static_cast<unsigned>(single >= 0 ? single : s + 1), keys);
    std::printf("[ random   ] %ld seeds, %ld keys taken (%ld with a return open, up to %d copies), invariants held: %s\n",
                seeds, driven, KeysInReturn, MostCopies, HasFailure() ? "no" : "yes");
}

}  // namespace
