#include "app/WebPane.h"

#include "app/Bridge.h"
#include "app/Log.h"
#include "render/PageBridge.h"
#include "render/PageCompat.h"
#include "app/PageScheme.h"
#include "platform/CString.h"
#include "app/QtText.h"
#include "platform/Convert.h"
#include "desk/MessageBox.h"
#include "web/Refusals.h"

#include <QChildEvent>
#include <QCoreApplication>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QQuickWindow>
#include <QTimer>
#include <QToolTip>
#include <QWebEngineContextMenuRequest>
#include <QWebEngineNewWindowRequest>
#include <QWheelEvent>

#include <algorithm>

std::function<void(QMenu&, const QPoint&)> WebPane::s_showContextMenu = [](QMenu& menu, const QPoint& at) {
    menu.popup(at);
};

namespace {

int g_nextPaneId = 0;

// A page's call too large for the program: nothing of it is stored, and the
// user hears why.
void RefuseLargeCall(qint64 length) {
    LogRefused(QStringLiteral("call refused: %1 characters (the limit is %2)").arg(length).arg(kBridgeCallLimit));
    AfxMessageBox(FromQString(QStringLiteral("Введённый текст слишком велик: поле вмещает около "
                                             "%1 миллионов знаков. Он не сохранён, прежний ответ остался без изменений.")
                                  .arg(kBridgeCallLimit / (1024 * 1024))),
                  MB_OK | MB_ICONWARNING);
}

} // namespace

BridgePage::BridgePage(WebPane* pane) : QWebEnginePage(PaneProfile(), pane), m_pane(pane) {
    // A new window (window.open, a link with a target) is offered to the
    // desktop's browser when the engine takes it for the user's; a script in
    // the page's own mouse or key handler passes for the user, so the user
    // is asked first.
    connect(this, &QWebEnginePage::newWindowRequested, this, [this](QWebEngineNewWindowRequest& request) {
        m_pane->m_gate->OfferAddress(m_pane, request.requestedUrl(), request.isUserInitiated(),
                                     QStringLiteral("new window"));
    });
}

bool BridgePage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) {
    if (isMainFrame && url == m_expected) return true;
    // The pane never leaves its page. A link followed just after the user's
    // click or key is offered to the desktop's browser, the user asked
    // first: a script's a.click() or change of location arrives alike.
    const bool clicked = type == NavigationTypeLinkClicked && m_pane->UserActedRecently();
    m_pane->m_gate->OfferAddress(m_pane, url, clicked, QStringLiteral("navigation"));
    return false;
}

void BridgePage::javaScriptAlert(const QUrl&, const QString& msg) {
    const PageGate::CallScope call(m_pane->m_gate);
    AfxMessageBox(FromQString(msg), MB_OK);
}

bool BridgePage::javaScriptConfirm(const QUrl&, const QString& msg) {
    const PageGate::CallScope call(m_pane->m_gate);
    return AfxMessageBox(FromQString(msg), MB_OKCANCEL) == IDOK;
}

void BridgePage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message, int line,
                                          const QString& source) {
    if (level == InfoMessageLevel) return;
    const QString where = QStringLiteral("%1:%2").arg(LogPrefix(source.section(QLatin1Char('/'), -1), 30)).arg(line);
    if (level == ErrorMessageLevel)
        qCWarning(lcPage).noquote() << "page error at" << where << LogPrefix(message, 200);
    else
        qCInfo(lcPage).noquote() << "page warning at" << where << LogPrefix(message, 200);
}

bool BridgePage::javaScriptPrompt(const QUrl& origin, const QString& msg, const QString& defaultValue,
                                  QString* result) {
    if (origin.scheme() != QLatin1String(kPageScheme)) return false;
    // A box the call raises is a page's (PageGate).
    const PageGate::CallScope call(m_pane->m_gate);
    const bool oversize = static_cast<size_t>(defaultValue.size()) > kBridgeCallLimit;
    if (msg == QLatin1String(kTooLargeMarker) || (oversize && msg == QLatin1String(kBridgeMarker))) {
        *result = QString();
        RefuseLargeCall(oversize ? defaultValue.size() : defaultValue.toLongLong());
        return true;
    }
    if (oversize && msg == QLatin1String(kFocusMarker)) {
        *result = QString();
        LogRefused(QStringLiteral("focus report refused: %1 characters").arg(defaultValue.size()));
        return true;
    }
    if (msg == QLatin1String(kFocusMarker)) {
        const FocusReport report = ParseFocusReport(defaultValue.toStdString());
        m_pane->m_editableFocus = report.editable;
        m_pane->m_focusId = ToQString(report.id);
        if (m_pane->m_onFocusReport) m_pane->m_onFocusReport(*m_pane, report);
        *result = QString();
        return true;
    }
    if (msg == QLatin1String(kBridgeMarker)) {
        *result = m_pane->m_onBridgeCall ? m_pane->m_onBridgeCall(*m_pane, defaultValue) : QString();
        return true;
    }
    return false;
}

QWebEnginePage* BridgePage::createWindow(WebWindowType) { return nullptr; }

WebPane::WebPane(PaneRole role, QWidget* parent)
    : QWebEngineView(parent), m_role(role), m_id(++g_nextPaneId), m_page(new BridgePage(this)) {
    setPage(m_page);
    connect(m_page, &QWebEnginePage::renderProcessTerminated, this,
            [this](QWebEnginePage::RenderProcessTerminationStatus status, int exitCode) {
                if (status == QWebEnginePage::NormalTerminationStatus) return;
                qCWarning(lcPage) << "the renderer of pane" << m_id << "died: status" << int(status) << "exit code"
                                  << exitCode;
            });
    connect(m_page, &QWebEnginePage::loadFinished, this, [this](bool) {
        if (!m_loading) return;
        m_loading = false;
        WatchFocusProxy();
        emit pageShown();
        if (m_hasPending) {
            m_hasPending = false;
            RunPatch(std::exchange(m_pendingBody, QString()));
        }
    });
    connect(m_page, &QWebEnginePage::renderProcessTerminated, this,
            [this](QWebEnginePage::RenderProcessTerminationStatus, int) {
                m_loading = false;
                m_hasPending = false;
                m_pendingBody.clear();
                m_editableFocus = false;
                // Loaded again from the event loop, not inside the signal.
                QTimer::singleShot(0, this, [this] { emit rendererDied(); });
            });
}

WebPane::~WebPane() {
    // The page goes before the profile it uses.
    m_closing = true;
    m_onBridgeCall = nullptr;
    m_onPaneKey = nullptr;
    m_onFocusReport = nullptr;
    if (PanePageHandler()) PanePageHandler()->Drop(PaneSite(m_id));
    setPage(nullptr);
    delete m_page;
}

void WebPane::LoadHtmlText(const CString& html) {
    const std::string page = MendPageForChromium(WideToUtf8(html.str()));
    m_hasPending = false;
    m_pendingBody.clear();
    m_sentNumber = 0;
    m_loading = true;
    ++m_loadSerial;
    m_keysSent = 0;
    m_changePending = false;
    m_editableFocus = false;
    m_page->m_expected = PanePageHandler()->Store(PaneSite(m_id), QByteArray::fromStdString(page), m_pictures);
    m_page->load(m_page->m_expected);
}

QString WebPane::BodyHtml(const CString& html) {
    std::string body = WideToUtf8(html.str());
    MendBodyForChromium(body);
    BreakLongWords(body);
    return QString::fromUtf8(body.data(), static_cast<qsizetype>(body.size()));
}

void WebPane::RefreshBody(const CString& html) {
    if (html.str() != m_bodySource) {
        m_bodyText = BodyHtml(html);
        m_bodySource = html.str();
    }
    const QString text = m_bodyText;
    if (m_loading) {
        m_hasPending = true;
        m_pendingBody = text;
        return;
    }
    RunPatch(text);
}

void WebPane::PutPreparedBody(const QString& html, int from, const QString& change) {
    // The text RefreshBody keeps for a rebuild given again is not this one.
    m_bodySource.clear();
    m_bodyText.clear();
    if (m_loading || from <= 0 || from != m_sentNumber || change.isNull()) {
        if (m_loading) {
            m_hasPending = true;
            m_pendingBody = html;
            return;
        }
        RunPatch(html);
        return;
    }
    const int number = ++m_lastNumber;
    m_sentBody = html;
    m_sentNumber = number;
    RunBodyCall(ChangeBodyCall(number, from, change), number, true);
}

void WebPane::RunPatch(const QString& html) {
    // Only what changed from the text the page was given last goes to it.
    const int number = ++m_lastNumber;
    const bool change = m_sentNumber > 0;
    const QString call = change ? ChangeBodyCall(number, m_sentNumber, m_sentBody, html) : PutBodyCall(number, html);
    m_sentBody = html;
    m_sentNumber = number;
    RunBodyCall(call, number, change);
}

void WebPane::RunBodyCall(const QString& call, int number, bool change) {
    m_page->runJavaScript(call, [this, number, change](const QVariant& applied) {
        if (m_closing) return;
        if (change && !applied.toBool()) {
            // The page holds another text (a page call put a body in): the
            // whole text, unless a later rebuild is on its way and does it.
            if (number == m_sentNumber) {
                m_sentNumber = 0;
                RunPatch(m_sentBody);
            }
            return;
        }
        emit bodyRefreshed();
    });
}

void WebPane::SetZoomPercent(int percent) {
    // 0 (an emptied field of the zoom dialog) is no zoom at all: the pane
    // keeps the one it has.
    if (percent <= 0) return;
    setZoomFactor(std::clamp(percent, 25, 500) / 100.0);
}

WebPane::PaneKey WebPane::PaneKeyOf(const QKeyEvent& event) {
    const Qt::KeyboardModifiers mods = event.modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    const int key = event.key();
    if (mods == Qt::ControlModifier) {
        switch (key) {
        case Qt::Key_A: return KeyBlocked;
        case Qt::Key_L: return KeyLibrary;
        case Qt::Key_O: return KeyOpen;
        case Qt::Key_S: return KeySaveForWord;
        case Qt::Key_W: return KeyOpenInWord;
        default: break;
        }
    }
    if (mods == (Qt::ControlModifier | Qt::ShiftModifier) && key == Qt::Key_I) return KeyToggleFind;
    // The browser's own refresh and zoom keys do nothing.
    if (key == Qt::Key_F5) return KeyBlocked;
    if ((mods & Qt::ControlModifier) &&
        (key == Qt::Key_0 || key == Qt::Key_Plus || key == Qt::Key_Equal || key == Qt::Key_Minus))
        return KeyBlocked;
    return KeyNone;
}

namespace {
// Editing keys that a text field takes before the menus' shortcuts.
bool IsEditingKey(const QKeyEvent& event) {
    const Qt::KeyboardModifiers mods = event.modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    const int key = event.key();
    if (mods == Qt::ControlModifier)
        return key == Qt::Key_X || key == Qt::Key_C || key == Qt::Key_V || key == Qt::Key_Z || key == Qt::Key_Y ||
               key == Qt::Key_Insert;
    if (mods == Qt::ShiftModifier) return key == Qt::Key_Delete || key == Qt::Key_Insert;
    return false;
}
} // namespace

bool WebPane::UserActedRecently() const { return m_lastInput.isValid() && m_lastInput.elapsed() < 2000; }

bool WebPane::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_watched) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            m_gate->UserActed();
            m_lastInput.start();
            break;
        case QEvent::MouseButtonRelease:
        case QEvent::KeyRelease:
            m_lastInput.start();
            break;
        case QEvent::ShortcutOverride: {
            auto* key = static_cast<QKeyEvent*>(event);
            if (PaneKeyOf(*key) != KeyNone || (m_editableFocus && IsEditingKey(*key))) {
                event->accept();
                return true;
            }
            break;
        }
        case QEvent::KeyPress: {
            m_gate->UserActed();
            m_lastInput.start();
            auto* key = static_cast<QKeyEvent*>(event);
            const PaneKey paneKey = PaneKeyOf(*key);
            if (paneKey == KeyNone) {
                ++m_keysSent;
                break;
            }
            if (paneKey != KeyBlocked && m_onPaneKey) m_onPaneKey(*this, paneKey);
            return true;
        }
        case QEvent::Wheel:
            if (static_cast<QWheelEvent*>(event)->modifiers() & Qt::ControlModifier) return true;
            break;
        default: break;
        }
    }
    return QWebEngineView::eventFilter(watched, event);
}

bool WebPane::event(QEvent* event) {
    if (event->type() == QEvent::ChildAdded || event->type() == QEvent::ChildPolished)
        QTimer::singleShot(0, this, &WebPane::WatchFocusProxy);
    if (event->type() == QEvent::ToolTip) {
        // The engine gives the view the page's title attribute as it stands,
        // which Qt would show as rich text (a picture in it loads): shown as
        // text.
        if (toolTip().isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), PlainToolTip(toolTip()), this);
        return true;
    }
    return QWebEngineView::event(event);
}

void WebPane::WatchFocusProxy() {
    QWidget* proxy = focusProxy();
    if (!proxy || proxy == m_watched) return;
    if (m_watched) m_watched->removeEventFilter(this);
    m_watched = proxy;
    proxy->installEventFilter(this);
}

void WebPane::contextMenuEvent(QContextMenuEvent* event) {
    event->accept();
    // The browser's own menu (cut, copy, paste, in the program's language) on
    // the page's text fields that have an id (the questions of an interview
    // page); nothing elsewhere, and nothing in the menu pane.
    if (m_role == PaneRole::Menu) return;
    QWebEngineContextMenuRequest* request = lastContextMenuRequest();
    if (!request || !request->isContentEditable() || !m_editableFocus || m_focusId.isEmpty()) return;
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (s_showContextMenu) s_showContextMenu(*menu, event->globalPos());
    if (!menu->isVisible()) menu->deleteLater();
}

void PrepareWebEngine(int argc, char** argv) {
    RegisterPageScheme();
    ContainWebEngine(argc, argv);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    if (!qEnvironmentVariableIsSet("QT_QUICK_BACKEND")) QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}
