// Clause numbering: the numbering code of a block turned into its number
// text from the six running counters of the document's build. The renderer
// writes the number before each numbered block; the expander's clause-number
// built-in quotes the number the block being expanded gets.
#pragma once

#include "platform/CString.h"
#include "platform/WinTypes.h"

class CKveldDoc;

// The Roman numerals "I" to "XXX" at entries 1 to 30; entry 0 is empty and
// never used.
extern const CString g_astrRomanNumerals[31];

// A block's numbering code taken apart: 1000 asks for a number cell, 100
// restarts the counters, the rest is the style (13 is read as 18).
struct NumberingCode {
    bool numberCell = false;
    bool restart = false;
    int style = 0;
};
NumberingCode SplitNumberingCode(WORD nCode);

// Advances the document's counters for the code (from zero when it restarts)
// and appends the number text; a style beyond the table appends nothing.
void AppendNextClauseNumber(CKveldDoc& doc, const NumberingCode& code, CString& text);

// The six counters of the document's build, as a value to keep and set back.
struct ClauseCounters {
    int chapter, level1, level2, level3, item, subItem;
};
ClauseCounters ReadClauseCounters(const CKveldDoc& doc);
void WriteClauseCounters(CKveldDoc& doc, const ClauseCounters& counters);

// The number text the next block of this code would get, counters
// unchanged; empty for code 0 and for a style beyond the table.
CString GetClauseNumber(CKveldDoc& doc, WORD nCode);
