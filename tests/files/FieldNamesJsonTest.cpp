// The JSON form of a return names its fields as the code does: export writes each name beside
// the index, and import takes a field by its index, its name or a line only it stands on.
#include <gtest/gtest.h>

#include <string>

#include "support/DeliveredReturn.h"
#include "files/ReturnJson.h"
#include "screens/Catalogue.h"
#include "screens/lines/1040.h"
#include "screens/Binding.h"

namespace {

namespace F = f1040;

// Imports small JSON returns into the blank return started by set-up, then checks the stored
// values and the exported text, or the reason for a refusal. Accepted and refused cases both go
// through withFields, so a test states just the field entries under scrutiny. Values are looked up
// through the index in the 1040's line constants, which ties the names in the JSON to the fields
// of the delivered screens.
class FieldNamesJsonTest : public DeliveredReturnTest {
protected:
    FieldNamesJsonTest() : DeliveredReturnTest("fieldnames") {}

    // The argument is the inside of a JSON array: objects separated by commas, without the
    // brackets.
    static std::string withFields(const std::string& fields) {
        return R"({"copies": [{"form": "1040", "copy": 1, "fields": [)" + fields + "]}]}";
    }
};

TEST_F(FieldNamesJsonTest, AFieldIsImportedByItsNameOrItsLineAndExportedWithItsName) {
    std::string error;
    // The third entry gives index and name together, which is accepted because both mean field 53.
    ASSERT_TRUE(returnFromJson(openReturn(), withFields(R"({"name": "f1040::WagesYou", "value": 5000},
                                             {"line": "8", "value": 300},
                                             {"index": 53, "name": "f1040::OtherIncome", "value": 20})"),
                               &error))
        << error;
    EXPECT_EQ(valueOf(FormFields[F::Kind][F::WagesYou.field])->number, 5000.0f);
    EXPECT_EQ(valueOf(FormFields[F::Kind][F::InterestIncome.field])->number, 300.0f);
    EXPECT_EQ(valueOf(FormFields[F::Kind][F::OtherIncome.field])->number, 20.0f);
    const std::string exported = returnToJson(openReturn());
    // Looks for one entry inside the text, since the export holds the other imported fields too.
    EXPECT_NE(exported.find(R"({"index":30,"name":"f1040::WagesYou","line":"7a","value":5000.0})"), std::string::npos)
        << exported;
}

TEST_F(FieldNamesJsonTest, ANameOrLineThatNamesNoOneFieldIsRefusedWithTheReason) {
    struct Case {
        const char* fields;
        const char* error;
    };
    const Case cases[] = {
        {R"({"name": "sch_c::GrossReceipts", "value": 1})", "copies[0] (1040 copy 1), fields[0]: 1040 has no field named sch_c::GrossReceipts"},
        {R"({"line": "7", "value": 1})",
         "copies[0] (1040 copy 1), fields[0]: line 7 of 1040 holds several fields: f1040::ExcessReimbursements, f1040::TotalWages"},
        {R"({"line": "99", "value": 1})", "copies[0] (1040 copy 1), fields[0]: 1040 has no line 99"},
        {R"({"index": 30, "name": "f1040::WagesSpouse", "value": 1})",
         "copies[0] (1040 copy 1), fields[0]: field 30 of 1040 is named f1040::WagesYou, not f1040::WagesSpouse"},
        {R"({"value": 1})", "copies[0] (1040 copy 1), fields[0]: \"index\", \"name\" or \"line\" is missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        std::string error;
        EXPECT_FALSE(returnFromJson(openReturn(), withFields(c.fields), &error));
        EXPECT_EQ(error, c.error);
    }
}

}  // namespace
