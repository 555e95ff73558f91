#include "wording/GivenNames.h"

#include "platform/Chars.h"
#include "wording/CaseColumns.h"
#include "wording/PhraseDeclension.h"
#include "wording/TextHelpers.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace {

// Patronymics by their ending, the first row that fits deciding: the letters
// dropped and the text appended for И Р Д В Т П.
struct PatronymicRow {
    std::wstring_view ending;
    int drop;
    int gender; // PhraseGender of the person, for the surname behind
    const wchar_t* forms[1 + kObliqueCases];
};

const PatronymicRow kPatronymics[] = {
    // Stressed on the ending: Ильичом, Кузьмичом, Лукичом, Фомичом.
    {L"ильич", 0, PhraseMasculine, {L"", L"а", L"у", L"а", L"ом", L"е"}},
    {L"кузьмич", 0, PhraseMasculine, {L"", L"а", L"у", L"а", L"ом", L"е"}},
    {L"лукич", 0, PhraseMasculine, {L"", L"а", L"у", L"а", L"ом", L"е"}},
    {L"фомич", 0, PhraseMasculine, {L"", L"а", L"у", L"а", L"ом", L"е"}},
    {L"ич", 0, PhraseMasculine, {L"", L"а", L"у", L"а", L"ем", L"е"}}, // Иванович
    {L"на", 1, PhraseFeminine, {L"а", L"ы", L"е", L"у", L"ой", L"е"}},  // Ивановна
};

// A row of more than two letters is a whole patronymic, compared in lower
// case; one of two letters is an ending, compared as written, or in lower
// case too where the text is `lowered`.
const PatronymicRow* FindPatronymic(std::wstring_view text, bool lowered = false) {
    for (const PatronymicRow& row : kPatronymics) {
        const std::wstring_view ending = row.ending;
        if (ending.size() > 2 ? IsInLowerCase(text, ending)
                              : (lowered ? EndsInLowerCase(text, ending) : text.ends_with(ending)))
            return &row;
    }
    return nullptr;
}

// The patronymic in the case, written after `out`: the text less the row's
// letters, and its ending.
void AppendPatronymic(std::wstring& out, const PatronymicRow& row, std::wstring_view text, int nCase) {
    const std::wstring_view ending(row.forms[ObliqueColumn(nCase) + 1]);
    const size_t kept = text.size() > static_cast<size_t>(row.drop) ? text.size() - row.drop : 0;
    out.append(text.substr(0, kept)).append(ending);
}

CString ApplyPatronymic(const PatronymicRow& row, std::wstring_view text, int nCase) {
    CString form;
    form.str().reserve(text.size() + 2);
    AppendPatronymic(form.str(), row, text, nCase);
    return form;
}

// First names: the endings of each sex, the letters dropped and the text
// appended for Р Д В Т П. The first row whose ending fits decides; a name
// that no row fits does not decline (Арно, Хосе; a woman's Кармен).
struct FirstNameRow {
    std::wstring_view endings; // blank-separated
    int drop;
    const wchar_t* forms[kObliqueCases];
};

constexpr FirstNameRow kMenNames[] = {
    {L"ий", 1, {L"я", L"ю", L"я", L"ем", L"и"}},          // Дмитрий
    {L"ия", 1, {L"и", L"и", L"ю", L"ей", L"и"}},          // Гия
    {L"я", 1, {L"и", L"е", L"ю", L"ей", L"е"}},           // Илья, Ваня
    {L"ка га ха", 1, {L"и", L"е", L"у", L"ой", L"е"}},    // Лука
    {L"жа ша ча ща", 1, {L"и", L"е", L"у", L"ей", L"е"}}, // Миша
    {L"ца", 1, {L"ы", L"е", L"у", L"ей", L"е"}},
    {L"а", 1, {L"ы", L"е", L"у", L"ой", L"е"}},           // Савва, Никита
    {L"й ь", 1, {L"я", L"ю", L"я", L"ем", L"е"}},         // Андрей, Игорь
    {L"ж ш ч щ ц", 0, {L"а", L"у", L"а", L"ем", L"е"}},
    {L"б в г д з к л м н п р с т ф х", 0, {L"а", L"у", L"а", L"ом", L"е"}}, // Марат, Айдар, Жан
};

constexpr FirstNameRow kWomenNames[] = {
    {L"ия", 1, {L"и", L"и", L"ю", L"ей", L"и"}},          // Мария, Ксения
    {L"я", 1, {L"и", L"е", L"ю", L"ей", L"е"}},           // Дарья, Таня
    {L"ка га ха", 1, {L"и", L"е", L"у", L"ой", L"е"}},    // Ольга
    {L"жа ша ча ща", 1, {L"и", L"е", L"у", L"ей", L"е"}}, // Маша
    {L"ца", 1, {L"ы", L"е", L"у", L"ей", L"е"}},
    {L"а", 1, {L"ы", L"е", L"у", L"ой", L"е"}},           // Анна
    {L"ь", 1, {L"и", L"и", L"ь", L"ью", L"и"}},           // Любовь, Нинель
};

// The last letters of the endings of each row, one bit each for а to я and ё
// (every bit for a row with an ending in another letter): a name is compared
// only with the rows that can end in its last letter.
constexpr wchar_t kFirstLastLetter = L'а';
constexpr std::uint32_t kLastLetters = L'ё' - L'а' + 1;

constexpr std::uint64_t LastLetterBit(wchar_t lower) {
    const std::uint32_t index = static_cast<std::uint32_t>(lower) - static_cast<std::uint32_t>(kFirstLastLetter);
    return index < kLastLetters ? std::uint64_t{1} << index : 0;
}

template <size_t N> constexpr std::array<std::uint64_t, N> LastLettersOfRows(const FirstNameRow (&rows)[N]) {
    std::array<std::uint64_t, N> masks{};
    for (size_t r = 0; r < N; ++r) {
        const std::wstring_view endings = rows[r].endings;
        for (size_t i = 0; i < endings.size(); ++i)
            if (endings[i] != L' ' && (i + 1 == endings.size() || endings[i + 1] == L' '))
                masks[r] |= LastLetterBit(endings[i]) ? LastLetterBit(endings[i]) : ~std::uint64_t{0};
    }
    return masks;
}

constexpr auto kMenNameLastLetters = LastLettersOfRows(kMenNames);
constexpr auto kWomenNameLastLetters = LastLettersOfRows(kWomenNames);

// Men's names whose stem changes: the whole name for Р Д В Т П.
struct IrregularName {
    std::wstring_view name;
    const wchar_t* forms[kObliqueCases];
};
const IrregularName kIrregularMenNames[] = {
    {L"павел", {L"павла", L"павлу", L"павла", L"павлом", L"павле"}},
    {L"лев", {L"льва", L"льву", L"льва", L"львом", L"льве"}},
    {L"пётр", {L"петра", L"петру", L"петра", L"петром", L"петре"}},
    {L"петр", {L"петра", L"петру", L"петра", L"петром", L"петре"}},
};

// Women's names in a consonant or ь, by which a name of unknown sex is known
// as a woman's; every other name in a consonant or ь is taken for a man's.
constexpr std::wstring_view kWomenNamesInConsonant[] = {
    L"кармен", L"ирен", L"элен", L"нинон", L"эстер", L"рут", L"мерседес", L"маргарет", L"элизабет",
    L"дженнифер", L"кэтрин", L"мэрилин", L"гульназ", L"гульнур", L"ляйсан", L"наргиз", L"зейнаб",
    L"любовь", L"нинель", L"адель", L"ассоль", L"юдифь", L"рахиль", L"руфь", L"эсфирь", L"жизель",
    L"изабель", L"айгуль", L"гузель", L"диляфруз", L"асель",
};

// Men's names in -а and -я (their forms are those of a woman's name in -а).
constexpr std::wstring_view kMenNamesInA[] = {
    L"савва", L"никита", L"илья", L"фома", L"кузьма", L"лука", L"данила", L"гаврила", L"фока", L"иона",
    L"миша", L"ваня", L"петя", L"коля", L"вася", L"дима", L"гоша", L"лёша", L"леша", L"паша", L"серёжа",
    L"сережа", L"алёша", L"алеша", L"митя", L"федя", L"толя", L"володя", L"юра", L"гена", L"вова", L"боря",
};

// The names and endings are compared with the letters of the name in lower
// case, without a lower-case copy.
template <size_t N> bool IsOneOf(std::wstring_view name, const std::wstring_view (&list)[N]) {
    for (std::wstring_view item : list)
        if (IsInLowerCase(name, item)) return true;
    return false;
}

// The list is read letter by letter; an ending is compared with the name
// only when their last letters agree.
bool EndsWithOneOf(std::wstring_view name, std::wstring_view endings) {
    if (name.empty()) return false;
    const wchar_t last = CharLowerW(name.back());
    size_t start = 0;
    for (size_t i = 0; i <= endings.size(); ++i) {
        if (i < endings.size() && endings[i] != L' ') continue;
        if (i > start && endings[i - 1] == last && EndsInLowerCase(name, endings.substr(start, i - start)))
            return true;
        start = i + 1;
    }
    return false;
}

int SexOfTrimmedGivenName(std::wstring_view trimmed);

// One name without hyphens, of a known sex, written after `out`.
void AppendOneName(std::wstring& out, std::wstring_view name, int column, int nSex) {
    const size_t n = name.size();
    if (n < 2 || name[n - 1] == L'.' || IsCharUpperW(name[n - 1])) {
        out += name;
        return;
    }
    if (nSex == kSexUnknown) nSex = SexOfTrimmedGivenName(TrimmedView(name));
    // A man's name in -а or -я declines as a woman's does, but for -ия.
    const bool man = nSex == PhraseMasculine && !(IsOneOf(name, kMenNamesInA) && !EndsInLowerCase(name, L"ия"));
    if (man)
        for (const IrregularName& row : kIrregularMenNames)
            if (IsInLowerCase(name, row.name)) {
                const std::wstring_view form(row.forms[column]);
                if (IsCharUpperW(name[0])) {
                    out += name[0];
                    out += form.substr(1);
                } else {
                    out += form;
                }
                return;
            }
    const std::span<const FirstNameRow> rows = man ? std::span<const FirstNameRow>(kMenNames)
                                                   : std::span<const FirstNameRow>(kWomenNames);
    const std::span<const std::uint64_t> lastLetters = man ? std::span<const std::uint64_t>(kMenNameLastLetters)
                                                           : std::span<const std::uint64_t>(kWomenNameLastLetters);
    const std::uint64_t last = LastLetterBit(CharLowerW(name[n - 1]));
    for (size_t r = 0; r < rows.size(); ++r) {
        if (last != 0 && !(lastLetters[r] & last)) continue;
        if (EndsWithOneOf(name, rows[r].endings)) {
            out.append(name.substr(0, n - static_cast<size_t>(rows[r].drop))).append(rows[r].forms[column]);
            return;
        }
    }
    out += name;
}

bool IsInitial(const CString& text) {
    return text.GetLength() < 2 || text.GetAt(1) == L'.';
}

int SkipBlanks(const CString& text, int from) {
    while (from < text.GetLength() && text.GetAt(from) == L' ')
        ++from;
    return from;
}

int NextBlankOrEnd(const CString& text, int from) {
    const int blank = text.Find(L' ', from);
    return blank < 0 ? text.GetLength() : blank;
}

// What follows the first name: a patronymic and, behind it, a surname
// ("Иванович Иванов"). Declined when the patronymic has its ending; the
// blanks between the words stay as they were.
bool DeclinePatronymicAndSurname(CString& rest, int nCase) {
    const int start = SkipBlanks(rest, 0);
    const int end = NextBlankOrEnd(rest, start);
    const int surnameStart = SkipBlanks(rest, end);
    if (surnameStart >= rest.GetLength()) return false;
    const CString patronymic = rest.Mid(start, end - start);
    const PatronymicRow* row = FindPatronymic(patronymic.str());
    if (!row) return false;
    const CString surname = rest.Mid(surnameStart);
    rest = rest.Left(start) + ApplyPatronymic(*row, patronymic.str(), nCase) + rest.Mid(end, surnameStart - end) +
           DeclinePhrase(surname.GetString(), PhraseModeSurname, row->gender, nCase, 0);
    return true;
}

} // namespace

namespace {

// The words after a father's name that make it a patronymic, in lower case,
// with the sex they tell: a son's and a daughter's.
struct FatherNameMarker {
    std::wstring_view word;
    int sex;
};
const FatherNameMarker kFatherNameMarkers[] = {
    {L"оглы", PhraseMasculine}, {L"оглу", PhraseMasculine}, {L"улы", PhraseMasculine},
    {L"уулу", PhraseMasculine}, {L"кызы", PhraseFeminine},  {L"гызы", PhraseFeminine},
    {L"кизи", PhraseFeminine},
};

// A patronymic cut at its first blank: its first word, and the words after
// it as typed (from the blank on). The marker is that of the second word
// when it is one ("Ильхам оглы").
struct PatronymicWords {
    std::wstring_view first;
    std::wstring_view after;
    const FatherNameMarker* marker = nullptr;
};

const FatherNameMarker* FindFatherNameMarker(std::wstring_view word) {
    for (const FatherNameMarker& row : kFatherNameMarkers)
        if (IsInLowerCase(word, row.word)) return &row;
    return nullptr;
}

PatronymicWords SplitPatronymic(std::wstring_view trimmed) {
    PatronymicWords words;
    const size_t blank = trimmed.find(L' ');
    words.first = trimmed.substr(0, blank);
    if (blank == std::wstring_view::npos) return words;
    words.after = trimmed.substr(blank);
    const std::wstring_view second = TrimmedView(words.after);
    words.marker = FindFatherNameMarker(second.substr(0, second.find(L' ')));
    return words;
}

} // namespace

bool IsFatherNameMarker(std::wstring_view word) { return FindFatherNameMarker(word) != nullptr; }

void AppendNameWord(std::wstring& out, std::wstring_view text, int nCase) {
    const std::wstring_view trimmed = TrimmedView(text);
    const PatronymicWords words = SplitPatronymic(trimmed);
    if (words.marker) { // a father's name with "оглы" or "кызы": as typed
        out += trimmed;
        return;
    }
    if (words.first.size() < 2 || words.first[1] == L'.') // an initial
        out += words.after.empty() ? text : words.first;
    else if (const PatronymicRow* row = FindPatronymic(words.first))
        AppendPatronymic(out, *row, words.first, nCase);
    else
        out += words.first;
    out += words.after;
}

CString DeclineNameWord(CString text, int nCase) {
    CString word;
    word.str().reserve(text.str().size() + 2);
    AppendNameWord(word.str(), text.str(), nCase);
    return word;
}

int SexOfPatronymic(std::wstring_view patronymic) {
    const PatronymicWords words = SplitPatronymic(TrimmedView(patronymic));
    if (words.marker) return words.marker->sex;
    const PatronymicRow* row = FindPatronymic(words.first, true);
    return row ? row->gender : kSexUnknown;
}

namespace {

int SexOfTrimmedGivenName(std::wstring_view trimmed) {
    if (IsOneOf(trimmed, kWomenNamesInConsonant)) return PhraseFeminine;
    if ((EndsInLowerCase(trimmed, L"а") || EndsInLowerCase(trimmed, L"я")) && !IsOneOf(trimmed, kMenNamesInA))
        return PhraseFeminine;
    return PhraseMasculine;
}

} // namespace

int SexOfGivenName(const CString& name) { return SexOfTrimmedGivenName(TrimmedView(name.str())); }

void AppendGivenName(std::wstring& out, std::wstring_view name, int nCase, int nSex) {
    const std::wstring_view chars = TrimmedView(name);
    const int column = ObliqueColumn(nCase);
    if (column < 0) {
        out += chars;
        return;
    }
    size_t start = 0;
    for (;;) {
        const size_t hyphen = chars.find(L'-', start);
        AppendOneName(out, chars.substr(start, hyphen == std::wstring_view::npos ? hyphen : hyphen - start), column,
                      nSex);
        if (hyphen == std::wstring_view::npos) return;
        out += L'-';
        start = hyphen + 1;
    }
}

CString DeclineGivenName(CString name, int nCase, int nSex) {
    CString declined;
    declined.str().reserve(name.str().size() + 2);
    AppendGivenName(declined.str(), name.str(), nCase, nSex);
    return declined;
}

CString DeclineNamePhrase(CString text, int nCase) { return DeclineNamePhraseOfSex(std::move(text), nCase, kSexUnknown); }

CString DeclineNamePhraseOfSex(CString text, int nCase, int nSex) {
    if (IsInitial(text)) return text;
    text.TrimLeft();
    text.TrimRight();
    CString firstName = text;
    CString rest;
    const int blank = text.Find(L' ');
    if (blank >= 0) {
        firstName = text.Left(blank);
        rest = text.Mid(blank + 1);
        // The patronymic tells the sex of the person.
        CString patronymic = rest;
        patronymic.TrimLeft();
        const int end = patronymic.Find(L' ');
        const std::wstring_view word = std::wstring_view(patronymic.str()).substr(0, end < 0 ? std::wstring_view::npos : end);
        if (const PatronymicRow* row = FindPatronymic(word))
            nSex = row->gender;
        if (!DeclinePatronymicAndSurname(rest, nCase)) {
            if (const PatronymicRow* row = FindPatronymic(patronymic.str())) rest = ApplyPatronymic(*row, rest.str(), nCase);
        }
    }
    CString result = DeclineGivenName(firstName, nCase, nSex);
    if (!rest.IsEmpty()) result += L" " + rest;
    return result;
}
