#include "declension/Routines.h"

CString DeclineLongM(CString word, int, unsigned*, int*, int*) { return word; }
