/*
 * Sizes and paints a flat push button as an underlined caption, leaving clicks and keyboard
 * handling to QPushButton.
 */
#include "app/LinkButton.h"

#include <QPainter>
#include <QStyleOptionButton>

LinkButton::LinkButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
    setCursor(Qt::PointingHandCursor);
    setFlat(true);
    // Keeps the link from becoming a dialog's default button when it gets the focus.
    setAutoDefault(false);
}

// Measured with the same underlined font that paintEvent uses, with 10 pixels to spare across and
// 6 down.
QSize LinkButton::sizeHint() const {
    QFont f = font();
    f.setUnderline(true);
    const QFontMetrics metrics(f);
    return QSize(metrics.horizontalAdvance(text()) + 10, metrics.height() + 6);
}

void LinkButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QFont f = font();
    f.setUnderline(true);
    painter.setFont(f);
    const QRect area = rect();
    const QString caption = painter.fontMetrics().elidedText(text(), Qt::ElideRight, area.width());
    // A disabled caption is drawn twice, a light copy one pixel down and right under the grey one,
    // for an etched look.
    if (!isEnabled()) {
        painter.setPen(palette().color(QPalette::Light));
        painter.drawText(area.translated(1, 1), Qt::AlignCenter | Qt::TextSingleLine, caption);
        painter.setPen(palette().color(QPalette::Disabled, QPalette::WindowText));
    } else {
        painter.setPen(QColor(0, 0, 224));
    }
    painter.drawText(area, Qt::AlignCenter | Qt::TextSingleLine, caption);
}
