// The dictionaries of the two- and three-letter routines, for their tests.
#pragma once

#include "declension/WordTable.h"

const WordDictionary& TwoLetterDictionary();
// а, и, ы: the dictionary of that last letter; any other: that of every other last character.
const WordDictionary& ThreeLetterDictionary(wchar_t last);
