// Checks of a routine that puts a text into the five oblique cases.
#pragma once

#include "platform/CString.h"
#include "platform/Convert.h"

#include <gtest/gtest.h>

#include <cstddef>

// The case codes of Р Д В Т П.
inline constexpr int kObliqueCaseCodes[5] = {2, 3, 4, 6, 7};

// decline(text, code) must give forms[i] for the i-th oblique case code.
template <typename Decline>
void ExpectObliqueForms(Decline decline, const wchar_t* text, const wchar_t* const (&forms)[5], const char* note = "") {
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(decline(text, kObliqueCaseCodes[i]), CString(forms[i]))
            << WideToUtf8(text) << " " << note << " case " << kObliqueCaseCodes[i];
}

// A text and its forms in the five oblique cases Р Д В Т П.
struct ObliqueForms {
    const wchar_t* text;
    const wchar_t* forms[5];
};

// Each row of the table through decline.
template <typename Decline, std::size_t N>
void ExpectObliqueForms(Decline decline, const ObliqueForms (&rows)[N]) {
    for (const ObliqueForms& row : rows)
        ExpectObliqueForms(decline, row.text, row.forms);
}
