#include "declension/Routines.h"

CString DeclineLongN(CString word, int, unsigned*, int*, int*) { return word; }
