// Slots of a planned text: a text read once with placeholder characters where
// values computed at each build will stand, and the values that fill them.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/CString.h"

struct TextSlots {
    // The placeholder of slot k is kFirst + k, a character of the private use
    // area; a text that holds one of them itself is not planned with slots.
    static constexpr wchar_t kFirst = 0xE000;
    static constexpr size_t kMax = 0x1000;
    static constexpr wchar_t kEnd = kFirst + static_cast<wchar_t>(kMax);

    static bool IsPlaceholder(wchar_t ch) { return ch >= kFirst && ch < kEnd; }
    static bool HoldsPlaceholder(std::wstring_view text) {
        for (const wchar_t ch : text)
            if (IsPlaceholder(ch))
                return true;
        return false;
    }

    std::vector<std::wstring_view> values; // values[k] fills the placeholder kFirst + k
};

// `text` with every placeholder replaced by its slot's value (one the slots
// do not fill stays as it is), appended within the expansion's output bound.
void AppendFilled(CString& out, std::wstring_view text, const TextSlots& slots);
