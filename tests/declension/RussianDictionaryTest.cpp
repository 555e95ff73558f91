// A long session asks the Russian word list about very many distinct words,
// as a document declining its answers word by word does: the answers kept
// on the thread stay within their bound however many words are asked, and
// every answer, kept, dropped or asked again, is the list's own; words
// declined late in the session decline as in a fresh one.
#include "../wording/RussianWordList.h"

#include "declension/RussianDictionary.h"
#include "platform/Convert.h"
#include "platform/TextMemo.h"
#include "wording/PhraseDeclension.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

// Stems of common words, whole forms with their endings, prefixes and the
// syllables of made-up words: a session's words, most of them distinct.
constexpr std::wstring_view kStems[] = {L"договор", L"квартир", L"работ", L"сторон", L"поставк", L"оплат",
                                        L"заявлени", L"стол",   L"книг",  L"документ", L"услуг", L"пени"};
constexpr std::wstring_view kEndings[] = {L"",   L"а",  L"у",   L"ой", L"ом", L"ы",  L"ам",
                                          L"ами", L"ах", L"е",  L"и",  L"ей", L"ов", L"ию"};
constexpr std::wstring_view kPrefixes[] = {L"", L"пере", L"под", L"за", L"недо", L"сверх", L"пред"};
constexpr std::wstring_view kSyllables[] = {L"ка", L"ро", L"ну", L"ме", L"ли", L"ст", L"ва", L"до",
                                            L"зо", L"пы", L"ш", L"ён", L"ть", L"ог", L"ир", L"яч"};

class SessionWords {
public:
    explicit SessionWords(unsigned seed) : m_random(seed) {}

    std::wstring Next() {
        std::wstring word;
        switch (Pick(4)) {
        case 0: // a form of a common stem
            word.append(kStems[Pick(std::size(kStems))]).append(kEndings[Pick(std::size(kEndings))]);
            break;
        case 1: // the same behind a prefix
            word.append(kPrefixes[Pick(std::size(kPrefixes))])
                .append(kStems[Pick(std::size(kStems))])
                .append(kEndings[Pick(std::size(kEndings))]);
            break;
        case 2: { // a made-up word
            const size_t syllables = 3 + Pick(6);
            for (size_t i = 0; i < syllables; ++i) word.append(kSyllables[Pick(std::size(kSyllables))]);
            break;
        }
        default: { // a long made-up word, some longer than any word kept
            const size_t syllables = 40 + Pick(300);
            for (size_t i = 0; i < syllables; ++i) word.append(kSyllables[Pick(std::size(kSyllables))]);
            break;
        }
        }
        return word;
    }

private:
    size_t Pick(size_t count) { return std::uniform_int_distribution<size_t>(0, count - 1)(m_random); }
    std::mt19937 m_random;
};

TEST(RussianDictionary, AnswersKeptStayWithinTheirBoundAndAreTheLists) {
    const RussianWordList list;
    SessionWords words(4093);
    std::vector<std::wstring> askedAgain;
    size_t known = 0;
    size_t mostKept = 0;
    constexpr int kWords = 30000;
    for (int n = 0; n < kWords; ++n) {
        const std::wstring word = words.Next();
        const bool answer = IsDictionaryWord(word);
        ASSERT_EQ(answer, list.Knows(word)) << WideToUtf8(word);
        // Asked again at once, from what is kept.
        ASSERT_EQ(IsDictionaryWord(word), answer) << WideToUtf8(word);
        known += answer ? 1 : 0;
        const KeptDictionaryAnswers kept = DictionaryAnswersKept();
        ASSERT_LE(kept.answers, TextMemoLimits::kMaxResults) << n;
        ASSERT_LE(kept.chars, TextMemoLimits::kMaxChars) << n;
        mostKept = std::max(mostKept, kept.answers);
        if (n % 11 == 0) askedAgain.push_back(word);
    }
    // Asked again long after, most of their answers dropped meanwhile.
    for (const std::wstring& word : askedAgain) EXPECT_EQ(IsDictionaryWord(word), list.Knows(word)) << WideToUtf8(word);
    // The answers are kept (many at a time) and both kinds are many.
    EXPECT_GT(mostKept, size_t{1000});
    EXPECT_GT(known, size_t{kWords / 10});
    EXPECT_GT(kWords - known, size_t{kWords / 10});
}

// The six cases of each word of the session.
std::vector<CString> DeclineAll(const std::vector<std::wstring>& session) {
    constexpr int kCaseCodes[] = {1, 2, 3, 4, 6, 7};
    std::vector<CString> forms;
    forms.reserve(session.size() * std::size(kCaseCodes));
    for (const std::wstring& word : session)
        for (const int nCase : kCaseCodes) forms.push_back(DeclineWordKeepCase(CString(word), nCase, 0));
    return forms;
}

TEST(RussianDictionary, WordsDeclineLateInALongSessionAsInAFreshOne) {
    SessionWords words(7919);
    std::vector<std::wstring> session;
    for (int n = 0; n < 12000; ++n) session.push_back(words.Next());
    // The whole session on a thread of its own, then its last words alone
    // on a fresh thread, with nothing kept from before.
    std::vector<CString> late;
    size_t keptAtTheEnd = 0;
    std::thread([&] {
        late = DeclineAll(session);
        keptAtTheEnd = DictionaryAnswersKept().answers;
    }).join();
    constexpr size_t kLastWords = 600;
    const std::vector<std::wstring> last(session.end() - kLastWords, session.end());
    std::vector<CString> fresh;
    std::thread([&] { fresh = DeclineAll(last); }).join();
    ASSERT_EQ(fresh.size() * session.size(), late.size() * last.size());
    const size_t offset = late.size() - fresh.size();
    for (size_t i = 0; i < fresh.size(); ++i)
        EXPECT_EQ(late[offset + i], fresh[i]) << WideToUtf8(last[i / 6]) << " case " << i % 6;
    EXPECT_LE(keptAtTheEnd, TextMemoLimits::kMaxResults);
}

} // namespace
