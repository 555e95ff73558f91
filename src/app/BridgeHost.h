// The window.external of one document window's three panes: a page's call
// (the JSON text its script hands to window.prompt, see render/PageBridge.h)
// is read, answered by the bridge of the calling pane, and what only the
// desktop can do is done here: the request (a picker, printing, opening a
// template), the edits of the window's other panes, the document refresh,
// the crash copy once the answers changed. The reply goes back to the script.
#pragma once

#include "render/PageBridge.h"

#include <QString>

#include <memory>

class CKveldDoc;
class DocumentWindow;
class WebPane;

class BridgeHost {
public:
    BridgeHost(DocumentWindow& window, CKveldDoc& doc, CPageBridge::SwitchesSource switches);
    ~BridgeHost();
    BridgeHost(const BridgeHost&) = delete;
    BridgeHost& operator=(const BridgeHost&) = delete;

    // One call of a page shown in `pane`; "" when the call cannot be read.
    QString OnCall(WebPane& pane, const QString& json);
    // The window's switches, as the pages are built with them.
    PageSwitches Switches() const;
    // The data-entry pane's page reported its snapshot (its focus moved).
    void OnDataEntryReport(const FocusReport& report);

private:
    void ApplyReply(WebPane& caller, BridgeReply& reply);
    // Keeps the latest snapshot of the data-entry pane's page, which the
    // menu's page change reads back before the page is replaced; only of a
    // page shown whole that is still the document's current page.
    void KeepDataEntryPage(const PageSnapshot& page);
    std::optional<PageSnapshot> DataEntryPageToReadBack() const;

    struct KeptPage {
        PageSnapshot page;
        int loadSerial = 0;
        int pageNumber = 0;
    };
    DocumentWindow& m_window;
    CKveldDoc& m_doc;
    std::optional<KeptPage> m_dataEntryPage;
    // The load of the data-entry pane whose page a call has replaced: its
    // reports no longer count.
    int m_replacedLoad = -1;
    std::unique_ptr<CPageBridge> m_bridges[3];  // menu, data-entry, document pane
};
