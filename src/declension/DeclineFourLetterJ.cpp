#include "declension/Routines.h"

CString DeclineFourLetterJ(CString word, int, unsigned*, int*) { return word; }
