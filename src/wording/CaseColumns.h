// Columns of the case tables of the wording services. The grammatical case
// arrives in the expander's code (GrammaticalCase).
#pragma once

#include "declension/CaseCodes.h"

// Tables of the oblique cases only: Р Д В Т П.
enum ObliqueCaseColumn { kColGenitive = 0, kColDative, kColAccusative, kColInstrumental, kColPrepositional, kObliqueCases };

// The column of the case in a Р Д В Т П table; -1 for the nominative, 0 and
// any code that is no case.
inline int ObliqueColumn(int nCase) {
    switch (nCase) {
    case kCaseGenitive: return kColGenitive;
    case kCaseDative: return kColDative;
    case kCaseAccusative:
    case kCaseAccusativeToo: return kColAccusative;
    case kCaseInstrumental: return kColInstrumental;
    case kCasePrepositional: return kColPrepositional;
    default: return -1;
    }
}
