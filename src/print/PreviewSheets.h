// The sheets of a PDF one under another on a grey ground, as the print
// preview shows them: each drawn at the screen's resolution for the zoom
// shown, and only the part of it in view and a window's height around it.
// What is held of the drawn sheets stays about the size of three windows at
// any zoom (a sheet at 10000 % is never drawn whole), and a sheet scrolled
// out of view lets go of its part.
#pragma once

#include <QAbstractScrollArea>
#include <QImage>

#include <map>
#include <vector>

class QPdfDocument;

class PreviewSheets : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit PreviewSheets(QWidget* parent = nullptr);

    // The PDF shown (not owned; it must outlive this view or be unset first).
    void SetDocument(QPdfDocument* pdf);
    // 1.0 shows a sheet at its own size on the screen.
    void SetZoom(double factor);
    double Zoom() const { return m_zoom; }
    int SheetCount() const { return static_cast<int>(m_sheets.size()); }
    // Scrolls so that sheet `index` (from 0) starts at the top.
    void ShowSheet(int index);
    // The bytes of the drawn parts held now.
    qint64 HeldBytes() const;

    static constexpr int kSpacing = 12;  // between sheets and around them

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    struct Piece {
        QRect area;    // in the sheet's own pixels at the zoom shown
        QImage image;  // that area drawn, at the screen's pixel ratio
    };
    void Layout();
    void UpdateScrollBars();
    QPoint Origin() const;
    QImage Draw(int sheet, QSize sheetSize, const QRect& area) const;

    QPdfDocument* m_pdf = nullptr;
    double m_zoom = 1.0;
    std::vector<QRect> m_sheets;  // each sheet's place, in pixels at the zoom shown
    QSize m_extent;
    std::map<int, Piece> m_pieces;
};
