// Builds the full return of the benchmarks through the caller's way of adding a copy, so
// the same copies stand behind every figure.
#include "bench/FullReturn.h"

#include <initializer_list>

#include "calc/FieldAccess.h"
#include "model/InstanceTable.h"
#include "screens/Catalogue.h"

FullReturn addFullReturn(AddCopyFn add) {
    FullReturn r;
    setChr(Kind1040, 13, '2');
    const int a = add(KindA, 0, 72, 13, 6000);
    add(KindB, 0, 34, 0, 800);
    const int d = add(KindD, 0, 41, -1, 0);
    const int e = add(KindE, 0, 47, -1, 0);
    add(KindG, 0, 82, 0, 10000);
    add(KindR, 0, 90, -1, 0);
    add(KindW, 0, 69, -1, 0);
    add(Kind2441, 0, 89, 4, 3000);
    add(Kind5695, 0, 91, 1, 500);
    add(Kind6251, 0, 104, -1, 0);
    for (int i = 0; i < 5; ++i) {
        add(KindWS1, 0, 30, 2, 15000 + 1000 * i);
        setChr(KindWS1, 0, i % 2 ? '2' : '1');
        setAmt(KindWS1, 5, 1100);
        setAmt(KindWS1, 6, 300);
    }
    for (int i = 0; i < 5; ++i) add(KindWS2, 0, 28, -1, 0);
    for (int i = 0; i < 5; ++i) {
        const int c = add(KindC, 0, 40, 10, 20000 + 5000 * i);
        if (i == 0) r.firstC = c;
        setChr(KindC, 0, i % 2 ? '2' : '1');
        setAmt(KindC, 25, 3000);
        const int f = add(Kind4562, c, 31, -1, 0);
        add(KindWS6, f, 1, 1, 1000);
        add(KindWS7, f, 4, 3, 8000);
        r.deepest = add(KindWS7, f, 5, 3, 12000);
    }
    for (char owner : {'1', '2'}) {
        add(KindSE, 0, 103, -1, 0);
        setChr(KindSE, 0, owner);
    }
    for (int i = 0; i < 2; ++i) {
        const int f = add(Kind2106, 0, 59, 1, 900);
        setChr(Kind2106, 0, i ? '2' : '1');
        add(KindWS5, f, 4, 1, 12000);
    }
    for (int i = 0; i < 10; ++i) add(KindWS3, d, 0, 2, 1000 + 10 * i);
    for (int i = 0; i < 10; ++i) add(KindWS4, d, 8, 2, 2000 + 10 * i);
    for (int i = 0; i < 5; ++i) add(KindWS9, e, 0, 2, 6000);
    for (int i = 0; i < 6; ++i) add(KindWS10, e, 12, 4, 700);
    for (int i = 0; i < 3; ++i) add(KindWS11, e, 15, 2, 300);
    const int rentDepreciation = add(Kind4562, findCopy(KindWS9, 1), 20, -1, 0);
    for (int i = 0; i < 3; ++i) add(KindWS8, rentDepreciation, 25, 3, 6000);
    for (int i = 0; i < 2; ++i) add(KindWS12, rentDepreciation, 26, 4, 15000);
    for (int i = 0; i < 2; ++i) add(KindWS13, findCopy(KindWS9, 2), 19, 3, 5000);
    while (InstanceTable.lastInstance < MaxInstances - 1) {
        add(KindLIST, a, 18 + InstanceTable.lastInstance % 4, -1, 0);
        for (int k = 0; k < 30; ++k) setAmt(KindLIST, k < 15 ? 3 + 2 * k : 35 + 2 * (k - 15), 1.25 * k);
    }
    r.instances = InstanceTable.lastInstance + 1;
    return r;
}
