#include "declension/Routines.h"

CString DeclineLongJ(CString word, int, unsigned*, int*, int*) { return word; }
