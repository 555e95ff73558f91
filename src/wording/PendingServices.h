// TEMPORARY: stand-ins for services that other parts of the wording layer
// provide and that have not arrived yet. Each goes when its real routine
// lands.
#pragma once

#include "platform/CString.h"

// In their own namespace so that they never clash with the real routines.
namespace pending {

// A surname in a case (1 masculine, any other gender feminine); until the
// surname rules land, the surname as it came.
CString DeclineSurname(CString surname, int gender, int grammaticalCase);
// One numeral word in a case; until the numeral rules land, the word as it came.
CString DeclineNumeralWord(CString word, int grammaticalCase);

} // namespace pending
