// Every form kind's descriptor, by kind: the one place the rest of the program asks what a
// kind is, names, shares, keeps and prints, and the computation calc registers for it.
#pragma once

#include "screens/kinds/Credits.h"
#include "screens/kinds/Form1040.h"
#include "screens/kinds/Form2106.h"
#include "screens/kinds/Form4562.h"
#include "screens/kinds/ItemizedList.h"
#include "screens/kinds/KindDescriptor.h"
#include "screens/kinds/ScheduleD.h"
#include "screens/kinds/ScheduleE.h"
#include "screens/kinds/SchedulesAB.h"
#include "screens/kinds/SchedulesCSE.h"
#include "screens/kinds/SchedulesGRW.h"

inline constexpr const KindDescriptor* KindDescriptors[FormKinds] = {
    &f1040::Descriptor, &f2106::Descriptor, &f2441::Descriptor, &f4562::Descriptor, &f5695::Descriptor,
    &sch_a::Descriptor, &sch_b::Descriptor, &sch_c::Descriptor, &sch_d::Descriptor, &sch_e::Descriptor,
    &sch_g::Descriptor, &sch_r::Descriptor, &sch_se::Descriptor, &sch_w::Descriptor, &item_list::Descriptor,
    &ws1::Descriptor, &ws2::Descriptor, &ws3::Descriptor, &ws4::Descriptor, &ws9::Descriptor,
    &ws10::Descriptor, &ws11::Descriptor, &ws12::Descriptor, &ws13::Descriptor, &ws5::Descriptor,
    &ws6::Descriptor, &ws7::Descriptor, &ws8::Descriptor, &f6251::Descriptor,
};

consteval bool descriptorsInKindOrder() {
    for (int k = 0; k < FormKinds; ++k)
        if (KindDescriptors[k]->kind != k) return false;
    return true;
}
static_assert(descriptorsInKindOrder(), "each kind's descriptor stands at its kind");

// The descriptor of a form kind (0..28).
inline const KindDescriptor& descriptorOf(int kind) { return *KindDescriptors[kind]; }

// The computation of a copy of a kind (its copy number), which calc registers for each kind.
using Computation = void (*)(int copy);
void registerComputation(int kind, Computation compute);
// The kind's registered computation; one that computes nothing for a kind without one.
Computation computationOf(int kind);
