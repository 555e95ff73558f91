#include "declension/Routines.h"

CString DeclineFourLetterWord(CString word, int, unsigned*, int*) { return word; }
