// Conversions between the program's CString and Qt's QString, and the forms
// in which a text of a page, a template, a file name, an answer or the
// lookup service is shown by Qt as it stands. A message box, a label and a
// tooltip take a text that looks like HTML for rich text (a link in it
// opens, a picture loads): they are set to plain text (Qt::PlainText) or
// given the text escaped. A window title drops "[*]", a menu entry or a
// tab turns "&" into a shortcut.
#pragma once

#include "platform/CString.h"

#include <QString>
#include <QTextDocument>

inline QString ToQString(const CString& text) { return QString::fromStdWString(text.str()); }
inline CString FromQString(const QString& text) { return CString(text.toStdWString()); }

// A tooltip that shows the text as it stands.
inline QString PlainToolTip(const QString& text) { return Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal); }
// A window title that shows the text as it stands.
inline QString PlainTitle(QString text) { return text.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]")); }
// A menu entry's or a tab's text that shows the text as it stands.
inline QString PlainMenuText(QString text) { return text.replace(QLatin1Char('&'), QStringLiteral("&&")); }
