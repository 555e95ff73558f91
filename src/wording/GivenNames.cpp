#include "wording/GivenNames.h"

#include "wording/CaseColumns.h"
#include "wording/PhraseDeclension.h"

namespace {

// Patronymic endings, tested on the last two characters, exact and
// lower-case: the letters dropped and the text appended for И Р Д В Т П.
struct PatronymicRow {
    const wchar_t* ending;
    int drop;
    int gender; // PhraseGender of the person, for the surname behind
    const wchar_t* forms[1 + kObliqueCases];
};

const PatronymicRow kPatronymics[] = {
    {L"ич", 0, PhraseMasculine, {L"", L"а", L"у", L"а", L"ем", L"е"}}, // Иванович
    {L"на", 1, PhraseFeminine, {L"а", L"ы", L"е", L"у", L"ой", L"е"}},  // Ивановна
};

const PatronymicRow* FindPatronymic(const CString& text) {
    for (const PatronymicRow& row : kPatronymics)
        if (text.GetLength() >= 2 && text.Right(2) == row.ending) return &row;
    return nullptr;
}

CString ApplyPatronymic(const PatronymicRow& row, const CString& text, int nCase) {
    return text.Left(text.GetLength() - row.drop) + row.forms[ObliqueColumn(nCase) + 1];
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
    const PatronymicRow* row = FindPatronymic(patronymic);
    if (!row) return false;
    const CString surname = rest.Mid(surnameStart);
    rest = rest.Left(start) + ApplyPatronymic(*row, patronymic, nCase) + rest.Mid(end, surnameStart - end) +
           DeclinePhrase(surname.GetString(), PhraseModeSurname, row->gender, nCase, 0);
    return true;
}

} // namespace

CString DeclineNameWord(CString text, int nCase) {
    CString trimmed = text;
    trimmed.TrimLeft();
    trimmed.TrimRight();
    if (IsInitial(trimmed)) return text;
    const PatronymicRow* row = FindPatronymic(trimmed);
    return row ? ApplyPatronymic(*row, trimmed, nCase) : trimmed;
}

CString DeclineNamePhrase(CString text, int nCase) {
    if (IsInitial(text)) return text;
    text.TrimLeft();
    text.TrimRight();
    CString firstName = text;
    CString rest;
    const int blank = text.Find(L' ');
    if (blank >= 0) {
        firstName = text.Left(blank);
        rest = text.Mid(blank + 1);
        if (!DeclinePatronymicAndSurname(rest, nCase)) {
            if (const PatronymicRow* row = FindPatronymic(text)) rest = ApplyPatronymic(*row, rest, nCase);
        }
    }
    CString result = DeclineWordKeepCase(firstName, nCase, 0);
    if (!rest.IsEmpty()) result += L" " + rest;
    return result;
}
