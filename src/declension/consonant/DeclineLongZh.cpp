#include "declension/Routines.h"

CString DeclineLongZh(CString word, int, unsigned*, int*, int*) { return word; }
