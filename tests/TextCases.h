// Tables of one text in and one text out, for the tests of the routines that
// turn a text into a text, and the loop that checks every row of one.
#pragma once

#include "platform/CString.h"

#include <gtest/gtest.h>

#include <cstddef>

struct TextCase {
    const wchar_t* text;
    const wchar_t* expected;
};

// Each row through the routine (anything that takes the text), the row's text
// named when it fails.
template <std::size_t N, class Routine> void ExpectEach(const TextCase (&cases)[N], Routine routine) {
    for (const TextCase& c : cases)
        EXPECT_EQ(routine(c.text), CString(c.expected)) << c.text;
}
