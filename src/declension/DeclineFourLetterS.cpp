#include "declension/Routines.h"

CString DeclineFourLetterS(CString word, int, unsigned*, int*) { return word; }
