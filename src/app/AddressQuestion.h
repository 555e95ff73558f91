// The question before an address leaves the program for the desktop's
// browser or mail program. It states where the data goes, in full and never
// in the cut: for the web the server exactly as the browser receives it (its
// xn-- form, its letters beside it), on a line of its own above the address,
// and a user name before "@" apart from it; for mail every recipient,
// wherever the address names it, those in "bcc" first, with their count
// above the list when they do not all fit in it. Only the rest (a web
// address's path and query, a mail's body and subject) is cut in the middle
// when long. An address whose server line, or whose hidden copies, would
// not show on the screen, is refused with a message instead; so is any
// question a screen too small leaves no room to draw a place for.
//
// Its buttons take only input meant for them (desk/AddressAnswer.h): a
// question raised by a page's own mouse or key handler receives the rest of
// the user's typing or clicking, and a page can keep a button of its own
// where "Открыть" would appear. So typing gives at most "Отмена", which has
// the focus and answers Enter; the keyboard opens with Alt+О; a click opens
// only once the pointer has come onto "Открыть" after the hold, and the
// question shows at a place drawn at random (desk/AddressQuestionLayout.h),
// its list no taller than leaves the room that place is drawn from.
#pragma once

#include "desk/AddressQuestionLayout.h"

#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <vector>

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
    // Their roles, one each.
    std::vector<RecipientRole> roles;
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

// The modal question "open this address outside the program?"; true on
// "Открыть".
bool AskToOpenAddress(QWidget* parent, const QUrl& url);

// The clock the question's hold runs on, in milliseconds; tests drive it.
// Empty: a steady clock.
extern std::function<qint64()> g_addressQuestionClock;
// Told where the next question's place is drawn from, before it shows (or
// is refused for want of room); tests read it.
extern std::function<void(const QuestionPlacement&)> g_addressQuestionPlaced;
