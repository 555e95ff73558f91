// Question and page names are compared upper-cased with every blank removed.
#pragma once

#include "platform/CString.h"

inline CString NameKey(CString name) {
    name.Remove(L' ');
    name.MakeUpper();
    return name;
}
