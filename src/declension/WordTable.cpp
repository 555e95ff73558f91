// The lookup of the short-word dictionaries.
#include "declension/WordTable.h"

#include "declension/CaseCodes.h"

#include <algorithm>
#include <cwchar>
#include <string_view>

namespace {

// Four characters of 16 bits fill the 64-bit key; a fifth would push the first one out and let
// different words share a key.
constexpr size_t kLongestWord = 4;

// A pointer is dereferenced only where the row has a value to write, so kNotWritten leaves the
// caller's gender or animacy standing.
void WriteOutputs(int gender, int animacy, unsigned* pGender, int* pAnimate) {
    if (gender != kNotWritten) *pGender = static_cast<unsigned>(gender);
    if (animacy != kNotWritten) *pAnimate = animacy;
}

} // namespace

// Up to four characters of the Basic Multilingual Plane, 16 bits each. Words of
// different lengths never share a key, since no character is 0.
bool WordDictionary::MakeKey(const wchar_t* text, size_t length, uint64_t* key) {
    // A word without a key gets no entry in Add and no match in Find, so Decline can reach it only
    // through the ending rows.
    if (length == 0 || length > kLongestWord) return false;
    uint64_t value = 0;
    for (size_t i = 0; i < length; ++i) {
        const auto ch = static_cast<uint64_t>(text[i]);
        if (ch == 0 || ch > 0xFFFF) return false;
        // The first character ends up highest: ёж (0x0451, 0x0436) gives 0x04510436.
        value = (value << 16) | ch;
    }
    *key = value;
    return true;
}

void WordDictionary::Add(const wchar_t* text, size_t length, const WordGroupRow* group, const WordFormsRow* forms,
                         const wchar_t* declinedAs) {
    uint64_t key = 0;
    if (!MakeKey(text, length, &key)) return;
    // The entry keeps pointers into the tables, not copies, so the tables must outlive the
    // dictionary.
    m_entries.push_back({key, group, forms, declinedAs});
}

WordDictionary::WordDictionary(std::initializer_list<std::span<const WordGroupRow>> groups,
                               std::initializer_list<std::span<const WordFormsRow>> forms,
                               std::span<const WordAliasRow> aliases, std::span<const WordEndingRow> endings)
    : m_groupTables(groups), m_formsTables(forms), m_endings(endings) {
    for (const auto& table : groups)
        for (const WordGroupRow& row : table) {
            std::wstring_view words(row.words);
            while (!words.empty()) {
                const size_t blank = words.find(L' ');
                const std::wstring_view one = words.substr(0, blank);
                // Doubled, leading or trailing blanks yield empty pieces, which are neither added
                // nor counted.
                if (!one.empty()) {
                    Add(one.data(), one.size(), &row, nullptr, nullptr);
                    ++m_nWords;
                }
                // After the last word blank is npos, and blank + 1 would wrap to 0 and read that
                // word again without end.
                words = blank == std::wstring_view::npos ? std::wstring_view() : words.substr(blank + 1);
            }
        }
    for (const auto& table : forms)
        for (const WordFormsRow& row : table) {
            Add(row.word, std::wcslen(row.word), nullptr, &row, nullptr);
            ++m_nWords;
        }
    for (const WordAliasRow& row : aliases) Add(row.word, std::wcslen(row.word), nullptr, nullptr, row.declinedAs);
    // An alias stands before the row that lists the same word, and replaces it.
    std::stable_sort(m_entries.begin(), m_entries.end(), [](const Entry& a, const Entry& b) {
        // Entries equal in both respects keep the order they were added in, groups before forms,
        // and the loop below keeps the first of each key.
        return a.key != b.key ? a.key < b.key : (a.declinedAs != nullptr) > (b.declinedAs != nullptr);
    });
    std::vector<Entry> kept;
    kept.reserve(m_entries.size());
    for (const Entry& entry : m_entries) {
        if (!kept.empty() && kept.back().key == entry.key) {
            // An alias is meant to replace a listed word, so what it displaces is not marked as a
            // duplicate.
            if (!kept.back().declinedAs) m_bDuplicates = true;
            continue;
        }
        kept.push_back(entry);
    }
    m_entries = std::move(kept);
}

// Reads the tables rather than m_entries, so rows whose words an alias replaced are still
// returned.
std::vector<const WordGroupRow*> WordDictionary::GroupRows() const {
    std::vector<const WordGroupRow*> rows;
    for (const auto& table : m_groupTables)
        for (const WordGroupRow& row : table) rows.push_back(&row);
    return rows;
}

std::vector<const WordFormsRow*> WordDictionary::FormsRows() const {
    std::vector<const WordFormsRow*> rows;
    for (const auto& table : m_formsTables)
        for (const WordFormsRow& row : table) rows.push_back(&row);
    return rows;
}

// The binary search relies on the constructor having left m_entries sorted, with one entry for
// each key.
const WordDictionary::Entry* WordDictionary::Find(const CString& word) const {
    uint64_t key = 0;
    if (!MakeKey(word.GetString(), static_cast<size_t>(word.GetLength()), &key)) return nullptr;
    const auto it = std::lower_bound(m_entries.begin(), m_entries.end(), key,
                                     [](const Entry& e, uint64_t k) { return e.key < k; });
    return it != m_entries.end() && it->key == key ? &*it : nullptr;
}

CString WordDictionary::Decline(const CString& word, int nCase, unsigned* pGender, int* pAnimate) const {
    const Entry* entry = Find(word);
    if (!entry) {
        const std::wstring& text = word.str();
        // The first fitting row ends the search, so a longer ending must stand before a shorter
        // one that it ends with.
        for (const WordEndingRow& row : m_endings)
            if (text.ends_with(row.ending)) {
                // kOwnForms is no real paradigm and must not reach ApplyParadigm. The form is
                // built before WriteOutputs can change the animacy it depends on.
                const CString result =
                    row.paradigm == kOwnForms ? word : ApplyParadigm(row.paradigm, word, nCase, *pAnimate);
                WriteOutputs(row.gender, row.animacy, pGender, pAnimate);
                return result;
            }
        return word;
    }
    CString source = word;
    if (entry->declinedAs) {
        // The forms are built from the other spelling, so ёрш declined as ерш is written with е
        // throughout. Only one step is followed: a target that is unlisted or itself an alias
        // returns the word unchanged, outputs untouched.
        source = entry->declinedAs;
        entry = Find(source);
        if (!entry || entry->declinedAs) return word;
    }

    const int flag = *pAnimate;
    CString result;
    if (entry->group) {
        result = ApplyParadigm(entry->group->paradigm, source, nCase, flag);
        WriteOutputs(entry->group->gender, entry->group->animacy, pGender, pAnimate);
    } else {
        const WordFormsRow& row = *entry->forms;
        // The range check guards the index below, where case 1 reads forms[0] and case 6 forms[5].
        // Outside it an alias yields its target's spelling, not the word asked for.
        if (nCase < kDeclNominative || nCase > kDeclPrepositional)
            result = source;
        else if (nCase == kDeclAccusative && flag != 0 && row.animateAccusative)
            result = row.animateAccusative;
        else
            result = row.forms[nCase - 1];
        WriteOutputs(row.gender, row.animacy, pGender, pAnimate);
    }
    return result;
}
