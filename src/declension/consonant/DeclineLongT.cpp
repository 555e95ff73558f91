#include "declension/Routines.h"

CString DeclineLongT(CString word, int, unsigned*, int*, int*) { return word; }
