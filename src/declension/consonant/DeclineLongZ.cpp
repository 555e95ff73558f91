#include "declension/Routines.h"

CString DeclineLongZ(CString word, int, unsigned*, int*, int*) { return word; }
