// A button drawn as a text link: its caption underlined in blue, a hand
// cursor over it, cut with an ellipsis on one line when too long; a click is
// an ordinary click.
#pragma once

#include <QPushButton>

class LinkButton : public QPushButton {
    Q_OBJECT
public:
    explicit LinkButton(const QString& caption, QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
