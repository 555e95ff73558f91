// Text put into generated HTML where markup must not start: cell contents
// and single- or double-quoted attribute values.
#pragma once

#include "platform/CString.h"

// "&", "<", ">", "'" and the double quote as character references.
CString HtmlEscape(const CString& text);
