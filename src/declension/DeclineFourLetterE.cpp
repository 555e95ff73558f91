#include "declension/Routines.h"

CString DeclineFourLetterE(CString word, int, unsigned*, int*) { return word; }
