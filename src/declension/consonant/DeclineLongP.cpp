#include "declension/Routines.h"

CString DeclineLongP(CString word, int, unsigned*, int*, int*) { return word; }
