#include "declension/Routines.h"

CString DeclineLongKh(CString word, int, unsigned*, int*, int*) { return word; }
