#include "declension/Routines.h"

CString DeclineFourLetterK(CString word, int, unsigned*, int*) { return word; }
