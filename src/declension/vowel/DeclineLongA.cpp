#include "declension/Routines.h"

CString DeclineLongA(CString word, int, unsigned*, int*, int*) { return word; }
