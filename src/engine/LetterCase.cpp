// Letter case, initials and name parts: the last formatting stage of every
// value (the letter case its name was written in, English title case, an
// abbreviation or a person's initials), the two-letter codes of the US
// states, the words of a full name, and the referent kind of a question or a
// document variable.
#include "engine/LetterCase.h"

#include "engine/EnglishForms.h"
#include "engine/NameKey.h"
#include "engine/Parser.h"
#include "model/KveldDoc.h"
#include "platform/Chars.h"
#include "platform/TextMemo.h"
#include "wording/GivenNames.h"
#include "wording/PhraseDeclension.h"
#include "wording/Surnames.h"
#include "wording/TextHelpers.h"

#include <array>
#include <cstdint>
#include <cwchar>
#include <string_view>
#include <utility>

namespace {

const wchar_t kKeptQuote = L'\u2021';

// Characters the abbreviation passes over (28).
constexpr wchar_t kAbbreviationSkipSet[] = L"\"'(),./0123456789:;-+&%$#@!*";

// Two-letter codes of the US states, compared exactly with the value in
// capitals without blanks and quotes. The misspellings of earlier templates
// (LUISIANA, MAIN, MISSOURY) stay as second names of their states.
struct StateCode {
    const wchar_t* name;
    const wchar_t* code;
};
const StateCode kStateCodes[] = {
    {L"ALASKA", L"AK"},
    {L"ALABAMA", L"AL"},
    {L"ARIZONA", L"AZ"},
    {L"ARKANSAS", L"AR"},
    {L"CALIFORNIA", L"CA"},
    {L"COLORADO", L"CO"},
    {L"CONNECTICUT", L"CT"},
    {L"DELAWARE", L"DE"},
    {L"DISTRICTOFCOLUMBIA", L"DC"},
    {L"FLORIDA", L"FL"},
    {L"GEORGIA", L"GA"},
    {L"IDAHO", L"ID"},
    {L"ILLINOIS", L"IL"},
    {L"INDIANA", L"IN"},
    {L"IOWA", L"IA"},
    {L"KANSAS", L"KS"},
    {L"KENTUCKY", L"KY"},
    {L"LOUISIANA", L"LA"},
    {L"LUISIANA", L"LA"},
    {L"MAINE", L"ME"},
    {L"MAIN", L"ME"},
    {L"MARYLAND", L"MD"},
    {L"MASSACHUSETTS", L"MA"},
    {L"MICHIGAN", L"MI"},
    {L"MINNESOTA", L"MN"},
    {L"MISSISSIPPI", L"MS"},
    {L"MISSOURI", L"MO"},
    {L"MISSOURY", L"MO"},
    {L"MONTANA", L"MT"},
    {L"NEBRASKA", L"NE"},
    {L"NEVADA", L"NV"},
    {L"NEWHAMPSHIRE", L"NH"},
    {L"NEWJERSEY", L"NJ"},
    {L"NEWMEXICO", L"NM"},
    {L"NEWYORK", L"NY"},
    {L"NORTHCAROLINA", L"NC"},
    {L"NORTHDAKOTA", L"ND"},
    {L"OHIO", L"OH"},
    {L"OKLAHOMA", L"OK"},
    {L"OREGON", L"OR"},
    {L"PENNSYLVANIA", L"PA"},
    {L"RHODEISLAND", L"RI"},
    {L"SOUTHCAROLINA", L"SC"},
    {L"SOUTHDAKOTA", L"SD"},
    {L"TENNESSEE", L"TN"},
    {L"TEXAS", L"TX"},
    {L"UTAH", L"UT"},
    {L"VERMONT", L"VT"},
    {L"VIRGINIA", L"VA"},
    {L"WASHINGTON", L"WA"},
    {L"WESTVIRGINIA", L"WV"},
    {L"WISCONSIN", L"WI"},
    {L"WYOMING", L"WY"},
    {L"HAWAII", L"HI"},
};

// A person's initials by name order and by how many words the name has.
// Each form is written with: 1, 2, 3 the words; a, b, c their initials;
// "_" a no-break space; " " a blank.
struct InitialsOrder {
    int select;
    const wchar_t* threeWords;
    const wchar_t* twoWords;
    const wchar_t* oneWord;
};
const InitialsOrder kInitialsOrders[] = {
    {kSelectGivenFirst, L"a_b 3", L"a 2", L"1"},
    {kSelectGivenOnly, L"a_b", L"a_b", L"a"},
    {kSelectInitialsWithGiven, L"b", L"b", L""},
};
const InitialsOrder kPlainOrder = {0, L"1 b_c", L"1 b", L"1"};

// Capitals, with the no-break spaces written back in lower case (a value
// without an ampersand holds none).
CString UpperKeepingNbsp(CString value) {
    bool ampersand = false;
    for (wchar_t& ch : value.str()) {
        // Cyrillic small letters, the most common, and the characters below
        // the Latin small letters, which have no capitals, are told at once.
        if (static_cast<unsigned>(ch - L'\u0430') < 0x20)
            ch = static_cast<wchar_t>(ch - 0x20);
        else if (ch < L'a')
            ampersand |= ch == L'&';
        else
            ch = CharUpperW(ch);
    }
    if (ampersand) value.Replace(L"&NBSP;", L"&nbsp;");
    return value;
}

CString Lower(CString value) {
    value.MakeLower();
    return value;
}

// The referent kind stored as a double, read as an integer by truncation;
// a value no integer can hold is no kind.
int ReferentKind(double value) {
    if (!(value > -2147483648.0 && value < 2147483648.0)) return 0;
    return static_cast<int>(value);
}

// Whether the name, blanks left out, holds "STATE" in any letter case.
bool ContainsState(const CString& name) {
    static constexpr std::wstring_view kState = L"STATE";
    const std::wstring& text = name.str();
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != L'S' && text[i] != L's') continue; // the only letters whose capital is S
        size_t at = i;
        size_t matched = 0;
        while (matched < kState.size() && at < text.size()) {
            if (text[at] == L' ') {
                ++at;
                continue;
            }
            if (CharUpperW(text[at]) != kState[matched]) break;
            ++at;
            ++matched;
        }
        if (matched == kState.size()) return true;
    }
    return false;
}

// The characters of kAbbreviationSkipSet, all of them ASCII, as bits by
// their codes: two words of 64.
struct AsciiSet {
    std::uint64_t bits[2] = {};
    constexpr explicit AsciiSet(const wchar_t* chars) {
        for (; *chars != 0; ++chars) bits[*chars / 64] |= std::uint64_t{1} << (*chars % 64);
    }
    constexpr bool Holds(wchar_t ch) const {
        return ch > 0 && ch < 128 && (bits[ch / 64] >> (ch % 64) & 1) != 0;
    }
};
constexpr AsciiSet kAbbreviationSkips(kAbbreviationSkipSet);

bool IsAbbreviationSkip(wchar_t ch) { return kAbbreviationSkips.Holds(ch); }

// Whether the word starting at `i` is too short to give a letter.
bool IsShortWord(const CString& text, int i) {
    const int following = text.GetLength() - 1 - i;
    if (following == 0) return true;
    if (text[i + 1] == L' ') return true;
    return following >= 2 && text[i + 2] == L' ';
}

} // namespace

CString EndSentence(CString value) {
    const std::wstring& text = value.str();
    size_t end = text.size();
    while (end > 0 && (text[end - 1] == L' ' || text[end - 1] == L'\u00A0' || text[end - 1] == L'\t' ||
                       text[end - 1] == L'\r' || text[end - 1] == L'\n'))
        --end;
    if (end == 0) return value;
    const std::wstring_view tail = std::wstring_view(text).substr(0, end);
    if (tail.ends_with(L"&nbsp;")) return EndSentence(CString(std::wstring(tail.substr(0, end - 6))));
    if (std::wstring_view(L".!?…;:").find(tail.back()) != std::wstring_view::npos) return CString(std::wstring(tail));
    return CString(std::wstring(tail) + L".");
}

CString CParser::ApplyLetterCase(CString value, int nLetterCase, const CMyCommand& cmd) {
    if (KeepsLetterCase(nLetterCase)) return value;
    switch (nLetterCase) {
    case kLetterCaseUpper: return UpperKeepingNbsp(std::move(value));
    case kLetterCaseCapitalised: return CapitalizeFirst(value);
    case kLetterCaseLower: return Lower(std::move(value));
    case kLetterCaseTitle: return EnglishTitleCase(value);
    default: break; // abbreviations and initials
    }
    if (cmd.m_nKind == kKindLegalEntity) return value;
    if (cmd.m_nKind != kKindPerson || nLetterCase == kLetterCaseAbbreviation)
        return MakeInitials(value, nLetterCase, cmd.m_strName);

    // A person's initials, from the words of the name (its no-break spaces
    // read as blanks).
    CString result;
    if (value.GetAt(0) != L'[') {
        CString& name = value;
        if (name.Find(L'&') != -1) name.Replace(L"&nbsp;", L" ");
        const std::array<std::wstring_view, 3> words = PersonNameWords(name.str());
        const InitialsOrder* order = &kPlainOrder;
        for (const InitialsOrder& row : kInitialsOrders)
            if (row.select == cmd.m_nSelect) order = &row;
        const wchar_t* form = !words[2].empty()   ? order->threeWords
                              : !words[1].empty() ? order->twoWords
                                                  : order->oneWord;
        std::wstring& out = result.str();
        for (const wchar_t* p = form; *p; ++p) {
            switch (*p) {
            case L'1':
            case L'2': out += words[static_cast<size_t>(*p - L'1')]; break;
            case L'3': {
                // The surname after the initials of a name written given name
                // first: the "оглы" or "кызы" of the patronymic before it goes
                // with the patronymic's initial.
                std::wstring_view surname = words[2];
                const size_t blank = surname.find(L' ');
                if (blank != std::wstring_view::npos && IsFatherNameMarker(surname.substr(0, blank)))
                    surname = TrimmedView(surname.substr(blank));
                out += surname;
                break;
            }
            case L'a':
            case L'b':
            case L'c': {
                // The initial of a part's first word: of a surname after its
                // particles, of a patronymic before its "оглы".
                std::wstring_view part = words[static_cast<size_t>(*p - L'a')];
                if (*p == L'a') part.remove_prefix(NameParticlesLength(part));
                part = part.substr(0, part.find(L' '));
                out += MakeInitials(CString(part), kLetterCaseInitials, cmd.m_strName).str();
                break;
            }
            case L'_': out += L"&nbsp;"; break;
            default: out += *p;
            }
        }
        if (cmd.m_nSelect == kSelectGivenOnly && words[0].empty()) result = std::move(name);
    } else {
        result = std::move(value);
    }
    if (cmd.m_nIndex == kLetterCaseUpper) return UpperKeepingNbsp(std::move(result));
    if (cmd.m_nIndex == kLetterCaseLower) return Lower(std::move(result));
    return result;
}

namespace {

// The state code of a value in capitals without blanks and quotes, or empty.
CString StateCodeOf(const CString& value) {
    CString key = value;
    key.Remove(L' ');
    key.Remove(L'"');
    key.MakeUpper();
    for (const StateCode& row : kStateCodes)
        if (key == row.name) return row.code;
    return CString();
}

// MakeInitials once the name has told whether the value names a state.
CString Initials(const CString& text, int mode, bool state) {
    if (state) {
        const CString code = StateCodeOf(text);
        if (!code.IsEmpty()) return code;
    }
    if (IsAllUpperCase(text)) return text;

    // The first letter of each word in capitals (a kept quote gives none);
    // quotes and blanks start no word, so none is written.
    CString result;
    std::wstring& out = result.str();
    bool atWordStart = true;
    for (int i = 0; i < text.GetLength(); ++i) {
        const wchar_t ch = text[i];
        if (IsAbbreviationSkip(ch)) continue;
        if (!atWordStart) {
            if (ch == L' ') atWordStart = true;
            continue;
        }
        if (ch == L' ') continue;
        atWordStart = false;
        if (IsShortWord(text, i)) continue;
        if (ch != kKeptQuote) out += CharUpperW(ch);
        if (mode == kLetterCaseInitials) out += L'.';
    }
    result.TrimLeft(L'.');
    return result;
}

// Initials read nothing but the value, the mode and whether the name is a
// state's: those already made are kept.
thread_local TextMemo<CString> t_initials;

} // namespace

CString CParser::MakeInitials(const CString& text, int mode, const CString& name) {
    if (text.GetAt(0) == L'[') return text;
    const bool state = ContainsState(name);
    return t_initials.Get(text.str(), {mode, state}, [&] { return Initials(text, mode, state); });
}

CString CParser::GetStateCode(const CString& name, const CString& value) {
    return ContainsState(name) ? StateCodeOf(value) : CString();
}

CString GetPersonNamePart(const CString& value, int code) {
    const int wanted = code - kNamePartFirst;
    if (wanted < 0 || wanted > 2) return CString();
    return CString(PersonNameWords(value.str())[static_cast<size_t>(wanted)]);
}

namespace {

// The persons whose sex was read last, on each thread: a template names the
// same few persons again and again, in name commands and in the words that
// agree with them, one after another.
constexpr size_t kPersonsKept = 8;
struct KeptPerson {
    CString name;
    int sex = kSexUnknown;
};

} // namespace

int SexOfPersonName(std::wstring_view value) {
    thread_local std::array<KeptPerson, kPersonsKept> kept;
    thread_local size_t next = 0;
    for (const KeptPerson& person : kept)
        if (person.name.str() == value && !person.name.IsEmpty()) return person.sex;
    KeptPerson& person = kept[next];
    next = (next + 1) % kPersonsKept;
    person.name.str().assign(value);
    person.sex = SexOfName(value);
    return person.sex;
}

CString GetOrgNamePart(CString value, int code) {
    value.Trim();
    CString probe = value;
    for (const wchar_t ch : {L' ', L'.', L',', L'-', L':', L'"', L'*'}) probe.Remove(ch);
    if (probe.IsEmpty()) return CString();

    const bool middleOrLast = code == kNamePartSecond || code == kNamePartThird;
    const int blank = value.Find(L' ');
    if (blank < 0) return middleOrLast ? CString() : value;
    if (!middleOrLast) return value.Left(blank);

    CString rest = value.Mid(blank + 1);
    rest.TrimLeft();
    const int last = rest.ReverseFind(L' ');
    if (last < 0) return code == kNamePartThird ? rest : CString();
    if (code == kNamePartThird) return rest.Mid(last + 1);
    CString middle = rest.Left(last);
    middle.TrimLeft();
    return middle;
}

int CParser::GetAnswerGender(const CShell& shell, const CString& name) {
    const int dot = name.Find(L'.');
    const CString head = dot < 0 ? name : name.Left(dot);
    // The interview's own questions by its index, a question's sub-questions
    // in order; the names are compared in place.
    const CPar* entry = nullptr;
    if (m_pDoc && &shell == &m_pDoc->m_body.m_shellInterview) {
        // Compared as a key: a name that keeps its blanks names no question.
        if (head.Find(L' ') < 0) entry = FindInterviewQuestion(head.str());
    } else {
        for (int r = 0; r < shell.GetRazCount() && !entry; ++r) {
            const CRaz* section = shell.GetRaz(r);
            for (int p = 0; section && p < section->GetParCount() && !entry; ++p) {
                const CPar* candidate = section->GetPar(p);
                if (candidate && MatchesNameKey(candidate->m_header.m_strName, head)) entry = candidate;
            }
        }
    }
    if (!entry) return 0;
    if (dot < 0) return ReferentKind(entry->m_header.m_dParam2);
    return GetAnswerGender(entry->m_shell, name.Mid(dot + 1));
}

int CParser::GetVariableGender(const CString& variableName) {
    if (!m_pDoc || m_pDoc->m_body.m_parVariables.GetPunCount() == 0) return 0;
    CString name = variableName;
    name.MakeUpper();
    const CPun* variable = FindDocVariable(name.str());
    return variable ? ReferentKind(variable->m_dParam2) : 0;
}
