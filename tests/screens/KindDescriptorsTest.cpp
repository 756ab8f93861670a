// Holds each form kind's descriptor against the delivered screen files: every line it names
// exists with the type it needs, shared lines agree with their owners, and the catalogue row
// and the pair of lines a kind supports fit the forms' field tables.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <utility>

#include "screens/kinds/Kinds.h"
#include "support/ScreenTables.h"
#include "screens/Binding.h"

namespace {

class DescriptorsAndScreens : public ::testing::Test {
protected:
    void SetUp() override {
        resetScreenTables();
        dosSetDriveFolder('D', Q85_DATA_DIR);
        ASSERT_EQ(loadDeliveredScreens("D:"), "");
    }
    void TearDown() override {
        dosResetDrives();
        resetCatalogue();
        resetScreens();
        resetVariables();
    }
};

std::string where(const KindDescriptor& d) { return std::string(formFileCode(d.kind)) + ".S85"; }

// The line is a field its form's file defines, of the type the descriptor gives it.
::testing::AssertionResult definedWithItsType(const LineRef& line) {
    if (line.kind < 0 || line.kind >= FormKinds) return ::testing::AssertionFailure() << "kind " << line.kind;
    if (line.field < 0 || line.field > FormIndex[line.kind].lastFieldIndex)
        return ::testing::AssertionFailure() << formFileCode(line.kind) << " has no field " << line.field;
    const char type = FormFields[line.kind][line.field].type;
    if (type != line.type)
        return ::testing::AssertionFailure() << formFileCode(line.kind) << " field " << line.field << " is '"
                                             << type << "', not '" << line.type << "'";
    return ::testing::AssertionSuccess();
}

TEST_F(DescriptorsAndScreens, TheCatalogueRowFitsTheScreenFile) {
    for (const KindDescriptor* d : KindDescriptors) {
        SCOPED_TRACE(where(*d));
        const int defined = FormIndex[d->kind].lastFieldIndex + 1;
        EXPECT_LE(defined, d->fieldCapacity);
        EXPECT_LE(d->fieldCapacity, MaxFormFields);
        EXPECT_LE(d->labelCapacity, MaxFormLabels);
        EXPECT_LE(d->boundFields, defined);
        EXPECT_TRUE(d->bindGroup == 1 || d->bindGroup == 2);
        EXPECT_GE(d->maxCopies, 1);
        EXPECT_STREQ(FormCatalogue[d->kind].title, d->title);
    }
}

TEST_F(DescriptorsAndScreens, TheNameAndOwnerLinesExistWithTheirTypes) {
    for (const KindDescriptor* d : KindDescriptors) {
        SCOPED_TRACE(where(*d));
        if (d->nameLine.present()) {
            EXPECT_EQ(d->nameLine.kind, d->kind);
            EXPECT_TRUE(d->nameLine.type == Text::type || d->nameLine.type == Amount::type);
            EXPECT_TRUE(definedWithItsType(d->nameLine));
        }
        if (d->ownerLine.present()) {
            EXPECT_EQ(d->ownerLine.kind, d->kind);
            EXPECT_EQ(d->ownerLine.type, Code::type);
            EXPECT_TRUE(definedWithItsType(d->ownerLine));
        }
        // A kind of several copies tells them apart in the forms list by its name or its owner.
        if (d->maxCopies > 1) {
            EXPECT_TRUE(d->nameLine.present() || d->ownerLine.present());
        }
        if (d->ownerOnlyJointly || d->pairLine == PairLine::Owner) {
            EXPECT_TRUE(d->ownerLine.present());
        }
    }
}

TEST_F(DescriptorsAndScreens, ASharedLineAndItsOwnerAreBoundLinesOfOneType) {
    std::set<std::pair<int, int>> shared;
    for (const KindDescriptor* d : KindDescriptors) {
        SCOPED_TRACE(where(*d));
        for (const SharedLine& s : d->sharedLines) {
            EXPECT_EQ(s.line.kind, d->kind);  // each kind names the lines it shares itself
            EXPECT_TRUE(definedWithItsType(s.line));
            EXPECT_TRUE(definedWithItsType(s.owner));
            EXPECT_EQ(s.line.type, s.owner.type);
            EXPECT_LT(s.owner.field, descriptorOf(s.owner.kind).boundFields);
            EXPECT_FALSE(s.line.kind == s.owner.kind && s.line.field == s.owner.field);
            EXPECT_TRUE(shared.insert({s.line.kind, s.line.field}).second) << "shared twice: field " << s.line.field;
            // The line stands for its owner once the fields are bound.
            EXPECT_EQ(valueOf(FormFields[s.line.kind][s.line.field]), valueOf(FormFields[s.owner.kind][s.owner.field]));
        }
    }
    // An owner is no shared line itself, so it holds the variable every line of it reads.
    for (const KindDescriptor* d : KindDescriptors)
        for (const SharedLine& s : d->sharedLines) EXPECT_EQ(shared.count({s.owner.kind, s.owner.field}), 0u);
    // The places the computation takes for its lines are those the binding gave every field.
    for (int k = 0; k < FormKinds; ++k)
        for (int n = 0; n < descriptorOf(k).boundFields; ++n)
            EXPECT_EQ(FormFields[k][n].variable, VariablePlaces[k * MaxFormFields + n]) << formFileCode(k) << ":" << n;
}

TEST_F(DescriptorsAndScreens, APairedLineIsThePairOfASupportedLineOfAParent) {
    for (const KindDescriptor* d : KindDescriptors) {
        if (!d->pairedLine) {
            EXPECT_EQ(d->pairLine, PairLine::Both);
            continue;
        }
        SCOPED_TRACE(where(*d));
        int pairs = 0;
        for (int k = 0; k < FormKinds; ++k)
            for (int n = 0; n < FormIndex[k].lastFieldIndex; ++n) {
                const FieldDef& f = FormFields[k][n];
                if (f.supportKind != d->kind || !f.lineRef || std::strcmp(f.lineRef, d->pairedLine) != 0) continue;
                EXPECT_EQ(FormFields[k][n + 1].supportKind, d->kind) << formFileCode(k) << " field " << n + 1;
                ++pairs;
            }
        EXPECT_GT(pairs, 0);
        if (d->pairLine == PairLine::Sign) {
            EXPECT_LT(d->pairSlot, d->resultSlots);
        }
    }
}

TEST_F(DescriptorsAndScreens, TheLinesADeletedCopyClearsAreOnTheLinesItSupports) {
    for (const KindDescriptor* d : KindDescriptors) {
        SCOPED_TRACE(where(*d));
        for (const LineRef& line : d->clearedWithCopy) {
            EXPECT_TRUE(definedWithItsType(line));
            EXPECT_EQ(FormFields[line.kind][line.field].supportKind, d->kind);
        }
    }
}

}  // namespace
