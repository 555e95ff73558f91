// A person's given names in a grammatical case: a first name optionally
// followed by a patronymic (and a surname), and a patronymic alone.
#pragma once

#include "platform/CString.h"

#include <string>
#include <string_view>

// Case codes: 1 nominative, 2 genitive, 3 dative, 4 (and 5) accusative,
// 6 instrumental, 7 prepositional; any other code gives the nominative.

// A patronymic in -ич or -на in the case; the text trimmed otherwise. A text
// of fewer than 2 characters or an initial (И., И.И.) comes back as passed.
// Of several words only the first is a patronymic; the others stay after it
// as typed ("Иванович младший"). A father's name followed by "оглы", "оглу",
// "улы", "уулу", "кызы", "гызы" or "кизи" is a patronymic as typed in every
// case ("Ильхам оглы").
CString DeclineNameWord(CString text, int nCase);

// The sex of a person where the caller knows it (a PhraseGender), or
// kSexUnknown: the name's own ending and the names of women in a consonant
// then decide.
inline constexpr int kSexUnknown = -1;

// A first name in the case, by the first-name rules of the person's sex: a
// man's name in a consonant takes the accusative of a person (Марата), a
// woman's name in a consonant does not decline (Кармен), -ия gives -ии
// (Ксении). The parts of a double name decline each (Анны-Марии).
CString DeclineGivenName(CString name, int nCase, int nSex = kSexUnknown);

// DeclineNameWord and DeclineGivenName written after the text in `out`, for
// a word or name given by its characters.
void AppendNameWord(std::wstring& out, std::wstring_view text, int nCase);
void AppendGivenName(std::wstring& out, std::wstring_view name, int nCase, int nSex = kSexUnknown);

// The sex that a patronymic tells (-ич a man, -на a woman; after a father's
// name "оглы", "оглу", "улы", "уулу" a man, "кызы", "гызы", "кизи" a woman),
// or kSexUnknown. Words after the patronymic's first tell nothing else.
int SexOfPatronymic(std::wstring_view patronymic);
// Whether the word, in any letter case, is one that follows a father's name
// in a patronymic: "оглы", "оглу", "улы", "уулу", "кызы", "гызы", "кизи".
bool IsFatherNameMarker(std::wstring_view word);
// The sex that a first name tells: a woman's name in -а or -я or among the
// women's names in a consonant, else a man's (Савва, Никита and the like are
// men's names).
int SexOfGivenName(const CString& name);

// "Мария Ивановна" in the case: the first name by the first-name rules of the
// sex that the patronymic tells (else nSex), the patronymic by its ending. A surname behind a patronymic in -ич or -на is
// declined by the surname rules of the patronymic's sex ("Иван Иванович
// Иванов": "Ивана Ивановича Иванова"). Initials and single letters come back
// as passed.
CString DeclineNamePhrase(CString text, int nCase);
// The same for a person whose sex the caller knows (a PhraseGender), where
// the text has no patronymic to tell it.
CString DeclineNamePhraseOfSex(CString text, int nCase, int nSex);
