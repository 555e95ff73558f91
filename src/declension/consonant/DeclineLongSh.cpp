#include "declension/Routines.h"

CString DeclineLongSh(CString word, int, unsigned*, int*, int*) { return word; }
