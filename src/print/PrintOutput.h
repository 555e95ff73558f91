// The printed document's PDF handed on as it is: to CUPS as print jobs, to a
// file, or to the print preview, which draws its pages at the screen's
// resolution as they come into view. Nothing is turned into an image of a
// sheet on the way to the printer.
#pragma once

#include "print/PrintPlan.h"

#include <QByteArray>
#include <QDialog>
#include <QPageLayout>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QBuffer;
class QLineEdit;
class QPdfDocument;
class PreviewSheets;
class QPrinter;
class QProcess;
class QWidget;

// What the print dialog chose, read off the printer it set up.
PrintChoice ChoiceFromPrinter(const QPrinter& printer);

// Writes `pdf` to `path`, replacing the file whole. False with `error` set.
bool WritePdfFile(const QByteArray& pdf, const QString& path, QString* error);

// Hands print jobs to CUPS through its `lp` command (found on PATH), one
// after another, each with the PDF on lp's standard input. Deletes itself
// once finished has been emitted.
class CupsJobs : public QObject {
    Q_OBJECT
public:
    CupsJobs(const QByteArray& pdf, std::vector<QStringList> jobs, QObject* parent = nullptr);
    ~CupsJobs() override;
    void Start();

    // How long one `lp` may take before the job counts as refused.
    static constexpr int kJobTimeLimitMs = 120000;

signals:
    // Every job taken (error empty), or what the first refused one answered.
    void finished(const QString& error);

private:
    void Next();
    void Finish(const QString& error);

    QByteArray m_pdf;
    std::vector<QStringList> m_jobs;
    size_t m_next = 0;
    QProcess* m_process = nullptr;
    bool m_done = false;
};

// Carries out the print dialog's choice for the PDF: the range's message
// first (a range that prints nothing ends there), then the file written or
// the jobs started. Messages go to `notify` (warning: true when something
// went wrong), job failures later, once CUPS has answered. The plan is
// returned.
using PrintNotify = std::function<void(const QString& text, bool warning)>;
PrintPlan DeliverPrint(const QByteArray& pdf, const PrintChoice& choice, const PrintNotify& notify);

// The print dialog for the PDF (printer, copies, range up to its last sheet),
// opened window-modal on `parent`; when accepted, the choice is delivered as
// DeliverPrint does. Nothing waits for it.
void OpenPrintDialog(const QByteArray& pdf, QPageLayout layout, QWidget* parent, const PrintNotify& notify);

// The print preview: every sheet of the PDF, one under the other, drawn at
// the screen's resolution for the zoom shown (PreviewSheets). Its bar has "Печать...", the
// zoom buttons (one percent a press, kept through `storeZoom`), the zoom
// box (Enter applies a typed zoom without keeping it) and "Закрыть".
class PrintPreviewDialog : public QDialog {
    Q_OBJECT
public:
    PrintPreviewDialog(const QByteArray& pdf, int zoomPercent, std::function<void(int)> storeZoom,
                       std::function<void(QWidget*)> print, QWidget* parent = nullptr);
    ~PrintPreviewDialog() override;

    int ZoomPercent() const { return m_zoom; }
    int SheetCount() const;
    PreviewSheets* View() const { return m_view; }

private:
    void ApplyZoom(int percent);
    void Step(int delta);
    void ApplyTyped();

    std::unique_ptr<QBuffer> m_buffer;
    QPdfDocument* m_pdf = nullptr;
    PreviewSheets* m_view = nullptr;
    QLineEdit* m_zoomBox = nullptr;
    int m_zoom = 100;
    std::function<void(int)> m_storeZoom;
};
