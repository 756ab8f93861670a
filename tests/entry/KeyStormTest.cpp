// Every form kind's editor fed a long stream of arbitrary keys: typing, movement, Supp,
// Status with its marks, override, the calculator, save and leaving. Nothing may crash, and
// the table of copies must still hang together afterwards.
#include <set>

#include "EntryFixture.h"
#include "entry/FormEditor.h"
#include "model/Copies.h"

namespace {

class KeyStormTest : public EntryTest {};

// Keys a user may press anywhere, with the editor's function keys among them.
const BiosKey StormKeys[] = {
    biosChar('1'), biosChar('2'), biosChar('7'), biosChar('0'), biosChar('Y'), biosChar('N'),
    biosChar('D'), biosChar('R'), biosChar('a'), biosChar('-'), biosChar('.'), biosChar('+'),
    biosChar('='), biosChar(' '), BiosTab, BiosEnter, BiosUp, BiosDown, BiosLeft, BiosRight,
    BiosHome, BiosEnd, BiosPgUp, BiosPgDn, BiosIns, BiosDel, BiosBackspace, BiosEsc,
    biosF(1), biosF(2), biosF(3), biosF(4), biosF(5), biosF(6), biosF(7), biosF(8), biosF(9),
    biosF(10),
};

void pushStorm(unsigned seed, int count) {
    unsigned x = seed;
    for (int i = 0; i < count; ++i) {
        x = x * 1103515245u + 12345u;
        headlessPushKey(StormKeys[(x >> 16) % std::size(StormKeys)]);
    }
}

// Copy numbers run 1..copyCount within each kind along its chain, and every copy's parent
// exists and lists it as a child.
void expectTableHoldsTogether() {
    const int last = openReturn().table.lastInstance;
    ASSERT_GE(last, 0);
    ASSERT_LT(last, MaxInstances);
    EXPECT_EQ(openReturn().table.rec[0].kind, Kind1040);
    for (int k = 1; k < FormKinds; ++k) {
        const FormDef& def = FormCatalogue[k];
        const KindCopies& defCopies = copiesOf(k);
        SCOPED_TRACE(def.title);
        ASSERT_GE(defCopies.copyCount, 0);
        ASSERT_LE(defCopies.copyCount, def.maxCopies);
        std::set<int> seen;
        for (int c = 1; c <= defCopies.copyCount; ++c) {
            const int i = findCopy(k, c);
            ASSERT_GT(i, 0);
            ASSERT_LE(i, last);
            EXPECT_EQ(openReturn().table.rec[i].kind, k);
            EXPECT_EQ(openReturn().table.rec[i].copy, c);
            seen.insert(i);
        }
        int present = 0;
        for (int i = 1; i <= last; ++i) present += openReturn().table.rec[i].kind == k;
        EXPECT_EQ(present, defCopies.copyCount);
    }
    for (int i = 1; i <= last; ++i) {
        const FormInstance& r = openReturn().table.rec[i];
        ASSERT_GE(r.kind, 1);
        ASSERT_LT(r.kind, FormKinds);
        const int p = findCopy(r.parentKind, r.parentCopy);
        ASSERT_GE(p, 0);
        ASSERT_LE(p, last);
        bool listed = false;
        for (int c = openReturn().table.rec[p].firstChild, guard = 0; c != -1 && guard <= MaxInstances; ++guard) {
            listed |= c == i;
            c = openReturn().table.rec[c].nextSibling;
        }
        EXPECT_TRUE(listed) << "instance " << i;
    }
}

// A 1040 line supported by the kind, or field 0 when none is.
int lineFor(int kind) {
    for (int n = 0; n <= FormIndex[Kind1040].lastFieldIndex; ++n)
        if (FormFields[Kind1040][n].supportKind == kind) return n;
    return 0;
}

TEST_F(KeyStormTest, NoKeyInAnyFormBreaksTheEditorOrTheTable) {
    for (int kind = 0; kind < FormKinds; ++kind) {
        SCOPED_TRACE(FormCatalogue[kind].title);
        blankReturn(openReturn());
        setReturnDefaults();
        startNewReturnTable();
        ASSERT_EQ(createWorkFile(), 1);
        int start = 0;
        if (kind != Kind1040) {
            selectForm(Kind1040);
            makeCurrent(Kind1040, 0);
            start = addInstance(kind, 0, lineFor(kind));
            ASSERT_GT(start, 0);
        }
        headlessClearKeys();
        pushStorm(977u * static_cast<unsigned>(kind + 1), 3000);
        for (int round = 0; round < 200 && headlessKeysLeft() > 0; ++round) {
            try {
                editForm(openReturn(), start <= openReturn().table.lastInstance ? start : 0);
            } catch (const KeyScriptEnded&) {
                break;
            }
        }
        expectTableHoldsTogether();
        if (HasFatalFailure()) return;
        for (int k = 0; k < FormKinds; ++k) {
            const KindCopies& dCopies = copiesOf(k);
            EXPECT_TRUE(dCopies.residentCopy == 0 || (dCopies.residentCopy <= openReturn().table.lastInstance &&
                                                 openReturn().table.rec[dCopies.residentCopy].kind == k))
                << FormCatalogue[k].title;
        }
    }
}

}  // namespace
