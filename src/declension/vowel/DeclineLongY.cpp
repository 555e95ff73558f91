#include "declension/Routines.h"

CString DeclineLongY(CString word, int, unsigned*, int*, int*) { return word; }
