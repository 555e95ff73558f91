/*
 * Hands back the word as given, leaving the output pointers untouched.
 */
#include "declension/Routines.h"

CString DeclineLongR(CString word, int, unsigned*, int*, int*) { return word; }
