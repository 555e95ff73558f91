#include "declension/Routines.h"

CString DeclineFourLetterG(CString word, int, unsigned*, int*) { return word; }
