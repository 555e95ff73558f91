// Name parts: one word of a person's full name or of another value.
#pragma once

#include "platform/CString.h"

// Name part codes.
enum NamePart {
    kNamePartFirst = 34,  // the surname in the Russian order
    kNamePartSecond = 35,
    kNamePartThird = 36,
};

// The first, second or third word of a full name (words after the third are
// ignored); a second word such as "И.И." is split into "И." and "И.". Any
// other code gives the empty text.
CString GetPersonNamePart(const CString& value, int code);

// The first word (34 and any other code), the middle words (35) or the last
// word (36) of a value such as an organisation's name; empty when the value
// holds nothing but blanks and punctuation.
CString GetOrgNamePart(CString value, int code);
