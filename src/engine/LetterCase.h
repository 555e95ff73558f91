// Name parts: one word of a person's full name or of another value.
#pragma once

#include "platform/CString.h"
#include "wording/CommandCodes.h"

#include <array>
#include <string_view>

// Name part codes: the name part formats.
enum NamePart {
    kNamePartFirst = kFormatSurname,  // the surname in the Russian order
    kNamePartSecond = kFormatGivenName,
    kNamePartThird = kFormatPatronymic,
};

// The first, second or third word of a full name (words after the third are
// ignored); a second word such as "И.И." is split into "И." and "И.". Any
// other code gives the empty text.
CString GetPersonNamePart(const CString& value, int code);
// The three words GetPersonNamePart gives, as parts of the value.
std::array<std::wstring_view, 3> PersonNameWords(std::wstring_view value);

// The first word (kNamePartFirst and any other code), the middle words
// (kNamePartSecond) or the last word (kNamePartThird) of a value such as an organisation's name; empty when the value
// holds nothing but blanks and punctuation.
CString GetOrgNamePart(CString value, int code);
