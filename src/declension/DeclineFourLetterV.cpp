#include "declension/Routines.h"

CString DeclineFourLetterV(CString word, int, unsigned*, int*) { return word; }
