#include "declension/Routines.h"

CString DeclineLongE(CString word, int, unsigned*, int*, int*) { return word; }
