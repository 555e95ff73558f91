#include "declension/Routines.h"

CString DeclineFourLetterM(CString word, int, unsigned*, int*) { return word; }
