// Debian's Russian word list (hunspell-ru), read through libhunspell: the
// declension asks it whether a word it typed and a form it made are words at
// all. The list is read once, when first asked, and its answers are kept on
// each thread, as many as a wording memo keeps.
#pragma once

#include <cstddef>
#include <string_view>

// Whether the list holds the word, given in lower case. False for every word
// when the list is not installed.
bool IsDictionaryWord(std::wstring_view lowerWord);

// The answers kept on this thread, and the characters of their words (for
// tests).
struct KeptDictionaryAnswers {
    size_t answers = 0;
    size_t chars = 0;
};
KeptDictionaryAnswers DictionaryAnswersKept();
