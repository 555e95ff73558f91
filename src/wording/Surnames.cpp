#include "wording/Surnames.h"

#include "platform/Chars.h"
#include "wording/CaseColumns.h"
#include "wording/TextHelpers.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

// Letter sets (the surname is lower-cased before any test).
constexpr wchar_t kVowels[] = L"аеёиоуыэюя";
constexpr wchar_t kVoiceless[] = L"пфкхтсцчшщ";
constexpr wchar_t kVoiced[] = L"бвгджзлмнр";
constexpr wchar_t kConsonants[] = L"пфкхтсцчшщбвгджзлмнр";
constexpr wchar_t kBack[] = L"гкжх";
constexpr wchar_t kHushing[] = L"чшщ";

// One classification rule. A rule applies when the last letter is in
// `lastLetter` (nullptr: any), the surname ends in one of the blank-separated
// `endings` (nullptr: any), and the letter `letterFromEnd` places from the end
// (2 the second-last, 3 the third-last; 0: no such test) is in `letterSet`.
// The first rule that applies gives the class; none gives class 0. A rule
// with a `longest` length applies only to surnames no longer than that.
struct SurnameRule {
    const wchar_t* lastLetter;
    const wchar_t* endings;
    int letterFromEnd;
    const wchar_t* letterSet;
    int surnameClass;
    int longest = 0;
};

// Surnames that do not decline for either sex: French names stressed on their
// last vowel.
constexpr std::wstring_view kIndeclinableSurnames[] = {L"дюма", L"дега", L"тома", L"петипа", L"золя", L"труайя"};

constexpr SurnameRule kMasculineRules[] = {
    // The last letter is a vowel.
    {L"а", L"ина ева ова", 0, nullptr, 22},
    {L"а", nullptr, 2, kVowels, 0}, // Дюбуа, Гамсахурдиа
    {L"а", nullptr, 2, kBack, 13},
    {L"а", nullptr, 2, kHushing, 14},
    {L"а", L"ица", 0, nullptr, 24}, // Синица
    {L"а", nullptr, 0, nullptr, 11},
    {L"я", L"ия", 0, nullptr, 23}, // Берия, Гарсия: -ии, as feminine -ия
    {L"я", nullptr, 2, kVowels, 0},
    {L"я", nullptr, 0, nullptr, 12},
    {kVowels, nullptr, 0, nullptr, 0},
    // The last letter is a voiceless consonant.
    {kVoiceless, L"ич", 0, nullptr, 6},
    {kVoiceless, L"ьш", 0, nullptr, 6}, // Калныньш, Берзиньш: Калныньшем
    {kVoiceless, L"ец", 3, kVowels, 7},
    {kVoiceless, L"ец", 0, nullptr, 8},
    {kVoiceless, L"яц", 3, kVowels, 7}, // Заяц: Зайца, Зайцем
    {L"ц", nullptr, 0, nullptr, 6},     // Шульц: Шульцем
    {kVoiceless, L"их ых", 0, nullptr, 0},
    {kVoiceless, nullptr, 0, nullptr, 2},
    // The last letter is a voiced consonant.
    {kVoiced, L"ов ев ёв ин ын", 0, nullptr, 1},
    {kVoiced, nullptr, 0, nullptr, 5},
    // Soft sign and й.
    {L"ь", nullptr, 0, nullptr, 3},
    {L"й", nullptr, 0, nullptr, 3, 3}, // Цой: Цоя, Цою, Цоем
    {L"й", L"прибой", 0, nullptr, 3},   // a noun: Новикова-Прибоя, Прибоем
    {L"й", L"ый ой", 3, kBack, 15},
    {L"й", L"ый ой", 3, L"н", 16},
    {L"й", L"ой", 3, kHushing, 15}, // Большой
    {L"й", L"ый ой", 0, nullptr, 9},
    {L"й", L"кий гий", 0, nullptr, 15},        // Горький, Долгий
    {L"й", L"чий ший щий жий ний", 0, nullptr, 10}, // Лучший, Будущий, Рыжий, Синий
    {L"й", L"ий", 3, kVoiceless, 4}, // Тихий; Грицай declines as Гоголь
    {L"й", nullptr, 0, nullptr, 3},
};

// Endings that only a woman's surname has: a person named by nothing but
// such a surname is a woman.
constexpr std::wstring_view kWomansSurnameEndings = L"ова ева ёва ина ына ская цкая";

// A man whose given names tell his sex: a surname in -ова or -ина is a noun
// in -а (ибн Сина: ибн Сины, ибн Сине), never a woman's surname; any other
// surname goes on to the masculine rules.
constexpr SurnameRule kManRule = {L"а", L"ова ева ёва ина ына", 0, nullptr, 11};

// Feminine surnames in a consonant, in ь, in й or in a vowel other than а
// and я do not decline.
constexpr SurnameRule kFeminineRules[] = {
    {L"я", L"ая", 3, L"жчшщ", 27},
    {L"я", L"ая", 3, kConsonants, 21},
    {L"я", L"ия", 0, nullptr, 23},
    {L"я", L"яя", 0, nullptr, 28},
    {L"я", nullptr, 0, nullptr, 12},
    {L"а", L"ова ева ёва ина ына", 0, nullptr, 22},
    {L"а", nullptr, 2, kVowels, 0},
    {L"а", nullptr, 2, kBack, 13},
    {L"а", nullptr, 2, kHushing, 14},
    {L"а", L"ица", 0, nullptr, 24},
    {L"а", nullptr, 0, nullptr, 11},
};

// First parts of double surnames that are no surnames of their own and do
// not decline (Бонч-Бруевича, Тер-Петросяна, Мелик-Пашаева).
const wchar_t* const kUnchangingSurnameParts[] = {L"бонч", L"тер", L"мелик", L"сен", L"сент", L"хаджи"};

// How a class declines: the number of final letters dropped and the endings
// appended for Р Д В Т П.
struct SurnameClass {
    int number;
    int drop;
    const wchar_t* endings[kObliqueCases];
};

const SurnameClass kSurnameClasses[] = {
    {1, 0, {L"а", L"у", L"а", L"ым", L"е"}},            // Орлов
    {2, 0, {L"а", L"у", L"а", L"ом", L"е"}},            // Шмидт
    {3, 1, {L"я", L"ю", L"я", L"ем", L"е"}},            // Гоголь
    {4, 2, {L"ого", L"ому", L"ого", L"им", L"ом"}},     // Тихий
    {5, 0, {L"а", L"у", L"а", L"ом", L"е"}},            // Мороз
    {6, 0, {L"а", L"у", L"а", L"ем", L"е"}},            // Гуревич
    {7, 2, {L"йца", L"йцу", L"йца", L"йцем", L"йце"}},  // Индеец
    {8, 0, {L"а", L"у", L"а", L"ом", L"е"}},            // Кузнец
    {9, 2, {L"ого", L"ому", L"ого", L"ым", L"ом"}},     // Толстой
    {10, 2, {L"его", L"ему", L"его", L"им", L"ем"}},    // Лучший
    {11, 1, {L"ы", L"е", L"у", L"ой", L"е"}},           // Дюма
    {12, 1, {L"и", L"е", L"ю", L"ей", L"е"}},           // Зоря
    {13, 1, {L"и", L"е", L"у", L"ой", L"е"}},           // Кафка
    {14, 1, {L"и", L"е", L"у", L"ей", L"е"}},           // Гроша
    {15, 2, {L"ого", L"ому", L"ого", L"им", L"ом"}},    // Донской
    {16, 2, {L"ого", L"ому", L"ого", L"ым", L"ом"}},    // Бедный
    {21, 2, {L"ой", L"ой", L"ую", L"ой", L"ой"}},       // Горькая
    {22, 1, {L"ой", L"ой", L"у", L"ой", L"ой"}},        // Петрова
    {23, 1, {L"и", L"и", L"ю", L"ей", L"и"}},           // Мария
    {24, 1, {L"ы", L"е", L"у", L"ей", L"е"}},           // Синица
    {27, 2, {L"ей", L"ей", L"ую", L"ей", L"ей"}},       // Большая
    {28, 2, {L"ей", L"ей", L"юю", L"ей", L"ей"}},       // Синяя
};

// The sets are short: read letter by letter in place.
constexpr bool InSet(const wchar_t* set, wchar_t ch) {
    if (ch == 0) return false;
    for (; *set; ++set)
        if (*set == ch) return true;
    return false;
}

// The endings are read where they stand in the list; an ending is compared
// with the word only when their last letters agree.
bool EndsWithAny(std::wstring_view word, std::wstring_view endings) {
    if (word.empty()) return false;
    size_t start = 0;
    while (start < endings.size()) {
        size_t blank = endings.find(L' ', start);
        if (blank == std::wstring_view::npos) blank = endings.size();
        const std::wstring_view ending = endings.substr(start, blank - start);
        if (!ending.empty() && ending.back() == word.back() && word.ends_with(ending)) return true;
        start = blank + 1;
    }
    return false;
}

bool RuleApplies(const SurnameRule& rule, std::wstring_view lower) {
    const int length = static_cast<int>(lower.size());
    if (length == 0 || (rule.longest > 0 && length > rule.longest)) return false;
    if (rule.lastLetter && !InSet(rule.lastLetter, lower[length - 1])) return false;
    if (rule.endings && !EndsWithAny(lower, rule.endings)) return false;
    if (rule.letterFromEnd > 0) {
        if (length < rule.letterFromEnd) return false;
        if (!InSet(rule.letterSet, lower[length - rule.letterFromEnd])) return false;
    }
    return true;
}

// The rules of a table by the last letter of a surname: for each lower-case
// letter а to я and ё, the rules whose test of the last letter it passes, one
// bit each in the order of the table. A surname meets only those.
constexpr wchar_t kFirstIndexedLetter = L'а';
constexpr size_t kIndexedLetters = L'ё' - L'а' + 1;
using RuleMasks = std::array<std::uint64_t, kIndexedLetters>;

template <size_t N> constexpr RuleMasks RulesByLastLetter(const SurnameRule (&rules)[N]) {
    static_assert(N <= 64);
    RuleMasks masks{};
    for (size_t letter = 0; letter < kIndexedLetters; ++letter)
        for (size_t i = 0; i < N; ++i)
            if (!rules[i].lastLetter || InSet(rules[i].lastLetter, static_cast<wchar_t>(kFirstIndexedLetter + letter)))
                masks[letter] |= std::uint64_t{1} << i;
    return masks;
}

constexpr RuleMasks kMasculineByLastLetter = RulesByLastLetter(kMasculineRules);
constexpr RuleMasks kFeminineByLastLetter = RulesByLastLetter(kFeminineRules);

// A surname whose last character is no such letter meets every rule.
template <size_t N>
int FirstApplyingClass(const SurnameRule (&rules)[N], const RuleMasks& byLastLetter, std::wstring_view lower) {
    const std::uint32_t letter = static_cast<std::uint32_t>(lower.back()) - static_cast<std::uint32_t>(kFirstIndexedLetter);
    if (letter >= kIndexedLetters) {
        for (const SurnameRule& rule : rules)
            if (RuleApplies(rule, lower)) return rule.surnameClass;
        return 0;
    }
    for (std::uint64_t mask = byLastLetter[letter]; mask != 0; mask &= mask - 1) {
        const SurnameRule& rule = rules[std::countr_zero(mask)];
        if (RuleApplies(rule, lower)) return rule.surnameClass;
    }
    return 0;
}

// Surnames of up to this many characters are lowered without a text of their own.
constexpr int kShortSurname = 64;

const SurnameClass* FindClass(int number) {
    for (const SurnameClass& c : kSurnameClasses)
        if (c.number == number) return &c;
    return nullptr;
}

} // namespace

int ClassifySurname(const CString& surname, int nGender) {
    // A single letter is no surname: the first letter of a first name that the
    // phrase front end leaves behind a surname ("Петров А" of "Петров
    // Алексей") must come through untouched.
    const int length = surname.GetLength();
    if (length < 2 || !IsCharAlphaW(surname.GetAt(length - 2))) return 0;
    // Lowered into room on the stack: a surname is short.
    wchar_t room[kShortSurname];
    std::wstring longer;
    std::wstring_view lower;
    if (length <= kShortSurname) {
        for (int i = 0; i < length; ++i) room[i] = CharLowerW(surname[i]);
        lower = std::wstring_view(room, static_cast<size_t>(length));
    } else {
        longer = CharLowerW(surname).str();
        lower = longer;
    }
    for (const std::wstring_view word : kIndeclinableSurnames)
        if (lower == word) return 0;
    if (nGender == kSurnameOfMan) {
        if (RuleApplies(kManRule, lower)) return kManRule.surnameClass;
        nGender = 1;
    }
    return nGender == 1 ? FirstApplyingClass(kMasculineRules, kMasculineByLastLetter, lower)
                        : FirstApplyingClass(kFeminineRules, kFeminineByLastLetter, lower);
}

bool IsWomansSurname(std::wstring_view surname) {
    const size_t blank = kWomansSurnameEndings.size();
    for (size_t start = 0; start < blank;) {
        const size_t end = std::min(kWomansSurnameEndings.find(L' ', start), blank);
        if (EndsInLowerCase(surname, kWomansSurnameEndings.substr(start, end - start))) return true;
        start = end + 1;
    }
    return false;
}

CString DeclineDoubleSurname(const CString& surname, int nGender, int nCase) {
    const int hyphen = surname.Find(L'-');
    if (hyphen < 0) return DeclineSurname(surname, nGender, nCase);
    const CString first = surname.Left(hyphen);
    bool unchanging = false;
    for (const wchar_t* part : kUnchangingSurnameParts) unchanging = unchanging || CharLowerW(first) == part;
    return (unchanging ? first : DeclineSurname(first, nGender, nCase)) + L"-" +
           DeclineSurname(surname.Mid(hyphen + 1), nGender, nCase);
}

CString DeclineSurname(CString surname, int nGender, int nCase) {
    const int column = ObliqueColumn(nCase);
    if (column < 0) return surname;
    const SurnameClass* cls = FindClass(ClassifySurname(surname, nGender));
    if (!cls) return surname;
    // The ending in capitals after a surname in capitals, written in place.
    const bool capitals = IsAllUpperCase(surname);
    std::wstring& text = surname.str();
    const std::wstring_view ending(cls->endings[column]);
    text.resize(text.size() - std::min(text.size(), static_cast<size_t>(cls->drop)));
    text.reserve(text.size() + ending.size());
    for (const wchar_t ch : ending) text += capitals ? CharUpperW(ch) : ch;
    return surname;
}
