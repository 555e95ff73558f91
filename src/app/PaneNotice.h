// A notice across the top of a pane, over its page: what the program tells
// about the pane's document that the page itself cannot hide or change. It
// stays until the user clicks it away, one per pane (a second replaces its
// text and shows again).
#pragma once

#include <QString>

class QLabel;
class QWidget;

QLabel* ShowPaneNotice(QWidget& pane, const QString& text);
