#include "declension/RussianDictionary.h"

#include "platform/Convert.h"
#include "platform/TextMemo.h"

#include <hunspell.h>

#include <mutex>
#include <string>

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

// Answers already given, on each thread, bounded as the wording memos are:
// when full they are all dropped and kept anew. The list reads nothing but
// the word; its answers stay kept with the wording memos off, as the list
// itself stays read.
struct DictionaryAnswerLimits : TextMemoLimits {
    static constexpr bool kKeptWithMemosOff = true;
};
thread_local TextMemo<bool, DictionaryAnswerLimits> t_answers;

} // namespace

bool IsDictionaryWord(std::wstring_view lowerWord) {
    if (lowerWord.empty()) return false;
    return t_answers.Get(lowerWord, {}, [&] { return WordList::Get().Knows(lowerWord); });
}

KeptDictionaryAnswers DictionaryAnswersKept() { return {t_answers.Size(), t_answers.Chars()}; }
