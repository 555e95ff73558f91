// Tables of one text in and one text out, for the tests of the routines that
// turn a text into a text, and the loop that checks every row of one.
#pragma once

#include "platform/CString.h"

#include <gtest/gtest.h>

#include <string>

struct TextCase {
    const wchar_t* text;
    const wchar_t* expected;
};

// Each row of the table (an array or a vector of rows) through the routine
// (anything that takes the text), the row's text named when it fails.
template <class Cases, class Routine> void ExpectEach(const Cases& cases, Routine routine) {
    for (const TextCase& c : cases)
        EXPECT_EQ(routine(c.text), CString(c.expected)) << testing::PrintToString(std::wstring(c.text));
}
