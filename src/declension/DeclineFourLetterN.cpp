#include "declension/Routines.h"

CString DeclineFourLetterN(CString word, int, unsigned*, int*) { return word; }
