/*
 * Counts, measures, extracts and overlays PDF pages with qpdf, from bytes in memory to bytes in
 * memory. Each function opens its own QPDF objects through Read, and those that change pages
 * serialize through Written. Exceptions derived from std::exception end inside each public
 * function and become -1 or an empty result, with the reason in `error` where there is one.
 */
#include "print/PdfTools.h"

// Has to stand before the first qpdf header, which reads it to decide how the old PointerHolder
// type is treated.
#define POINTERHOLDER_TRANSITION 4
#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>
#include <qpdf/QUtil.hh>

#include <exception>
#include <memory>

namespace {

void Read(QPDF& pdf, const QByteArray& bytes, const char* name) {
    pdf.setSuppressWarnings(true);
    // qpdf reads from this memory without copying it, so the byte array must outlive the QPDF
    // object.
    pdf.processMemoryFile(name, bytes.constData(), static_cast<size_t>(bytes.size()));
}

void SetError(QString* error, const char* what, const std::exception& e) {
    if (error) *error = QString::fromUtf8(what) + QStringLiteral(": ") + QString::fromUtf8(e.what());
}

QByteArray Written(QPDF& pdf) {
    QPDFWriter writer(pdf);
    writer.setOutputMemory();
    // A fixed file ID instead of one made from the time, so equal input gives equal bytes.
    writer.setStaticID(true);
    writer.write();
    // The buffer is available only after write(), and the caller owns it; the QByteArray takes a
    // copy.
    std::unique_ptr<Buffer> buffer(writer.getBuffer());
    return QByteArray(reinterpret_cast<const char*>(buffer->getBuffer()), static_cast<qsizetype>(buffer->getSize()));
}

}  // namespace

int PdfPageCount(const QByteArray& pdf, QString* error) {
    try {
        QPDF doc;
        Read(doc, pdf, "document");
        return static_cast<int>(QPDFPageDocumentHelper(doc).getAllPages().size());
    } catch (const std::exception& e) {
        SetError(error, "the PDF cannot be read", e);
        return -1;
    }
}

std::vector<QSizeF> PdfPageSizes(const QByteArray& pdf) {
    std::vector<QSizeF> sizes;
    try {
        QPDF doc;
        Read(doc, pdf, "document");
        for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(doc).getAllPages()) {
            const QPDFObjectHandle::Rectangle box = page.getMediaBox().getArrayAsRectangle();
            // Width and height in PDF units: a box from (0, 0) to (595, 842) gives 595 by 842. A
            // page's rotation is not applied.
            sizes.emplace_back(box.urx - box.llx, box.ury - box.lly);
        }
    } catch (const std::exception&) {
        // A failure halfway leaves no partial list.
        sizes.clear();
    }
    return sizes;
}

QByteArray ExtractPdfPages(const QByteArray& pdf, int first, int last, QString* error) {
    try {
        QPDF in;
        Read(in, pdf, "document");
        std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(in).getAllPages();
        const int count = static_cast<int>(pages.size());
        // Pages count from 1 and both ends are included: 2 to 4 of 5 copies indexes 1 to 3, while
        // 4 to 6 is refused.
        if (first < 1 || last > count || first > last) {
            if (error) *error = QStringLiteral("the PDF has no pages %1 to %2").arg(first).arg(last);
            return {};
        }
        // The whole range returns the given bytes without rewriting them.
        if (first == 1 && last == count) return pdf;
        QPDF out;
        out.emptyPDF();
        QPDFPageDocumentHelper outPages(out);
        for (int i = first; i <= last; ++i) outPages.addPage(pages[static_cast<size_t>(i - 1)], false);
        return Written(out);
    } catch (const std::exception& e) {
        SetError(error, "the pages cannot be taken from the PDF", e);
        return {};
    }
}

QByteArray OverlayPdfPages(const QByteArray& content, const QByteArray& overlay, QString* error) {
    try {
        QPDF out;
        Read(out, content, "content");
        QPDF top;
        Read(top, overlay, "overlay");
        std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(out).getAllPages();
        std::vector<QPDFPageObjectHelper> tops = QPDFPageDocumentHelper(top).getAllPages();
        // Stops at the shorter list; content pages beyond the overlay stay as they are.
        for (size_t i = 0; i < pages.size() && i < tops.size(); ++i) {
            QPDFPageObjectHelper& page = pages[i];
            // An object belongs to one QPDF, so the form is copied into `out` before a page there
            // can refer to it.
            QPDFObjectHandle form = out.copyForeignObject(tops[i].getFormXObjectForPage());
            // With true, a dictionary shared with other pages is copied first, so the new entry
            // touches this page alone.
            QPDFObjectHandle resources = page.getAttribute("/Resources", true);
            int suffix = 1;
            // Tries /Fx1, then /Fx2 and so on, until the name is free in this page's resources.
            const std::string name = resources.getUniqueResourceName("/Fx", suffix);
            const std::string placed = page.placeFormXObject(form, name, page.getTrimBox().getArrayAsRectangle());
            if (placed.empty()) continue;
            // Makes sure there is an /XObject dictionary for the next line to add to; existing
            // entries stay.
            resources.mergeResources(QPDFObjectHandle::parse("<< /XObject << >> >>"));
            resources.getKey("/XObject").replaceKey(name, form);
            // The page becomes q, old content, Q, overlay. Without this pair, a scale or shift
            // left by the content would also move the header and footer.
            page.addPageContents(QPDFObjectHandle::newStream(&out, "q\n"), true);
            page.addPageContents(QPDFObjectHandle::newStream(&out, "\nQ\n" + placed), false);
        }
        return Written(out);
    } catch (const std::exception& e) {
        SetError(error, "the header and footer cannot be laid over the pages", e);
        return {};
    }
}
