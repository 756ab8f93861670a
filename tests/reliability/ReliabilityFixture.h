// The ground the reliability tests stand on: the headless backend, drive C on a fresh folder of
// the in-memory file system, the delivered forms read and bound as at start-up, a sample
// return of many copies, and pictures of the return and of its files to compare states by.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "calc/Recalc.h"
#include "input/HeaderTexts.h"
#include "input/LineEditor.h"
#include "model/BlankReturn.h"
#include "model/Copies.h"
#include "model/CopyResults.h"
#include "model/InstanceTable.h"
#include "model/TableCheck.h"
#include "model/WorkFile.h"
#include "platform/FileFaults.h"
#include "platform/Headless.h"
#include "platform/MemoryFiles.h"
#include "platform/Platform.h"
#include "screens/Binding.h"
#include "screens/Catalogue.h"
#include "screens/Messages.h"
#include "screens/ScreenLoader.h"
#include "screens/Settings.h"
#include "screens/Video.h"
#include "support/DeliveredForms.h"
#include "support/MemoryDisk.h"

constexpr FileOp AllFileOps[] = {FileOp::Create, FileOp::Open,  FileOp::Read,   FileOp::Write, FileOp::Seek,
                                 FileOp::Flush,  FileOp::Close, FileOp::Rename, FileOp::Delete};

inline const char* fileOpName(FileOp op) {
    static const char* names[] = {"create", "open", "read", "write", "seek", "flush", "close", "rename", "delete"};
    return names[static_cast<int>(op)];
}

// Nothing armed any more; the call counters keep counting.
inline void disarmFaults() {
    for (FileOp op : AllFileOps) fileFaultFailNth(op, 0);
    fileFaultDiskFull(-1);
}

// The bytes of a field's flag, link and value as the program keeps them.
inline std::string fieldPicture(const FieldDef& f) {
    std::string s(1, overrideOf(f));
    const int16_t link = linkOf(f);
    s.append(reinterpret_cast<const char*>(&link), 2);
    if (!valueOf(f)) return s;
    switch (f.type) {
        case 'A': s.append(valueOf(f)->text, static_cast<size_t>(std::clamp<int>(f.width, 0, 99))); break;
        case 'B':
        case 'Y': s += valueOf(f)->text[0]; break;
        case 'I': s.append(reinterpret_cast<const char*>(&valueOf(f)->integer), 2); break;
        default: {
            // -0 shows and saves as a blank amount, as 0 does.
            const float number = valueOf(f)->number == 0.0f ? 0.0f : valueOf(f)->number;
            s.append(reinterpret_cast<const char*>(&number), 4);
        }
    }
    return s;
}

inline std::string kindPicture(int kind) {
    std::string s;
    for (int n = 0; n <= FormIndex[kind].lastFieldIndex && n < MaxFormFields; ++n) s += fieldPicture(FormFields[kind][n]);
    return s;
}

// The instance table without what only the run keeps (work positions, print marks).
inline std::string tablePicture() {
    std::string s(reinterpret_cast<const char*>(&openReturn().table.lastInstance), 2);
    for (int i = 0; i <= openReturn().table.lastInstance; ++i) {
        FormInstance r = openReturn().table.rec[i];
        r.workPos = 0;
        r.printMark = 0;
        s.append(reinterpret_cast<const char*>(&r), sizeof r);
    }
    return s;
}

// The whole return in memory: the table, each copy's fields, the resident copies. Walking the
// copies goes through the work file, so take it only while no fault is armed.
struct ReturnPicture {
    std::string table;
    std::vector<std::string> copies;
    std::vector<int> resident;
    bool operator==(const ReturnPicture&) const = default;
};

// Where two pictures differ, for a failure message.
inline std::string differences(const ReturnPicture& a, const ReturnPicture& b) {
    std::string out;
    if (a.table != b.table) out += "table; ";
    if (a.resident != b.resident) out += "resident copies; ";
    for (size_t i = 0; i < a.copies.size() && i < b.copies.size(); ++i)
        if (a.copies[i] != b.copies[i]) {
            const int kind = openReturn().table.rec[i].kind;
            out += "copy " + std::to_string(i) + " (" + formFileCode(kind) + ") fields";
            size_t at = 0;
            for (int n = 0; n <= FormIndex[kind].lastFieldIndex && n < MaxFormFields; ++n) {
                const size_t len = fieldPicture(FormFields[kind][n]).size();
                if (a.copies[i].compare(at, len, b.copies[i], at, len) != 0) out += " " + std::to_string(n);
                at += len;
            }
            out += "; ";
        }
    return out;
}

inline ReturnPicture pictureOfReturn() {
    ReturnPicture p;
    p.table = tablePicture();
    for (int k = 0; k < FormKinds; ++k) p.resident.push_back(copiesOf(k).residentCopy);
    const int shown = CurrentKind;
    for (int i = 0; i <= openReturn().table.lastInstance; ++i) {
        const int kind = openReturn().table.rec[i].kind;
        selectForm(kind);
        makeCurrent(kind, i);
        p.copies.push_back(kindPicture(kind));
    }
    for (int k = 0; k < FormKinds; ++k) {
        if (FormCatalogue[k].maxCopies <= 1 || p.resident[k] == 0) continue;
        selectForm(k);
        makeCurrent(k, p.resident[k]);
    }
    selectForm(shown);
    return p;
}

class ReliabilityTest : public ::testing::Test {
protected:
    std::filesystem::path folder;

    void SetUp() override {
        folder = "/reliability";
        useMemoryDiskWithDeliveredData(folder.string());
        fileFaultReset();
        dosResetDrives();
        dosSetDriveFolder('C', folder.string());
        dosSetDriveFolder('D', MemoryDataFolder);
        dosSetCurrentDrive('C');
        resetReturnTables();
        resetLineEditor();
        resetHeaderTexts();
        closeWorkFile();
        ASSERT_EQ(loadDeliveredScreens("D:"), "");
        ASSERT_EQ(loadScreens(MenuFields, MenuLabels, &MenuIndex, "D:SCREENS.S85", MenuKind), 1);
        std::strcpy(Settings.returnDir.combined, "C:");
        std::strcpy(Settings.workDir.combined, "C:");
        setWorkFileName("C:TEMP!.S85");
        std::strcpy(DateText.text, "12-22-85");
        std::strcpy(TimeText.text, " 9:05");
    }
    void TearDown() override {
        fileFaultReset();
        closeWorkFile();
        dosResetDrives();
        useHostFileSystem();
    }

    std::string fileBytes(const std::string& name) const {
        std::string bytes;
        memoryReadFile((folder / name).string(), &bytes);
        return bytes;
    }
    bool exists(const std::string& name) const {
        std::string ignored;
        return memoryReadFile((folder / name).string(), &ignored);
    }
    void writeFile(const std::string& name, const std::string& bytes) const {
        memoryWriteFile((folder / name).string(), bytes);
    }
    std::vector<std::string> folderNames() const { return memoryFolderNames(folder.string()); }
    static bool messageShows(const char* text) { return headlessRow(23).find(text) != std::string::npos; }

    static void fill(int kind, int salt) {
        for (int n = 0; n <= FormIndex[kind].lastFieldIndex; ++n) {
            FieldDef& f = FormFields[kind][n];
            if (!valueOf(f) || (n + salt) % 3 != 0) continue;
            switch (f.type) {
                case 'A': {
                    const std::string t = "TEXT " + std::to_string(n * 10 + salt);
                    std::memset(valueOf(f)->text, ' ', static_cast<size_t>(f.width));
                    std::memcpy(valueOf(f)->text, t.data(), std::min<size_t>(t.size(), static_cast<size_t>(f.width)));
                    valueOf(f)->text[f.width] = 0;
                    break;
                }
                case 'B': valueOf(f)->text[0] = '1'; break;
                case 'Y': valueOf(f)->text[0] = n % 2 ? 'Y' : 'N'; break;
                case 'I': valueOf(f)->integer = static_cast<int16_t>(n + salt); break;
                default: valueOf(f)->number = 125.5f * static_cast<float>(n + salt);
            }
        }
    }

    // A new return with the Form 1040 filled in and copies on its supported lines (two of
    // each kind that allows several), each with a supporting copy of its own where it can.
    void sampleReturn(int lines = 6) {
        blankReturn(openReturn());
        resetCopyResults();
        startNewReturnTable();
        setReturnDefaults();
        ASSERT_EQ(createWorkFile(), 1);
        selectForm(Kind1040);
        makeCurrent(Kind1040, 0);
        fill(Kind1040, 1);
        int added = 0;
        for (int n = 0; n <= FormIndex[Kind1040].lastFieldIndex && added < lines; ++n) {
            const int kind = FormFields[Kind1040][n].supportKind;
            if (kind <= 0 || kind >= FormKinds || copiesOf(kind).copyCount >= FormCatalogue[kind].maxCopies)
                continue;
            ++added;
            for (int r = 0; r < (FormCatalogue[kind].maxCopies > 1 ? 2 : 1); ++r) {
                selectForm(Kind1040);
                const int i = addInstance(kind, 0, n);
                if (i <= 0) continue;  // a single-copy kind that an earlier line took
                selectForm(kind);
                makeCurrent(kind, i);
                fill(kind, 2 + r + added);
                for (int m = 0; m <= FormIndex[kind].lastFieldIndex; ++m) {
                    const int below = FormFields[kind][m].supportKind;
                    if (below <= 0 || below >= FormKinds) continue;
                    const int j = addInstance(below, i, m);
                    if (j <= 0) continue;
                    selectForm(below);
                    makeCurrent(below, j);
                    fill(below, 7 + r);
                    selectForm(kind);
                    makeCurrent(kind, i);
                    break;
                }
            }
        }
        recalcEveryInstance(openReturn());
        ASSERT_TRUE(instanceTableSound());
        selectForm(Kind1040);
    }

    // The number of calls of each kind one run of the operation makes.
    template <class Operation>
    std::vector<long> callsOf(Operation&& operation) {
        fileFaultReset();
        operation();
        std::vector<long> calls;
        for (FileOp op : AllFileOps) calls.push_back(fileFaultCalls(op));
        fileFaultReset();
        return calls;
    }
};
