// Dictionaries of short words: the rows in which the short-word routines
// hold their words, and the lookup that declines a word by them.
//
// A dictionary is laid out in row kinds:
//   WordGroupRow  - nouns: one paradigm that builds the forms from each listed word,
//                   with the gender and the animacy that the group writes;
//   WordFormsRow  - pronouns, numerals and irregular words: the six forms in full;
//   WordAliasRow  - a word declined as another spelling (ёрш as ерш); it takes
//                   the place of a row that lists the same word;
//   WordEndingRow - every word of the routine with that ending that no other
//                   row lists: kept as it is (indeclinable words such as кафе),
//                   or declined by the row's paradigm (a noun in a consonant
//                   that no row names: факс, сайт, файл). The first row whose
//                   ending fits decides.
// A word is compared exactly, letter by letter; ё and е are different letters.
#pragma once

#include "declension/Paradigms.h"
#include "platform/CString.h"

#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

// A gender or animacy that a row leaves as the caller set it.
inline constexpr int kNotWritten = -1;

// The "built by" of a row whose forms are its own.
inline constexpr DeclensionParadigm kOwnForms = DeclensionParadigmCount;

struct WordGroupRow {
    DeclensionParadigm paradigm;
    int gender;          // GenderCode, or kNotWritten
    int animacy;         // 1, 0 or kNotWritten
    const wchar_t* words; // separated by blanks
};

struct WordFormsRow {
    const wchar_t* word;
    int gender;                       // GenderCode, or kNotWritten
    int animacy;                      // 1, 0 or kNotWritten
    const wchar_t* forms[6];          // И Р Д В Т П
    const wchar_t* animateAccusative; // the accusative when the caller's flag says animate; nullptr: no choice
    DeclensionParadigm builtBy;       // the paradigm that gives these forms, or kOwnForms
};

struct WordAliasRow {
    const wchar_t* word;
    const wchar_t* declinedAs; // a word of the same dictionary
};

struct WordEndingRow {
    const wchar_t* ending;
    int gender;
    int animacy;
    DeclensionParadigm paradigm = kOwnForms; // kOwnForms: the word is kept as it is
};

class WordDictionary {
public:
    WordDictionary(std::initializer_list<std::span<const WordGroupRow>> groups,
                   std::initializer_list<std::span<const WordFormsRow>> forms,
                   std::span<const WordAliasRow> aliases = {}, std::span<const WordEndingRow> endings = {});

    // The routine shape: a listed word gets the form of its row for the engine's
    // case (1 to 6), built with the animacy flag as the caller passed it; then the
    // row's gender and animacy are written where the row has them. Any other word
    // comes back unchanged and neither output is touched.
    CString Decline(const CString& word, int nCase, unsigned* pGender, int* pAnimate) const;

    // The number of words listed (group and forms rows; aliases are not counted).
    int WordCount() const { return m_nWords; }
    bool Contains(const CString& word) const { return Find(word) != nullptr; }
    // Every group and forms row, for checks of the tables.
    std::vector<const WordGroupRow*> GroupRows() const;
    std::vector<const WordFormsRow*> FormsRows() const;
    // Whether two rows list the same word (a fault of the tables).
    bool HasDuplicates() const { return m_bDuplicates; }

private:
    struct Entry {
        uint64_t key;
        const WordGroupRow* group;
        const WordFormsRow* forms;
        const wchar_t* declinedAs; // for an alias: the word whose entry follows
    };

    static bool MakeKey(const wchar_t* text, size_t length, uint64_t* key);
    const Entry* Find(const CString& word) const;
    void Add(const wchar_t* text, size_t length, const WordGroupRow* group, const WordFormsRow* forms,
             const wchar_t* declinedAs);

    std::vector<Entry> m_entries; // sorted by key
    std::vector<std::span<const WordGroupRow>> m_groupTables;
    std::vector<std::span<const WordFormsRow>> m_formsTables;
    std::span<const WordEndingRow> m_endings;
    int m_nWords = 0;
    bool m_bDuplicates = false;
};

// Empty tables, for a dictionary without forms rows, aliases or endings.
inline constexpr std::span<const WordFormsRow> kNoForms;
inline constexpr std::span<const WordAliasRow> kNoAliases;
inline constexpr std::span<const WordEndingRow> kNoEndings;

// The dictionary of a routine's tables, built on the first call and kept.
template <const auto& kGroups, const auto& kForms = kNoForms, const auto& kAliases = kNoAliases,
          const auto& kEndings = kNoEndings>
const WordDictionary& WordDictionaryOf() {
    static const WordDictionary dictionary({kGroups}, {kForms}, kAliases, kEndings);
    return dictionary;
}
