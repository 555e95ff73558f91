// Text put into generated HTML where markup must not start, as character
// references. One family, two sets of characters:
#pragma once

#include "platform/CString.h"

// Cell contents and attribute values in single or double quotes (the
// expander's own markup): "&", "<", ">", "'" and the double quote.
CString HtmlEscape(const CString& text);

// A stored answer or option text in an interview page: an attribute value in
// single quotes (every such attribute of the pages is single-quoted) or the
// content of a text area: "&", "<" and "'"; reading the page back gives the
// stored text unchanged. A double quote stays as it is, so this is not for
// double-quoted attributes.
CString EscapeHtmlText(const CString& text);
