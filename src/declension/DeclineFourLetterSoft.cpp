#include "declension/Routines.h"

CString DeclineFourLetterSoft(CString word, int, unsigned*, int*) { return word; }
