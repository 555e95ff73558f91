// What the files of the long-word rule tables are written with: the notation
// and its engine (LongWordRules.h), the routines that an outcome probes or
// hands a word on to (Routines.h) and the accessors the files define
// (RoutineTables.h), and O, the short name of the outcomes in the rows. Only
// those files include it.
//
// The tables are const objects at namespace scope, so each stays within its
// file.
#pragma once

#include "declension/LongWordRules.h"
#include "declension/Routines.h"

using O = LongOutcome;
