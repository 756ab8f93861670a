// A small return model for tests: a few hand-made field tables instead of the delivered
// screen files, the headless backend and the drives mapped to a fresh temporary folder.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "model/BlankReturn.h"
#include "model/CopyResults.h"
#include "model/InstanceTable.h"
#include "model/WorkFile.h"
#include "platform/Headless.h"
#include "platform/Platform.h"
#include "screens/Binding.h"
#include "screens/Catalogue.h"
#include "screens/FormLayout.h"
#include "support/CaseFolder.h"
#include "support/DeliveredForms.h"
#include "support/ResidentCopies.h"

// Sets field n of a kind to a type and width (and optionally a line reference and the kind
// that supports it), and makes the kind's last field index at least n.
inline void defineField(int kind, int n, char type, int width = 0, const char* lineRef = nullptr,
                        int supportKind = 0) {
    FieldDef& f = FormFields[kind][n];
    f.type = type;
    f.width = static_cast<int16_t>(width);
    f.lineRef = lineRef;
    f.supportKind = static_cast<int16_t>(supportKind);
    if (FormIndex[kind].lastFieldIndex < n) FormIndex[kind].lastFieldIndex = static_cast<int16_t>(n);
    noteFieldTablesChanged();
}

inline void setText(int kind, int n, const char* text) {
    FieldDef& f = FormFields[kind][n];
    std::memset(valueOf(f)->text, ' ', f.width);
    std::memcpy(valueOf(f)->text, text, std::min<size_t>(std::strlen(text), f.width));
    valueOf(f)->text[f.width] = 0;
}

inline std::string textOf(int kind, int n) { return valueOf(FormFields[kind][n])->text; }

class ModelTest : public ::testing::Test {
protected:
    CaseFolder folder{"model"};

    void SetUp() override {
        resetReturnTables();
        resetWorkFile();
        bindFields(1);
        bindFields(2);
        buildForms();
        ASSERT_EQ(startBlankReturn(false), 1);
    }

    void TearDown() override { closeWorkFile(); }

    // Form 1040 with the lines the copies hang on, Schedule B's pair on "8", a small
    // Schedule C, Schedule SE, an itemized list and a W-2 worksheet.
    static void buildForms() {
        defineField(Kind1040, 0, 'A', 25);
        defineField(Kind1040, 13, 'B', 1, "F1");
        defineField(Kind1040, 17, 'Y', 1);
        defineField(Kind1040, 28, 'I', 2, nullptr, KindWS2);
        defineField(Kind1040, 30, '$', 12, "7a", KindWS1);
        defineField(Kind1040, 31, '$', 12, "7b", KindWS1);
        defineField(Kind1040, 34, '$', 12, "8", KindB);
        defineField(Kind1040, 35, '$', 12, "9", KindB);
        defineField(Kind1040, 40, '$', 12, "12", KindC);
        defineField(Kind1040, 41, '$', 12, "13", KindSE);
        for (int n = 0; n <= FormIndex[Kind1040].lastFieldIndex; ++n)
            if (FormFields[Kind1040][n].type == 0) defineField(Kind1040, n, '$', 12);

        defineField(KindB, 0, '$', 12);
        defineField(KindB, 3, '$', 12);
        defineField(KindB, 9, '$', 12);
        for (int n = 0; n <= 9; ++n)
            if (FormFields[KindB][n].type == 0) defineField(KindB, n, '$', 12);

        defineField(KindC, 0, 'B', 1, "EE");
        defineField(KindC, 1, 'I', 2);
        defineField(KindC, 2, '%', 6);
        defineField(KindC, 3, 'A', 30);
        defineField(KindC, 4, 'Y', 1);
        defineField(KindC, 5, 'N', 8);
        defineField(KindC, 6, 'B', 1);
        defineField(KindC, 7, 'B', 1);
        defineField(KindC, 8, '$', 12, "10", KindLIST);
        defineField(KindC, 9, '$', 12, "31", Kind4562);

        defineField(KindSE, 0, 'B', 1, "EE");
        defineField(KindSE, 1, '$', 12);

        defineField(Kind2106, 0, 'B', 1, "EE");
        defineField(Kind2106, 1, '$', 12);

        defineField(KindLIST, 0, 'A', 50);
        defineField(KindLIST, 1, '$', 12);
        defineField(KindLIST, 2, 'A', 40);
        defineField(KindLIST, 3, '$', 12);

        defineField(KindWS1, 0, 'B', 1);
        defineField(KindWS1, 1, 'A', 30);
        defineField(KindWS1, 2, '$', 12);

        defineField(Kind4562, 0, 'A', 30);
        defineField(Kind4562, 1, '$', 12, "12", KindWS7);
        defineField(KindWS7, 0, 'A', 30);
        defineField(KindWS7, 1, '$', 12);
        defineField(KindWS2, 0, 'A', 25);
    }

    long workFileLength() const {
        std::error_code ec;
        auto size = std::filesystem::file_size(folder / "TEMP!.S85", ec);
        return ec ? -1 : static_cast<long>(size);
    }

    // Makes a copy resident the way the editor does: its kind's tables, then the switch.
    static void open(int instance) { openCopy(instance); }
};
