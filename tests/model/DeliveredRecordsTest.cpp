// The records of the delivered forms: their bytes as the format lays them out field by field,
// read back into the same values, and what they are made from, taken quickly for the
// computation's snapshots (no change alters a record unless it alters the take too).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "model/WorkRecord.h"
#include "screens/Binding.h"
#include "screens/Catalogue.h"
#include "support/DeliveredReturn.h"

namespace {

class DeliveredRecordsTest : public DeliveredReturnTest {
protected:
    DeliveredRecordsTest() : DeliveredReturnTest("recordsource") {}

    static std::vector<unsigned char> record(int kind) {
        std::vector<unsigned char> out(MaxWorkRecordSize);
        out.resize(encodeWorkRecord(kind, out.data()));
        return out;
    }
    // The record as the format describes it, written field by field from the field table.
    static std::vector<unsigned char> recordByFormat(int kind) {
        std::vector<unsigned char> out;
        ReturnValues& values = boundValues();
        for (int n = 0; n <= FormIndex[kind].lastFieldIndex; ++n) {
            const FieldDef& f = FormFields[kind][n];
            const auto link = static_cast<uint16_t>(linkOf(values, f));
            out.insert(out.end(), {static_cast<unsigned char>(f.type), static_cast<unsigned char>(overrideOf(values, f)),
                                   static_cast<unsigned char>(link & 0xff), static_cast<unsigned char>(link >> 8)});
            const Value& v = *valueOf(f);
            const auto* number = reinterpret_cast<const unsigned char*>(&v.number);
            const auto integer = static_cast<uint16_t>(v.integer);
            switch (f.type) {
                case 'A': out.insert(out.end(), v.text, v.text + fieldValueSize('A', f.width)); break;
                case 'B':
                case 'Y': out.push_back(static_cast<unsigned char>(v.text[0])); break;
                case 'I': out.insert(out.end(), {static_cast<unsigned char>(integer & 0xff), static_cast<unsigned char>(integer >> 8)}); break;
                default: out.insert(out.end(), number, number + 4);  // the machine is little-endian
            }
        }
        return out;
    }
    // Every variable, flag and link of the kind at random.
    static void scramble(int kind, std::mt19937& random) {
        ReturnValues& values = boundValues();
        for (int n = 0; n <= FormIndex[kind].lastFieldIndex; ++n) {
            FieldDef& f = FormFields[kind][n];
            auto* bytes = reinterpret_cast<unsigned char*>(valueOf(f));
            for (size_t b = 0; b < sizeof(Value); ++b) bytes[b] = static_cast<unsigned char>(random());
            overrideOf(values, f) = static_cast<char>(random());
            linkOf(values, f) = static_cast<int16_t>(random());
        }
    }
    static std::vector<unsigned char> source(int kind) {
        std::vector<unsigned char> out(recordSourceRoom(kind));
        out.resize(takeRecordSource(kind, out.data()));
        return out;
    }
};

TEST_F(DeliveredRecordsTest, ARecordHoldsEachFieldAsTheFormatSaysAndReadsBackIntoTheSameValues) {
    std::mt19937 random(27);
    for (int kind = 0; kind < FormKinds; ++kind) {
        if (!FormCatalogue[kind].screensLoaded) continue;
        scramble(kind, random);
        const std::vector<unsigned char> bytes = record(kind);
        EXPECT_EQ(bytes, recordByFormat(kind)) << formFileCode(kind);
        EXPECT_EQ(bytes.size(), workRecordSize(kind)) << formFileCode(kind);
        scramble(kind, random);
        EXPECT_TRUE(decodeWorkRecord(kind, bytes.data(), bytes.size())) << formFileCode(kind);
        EXPECT_EQ(record(kind), bytes) << formFileCode(kind);
    }
}

// Every byte of each field's variable (a text's past its width too), its flag and its link,
// changed one at a time on every delivered form.
TEST_F(DeliveredRecordsTest, EveryChangeToARecordChangesTheTake) {
    int records = 0;
    for (int kind = 0; kind < FormKinds; ++kind) {
        if (!FormCatalogue[kind].screensLoaded) continue;
        ReturnValues& values = boundValues();
        for (int n = 0; n <= FormIndex[kind].lastFieldIndex; ++n) {
            FieldDef& f = FormFields[kind][n];
            if (!valueOf(f)) continue;
            auto* bytes = reinterpret_cast<unsigned char*>(valueOf(f));
            std::vector<unsigned char*> places{reinterpret_cast<unsigned char*>(&overrideOf(values, f)),
                                               reinterpret_cast<unsigned char*>(&linkOf(values, f))};
            for (size_t b = 0; b < sizeof(Value); ++b) places.push_back(bytes + b);
            for (size_t i = 0; i < places.size(); ++i) {
                unsigned char* place = places[i];
                const std::vector<unsigned char> recordBefore = record(kind), sourceBefore = source(kind);
                const unsigned char kept = *place;
                *place = static_cast<unsigned char>(kept ^ 0x5a);
                if (record(kind) != recordBefore) {
                    ++records;
                    EXPECT_NE(source(kind), sourceBefore) << formFileCode(kind) << " field " << n << " place "
                                                          << i;
                }
                *place = kept;
            }
        }
    }
    EXPECT_GT(records, 1000);  // the forms were there and their records changed
}

}  // namespace
