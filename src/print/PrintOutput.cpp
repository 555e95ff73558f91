/*
 * Takes a finished PDF to a file, to CUPS or onto the screen. OpenPrintDialog reads the accepted
 * settings with ChoiceFromPrinter and passes them to DeliverPrint, which has PlanPrint decide,
 * cuts out the chosen pages, and then writes a file or starts a CupsJobs. CupsJobs runs one lp
 * process at a time from the event loop and reports the outcome by signal. PrintPreviewDialog
 * shows a PDF in a PreviewSheets and leaves printing to the callback it was given.
 */
#include "print/PrintOutput.h"

#include "print/PdfTools.h"
#include "print/PreviewSheets.h"

#include <QApplication>
#include <QBuffer>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPdfDocument>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The highest sheet number the print dialog's range takes.
constexpr int kMaxRangePage = 9999;

}  // namespace

PrintChoice ChoiceFromPrinter(const QPrinter& printer) {
    PrintChoice choice;
    // Only one of the two destinations is filled in; PlanPrint takes a non-empty outputFile to
    // mean a file and not the printer.
    if (printer.outputFormat() == QPrinter::PdfFormat)
        choice.outputFile = printer.outputFileName();
    else
        choice.printerName = printer.printerName();
    // A first page of 0 means that no range was set on the printer, so it counts as every sheet.
    choice.rangeChosen = printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0;
    choice.from = printer.fromPage();
    choice.to = printer.toPage();
    choice.copies = std::max(printer.copyCount(), 1);
    switch (printer.duplex()) {
    case QPrinter::DuplexNone: choice.sides = PrintChoice::Sides::OneSided; break;
    case QPrinter::DuplexLongSide: choice.sides = PrintChoice::Sides::LongEdge; break;
    case QPrinter::DuplexShortSide: choice.sides = PrintChoice::Sides::ShortEdge; break;
    case QPrinter::DuplexAuto: choice.sides = PrintChoice::Sides::PrinterDefault; break;
    }
    choice.grayscale = printer.colorMode() == QPrinter::GrayScale;
    choice.lastPageFirst = printer.pageOrder() == QPrinter::LastPageFirst;
    const QPageSize size = printer.pageLayout().pageSize();
    // A custom or invalid size leaves media empty, and lp then gets no media option.
    if (size.isValid() && size.id() != QPageSize::Custom) choice.media = size.key();
    return choice;
}

bool WritePdfFile(const QByteArray& pdf, const QString& path, QString* error) {
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and puts it in place on commit, so a failed or short
    // write leaves an existing file at the path as it was.
    if (file.open(QIODevice::WriteOnly) && file.write(pdf) == pdf.size() && file.commit()) return true;
    if (error) *error = path + QStringLiteral(": ") + file.errorString();
    return false;
}

CupsJobs::CupsJobs(const QByteArray& pdf, std::vector<QStringList> jobs, QObject* parent)
    : QObject(parent), m_pdf(pdf), m_jobs(std::move(jobs)) {}

CupsJobs::~CupsJobs() = default;

// Connect to finished before calling this: with no jobs, or when lp is refused at once, the signal
// can be emitted before Start returns.
void CupsJobs::Start() { Next(); }

void CupsJobs::Next() {
    // All jobs were taken, or there were none; the empty string reports success.
    if (m_next == m_jobs.size()) return Finish(QString());
    m_process = new QProcess(this);
    QProcess* process = m_process;
    connect(process, &QProcess::errorOccurred, this, [this, process](QProcess::ProcessError error) {
        // Only a failed start is handled here, since finished is not emitted for it; a crash
        // arrives through finished below. A process that is no longer the current one is ignored.
        if (process != m_process || error != QProcess::FailedToStart) return;
        Finish(QStringLiteral("программа печати lp не запускается (%1); она входит в пакет cups-client.")
                   .arg(process->errorString()));
    });
    connect(process, &QProcess::finished, this, [this, process](int code, QProcess::ExitStatus status) {
        if (process != m_process) return;
        if (status == QProcess::NormalExit && code == 0) {
            ++m_next;
            // Cleared before Next, so that nothing still arriving from this process is taken for
            // the next job's. It is deleted later because this runs inside its own signal.
            m_process = nullptr;
            process->deleteLater();
            return Next();
        }
        // What lp wrote to its error output is preferred; the exit code is reported only when it
        // wrote nothing.
        QString said = QString::fromLocal8Bit(process->readAllStandardError()).trimmed();
        if (said.isEmpty()) said = QStringLiteral("lp завершилась с кодом %1.").arg(code);
        Finish(said);
    });
    // The process is the timer's context, so the timer goes when the process is deleted, and each
    // job has a time limit of its own.
    QTimer::singleShot(kJobTimeLimitMs, process, [this, process] {
        if (process != m_process) return;
        process->kill();
        Finish(QStringLiteral("CUPS не ответил на задание печати."));
    });
    process->start(QStringLiteral("lp"), m_jobs[m_next]);
    if (process->state() == QProcess::NotRunning) return;  // refused at once, said above
    process->write(m_pdf);
    // The data is still sent before the channel closes; lp then sees the end of its input and can
    // go on, where it would otherwise wait for more.
    process->closeWriteChannel();
}

void CupsJobs::Finish(const QString& error) {
    // The first outcome wins, so finished is emitted once. Jobs not yet started are dropped, while
    // those lp has already taken stay with CUPS. Deletion is deferred because the callers are
    // still running inside this object.
    if (m_done) return;
    m_done = true;
    m_process = nullptr;
    emit finished(error);
    deleteLater();
}

PrintPlan DeliverPrint(const QByteArray& pdf, const PrintChoice& choice, const PrintNotify& notify) {
    const auto tell = [&notify](const QString& text, bool warning) {
        if (notify) notify(text, warning);
    };
    QString error;
    // An unreadable PDF gives -1 here, which PlanPrint turns into an empty range, so the function
    // ends at the next check.
    const int sheets = PdfPageCount(pdf, &error);
    PrintPlan plan = PlanPrint(choice, sheets);
    if (plan.range.first == 0) {
        tell(QStringLiteral("Ничего не напечатано. ") + plan.range.message, true);
        return plan;
    }
    // The range was only shortened to the last sheet: this is told as a notice and printing goes
    // on.
    if (!plan.range.message.isEmpty()) tell(plan.range.message, false);
    const QByteArray pages = ExtractPdfPages(pdf, plan.range.first, plan.range.last, &error);
    if (pages.isEmpty()) {
        tell(QStringLiteral("Документ не удалось подготовить к печати: ") + error, true);
        return plan;
    }
    if (!plan.outputFile.isEmpty()) {
        if (!WritePdfFile(pages, plan.outputFile, &error)) tell(QStringLiteral("Файл не записан: ") + error, true);
        return plan;
    }
    // The jobs belong to the program, not to a window: a window closed
    // meanwhile leaves them to finish.
    auto* jobs = new CupsJobs(pages, plan.jobs, QCoreApplication::instance());
    // notify is copied into the handler because the answer comes after this function has returned;
    // tell holds only a reference and would dangle.
    QObject::connect(jobs, &CupsJobs::finished, jobs, [notify](const QString& failure) {
        if (!failure.isEmpty() && notify) notify(QStringLiteral("Принтер не принял задание печати: ") + failure, true);
    });
    jobs->Start();
    // The jobs may still be running at this point; the plan says what was started, not what CUPS
    // accepted.
    return plan;
}

void OpenPrintDialog(const QByteArray& pdf, QPageLayout layout, QWidget* parent, const PrintNotify& notify) {
    // QPrintDialog keeps only a plain pointer to the printer, so the handler below shares its
    // ownership.
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    printer->setPageLayout(layout);
    // Setting the layout switches full-page mode off again.
    printer->setFullPage(true);
    printer->setDocName(QString::fromLatin1(kPrintJobName));
    // A range offers the document's sheets, yet takes any numbers: one
    // beyond the last sheet is answered by the range checks (ChoosePrintRange).
    const int sheets = std::max(1, PdfPageCount(pdf));
    printer->setFromTo(1, sheets);
    auto* dialog = new QPrintDialog(printer.get(), parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(QStringLiteral("Печать"));
    dialog->setMinMax(1, std::max(sheets, kMaxRangePage));
    dialog->setOption(QAbstractPrintDialog::PrintPageRange, true);
    // The printer lives as long as the dialog that shows it.
    QObject::connect(dialog, &QDialog::accepted, dialog, [printer, pdf, notify] {
        // Read now, while the printer exists: it goes with the dialog, and the deferred call
        // carries only copies.
        const PrintChoice choice = ChoiceFromPrinter(*printer);
        // Delivered once the dialog has closed.
        QTimer::singleShot(0, QCoreApplication::instance(), [pdf, choice, notify] { DeliverPrint(pdf, choice, notify); });
    });
    dialog->open();
}

namespace {

QPushButton* BarButton(const QString& caption, QWidget* bar) {
    auto* button = new QPushButton(caption, bar);
    button->setCursor(Qt::PointingHandCursor);
    button->setFlat(true);
    // Enter in the zoom box applies the zoom and presses no button.
    button->setAutoDefault(false);
    return button;
}

}  // namespace

PrintPreviewDialog::PrintPreviewDialog(const QByteArray& pdf, int zoomPercent, std::function<void(int)> storeZoom,
                                       std::function<void(QWidget*)> print, QWidget* parent)
    : QDialog(parent), m_buffer(std::make_unique<QBuffer>()), m_storeZoom(std::move(storeZoom)) {
    setWindowTitle(QStringLiteral("Предварительный просмотр"));
    m_buffer->setData(pdf);
    // The document reads from this buffer while it is in use, so the buffer must stay open and
    // outlive it.
    m_buffer->open(QIODevice::ReadOnly);
    m_pdf = new QPdfDocument(this);
    m_pdf->load(m_buffer.get());

    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("previewBar"));
    bar->setAttribute(Qt::WA_StyledBackground);
    bar->setStyleSheet(QStringLiteral(
        "#previewBar { background-color: #32215C; }"
        " QPushButton { color: white; background: #140044; border: none; padding: 8px 10px;"
        " font-family: 'Segoe UI', Tahoma, sans-serif; font-size: 9pt; }"
        " QPushButton:hover { background: blue; }"
        " QLineEdit { border: 1px solid gray; padding: 2px; font-size: 12px; }"
        " QLabel { color: white; font-size: 11px; }"));
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(6, 4, 6, 4);
    QPushButton* printButton = BarButton(QStringLiteral("Печать..."), bar);
    QPushButton* zoomIn = BarButton(QStringLiteral("Увеличить"), bar);
    QPushButton* zoomOut = BarButton(QStringLiteral("Уменьшить"), bar);
    QPushButton* closeButton = BarButton(QStringLiteral("Закрыть"), bar);
    printButton->setObjectName(QStringLiteral("print"));
    zoomIn->setObjectName(QStringLiteral("zoomIn"));
    zoomOut->setObjectName(QStringLiteral("zoomOut"));
    closeButton->setObjectName(QStringLiteral("close"));
    // Held down, a zoom button goes on zooming.
    zoomIn->setAutoRepeat(true);
    zoomOut->setAutoRepeat(true);
    m_zoomBox = new QLineEdit(bar);
    m_zoomBox->setObjectName(QStringLiteral("zoomnumber"));
    m_zoomBox->setAlignment(Qt::AlignRight);
    // Five characters hold the largest zoom, 10000; the width below is measured on one digit more.
    m_zoomBox->setMaxLength(5);
    m_zoomBox->setFixedWidth(m_zoomBox->fontMetrics().horizontalAdvance(QStringLiteral("100000")) + 8);
    row->addWidget(printButton);
    row->addWidget(zoomIn);
    row->addSpacing(8);
    row->addWidget(m_zoomBox);
    row->addWidget(new QLabel(QStringLiteral("%"), bar));
    row->addSpacing(8);
    row->addWidget(zoomOut);
    row->addWidget(closeButton);
    row->addStretch(1);

    m_view = new PreviewSheets(this);
    m_view->SetDocument(m_pdf);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(bar);
    column->addWidget(m_view, 1);

    // The dialog hands itself to the callback, which may be empty.
    connect(printButton, &QPushButton::clicked, this, [this, print] {
        if (print) print(this);
    });
    connect(zoomIn, &QPushButton::clicked, this, [this] { Step(+1); });
    connect(zoomOut, &QPushButton::clicked, this, [this] { Step(-1); });
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_zoomBox, &QLineEdit::returnPressed, this, &PrintPreviewDialog::ApplyTyped);

    // A starting zoom out of bounds is pulled in, 0 to 1 and 20000 to 10000, without being stored.
    ApplyZoom(std::clamp(zoomPercent, kMinPreviewZoom, kMaxPreviewZoom));
    // The keys scroll the sheets from the start.
    m_view->setFocusPolicy(Qt::StrongFocus);
    m_view->setFocus();
    // Uses the parent's screen, else the primary one, else an assumed 1024 by 768. On a free area
    // of 1920 by 1080 the window becomes 1000 by 972.
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    const QRect room = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    resize(std::min(room.width(), 1000), room.height() * 9 / 10);
}

PrintPreviewDialog::~PrintPreviewDialog() {
    // The view lets go of the document, and the document of its bytes,
    // before the bytes go.
    m_view->SetDocument(nullptr);
    // Left to the parent's cleanup, the document would go only after the members, and so after
    // m_buffer.
    delete m_pdf;
}

int PrintPreviewDialog::SheetCount() const { return m_pdf->pageCount(); }

void PrintPreviewDialog::ApplyZoom(int percent) {
    m_zoom = percent;
    m_view->SetZoom(percent / 100.0);
    m_zoomBox->setText(QString::number(percent));
}

void PrintPreviewDialog::Step(int delta) {
    // Steps start from the zoom shown, typed or not: after a typed 250, one press up shows and
    // stores 251. At a bound nothing changes and nothing is stored.
    const std::optional<int> zoom = SteppedZoom(m_zoom, delta);
    if (!zoom) return;
    ApplyZoom(*zoom);
    if (m_storeZoom) m_storeZoom(*zoom);
}

void PrintPreviewDialog::ApplyTyped() {
    const std::optional<int> zoom = TypedZoom(m_zoomBox->text());
    // Text that does not count stays in the box, and the zoom stays as it was.
    if (!zoom) return;
    m_zoom = *zoom;
    m_view->SetZoom(*zoom / 100.0);
}
