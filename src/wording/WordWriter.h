// Words written one after another into one text, one blank between each two:
// the routines that write numbers in words build their words with it
// directly, without temporary texts.
#pragma once

#include <string>
#include <string_view>

class WordWriter {
public:
    explicit WordWriter(std::wstring& text) : m_text(text) {}

    // The word after a blank (none at the start); an empty word adds nothing.
    void Add(std::wstring_view word) {
        if (word.empty()) return;
        if (!m_text.empty()) m_text += L' ';
        m_text += word;
    }

    // A word written out with the blanks around it (" миллион "), added
    // without them.
    void AddTrimmed(std::wstring_view word) {
        while (!word.empty() && word.front() == L' ') word.remove_prefix(1);
        while (!word.empty() && word.back() == L' ') word.remove_suffix(1);
        Add(word);
    }

private:
    std::wstring& m_text;
};
