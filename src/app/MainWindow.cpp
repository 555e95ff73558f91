/*
 * Holds the open documents as tabs, builds the menus and toolbar around the active one, and
 * carries commands to it. Opening goes through OpenDocument, which reuses the tab of a file
 * already open. Closing is asynchronous: RequestClose starts it, and the window's closeFinished
 * signal brings the outcome to OnCloseFinished, which removes the tab or stops an exit. Ending the
 * program is the same path for all tabs at once, steered by m_exiting, m_exitCanAsk and
 * m_endWithOpenDocuments, and closeEvent lets the main window go only when that is done.
 */
#include "app/MainWindow.h"

#include "app/DocumentWindow.h"
#include "app/FormattingDialogs.h"
#include "app/HostRequestHandlers.h"
#include "app/LinkButton.h"
#include "app/ProgramFolders.h"
#include "app/QtText.h"
#include "app/WindowsDialog.h"
#include "desk/SettingsTable.h"
#include "model/KveldDoc.h"
#include "platform/AppFolders.h"
#include "platform/Document.h"
#include "platform/ProductAddresses.h"
#include "desk/MessageBox.h"
#include "platform/Settings.h"
#include "platform/WorkGuard.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

// Stays 1.0 until the MainWindow constructor works it out from the screen's resolution.
float g_fTextScale = 1.0f;

namespace {


// The style's standard icon is used when the desktop's icon theme has none of that name.
QIcon ToolIcon(const char* theme, QStyle::StandardPixmap fallback, const QWidget* widget) {
    return QIcon::fromTheme(QString::fromLatin1(theme), widget->style()->standardIcon(fallback));
}

} // namespace

QIcon ProgramIcon() { return QIcon(QStringLiteral(":/ordovell.svg")); }

CString MainWindow::HandleRequest(DocumentWindow& window, const HostRequest& request) {
    return m_requests.Handle(window, request);
}

MainWindow::MainWindow(CompanySearchSwitch& findByInn, const HostRequestHandlers& requests)
    : m_findByInn(findByInn), m_requests(requests) {
    // Read before the actions and the toolbar are made, because both take their first state from
    // m_bShowToolbar.
    ReadLayoutSettings();
    ReadRecentFiles();
    setWindowTitle(QStringLiteral("Ordovell"));
    QApplication::setWindowIcon(ProgramIcon());
    setWindowIcon(ProgramIcon());
    resize(1280, 800);

    m_tabs = new QTabWidget(this);
    m_tabs->setDocumentMode(true);
    m_tabs->setTabsClosable(true);
    m_tabs->setMovable(true);
    setCentralWidget(m_tabs);
    connect(m_tabs, &QTabWidget::tabCloseRequested, this,
            [this](int index) { CloseDocument(qobject_cast<DocumentWindow*>(m_tabs->widget(index))); });
    // The signal comes for a switched tab and also when adding or removing one changes the current
    // tab. No tab is added in this constructor, so UpdateMenus does not run through it before the
    // actions exist.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this] { UpdateMenus(); });

    // The toolbar below and UpdateMenus use these actions, so they must be made first.
    CreateActions();
    m_documentMenu = new QMenu(this);
    connect(m_documentMenu, &QMenu::aboutToShow, this, &MainWindow::FillDocumentMenu);
    m_documentMenuButton = new QToolButton(m_tabs);
    m_documentMenuButton->setObjectName(QStringLiteral("documentMenu"));
    m_documentMenuButton->setArrowType(Qt::DownArrow);
    m_documentMenuButton->setAutoRaise(true);
    m_documentMenuButton->setPopupMode(QToolButton::InstantPopup);
    m_documentMenuButton->setMenu(m_documentMenu);
    m_documentMenuButton->setToolTip(QStringLiteral("Открытые документы"));
    m_tabs->setCornerWidget(m_documentMenuButton, Qt::TopRightCorner);
    m_toolbar = addToolBar(QStringLiteral("Панель инструментов"));
    m_toolbar->setObjectName(QStringLiteral("toolbar"));
    m_toolbar->setMovable(false);
    m_toolbar->setIconSize(QSize(24, 24));
    m_toolbar->setStyleSheet(QStringLiteral("QToolButton { min-width: 44px; min-height: 38px; }"));
    for (QAction* action : {m_library, m_saveForWord, m_openInWord, m_print, m_preview, m_format, m_zoomPanels,
                            m_togglePanels, m_about})
        m_toolbar->addAction(action);
    // The stored state of the toolbar is applied as the window is made.
    m_toolbar->setVisible(m_bShowToolbar);
    // The main window's context menu would list the toolbar's own toggle. Hidden there, it cannot
    // switch the toolbar past OnViewToolbar, which also stores the state and sets the check mark.
    m_toolbar->toggleViewAction()->setVisible(false);
    UpdateMenus();

    // The added 4 makes the usual 96 dpi give exactly 1.0; 120 dpi gives 1.24 and 144 dpi 1.48.
    g_fTextScale = static_cast<float>(logicalDpiY() + 4) / 100.0f;
    m_bLargeDialog = ReadLargeDialog(g_fTextScale);
}

MainWindow::~MainWindow() {
    // The documents are deleted here, while this object's members still exist; left to the base
    // class, they would go only after those members. The loop runs over a copied list, so the tabs
    // vanishing on the way do not disturb it.
    for (DocumentWindow* window : Documents()) delete window;
}

void MainWindow::ReadLayoutSettings() {
    m_layout = LayoutSettings::Load();
    m_bShowDocPanel = m_layout.showDocPanel;
    m_bShowToolbar = m_layout.showToolbar;
}

void MainWindow::WriteLayoutSettings() { m_layout.SaveLayout(); }

void MainWindow::ReadRecentFiles() {
    const std::vector<CString> files = ReadRecentFileList();
    CRecentFileList& list = AfxGetRecentFileList();
    list.RemoveAll();
    // Added from last to first, so that the first file of the stored list is the one added last.
    for (auto it = files.rbegin(); it != files.rend(); ++it) list.Add(*it);
}

void MainWindow::WriteRecentFiles() { WriteRecentFileList(AfxGetRecentFileList().GetFiles()); }

void MainWindow::CreateActions() {
    // Each action belongs to the window and is also added to it, so its shortcut works even while
    // no menu shows it, and clearing the menu bar does not delete it. The pane and help keys
    // depend on this, as they are in no menu.
    auto make = [this](const QString& text, const QKeySequence& key, auto slot) {
        auto* action = new QAction(text, this);
        if (!key.isEmpty()) action->setShortcut(key);
        connect(action, &QAction::triggered, this, slot);
        addAction(action);
        return action;
    };
    m_library = make(QStringLiteral("&Библиотека документов"), QKeySequence(Qt::CTRL | Qt::Key_L),
                     &MainWindow::OnDocumentLibrary);
    m_open = make(QStringLiteral("&Открыть с диска..."), QKeySequence(Qt::CTRL | Qt::Key_O), &MainWindow::OnFileOpen);
    // The document is looked up when the action fires, not when it is made, so the command goes to
    // the tab that is active then.
    m_saveForWord = make(QStringLiteral("Сохранить для MS&Word"), QKeySequence(Qt::CTRL | Qt::Key_S), [this] {
        if (DocumentWindow* w = ActiveDocument()) w->OnSaveForWord();
    });
    m_openInWord = make(QStringLiteral("О&ткрыть в MSWord"), QKeySequence(Qt::CTRL | Qt::Key_W), [this] {
        if (DocumentWindow* w = ActiveDocument()) w->OnOpenInWord();
    });
    m_print = make(QStringLiteral("&Печать..."), QKeySequence(Qt::CTRL | Qt::Key_P), [this] {
        if (DocumentWindow* w = ActiveDocument()) w->OnFilePrint();
    });
    m_preview = make(QStringLiteral("П&редварительный просмотр"), QKeySequence(Qt::CTRL | Qt::Key_R), [this] {
        if (DocumentWindow* w = ActiveDocument()) w->OnFilePrintPreview();
    });
    m_format = make(QStringLiteral("&Оформление документа"), QKeySequence(), [this] {
        if (DocumentWindow* w = ActiveDocument()) w->OnDocumentFormat();
    });
    m_zoomPanels = make(QStringLiteral("&Масштаб и размер панелей"), QKeySequence(), &MainWindow::OnZoomAndPanels);
    m_togglePanels = make(QStringLiteral("&Совместить/разделить панели"), QKeySequence(), &MainWindow::OnTogglePanels);
    m_viewToolbar = make(QStringLiteral("Панель &инструментов"), QKeySequence(), &MainWindow::OnViewToolbar);
    m_viewToolbar->setCheckable(true);
    // Setting the check mark emits toggled, not triggered, so the handler does not run here.
    m_viewToolbar->setChecked(m_bShowToolbar);
    m_about = make(QStringLiteral("&О программе Ordovell"), QKeySequence(), &MainWindow::OnAbout);
    m_aboutNoDocument = make(QStringLiteral("&О программе"), QKeySequence(), &MainWindow::OnAbout);
    m_windows = make(QStringLiteral("&Windows..."), QKeySequence(), &MainWindow::OnWindowManager);
    m_feedback = make(QStringLiteral("&Предложить изменение документа"), QKeySequence(), &MainWindow::OnFeedback);
    m_addDocument = make(QStringLiteral("&Добавить документ"), QKeySequence(), &MainWindow::OnAddDocument);
    m_exit = make(QStringLiteral("&Выход"), QKeySequence(Qt::CTRL | Qt::Key_X), [this] { EndProgram(true); });
    // Ctrl+X closes the program from every window (m_exit's shortcut); the
    // menu without a document names no key.
    m_exitNoDocument = make(QStringLiteral("В&ыход"), QKeySequence(), [this] { EndProgram(true); });
    m_help = make(QStringLiteral("Справка"), QKeySequence(Qt::Key_F1), &MainWindow::OnHelp);
    // Unlike the document commands, this action stays enabled with no document open, so the null
    // check is what keeps F6 harmless then.
    m_nextPane = make(QStringLiteral("Следующая панель"), QKeySequence(Qt::Key_F6), [this] {
        if (DocumentWindow* w = ActiveDocument()) w->FocusNextPane(false);
    });
    m_previousPane = make(QStringLiteral("Предыдущая панель"), QKeySequence(Qt::SHIFT | Qt::Key_F6), [this] {
        if (DocumentWindow* w = ActiveDocument()) w->FocusNextPane(true);
    });

    m_library->setIcon(ToolIcon("folder-documents", QStyle::SP_DirHomeIcon, this));
    m_saveForWord->setIcon(ToolIcon("document-save-as", QStyle::SP_DialogSaveButton, this));
    m_openInWord->setIcon(ToolIcon("document-export", QStyle::SP_FileDialogDetailedView, this));
    m_print->setIcon(ToolIcon("document-print", QStyle::SP_FileIcon, this));
    m_preview->setIcon(ToolIcon("document-print-preview", QStyle::SP_FileDialogContentsView, this));
    m_format->setIcon(ToolIcon("format-text-direction-ltr", QStyle::SP_FileDialogInfoView, this));
    m_zoomPanels->setIcon(ToolIcon("zoom-in", QStyle::SP_TitleBarMaxButton, this));
    m_togglePanels->setIcon(ToolIcon("view-split-left-right", QStyle::SP_ToolBarHorizontalExtensionButton, this));
    m_about->setIcon(ToolIcon("help-about", QStyle::SP_MessageBoxInformation, this));
    for (QAction* action : {m_library, m_saveForWord, m_openInWord, m_print, m_preview, m_format, m_zoomPanels,
                            m_togglePanels, m_about}) {
        // The ampersands mark menu access keys and would show in a tip: "&Печать..." becomes
        // "Печать...". The tip is set only here, so that of m_togglePanels keeps naming both
        // directions while UpdateMenus changes its text.
        QString tip = action->text();
        tip.remove(QLatin1Char('&'));
        action->setToolTip(tip);
    }
}

// Rebuilds the whole menu bar for the present state, with one set of menus when a document is
// active and a shorter one when none is. It has to run after anything that changes the active
// document or the state of the panes.
void MainWindow::UpdateMenus() {
    const bool hasDocument = ActiveDocument() != nullptr;
    // The title names the document of the active window.
    setWindowTitle(hasDocument ? QStringLiteral("Ordovell - ") + PlainTitle(ActiveDocument()->ShownTitle()) : QStringLiteral("Ordovell"));
    // Disabling an action also turns off its shortcut and its toolbar button. The library and the
    // about box are left out because they work without a document.
    for (QAction* action : {m_saveForWord, m_openInWord, m_print, m_preview, m_format, m_zoomPanels, m_togglePanels})
        action->setEnabled(hasDocument);
    // The text names what a click will do, so it is the opposite of the present state.
    m_togglePanels->setText(PanesSeparated() ? QStringLiteral("Совместить панели") : QStringLiteral("Разделить панели"));

    QMenuBar* bar = menuBar();
    bar->clear();
    QMenu* file = bar->addMenu(QStringLiteral("&Файл"));
    // The submenu is made anew on each rebuild, by whichever branch below calls addRecent.
    m_recentMenu = nullptr;
    auto addRecent = [this, file] {
        m_recentMenu = file->addMenu(QStringLiteral("Недавние файлы"));
        // Filled each time it opens, so the list is current without a rebuild of the menu bar.
        connect(m_recentMenu, &QMenu::aboutToShow, this, [this] {
            m_recentMenu->clear();
            for (const CString& path : AfxGetRecentFileList().GetFiles()) {
                const QString p = ToQString(path);
                // The shown text goes through PlainMenuText, but the action captures its own copy
                // of the untouched path, which is what gets opened.
                m_recentMenu->addAction(PlainMenuText(p), this, [this, p] { OpenDocument(p); });
            }
            // A placeholder that cannot be chosen stands in for an empty list.
            if (m_recentMenu->isEmpty()) m_recentMenu->addAction(QStringLiteral("(пусто)"))->setEnabled(false);
        });
    };
    // This branch offers opening from disk, which the menu with a document does not list; Ctrl+O
    // still works there, as the action belongs to the window.
    if (!hasDocument) {
        file->addAction(m_library);
        file->addAction(m_open);
        file->addSeparator();
        addRecent();
        file->addSeparator();
        file->addAction(m_exitNoDocument);
        QMenu* help = bar->addMenu(QStringLiteral("&Помощь"));
        help->addAction(m_feedback);
        help->addAction(m_addDocument);
        help->addSeparator();
        help->addAction(m_aboutNoDocument);
        return;
    }
    file->addAction(m_library);
    file->addAction(m_saveForWord);
    file->addAction(m_openInWord);
    file->addSeparator();
    file->addAction(m_print);
    file->addAction(m_preview);
    file->addSeparator();
    addRecent();
    file->addAction(m_exit);
    QMenu* settings = bar->addMenu(QStringLiteral("&Настройка"));
    settings->addAction(m_format);
    settings->addSeparator();
    settings->addAction(m_zoomPanels);
    settings->addAction(m_togglePanels);
    settings->addSeparator();
    settings->addAction(m_viewToolbar);
    QMenu* help = bar->addMenu(QStringLiteral("&Помощь"));
    help->addAction(m_about);
    help->addSeparator();
    help->addAction(m_feedback);
    help->addAction(m_addDocument);
}

// Returns a new list in tab order. Callers rely on its being a copy, since closing or deleting a
// window inside their loops can change the tabs.
QList<DocumentWindow*> MainWindow::Documents() const {
    QList<DocumentWindow*> list;
    for (int i = 0; i < m_tabs->count(); ++i)
        if (auto* w = qobject_cast<DocumentWindow*>(m_tabs->widget(i))) list.append(w);
    return list;
}

// True while at least one document's close is under way and not yet decided.
bool MainWindow::Closing() const {
    for (DocumentWindow* w : Documents())
        if (w->IsClosing()) return true;
    return false;
}

void MainWindow::FlushTempCopiesForProgramEnd() {
    for (DocumentWindow* w : Documents()) w->FlushTempCopyForProgramEnd();
}

// Null when there are no tabs, since the cast of a null widget gives null.
DocumentWindow* MainWindow::ActiveDocument() const { return qobject_cast<DocumentWindow*>(m_tabs->currentWidget()); }

DocumentWindow* MainWindow::FindDocument(const QString& path) const {
    // The canonical path resolves links and relative parts, so two spellings of one file find the
    // same window. It is empty for a file that does not exist, which then matches no window.
    const QString canonical = QFileInfo(path).canonicalFilePath();
    if (canonical.isEmpty()) return nullptr;
    for (DocumentWindow* w : Documents())
        if (w->CanonicalPath() == canonical) return w;
    return nullptr;
}

void MainWindow::ActivateDocument(DocumentWindow* window) {
    m_tabs->setCurrentWidget(window);
    // Raising does not bring back a minimised window, so it is restored first.
    if (isMinimized()) showNormal();
    raise();
    activateWindow();
}

// Shows the file's existing tab or opens a new one. Null means either that opening failed or that
// the file is still being closed and will be opened later, so a caller must not take null for a
// final failure.
DocumentWindow* MainWindow::OpenDocument(const QString& path) {
    if (DocumentWindow* open = FindDocument(path)) {
        if (open->IsClosing()) {
            // Read again once its close has written it back.
            connect(
                open, &DocumentWindow::closeFinished, this,
                [this, path](bool closed) {
                    // Run from the event loop, after the closeFinished handlers: by then
                    // OnCloseFinished has taken the old tab away and FindDocument no longer meets
                    // the closing window. If that close is refused, nothing more is opened, and
                    // OnCloseFinished brings the kept window forward.
                    if (closed) QTimer::singleShot(0, this, [this, path] { OpenDocument(path); });
                },
                Qt::SingleShotConnection);
            return nullptr;
        }
        ActivateDocument(open);
        return open;
    }
    DocumentWindow::OpenFailure failure;
    QString ownCopy;
    DocumentWindow* window = DocumentWindow::Open(*this, path, &failure, &ownCopy);
    if (!window) {
        // The reason carries its heading and the file's name already.
        if (!failure.text.isEmpty()) AfxMessageBox(FromQString(failure.text), failure.type);
        return nullptr;
    }
    m_tabs->addTab(window, PlainMenuText(window->ShownTitle()));
    // Connected once for the life of the window, because a refused close may be followed by
    // another attempt.
    connect(window, &DocumentWindow::closeFinished, this, [this, window](bool closed) { OnCloseFinished(window, closed); });
    m_tabs->setTabToolTip(m_tabs->indexOf(window), PlainToolTip(window->CanonicalPath()));
    ActivateDocument(window);
    UpdateMenus();
    // A crash copy saved as a document of its own opens beside it.
    if (!ownCopy.isEmpty()) OpenDocument(ownCopy);
    // The caller gets the window of the path it asked for, even when the crash copy opened after
    // it and took the front.
    return window;
}

bool MainWindow::ActivateDocumentByTitle(const QString& title) {
    for (DocumentWindow* w : Documents()) {
        // Titles need not be unique: with two alike, the first in tab order is shown.
        if (w->Title().compare(title, Qt::CaseInsensitive) == 0) {
            ActivateDocument(w);
            return true;
        }
    }
    return false;
}

void MainWindow::CloseDocument(DocumentWindow* window) {
    // Only starts the close; the tab stays until OnCloseFinished hears that it went through.
    if (window) window->RequestClose(DocumentWindow::CloseMode::Ask);
}

// Receives the outcome of every close, whether of one tab or of an exit. During an exit it also
// decides whether the program ends, waits for other windows or stops.
void MainWindow::OnCloseFinished(DocumentWindow* window, bool closed) {
    if (closed) {
        // Removing a tab does not delete its page, so the window is hidden and deleted separately.
        m_tabs->removeTab(m_tabs->indexOf(window));
        window->hide();
        DeleteClosedWindow(window);
        UpdateMenus();
        // The last document of an exit is gone: the main window closes from the event loop, not
        // inside this signal's handler.
        if (m_exiting && Documents().isEmpty())
            QTimer::singleShot(0, this, &QWidget::close);
        else if (m_exiting && !m_exitCanAsk)
            FinishExitIfSettled();
        return;
    }
    // A document that stays open is brought to the front, so the user sees which one it was.
    ActivateDocument(window);
    if (!m_exiting) return;
    if (!m_exitCanAsk) {
        // Ending with nobody to ask: a window kept open keeps its crash copy
        // and the program ends once no close is under way.
        FinishExitIfSettled();
        return;
    }
    // One refused close calls off an exit that can ask; documents already closed by it stay
    // closed.
    m_exiting = false;
    emit exitStopped();
}

// Waits until no window is still closing. Each later outcome calls this again, so the last one to
// settle ends the program.
void MainWindow::FinishExitIfSettled() {
    for (DocumentWindow* w : Documents())
        if (w->IsClosing()) return;
    // Lets closeEvent accept although tabs remain; without it, that event would be ignored and
    // start another exit.
    m_endWithOpenDocuments = true;
    QTimer::singleShot(0, this, &QWidget::close);
}

// The guarded pointer turns null if the window is deleted during the wait, for instance with the
// main window, and the retries then stop.
void MainWindow::DeleteClosedWindow(QPointer<DocumentWindow> window) {
    // A dialog still running (a message opened by the window's own code)
    // returns into the window: it goes once no dialog runs.
    if (!window) return;
    if (QApplication::activeModalWidget()) {
        // Looks again every 100 ms for as long as a modal dialog is open.
        QTimer::singleShot(100, this, [this, window] { DeleteClosedWindow(window); });
        return;
    }
    // Deleted later, since this can be reached from a signal that the window itself is emitting.
    window->deleteLater();
}

// Starts an exit. A second call during one changes nothing, except that a call that cannot ask
// turns an asking exit into one that does not.
void MainWindow::EndProgram(bool canAsk) {
    if (m_exiting) {
        // Told to end without a display while an exit asks: nobody answers.
        if (!canAsk && m_exitCanAsk) {
            // Cleared before the requests, so that a window answering at once is already judged by
            // the new rule in OnCloseFinished.
            m_exitCanAsk = false;
            for (DocumentWindow* w : Documents()) w->RequestClose(DocumentWindow::CloseMode::NoAsk);
        }
        return;
    }
    // Both flags are set before any close is requested, because OnCloseFinished reads them and
    // could be called during the loop below.
    m_exiting = true;
    m_exitCanAsk = canAsk;
    // With no documents no closeFinished would ever arrive, so the window is closed directly.
    if (Documents().isEmpty()) {
        close();
        return;
    }
    const auto mode = canAsk ? DocumentWindow::CloseMode::Ask : DocumentWindow::CloseMode::NoAsk;
    for (DocumentWindow* w : Documents()) w->RequestClose(mode);
}

void MainWindow::OpenNamedDocument(const QString& path, const QString& title) {
    (void)title;  // an open copy is found by its path: two files of one name are two documents
    // A missing file here is one that should have come with the program, so the installation is
    // named as the cause and OpenDocument is not tried.
    if (!QFileInfo::exists(path)) {
        AfxMessageBox(kBadInstallation, MB_OK);
        return;
    }
    OpenDocument(path);
}

void MainWindow::OnDocumentLibrary() {
    OpenNamedDocument(ToQString(CKveldDoc::LibraryPath()), QStringLiteral("Библиотека"));
}

void MainWindow::OnHelp() {
    OpenNamedDocument(ToQString(GetProgramFolder()) + QStringLiteral("/Справочные сведения Ordovell.ordv"),
                      QStringLiteral("Справочные сведения Ordovell"));
}

void MainWindow::OnFeedback() {
    QString path = ToQString(CKveldDoc::LibraryPath());
    // The feedback document lies beside the library: only the file name at the end of the
    // library's path is exchanged.
    path.replace(QStringLiteral("Библиотека.ordv"), QStringLiteral("Обратная связь.ordv"));
    OpenNamedDocument(path, QStringLiteral("Обратная связь"));
}

void MainWindow::OnFileOpen() {
    // The dialog starts in the library's folder: section drops the part after the last slash, so
    // "/a/b/Библиотека.ordv" gives "/a/b". A cancelled dialog returns an empty path.
    const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("Открыть документ"),
                                                      ToQString(CKveldDoc::LibraryPath()).section(QLatin1Char('/'), 0, -2),
                                                      QStringLiteral("Документы Ordovell (*.ordv);;Все файлы (*)"));
    if (!path.isEmpty()) OpenDocument(path);
}

// The switch is common to all documents: it is flipped and stored first, then applied to each
// window, and the menu text is renewed last.
void MainWindow::OnTogglePanels() {
    m_bShowDocPanel = !m_bShowDocPanel;
    WriteSwitch(settings::kShowDocPanel, m_bShowDocPanel != 0);
    for (DocumentWindow* w : Documents()) w->ApplyPanesSeparated(PanesSeparated());
    UpdateMenus();
}

void MainWindow::OnZoomAndPanels() {
    DocumentWindow* window = ActiveDocument();
    if (!window || window->IsClosing()) return;
    // Lives until the function returns, so it covers the dialog's whole event loop and the changes
    // made after it.
    CWorkInProgress work(window->Document().m_work);
    PaneLayoutDialog dialog(
        m_layout, window->Document().m_nCurPage != 0,
        [window](const LayoutPreview& preview) { window->PreviewLayout(preview); }, window);
    // The document can begin to close while the dialog runs its event loop; the result is then
    // dropped even after OK.
    const bool accepted = dialog.exec() == QDialog::Accepted && !window->IsClosing();
    if (accepted) {
        const LayoutSettings result = dialog.Result();
        // Only the five values that the dialog edits are taken over, and the rest of m_layout is
        // kept. They reach the settings when closeEvent calls WriteLayoutSettings.
        m_layout.zoomDocument = result.zoomDocument;
        m_layout.zoomInterview = result.zoomInterview;
        m_layout.zoomMenu = result.zoomMenu;
        m_layout.widthMenu = result.widthMenu;
        m_layout.widthRight = result.widthRight;
    }
    // The window shows the layout kept, whether the dialog changed it or not;
    // every other window takes the new zooms.
    for (DocumentWindow* w : Documents()) w->ApplyZoom();
    window->SetColumnWidths(m_layout.widthMenu, m_layout.widthRight);
}

void MainWindow::OnViewToolbar() {
    m_bShowToolbar = !m_bShowToolbar;
    WriteSwitch(settings::kShowToolbar, m_bShowToolbar);
    m_toolbar->setVisible(m_bShowToolbar);
    // The action has already toggled itself when clicked; this ties its mark to the stored flag.
    // It does not emit triggered, so the handler is not entered again.
    m_viewToolbar->setChecked(m_bShowToolbar);
}

void MainWindow::OnAddDocument() {
    QDesktopServices::openUrl(QUrl(ToQString(GetSettingStringOr(kUploadPageSetting, kUploadPageDefault))));
}

void MainWindow::FillDocumentMenu() {
    // Clearing deletes the entries made for this menu, but m_windows belongs to the main window
    // and survives to be added again below.
    m_documentMenu->clear();
    DocumentWindow* active = ActiveDocument();
    for (DocumentWindow* window : Documents()) {
        QAction* item = m_documentMenu->addAction(PlainMenuText(window->Title()), this, [this, window] { ActivateDocument(window); });
        // The active one is marked.
        item->setCheckable(window == active);
        item->setChecked(window == active);
    }
    // The separator is added only when documents stand above it.
    if (!m_documentMenu->isEmpty()) m_documentMenu->addSeparator();
    m_documentMenu->addAction(m_windows);
}

void MainWindow::OnWindowManager() {
    WindowsDialog dialog(*this, *this);
    dialog.exec();
}

void MainWindow::OnAbout() {
    QDialog box(this);
    box.setObjectName(QStringLiteral("about"));
    box.setWindowTitle(QStringLiteral("О программе Ordovell"));
    box.setWindowIcon(ProgramIcon());
    auto* layout = new QVBoxLayout(&box);
    auto* head = new QHBoxLayout;
    auto* icon = new QLabel;
    icon->setObjectName(QStringLiteral("programIcon"));
    icon->setPixmap(ProgramIcon().pixmap(32, 32));
    head->addWidget(icon);
    auto* title = new QLabel(QStringLiteral("Конструктор документов Ordovell %1").arg(QStringLiteral(ORDOVELL_VERSION)));
    head->addWidget(title, 1);
    layout->addLayout(head);
    auto* group = new QGroupBox(&box);
    auto* grid = new QGridLayout(group);
    // Both addresses are read each time the box opens, with built-in defaults when the settings
    // have none.
    const QString home = ToQString(GetSettingStringOr(kHomePageSetting, kHomePageDefault));
    const QString mail = ToQString(GetSettingStringOr(kContactMailSetting, kContactMailDefault));
    auto* homeButton = new LinkButton(home, group);
    auto* mailButton = new LinkButton(mail, group);
    homeButton->setObjectName(QStringLiteral("homePage"));
    mailButton->setObjectName(QStringLiteral("mail"));
    grid->addWidget(new QLabel(QStringLiteral("Домашняя страница программы ")), 0, 0);
    grid->addWidget(homeButton, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Контактный адрес элпочты")), 1, 0);
    grid->addWidget(mailButton, 1, 1);
    layout->addWidget(group);
    auto* buttons = new QDialogButtonBox(&box);
    // The only default button, as the links opt out of that role, so Enter closes the box.
    buttons->addButton(QStringLiteral("Закрыть"), QDialogButtonBox::AcceptRole)->setDefault(true);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);
    // The address is captured by value, so the link opens the same text that it shows.
    connect(homeButton, &QPushButton::clicked, &box, [home] { QDesktopServices::openUrl(QUrl(home)); });
    connect(mailButton, &QPushButton::clicked, &box,
            [mail] { QDesktopServices::openUrl(QUrl(QStringLiteral("mailto:") + mail)); });
    box.exec();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The documents close first, each on its own road; the window follows.
    if (!Documents().isEmpty() && !m_endWithOpenDocuments) {
        event->ignore();
        EndProgram(true);
        return;
    }
    // The layout and the recent files are written once, even if another close event arrives.
    if (!m_closing) {
        m_closing = true;
        WriteLayoutSettings();
        WriteRecentFiles();
    }
    event->accept();
    m_exiting = false;
    emit exited();
}
