// English output of the expander: ordinal suffixes (21st), ordinals in words
// (twenty-first), title case, and the personal pronoun that agrees with the
// referent of a question or a document variable.
#include "engine/EnglishForms.h"

#include "engine/NumberFormat.h"
#include "engine/Parser.h"
#include "model/KveldDoc.h"
#include "platform/Chars.h"
#include "wording/NumberWordsEn.h"
#include "wording/NumberDigits.h"
#include "wording/TextHelpers.h"

namespace {

// Unit ordinals for 1 to 9 (index 0 unused).
const wchar_t* const kUnitOrdinals[] = {L"",      L"first",   L"second", L"third",  L"fourth",
                                        L"fifth", L"sixth",   L"seventh", L"eighth", L"ninth"};
// Ordinals 10 to 19.
const wchar_t* const kTeenOrdinals[] = {L"tenth",     L"eleventh",  L"twelfth",     L"thirteenth", L"fourteenth",
                                        L"fifteenth", L"sixteenth", L"seventeenth", L"eighteenth", L"nineteenth"};
// Tens ordinals for 20 to 90 (indexes 0 and 1 unused).
const wchar_t* const kTensOrdinals[] = {L"",          L"",         L"twentieth", L"thirtieth", L"fortieth",
                                        L"fiftieth",  L"sixtieth", L"seventieth", L"eightieth", L"ninetieth"};

// The suffix of the last digit, unless the digit before it is 1.
struct OrdinalSuffix {
    wchar_t last;
    const wchar_t* suffix;
};
const OrdinalSuffix kOrdinalSuffixes[] = {{L'1', L"st"}, {L'2', L"nd"}, {L'3', L"rd"}};
const wchar_t kDefaultSuffix[] = L"th";

// Small words the title case leaves in lower case after the first word.
const wchar_t* const kTitleSmallWords[] = {L"and", L"of", L"or", L"to", L"a", L"an", L"the"};

// Pronouns by format code (HE:, HIS:, HIM:, HIMSELF:) and referent.
struct PronounForms {
    int format;
    const wchar_t* masculine;
    const wchar_t* feminine;
    const wchar_t* neuter;
};
const PronounForms kPronouns[] = {
    {kFormatHe, L"he", L"she", L"it"},
    {kFormatHis, L"his", L"her", L"its"},
    {kFormatHim, L"him", L"her", L"it"},
    {kFormatHimself, L"himself", L"herself", L"itself"},
};

// Referent kinds.
constexpr int kReferentFeminine = 1;
constexpr int kReferentMasculine = 2;
constexpr int kReferentBySex = 3;

// The whole digits of a figure's number (what the ordinal formats give), or
// of the leading number of any other value; empty when there are none or
// they are zero.
CString OrdinalDigits(const CString& value) {
    CString digits;
    CString fraction;
    if (IsFigureNumber(value.str()))
        SplitFigure(value, digits, fraction);
    else
        digits = GetIntegerPart(value);
    for (const wchar_t ch : digits.str())
        if (ch >= L'1' && ch <= L'9') return digits;
    return CString();
}

CString CardinalWords(const CString& digits) { return NumberInWordsEn(digits, kEnglishIntegerText); }

int DigitValue(wchar_t ch) { return ch >= L'0' && ch <= L'9' ? ch - L'0' : 0; }

} // namespace

CString EnglishOrdinalSuffix(CString value) {
    const CString digits = OrdinalDigits(value);
    if (digits.IsEmpty()) return CString();
    const int n = digits.GetLength();
    const wchar_t last = digits[n - 1];
    const wchar_t tens = n > 1 ? digits[n - 2] : 0;
    if (tens != L'1') {
        for (const OrdinalSuffix& row : kOrdinalSuffixes)
            if (row.last == last) return digits + row.suffix;
    }
    return digits + kDefaultSuffix;
}

CString CParser::EnglishOrdinalWords(CString value) {
    const CString digits = OrdinalDigits(value);
    if (digits.IsEmpty()) return CString();
    const int n = digits.GetLength();
    const int last = DigitValue(digits[n - 1]);
    const bool hasTens = n > 1 && DigitValue(digits[n - 2]) != 0;
    const int tens = n > 1 ? DigitValue(digits[n - 2]) : 0;
    // The cardinal words of the leading digits with the last one or two as zeros.
    const CString hundreds = n > 2 ? CardinalWords(digits.Left(n - 2) + L"00") + L" " : CString();
    const CString tensOnly = n > 1 ? CardinalWords(digits.Left(n - 1) + L"0") : CString();

    if (hasTens) {
        if (tens == 1) return hundreds + kTeenOrdinals[last];
        if (last != 0) return tensOnly + L"-" + kUnitOrdinals[last];
        return hundreds + kTensOrdinals[tens];
    }
    if (last != 0) return n > 1 ? tensOnly + L" " + kUnitOrdinals[last] : CString(kUnitOrdinals[last]);
    return CardinalWords(digits) + kDefaultSuffix;
}

CString EnglishTitleCase(CString text) {
    text.Trim(L' ');
    text = CharLowerW(text);

    CString prefix;
    for (const wchar_t quote : {L'"', L'\''}) {
        if (text.GetAt(0) == quote) {
            prefix = CString(quote);
            text.TrimLeft(quote);
            break;
        }
    }

    CString out;
    const int length = text.GetLength();
    for (int start = 0; start < length;) {
        int end = start;
        while (end < length && text[end] != L' ' && text[end] != L'-') ++end;
        const bool atHyphen = end < length && text[end] == L'-';
        // The hyphen stays with its word; a blank is the delimiter.
        CString word = text.Mid(start, end - start + (atHyphen ? 1 : 0));
        word.Trim(L' ');
        bool small = false;
        if (start != 0) {
            for (const wchar_t* smallWord : kTitleSmallWords)
                if (word == smallWord) small = true;
        }
        if (small) {
            out += word + L" ";
        } else {
            if (!word.IsEmpty()) word.SetAt(0, CharUpperW(word[0]));
            out += word;
            if (!atHyphen) out += L' ';
        }
        start = end + 1;
    }
    out.Trim(L' ');
    return prefix + out;
}

CString CParser::EnglishPronoun(const CMyCommand& cmd, CString value) {
    const PronounForms* forms = nullptr;
    for (const PronounForms& row : kPronouns)
        if (row.format == cmd.m_nFormat) forms = &row;
    if (!forms) return CString();

    CString name = cmd.m_strName;
    name.MakeUpper();
    int kind = m_pDoc ? GetAnswerGender(m_pDoc->m_body.m_shellInterview, name) : 0;
    if (kind == 0) kind = GetVariableGender(cmd.m_strName);
    switch (kind) {
    case kReferentFeminine: return forms->feminine;
    case kReferentMasculine: return forms->masculine;
    case kReferentBySex:
        value.Trim(L'"');
        return GetCapitalizationKind(value) == 1 ? forms->feminine : forms->masculine;
    default: return forms->neuter;
    }
}
