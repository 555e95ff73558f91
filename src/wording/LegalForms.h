// Russian legal forms of organisations: the abbreviation written out
// (ООО: Общество с ограниченной ответственностью) and organisation names
// with their form moved in front and, where asked, written out.
#pragma once

#include "platform/CString.h"

// The wording of the abbreviation (compared upper-cased, blanks included),
// or the text upper-cased with every blank removed.
CString ExpandLegalForm(CString text);

// Modes of ConvertOrganizationName.
enum OrganizationNameMode {
    kOrgFormInFront = 0, // the name with its form in front, as written (any other value too)
    kOrgFormWording = 1, // the full wording of the form alone
    kOrgFullWording = 3, // the whole name with the form written out
};

// "ООО «Ромашка»" or "Ромашка, ООО" by mode; a name of another shape comes
// back unchanged.
CString ConvertOrganizationName(CString name, int nMode);
