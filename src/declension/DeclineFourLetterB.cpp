#include "declension/Routines.h"

CString DeclineFourLetterB(CString word, int, unsigned*, int*) { return word; }
