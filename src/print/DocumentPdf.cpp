/*
 * Builds the PDF in two passes through one web page. Start loads the document's print page,
 * OnLoaded prints it, and OnContentPrinted counts its pages, which the header and footer sheets
 * need before they can be made. Those sheets then take the same road through Load and OnLoaded to
 * OnSheetsPrinted, which overlays them on the kept content. m_sheets tells the passes apart, and
 * m_busy with m_build turns away late answers. Success and failure both pass through End before
 * finished is emitted.
 */
#include "print/DocumentPdf.h"

#include "model/KveldDoc.h"
#include "web/PageServer.h"
#include "platform/BuildInterrupt.h"
#include "print/PdfTools.h"
#include "print/PrintSheets.h"
#include "render/DocumentRenderer.h"
#include "render/PrintedPage.h"

#include <QColor>
#include <QEventLoop>
#include <QPageSize>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>

namespace {

QByteArray Utf8(const CString& text) { return QString::fromStdWString(text.str()).toUtf8(); }

}  // namespace

QPageLayout PrintedPageLayout(const PrintedPageSize& paper, bool withMargins) {
    // The size is given upright and the orientation turns it: paper 297 wide and 210 high becomes
    // a 210 by 297 page marked Landscape. Passing the wide size together with Landscape would turn
    // it twice.
    const bool landscape = paper.width > paper.height;
    const QSizeF portrait = landscape ? QSizeF(paper.height, paper.width) : QSizeF(paper.width, paper.height);
    const QPageSize size(portrait, QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
    const QMarginsF margins = withMargins ? QMarginsF(paper.left, paper.top, paper.right, paper.bottom) : QMarginsF();
    // The margins are given for the sheet as it lies.
    QPageLayout layout(size, landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(),
                       QPageLayout::Millimeter);
    // In full page mode setMargins takes the values without checking them against limits; standard
    // mode afterwards makes the printable area leave the margins out.
    layout.setMode(QPageLayout::FullPageMode);
    layout.setMargins(margins);
    layout.setMode(QPageLayout::StandardMode);
    return layout;
}

DocumentPdfBuilder::DocumentPdfBuilder(QObject* parent) : QObject(parent) {
    m_profile = new QWebEngineProfile(this);  // off the record: nothing kept on disk
    // The print page is served from memory like the panes' pages, its
    // pictures only those of the document's picture commands; it reaches no
    // file and no network address.
    ContainProfile(*m_profile);
    m_server = new PageServer(m_profile);
    m_profile->installUrlSchemeHandler(kPageScheme, m_server);
    m_page = new QWebEnginePage(m_profile, this);
    // No sheet is painted white: the headers and footers are laid over the
    // document's sheets and must not hide them.
    m_page->setBackgroundColor(Qt::transparent);
    QWebEngineSettings* s = m_page->settings();
    s->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    s->setAttribute(QWebEngineSettings::PrintElementBackgrounds, false);
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    s->setAttribute(QWebEngineSettings::AutoLoadImages, true);
    connect(m_page, &QWebEnginePage::loadFinished, this, &DocumentPdfBuilder::OnLoaded);
    m_guard.setSingleShot(true);
    // One limit of 120000 ms, two minutes, covers both passes together: Start arms it and it is
    // not restarted for the second load.
    m_guard.setInterval(kTimeLimitMs);
    connect(&m_guard, &QTimer::timeout, this, [this] {
        if (m_busy) Fail(QStringLiteral("the browser engine did not finish laying out the pages"));
    });
}

DocumentPdfBuilder::~DocumentPdfBuilder() {
    // The page goes before the profile it uses.
    delete m_page;
    m_page = nullptr;
}

// A call during a build is ignored and emits nothing. Since finished may be emitted before this
// returns, connect to it first.
void DocumentPdfBuilder::Start(CKveldDoc& doc) {
    if (m_busy) return;
    m_busy = true;
    ++m_build;
    m_doc = &doc;
    m_sheets = false;
    m_content.clear();
    // The browser engine answers every load; should it ever not, the job
    // ends with a message instead of waiting for ever.
    m_guard.start();
    CString page;
    try {
        page = AdaptPrintPageForChromium(GetPrintHtml(doc));
    } catch (const CBuildInterrupted&) {
        return Fail(QStringLiteral("the build was given up"));
    }
    Load(Utf8(page));
}

void DocumentPdfBuilder::Load(const QByteArray& html) {
    // The picture callback keeps this bare pointer, so the document has to outlive the load.
    CKveldDoc* doc = m_doc;
    m_page->load(m_server->Store(QStringLiteral("print"), html,
                                 [doc](const QString& path) { return DocumentResolvedPicture(*doc, path); }));
}

void DocumentPdfBuilder::OnLoaded(bool ok) {
    // A load that ends after a cancel or a timeout lands here and is ignored.
    if (!m_busy) return;
    if (!ok) return Fail(QStringLiteral("the page to print could not be laid out"));
    const PrintedPageSize paper = PrintedPageSizeOf(*m_doc);
    QPointer<DocumentPdfBuilder> self(this);
    // The PDF arrives later, when the builder may be gone or busy with another build. If build 1
    // was cancelled and build 2 started, the answer carrying 1 no longer matches m_build and is
    // dropped.
    auto done = [self, sheets = m_sheets, build = m_build](const QByteArray& pdf) {
        if (!self || !self->m_busy || self->m_build != build) return;
        if (sheets)
            self->OnSheetsPrinted(pdf);
        else
            self->OnContentPrinted(pdf);
    };
    // The content is printed inside the margins, the header and footer sheets over the full paper,
    // so that they can reach into the margins.
    m_page->printToPdf(done, PrintedPageLayout(paper, !m_sheets));
}

void DocumentPdfBuilder::OnContentPrinted(const QByteArray& pdf) {
    QString error;
    // An empty PDF counts as 0 pages and gets the general message; an unreadable one gives -1 and
    // its own error.
    const int pages = pdf.isEmpty() ? 0 : PdfPageCount(pdf, &error);
    if (pages <= 0) return Fail(error.isEmpty() ? QStringLiteral("the document printed no page") : error);
    m_content = pdf;
    // Must be set before Load, because OnLoaded reads it to choose the layout and the next step.
    m_sheets = true;
    CString sheets;
    try {
        sheets = HeaderFooterSheets(*m_doc, pages);
    } catch (const CBuildInterrupted&) {
        return Fail(QStringLiteral("the build was given up"));
    }
    Load(Utf8(sheets));
}

void DocumentPdfBuilder::OnSheetsPrinted(const QByteArray& pdf) {
    if (pdf.isEmpty()) return Fail(QStringLiteral("the headers and footers could not be printed"));
    QString error;
    const QByteArray result = OverlayPdfPages(m_content, pdf, &error);
    if (result.isEmpty()) return Fail(error);
    // Ended before the signal, so a slot connected to finished can already call Start again.
    End();
    emit finished(result, QString());
}

void DocumentPdfBuilder::Fail(const QString& error) {
    End();
    emit finished(QByteArray(), error);
}

void DocumentPdfBuilder::Cancel() {
    if (!m_busy) return;
    // m_busy is cleared before the page is stopped, so a loadFinished caused by the stop is not
    // reported as a failure.
    End();
    m_page->triggerAction(QWebEnginePage::Stop);
}

void DocumentPdfBuilder::End() {
    m_guard.stop();
    m_busy = false;
    m_doc = nullptr;
    m_server->Drop(QStringLiteral("print"));
}

QByteArray DocumentPdfBuilder::Build(CKveldDoc& doc, QString* error) {
    DocumentPdfBuilder builder;
    QEventLoop loop;
    QByteArray result;
    QString failure;
    connect(&builder, &DocumentPdfBuilder::finished, &loop, [&](const QByteArray& pdf, const QString& why) {
        result = pdf;
        failure = why;
        loop.quit();
    });
    builder.Start(doc);
    // If Start has already failed, quit() was called before the loop ran and has no effect; exec()
    // would then wait for ever.
    if (builder.m_busy) loop.exec();
    if (error) *error = failure;
    return result;
}
