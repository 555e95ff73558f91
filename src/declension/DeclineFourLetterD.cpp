#include "declension/Routines.h"

CString DeclineFourLetterD(CString word, int, unsigned*, int*) { return word; }
