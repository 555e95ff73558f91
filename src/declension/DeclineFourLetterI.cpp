#include "declension/Routines.h"

CString DeclineFourLetterI(CString word, int, unsigned*, int*) { return word; }
