// Name parts: one word of a person's full name or of another value.
#pragma once

#include "platform/CString.h"
#include "wording/CommandCodes.h"
#include "wording/PersonNames.h"

#include <array>
#include <string_view>

// Name part codes: the name part formats.
enum NamePart {
    kNamePartFirst = kFormatSurname,  // the surname in the Russian order
    kNamePartSecond = kFormatGivenName,
    kNamePartThird = kFormatPatronymic,
};

// The surname, the given name or the patronymic of a full name. The surname
// is the first word, with the particles in lower case before it ("фон",
// "ван дер", "де ла") however many words follow them ("фон Берг Анна
// Карловна", "ван дер Вейден Рогир"); the patronymic is the third word with every word after it
// ("Ильхам оглы", "Иванович младший"). A second word such as "И.И." is split
// into "И." and "И.". Any other code gives the empty text.
CString GetPersonNamePart(const CString& value, int code);
// The sex of the person a full name names (a PhraseGender), or kSexUnknown:
// the patronymic when it is one by its ending or its marker ("оглы",
// "кызы"), else the first name after the surname and its particles, else,
// when neither says it, a surname with a woman's ending ("Иванова").
// Initials tell nothing.
int SexOfPersonName(std::wstring_view value);

// A value that ends a sentence of the text ("ПРЕДЛОЖЕНИЕ:"): a full stop
// follows it unless its last character other than a blank already ends the
// sentence or carries it on ("г.", "!", "?", "…", ";", ":"); an empty value
// stays empty, so a dropped passage leaves no stray stop.
CString EndSentence(CString value);

// The first word (kNamePartFirst and any other code), the middle words
// (kNamePartSecond) or the last word (kNamePartThird) of a value such as an organisation's name; empty when the value
// holds nothing but blanks and punctuation.
CString GetOrgNamePart(CString value, int code);
