// Where the table commands of one document build stand: the rows opened
// since the last table command, the cells opened in the current row, and the
// closing tags that the cell opened last still owes. A table usually spans
// many paragraphs, each expanded on its own, so this lives with the document
// and not with one expansion; the document build starts it afresh, so that
// one build never continues a table another left half built.
#pragma once

#include "platform/CString.h"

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
};
