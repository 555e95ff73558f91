// Columns of the case tables of the wording services. The grammatical case
// arrives in the expander's code: 1 nominative, 2 genitive, 3 dative,
// 4 accusative, 6 instrumental, 7 prepositional (5 is never produced).
#pragma once

// Tables of the oblique cases only: Р Д В Т П.
enum ObliqueCaseColumn { kColGenitive = 0, kColDative, kColAccusative, kColInstrumental, kColPrepositional, kObliqueCases };

// The column of the case in a Р Д В Т П table; -1 for the nominative, 0 and
// any code that is no case. Code 5 counts as the accusative.
inline int ObliqueColumn(int nCase) {
    switch (nCase) {
    case 2: return kColGenitive;
    case 3: return kColDative;
    case 4:
    case 5: return kColAccusative;
    case 6: return kColInstrumental;
    case 7: return kColPrepositional;
    default: return -1;
    }
}
