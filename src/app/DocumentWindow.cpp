#include "app/DocumentWindow.h"

#include "app/App.h"
#include "app/BridgeHost.h"
#include "app/FormattingDialogs.h"
#include "app/Log.h"
#include "app/FontList.h"
#include "app/MainWindow.h"
#include "app/ProgramFolders.h"
#include "app/QtText.h"
#include "model/KveldDoc.h"
#include "platform/AppFolders.h"
#include "platform/Settings.h"
#include "print/DocumentCommands.h"
#include "print/PageServer.h"
#include "platform/Archive.h"
#include "platform/Exceptions.h"
#include "platform/FileIo.h"
#include "render/InterviewPage.h"
#include "render/PageBridge.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QSplitter>

#include <filesystem>

namespace {

// The document pane follows typing this long after the first change of a
// burst; changes meanwhile join the same rebuild.
constexpr int kRefreshDelayMs = 10;
// The crash copy is written once the changes have paused this long.
constexpr int kTempCopyDelayMs = 1500;

bool IsInFolder(const QString& path, const QString& folder) {
    if (folder.isEmpty()) return false;
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    return !canonicalFolder.isEmpty() && path.startsWith(canonicalFolder + QLatin1Char('/'));
}

} // namespace

DocumentWindow* DocumentWindow::Open(MainWindow& main, const QString& path, QString* error) {
    if (error) error->clear();
    const QFileInfo info(path);
    auto doc = std::make_unique<CKveldDoc>();
    const CString cpath(path.toStdWString().c_str());
    const int messagesBefore = OrdovellApp::MessagesShown();
    // OnOpenDocument reports a missing file and a refused format itself.
    if (!doc->OnOpenDocument(cpath)) {
        if (error && OrdovellApp::MessagesShown() == messagesBefore) {
            if (!info.isFile())
                *error = QStringLiteral("Это не файл документа.");
            else if (!info.isReadable())
                *error = QStringLiteral("Нет права на чтение файла.");
            else
                *error = QStringLiteral("Файл повреждён или не является документом Ordovell.");
        }
        return nullptr;
    }
    // The states a file stores may not be those of its conditions (a file
    // written by hand, or by an older program): one full pass makes the first
    // page, the document and a print made before any answer agree with them.
    EvaluateConditionsAll(*doc);
    const QString canonical = info.canonicalFilePath();
    const bool readOnly = IsInFolder(canonical, ToQString(GetProgramFolder())) ||
                          IsReadOnlyFile(cpath);
    return new DocumentWindow(main, std::move(doc), canonical, readOnly);
}

DocumentWindow::DocumentWindow(MainWindow& main, std::unique_ptr<CKveldDoc> doc, const QString& canonicalPath,
                               bool readOnly)
    : m_main(main), m_doc(std::move(doc)), m_canonicalPath(canonicalPath), m_readOnly(readOnly) {
    auto switches = [this] {
        PageSwitches s;
        s.panesSeparated = m_main.PanesSeparated();
        s.showFindByINN = OrdovellApp::Instance() && OrdovellApp::Instance()->m_bShowFindByINN;
        return s;
    };
    m_bridgeHost = std::make_unique<BridgeHost>(*this, *m_doc, switches);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_splitter = new QSplitter(Qt::Horizontal, this);
    m_splitter->setChildrenCollapsible(false);
    layout->addWidget(m_splitter);
    const PaneRole roles[3] = {PaneRole::Menu, PaneRole::DataEntry, PaneRole::Document};
    for (int i = 0; i < 3; ++i) {
        m_panes[i] = new WebPane(roles[i], m_splitter);
        m_panes[i]->m_onBridgeCall = [this](WebPane& pane, const QString& json) {
            return m_bridgeHost->OnCall(pane, json);
        };
        m_panes[i]->m_onPaneKey = [this](WebPane& pane, int key) { OnPaneKey(pane, key); };
        if (roles[i] == PaneRole::DataEntry)
            m_panes[i]->m_onFocusReport = [this](WebPane&, const QString& json) { m_bridgeHost->OnDataEntryReport(json); };
        m_panes[i]->m_pictures = [this](const QString& path) { return DocumentResolvedPicture(*m_doc, path); };
        m_splitter->addWidget(m_panes[i]);
    }
    m_columnWidths[0] = m_main.m_layout.widthMenu;
    m_columnWidths[1] = m_main.m_layout.widthRight;
    if (!m_main.PanesSeparated()) m_panes[2]->hide();
    ApplyColumnWidths();
    connect(m_splitter, &QSplitter::splitterMoved, this, &DocumentWindow::OnSplitterMoved);

    m_refreshTimer.setSingleShot(true);
    m_refreshTimer.setInterval(kRefreshDelayMs);
    connect(&m_refreshTimer, &QTimer::timeout, this, &DocumentWindow::RefreshDocumentNow);
    m_tempCopyTimer.setSingleShot(true);
    m_tempCopyTimer.setInterval(kTempCopyDelayMs);
    connect(&m_tempCopyTimer, &QTimer::timeout, this, &DocumentWindow::WriteTempCopy);
    connect(m_panes[2], &WebPane::bodyRefreshed, this, &DocumentWindow::OnDocumentPaneRefreshed);
    // A new page replaces whatever rebuild was on its way.
    connect(m_panes[2], &WebPane::pageShown, this, [this] { m_refreshInFlight = false; });

    LoadFirstPages();
}

DocumentWindow::~DocumentWindow() {
    m_refreshTimer.stop();
    m_tempCopyTimer.stop();
    // The panes and their pages go first: nothing of the page may reach the
    // document or the bridges once they are gone.
    for (WebPane*& pane : m_panes) {
        delete pane;
        pane = nullptr;
    }
}

QString DocumentWindow::Title() const {
    QString name = QFileInfo(m_canonicalPath).fileName();
    if (name.endsWith(QStringLiteral(".ordv"), Qt::CaseInsensitive)) name.chop(5);
    return name;
}

int DocumentWindow::DataEntryZoom() const {
    return m_doc->m_nCurPage != 0 ? m_main.m_layout.zoomInterview : m_main.m_layout.zoomDocument;
}

void DocumentWindow::LoadFirstPages() {
    CKveldDoc& doc = *m_doc;
    const PageSwitches switches = m_bridgeHost->Switches();
    const int pages = doc.m_body.m_shellInterview.GetRazCount();
    if (!switches.panesSeparated)
        m_panes[1]->LoadHtmlText(GetPageHtml(doc, doc.m_nCurPage, switches));
    else if (pages == 0)
        m_panes[1]->LoadHtmlText(CString());
    else {
        doc.m_nCurPage = 1;
        m_panes[1]->LoadHtmlText(GetPageHtml(doc, 1, switches));
    }
    m_panes[0]->LoadHtmlText(GetMenuHtml(doc, doc.m_nCurPage, switches.panesSeparated));
    m_panes[2]->LoadHtmlText(GetDocumentPaneHtml(doc));
    ApplyZoom();
}

void DocumentWindow::ApplyZoom() {
    m_panes[0]->SetZoomPercent(m_main.m_layout.zoomMenu);
    m_panes[1]->SetZoomPercent(DataEntryZoom());
    m_panes[2]->SetZoomPercent(m_main.m_layout.zoomDocument);
}

void DocumentWindow::ShowPage(int n) {
    // Every change of a field has reached the document through its own call
    // already, so the page shown needs no reading back here.
    m_panes[1]->LoadHtmlText(GetPageHtml(*m_doc, n, m_bridgeHost->Switches()));
    m_doc->m_nCurPage = n;
    m_panes[1]->SetZoomPercent(DataEntryZoom());
}

void DocumentWindow::LoadInterviewPage(int n) {
    ShowPage(n);
    if (IsLibraryDocument(*m_doc)) ReloadDocumentPane();
    m_panes[0]->LoadHtmlText(GetMenuHtml(*m_doc, n, m_main.PanesSeparated()));
}

void DocumentWindow::ApplyPanesSeparated(bool separated) {
    CKveldDoc& doc = *m_doc;
    const bool hasPages = doc.m_body.m_shellInterview.GetRazCount() > 0;
    if (separated) {
        SetPaneColumns(3);
        if (doc.m_nCurPage == 0) {
            doc.m_nCurPage = 1;
            if (!hasPages)
                m_panes[1]->LoadHtmlText(CString(L"empty"));
            else
                ShowPage(1);
        } else {
            ShowPage(doc.m_nCurPage);
        }
        m_panes[0]->LoadHtmlText(GetMenuHtml(doc, doc.m_nCurPage, true));
        RefreshDocumentNow();
    } else {
        SetPaneColumns(2);
        if (!hasPages) doc.m_nCurPage = 0;
        m_panes[0]->LoadHtmlText(GetMenuHtml(doc, doc.m_nCurPage, false));
        ShowPage(doc.m_nCurPage);
    }
}

bool DocumentWindow::DocumentColumnShown() const { return !m_panes[2]->isHidden(); }

void DocumentWindow::SetPaneColumns(int columns) {
    if (columns == 2 && DocumentColumnShown()) {
        if (m_panes[2]->hasFocus() || m_panes[2]->isAncestorOf(QApplication::focusWidget()))
            m_panes[0]->setFocus();
        m_panes[2]->hide();
        ApplyColumnWidths();
    } else if (columns == 3 && !DocumentColumnShown()) {
        m_panes[2]->show();
        ApplyColumnWidths();
    }
}

void DocumentWindow::ApplyColumnWidths() {
    // The last column shown takes what the window gains or loses.
    const bool three = DocumentColumnShown();
    m_splitter->setStretchFactor(0, 0);
    m_splitter->setStretchFactor(1, three ? 0 : 1);
    m_splitter->setStretchFactor(2, three ? 1 : 0);
    QList<int> sizes{m_columnWidths[0], m_columnWidths[1], three ? 100 : 0};
    if (m_splitter->isVisible()) {
        // Laid out: the last column gets exactly the rest.
        const int room = m_splitter->width() - m_splitter->handleWidth() * (three ? 2 : 1);
        if (three)
            sizes[2] = std::max(1, room - sizes[0] - sizes[1]);
        else
            sizes[1] = std::max(1, room - sizes[0]);
    }
    m_splitter->setSizes(sizes);
}

void DocumentWindow::OnSplitterMoved() {
    // A bar dragged by the user: the columns keep their new widths; while
    // joined the data-entry column reaches the edge and keeps its own width
    // for when the panes are separated again.
    const QList<int> sizes = m_splitter->sizes();
    m_columnWidths[0] = sizes.value(0);
    if (DocumentColumnShown()) m_columnWidths[1] = sizes.value(1);
}

void DocumentWindow::FocusNextPane(bool backwards) {
    QList<WebPane*> visible;
    for (WebPane* pane : m_panes)
        if (!pane->isHidden()) visible.append(pane);
    int current = -1;
    for (int i = 0; i < visible.size(); ++i)
        if (visible[i]->hasFocus() || visible[i]->isAncestorOf(QApplication::focusWidget()) ||
            (visible[i]->focusProxy() && visible[i]->focusProxy()->hasFocus()))
            current = i;
    const int n = static_cast<int>(visible.size());
    const int next = current < 0 ? 0 : (current + (backwards ? n - 1 : 1)) % n;
    visible[next]->setFocus(Qt::ShortcutFocusReason);
}

void DocumentWindow::RequestDocumentRefresh() {
    ++m_changeSerial;
    // While a rebuild is on its way into the pane, the next one waits for it
    // and then shows every change made meanwhile.
    if (m_refreshInFlight)
        m_refreshPending = true;
    else if (!m_refreshTimer.isActive())
        m_refreshTimer.start();
}

void DocumentWindow::RefreshDocumentNow() {
    m_refreshTimer.stop();
    m_refreshPending = false;
    m_refreshInFlight = true;
    m_builtChangeSerial = m_changeSerial;
    ++m_refreshCount;
    m_panes[2]->RefreshBody(GetDocumentPaneHtml(*m_doc));
}

void DocumentWindow::OnDocumentPaneRefreshed() {
    m_refreshInFlight = false;
    m_shownChangeSerial = m_builtChangeSerial;
    if (m_refreshPending) {
        m_refreshPending = false;
        m_refreshTimer.start();
    }
    emit documentRefreshed();
}

void DocumentWindow::ReloadDocumentPane() { m_panes[2]->LoadHtmlText(GetDocumentPaneHtml(*m_doc)); }

void DocumentWindow::NoteDocumentChanged() {
    if (m_readOnly) return;
    m_tempCopyWanted = true;
    m_tempCopyTimer.start();
}

int DocumentWindow::ZoomOf(PaneZoom zoom) const {
    return zoom == PaneZoom::Interview  ? m_main.m_layout.zoomInterview
           : zoom == PaneZoom::Document ? m_main.m_layout.zoomDocument
                                        : m_main.m_layout.zoomMenu;
}

bool DocumentWindow::InCall() const { return m_bridgeHost->InCall(); }

void DocumentWindow::OnPaneKey(WebPane&, int key) {
    switch (key) {
    case WebPane::KeyToggleFind:
        if (OrdovellApp::Instance()) OrdovellApp::Instance()->ToggleFindByINN();
        LoadInterviewPage(m_doc->m_nCurPage);
        break;
    case WebPane::KeyLibrary: m_main.OnDocumentLibrary(); break;
    case WebPane::KeyOpen: m_main.OnFileOpen(); break;
    // The document of this window, whichever window a page was made in last.
    case WebPane::KeySaveForWord: OnSaveForWord(); break;
    case WebPane::KeyOpenInWord: OnOpenInWord(); break;
    default: break;
    }
}

CString DocumentWindow::TempCopyPath() const {
    return g_appFolders.m_strTempFolder + TempCopyName(m_doc->GetPathName());
}

void DocumentWindow::WriteTempCopy() {
    m_tempCopyTimer.stop();
    if (!m_tempCopyWanted || m_readOnly || g_appFolders.m_strTempFolder.IsEmpty() || !m_doc->m_bLoadedWhole) return;
    m_tempCopyWanted = false;
    // Storing resets the run-time state that loading derives from the file.
    const int page = m_doc->m_nCurPage;
    const int interactive = m_doc->m_bInteractive;
    try {
        QDir().mkpath(ToQString(g_appFolders.m_strTempFolder));
        CArchive ar;
        m_doc->Serialize(ar);
        WriteFileReplacing(TempCopyPath(), ar.GetBuffer());
    } catch (const CException& e) {
        // The copy is a safety net; the document itself is written on close.
        qCWarning(lcSave).noquote() << "the crash copy" << ToQString(TempCopyPath()) << "was not written:"
                                    << LogPrefix(e.GetErrorMessage(), 200);
    }
    m_doc->m_nCurPage = page;
    m_doc->m_bInteractive = interactive;
}

void DocumentWindow::FlushTempCopy() {
    if (m_tempCopyWanted) WriteTempCopy();
}

bool DocumentWindow::SaveOnClose() {
    m_tempCopyTimer.stop();
    m_refreshTimer.stop();
    if (m_readOnly || !m_doc->m_bLoadedWhole) return true;
    const int page = m_doc->m_nCurPage;
    const BOOL saved = m_doc->OnSaveDocument(m_doc->GetPathName());
    m_doc->m_nCurPage = page;
    if (!saved) {
        qCWarning(lcSave).noquote() << "the document" << m_canonicalPath << "was not saved";
        return false;
    }
    m_tempCopyWanted = false;
    std::error_code ec;
    std::filesystem::remove(ToFsPath(TempCopyPath()), ec);
    return true;
}

// Printing and the word-processor commands act on this window's document.
void DocumentWindow::OnSaveForWord() { SaveForWordCommand(*m_doc, this); }

void DocumentWindow::OnOpenInWord() {
    OpenInWordCommand(*m_doc, ToQString(g_appFolders.m_strTempFolder) + QStringLiteral("word"), this);
}

void DocumentWindow::OnFilePrint() { PrintDocumentCommand(*m_doc, this); }

void DocumentWindow::OnFilePrintPreview() {
    PreviewDocumentCommand(*m_doc, this, ReadPreviewZoom(g_fTextScale),
                           [](int zoom) { SetSettingInt(settings::kPreviewZoom, zoom); });
}

void DocumentWindow::OnDocumentFormat() {
    // The panes showing the document follow every change at once.
    auto refresh = [this] {
        if (m_doc->m_nCurPage == 0) m_panes[1]->RefreshBody(GetDocumentPaneHtml(*m_doc));
        RefreshDocumentNow();
    };
    QStringList fonts;
    for (const CString& name : g_astrFontNames) fonts.append(ToQString(name));
    FormattingDialog dialog(*m_doc, fonts, refresh, this);
    if (dialog.exec() == QDialog::Accepted) {
        refresh();
        m_tempCopyWanted = !m_readOnly;
        m_tempCopyTimer.start();
    }
}

void DocumentWindow::PreviewLayout(const LayoutPreview& preview) {
    switch (preview.kind) {
    case LayoutPreview::Kind::ZoomDocument:
        m_panes[2]->SetZoomPercent(preview.zoom);
        if (m_doc->m_nCurPage == 0) m_panes[1]->SetZoomPercent(preview.zoom);
        break;
    case LayoutPreview::Kind::ZoomInterview: m_panes[1]->SetZoomPercent(preview.zoom); break;
    case LayoutPreview::Kind::ZoomMenu: m_panes[0]->SetZoomPercent(preview.zoom); break;
    case LayoutPreview::Kind::Columns: SetColumnWidths(preview.widthMenu, preview.widthRight); break;
    case LayoutPreview::Kind::None: break;
    }
}

void DocumentWindow::SetColumnWidths(int widthMenu, int widthRight) {
    m_columnWidths[0] = std::max(10, widthMenu);
    m_columnWidths[1] = std::max(20, widthRight);
    ApplyColumnWidths();
}
