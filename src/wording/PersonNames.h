// A person's name as the words of a text: the particles before a surname,
// the surname, first name and patronymic of a full name, a role written in
// front of a name, and the name declined by the name rules. Every route that
// reads a name (a phrase, a person's field, its initials and its sex) reads
// it here.
#pragma once

#include "platform/CString.h"

#include <array>
#include <string_view>

// Whether the word, in any letter case, is a particle that stands before a
// surname and stays as written ("фон", "ван", "дер", "де", "ла", "дель",
// "аль", "ибн", ...).
bool IsNameParticle(std::wstring_view word);

// The length of the particles and the blanks after them at the start of a
// surname ("фон " of "фон Берг", "ван дер " of "ван дер Берг") when a word
// with a capital follows them; 0 when it has none.
size_t NameParticlesLength(std::wstring_view surname);

// The surname, the first name and the patronymic of a full name, as parts of
// the text. The surname is the first word with the particles before it ("фон
// Берг", "ван дер Вейден") and any particle with its word behind it ("Юсуф
// ибн Хамид"); particles in lower case always, in capitals when the words
// after them hold a surname and a first name ("Дель Пьеро Иван", not "Ван
// Сергей Петрович"), or a surname alone with `particlesInAnyCase`. The patronymic is the third word with every word after
// it ("Ильхам оглы"). A second word such as "И.И." is split into "И." and
// "И.". A role in front of the name (FindNameAfterRole) is no part of it.
std::array<std::wstring_view, 3> PersonNameWords(std::wstring_view text, bool particlesInAnyCase = false);

// The words of a text PersonNameWords reads, where FindNameAfterRole has
// already found no role in front of the name.
std::array<std::wstring_view, 3> PersonNameWordsWithoutRole(std::wstring_view text);

// Where a person's name starts behind a role ("директор Иванов Петр
// Сергеевич", "ведущему инженеру Сидоровой Анне Павловне", "нотариус Петрова
// А. В.", "консультант фон Бюлов Карл"), in any case; npos when the text holds
// no role, or ends in no name. The name is the trailing run the name rules
// read: a surname with a first name and a patronymic (or a father's name
// with "оглы", "кызы"), a surname with initials, or a surname behind a
// particle with a first name. The role is the words before it, the last of
// them in small letters, or one word alone before a full name.
size_t FindNameAfterRole(std::wstring_view text);

// The sex a full name tells (a PhraseGender), or kSexUnknown: the patronymic
// when it is one by its ending or its marker, else the first name, else a
// surname with a woman's ending. Initials tell nothing; a role tells nothing.
int SexOfName(std::wstring_view name);

// A surname in the case by the surname rules of the gender; its particles
// ("фон", "ибн") stay, and every word between them declines.
CString DeclineSurnameOfParticles(std::wstring_view surname, int nGender, int nCase);

// The surname rules of a person's sex (kSexUnknown: the masculine ones, which
// read -ова as a woman's surname).
int SurnameGenderOfSex(int nSex);

// A full name declined by the name rules, its separators kept as typed: the
// surname by the surname rules of the sex, the first name by the first-name
// rules, the patronymic by its ending; initials stay. nSex kSexUnknown reads
// the sex from the name.
CString DeclinePersonName(std::wstring_view name, int nCase, int nSex);
