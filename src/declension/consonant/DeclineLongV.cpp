#include "declension/Routines.h"

CString DeclineLongV(CString word, int, unsigned*, int*, int*) { return word; }
