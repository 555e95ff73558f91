// A person's name read from the words of a text, and declined by the name
// rules.
#include "wording/PersonNames.h"

#include "platform/Chars.h"
#include "wording/GivenNames.h"
#include "wording/PhraseDeclension.h"
#include "wording/Surnames.h"
#include "wording/TextHelpers.h"

#include <algorithm>
#include <span>

namespace {

// The particles before a surname, which stay as written (фон Мекк: фон
// Мекка; ван дер Вейден; де ла Торре; ибн Хаттаб: ибн Хаттаба), in lower
// case, and whether the particle also joins a father's name to a name in
// front of it (Юсуф ибн Хамид: Юсуфа ибн Хамида).
struct NameParticleRow {
    std::wstring_view word;
    bool joinsFathersName;
};
constexpr NameParticleRow kNameParticles[] = {
    {L"фон", false},  {L"ван", false},   {L"вон", false}, {L"дер", false}, {L"де", false},  {L"ди", false},
    {L"да", false},   {L"дю", false},    {L"ла", false},  {L"ле", false},  {L"дель", false}, {L"делла", false},
    {L"аль", false},  {L"эль", false},   {L"ибн", true},  {L"бен", true},  {L"бин", true},
};

// The longest particle: a longer word is none.
constexpr size_t kLongestParticle = std::ranges::max(kNameParticles, {}, [](const NameParticleRow& row) {
    return row.word.size();
}).word.size();

const NameParticleRow* FindNameParticle(std::wstring_view word) {
    if (word.size() > kLongestParticle) return nullptr;
    for (const NameParticleRow& row : kNameParticles)
        if (IsInLowerCase(word, row.word)) return &row;
    return nullptr;
}

// The endings of a patronymic in every case: -ич of a man, -вна and -чна of a
// woman (Сергеевич, Сергеевича, Сергеевичем; Павловна, Павловной;
// Ильинична, Ильиничны). A name behind a role is read in the case the text
// already stands in.
constexpr std::wstring_view kPatronymicEndings[] = {
    L"ич",  L"ича",  L"ичу",  L"ичем", L"ичом", L"иче",
    L"вна", L"вны",  L"вне",  L"вну",  L"вной", L"чна", L"чны", L"чне", L"чну", L"чной",
};

// The most initials a name holds: a first name's and a patronymic's.
constexpr size_t kMostInitials = 2;

bool StartsWithCapital(std::wstring_view word) { return !word.empty() && IsCharUpperW(word.front()); }
bool StartsWithSmallLetter(std::wstring_view word) { return !word.empty() && IsCharLowerW(word.front()); }

// How the words of a text are read: as written, or in any letter case (a
// value put into capitals).
enum class LetterCase { AsWritten, Any };

// A word of a name: a capital, then letters in small letters (a hyphen
// between them); in any letter case, letters.
bool IsNameWord(std::wstring_view word, LetterCase letters = LetterCase::AsWritten) {
    if (word.size() < 2 || !StartsWithCapital(word)) return false;
    for (const wchar_t ch : word)
        if (!IsCharAlphaW(ch) && ch != L'-') return false;
    return (letters == LetterCase::Any || IsCharLowerW(word.back()) || IsCharLowerW(word[1])) && !IsNameParticle(word);
}

// The no-break space a composed name writes between its initials.
constexpr std::wstring_view kNoBreakSpace = L"&nbsp;";

// A word of initials: capitals, each with its stop (А., А.В., А.&nbsp;В.);
// the number of them, 0 when the word is none.
size_t InitialsIn(std::wstring_view word) {
    size_t letters = 0;
    for (size_t i = 0; i < word.size(); i += 2) {
        if (word[i] == kNoBreakSpace.front() && word.substr(i).starts_with(kNoBreakSpace)) i += kNoBreakSpace.size();
        if (i + 1 >= word.size() || !IsCharUpperW(word[i]) || word[i + 1] != L'.') return 0;
        ++letters;
    }
    return letters;
}

bool IsPatronymicInAnyCase(std::wstring_view word, LetterCase letters = LetterCase::AsWritten) {
    for (const std::wstring_view ending : kPatronymicEndings)
        if (word.size() > ending.size() + 1 && EndsInLowerCase(word, ending)) return IsNameWord(word, letters);
    return false;
}

// The most words read at the end of a text for the name that ends it: the
// name's own with its particles and the role's last.
constexpr size_t kWordsRead = 12;

// The last words of a text, parted by runs of blanks, as parts of it, and
// how many words stand before them.
struct LastWords {
    std::array<std::wstring_view, kWordsRead> words;
    size_t size = 0;
    size_t before = 0;
    std::span<const std::wstring_view> Span() const { return {words.data(), size}; }
};

LastWords LastWordsOf(std::wstring_view text) {
    LastWords read;
    for (size_t at = 0; at < text.size();) {
        const size_t end = std::min(text.find(L' ', at), text.size());
        if (end > at) {
            if (read.size == kWordsRead) {
                std::move(read.words.begin() + 1, read.words.end(), read.words.begin());
                --read.size;
                ++read.before;
            }
            read.words[read.size++] = text.substr(at, end - at);
        }
        at = end + 1;
    }
    return read;
}

// The shapes of a name at the end of a text, and the index of the word its
// surname is in (not counting the particles before it); npos when the words
// end otherwise.
enum class NameShape { None, Full, Initials, Particle };
struct NameAtEnd {
    NameShape shape = NameShape::None;
    size_t surname = 0;
};

// Иванова А. В., Иванова А.В.: a surname with initials.
NameAtEnd NameWithInitials(std::span<const std::wstring_view> words, LetterCase letters) {
    size_t last = words.size();
    size_t initials = 0;
    while (last > 0 && initials < kMostInitials && InitialsIn(words[last - 1]) > 0) {
        initials += InitialsIn(words[last - 1]);
        --last;
    }
    if (initials == 0 || initials > kMostInitials || last == 0 || !IsNameWord(words[last - 1], letters)) return {};
    return {NameShape::Initials, last - 1};
}

// Иванов Петр Сергеевич, Мамедов Эльдар Рафик оглы: a full name.
NameAtEnd FullName(std::span<const std::wstring_view> words, LetterCase letters) {
    size_t patronymic = words.size() - 1;
    if (IsFatherNameMarker(words[patronymic])) {
        if (patronymic == 0 || !IsNameWord(words[patronymic - 1], letters)) return {};
        --patronymic;
    } else if (!IsPatronymicInAnyCase(words[patronymic], letters)) {
        return {};
    }
    if (patronymic < 2 || !IsNameWord(words[patronymic - 1], letters) || !IsNameWord(words[patronymic - 2], letters))
        return {};
    return {NameShape::Full, patronymic - 2};
}

// фон Бюлов Карл: a surname behind a particle, with a first name.
NameAtEnd NameWithParticle(std::span<const std::wstring_view> words, LetterCase letters) {
    const size_t n = words.size();
    if (n < 3 || !IsNameWord(words[n - 1], letters) || !IsNameWord(words[n - 2], letters) ||
        !IsNameParticle(words[n - 3]))
        return {};
    return {NameShape::Particle, n - 2};
}

using NameShapeReader = NameAtEnd (*)(std::span<const std::wstring_view>, LetterCase);
// The shapes in the order they are tried; the surname with initials first.
constexpr NameShapeReader kNameShapes[] = {NameWithInitials, FullName, NameWithParticle};

// Whether the word is a particle that belongs to the surname behind it: one
// in small letters, or in capitals where the caller reads them so.
bool IsParticleBefore(std::wstring_view word, bool anyCase) {
    return IsNameParticle(word) && (anyCase || StartsWithSmallLetter(word));
}

// Reads a text word by word: words are parted by runs of blanks.
class NameWordReader {
public:
    explicit NameWordReader(std::wstring_view text) : m_text(text) {}
    // The next word, empty at the end of the text.
    std::wstring_view Next() {
        while (m_position < m_text.size() && m_text[m_position] == L' ') ++m_position;
        const size_t start = m_position;
        while (m_position < m_text.size() && m_text[m_position] != L' ') ++m_position;
        return m_text.substr(start, m_position - start);
    }

private:
    std::wstring_view m_text;
    size_t m_position = 0;
};

// The text from the start of `first` to the end of `last`, both views into it.
std::wstring_view Span(std::wstring_view first, std::wstring_view last) {
    return std::wstring_view(first.data(), static_cast<size_t>(last.data() + last.size() - first.data()));
}

} // namespace

bool IsNameParticle(std::wstring_view word) { return FindNameParticle(word) != nullptr; }

size_t NameParticlesLength(std::wstring_view surname) {
    NameWordReader reader(surname);
    std::wstring_view word = reader.Next();
    size_t length = 0;
    for (std::wstring_view next = reader.Next(); IsNameParticle(word) && !next.empty(); next = reader.Next()) {
        length = static_cast<size_t>(next.data() - surname.data());
        word = next;
    }
    return StartsWithCapital(word) ? length : 0;
}

namespace {

size_t FindNameAfterRoleIn(std::wstring_view text, LetterCase letters) {
    // Most texts end in a word in small letters: no name ends them.
    const std::wstring_view trimmed = TrimmedView(text);
    const std::wstring_view end = trimmed.substr(trimmed.rfind(L' ') + 1); // npos + 1 is 0
    if (!StartsWithCapital(end) && !IsFatherNameMarker(end)) return std::wstring_view::npos;
    const LastWords read = LastWordsOf(text);
    const std::span<const std::wstring_view> words = read.Span();
    if (words.size() < 3) return std::wstring_view::npos;
    // A full name and a name behind a particle take three words and more
    // after the role: in three words only a surname with initials leaves
    // room for one.
    constexpr size_t kWordsOfRoleAndFullName = 4;
    const std::span<const NameShapeReader> shapes =
        words.size() < kWordsOfRoleAndFullName ? std::span(kNameShapes).first(1) : std::span(kNameShapes);
    NameAtEnd name;
    for (const auto shape : shapes) {
        name = shape(words, letters);
        if (name.shape != NameShape::None) break;
    }
    if (name.shape == NameShape::None) return std::wstring_view::npos;
    size_t first = name.surname;
    while (first > 0 && IsNameParticle(words[first - 1])) --first;
    if (first == 0) return std::wstring_view::npos;
    // The role: its last word in small letters (a stop would end it as an
    // abbreviation), or in any letter case two words or more; one word alone
    // before a full name or a particle (Директор Иванов Петр Сергеевич,
    // ДИРЕКТОР ФОН РЕМЕР ЛУИЗА), not before a surname with initials
    // (ПЕТРОВА АННА А.).
    const std::wstring_view last = words[first - 1];
    const bool role = IsCharAlphaW(last.back()) &&
                      (StartsWithSmallLetter(last) || (letters == LetterCase::Any && read.before + first >= 2) ||
                       (read.before + first == 1 && name.shape != NameShape::Initials));
    return role ? static_cast<size_t>(words[first].data() - text.data()) : std::wstring_view::npos;
}

} // namespace

size_t FindNameAfterRole(std::wstring_view text) { return FindNameAfterRoleIn(text, LetterCase::AsWritten); }

namespace {

// The words of a text that holds a name alone.
std::array<std::wstring_view, 3> NameWordsOf(std::wstring_view text, bool particlesInAnyCase) {
    NameWordReader reader(text);
    std::wstring_view surname = reader.Next();
    // A chain of particles is part of the surname, with the word after it,
    // whatever number of words follows (ван дер Вейден Рогир, фон Ремер
    // Луиза Карловна, де ла Торре); particles in capitals when a first name
    // follows the surname (Дель Пьеро Иван).
    NameWordReader ahead = reader;
    std::wstring_view word = surname;
    while (IsNameParticle(word)) word = ahead.Next();
    if (word != surname && !word.empty()) {
        // A word in capitals is a surname where a first name alone would be
        // left behind it (Ван Сергей Петрович).
        NameWordReader beyond = ahead;
        const std::wstring_view given = beyond.Next();
        const std::wstring_view further = beyond.Next();
        const bool surnameFollows = given.empty() ? particlesInAnyCase : !further.empty() || !IsPatronymicInAnyCase(given, particlesInAnyCase ? LetterCase::Any : LetterCase::AsWritten);
        if (StartsWithSmallLetter(surname) || surnameFollows) {
            surname = Span(surname, word);
            reader = ahead;
        }
    }
    // A father's name joined by its particle in small letters goes with the
    // name before it (Юсуф ибн Хамид, Омар ибн аль Хаттаб).
    for (;;) {
        NameWordReader probe = reader;
        std::wstring_view next = probe.Next();
        const NameParticleRow* joining = FindNameParticle(next);
        if (!joining || !joining->joinsFathersName || !StartsWithSmallLetter(next)) break;
        while (IsParticleBefore(next, false)) next = probe.Next();
        if (!StartsWithCapital(next)) break;
        surname = Span(surname, next);
        reader = probe;
    }
    const std::wstring_view given = reader.Next();
    // The patronymic goes on to the last word: "оглы", "кызы" and any
    // further word stay with it.
    std::wstring_view patronymic = reader.Next();
    for (std::wstring_view further = reader.Next(); !further.empty(); further = reader.Next())
        patronymic = Span(patronymic, further);
    if (patronymic.empty() && given.size() > 1 && given[1] == L'.') // "Иванов И.И."
        return {surname, given.substr(0, 2), given.substr(2)};
    return {surname, given, patronymic};
}

} // namespace

std::array<std::wstring_view, 3> PersonNameWords(std::wstring_view text, bool particlesInAnyCase) {
    const size_t nameAt = FindNameAfterRoleIn(text, particlesInAnyCase ? LetterCase::Any : LetterCase::AsWritten);
    if (nameAt != std::wstring_view::npos) text = text.substr(nameAt);
    return NameWordsOf(text, particlesInAnyCase);
}

std::array<std::wstring_view, 3> PersonNameWordsWithoutRole(std::wstring_view text) { return NameWordsOf(text, false); }

int SexOfName(std::wstring_view name) {
    const std::array<std::wstring_view, 3> words = PersonNameWords(name, true);
    const auto usable = [](std::wstring_view part) { return !part.empty() && !part.ends_with(L'.'); };
    if (usable(words[2])) {
        const int sex = SexOfPatronymic(words[2]);
        if (sex != kSexUnknown) return sex;
    }
    if (usable(words[1])) return SexOfGivenName(CString(words[1]));
    const std::wstring_view surname = words[0].substr(NameParticlesLength(words[0]));
    return IsWomansSurname(surname) ? PhraseFeminine : kSexUnknown;
}

int SurnameGenderOfSex(int nSex) {
    return nSex == kSexUnknown ? PhraseMasculine : nSex == PhraseMasculine ? kSurnameOfMan : nSex;
}

CString DeclineSurnameOfParticles(std::wstring_view surname, int nGender, int nCase) {
    CString declined;
    std::wstring& out = declined.str();
    out.reserve(surname.size() + 8);
    NameWordReader reader(surname);
    size_t written = 0;
    std::wstring_view word = reader.Next();
    while (!word.empty()) {
        const std::wstring_view next = reader.Next();
        const size_t start = static_cast<size_t>(word.data() - surname.data());
        out += surname.substr(written, start - written);
        if (IsNameParticle(word) && !next.empty())
            out += word;
        else
            out += DeclinePhrase(word, PhraseModeSurname, nGender, nCase, 0).str();
        written = start + word.size();
        word = next;
    }
    out += surname.substr(written);
    return declined;
}

CString DeclinePersonName(std::wstring_view name, int nCase, int nSex) {
    const std::array<std::wstring_view, 3> words = PersonNameWords(name, true);
    const int sex = nSex != kSexUnknown ? nSex : SexOfName(name);
    CString declined;
    std::wstring& out = declined.str();
    out.reserve(name.size() + 12);
    size_t written = 0;
    for (size_t part = 0; part < words.size(); ++part) {
        const std::wstring_view word = words[part];
        if (word.empty()) continue;
        const size_t start = static_cast<size_t>(word.data() - name.data());
        out += name.substr(written, start - written);
        if (word.ends_with(L'.'))
            out += word;
        else if (part == 0)
            out += DeclineSurnameOfParticles(word, SurnameGenderOfSex(sex), nCase).str();
        else if (part == 1)
            AppendGivenName(out, word, nCase, sex);
        else
            AppendNameWord(out, word, nCase);
        written = start + word.size();
    }
    out += name.substr(written);
    return declined;
}
