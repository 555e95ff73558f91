// Debian's hunspell-ru word list, through libhunspell, for the tests that
// check declined forms: a form no dictionary gives fails them. The list is
// never used by the program itself.
#pragma once

#include "platform/Chars.h"
#include "platform/Convert.h"

#include <hunspell.h>

#include <algorithm>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class RussianWordList {
public:
    RussianWordList()
        : m_handle(Hunspell_create(ORDOVELL_HUNSPELL_RU ".aff", ORDOVELL_HUNSPELL_RU ".dic"), Hunspell_destroy) {}
    bool Knows(const std::string& word) const { return Hunspell_spell(m_handle.get(), word.c_str()) != 0; }
    bool Knows(std::wstring_view word) const { return Knows(WideToUtf8(word)); }

    // The words of a text that the list does not know, leaving out what no
    // dictionary of common words holds: a word with a capital (a name, a
    // place, the start of a sentence), a word with a figure, an abbreviation
    // (a word of up to five letters before a full stop: г., ул., руб.), and
    // a letter alone, and the words of `lacking` (each exactly as written,
    // reviewed by hand).
    // Words are parted by blanks and punctuation; a compound is checked
    // whole, else part by part (письма-уведомления).
    std::vector<std::wstring> Unknown(std::wstring_view text, std::span<const std::wstring_view> lacking) const {
        std::vector<std::wstring> unknown;
        std::wstring word;
        const auto check = [&](bool beforeStop) {
            while (!word.empty() && word.back() == L'-') word.pop_back();
            while (!word.empty() && word.front() == L'-') word.erase(0, 1);
            const bool abbreviation = beforeStop && word.size() <= kLongestAbbreviation;
            if (!word.empty() && !abbreviation && Checked(word) && !Lacking(word, lacking) && !Knows(word)) {
                bool partsKnown = word.find(L'-') != std::wstring::npos;
                for (size_t start = 0; partsKnown && start <= word.size();) {
                    const size_t hyphen = std::min(word.find(L'-', start), word.size());
                    const std::wstring part = word.substr(start, hyphen - start);
                    partsKnown = part.empty() || Lacking(part, lacking) || Knows(part);
                    start = hyphen + 1;
                }
                if (!partsKnown) unknown.push_back(word);
            }
            word.clear();
        };
        for (const wchar_t ch : text) {
            if (IsCharLowerW(ch) || IsCharUpperW(ch) || (ch >= L'0' && ch <= L'9') || ch == L'-')
                word += ch;
            else
                check(ch == L'.');
        }
        check(false);
        return unknown;
    }

private:
    static constexpr size_t kLongestAbbreviation = 5;

    static bool Checked(const std::wstring& word) {
        // A letter alone is an abbreviation (б/н, м²) or a preposition the list knows.
        if (word.size() < 2 || !IsCharLowerW(word.front())) return false;
        for (const wchar_t ch : word)
            if (ch >= L'0' && ch <= L'9') return false;
        return true;
    }
    static bool Lacking(const std::wstring& word, std::span<const std::wstring_view> lacking) {
        for (const std::wstring_view item : lacking)
            if (word == item) return true;
        return false;
    }

    std::unique_ptr<Hunhandle, void (*)(Hunhandle*)> m_handle;
};
