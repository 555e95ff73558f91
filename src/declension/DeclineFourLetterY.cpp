#include "declension/Routines.h"

CString DeclineFourLetterY(CString word, int, unsigned*, int*) { return word; }
