// The window.external of one document window's three panes: a page's call
// (the JSON text its script hands to window.prompt, see render/PageBridge.h)
// is read, answered by the bridge of the calling pane, and what only the
// desktop can do is done here: the request (a picker, printing, opening a
// template), the edits of the window's other panes, the document refresh,
// the crash copy once the answers changed. The reply goes back to the script.
#pragma once

#include "render/PageBridge.h"

#include "platform/CString.h"

#include <QString>

#include <memory>

class CKveldDoc;
class WebPane;
enum class PaneZoom;

// What the bridge host needs of its document window: the three panes, the
// data-entry pane's page change, the zooms, the refresh of the document pane
// and the crash copy, and who serves what the pages ask of the desktop.
class BridgeWindow {
public:
    virtual WebPane* MenuPane() const = 0;
    virtual WebPane* DataEntryPane() const = 0;
    virtual WebPane* DocumentPane() const = 0;
    // The data-entry pane reads its page back, then shows page n.
    virtual void ShowPage(int n) = 0;
    virtual int ZoomOf(PaneZoom zoom) const = 0;
    virtual void NoteDocumentChanged() = 0;
    virtual void RequestDocumentRefresh() = 0;
    // Rebuilds the document pane in full once the calling script returned.
    virtual void ReloadDocumentPaneLater() = 0;
    // A page's request of the desktop; "" when nobody serves its kind.
    virtual CString HandleHostRequest(const HostRequest& request) = 0;

protected:
    ~BridgeWindow() = default;
};

class BridgeHost {
public:
    BridgeHost(BridgeWindow& window, CKveldDoc& doc, CPageBridge::SwitchesSource switches);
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
    BridgeWindow& m_window;
    CKveldDoc& m_doc;
    std::optional<KeptPage> m_dataEntryPage;
    // The load of the data-entry pane whose page a call has replaced: its
    // reports no longer count.
    int m_replacedLoad = -1;
    std::unique_ptr<CPageBridge> m_bridges[3];  // menu, data-entry, document pane
};
