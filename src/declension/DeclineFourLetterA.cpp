#include "declension/Routines.h"

CString DeclineFourLetterA(CString word, int, unsigned*, int*) { return word; }
