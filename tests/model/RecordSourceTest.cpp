// What a copy's record is made from, taken quickly for the computation's snapshots: on the
// delivered forms, no change to a field's flag, link or variable alters the record unless it
// alters the take too, so equal takes always mean equal records.
#include <gtest/gtest.h>

#include <vector>

#include "model/WorkRecord.h"
#include "screens/Binding.h"
#include "screens/Catalogue.h"
#include "support/DeliveredReturn.h"

namespace {

class RecordSourceTest : public DeliveredReturnTest {
protected:
    RecordSourceTest() : DeliveredReturnTest("recordsource") {}

    static std::vector<unsigned char> record(int kind) {
        std::vector<unsigned char> out(MaxWorkRecordSize);
        out.resize(encodeWorkRecord(kind, out.data()));
        return out;
    }
    static std::vector<unsigned char> source(int kind) {
        std::vector<unsigned char> out(recordSourceRoom(kind));
        out.resize(takeRecordSource(kind, out.data()));
        return out;
    }
};

// Every byte of each field's variable (a text's past its width too), its flag and its link,
// changed one at a time on every delivered form.
TEST_F(RecordSourceTest, EveryChangeToARecordChangesTheTake) {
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
