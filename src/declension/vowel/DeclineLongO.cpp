#include "declension/Routines.h"

CString DeclineLongO(CString word, int, unsigned*, int*, int*) { return word; }
