#include "declension/Routines.h"

CString DeclineFourLetterO(CString word, int, unsigned*, int*) { return word; }
