#include "declension/Routines.h"

CString DeclineLongCh(CString word, int, unsigned*, int*, int*) { return word; }
