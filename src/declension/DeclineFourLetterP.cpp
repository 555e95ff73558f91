#include "declension/Routines.h"

CString DeclineFourLetterP(CString word, int, unsigned*, int*) { return word; }
