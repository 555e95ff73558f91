#include "declension/RussianDictionary.h"

#include "platform/Convert.h"

#include <hunspell.h>

#include <functional>
#include <mutex>
#include <string>
#include <unordered_map>

namespace {

// The list, read on the first question; null when its files are missing.
class WordList {
public:
    static WordList& Get() {
        static WordList list;
        return list;
    }
    bool Knows(std::wstring_view word) {
        if (!m_handle) return false;
        const std::string utf8 = WideToUtf8(std::wstring(word));
        const std::lock_guard<std::mutex> lock(m_mutex); // a handle answers one question at a time
        return Hunspell_spell(m_handle, utf8.c_str()) != 0;
    }

private:
    WordList() : m_handle(Hunspell_create(ORDOVELL_HUNSPELL_RU ".aff", ORDOVELL_HUNSPELL_RU ".dic")) {}
    ~WordList() {
        if (m_handle) Hunspell_destroy(m_handle);
    }

    Hunhandle* m_handle;
    std::mutex m_mutex;
};

// Answers already given, on each thread, found by the word's characters.
struct WordHash {
    using is_transparent = void;
    size_t operator()(std::wstring_view word) const { return std::hash<std::wstring_view>{}(word); }
};
thread_local std::unordered_map<std::wstring, bool, WordHash, std::equal_to<>> t_answers;

} // namespace

bool IsDictionaryWord(std::wstring_view lowerWord) {
    if (lowerWord.empty()) return false;
    const auto found = t_answers.find(lowerWord);
    if (found != t_answers.end()) return found->second;
    const bool known = WordList::Get().Knows(lowerWord);
    t_answers.emplace(std::wstring(lowerWord), known);
    return known;
}
