#include "declension/Routines.h"

CString DeclineLongD(CString word, int, unsigned*, int*, int*) { return word; }
