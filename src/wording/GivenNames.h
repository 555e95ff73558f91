// A person's given names in a grammatical case: a first name optionally
// followed by a patronymic (and a surname), and a patronymic alone.
#pragma once

#include "platform/CString.h"

// Case codes: 1 nominative, 2 genitive, 3 dative, 4 (and 5) accusative,
// 6 instrumental, 7 prepositional; any other code gives the nominative.

// A patronymic in -ич or -на in the case; the text trimmed otherwise. A text
// of fewer than 2 characters or an initial (И., И.И.) comes back as passed.
CString DeclineNameWord(CString text, int nCase);

// "Мария Ивановна" in the case: the first name by the declension engine, the
// patronymic by its ending. A surname behind a patronymic in -ич or -на is
// declined by the surname rules of the patronymic's sex ("Иван Иванович
// Иванов": "Ивана Ивановича Иванова"). Initials and single letters come back
// as passed.
CString DeclineNamePhrase(CString text, int nCase);
