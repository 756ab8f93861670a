// Form 2106 (employee business expenses, one copy per person) and the vehicle expense
// worksheet: standard mileage or actual expenses with depreciation, per vehicle.
#include "calc/CopyAccess.h"
#include "calc/Depreciation.h"
#include "calc/Forms.h"
#include "calc/Recalc.h"

namespace {

constexpr double FirstMilesLimit = 15000;
constexpr double HighMileage = 60000;
constexpr double MileageRate = 0.2099999999999999367172875963660771958529949188232421875;
constexpr double ReducedMileageRate = 0.1099999999999999589217480888692080043256282806396484375;

bool notOverridden(int kind, int n) { return FormFields[kind][n].overridden != 'Y'; }

// What the worksheet publishes, by the field it copies.
struct VehicleResult {
    int field;
    int slot;
};
constexpr VehicleResult VehicleResults[] = {
    {14, WS5_14}, {15, WS5_15}, {17, WS5_17}, {18, WS5_18}, {20, WS5_20},
    {21, WS5_21}, {22, WS5_22}, {24, WS5_24}, {25, WS5_25},
};

}  // namespace

void computeVehicleWorksheet(int copy) {
    constexpr int K = KindWS5;
    setAmt(K, 5, lesser(amt(K, 5), amt(K, 4)));
    if (notOverridden(K, 7)) setAmt(K, 7, amt(K, 4) == 0 ? 0 : amt(K, 5) * 100 / amt(K, 4));
    setAmt(K, 9, lesser(amt(K, 9), amt(K, 4) - amt(K, 5)));
    setAmt(K, 10, amt(K, 4) - (amt(K, 5) + amt(K, 9)));
    setAmt(K, 14, lesser(amt(K, 5), FirstMilesLimit));
    setAmt(K, 15, amt(K, 5) - amt(K, 14));
    const double prior = amt(K, 6) - amt(K, 4);  // miles before this year
    setGuarded(K, 16, prior > HighMileage ? 0 : lesser(HighMileage - prior, amt(K, 14)));
    setAmt(K, 16, lesser(amt(K, 16), amt(K, 14)));
    setAmt(K, 17, amt(K, 16) * MileageRate);
    setAmt(K, 18, (amt(K, 5) - amt(K, 16)) * ReducedMileageRate);
    setAmt(K, 19, amt(K, 17) + amt(K, 18));
    setAmt(K, 23, amt(K, 20) + amt(K, 21) + amt(K, 22));
    setAmt(K, 24, amt(K, 23) * amt(K, 7) / 100);
    setGuarded(K, 28, amt(K, 27) * amt(K, 7) / 100);
    loadAsset(amt(K, 27), amt(K, 7), intVal(K, 30), intVal(K, 3), intVal(K, 1), txt(K, 29));
    if (notOverridden(K, 31)) setAmt(K, 31, depreciationRate());
    if (notOverridden(K, 32)) setAmt(K, 32, limitedDepreciation(FormFields[K][33].data->number, amt(K, 31)));
    setAmt(K, 25, amt(K, 32) + amt(K, 33));
    setAmt(K, 26, amt(K, 24) + amt(K, 25));
    if (amt(K, 26) > 0)  // actual expenses are claimed
        for (int n = 14; n <= 19; ++n) setAmt(K, n, 0);
    for (const VehicleResult& r : VehicleResults) publishCopy(K, r.slot, copy, amt(K, r.field));
}

void computeForm2106(int copy) {
    constexpr int K = Kind2106;
    auto vehicles = [copy](int slot) { return sumChildCopies(KindWS5, K, copy, slot); };
    setAmt(K, 13, vehicles(WS5_14));
    setAmt(K, 14, vehicles(WS5_15));
    setAmt(K, 15, vehicles(WS5_17));
    setAmt(K, 16, vehicles(WS5_18));
    setAmt(K, 17, amt(K, 15) + amt(K, 16));
    setAmt(K, 18, vehicles(WS5_20));
    setAmt(K, 19, vehicles(WS5_21));
    setAmt(K, 20, vehicles(WS5_22));
    setAmt(K, 21, amt(K, 18) + amt(K, 19) + amt(K, 20));
    setAmt(K, 22, vehicles(WS5_24));
    setAmt(K, 23, vehicles(WS5_25));
    setAmt(K, 24, amt(K, 22) + amt(K, 23));
    setAmt(K, 2, amt(K, 17) + amt(K, 24));
    double expenses = 0;
    for (int n = 2; n <= 7; ++n) expenses += amt(K, n);
    setAmt(K, 8, expenses);
    if (amt(K, 9) > amt(K, 8)) {
        setAmt(K, 10, 0);
        setAmt(K, 11, amt(K, 9) - amt(K, 8));
    } else {
        setAmt(K, 10, amt(K, 8) - amt(K, 9));
        setAmt(K, 11, 0);
    }
    publishCopy(K, F2106_10, copy, amt(K, 10));
    publishCopy(K, F2106_11, copy, amt(K, 11));
    publishOwner(K, copy, chr(K, 0));
}
