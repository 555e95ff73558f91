#include "declension/Routines.h"

CString DeclineLongYa(CString word, int, unsigned*, int*, int*) { return word; }
