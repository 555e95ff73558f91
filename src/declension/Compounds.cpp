#include "declension/Compounds.h"

#include "declension/DeclineWord.h"
#include "declension/RussianDictionary.h"
#include "platform/Chars.h"

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// Both parts of a compound of two nouns decline (купля-продажа:
// купли-продажи; счёт-фактура: счёта-фактуры), except:
// First elements that never change (вице-президент: вице-президента).
constexpr std::wstring_view kUnchangingFirstParts[] = {
    L"вице", L"экс", L"лже", L"интернет", L"бизнес", L"генерал", L"обер", L"унтер", L"штаб", L"лейб",
    L"контр", L"пресс", L"экспресс", L"онлайн", L"офлайн", L"веб", L"блок", L"премьер", L"шеф", L"топ",
    L"арт", L"поп", L"рок", L"фитнес", L"флеш", L"кое", L"форс", L"прайс", L"чек", L"бэк", L"фронт",
    L"колл", L"кол", L"дата", L"офис", L"сейлз", L"стоп", L"хит", L"блиц", L"гала", L"дизель", L"кросс",
    L"тест", L"секонд", L"хеппи", L"кредит", L"дебет", L"мини", L"макси", L"медиа", L"шоу",
    // ...and of place names (Санкт-Петербурга, Усть-Илимска, Йошкар-Олы, Нью-Йорка)
    L"санкт", L"усть", L"йошкар", L"улан", L"нарьян", L"нью", L"лос", L"сан", L"санта", L"тель",
};
// A first part in -о or -е is a combining stem (северо-запад,
// научно-исследовательский), except a neuter noun, which declines as the
// other noun does (письмо-уведомление: письма-уведомления; общество-заемщик:
// общества-заемщика): one by these endings, which no combining stem has...
constexpr std::wstring_view kNeuterNounEndings[] = {L"ие", L"ье", L"ство"};
// ...or one of these nouns...
constexpr std::wstring_view kNeuterNouns[] = {L"письмо", L"лицо", L"дело", L"право", L"место", L"окно", L"судно"};
// ...or a noun of its own in front of a noun (кресло-кровать: кресла-кровати):
// a word of the dictionary whose genitive is one too, in a compound whose
// last part has none of these endings of an adjective (научно-технический).
constexpr std::wstring_view kAdjectiveEndings[] = {L"ый", L"ий", L"ой", L"ая", L"ое", L"ые", L"ие"};
// Particles behind a word (кто-то, какой-либо): only the word declines.
constexpr std::wstring_view kParticles[] = {L"то", L"либо", L"нибудь", L"таки", L"ка", L"де"};
// Prepositions and articles inside a name (Ростов-на-Дону): only the part in
// front of the first of them declines.
constexpr std::wstring_view kInnerWords[] = {L"на", L"над", L"под", L"при", L"в", L"во", L"у",
                                             L"де", L"ла", L"ле", L"дю", L"фон", L"ван", L"сюр"};

template <size_t N> bool IsOneOf(const std::wstring& lower, const std::wstring_view (&list)[N]) {
    for (std::wstring_view item : list)
        if (lower == item) return true;
    return false;
}

bool IsNeuterNoun(const std::wstring& lower) {
    if (IsOneOf(lower, kNeuterNouns)) return true;
    for (const std::wstring_view ending : kNeuterNounEndings)
        if (lower.size() > ending.size() + 1 && lower.ends_with(ending)) return true;
    return false;
}

bool EndsWithOneOf(const std::wstring& lower, std::span<const std::wstring_view> endings) {
    for (const std::wstring_view ending : endings)
        if (lower.ends_with(ending)) return true;
    return false;
}

bool IsNounOfItsOwn(const std::wstring& lower, const std::wstring& lastPart) {
    if (EndsWithOneOf(lastPart, kAdjectiveEndings) || !IsDictionaryWord(lower)) return false;
    unsigned gender = 0;
    int animate = 0;
    const CString genitive = DeclineWord(CString(lower), 2, &gender, &animate, &g_nDeclineSink);
    return genitive.str() != lower && IsDictionaryWord(genitive.str());
}

// The GenderCode that the engine gives the word, 0 when no rule knows it.
unsigned GenderOf(const std::wstring& lower) {
    unsigned gender = 0;
    int animate = 0;
    DeclineWord(CString(lower), 0, &gender, &animate, &g_nDeclineSink);
    return gender;
}

// The parts of a compound that decline, as [first, last) over the parts.
std::pair<size_t, size_t> DecliningParts(const std::vector<std::wstring>& lowerParts) {
    size_t first = 0;
    size_t last = lowerParts.size();
    for (size_t i = 1; i < last; ++i)
        if (IsOneOf(lowerParts[i], kInnerWords)) last = i;
    if (last > 1 && IsOneOf(lowerParts[last - 1], kParticles)) --last;
    // A first element that never changes, or a combining stem in -о or -е
    // (северо-запад, научно-исследовательский), or a number (5-летний).
    while (first + 1 < last) {
        const std::wstring& part = lowerParts[first];
        const wchar_t end = part.empty() ? 0 : part.back();
        if (!IsOneOf(part, kUnchangingFirstParts) && end != L'о' && end != L'е' && !IsAsciiDigit(end)) break;
        if (IsNeuterNoun(part)) break;
        if (!IsOneOf(part, kUnchangingFirstParts) && IsNounOfItsOwn(part, lowerParts[last - 1])) break;
        ++first;
    }
    // Parts that decline together agree in number: a plural in front of a
    // singular is a stem that stays (Ханты-Мансийский: Ханты-Мансийского).
    if (first + 1 < last) {
        const unsigned lastGender = GenderOf(lowerParts[last - 1]);
        while (first + 1 < last && lastGender != 0 && lastGender != GenderPlural &&
               GenderOf(lowerParts[first]) == GenderPlural)
            ++first;
    }
    return {first, last};
}

// The parts of a compound at its hyphens, as written and in lower case.
void SplitCompound(const CString& word, std::vector<std::wstring>& parts, std::vector<std::wstring>& lowerParts) {
    size_t start = 0;
    const std::wstring& text = word.str();
    for (;;) {
        const size_t hyphen = text.find(L'-', start);
        parts.push_back(text.substr(start, hyphen == std::wstring::npos ? std::wstring::npos : hyphen - start));
        lowerParts.push_back(CharLowerW(CString(parts.back())).str());
        if (hyphen == std::wstring::npos) break;
        start = hyphen + 1;
    }
}

} // namespace

bool IsHyphenatedCompound(const CString& word) {
    const int hyphen = word.Find(L'-');
    return hyphen > 0 && hyphen < word.GetLength() - 1;
}

CString LastDecliningPart(const CString& word) {
    std::vector<std::wstring> parts;
    std::vector<std::wstring> lowerParts;
    SplitCompound(word, parts, lowerParts);
    return CString(parts[DecliningParts(lowerParts).second - 1]);
}

CString DeclineCompoundParts(const CString& word, int nCase, const CompoundPartDecliner& declinePart) {
    std::vector<std::wstring> parts;
    std::vector<std::wstring> lowerParts;
    SplitCompound(word, parts, lowerParts);
    const auto [first, last] = DecliningParts(lowerParts);
    // In the accusative the first noun says whether the compound names a
    // thing: завод-изготовитель, not завод-изготовителя.
    const bool accusative = nCase == 4 || nCase == 5;
    bool thing = false;
    CString result;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) result += L'-';
        const CString part(parts[i]);
        if (i < first || i >= last) {
            result += part;
            continue;
        }
        CString form = declinePart(part, nCase);
        if (accusative && i == first) thing = form == part;
        else if (accusative && thing && form == declinePart(part, 2)) form = part;
        result += form;
    }
    return result;
}
