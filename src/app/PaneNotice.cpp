#include "app/PaneNotice.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

namespace {

// As wide as its pane, as high as its text, over the page.
void Fit(QLabel& notice, const QWidget& pane) {
    notice.setGeometry(0, 0, pane.width(), notice.heightForWidth(pane.width()));
    notice.raise();
}

// Keeps the notice fitted while the pane changes its size.
class NoticeFollower : public QObject {
public:
    NoticeFollower(QWidget& pane, QLabel& notice) : QObject(&notice), m_notice(notice) { pane.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize) Fit(m_notice, static_cast<QWidget&>(*watched));
        return false;
    }

private:
    QLabel& m_notice;
};

// A click on it puts it away: it covers the top of the page.
class Notice : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void mousePressEvent(QMouseEvent* event) override {
        event->accept();
        hide();
    }
};

}  // namespace

QLabel* ShowPaneNotice(QWidget& pane, const QString& text) {
    auto* notice = pane.findChild<QLabel*>(QStringLiteral("paneNotice"), Qt::FindDirectChildrenOnly);
    if (!notice) {
        notice = new Notice(&pane);
        notice->setObjectName(QStringLiteral("paneNotice"));
        notice->setTextFormat(Qt::PlainText);
        notice->setWordWrap(true);
        notice->setMargin(8);
        notice->setToolTip(QStringLiteral("Щёлкните, чтобы скрыть"));
        notice->setAutoFillBackground(true);
        notice->setStyleSheet(QStringLiteral("QLabel { background: #fff4c2; color: #000000; "
                                             "border-bottom: 1px solid #c8b560; }"));
        new NoticeFollower(pane, *notice);
    }
    notice->setText(text);
    notice->show();
    Fit(*notice, pane);
    return notice;
}
