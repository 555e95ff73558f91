// The main window as the engine sees it: the pane switches that documents
// and the expander read. The desktop program's window fills them; headless,
// one default frame with every switch off stands in, so g_pMainFrame is
// never null unless a caller sets it so.
#pragma once

#include "platform/WinTypes.h"

class CMainFrame {
public:
    // Non-zero while the document pane is shown (the panes separated).
    BYTE m_bShowDocPanel = 0;
};

extern CMainFrame* g_pMainFrame;
