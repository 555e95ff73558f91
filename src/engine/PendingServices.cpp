// TEMPORARY stand-ins; see PendingServices.h.
#include "engine/PendingServices.h"

#include "engine/Parser.h"

// --- CParser members ----------------------------------------------------------

CString CParser::EnglishOrdinalWords(CString value) { return value; }
CString CParser::EnglishPronoun(CMyCommand, CString value) { return value; }
CString CParser::ApplyLetterCase(CString value, int, CMyCommand) { return value; }
CString CParser::FormatBlock(CString text) { return text; }
CString CParser::GetLine(CString value, int, int) { return value; }
CString CParser::MakeImageTag(CString fileName) { return fileName; }

// --- Global routines ------------------------------------------------------------

CString GetPersonNamePart(CString value, int code) {
    // The first, second or third word of the value.
    const int wanted = code - 34;
    if (wanted < 0 || wanted > 2) return CString();
    int word = -1;
    CString current;
    for (int i = 0; i <= value.GetLength(); ++i) {
        const wchar_t ch = value.GetAt(i);
        if (ch == L' ' || ch == 0) {
            if (!current.IsEmpty() && ++word == wanted) return current;
            current.Empty();
        } else {
            current += ch;
        }
    }
    return CString();
}

CString GetOrgNamePart(CString value, int) { return value; }
CString EnglishOrdinalSuffix(CString value) { return value; }
CString EnglishTitleCase(CString text) { return text; }
