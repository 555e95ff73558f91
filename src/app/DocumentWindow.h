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
// after a crash; closing writes the document back to its own file and
// removes the copy. A document in the program's installed folder (the help)
// is never written.
#pragma once

#include "app/WebPane.h"
#include "platform/CString.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <memory>

class CKveldDoc;
class BridgeHost;
class MainWindow;
class QSplitter;
enum class PaneZoom;

class DocumentWindow : public QWidget {
    Q_OBJECT
public:
    // Reads the file into a new window; null when it cannot be read, with
    // what failed in *error (empty when the document has said it already).
    static DocumentWindow* Open(MainWindow& main, const QString& path, QString* error);
    ~DocumentWindow() override;

    CKveldDoc& Document() { return *m_doc; }
    // The file as the file system names it, links resolved.
    const QString& CanonicalPath() const { return m_canonicalPath; }
    // The file name without ".ordv".
    QString Title() const;
    bool IsReadOnly() const { return m_readOnly; }

    WebPane* MenuPane() const { return m_panes[0]; }
    WebPane* DataEntryPane() const { return m_panes[1]; }
    WebPane* DocumentPane() const { return m_panes[2]; }

    // The data-entry pane shows page n (0 the document) at its zoom.
    void ShowPage(int n);
    // The menu pane's page change: page n in the data-entry pane, the
    // library's document pane rebuilt, the menu rebuilt with n highlighted.
    void LoadInterviewPage(int n);
    // The main window joined or separated the panes.
    void ApplyPanesSeparated(bool separated);
    // 3 shows the document column, 2 hides it.
    void SetPaneColumns(int columns);
    bool DocumentColumnShown() const;
    // The widths the menu and data-entry columns keep.
    int MenuColumnWidth() const { return m_columnWidths[0]; }
    int DataEntryColumnWidth() const { return m_columnWidths[1]; }
    // The zooms of the main window, applied to the three panes.
    void ApplyZoom();
    // F6 and Shift+F6: the focus moves to the next or previous pane.
    void FocusNextPane(bool backwards);

    // Asks for the document pane to show the latest answers (coalesced).
    void RequestDocumentRefresh();
    // Rebuilds the document pane's page in full at once.
    void ReloadDocumentPane();
    // Writes the document back to its file (not a read-only one) and
    // removes its temp copy; false when writing failed (the copy stays).
    bool SaveOnClose();
    // Writes the crash copy now if changes are waiting for it.
    void FlushTempCopy();

    // A page's call is running (a dialog it opened may be showing).
    bool InCall() const;
    // A page's call changed the answers: the crash copy is written once the
    // changes pause.
    void NoteDocumentChanged();
    // The zoom of the main window's layout a pane takes with a new page.
    int ZoomOf(PaneZoom zoom) const;

    // Document rebuilds shown in the document pane since the window opened.
    int RefreshCount() const { return m_refreshCount; }
    // Changes asked to be shown, and the last of them the document pane
    // shows: equal once the pane has caught up.
    int ChangeSerial() const { return m_changeSerial; }
    int ShownChangeSerial() const { return m_shownChangeSerial; }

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

signals:
    // The document pane shows a rebuilt document.
    void documentRefreshed();

private:
    DocumentWindow(MainWindow& main, std::unique_ptr<CKveldDoc> doc, const QString& canonicalPath, bool readOnly);
    void LoadFirstPages();
    void OnPaneKey(WebPane& pane, int key);
    void RefreshDocumentNow();
    void OnDocumentPaneRefreshed();
    void WriteTempCopy();
    CString TempCopyPath() const;
    int DataEntryZoom() const;

    MainWindow& m_main;
    std::unique_ptr<CKveldDoc> m_doc;
    std::unique_ptr<BridgeHost> m_bridgeHost;
    QString m_canonicalPath;
    bool m_readOnly;
    QSplitter* m_splitter;
    WebPane* m_panes[3];
    void ApplyColumnWidths();
    void OnSplitterMoved();
    int m_columnWidths[2] = {0, 0};
    QTimer m_refreshTimer;
    QTimer m_tempCopyTimer;
    bool m_tempCopyWanted = false;
    int m_refreshCount = 0;
    bool m_refreshInFlight = false;
    int m_changeSerial = 0;
    int m_builtChangeSerial = 0;
    int m_shownChangeSerial = 0;
    bool m_refreshPending = false;
};
