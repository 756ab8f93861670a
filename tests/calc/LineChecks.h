// The checks and entries of the calc tests by the name of the line (screens/lines/): an amount
// compared as the single-precision value the return holds, and a code or yes/no box typed.
#pragma once

#include <gtest/gtest.h>

#include "calc/FieldAccess.h"
#include "screens/lines/Line.h"

// The line's amount in the copy in memory is `value` (within four units in the last place of
// a float, as EXPECT_FLOAT_EQ compares); the global amt, so a local of that name cannot hide it.
#define EXPECT_AMT(line, value) EXPECT_FLOAT_EQ(::amt(line), value)
#define ASSERT_AMT(line, value) ASSERT_FLOAT_EQ(::amt(line), value)

inline void setChr(Code l, char c) { setChr(l.kind, l.field, c); }
inline void setChr(YesNo l, char c) { setChr(l.kind, l.field, c); }
