#include "declension/Routines.h"

CString DeclineFourLetterT(CString word, int, unsigned*, int*) { return word; }
