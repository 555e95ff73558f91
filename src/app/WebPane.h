// One of the three web panes of a document window: the menu pane, the
// data-entry pane or the document pane. Pages come from memory through the
// program's scheme; the page may go nowhere else (a link to the web opens in
// the desktop's browser instead); window.external calls of the page reach the
// pane's own document window; the pane's keys are caught on the view's focus
// proxy before Chromium sees them; the context menu is the browser's own on
// the page's text fields and nothing elsewhere.
#pragma once

#include "app/PageGate.h"
#include "web/PageServer.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <functional>
#include <memory>
#include <string>

class CString;
struct FocusReport;
class QKeyEvent;
class QMenu;

enum class PaneRole { Menu, DataEntry, Document };

// Sets the web engine up as the panes need it; must run before the
// QApplication is made, with the program's arguments: the program's scheme
// registered, the engine's switches that contain every page, OpenGL contexts
// shared, and Qt's scene graph, which puts the pages' frames on the screen,
// drawing in software (set QT_QUICK_BACKEND to choose another). The pages
// are drawn by the browser engine in software anyway; an OpenGL scene graph
// only copies its frames, and under a display with no graphics hardware (a
// software OpenGL) it doubles the program's start and adds tens of
// milliseconds to every change shown.
void PrepareWebEngine(int argc, char** argv);

class WebPane;

class BridgePage : public QWebEnginePage {
    Q_OBJECT
public:
    explicit BridgePage(WebPane* pane);
    // The address the pane itself is loading: the only navigation accepted.
    QUrl m_expected;

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    bool javaScriptPrompt(const QUrl& origin, const QString& msg, const QString& defaultValue,
                          QString* result) override;
    // Nothing opens a window of the program's own; a new window the user
    // asked for is offered to the desktop's browser (PageGate::OfferAddress).
    QWebEnginePage* createWindow(WebWindowType type) override;
    // A page's alert and confirm are boxes its calls raise (PageGate).
    void javaScriptAlert(const QUrl& origin, const QString& msg) override;
    bool javaScriptConfirm(const QUrl& origin, const QString& msg) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message, int line,
                                  const QString& source) override;

private:
    WebPane* m_pane;
};

class WebPane : public QWebEngineView {
    Q_OBJECT
public:
    WebPane(PaneRole role, QWidget* parent = nullptr);
    ~WebPane() override;

    PaneRole Role() const { return m_role; }

    // Shows a whole page (HTML as the engine builds it).
    void LoadHtmlText(const CString& html);
    // Puts new HTML into the body of the page shown, replacing only what
    // changed; waits for a page still loading.
    void RefreshBody(const CString& html);
    // The body text the page was given last and its number (0: none since
    // the page was loaded, or a page is loading: the next goes whole), for
    // a change prepared elsewhere (DocumentPaneBuild).
    int SentBodyNumber() const { return m_loading ? 0 : m_sentNumber; }
    const QString& SentBody() const { return m_sentBody; }
    // Puts a body made ready elsewhere (BodyHtml) into the page: as the
    // prepared change `change` (ChangeBodyArguments) when the page still
    // holds the text numbered `from`, else as RefreshBody would.
    void PutPreparedBody(const QString& html, int from, const QString& change);
    // HTML a page's call puts into its body or one of its elements, mended
    // as every page the panes show (render/PageCompat.h).
    static QString BodyHtml(const CString& html);
    // The zoom in percent, within what Chromium allows (25 to 500); 0 or
    // less changes nothing.
    void SetZoomPercent(int percent);
    // A page is on its way: loading, or a page change asked for that first
    // reads the page shown back.
    bool IsLoading() const { return m_loading || m_changePending; }
    // The page shown is being replaced by a load now.
    bool IsLoadingPage() const { return m_loading; }
    // A page change was asked for; the next LoadHtmlText ends the wait.
    void MarkPageChangePending() { m_changePending = true; }
    // The focus is in a text field of the page (the page reports it).
    bool EditableFocus() const { return m_editableFocus; }
    // A key or a mouse button was pressed in the pane just now.
    bool UserActedRecently() const;

    // What the pages of the pane's document may still put before the user
    // (an address to open, a box); shared by the panes of one document.
    std::shared_ptr<PageGate> m_gate = std::make_shared<PageGate>();
    // Which pictures the pane's pages may show: the document window's
    // document's (DocumentResolvedPicture).
    PageServer::PictureCheck m_pictures;
    // What the document window does with the pane's calls and keys.
    std::function<QString(WebPane&, const QString& json)> m_onBridgeCall;
    // A key of the pane's own (see PaneKeyOf); true when it acted.
    std::function<void(WebPane&, int key)> m_onPaneKey;
    // The page reported where its focus went (on every focus change), with
    // its snapshot.
    std::function<void(WebPane&, const FocusReport& report)> m_onFocusReport;
    // Counts the pages loaded: a page's snapshot belongs to one load.
    int LoadSerial() const { return m_loadSerial; }
    // The keys sent to the page shown since it was loaded.
    int KeysSent() const { return m_keysSent; }

    // Shows the pane's context menu at a point of the screen (the menu goes
    // when closed); tests replace it.
    static std::function<void(QMenu&, const QPoint&)> s_showContextMenu;

    // Keys the panes act on themselves, as the document window sees them.
    enum PaneKey { KeyNone, KeyToggleFind, KeyLibrary, KeyOpen, KeySaveForWord, KeyOpenInWord, KeyBlocked };
    static PaneKey PaneKeyOf(const QKeyEvent& event);

signals:
    // A page load or a body refresh has reached the page.
    void pageShown();
    void bodyRefreshed();
    // The renderer process of the page ended (crashed or was killed): the
    // pane is blank until it loads a page again.
    void rendererDied();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class BridgePage;
    void WatchFocusProxy();
    void RunPatch(const QString& html);
    void RunBodyCall(const QString& call, int number, bool change);

    PaneRole m_role;
    int m_id;
    bool m_loading = false;
    int m_loadSerial = 0;
    int m_keysSent = 0;
    bool m_changePending = false;
    bool m_hasPending = false;
    QString m_pendingBody;
    // The body text last sent to the page and its number (0: none since the
    // page was loaded, the next goes whole).
    QString m_sentBody;
    // The HTML last made ready for the page and its text there: a rebuild
    // that gives the same HTML again (a key's second report) reuses it.
    std::wstring m_bodySource;
    QString m_bodyText;
    int m_sentNumber = 0;
    int m_lastNumber = 0;
    bool m_closing = false;
    bool m_editableFocus = false;
    QString m_focusId;
    QPointer<QWidget> m_watched;
    QElapsedTimer m_lastInput;
    BridgePage* m_page;
};
