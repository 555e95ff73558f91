#include "declension/Routines.h"

CString DeclineFourLetterL(CString word, int, unsigned*, int*) { return word; }
