// The window of one open document: three columns side by side, the menu
// pane, the data-entry pane and the document pane, the last one hidden while
// the panes are joined. The menu and data-entry columns keep their widths
// (first those of the main window's layout, then what the user drags or the
// zoom and pane-size dialog sets) in both states; the last column shown
// takes the rest of the window.
//
// The window owns its document and the bridges of its three panes: a page's
// calls act on this window's own document and panes only, and they end with
// the window. Answers reach the document as they are typed; the document
// pane follows through one coalescing timer (a burst of typing gives one
// rebuild showing the latest answers); after a burst of changes a copy of
// the document is written into the temp folder, where the next load finds it
// after a crash. Before the data-entry pane replaces its page (another page,
// printing, the panel switch) and before closing, the page shown is read
// back into the answers.
//
// Closing (RequestClose) cancels the work running on the document (a print,
// a preview, a page's call and the dialogs they opened) and waits for it,
// reads the page back and writes the document back to its own file, then
// removes the crash copy. A file that another program changed since this
// window read or wrote it is not written over: the window stays with its
// answers and asks whether to save a copy elsewhere, replace the file or
// keep the window. A file in a folder that refuses new files is written in
// place once the crash copy holds the same answers. When the file cannot be
// written, or was deleted or moved away since (it is not made again
// unasked), the window stays with its answers and asks: save a copy
// elsewhere (for a file gone, offered where it was), close with the answers
// lost, or keep the window. With no way
// to ask (the program told to end) nothing is asked, a question shown
// counts as "Не закрывать", and the crash copy is written and kept. A
// document whose file itself cannot be written is marked read-only in its
// title and keeps writing crash copies. A document in the program's
// installed folder (the help) is never written and keeps no crash copy.
#pragma once

#include "app/BridgeHost.h"
#include "app/DocumentPaneBuild.h"
#include "app/WebPane.h"
#include "model/AnswerJournal.h"
#include "platform/CString.h"
#include "platform/TempCopyWriter.h"

#include <vector>

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>

class CKveldDoc;
struct FileResult;
class DocumentHost;
class QSplitter;
enum class PaneZoom;

class DocumentWindow : public QWidget, private BridgeWindow {
    Q_OBJECT
public:
    // What the user is told when a file does not open, and the kind of its
    // message box.
    struct OpenFailure {
        QString text;
        unsigned type = 0;
    };
    // Reads the file into a new window; null when it cannot be read, with
    // what to tell in *failure.
    // A crash copy whose file another program changed since is not written
    // over it: the user is asked (s_askChanged); a copy saved as a document
    // of its own is named in *ownCopy, for the caller to open; a copy kept
    // for later is moved aside (KeepChangedTempCopy), out of reach of this
    // window's own crash copies, and asked about at the next open.
    static DocumentWindow* Open(DocumentHost& host, const QString& path, OpenFailure* failure,
                                QString* ownCopy = nullptr);
    ~DocumentWindow() override;

    CKveldDoc& Document() { return *m_doc; }
    // The file as the file system names it, links resolved.
    const QString& CanonicalPath() const { return m_canonicalPath; }
    // The file name without ".ordv".
    QString Title() const;
    // The title as the tab and the main window show it: marked when the
    // file cannot be written back.
    QString ShownTitle() const;
    // Closing never writes the file: the help, or a file that cannot be
    // written (which keeps its crash copies).
    bool IsReadOnly() const { return m_programDocument || m_cannotWriteBack; }
    bool CannotWriteBack() const { return m_cannotWriteBack; }

    WebPane* MenuPane() const override { return m_panes[0]; }
    WebPane* DataEntryPane() const override { return m_panes[1]; }
    // What the pages of the document may still put before the user (an
    // address to open, a box); its three panes share it.
    const std::shared_ptr<PageGate>& Gate() const { return m_gate; }
    WebPane* DocumentPane() const override { return m_panes[2]; }

    // The data-entry pane reads its page back, then shows page n (0 the
    // document) at its zoom.
    void ShowPage(int n) override;
    // The same without reading the page shown back: the answers were just
    // written into the document by other means (the requisites search).
    void ShowStoredPage(int n);
    // The menu pane's page change: page n in the data-entry pane, the
    // library's document pane rebuilt, the menu rebuilt with n highlighted.
    void LoadInterviewPage(int n);
    // The main window joined or separated the panes.
    void ApplyPanesSeparated(bool separated);
    // 3 shows the document column, 2 hides it.
    void SetPaneColumns(int columns);
    bool DocumentColumnShown() const;
    // The zooms of the main window, applied to the three panes.
    void ApplyZoom();
    // F6 and Shift+F6: the focus moves to the next or previous pane.
    void FocusNextPane(bool backwards);

    // Asks for the document pane to show the latest answers (coalesced).
    void RequestDocumentRefresh() override;
    // Rebuilds the document pane's page in full at once.
    void ReloadDocumentPane();
    // How a close goes when the file cannot be written back.
    enum class CloseMode {
        Ask,     // the window stays and asks what to do
        NoAsk,   // nobody can answer: the crash copy is written and kept
    };
    // Starts closing: see the top of this file. closeFinished tells how it
    // ended. Asked again while closing, a NoAsk close overrides an Ask one.
    void RequestClose(CloseMode mode);
    bool IsClosing() const { return m_closeState != CloseState::Open; }
    // Writes the crash copy now if changes are waiting for it, and returns
    // once every copy handed to the writer is on disk.
    void FlushTempCopy();
    // The program is told to end: the crash copy is brought up to date, and
    // the copy this window left says it was left so, not by a crash.
    void FlushTempCopyForProgramEnd();
    // What the window's crash copies took on disk so far: full copies and
    // the entries of their journals.
    unsigned long long TempCopyBytesWritten() const { return m_tempCopyWriter->BytesWritten(); }
    // Reads the page shown in the data-entry pane back into the answers,
    // then runs `then` (later, from the event loop, also when the page
    // cannot be read).
    void ReadBackDataEntry(std::function<void()> then);

    // The interview page the data-entry pane shows, 0 for none.
    int DataEntryPageShown() const { return m_dataEntryPage; }
    // A page's call changed the answers: the crash copy is written once the
    // changes pause.
    void NoteDocumentChanged() override;
    // The zoom of the main window's layout a pane takes with a new page.
    int ZoomOf(PaneZoom zoom) const override;

    // Document rebuilds shown in the document pane since the window opened.
    int RefreshCount() const { return m_refreshCount; }
    // Changes asked to be shown, and the last of them the document pane
    // shows: equal once the pane has caught up.
    int ChangeSerial() const { return m_changeSerial; }
    int ShownChangeSerial() const { return m_shownChangeSerial; }
    // How long changes gather before a rebuild starts (a few milliseconds
    // unless set): a test that counts rebuilds of a burst of keys lengthens
    // it so that the burst gathers however slowly a loaded machine delivers
    // the keys.
    void SetRefreshDelay(int ms) { m_refreshTimer.setInterval(ms); }

    // Commands of the document that other parts of the program provide:
    // print, preview, Word, formatting. Each acts on this window's own panes.
    void OnSaveForWord();
    void OnOpenInWord();
    void OnFilePrint();
    void OnFilePrintPreview();
    void OnDocumentFormat();
    // What the zoom and pane-size dialog shows while it is open.
    void PreviewLayout(const struct LayoutPreview& preview);
    void SetColumnWidths(int widthMenu, int widthRight);

    // The question asked when the file cannot be written back on close, and
    // the file chosen for a copy; tests replace them.
    enum class UnsavedChoice { SaveCopy, CloseLosingAnswers, Replace, KeepOpen };
    static std::function<UnsavedChoice(DocumentWindow&, const QString& message)> s_askUnsaved;
    // The question when another program changed the file ("Сохранить копию
    // как…", "Заменить", "Не закрывать"), on close and for a crash copy at
    // open; the parent is the window, or the main window at open.
    static std::function<UnsavedChoice(QWidget& parent, const QString& message)> s_askChanged;
    static std::function<QString(QWidget& parent, const QString& offered)> s_chooseCopyPath;
    // The texts of that question, on close and at open.
    static QString ChangedFileQuestion(const QString& path);
    // A crash copy left by a program told to end (endedOnSignal) is told as
    // one of a program that ended before it wrote the answers, not of a
    // crash.
    static QString ChangedCopyQuestion(const QString& path, long long copyTime, bool endedOnSignal);

signals:
    // The document pane shows a rebuilt document.
    void documentRefreshed();
    // A close ended: closed (the window may go) or kept open.
    void closeFinished(bool closed);

private:
    DocumentWindow(DocumentHost& host, std::unique_ptr<CKveldDoc> doc, const QString& canonicalPath,
                   bool programDocument, bool cannotWriteBack);
    void ReloadDocumentPaneLater() override;
    CString HandleHostRequest(const HostRequest& request) override;
    void LoadFirstPages();
    void LoadDataEntryPage(const CString& html, int page);
    void ApplyPanesSeparatedNow(bool separated);
    void OnRendererDied(WebPane& pane);
    void CloseOwnDialogs();
    static void CloseEveryDialog();
    void ContinueClose();
    void FinishClose();
    bool AskAboutUnsavedAnswers(const FileResult& failure);
    QString UnsavedQuestion(const FileResult& failure) const;
    // Writes the document back (see the top of this file).
    FileResult WriteBack(bool replaceChanged);
    // The crash copy with these bytes; false when it could not be written.
    bool WriteTempCopyBytes(const std::string& bytes);
    void EndClose(bool closed);
    void RemoveTempCopy();
    void WantTempCopy();
    // A change the journal of answers does not follow (the formatting):
    // the next crash copy is a full one.
    void WantFullTempCopy();
    void OnPaneKey(WebPane& pane, int key);
    // Rebuilds the document pane: at once, the text and formatting taken
    // afresh too; and a rebuild of the answers on the builder's thread.
    void RefreshDocumentNow();
    // The line under each question of the interview page shown whose answer
    // the last build of the document could not read.
    void ShowUnreadAnswerLines();
    void BuildDocumentPane();
    void OnDocumentPaneBuilt(const DocumentPaneBuild::Result& result);
    void OnDocumentPaneRefreshed();
    void WriteTempCopy();
    void WriteTempCopyNow();
    // A crash copy could not be made or written: the user is told once,
    // when the keys pause.
    void TellTempCopyFailure(const CString& why);
    void ShowTempCopyFailure();
    // The answers make the document larger than the program opens: told
    // once, as a copy that cannot be written is.
    void TellTempCopyTooLarge();
    CString TempCopyPath() const;
    int DataEntryZoom() const;

    DocumentHost& m_host;
    std::unique_ptr<CKveldDoc> m_doc;
    std::unique_ptr<BridgeHost> m_bridgeHost;
    std::shared_ptr<PageGate> m_gate = std::make_shared<PageGate>();
    QString m_canonicalPath;
    bool m_programDocument;
    bool m_cannotWriteBack;
    int m_dataEntryPage = 0;
    enum class CloseState { Open, Waiting, Reading, Asking, Done };
    CloseState m_closeState = CloseState::Open;
    CloseMode m_closeMode = CloseMode::Ask;
    static int s_asking;  // windows whose close is asking now
    QSplitter* m_splitter;
    WebPane* m_panes[3];
    void ApplyColumnWidths();
    void OnSplitterMoved();
    int m_columnWidths[2] = {0, 0};
    QTimer m_refreshTimer;
    QTimer m_tempCopyTimer;
    bool m_tempCopyWanted = false;
    // The crash copy on disk is one this window wrote.
    bool m_tempCopyWritten = false;
    bool m_tempCopyFailureTold = false;
    QString m_tempCopyFailure;
    bool m_tempCopyTooLargeTold = false;
    // Writes the crash copies off the user-interface thread.
    std::unique_ptr<CTempCopyWriter> m_tempCopyWriter;
    // What the last full crash copy holds, for the entries of each burst.
    CAnswerJournal m_answerJournal;
    // The bytes the document was read from, for the first crash copy; gone
    // once a copy is made or dropped.
    std::shared_ptr<CReadCopy> m_readCopy;
    int m_refreshCount = 0;
    std::vector<CString> m_unreadAnswers;
    bool m_refreshInFlight = false;
    int m_changeSerial = 0;
    int m_builtChangeSerial = 0;
    int m_shownChangeSerial = 0;
    bool m_refreshPending = false;
    // Builds the document pane's page off the user-interface thread.
    DocumentPaneBuild* m_paneBuild = nullptr;
    bool m_shellsChanged = false;
};
