#include "app/BridgeHost.h"

#include "app/WebPane.h"
#include "app/Log.h"
#include "desk/InterviewReading.h"
#include "desk/SettingsTable.h"
#include "model/KveldDoc.h"
#include "platform/BuildInterrupt.h"
#include "platform/Settings.h"
#include "platform/WorkGuard.h"

#include <QTimer>

namespace {

// Requests whose text goes back to the script in place of the result.
bool RequestReturnsText(HostRequest::Kind kind) {
    return kind != HostRequest::Kind::Print && kind != HostRequest::Kind::OpenTemplate;
}

} // namespace

BridgeHost::BridgeHost(BridgeWindow& window, CKveldDoc& doc, CPageBridge::SwitchesSource switches)
    : m_window(window), m_doc(doc) {
    m_bridges[0] = std::make_unique<CPageBridge>(doc, PaneKind::Menu, switches);
    m_bridges[1] = std::make_unique<CPageBridge>(doc, PaneKind::DataEntry, switches);
    m_bridges[2] = std::make_unique<CPageBridge>(doc, PaneKind::Document, switches);
}

BridgeHost::~BridgeHost() = default;

PageSwitches BridgeHost::Switches() const { return m_bridges[1]->Switches(); }

QString BridgeHost::OnCall(WebPane& pane, const QString& json) {
    // A dialog opened by the call may run the event loop meanwhile: the
    // window must outlive the call (a close waits for it).
    CWorkInProgress work(m_doc.m_work);
    const int index = pane.Role() == PaneRole::Menu ? 0 : pane.Role() == PaneRole::DataEntry ? 1 : 2;
    CString error;
    std::optional<BridgeCall> call = ParseBridgeCall(json.toStdString(), &error);
    if (!call) {
        qCWarning(lcBridge).noquote() << "a call that cannot be read:" << LogPrefix(error, 120);
        return QString();
    }
    BridgeCall& c = *call;
    if (index == 1) KeepDataEntryPage(c.page);
    if (index == 0) c.dataEntryPage = DataEntryPageToReadBack();
    // What the document is built from as it stood before the call: a call
    // of the data-entry page that leaves it as it was (the key-up report of
    // a key already reported as typed text, a key that moves the caret)
    // changed nothing, and the document pane is not built again for it.
    std::optional<InterviewReading> before;
    if (index == 1) before.emplace(m_doc);
    BridgeReply reply;
    try {
        reply = m_bridges[index]->Handle(c);
    } catch (const CBuildInterrupted&) {
        return QString();  // the program is ending
    }
    for (const PageEdit& edit : reply.edits) {
        const bool dataEntry = edit.target == EditTarget::DataEntryPane || (index == 1 && edit.target == EditTarget::Caller);
        if (edit.kind == PageEdit::Kind::Page && dataEntry) {
            m_replacedLoad = m_window.DataEntryPane()->LoadSerial();
            m_dataEntryPage.reset();
        }
    }
    for (const CString& line : reply.log) qCWarning(lcBridge).noquote() << LogPrefix(line, 200);
    // A request may still write answers (the search for requisites): only a
    // call without one is judged here.
    if (before && !reply.request && reply.documentChanged && before->Unchanged(m_doc)) {
        reply.documentChanged = false;
        reply.refreshDocument = false;
    }
    ApplyReply(pane, reply);
    if (reply.documentChanged) m_window.NoteDocumentChanged();
    return QString::fromStdString(ScriptReplyJson(reply));
}

void BridgeHost::OnDataEntryReport(const FocusReport& report) {
    if (report.page) KeepDataEntryPage(*report.page);
}

void BridgeHost::KeepDataEntryPage(const PageSnapshot& page) {
    const WebPane* pane = m_window.DataEntryPane();
    if (pane->IsLoading() || pane->LoadSerial() == m_replacedLoad) return;
    m_dataEntryPage = KeptPage{page, pane->LoadSerial(), m_doc.m_nCurPage};
}

std::optional<PageSnapshot> BridgeHost::DataEntryPageToReadBack() const {
    const WebPane* pane = m_window.DataEntryPane();
    if (!m_dataEntryPage || pane->IsLoading() || pane->LoadSerial() != m_dataEntryPage->loadSerial ||
        m_dataEntryPage->pageNumber != m_doc.m_nCurPage)
        return std::nullopt;
    return m_dataEntryPage->page;
}

void BridgeHost::ApplyReply(WebPane& caller, BridgeReply& reply) {
    if (reply.request) {
        const CString text = m_window.HandleHostRequest(*reply.request);
        if (RequestReturnsText(reply.request->kind)) reply.result = text;
    }
    // The calling page's own edits go back with the reply; the other panes
    // of the window are changed here.
    for (const PageEdit& edit : reply.edits) {
        WebPane* target = edit.target == EditTarget::Caller          ? &caller
                          : edit.target == EditTarget::DataEntryPane ? m_window.DataEntryPane()
                          : edit.target == EditTarget::DocumentPane  ? m_window.DocumentPane()
                                                                     : m_window.MenuPane();
        if (edit.kind == PageEdit::Kind::Body && target != &caller) {
            target->RefreshBody(edit.text);
        } else if (edit.kind == PageEdit::Kind::Page && target == m_window.DataEntryPane()) {
            // The data-entry pane reads its page back first and shows the
            // page the call made current, built then.
            m_window.ShowPage(m_doc.m_nCurPage);
        } else if (edit.kind == PageEdit::Kind::Page) {
            // A whole new page waits until the calling script has returned.
            const int zoom = m_window.ZoomOf(edit.zoom);
            QTimer::singleShot(0, target, [target, zoom, html = edit.text] {
                target->LoadHtmlText(html);
                target->SetZoomPercent(zoom);
            });
        }
    }
    if (reply.previewZoom) SetSettingInt(settings::kPreviewZoom, *reply.previewZoom);
    if (reply.reloadDocumentPane)
        m_window.ReloadDocumentPaneLater();
    else if (reply.refreshDocument)
        m_window.RequestDocumentRefresh();
}
