#include "declension/Routines.h"

CString DeclineFourLetterR(CString word, int, unsigned*, int*) { return word; }
