#include "declension/Routines.h"

CString DeclineLongS(CString word, int, unsigned*, int*, int*) { return word; }
