// The main window: menus, the toolbar of nine buttons, one tab per open
// document window, and the pane layout every document window reads (three
// zooms, two column widths, whether the document column is shown), read
// from the settings when the window is made and written when it closes. It
// is the host its document windows know (DocumentHost) and keeps the open
// ones that the "Окна" dialog works on (DocumentWindows).
#pragma once

#include "app/DocumentHost.h"
#include "app/DocumentWindows.h"
#include "desk/SettingsTable.h"
#include "platform/WinTypes.h"

#include <QList>
#include <QMainWindow>
#include <QPointer>

class CompanySearchSwitch;
class DocumentWindow;
class HostRequestHandlers;
class QAction;
class QIcon;
class QMenu;
class QTabWidget;
class QToolBar;
class QToolButton;

// The program's icon: the main window, every dialog and the About box carry
// it (the same picture as the menu entry's).
QIcon ProgramIcon();

// (Logical dots per inch of the main window + 4) / 100: 1.0 at 96.
extern float g_fTextScale;

class MainWindow : public QMainWindow, public DocumentHost, public DocumentWindows {
    Q_OBJECT
public:
    // The switch and the request handlers are the program's; its document
    // windows reach them through this window (DocumentHost).
    MainWindow(CompanySearchSwitch& findByInn, const HostRequestHandlers& requests);
    ~MainWindow() override;

    // The zooms and column widths of the document windows (the two
    // switches are kept by m_bShowDocPanel and m_bShowToolbar).
    LayoutSettings m_layout;
    BYTE m_bShowDocPanel = 0;  // the document column is shown: the panes separated
    bool m_bShowToolbar = true;
    int m_bLargeDialog = 0;
    bool PanesSeparated() const override { return m_bShowDocPanel != 0; }
    const LayoutSettings& Layout() const override { return m_layout; }
    float TextScale() const override { return g_fTextScale; }
    QWidget& HostWindow() override { return *this; }
    CompanySearchSwitch& FindByInn() override { return m_findByInn; }
    CString HandleRequest(DocumentWindow& window, const HostRequest& request) override;

    // Opens the file in a new document window, or brings the window that
    // already shows that file (by its canonical path) to the front. A file
    // that cannot be opened says why; null then. A file whose window is
    // closing opens again once the close has written it back (null now).
    DocumentWindow* OpenDocument(const QString& path);
    // Brings the window of an open document whose file name without
    // ".ordv" is the title (letter case ignored) to the front.
    bool ActivateDocumentByTitle(const QString& title);
    DocumentWindow* FindDocument(const QString& path) const;
    DocumentWindow* ActiveDocument() const override;
    QList<DocumentWindow*> Documents() const override;
    // Closes one document window, writing the document back (see
    // DocumentWindow::RequestClose); the tab goes once the close has ended.
    void CloseDocument(DocumentWindow* window) override;
    // Closes every document window and then the main window (the Exit
    // command, the program told to end). A document that the user keeps
    // open stops it: exitStopped then. With nobody to ask (canAsk false)
    // nothing stops it: once no close is under way the main window closes,
    // a window kept open (its question was shown) keeping its crash copy.
    void EndProgram(bool canAsk);
    // A document's close is under way (writing back, or asking).
    bool Closing() const;
    // The program is told to end: every document whose crash copy is older
    // than its answers writes it now, saying it was left by a program told
    // to end (DocumentWindow::FlushTempCopyForProgramEnd).
    void FlushTempCopiesForProgramEnd();
    void ActivateDocument(DocumentWindow* window) override;

    // Commands.
    void OnDocumentLibrary() override;
    void OnHelp();
    void OnFeedback();
    void OnFileOpen() override;
    void OnTogglePanels();
    void OnViewToolbar();
    void OnZoomAndPanels();
    void OnAddDocument();
    void OnAbout();
    // "Окна": the open documents, to bring one to the front or close some.
    void OnWindowManager();

    QToolBar* ToolBar() const { return m_toolbar; }
    QAction* TogglePanelsAction() const { return m_togglePanels; }
    QTabWidget* Tabs() const { return m_tabs; }
    // The button at the corner of the tabs whose menu lists the open
    // documents (the one shown checked) and ends with "&Windows...".
    QToolButton* DocumentMenuButton() const { return m_documentMenuButton; }

signals:
    // Every document was closed and the main window closed: the program ends.
    void exited();
    // A document was kept open: the program goes on.
    void exitStopped();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void ReadLayoutSettings();
    void WriteLayoutSettings();
    void ReadRecentFiles();
    void WriteRecentFiles();
    void CreateActions();
    void UpdateMenus();
    void FillDocumentMenu();
    void OpenNamedDocument(const QString& path, const QString& title);
    void OnCloseFinished(DocumentWindow* window, bool closed);
    void DeleteClosedWindow(QPointer<DocumentWindow> window);
    void FinishExitIfSettled();

    CompanySearchSwitch& m_findByInn;
    const HostRequestHandlers& m_requests;
    QTabWidget* m_tabs;
    QToolBar* m_toolbar;
    QToolButton* m_documentMenuButton;
    QMenu* m_documentMenu;
    QMenu* m_recentMenu = nullptr;
    QAction* m_library;
    QAction* m_open;
    QAction* m_saveForWord;
    QAction* m_openInWord;
    QAction* m_print;
    QAction* m_preview;
    QAction* m_format;
    QAction* m_zoomPanels;
    QAction* m_togglePanels;
    QAction* m_viewToolbar;
    QAction* m_about;
    QAction* m_aboutNoDocument;
    QAction* m_windows;
    QAction* m_feedback;
    QAction* m_addDocument;
    QAction* m_exit;
    QAction* m_exitNoDocument;
    QAction* m_help;
    QAction* m_nextPane;
    QAction* m_previousPane;
    bool m_closing = false;
    bool m_exiting = false;
    bool m_exitCanAsk = true;
    bool m_endWithOpenDocuments = false;
};
