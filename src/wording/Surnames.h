// Russian surnames in a grammatical case, by sex. Surnames keep their own
// rules apart from the declension engine: a masculine Иванов declines, a
// feminine Иванов does not, and Иванова declines like an adjective.
#pragma once

#include "platform/CString.h"

#include <string_view>

// The gender code of a man whose given names tell his sex: the masculine
// rules, but a surname in -ова, -ева, -ина is a noun in -а (ибн Сина: ибн
// Сине), where code 1 (a sex not known) takes it for a woman's (Петровой).
inline constexpr int kSurnameOfMan = 4;

// nGender: 1 masculine rules, kSurnameOfMan those of a man for certain, any
//   other value feminine rules.
// nCase: 1 nominative, 2 genitive, 3 dative, 4 (and 5) accusative,
//   6 instrumental, 7 prepositional; the nominative and any other code give
//   the surname back as it came.
// The surname is classified by its ending regardless of letter case; the
// appended ending is lower-case, or upper-case for a surname in capitals.
// A surname that fits no declining class comes back unchanged, and so does a
// text whose last word is a single letter.
CString DeclineSurname(CString surname, int nGender, int nCase);

// The class number that the surname falls into (0: not declined); for tests
// and for callers that only need to know whether a surname declines.
int ClassifySurname(const CString& surname, int nGender);

// A surname that may be double (Новиков-Прибой: Новикова-Прибоя): both parts
// decline by DeclineSurname, but for a first part that is no surname of its
// own (Бонч-Бруевич: Бонч-Бруевича).
CString DeclineDoubleSurname(const CString& surname, int nGender, int nCase);

// Whether the surname has an ending that only a woman's surname has: -ова,
// -ева, -ёва, -ина, -ына, -ская, -цкая (in any letter case).
bool IsWomansSurname(std::wstring_view surname);
