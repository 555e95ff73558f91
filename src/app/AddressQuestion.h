// The question before an address leaves the program for the desktop's
// browser or mail program. It states where the data goes, in full and never
// in the cut: for the web the server exactly as the browser receives it (its
// xn-- form, its letters beside it), on a line of its own above the address,
// and a user name before "@" apart from it; for mail every recipient,
// wherever the address names it. Only the rest (a web address's path and
// query, a mail's body and subject) is cut in the middle when long.
//
// Its buttons take only input meant for them (desk/DeliberateAnswer.h):
// a question raised by a page's own mouse or key handler receives the rest
// of the user's double-click or typing. "Открыть" waits, greyed, and
// "Отмена" has the focus and answers Enter; the question never opens with
// "Открыть" under the pointer.
#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QUrl>

class QWidget;

struct AddressInQuestion {
    // For a web address: its server (and port) as the browser receives
    // it, with the server's letters in brackets when they differ.
    QString server;
    // For a web address: what stands before "@", whole.
    QString userInfo;
    // For mail: every recipient, whole, one a line with its role ("Кому:",
    // "Копия:", "Скрытая копия:").
    QStringList recipients;
    // The whole address, its rest cut in the middle when long.
    QString address;

    // The lines of the question's text field: the user name or the
    // recipients, then the address.
    QString Details() const;
    // All the question says of the address, line by line.
    QString Text() const;
};

// What the question shows of the address; characters that cannot be seen or
// that turn text around are written as %XX. `limit`: the address's length
// beyond which its rest is cut.
AddressInQuestion DescribeAddress(const QUrl& url, int limit = 1500);

// The address line of the question (DescribeAddress(url, limit).address).
QString AddressForQuestion(const QUrl& url, int limit = 1500);

// Where the question goes: `question` centred where it would show, with its
// "Открыть" button at `openButton`, on a screen of `screen`. When the
// pointer is on or near that button, the question moves the least that
// takes the button away from it, on the screen where that is possible.
QPoint PlaceQuestion(const QRect& question, const QRect& openButton, const QPoint& pointer, const QRect& screen);

// The modal question "open this address outside the program?"; true on
// "Открыть".
bool AskToOpenAddress(QWidget* parent, const QUrl& url);
