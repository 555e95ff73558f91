#include "declension/Routines.h"

CString DeclineLongF(CString word, int, unsigned*, int*, int*) { return word; }
