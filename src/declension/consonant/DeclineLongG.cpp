#include "declension/Routines.h"

CString DeclineLongG(CString word, int, unsigned*, int*, int*) { return word; }
