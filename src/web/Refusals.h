// The log category of the program's pages ("ordovell.page"): the panes'
// console errors, renderers that died, and what the program refuses a page
// (a request, a navigation, a new window, a picture, a call too large),
// which is reported through LogRefused.
#pragma once

#include <QLoggingCategory>
#include <QString>
#include <QUrl>

Q_DECLARE_LOGGING_CATEGORY(lcPage)

// Reports one refusal: what was refused and why, in a line.
void LogRefused(const QString& what);

// An address as the log may show it: without user, query and fragment,
// which may carry something secret, and cut short.
QString LoggedAddress(const QUrl& url);
