#include "declension/Routines.h"

CString DeclineLongShch(CString word, int, unsigned*, int*, int*) { return word; }
