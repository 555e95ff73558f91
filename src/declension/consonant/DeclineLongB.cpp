#include "declension/Routines.h"

CString DeclineLongB(CString word, int, unsigned*, int*, int*) { return word; }
