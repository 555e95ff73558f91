// The printed document as a PDF: the document's print page laid out by the
// browser engine on sheets of the document's paper size and margins, then
// each sheet's header and footer (themselves HTML) laid over it with the
// sheet's number and the number of sheets.
//
// Printing, the print preview and the tests all start from this PDF.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QPageLayout>
#include <QString>
#include <QTimer>

#include <memory>

class CKveldDoc;
class QWebEnginePage;
class PageServer;
class QWebEngineProfile;
struct PrintedPageSize;

// The page layout of the document's sheets: its paper and margins.
QPageLayout PrintedPageLayout(const PrintedPageSize& paper, bool withMargins);

class DocumentPdfBuilder : public QObject {
    Q_OBJECT
public:
    explicit DocumentPdfBuilder(QObject* parent = nullptr);
    ~DocumentPdfBuilder() override;

    // Starts building the PDF of `doc`, which must stay open until finished
    // is emitted or the build is cancelled (a builder owned by the document's
    // window ends with it). The document's print page is built at once; the
    // rest is laid out by the browser engine while the program goes on.
    void Start(CKveldDoc& doc);
    // Drops the build under way: nothing is emitted for it.
    void Cancel();

    // Builds the PDF and waits for it in a local event loop (for the tests
    // and the benchmarks; the program itself never waits). An empty result
    // with `error` set when it could not be made.
    static QByteArray Build(CKveldDoc& doc, QString* error);

signals:
    // The finished PDF, or an empty one and what failed.
    void finished(const QByteArray& pdf, const QString& error);

private:
    void Load(const QByteArray& html);
    void OnLoaded(bool ok);
    void OnContentPrinted(const QByteArray& pdf);
    void OnSheetsPrinted(const QByteArray& pdf);
    void Fail(const QString& error);
    void End();

    static constexpr int kTimeLimitMs = 120000;

    QWebEngineProfile* m_profile = nullptr;
    QTimer m_guard;
    PageServer* m_server = nullptr;
    QWebEnginePage* m_page = nullptr;
    CKveldDoc* m_doc = nullptr;
    QByteArray m_content;
    bool m_sheets = false;  // the page loaded is the sheets of headers and footers
    bool m_busy = false;
    int m_build = 0;  // counts builds, so that an answer for a dropped one is ignored
};
