// TEMPORARY stand-ins; see PendingServices.h.
#include "wording/PendingServices.h"

namespace pending {

CString DeclineSurname(CString surname, int, int) {
    return surname;
}

CString DeclineNumeralWord(CString word, int) {
    return word;
}

} // namespace pending
