#include "declension/Routines.h"

CString DeclineFourLetterYa(CString word, int, unsigned*, int*) { return word; }
