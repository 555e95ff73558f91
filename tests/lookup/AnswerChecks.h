// The check of the answers that writing the requisites leaves on a page.
#pragma once

#include "LookupTestSupport.h"
#include "platform/Convert.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

namespace lookup_test {

// Each question of the table answered as it says (L"<no such question>" for
// one the page does not hold).
inline void ExpectAnswers(CKveldDoc& doc, int page,
                          std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> answers) {
    for (const auto& [name, answer] : answers) EXPECT_EQ(Answer(doc, page, name), answer) << WideToUtf8(name);
}

}  // namespace lookup_test
