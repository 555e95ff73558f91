#include "declension/Routines.h"

CString DeclineLongTs(CString word, int, unsigned*, int*, int*) { return word; }
