#include "declension/Routines.h"

CString DeclineFourLetterZ(CString word, int, unsigned*, int*) { return word; }
