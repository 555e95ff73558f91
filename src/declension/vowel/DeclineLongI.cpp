#include "declension/Routines.h"

CString DeclineLongI(CString word, int, unsigned*, int*, int*) { return word; }
