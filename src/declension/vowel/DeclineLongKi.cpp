#include "declension/Routines.h"

CString DeclineLongKi(CString word, int, unsigned*, int*, int*) { return word; }
