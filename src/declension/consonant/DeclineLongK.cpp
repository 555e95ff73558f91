/*
 * Returns the word unchanged for every case, leaving the caller's outputs untouched.
 */
#include "declension/Routines.h"

CString DeclineLongK(CString word, int, unsigned*, int*, int*) { return word; }
