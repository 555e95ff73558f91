#include "declension/Routines.h"

CString DeclineLongSoft(CString word, int, unsigned*, int*, int*) { return word; }
