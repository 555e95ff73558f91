// Where the table commands of one document build stand: the rows opened
// since the last table command, the cells opened in the current row, and the
// closing tags that the cell opened last still owes. A table usually spans
// many paragraphs, each expanded on its own, so this lives with the document
// and not with one expansion; the document build starts it afresh, so that
// one build never continues a table another left half built.
#pragma once

#include "platform/CString.h"

#include <cstdint>

// What the cells of a table write for the block font they stand in: made by
// the first cell in that font and used again by the next ones while the font
// reads the same.
struct CCellFontTexts {
    CString face, size, weight, style; // the block font they were made for
    int points = 0;                    // the size as a whole number
    // After the cell's font size: ".0pt;" and the weight and slant rules,
    // the block's own or those the cell's words [bold][italic] name.
    CString rules[2][2];
    CString faces;        // "<font face='Arial'><font style='font-size:"
    bool bold = false;    // the block font is bold
    bool italic = false;  // the block font is italic
    bool plain = false;   // the texts hold no character the expander resolves as a marker
    // Told apart from every other making of these texts in the process (0 for
    // none yet): what a cell keeps made from them is good while it matches.
    std::uint64_t stamp = 0;
};

class CTableState {
public:
    // Back to "no table yet": both counts 0, nothing owed.
    void Reset() {
        m_nTableRow = 0;
        m_nTableCell = 0;
        m_strCellClose.Empty();
    }

    int m_nTableRow = 0;    // rows opened since the last table command
    int m_nTableCell = 0;   // cells opened in the current row
    CString m_strCellClose; // written before the open cell's "</TD>"
    CCellFontTexts m_cellFont; // kept across Reset: it depends on the font alone
};
