/*
 * Turns a PDF's page sizes into a centred column of rectangles and paints the part of it in view.
 * Layout computes those rectangles whenever the document, its status or the zoom changes, and
 * drops the drawn pieces. paintEvent shifts the rectangles by Origin and takes each visible
 * sheet's image from the held pieces, or has Draw render a new one. Scrolling and resizing leave
 * the layout alone: they only move the origin or the scroll ranges and repaint.
 */
#include "print/PreviewSheets.h"

#include <QPainter>
#include <QPaintEvent>
#include <QPdfDocument>
#include <QPdfDocumentRenderOptions>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace {

const QColor kGround(0xF0, 0xF0, 0xF0);
const QColor kSheetEdge(0xC7, 0xCA, 0xD3);

}  // namespace

PreviewSheets::PreviewSheets(QWidget* parent) : QAbstractScrollArea(parent) {
    viewport()->setAutoFillBackground(false);
    // paintEvent fills the whole exposed rectangle itself, so Qt need not erase it first.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
}

void PreviewSheets::SetDocument(QPdfDocument* pdf) {
    // The old document is still used here, so it must be alive when it is replaced or unset.
    if (m_pdf) disconnect(m_pdf, nullptr, this, nullptr);
    m_pdf = pdf;
    // A document still loading is laid out once it has loaded.
    if (m_pdf) connect(m_pdf, &QPdfDocument::statusChanged, this, &PreviewSheets::Layout);
    Layout();
}

void PreviewSheets::SetZoom(double factor) {
    // An unchanged zoom stops here too, which keeps the drawn pieces.
    if (factor <= 0 || factor == m_zoom) return;
    // The point at the middle of the view stays where it is.
    const double mid = m_extent.height() > 0
                           ? (verticalScrollBar()->value() + viewport()->height() / 2.0) / m_extent.height()
                           : 0;
    // Layout reads the zoom and sets the new scroll range, so both come before setValue, which
    // clamps to that range. With a view 600 high at 700 in an extent of 2000, mid is 0.5; if the
    // extent becomes 3900, the bar goes to 1950 - 300 = 1650.
    m_zoom = factor;
    Layout();
    verticalScrollBar()->setValue(static_cast<int>(std::lround(mid * m_extent.height() - viewport()->height() / 2.0)));
}

void PreviewSheets::ShowSheet(int index) {
    if (index < 0 || index >= SheetCount()) return;
    verticalScrollBar()->setValue(m_sheets[static_cast<size_t>(index)].top() - kSpacing);
}

qint64 PreviewSheets::HeldBytes() const {
    qint64 bytes = 0;
    for (const auto& [sheet, piece] : m_pieces) bytes += piece.image.sizeInBytes();
    return bytes;
}

void PreviewSheets::Layout() {
    m_sheets.clear();
    // Piece areas are in pixels of the previous layout and mean nothing in the new one.
    m_pieces.clear();
    // A point is 1/72 inch: at 96 dpi and zoom 1.0, a page 595 points wide becomes 793 pixels.
    const double pixelsPerPoint = logicalDpiY() / 72.0 * m_zoom;
    int width = 0;
    int y = kSpacing;
    const int count = m_pdf && m_pdf->status() == QPdfDocument::Status::Ready ? m_pdf->pageCount() : 0;
    for (int i = 0; i < count; ++i) {
        const QSizeF points = m_pdf->pagePointSize(i);
        const QSize size(std::max(1, static_cast<int>(std::lround(points.width() * pixelsPerPoint))),
                         std::max(1, static_cast<int>(std::lround(points.height() * pixelsPerPoint))));
        m_sheets.emplace_back(QPoint(0, y), size);
        width = std::max(width, size.width());
        y += size.height() + kSpacing;
    }
    // Sheets narrower than the widest are centred on it.
    for (QRect& sheet : m_sheets) sheet.moveLeft(kSpacing + (width - sheet.width()) / 2);
    // y already ends with the gap below the last sheet; only the width still needs its two
    // margins.
    m_extent = QSize(width + 2 * kSpacing, y);
    UpdateScrollBars();
    viewport()->update();
}

void PreviewSheets::UpdateScrollBars() {
    const QSize view = viewport()->size();
    horizontalScrollBar()->setRange(0, std::max(0, m_extent.width() - view.width()));
    horizontalScrollBar()->setPageStep(view.width());
    horizontalScrollBar()->setSingleStep(20);
    verticalScrollBar()->setRange(0, std::max(0, m_extent.height() - view.height()));
    verticalScrollBar()->setPageStep(view.height());
    verticalScrollBar()->setSingleStep(20);
}

QPoint PreviewSheets::Origin() const {
    // Narrower than the view, the sheets stand in its middle.
    const int slack = viewport()->width() - m_extent.width();
    return QPoint(slack > 0 ? slack / 2 : -horizontalScrollBar()->value(), -verticalScrollBar()->value());
}

QImage PreviewSheets::Draw(int sheet, QSize sheetSize, const QRect& area) const {
    const double ratio = devicePixelRatioF();
    const auto scaled = [ratio](int v) { return static_cast<int>(std::lround(v * ratio)); };
    const QRect clip(scaled(area.x()), scaled(area.y()), scaled(area.width()), scaled(area.height()));
    QPdfDocumentRenderOptions options;
    // The scaled size is that of the whole sheet, while the clip picks the part rendered, so
    // memory follows the area and not the zoom.
    options.setScaledSize(QSize(scaled(sheetSize.width()), scaled(sheetSize.height())));
    options.setScaledClipRect(clip);
    const QImage drawn = m_pdf->render(sheet, clip.size(), options);
    // Drawn pages start transparent: the sheet is white beneath.
    QImage image(clip.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter onSheet(&image);
    onSheet.drawImage(0, 0, drawn);
    onSheet.end();
    // Set only after painting, so that the painter above worked in plain device pixels.
    image.setDevicePixelRatio(ratio);
    return image;
}

void PreviewSheets::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    painter.fillRect(event->rect(), kGround);
    if (!m_pdf) return;
    const QRect view = viewport()->rect();
    const QPoint origin = Origin();
    std::map<int, Piece> kept;
    for (int i = 0; i < SheetCount(); ++i) {
        const QRect sheet = m_sheets[static_cast<size_t>(i)].translated(origin);
        if (!sheet.intersects(view)) continue;
        painter.setPen(kSheetEdge);
        painter.setBrush(Qt::white);
        // The outline falls just outside the sheet: one covering columns 12 to 111 gets its edges
        // at 11 and 112.
        painter.drawRect(sheet.adjusted(-1, -1, 0, 0));
        const QRect bounds(QPoint(0, 0), sheet.size());
        // Measured against the whole view and not the exposed rectangle, so a small repaint does
        // not shrink what is held.
        const QRect needed = (sheet & view).translated(-sheet.topLeft());
        Piece piece;
        if (auto held = m_pieces.find(i); held != m_pieces.end() && held->second.area.contains(needed))
            piece = held->second;
        else {
            // The part in view and a window's reach around it, so that a
            // little scrolling draws nothing anew.
            const QRect reach =
                needed.adjusted(-view.width() / 2, -view.height(), view.width() / 2, view.height()) & bounds;
            piece = Piece{reach, Draw(i, sheet.size(), reach)};
        }
        painter.drawImage(piece.area.translated(sheet.topLeft()), piece.image);
        kept.emplace(i, std::move(piece));
    }
    // Pieces of sheets no longer in view are left in the old map and freed with it.
    m_pieces.swap(kept);
}

void PreviewSheets::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
}

void PreviewSheets::scrollContentsBy(int, int) { viewport()->update(); }
