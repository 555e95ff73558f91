#include "app/DocumentWindow.h"

#include "app/Bridge.h"
#include "app/BridgeHost.h"
#include "app/FormattingDialogs.h"
#include "app/Log.h"
#include "app/FontList.h"
#include "app/DocumentHost.h"
#include "app/PaneNotice.h"
#include "app/ProgramFolders.h"
#include "app/QtText.h"
#include "desk/CompanySearchSwitch.h"
#include "desk/InterviewReading.h"
#include "desk/SettingsTable.h"
#include "engine/NumberFormat.h"
#include "model/KveldDoc.h"
#include "platform/AppFolders.h"
#include "platform/BuildInterrupt.h"
#include "platform/Settings.h"
#include "print/DocumentCommands.h"
#include "web/PageServer.h"
#include "platform/Archive.h"
#include "platform/Exceptions.h"
#include "platform/FileIo.h"
#include "platform/FileResult.h"
#include "desk/MessageBox.h"
#include "platform/WorkGuard.h"
#include "render/InterviewPage.h"
#include "render/PageBridge.h"

#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QScopeGuard>
#include <QFileDialog>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QSplitter>
#include <QStandardPaths>

#include <filesystem>
#include <vector>

namespace {

// The document pane follows typing this long after the first change of a
// burst (at once: the next turn of the event loop); changes meanwhile, and
// changes made while a rebuild is on its way into the pane, join the next
// rebuild.
constexpr int kRefreshDelayMs = 0;
// The crash copy is written this long after the first change it lacks;
// changes meanwhile do not put it off (keys that keep coming, or a backlog
// of them on a large document, would put it off for as long as they come).
constexpr int kTempCopyDelayMs = 1000;
// Between two full crash copies the entries of the bursts may take this
// much, or as much as the document if that is more: a full copy then takes
// them in, so that what is written per burst stays in proportion to the
// change, and the journal to the document.
constexpr unsigned long long kTempCopyJournalBytes = 16ull << 20;
// A page that does not answer its read-back within this long (its renderer
// hangs or died) is taken as it stands.
constexpr int kReadBackTimeoutMs = 3000;

// The question with its buttons, the last of them "Не закрывать", which
// Escape and a closed box answer too.
DocumentWindow::UnsavedChoice AskByMessageBox(QWidget& parent, const QString& message,
                                             DocumentWindow::UnsavedChoice middle, const QString& middleText) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Ordovell"), QString(), QMessageBox::NoButton, &parent);
    // The message names the file: shown as it stands.
    box.setTextFormat(Qt::PlainText);
    box.setText(message);
    QPushButton* copy = box.addButton(QStringLiteral("Сохранить копию как…"), QMessageBox::AcceptRole);
    QPushButton* other = box.addButton(middleText, QMessageBox::DestructiveRole);
    QPushButton* keep = box.addButton(QStringLiteral("Не закрывать"), QMessageBox::RejectRole);
    box.setDefaultButton(copy);
    box.setEscapeButton(keep);
    box.exec();
    if (box.clickedButton() == copy) return DocumentWindow::UnsavedChoice::SaveCopy;
    if (box.clickedButton() == other) return middle;
    return DocumentWindow::UnsavedChoice::KeepOpen;
}

DocumentWindow::UnsavedChoice AskUnsavedByMessageBox(DocumentWindow& window, const QString& message) {
    return AskByMessageBox(window, message, DocumentWindow::UnsavedChoice::CloseLosingAnswers,
                           QStringLiteral("Закрыть без сохранения"));
}

DocumentWindow::UnsavedChoice AskChangedByMessageBox(QWidget& parent, const QString& message) {
    return AskByMessageBox(parent, message, DocumentWindow::UnsavedChoice::Replace, QStringLiteral("Заменить"));
}

QString ChooseCopyPathByDialog(QWidget& window, const QString& offered) {
    return QFileDialog::getSaveFileName(&window, QStringLiteral("Сохранить копию как…"), offered,
                                        QStringLiteral("Документы Ordovell (*.ordv)"));
}

// A page built for a pane, or an empty one when the build was given up (the
// program is ending: see StartUp).
template <typename Build>
CString Built(Build build) {
    try {
        return build();
    } catch (const CBuildInterrupted&) {
        return CString();
    }
}

bool IsInFolder(const QString& path, const QString& folder) {
    if (folder.isEmpty()) return false;
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    return !canonicalFolder.isEmpty() && path.startsWith(canonicalFolder + QLatin1Char('/'));
}

} // namespace

std::function<DocumentWindow::UnsavedChoice(DocumentWindow&, const QString&)> DocumentWindow::s_askUnsaved =
    AskUnsavedByMessageBox;
std::function<DocumentWindow::UnsavedChoice(QWidget&, const QString&)> DocumentWindow::s_askChanged =
    AskChangedByMessageBox;
std::function<QString(QWidget&, const QString&)> DocumentWindow::s_chooseCopyPath = ChooseCopyPathByDialog;

QString DocumentWindow::ChangedFileQuestion(const QString& path) {
    return QStringLiteral("Файл изменён другой программой после открытия. Ответы, введённые в этом окне, не записаны "
                          "в него, чтобы не стереть чужие изменения.\n\n%1\n\nСохраните копию со своими ответами "
                          "в другом месте, замените файл своими ответами или оставьте окно открытым.")
        .arg(path);
}

QString DocumentWindow::ChangedCopyQuestion(const QString& path, long long copyTime, bool endedOnSignal) {
    const QString time = QDateTime::fromSecsSinceEpoch(copyTime).toString(QStringLiteral("dd.MM.yyyy HH:mm"));
    const QString left = endedOnSignal ? QStringLiteral("оставшаяся от программы, которую завершили прежде, чем она "
                                                        "записала ответы в файл,")
                                       : QStringLiteral("оставшаяся после аварийного завершения программы,");
    return QStringLiteral("Файл изменён другой программой после открытия. Копия с ответами от %1, %2 не записана в "
                          "него, чтобы не стереть чужие изменения.\n\n%3\n\nСохраните копию как отдельный документ "
                          "или замените ею файл; «Не закрывать» оставит копию до следующего открытия.")
        .arg(time, left, path);
}

namespace {

// The copy's offered place: the user's documents, the file's name.
QString OfferedCopyPath(const QString& path) {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(documents).filePath(QFileInfo(path).fileName());
}

QString WithExtension(QString path) {
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".ordv");
    return path;
}

// A crash copy whose file another program changed since: the user decides
// (the copy into a file of its own, over the file, or kept for later).
// Returns the file of its own to open, if any; the document is read again
// when the copy went over the file. A copy neither written over the file nor
// saved apart is kept aside for the next open, where the window's own crash
// copies and its writing back cannot touch it.
QString ResolveChangedCopy(QWidget& parent, CKveldDoc& doc, const QString& path, bool panesSeparated) {
    const CString cpath = doc.GetPathName();
    bool resolved = false;
    const auto keep = qScopeGuard([&] {
        if (!resolved) KeepChangedTempCopy(cpath);
    });
    QString question =
        DocumentWindow::ChangedCopyQuestion(path, doc.m_changedCopyTime, doc.m_changedCopyEndedOnSignal);
    QString message = question;
    for (;;) {
        if (ProgramEndRequested() || !DocumentWindow::s_askChanged) return QString();
        const DocumentWindow::UnsavedChoice choice = DocumentWindow::s_askChanged(parent, message);
        if (ProgramEndRequested()) return QString();
        try {
            if (choice == DocumentWindow::UnsavedChoice::Replace) {
                ResolveChangedTempCopy(cpath, ChangedCopyChoice::Replace);
                doc.LoadDocument(cpath, panesSeparated);
                EvaluateConditionsAll(doc);
                if (doc.m_changedCopyTime == 0) {
                    resolved = true;
                    return QString();
                }
                // Another copy kept earlier, now over a file it was not made from.
                question = DocumentWindow::ChangedCopyQuestion(path, doc.m_changedCopyTime,
                                                               doc.m_changedCopyEndedOnSignal);
                message = question;
                continue;
            }
            if (choice != DocumentWindow::UnsavedChoice::SaveCopy) return QString();
            const QString target =
                DocumentWindow::s_chooseCopyPath ? DocumentWindow::s_chooseCopyPath(parent, OfferedCopyPath(path)) : QString();
            if (target.isEmpty()) continue;
            ResolveChangedTempCopy(cpath, ChangedCopyChoice::SaveAs, FromQString(WithExtension(target)));
            resolved = true;
            return WithExtension(target);
        } catch (const CFileException& e) {
            message = ToQString(FileResult::FromFileException(e, true).Message()) + QStringLiteral("\n\n") + question;
        }
    }
}

// A crash copy that is no document the program reads: where it lies now
// and why it was not restored.
CString RefusedCopyMessage(const QString& path, const FileResult& refusal) {
    return L"Копия ответов, оставшаяся после прошлого запуска программы, не восстановлена в документ:\n\n" +
           FromQString(path) + L"\n\n" + refusal.Message() +
           L"\n\nДокумент открыт из своего файла; копия оставлена там, где указано выше.";
}

// The answers too long for their interview page to carry to the program,
// which the pages show read-only (HeldBackAnswers), each with its length;
// empty when there are none.
CString HeldBackMessage(const CKveldDoc& doc) {
    CString list;
    const CShell& interview = doc.m_body.m_shellInterview;
    for (int p = 0; p < interview.GetRazCount(); ++p) {
        const std::vector<bool> held = HeldBackAnswers(doc, p);
        for (size_t q = 0; q < held.size(); ++q) {
            if (!held[q]) continue;
            const CPun& header = interview.GetRaz(p)->GetPar(static_cast<int>(q))->m_header;
            list += FromQString(QStringLiteral("\n«%1» (страница «%2»): %3 знаков")
                                    .arg(ToQString(header.m_strName), ToQString(interview.GetRaz(p)->m_header.m_strName),
                                         QLocale(QLocale::Russian).toString(header.m_strValue.GetLength())));
        }
    }
    if (list.IsEmpty()) return list;
    return FromQString(QStringLiteral("Ответы страницы опроса передаются программе вместе, не более чем около %1 "
                                      "миллионов знаков. Эти ответы длиннее, и их поля показывают только начало "
                                      "ответа, без права изменения; в документе ответы сохранятся такими, как "
                                      "записаны:\n")
                           .arg(kBridgeCallLimit / (1024 * 1024))) +
           list;
}

} // namespace

DocumentWindow* DocumentWindow::Open(DocumentHost& host, const QString& path, OpenFailure* failure, QString* ownCopy) {
    if (failure) *failure = OpenFailure();
    if (ownCopy) ownCopy->clear();
    const QFileInfo info(path);
    auto doc = std::make_unique<CKveldDoc>();
    const CString cpath(path.toStdWString().c_str());
    // A missing file and a refused format are told in their own words, in a
    // plain box; for the rest the reason is an error (a folder, a pipe or a
    // device is no document at all).
    const FileResult opened = doc->OpenDocumentFile(cpath, host.PanesSeparated());
    if (!opened) {
        if (!failure) return nullptr;
        if (!opened.notice.IsEmpty())
            *failure = {ToQString(opened.notice), MB_OK};
        else
            *failure = {ToQString(opened.Message()), MB_OK | MB_ICONERROR};
        return nullptr;
    }
    // The states a file stores may not be those of its conditions (a file
    // written by hand, or by an older program): one full pass makes the first
    // page, the document and a print made before any answer agree with them.
    EvaluateConditionsAll(*doc);
    if (doc->m_changedCopyTime != 0) {
        const QString copy = ResolveChangedCopy(host.HostWindow(), *doc, path, host.PanesSeparated());
        if (ownCopy) *ownCopy = copy;
    }
    const QString canonical = info.canonicalFilePath();
    const bool programDocument = IsInFolder(canonical, ToQString(GetProgramFolder()));
    // Only a file that cannot itself be written is read-only: one whose
    // folder refuses new files is written in place.
    const bool cannotWriteBack = !programDocument && !CanWriteFile(FromQString(canonical));
    auto* window = new DocumentWindow(host, std::move(doc), canonical, programDocument, cannotWriteBack);
    if (const CString held = HeldBackMessage(*window->m_doc); !held.IsEmpty())
        AfxMessageBox(held, MB_OK | MB_ICONINFORMATION);
    if (window->m_doc->m_refusedCopy.kind == TempCopyRestore::Kind::Refused)
        AfxMessageBox(RefusedCopyMessage(path, window->m_doc->m_refusedCopy.refusal), MB_OK | MB_ICONWARNING);
    if (const long long copyTime = window->m_doc->m_restoredCopyTime) {
        const QString time = QDateTime::fromSecsSinceEpoch(copyTime).toString(QStringLiteral("HH:mm"));
        AfxMessageBox(FromQString(
                          QStringLiteral("Ответы восстановлены из копии от %1; проверьте введённое после неё").arg(time)),
                      MB_OK | MB_ICONWARNING);
    }
    return window;
}

DocumentWindow::DocumentWindow(DocumentHost& host, std::unique_ptr<CKveldDoc> doc, const QString& canonicalPath,
                               bool programDocument, bool cannotWriteBack)
    : m_host(host),
      m_doc(std::move(doc)),
      m_canonicalPath(canonicalPath),
      m_programDocument(programDocument),
      m_cannotWriteBack(cannotWriteBack) {
    auto switches = [this] {
        PageSwitches s;
        s.panesSeparated = m_host.PanesSeparated();
        s.showFindByINN = m_host.FindByInn().Shown();
        return s;
    };
    m_bridgeHost = std::make_unique<BridgeHost>(static_cast<BridgeWindow&>(*this), *m_doc, switches);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_splitter = new QSplitter(Qt::Horizontal, this);
    m_splitter->setChildrenCollapsible(false);
    layout->addWidget(m_splitter);
    const PaneRole roles[3] = {PaneRole::Menu, PaneRole::DataEntry, PaneRole::Document};
    for (int i = 0; i < 3; ++i) {
        m_panes[i] = new WebPane(roles[i], m_splitter);
        m_panes[i]->m_gate = m_gate;
        m_panes[i]->m_onBridgeCall = [this](WebPane& pane, const QString& json) {
            return m_bridgeHost->OnCall(pane, json);
        };
        m_panes[i]->m_onPaneKey = [this](WebPane& pane, int key) { OnPaneKey(pane, key); };
        if (roles[i] == PaneRole::DataEntry)
            m_panes[i]->m_onFocusReport = [this](WebPane&, const FocusReport& report) {
                m_bridgeHost->OnDataEntryReport(report);
            };
        m_panes[i]->m_pictures = [this](const QString& path) { return DocumentResolvedPicture(*m_doc, path); };
        connect(m_panes[i], &WebPane::rendererDied, this, [this, pane = m_panes[i]] { OnRendererDied(*pane); });
        m_splitter->addWidget(m_panes[i]);
    }
    // Told over the document where it shows: the document pane, or the
    // data-entry pane while the panes are joined.
    m_gate->m_tellStopped = [this](const QString& notice) {
        ShowPaneNotice(DocumentColumnShown() ? *DocumentPane() : *DataEntryPane(), notice);
    };
    m_columnWidths[0] = m_host.Layout().widthMenu;
    m_columnWidths[1] = m_host.Layout().widthRight;
    if (!m_host.PanesSeparated()) m_panes[2]->hide();
    ApplyColumnWidths();
    connect(m_splitter, &QSplitter::splitterMoved, this, &DocumentWindow::OnSplitterMoved);

    m_refreshTimer.setSingleShot(true);
    m_refreshTimer.setInterval(kRefreshDelayMs);
    connect(&m_refreshTimer, &QTimer::timeout, this, &DocumentWindow::BuildDocumentPane);
    m_paneBuild = new DocumentPaneBuild(this);
    connect(m_paneBuild, &DocumentPaneBuild::built, this, &DocumentWindow::OnDocumentPaneBuilt);
    m_paneBuild->TakeShells(*m_doc);
    if (std::shared_ptr<CReadCopy> read = std::move(m_doc->m_readCopy); !m_programDocument) m_readCopy = std::move(read);
    m_tempCopyWriter = std::make_unique<CTempCopyWriter>(m_doc->GetPathName(), [this](const CString& why) {
        qCWarning(lcSave).noquote() << "the crash copy" << ToQString(TempCopyPath()) << "was not written:"
                                    << LogPrefix(why, 200);
        // Tried again with the next copy due.
        QMetaObject::invokeMethod(
            this,
            [this, why] {
                TellTempCopyFailure(why);
                WantFullTempCopy();
            },
            Qt::QueuedConnection);
    });
    m_tempCopyTimer.setSingleShot(true);
    m_tempCopyTimer.setInterval(kTempCopyDelayMs);
    connect(&m_tempCopyTimer, &QTimer::timeout, this, &DocumentWindow::WriteTempCopy);
    connect(m_panes[2], &WebPane::bodyRefreshed, this, &DocumentWindow::OnDocumentPaneRefreshed);
    // A new page replaces whatever rebuild was on its way.
    connect(m_panes[2], &WebPane::pageShown, this, [this] { m_refreshInFlight = false; });
    // A new interview page shows the lines of the last build of the document.
    connect(m_panes[1], &WebPane::pageShown, this, &DocumentWindow::ShowUnreadAnswerLines);

    LoadFirstPages();
}

DocumentWindow::~DocumentWindow() {
    m_refreshTimer.stop();
    m_tempCopyTimer.stop();
    // A build of the document pane running is given up.
    delete m_paneBuild;
    m_paneBuild = nullptr;
    // Closed without the close's own road (the program torn down): the
    // answers not yet in the file stay in the crash copy.
    if (m_closeState != CloseState::Done) FlushTempCopy();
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

QString DocumentWindow::ShownTitle() const {
    return m_cannotWriteBack ? Title() + QStringLiteral(" [только чтение]") : Title();
}

int DocumentWindow::DataEntryZoom() const {
    return m_doc->m_nCurPage != 0 ? m_host.Layout().zoomInterview : m_host.Layout().zoomDocument;
}

void DocumentWindow::LoadFirstPages() {
    CKveldDoc& doc = *m_doc;
    const PageSwitches switches = m_bridgeHost->Switches();
    const int pages = doc.m_body.m_shellInterview.GetRazCount();
    if (!switches.panesSeparated)
        LoadDataEntryPage(Built([&] { return GetPageHtml(doc, doc.m_nCurPage, switches); }), doc.m_nCurPage);
    else if (pages == 0)
        LoadDataEntryPage(CString(), 0);
    else {
        doc.m_nCurPage = 1;
        LoadDataEntryPage(Built([&] { return GetPageHtml(doc, 1, switches); }), 1);
    }
    m_panes[0]->LoadHtmlText(Built([&] { return GetMenuHtml(doc, doc.m_nCurPage, switches.panesSeparated); }));
    m_panes[2]->LoadHtmlText(Built([&] { return GetDocumentPaneHtml(doc); }));
    ApplyZoom();
}

void DocumentWindow::ApplyZoom() {
    m_panes[0]->SetZoomPercent(m_host.Layout().zoomMenu);
    m_panes[1]->SetZoomPercent(DataEntryZoom());
    m_panes[2]->SetZoomPercent(m_host.Layout().zoomDocument);
}

void DocumentWindow::LoadDataEntryPage(const CString& html, int page) {
    m_dataEntryPage = page;
    m_panes[1]->LoadHtmlText(html);
}

void DocumentWindow::ShowPage(int n) {
    m_panes[1]->MarkPageChangePending();
    ReadBackDataEntry([this, n] { ShowStoredPage(n); });
}

void DocumentWindow::ShowStoredPage(int n) {
    LoadDataEntryPage(Built([&] { return GetPageHtml(*m_doc, n, m_bridgeHost->Switches()); }), n);
    m_doc->m_nCurPage = n;
    m_panes[1]->SetZoomPercent(DataEntryZoom());
}

namespace {

// Runs `then` once the pane's page has seen every key the pane sent it,
// or once kReadBackTimeoutMs have passed, or at once when the page cannot
// tell; never when the pane is gone meanwhile.
void WhenKeysSeen(WebPane* pane, std::function<void()> then) {
    const int sent = pane->KeysSent();
    if (sent == 0) return then();
    QPointer<QTimer> timer = new QTimer(pane);
    auto asking = std::make_shared<bool>(false);
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    const auto finish = [timer, then] {
        if (!timer || !timer->isActive()) return;
        timer->stop();
        timer->deleteLater();
        then();
    };
    QObject::connect(timer, &QTimer::timeout, pane, [pane, sent, asking, clock, finish] {
        if (clock->elapsed() > kReadBackTimeoutMs) return finish();
        if (*asking) return;
        *asking = true;
        pane->page()->runJavaScript(KeysSeenCall(), [sent, asking, finish](const QVariant& seen) {
            *asking = false;
            if (seen.toInt() < 0 || seen.toInt() >= sent) finish();
        });
    });
    timer->start(15);
}

} // namespace

void DocumentWindow::ReadBackDataEntry(std::function<void()> then) {
    WebPane* pane = m_panes[1];
    const int page = m_dataEntryPage;
    QPointer<DocumentWindow> self(this);
    auto finished = std::make_shared<bool>(false);
    auto finish = [self, finished, page, then = std::move(then)](const QVariant& value) {
        if (*finished || !self) return;
        *finished = true;
        const QString json = value.toString();
        if (!json.isEmpty() && self->m_dataEntryPage == page) {
            const std::string call = "{\"method\":\"\",\"page\":" + json.toStdString() + "}";
            if (std::optional<BridgeCall> read = ParseBridgeCall(call)) {
                // The page shown, whichever page the document calls current
                // by now (a menu click has changed it already).
                CKveldDoc& doc = *self->m_doc;
                const InterviewReading before(doc, page);
                const int current = doc.m_nCurPage;
                doc.m_nCurPage = page;
                CollectAnswers(doc, page, read->page);
                doc.m_nCurPage = current;
                if (!before.Unchanged(doc)) {
                    self->WantTempCopy();
                    self->RequestDocumentRefresh();
                }
            }
        }
        // What follows may open dialogs: not inside the page's answer.
        QTimer::singleShot(0, self.data(), then);
    };
    if (page < 1 || pane->IsLoadingPage()) {
        finish(QVariant());
        return;
    }
    // Read once the page has every key sent to it: a key the user gave
    // just before (a close click) is still on its way through the browser
    // engine.
    WhenKeysSeen(pane, [this, pane, finish] {
        pane->page()->runJavaScript(ReadPageCall(), finish);
        QTimer::singleShot(kReadBackTimeoutMs, this, [finish] { finish(QVariant()); });
    });
}

void DocumentWindow::LoadInterviewPage(int n) {
    m_panes[1]->MarkPageChangePending();
    ReadBackDataEntry([this, n] {
        ShowStoredPage(n);
        if (IsLibraryDocument(*m_doc)) ReloadDocumentPane();
        m_panes[0]->LoadHtmlText(Built([&] { return GetMenuHtml(*m_doc, n, m_host.PanesSeparated()); }));
    });
}

void DocumentWindow::ApplyPanesSeparated(bool separated) {
    // The columns change at once; the pages once the page shown is read back.
    SetPaneColumns(separated ? 3 : 2);
    m_panes[1]->MarkPageChangePending();
    ReadBackDataEntry([this, separated] { ApplyPanesSeparatedNow(separated); });
}

void DocumentWindow::ApplyPanesSeparatedNow(bool separated) {
    CKveldDoc& doc = *m_doc;
    const bool hasPages = doc.m_body.m_shellInterview.GetRazCount() > 0;
    if (separated) {
        SetPaneColumns(3);
        if (doc.m_nCurPage == 0) {
            doc.m_nCurPage = 1;
            if (!hasPages)
                LoadDataEntryPage(CString(L"empty"), 0);
            else
                ShowStoredPage(1);
        } else {
            ShowStoredPage(doc.m_nCurPage);
        }
        m_panes[0]->LoadHtmlText(Built([&] { return GetMenuHtml(doc, doc.m_nCurPage, true); }));
        RefreshDocumentNow();
    } else {
        SetPaneColumns(2);
        if (!hasPages) doc.m_nCurPage = 0;
        m_panes[0]->LoadHtmlText(Built([&] { return GetMenuHtml(doc, doc.m_nCurPage, false); }));
        ShowStoredPage(doc.m_nCurPage);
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
    // Whatever asks for it at once may have changed the text or its
    // formatting, not only the answers.
    m_shellsChanged = true;
    BuildDocumentPane();
}

void DocumentWindow::BuildDocumentPane() {
    m_refreshTimer.stop();
    m_refreshPending = false;
    m_refreshInFlight = true;
    m_paneBuild->Post(*m_doc, std::exchange(m_shellsChanged, false), m_changeSerial, m_panes[2]->SentBodyNumber(),
                      m_panes[2]->SentBody());
}

void DocumentWindow::OnDocumentPaneBuilt(const DocumentPaneBuild::Result& result) {
    m_doc->m_pictures.insert(result.pictures.begin(), result.pictures.end());
    if (m_closeState == CloseState::Done) return;
    // A build of answers changed since is never shown: the newest is built
    // instead.
    if (result.serial != m_changeSerial || m_refreshPending) {
        BuildDocumentPane();
        return;
    }
    if (!result.built) {
        m_refreshInFlight = false;
        return;
    }
    m_builtChangeSerial = result.serial;
    ++m_refreshCount;
    m_panes[2]->PutPreparedBody(result.html, result.from, result.change);
    // The build noted the answers it could not read; the interview names them.
    m_unreadAnswers = result.unread;
    ShowUnreadAnswerLines();
}

void DocumentWindow::ShowUnreadAnswerLines() {
    const CString script = UnreadAnswerLinesScript(*m_doc, m_doc->m_nCurPage, m_unreadAnswers);
    if (!script.IsEmpty()) m_panes[1]->page()->runJavaScript(ToQString(script));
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

void DocumentWindow::ReloadDocumentPane() {
    m_panes[2]->LoadHtmlText(Built([&] { return GetDocumentPaneHtml(*m_doc); }));
}

void DocumentWindow::NoteDocumentChanged() { WantTempCopy(); }

void DocumentWindow::ReloadDocumentPaneLater() { QTimer::singleShot(0, this, &DocumentWindow::ReloadDocumentPane); }

CString DocumentWindow::HandleHostRequest(const HostRequest& request) { return m_host.HandleRequest(*this, request); }

int DocumentWindow::ZoomOf(PaneZoom zoom) const {
    return zoom == PaneZoom::Interview  ? m_host.Layout().zoomInterview
           : zoom == PaneZoom::Document ? m_host.Layout().zoomDocument
                                        : m_host.Layout().zoomMenu;
}

void DocumentWindow::OnPaneKey(WebPane&, int key) {
    switch (key) {
    case WebPane::KeyToggleFind:
        m_host.FindByInn().Toggle();
        LoadInterviewPage(m_doc->m_nCurPage);
        break;
    case WebPane::KeyLibrary: m_host.OnDocumentLibrary(); break;
    case WebPane::KeyOpen: m_host.OnFileOpen(); break;
    // The document of this window, whichever window a page was made in last.
    case WebPane::KeySaveForWord: OnSaveForWord(); break;
    case WebPane::KeyOpenInWord: OnOpenInWord(); break;
    default: break;
    }
}

CString DocumentWindow::TempCopyPath() const { return ::TempCopyPath(m_doc->GetPathName()); }

void DocumentWindow::WantTempCopy() {
    if (m_programDocument) return;
    m_tempCopyWanted = true;
    if (!m_tempCopyTimer.isActive()) m_tempCopyTimer.start();
}

void DocumentWindow::WantFullTempCopy() {
    m_answerJournal.Clear();
    m_readCopy.reset();
    WantTempCopy();
}

void DocumentWindow::RemoveTempCopy() {
    m_answerJournal.Clear();
    m_readCopy.reset();
    m_tempCopyWanted = false;
    m_tempCopyWritten = false;
    m_tempCopyTimer.stop();
    m_tempCopyWriter->Discard();
    RemoveTempCopyFile(m_doc->GetPathName());
}

void DocumentWindow::WriteTempCopyNow() {
    m_tempCopyWanted = true;
    WriteTempCopy();
    m_tempCopyWriter->Wait();
}

void DocumentWindow::WriteTempCopy() {
    m_tempCopyTimer.stop();
    if (!m_tempCopyWanted || m_programDocument || g_appFolders.m_strTempFolder.IsEmpty() || !m_doc->m_bLoadedWhole)
        return;
    m_tempCopyWanted = false;
    // Between full copies a burst adds only the records it changed; a full
    // copy comes first, after a failure, when the trees change their shape
    // and once the entries outgrow the document. A document past the bound
    // has its copy refused unread at the next start, journal and all: each
    // burst then makes a full copy, so that the refused copy holds every key.
    if (m_answerJournal.HasBase() && m_answerJournal.DocumentBytes() <= MaxDocumentFileBytes() &&
        m_answerJournal.EntryBytes() < std::max(kTempCopyJournalBytes, m_answerJournal.DocumentBytes())) {
        if (std::optional<std::string> entry = m_answerJournal.TakeChanges(*m_doc)) {
            if (!entry->empty()) m_tempCopyWriter->PostEntry(std::move(*entry));
            if (m_answerJournal.DocumentBytes() > MaxDocumentFileBytes()) TellTempCopyTooLarge();
            return;
        }
    }
    // The first copy is the bytes the document was read from, with what
    // changed since as its first entry: the document is not stored again
    // while the user waits. A document past the bound takes a full copy.
    if (std::shared_ptr<CReadCopy> read = std::exchange(m_readCopy, nullptr)) {
        if (std::optional<std::string> entry = read->journal.TakeChanges(*m_doc);
            entry && read->journal.DocumentBytes() <= MaxDocumentFileBytes()) {
            m_tempCopyWriter->Post(std::move(read->bytes), m_doc->m_fileIdentity);
            if (!entry->empty()) m_tempCopyWriter->PostEntry(std::move(*entry));
            m_answerJournal = std::move(read->journal);
            m_tempCopyWritten = true;
            return;
        }
    }
    // Storing resets the run-time state that loading derives from the file.
    const int page = m_doc->m_nCurPage;
    const int interactive = m_doc->m_bInteractive;
    try {
        // Only the bytes are taken here; the writer's thread writes them.
        CArchive ar;
        m_doc->Serialize(ar);
        std::string bytes = ar.TakeBuffer();
        const unsigned long long size = bytes.size();
        m_tempCopyWriter->Post(std::move(bytes), m_doc->m_fileIdentity);
        m_answerJournal.Reset(*m_doc, size);
        m_tempCopyWritten = true;
        if (size > MaxDocumentFileBytes()) TellTempCopyTooLarge();
    } catch (const CException& e) {
        qCWarning(lcSave).noquote() << "the crash copy" << ToQString(TempCopyPath()) << "was not made:"
                                    << LogPrefix(e.GetErrorMessage(), 200);
        TellTempCopyFailure(e.GetErrorMessage());
    }
    m_doc->m_nCurPage = page;
    m_doc->m_bInteractive = interactive;
}

bool DocumentWindow::WriteTempCopyBytes(const std::string& bytes) {
    if (m_programDocument || g_appFolders.m_strTempFolder.IsEmpty()) return false;
    // A copy still on its way holds older answers than these.
    m_tempCopyWriter->Discard();
    m_readCopy.reset();
    try {
        QDir().mkpath(ToQString(g_appFolders.m_strTempFolder));
        WriteTempCopyFile(m_doc->GetPathName(), bytes, m_doc->m_fileIdentity);
        m_answerJournal.Reset(*m_doc, bytes.size());
        m_tempCopyWritten = true;
        return true;
    } catch (const CException& e) {
        // The copy is a safety net; the document itself is written on close.
        qCWarning(lcSave).noquote() << "the crash copy" << ToQString(TempCopyPath()) << "was not written:"
                                    << LogPrefix(e.GetErrorMessage(), 200);
        return false;
    }
}

void DocumentWindow::TellTempCopyFailure(const CString& why) {
    if (m_tempCopyFailureTold) return;
    m_tempCopyFailureTold = true;
    m_tempCopyFailure = QStringLiteral("Не удаётся записать копию введённых ответов на случай сбоя программы "
                                       "(%1).\n\n%2\n\nОтветы будут записаны в документ при его закрытии; "
                                       "до тех пор при сбое программы они могут быть потеряны.")
                            .arg(ToQString(TempCopyPath()), ToQString(why));
    ShowTempCopyFailure();
}

void DocumentWindow::TellTempCopyTooLarge() {
    if (m_tempCopyTooLargeTold || m_tempCopyFailureTold) return;
    m_tempCopyTooLargeTold = true;
    m_tempCopyFailure =
        QStringLiteral("С введёнными ответами документ больше, чем программа может открыть (%1 МБ). Такой документ "
                       "не будет записан в файл, а копия ответов на случай сбоя при следующем запуске не "
                       "восстановится: она будет отложена в папку «%2». Сократите ответы (например, удалите "
                       "вставленный длинный текст).")
            .arg(kMaxDocumentFileMegabytes)
            .arg(ToQString(g_appFolders.m_strTempFolder) + QStringLiteral("refused"));
    ShowTempCopyFailure();
}

void DocumentWindow::ShowTempCopyFailure() {
    if (IsClosing()) return;
    // Told once the keys pause, so that the box takes none of the typing.
    for (WebPane* pane : m_panes)
        if (pane->UserActedRecently())
            return QTimer::singleShot(kTempCopyDelayMs, this, &DocumentWindow::ShowTempCopyFailure);
    AfxMessageBox(FromQString(m_tempCopyFailure), MB_OK | MB_ICONWARNING);
}

FileResult DocumentWindow::WriteBack(bool replaceChanged) {
    CKveldDoc::WriteBackOptions options;
    options.replaceChanged = replaceChanged;
    // In place only once the crash copy holds the same answers.
    options.keepCopy = [this](const std::string& bytes) { return WriteTempCopyBytes(bytes); };
    return m_doc->WriteBack(options);
}

void DocumentWindow::FlushTempCopy() {
    if (m_tempCopyWanted) WriteTempCopy();
    m_tempCopyWriter->Wait();
}

void DocumentWindow::FlushTempCopyForProgramEnd() {
    FlushTempCopy();
    if (m_tempCopyWritten) NoteTempCopyLeftOnSignal(m_doc->GetPathName());
}

void DocumentWindow::RequestClose(CloseMode mode) {
    if (m_closeState == CloseState::Done) return;
    if (m_closeState != CloseState::Open) {
        // The program ending without a display overrides a close that asks.
        if (mode == CloseMode::NoAsk && m_closeMode == CloseMode::Ask) {
            m_closeMode = CloseMode::NoAsk;
            CloseEveryDialog();
        }
        return;
    }
    m_closeMode = mode;
    m_closeState = CloseState::Waiting;
    m_doc->m_work.RequestCancel();
    CancelPrintBuild(this);
    // With nobody to answer, every dialog goes, as if cancelled.
    if (mode == CloseMode::NoAsk)
        CloseEveryDialog();
    else
        CloseOwnDialogs();
    ContinueClose();
}

int DocumentWindow::s_asking = 0;

void DocumentWindow::CloseEveryDialog() {
    for (int i = 0; i < 16; ++i) {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) break;
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    }
}

void DocumentWindow::CloseOwnDialogs() {
    // Every dialog of this window, however deep (a message over a picker).
    for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<QDialog*>(top);
        if (!dialog || !dialog->isVisible()) continue;
        for (QWidget* up = dialog->parentWidget(); up; up = up->parentWidget())
            if (up == this) {
                dialog->reject();
                break;
            }
    }
}

void DocumentWindow::ContinueClose() {
    if (m_closeState != CloseState::Waiting) return;
    // One question at a time: another window's close may be asking.
    if (s_asking > 0) {
        QTimer::singleShot(50, this, &DocumentWindow::ContinueClose);
        return;
    }
    if (m_doc->m_work.Busy()) {
        QPointer<DocumentWindow> self(this);
        m_doc->m_work.WhenIdle([self] {
            // Still inside the end of the last work: go on from the event loop.
            if (self) QTimer::singleShot(0, self.data(), [self] {
                if (self) self->ContinueClose();
            });
        });
        return;
    }
    m_closeState = CloseState::Reading;
    ReadBackDataEntry([this] { FinishClose(); });
}

void DocumentWindow::FinishClose() {
    if (m_closeState != CloseState::Reading) return;
    // A page's call that came meanwhile ends first.
    if (m_doc->m_work.Busy()) {
        m_closeState = CloseState::Waiting;
        ContinueClose();
        return;
    }
    m_tempCopyTimer.stop();
    m_refreshTimer.stop();
    if (m_programDocument || !m_doc->m_bLoadedWhole) return EndClose(true);
    const FileResult written = WriteBack(false);
    if (written) {
        RemoveTempCopy();
        return EndClose(true);
    }
    qCWarning(lcSave).noquote() << "the document" << m_canonicalPath << "was not saved"
                                << (written.failure == FileFailure::ChangedByOther ? "(changed by another program)"
                                    : written.failure == FileFailure::Removed      ? "(deleted or moved away)"
                                                                                   : "");
    // The answers not in the file are kept in the crash copy at least.
    WriteTempCopyNow();
    if (m_closeMode == CloseMode::NoAsk) return EndClose(true);
    m_closeState = CloseState::Asking;
    EndClose(AskAboutUnsavedAnswers(written));
}

QString DocumentWindow::UnsavedQuestion(const FileResult& failure) const {
    if (failure.failure == FileFailure::ChangedByOther) return ChangedFileQuestion(m_canonicalPath);
    if (failure.failure == FileFailure::TooLarge)
        return ToQString(failure.Message()) +
               QStringLiteral("\n\nВведённые ответы не попали в файл: с ними документ больше, чем программа может "
                              "открыть. Не закрывайте документ и сократите ответы (например, удалите вставленный "
                              "длинный текст), иначе они будут потеряны.");
    if (failure.failure == FileFailure::Removed)
        return ToQString(failure.Message()) +
               QStringLiteral("\n\nВведённые ответы не попали в файл. Сохраните документ заново, на прежнем месте "
                              "или в другом, иначе ответы будут потеряны.");
    return ToQString(failure.Message()) +
           QStringLiteral("\n\nВведённые ответы не попали в файл. Сохраните копию документа в другом месте, "
                          "иначе ответы будут потеряны.");
}

bool DocumentWindow::AskAboutUnsavedAnswers(const FileResult& failure) {
    CWorkInProgress asking(m_doc->m_work);
    ++s_asking;
    const auto done = qScopeGuard([] { --s_asking; });
    bool changed = failure.failure == FileFailure::ChangedByOther;
    QString message = UnsavedQuestion(failure);
    for (;;) {
        UnsavedChoice choice = UnsavedChoice::KeepOpen;
        if (changed && s_askChanged)
            choice = s_askChanged(*this, message);
        else if (!changed && s_askUnsaved)
            choice = s_askUnsaved(*this, message);
        // Told to end meanwhile: the question counts as answered "Не
        // закрывать"; the crash copy holds the answers.
        if (m_closeMode == CloseMode::NoAsk || ProgramEndRequested()) return false;
        if (choice == UnsavedChoice::CloseLosingAnswers && !changed) {
            RemoveTempCopy();
            return true;
        }
        if (choice == UnsavedChoice::Replace && changed) {
            const FileResult replaced = WriteBack(true);
            if (replaced) {
                RemoveTempCopy();
                return true;
            }
            changed = false;
            message = UnsavedQuestion(replaced);
            continue;
        }
        if (choice != UnsavedChoice::SaveCopy) return false;
        // A file deleted or moved away may be made again where it was.
        const bool removed = failure.failure == FileFailure::Removed;
        const QString offered = removed && QFileInfo(m_canonicalPath).dir().exists() ? m_canonicalPath
                                                                                     : OfferedCopyPath(m_canonicalPath);
        QString path = s_chooseCopyPath ? s_chooseCopyPath(*this, offered) : QString();
        if (m_closeMode == CloseMode::NoAsk || ProgramEndRequested()) return false;
        if (path.isEmpty()) continue;
        path = WithExtension(path);
        const int page = m_doc->m_nCurPage;
        const FileResult copy = m_doc->SaveDocumentFile(FromQString(path));
        m_doc->m_nCurPage = page;
        if (copy) {
            RemoveTempCopy();
            return true;
        }
        changed = false;
        message = copy.failure == FileFailure::TooLarge
                      ? UnsavedQuestion(copy)
                      : ToQString(copy.Message()) + QStringLiteral("\n\nВыберите другое место для копии.");
    }
}

void DocumentWindow::EndClose(bool closed) {
    if (closed) {
        m_closeState = CloseState::Done;
        // Whatever opened while closing (a print dialog) goes with the window.
        CloseOwnDialogs();
    } else {
        m_closeState = CloseState::Open;
        m_doc->m_work.Resume();
    }
    emit closeFinished(closed);
}

// Printing and the word-processor commands act on this window's document.
void DocumentWindow::OnSaveForWord() {
    if (!IsClosing()) SaveForWordCommand(*m_doc, this);
}

void DocumentWindow::OnOpenInWord() {
    if (!IsClosing()) OpenInWordCommand(*m_doc, ToQString(g_appFolders.m_strTempFolder) + QStringLiteral("word"), this);
}

void DocumentWindow::OnFilePrint() {
    if (IsClosing()) return;
    ReadBackDataEntry([this] {
        if (!IsClosing()) PrintDocumentCommand(*m_doc, this);
    });
}

void DocumentWindow::OnFilePrintPreview() {
    if (IsClosing()) return;
    ReadBackDataEntry([this] {
        if (IsClosing()) return;
        PreviewDocumentCommand(*m_doc, this, ReadPreviewZoom(m_host.TextScale()),
                               [](int zoom) { SetSettingInt(settings::kPreviewZoom, zoom); });
    });
}

void DocumentWindow::OnRendererDied(WebPane& pane) {
    if (m_closeState == CloseState::Done) return;
    // The pane comes back with the answers the document holds.
    if (&pane == m_panes[1])
        ShowStoredPage(m_doc->m_nCurPage);
    else if (&pane == m_panes[0])
        m_panes[0]->LoadHtmlText(Built([&] { return GetMenuHtml(*m_doc, m_doc->m_nCurPage, m_host.PanesSeparated()); }));
    else
        ReloadDocumentPane();
}

void DocumentWindow::OnDocumentFormat() {
    // The panes showing the document follow every change at once.
    auto refresh = [this] {
        if (m_doc->m_nCurPage == 0) m_panes[1]->RefreshBody(Built([&] { return GetDocumentPaneHtml(*m_doc); }));
        RefreshDocumentNow();
    };
    QStringList fonts;
    for (const CString& name : g_astrFontNames) fonts.append(ToQString(name));
    if (IsClosing()) return;
    CWorkInProgress work(m_doc->m_work);
    FormattingDialog dialog(*m_doc, fonts, refresh, this);
    if (dialog.exec() == QDialog::Accepted && !IsClosing()) {
        refresh();
        WantFullTempCopy();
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
