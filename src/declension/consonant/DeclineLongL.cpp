#include "declension/Routines.h"

CString DeclineLongL(CString word, int, unsigned*, int*, int*) { return word; }
