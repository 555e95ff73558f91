// TEMPORARY stand-ins; see PendingServices.h.
#include "engine/PendingServices.h"

#include "engine/Parser.h"

// --- CParser members ----------------------------------------------------------

CString CParser::FormatBlock(CString text) { return text; }
CString CParser::GetLine(CString value, int, int) { return value; }
CString CParser::MakeImageTag(CString fileName) { return fileName; }

