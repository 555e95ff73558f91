// What the program refuses a page (a request, a navigation, a new window, a
// picture, a call too large) is reported through this one function, in the
// log category of the pages ("ordovell.page").
#pragma once

#include <QString>
#include <QUrl>

// Reports one refusal: what was refused and why, in a line.
void LogRefused(const QString& what);

// An address as the log may show it: without user, query and fragment,
// which may carry something secret, and cut short.
QString LoggedAddress(const QUrl& url);
