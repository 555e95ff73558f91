/*
 * Turns an address that a document page wants opened outside the program into text a user can
 * judge, and asks whether to open it. DescribeAddress builds that text from pieces, writing unseen
 * characters as escapes and shortening only pieces marked as cuttable. AskToOpenAddress puts it in
 * a modal dialog, measures it, plans what fits, picks a random place and runs the dialog; if the
 * plan or the place fails, it shows a message and returns false. While the dialog runs,
 * AnswerFilter feeds keys, buttons and pointer positions to an AddressAnswer, whose verdicts
 * accept or reject the question.
 */
#include "app/AddressQuestion.h"

#include "app/QtText.h"
#include "desk/AddressAnswer.h"
#include "desk/MessageBox.h"

#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFont>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextDocument>
#include <QTimer>
#include <QToolTip>
#include <QUrlQuery>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <optional>
#include <random>
#include <set>
#include <utility>
#include <vector>

namespace {

// Characters the user could not see in the question, or that turn the text
// around it: written as %XX of their UTF-8.
bool Unseen(QChar c) {
    switch (c.category()) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_NotAssigned:
    case QChar::Other_PrivateUse:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph: return true;
    // Tabs and line breaks are already caught as control characters; this catches the other
    // spaces, such as the no-break space, which would look like a plain one.
    default: return c.isSpace() && c != QLatin1Char(' ');
    }
}

// Replaces each unseen character by the escapes of its UTF-8 bytes: U+202E, which reverses the
// text after it, comes out as %E2%80%AE. A line break becomes %0A, so no part of an address can
// start a line of its own in the question.
QString Visible(const QString& text) {
    QString shown;
    shown.reserve(text.size());
    for (const QChar c : text) {
        if (!Unseen(c)) {
            shown += c;
            continue;
        }
        // The cast keeps bytes above 0x7F from being taken as negative numbers, and the zero fill
        // keeps two digits for small ones, as in %0A.
        for (const char byte : QString(c).toUtf8())
            shown += QStringLiteral("%%1").arg(static_cast<unsigned char>(byte), 2, 16, QLatin1Char('0')).toUpper();
    }
    return shown;
}

// A piece of the address line: what may be cut, and what never is.
struct Piece {
    QString text;
    bool mayCut;
};

// The text's middle out, `kept` characters left; no character's two halves
// parted.
QString CutMiddle(const QString& text, int kept) {
    // With 100 characters and 40 kept, head is 20 and tail is 80, so the result has 20 + 3 + 20 =
    // 43 characters. The caller must pass a text longer than `kept`, or the two ends would
    // overlap.
    qsizetype head = kept / 2;
    qsizetype tail = text.size() - kept / 2;
    // A high surrogate at the end of the head, or a low one at the start of the tail, has lost its
    // other half to the cut and is dropped too, so the result may be a character or two shorter.
    if (head > 0 && text.at(head - 1).isHighSurrogate()) --head;
    if (tail < text.size() && text.at(tail).isLowSurrogate()) ++tail;
    return text.left(head) + QStringLiteral(" … ") + text.mid(tail);
}

// Joins the pieces, sharing out what the fixed ones leave of the limit equally among the cuttable
// ones. With limit 200, 60 fixed characters and cuttable pieces of 300 and 30, the share is (200 -
// 60) / 2 = 70: the first is cut to 73, the second stays whole, and the line has 163.
QString Joined(const std::vector<Piece>& pieces, int limit) {
    qsizetype whole = 0;
    qsizetype fixed = 0;
    int cuttable = 0;
    for (const Piece& p : pieces) {
        whole += p.text.size();
        if (p.mayCut && !p.text.isEmpty())
            ++cuttable;
        else
            fixed += p.text.size();
    }
    QString line;
    // Returning here when nothing can be cut also keeps the division below from dividing by zero.
    if (whole <= limit || cuttable == 0) {
        for (const Piece& p : pieces) line += p.text;
        return line;
    }
    // The limit is a wish, not a promise: fixed pieces are never shortened, and a cuttable one
    // keeps about 40 characters even where the fixed ones have used up the limit and the quotient
    // is negative.
    const int share = std::max(static_cast<int>((limit - fixed) / cuttable), 40);
    // The cut puts in three characters of its own, so a piece no longer than share + 3 would gain
    // nothing from it.
    for (const Piece& p : pieces) line += p.mayCut && p.text.size() > share + 3 ? CutMiddle(p.text, share) : p.text;
    return line;
}

// A part of an address as its reader sees it: decoded, except the escapes
// that would change where it divides ("%", "&", "=", "#", "?").
QString DecodedPart(const QString& encoded) {
    QByteArray bytes = encoded.toUtf8();
    // "%25" has to come first. The later rounds write new "%25" sequences, which a later "%25"
    // round would escape a second time.
    for (const char* kept : {"%25", "%26", "%3D", "%23", "%3F"}) {
        const QByteArray escape(kept);
        // Brings the lower-case form, such as %3d, to upper case so that the replacement below
        // finds it. Going on at + 3 steps over the escape just written; without that the loop
        // would never end for %25, whose lower-case form is the same.
        for (qsizetype at = bytes.indexOf(escape.toLower()); at >= 0; at = bytes.indexOf(escape.toLower(), at + 3))
            bytes.replace(at, 3, escape);
        // Escapes the escape's own percent sign, so that decoding gives the escape back:
        // "a%26b%20c" becomes "a%2526b%20c" and then reads "a%26b c".
        bytes.replace(escape, QByteArray("%25") + escape.mid(1));
    }
    return QUrl::fromPercentEncoding(bytes);
}

// A mail address's header names the recipients stand under, and the roles
// the question names them by.
struct RecipientHeader {
    const char* name;
    const char* role;
    RecipientRole kind;
};
// The To row must stay first, since DescribeMail takes it for the recipients in the address's
// path. The names must be lower case, as headers are lowered before they are compared.
constexpr std::array<RecipientHeader, 3> kRecipientHeaders = {{
    {"to", "Кому", RecipientRole::To},
    {"cc", "Копия", RecipientRole::Copy},
    {"bcc", "Скрытая копия", RecipientRole::Hidden},
}};

// The headers a mail program fills the text of the letter from: only these
// may be cut in the question.
bool IsLetterText(const QString& header) {
    // Expects the header decoded, trimmed and in lower case, as DescribeMail passes it.
    return header == QLatin1String("body") || header == QLatin1String("subject");
}

// Adds one entry to `recipients` and one to `roles` for each name, so that the two lists keep the
// same length and order; AskToOpenAddress pairs them by index. The list comes in decoded, and
// empty entries are dropped: "a,,b" gives two recipients.
void AddRecipients(AddressInQuestion& into, const RecipientHeader& header, const QString& list) {
    for (const QString& one : list.split(QLatin1Char(','))) {
        const QString recipient = one.trimmed();
        if (recipient.isEmpty()) continue;
        into.recipients << QString::fromUtf8(header.role) + QStringLiteral(": ") + Visible(recipient);
        into.roles.push_back(header.kind);
    }
}

// Collects the recipients from the path and from every to, cc and bcc header, repeated ones
// included, while building the address line beside them. The server stays empty, so Text writes no
// server line for a letter.
AddressInQuestion DescribeMail(const QUrl& url, int limit) {
    AddressInQuestion shown;
    AddRecipients(shown, kRecipientHeaders[0], url.path(QUrl::FullyDecoded));
    std::vector<Piece> pieces = {{url.scheme() + QLatin1Char(':'), false},
                                 {Visible(DecodedPart(url.path(QUrl::FullyEncoded))), false}};
    if (url.hasQuery()) {
        pieces.push_back({QStringLiteral("?"), false});
        const QStringList pairs = url.query(QUrl::FullyEncoded).split(QLatin1Char('&'));
        for (qsizetype i = 0; i < pairs.size(); ++i) {
            const QString& pair = pairs[i];
            // The name is decoded before it is compared, so a header written "%42cc" still counts
            // as bcc and its recipients are listed.
            const QString header = QUrl::fromPercentEncoding(pair.section(QLatin1Char('='), 0, 0).toUtf8()).trimmed().toLower();
            if (i > 0) pieces.push_back({QStringLiteral("&"), false});
            // A header other than subject and body is never cut, so recipients and unknown headers
            // stand whole in the address line.
            pieces.push_back({Visible(DecodedPart(pair)), IsLetterText(header)});
            // Takes everything after the first "=", so further equals signs stay in the value.
            const QString value = QUrl::fromPercentEncoding(pair.section(QLatin1Char('='), 1).toUtf8());
            for (const RecipientHeader& h : kRecipientHeaders)
                if (header == QLatin1String(h.name)) AddRecipients(shown, h, value);
        }
    }
    if (url.hasFragment()) pieces.push_back({Visible(QLatin1Char('#') + url.fragment()), true});
    shown.address = Joined(pieces, limit);
    return shown;
}

AddressInQuestion DescribeWeb(const QUrl& url, int limit) {
    AddressInQuestion shown;
    QUrl server = url;
    // Without the user info, the authority is just the host and the port, if one is given, so a
    // name before "@" can't pass for the server.
    server.setUserInfo(QString());
    // Where the browser sends the data: the server as it receives it.
    const QString authority = server.authority(QUrl::FullyEncoded);
    shown.server = authority;
    // Decodes a host in its xn-- form to letters whatever its top-level domain, for showing beside
    // the encoded name and never instead of it. A plain ASCII host comes back unchanged and gets
    // no bracket.
    const QString letters = QUrl::fromAce(url.host(QUrl::FullyEncoded).toLatin1(), QUrl::IgnoreIDNWhitelist);
    if (!letters.isEmpty() && letters != url.host(QUrl::FullyEncoded))
        shown.server += QStringLiteral(" (буквами: ") + Visible(letters) + QLatin1Char(')');
    std::vector<Piece> pieces = {{url.scheme() + QStringLiteral("://"), false}};
    if (!url.userInfo().isEmpty()) {
        shown.userInfo = Visible(url.userInfo(QUrl::PrettyDecoded));
        // May be cut in the address line because Details gives the user info in full on a line of
        // its own.
        pieces.push_back({Visible(url.userInfo(QUrl::PrettyDecoded)) + QLatin1Char('@'), true});
    }
    pieces.push_back({authority, false});
    // Path, query and fragment form one cuttable piece, while the scheme and the server before
    // them always stay whole.
    pieces.push_back({Visible(url.toString(QUrl::RemoveScheme | QUrl::RemoveAuthority)), true});
    shown.address = Joined(pieces, limit);
    return shown;
}

// AnswerFilter hands Qt's key codes to AddressAnswer as plain numbers, so the two sets must agree.
// For a Cyrillic letter Qt's code is its upper-case Unicode value, here the one in the Alt+О
// shortcut.
static_assert(question_key::kEscape == Qt::Key_Escape && question_key::kReturn == Qt::Key_Return &&
              question_key::kEnter == Qt::Key_Enter && question_key::kShift == Qt::Key_Shift &&
              question_key::kControl == Qt::Key_Control && question_key::kMeta == Qt::Key_Meta &&
              question_key::kAlt == Qt::Key_Alt && question_key::kLatinO == Qt::Key_O &&
              question_key::kCyrillicO == 0x041E);
// The modifier bits are passed on by a bare cast in the same way and need the same agreement.
static_assert(question_key::kShiftModifier == Qt::ShiftModifier && question_key::kControlModifier == Qt::ControlModifier &&
              question_key::kAltModifier == Qt::AltModifier && question_key::kMetaModifier == Qt::MetaModifier);

// The time in milliseconds for everything the question measures. It counts from the first call on
// a timer that changes to the system time don't move, unless g_addressQuestionClock is set, which
// then replaces it altogether.
qint64 QuestionNow() {
    if (g_addressQuestionClock) return g_addressQuestionClock();
    static QElapsedTimer steady;
    if (!steady.isValid()) steady.start();
    return steady.elapsed();
}

// What the user is to do to have "Открыть" take a click, in each state.
struct OpenHintRow {
    OpenHint hint;
    const char* text;
};
constexpr std::array<OpenHintRow, 5> kOpenHints = {{
    {OpenHint::Ready, "Щёлкните, чтобы открыть адрес"},
    {OpenHint::Wait, "Подождите секунду: кнопка станет доступной, когда вопрос постоит перед глазами"},
    {OpenHint::Release, "Отпустите нажатые клавиши и кнопки мыши"},
    {OpenHint::ComeOnto, "Наведите указатель на кнопку, и она станет доступной"},
    {OpenHint::MoveOffAndBack, "Уведите указатель с кнопки и наведите снова, и она станет доступной"},
}};

// Finds the text by the row's hint and not by position, so the table's order doesn't matter; a
// hint with no row would give an empty tooltip.
QString OpenHintText(OpenHint hint) {
    for (const OpenHintRow& row : kOpenHints)
        if (row.hint == hint) return QString::fromUtf8(row.text);
    return QString();
}

// Every key and mouse event for the question's widgets passes here first
// and goes on only as AddressAnswer says; "Открыть" takes no focus, so no
// key that goes on can press it. The pointer is looked at now and then as
// well, since a pointer that moves with no button down sends no event.
class AnswerFilter : public QObject {
public:
    // Starts from what is held down at this moment, so that AddressAnswer knows of keys and
    // buttons pressed before the question came up. The filter sits on the application because the
    // events go to the dialog's many child widgets, not just to the dialog.
    AnswerFilter(QDialog& question, QPushButton& open)
        : m_question(question),
          m_open(open),
          m_answer(QuestionNow(), QGuiApplication::mouseButtons(), ModifierKeysDown()) {
        m_open.setEnabled(false);
        qApp->installEventFilter(this);
        m_check.setInterval(30);
        QObject::connect(&m_check, &QTimer::timeout, this, [this] { Check(); });
        m_check.start();
    }
    ~AnswerFilter() override { qApp->removeEventFilter(this); }
    AnswerFilter(const AnswerFilter&) = delete;
    AnswerFilter& operator=(const AnswerFilter&) = delete;

protected:
    // Returning true swallows the event, false lets it go on to its widget. Other kinds of event,
    // and events for objects outside the question, go through untouched.
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        const bool key = type == QEvent::KeyPress || type == QEvent::KeyRelease;
        const bool mouse = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
                           type == QEvent::MouseButtonDblClick || type == QEvent::MouseMove;
        if (!key && !mouse) return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        // The dialog is compared by itself because isAncestorOf doesn't count a widget as its own
        // ancestor.
        if (!widget || (widget != &m_question && !m_question.isAncestorOf(widget))) return false;
        const qint64 now = QuestionNow();
        if (type == QEvent::MouseMove) {
            // Moves only update where the pointer is and are always let through; they leave m_last
            // alone, so a move can't hide that a press has already been seen.
            m_answer.PointerAt(now, OnOpen(static_cast<const QMouseEvent*>(event)->globalPosition().toPoint()));
            ShowReady(now);
            return false;
        }
        // A double-click is a press seen twice; its first press decided.
        if (type == QEvent::MouseButtonDblClick) return true;
        const auto* input = static_cast<const QInputEvent*>(event);
        const auto* keyEvent = key ? static_cast<const QKeyEvent*>(event) : nullptr;
        const auto* mouseEvent = key ? nullptr : static_cast<const QMouseEvent*>(event);
        const int code = key ? keyEvent->key() : static_cast<int>(mouseEvent->button());
        const bool repeat = key && keyEvent->isAutoRepeat();
        // An event passed on from a widget to its parent is seen again.
        const Seen seen{type, code, input->timestamp(), repeat};
        // Gives the same verdict again without asking m_answer, which would otherwise count one
        // press twice when a widget ignores it and Qt offers it to the parent.
        if (m_last && *m_last == seen) return !m_lastGoesOn;
        QuestionAct act = QuestionAct::Swallow;
        if (type == QEvent::KeyPress)
            act = m_answer.KeyPressed(now, code, static_cast<unsigned>(keyEvent->modifiers()), repeat);
        else if (type == QEvent::KeyRelease)
            act = m_answer.KeyReleased(now, code, repeat) ? QuestionAct::PassOn : QuestionAct::Swallow;
        else if (type == QEvent::MouseButtonPress)
            act = m_answer.ButtonPressed(now, static_cast<unsigned>(code), OnOpen(mouseEvent->globalPosition().toPoint()));
        else
            act = m_answer.ButtonReleased(now, static_cast<unsigned>(code)) ? QuestionAct::PassOn : QuestionAct::Swallow;
        // Remembered before the dialog is closed below, together with the verdict. Cancel and Open
        // both count as not going on: the filter itself ends the dialog, and the widget under the
        // pointer never gets that press.
        m_last = seen;
        m_lastGoesOn = act == QuestionAct::PassOn;
        if (act == QuestionAct::Cancel) m_question.reject();
        if (act == QuestionAct::Open) m_question.accept();
        ShowReady(now);
        return !m_lastGoesOn;
    }

private:
    // Tells one event from the next: all four values must match for it to count as the same event
    // on its way up to a parent.
    struct Seen {
        QEvent::Type type;
        int code;
        quint64 timestamp;
        bool repeat;
        bool operator==(const Seen&) const = default;
    };

    // Qt reports held modifiers as bits, while AddressAnswer follows them by key code; this table
    // leads from one to the other.
    static constexpr std::array<std::pair<Qt::KeyboardModifier, Qt::Key>, 4> kModifierKeys = {{
        {Qt::ShiftModifier, Qt::Key_Shift},
        {Qt::ControlModifier, Qt::Key_Control},
        {Qt::AltModifier, Qt::Key_Alt},
        {Qt::MetaModifier, Qt::Key_Meta},
    }};

    // Asks the system for the present state and doesn't rely on the last event received, so it
    // also knows of keys pressed or released while another window had the keyboard.
    static std::set<int> ModifierKeysDown() {
        std::set<int> keys;
        const Qt::KeyboardModifiers down = QGuiApplication::queryKeyboardModifiers();
        for (const auto& [modifier, key] : kModifierKeys)
            if (down & modifier) keys.insert(key);
        return keys;
    }

    // Works in screen coordinates, so it serves both the events' positions and QCursor::pos(). A
    // hidden button is never under the pointer.
    bool OnOpen(const QPoint& global) const {
        return m_open.isVisible() && QRect(m_open.mapToGlobal(QPoint()), m_open.size()).contains(global);
    }

    // "Открыть" greyed or not, its tooltip telling what it waits for.
    void ShowReady(qint64 now) {
        m_open.setEnabled(m_answer.OpenReady(now));
        const QString hint = OpenHintText(m_answer.Hint(now));
        if (hint == m_open.toolTip()) return;
        // Has to be worked out before the tooltip changes, since it compares the text on screen
        // with the old one. A tooltip already showing doesn't follow setToolTip, so it is shown
        // again with the new text.
        const bool told = QToolTip::isVisible() && QToolTip::text() == m_open.toolTip();
        m_open.setToolTip(hint);
        if (told) QToolTip::showText(QCursor::pos(), hint, &m_open);
    }

    // Brings AddressAnswer into line with the real state, since a release made over another window
    // never reaches the filter. Keys are only ever reported as up here, never as pressed. It also
    // lets the button come alive when the wait runs out and no event arrives.
    void Check() {
        const qint64 now = QuestionNow();
        m_answer.ButtonsDown(static_cast<unsigned>(QGuiApplication::mouseButtons()));
        const std::set<int> down = ModifierKeysDown();
        for (const auto& [modifier, key] : kModifierKeys)
            if (!down.count(key)) m_answer.KeyUp(key);
        m_answer.PointerAt(now, OnOpen(QCursor::pos()));
        ShowReady(now);
    }

    QDialog& m_question;
    QPushButton& m_open;
    AddressAnswer m_answer;
    QTimer m_check;
    // The last key or button event that was decided on; m_lastGoesOn holds its verdict and means
    // nothing until this is set.
    std::optional<Seen> m_last;
    bool m_lastGoesOn = false;
};

// The server line: long names broken after their dots (the label breaks
// lines only where a line may break).
QString Breakable(const QString& text) {
    // Puts a zero-width space after each dot, which gives the label a place to break without
    // showing anything. The result is for display only: it is no longer equal to the server's
    // name.
    if (text.size() <= 60) return text;
    QString broken = text;
    return broken.replace(QLatin1Char('.'), QStringLiteral(".\u200B"));
}

}  // namespace

// One fact to a line: the warning about user info first, then the recipients in their present
// order, the address last. AskToOpenAddress reorders `recipients` before calling this, and that
// decides who is seen without scrolling.
QString AddressInQuestion::Details() const {
    QStringList lines = recipients;
    if (!userInfo.isEmpty()) lines.prepend(QStringLiteral("Перед «@» стоит не сервер, а имя пользователя: ") + userInfo);
    lines << QStringLiteral("Адрес: ") + address;
    return lines.join(QLatin1Char('\n'));
}

QString AddressInQuestion::Text() const {
    return server.isEmpty() ? Details() : QStringLiteral("Сервер: ") + server + QLatin1Char('\n') + Details();
}

AddressInQuestion DescribeAddress(const QUrl& url, int limit) {
    const bool mail = url.scheme().compare(QLatin1String("mailto"), Qt::CaseInsensitive) == 0;
    return mail ? DescribeMail(url, limit) : DescribeWeb(url, limit);
}

QString AddressForQuestion(const QUrl& url, int limit) { return DescribeAddress(url, limit).address; }

// Empty until something sets it; QuestionNow then uses its own timer.
std::function<qint64()> g_addressQuestionClock;
// If set, it is called with each placement worked out, also one that doesn't fit and leads to a
// refusal.
std::function<void(const QuestionPlacement&)> g_addressQuestionPlaced;

namespace {

QuestionBox Box(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }

// How many lines of the list the text takes at the list's width.
int LinesOf(const QString& text, const QFontMetrics& metrics, int width) {
    // An estimate that leans high: with a width of 400 and an average character of 8, 384 pixels
    // count as usable, and a text of 1000 takes 1 + 1000 / 384 = 3 lines. An empty text still
    // counts as one. The max keeps a very narrow list from dividing by zero.
    int lines = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        lines += 1 + metrics.horizontalAdvance(line) / std::max(1, width - 2 * metrics.averageCharWidth());
    return lines;
}

// Why an address is refused without a question.
QString RefusalText(const QuestionPlan& plan) {
    return plan.serverTooLong
               ? QStringLiteral("Страница документа просила открыть адрес вне программы, но имя его сервера не "
                                "помещается на экране. Адрес не открыт.")
               : QStringLiteral("Страница документа просила отправить письмо, но его скрытые получатели (%1) не "
                                "помещаются на экране. Письмо не отправлено.")
                     .arg(plan.count.hidden);
}

}  // namespace

// Returns true only if the user chose to open; opening the address is left to the caller. It
// blocks in the dialog's own event loop until there is an answer.
bool AskToOpenAddress(QWidget* parent, const QUrl& url) {
    AddressInQuestion shown = DescribeAddress(url);
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("addressQuestion"));
    dialog.setWindowTitle(QStringLiteral("Ordovell"));
    auto* layout = new QVBoxLayout(&dialog);
    const bool mail = shown.server.isEmpty();
    auto* heading = new QLabel(mail ? QStringLiteral("Страница документа просит отправить письмо через почтовую "
                                                     "программу. Его получат:")
                                    : QStringLiteral("Страница документа просит открыть адрес вне программы. "
                                                     "Всё, что в нём записано, получит сервер:"),
                               &dialog);
    heading->setWordWrap(true);
    layout->addWidget(heading);
    if (!mail) {
        auto* server = new QLabel(Breakable(shown.server), &dialog);
        server->setObjectName(QStringLiteral("server"));
        // A label otherwise guesses whether its text is markup; text taken from an address must be
        // shown as it stands.
        server->setTextFormat(Qt::PlainText);
        server->setWordWrap(true);
        QFont bold = server->font();
        bold.setBold(true);
        bold.setPointSizeF(bold.pointSizeF() * 1.2);
        server->setFont(bold);
        layout->addWidget(server);
    }
    auto* count = new QLabel(&dialog);
    count->setObjectName(QStringLiteral("recipientCount"));
    count->setTextFormat(Qt::PlainText);
    count->setWordWrap(true);
    QFont countFont = count->font();
    countFont.setBold(true);
    count->setFont(countFont);
    // A hidden widget takes no room in the layout, so the first measurement leaves this line out;
    // its height goes to the planner separately as countHeight.
    count->hide();
    layout->addWidget(count);
    auto* address = new QPlainTextEdit(&dialog);
    address->setObjectName(QStringLiteral("address"));
    address->setReadOnly(true);
    address->setFocusPolicy(Qt::ClickFocus);
    // An address may hold no spaces at all; breaking at any character keeps it from running out of
    // sight to the right.
    address->setWordWrapMode(QTextOption::WrapAnywhere);
    address->setMinimumWidth(480);
    layout->addWidget(address);
    auto* warning = new QLabel(QStringLiteral("Всё, что записано в адресе, в том числе введённые ответы, уйдёт "
                                              "по нему. Открывайте его, только если знаете, куда он ведёт."),
                               &dialog);
    warning->setWordWrap(true);
    layout->addWidget(warning);
    auto* buttons = new QDialogButtonBox(&dialog);
    QPushButton* open = buttons->addButton(QStringLiteral("Открыть"), QDialogButtonBox::AcceptRole);
    open->setObjectName(QStringLiteral("open"));
    QPushButton* cancel = buttons->addButton(QStringLiteral("Отмена"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cancel"));
    // No key reaches "Открыть": it takes no focus and is nobody's default.
    open->setFocusPolicy(Qt::NoFocus);
    open->setAutoDefault(false);
    open->setToolTip(OpenHintText(OpenHint::Wait));
    cancel->setDefault(true);
    cancel->setFocus();
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    auto* how = new QLabel(QStringLiteral("Открыть адрес: Alt+О или щелчок по «Открыть». Кнопка становится "
                                          "доступной, когда указатель приходит на неё, не раньше чем через "
                                          "секунду после появления вопроса."),
                           &dialog);
    how->setObjectName(QStringLiteral("how"));
    how->setWordWrap(true);
    QFont small = how->font();
    small.setPointSizeF(small.pointSizeF() * 0.9);
    how->setFont(small);
    layout->addWidget(how);

    QWidget* window = parent ? parent->window() : nullptr;
    QScreen* screen = window && window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    // The frame the desktop draws around a window, taken to be the
    // document window's.
    const QSize frame = window ? window->frameGeometry().size() - window->geometry().size() : QSize();
    const QPoint inFrame = window ? window->geometry().topLeft() - window->frameGeometry().topLeft() : QPoint();

    // What shows without scrolling: the list as high as the screen lets it
    // be, leaving the room the question's place is drawn from, the hidden
    // copies first.
    dialog.setMaximumWidth(std::min(760, available.width() - kQuestionLeastSpread - frame.width()));
    const QFontMetrics metrics(address->font());
    const int line = metrics.lineSpacing();
    // Everything in the list's height that isn't text: both frame edges, both document margins and
    // two spare pixels. With a frame of 1 and a margin of 4 that is 2 + 8 + 2 = 12, so six lines
    // of 20 need 132.
    const int listFrame = 2 * address->frameWidth() + 2 * static_cast<int>(address->document()->documentMargin()) + 2;
    constexpr int kLeastLines = 6;
    // Gives the list a known height before measuring, so that the dialog's whole height less the
    // list's is what the other widgets need.
    address->setFixedHeight(listFrame + kLeastLines * line);
    dialog.adjustSize();
    // The height its layout wants at its width (a window's adjustSize stops
    // at two thirds of the screen).
    const auto wholeHeight = [&] {
        // Word-wrapped labels grow taller as the dialog gets narrower, so the plain size hint
        // serves only when nothing depends on the width.
        return layout->hasHeightForWidth() ? layout->totalHeightForWidth(dialog.width()) : layout->totalSizeHint().height();
    };
    // Leaves out the scroll bar's width whether or not it will show, so the line counts still hold
    // once it does.
    const int listWidth = address->width() - 2 * static_cast<int>(address->document()->documentMargin()) -
                          address->verticalScrollBar()->sizeHint().width();
    std::vector<RecipientLines> recipientLines;
    for (std::size_t i = 0; i < shown.roles.size(); ++i)
        recipientLines.push_back({shown.roles[i], LinesOf(shown.recipients[static_cast<qsizetype>(i)], metrics, listWidth)});
    AddressInQuestion rest = shown;
    // What remains is the text that isn't recipients, counted by itself because the planner gets
    // the recipients' lines one by one.
    rest.recipients.clear();
    const RecipientCount counted = CountRecipients(recipientLines);
    count->setText(QStringLiteral("Получателей: %1 (кому — %2, копия — %3, скрытая копия — %4); в списке сначала "
                                  "скрытые копии, остальных видно прокруткой.")
                       .arg(counted.All())
                       .arg(counted.to)
                       .arg(counted.copies)
                       .arg(counted.hidden));
    const int countHeight = count->heightForWidth(address->width()) + layout->spacing();
    QuestionRoom room{QuestionHeightLimit(available.height(), frame.height()), wholeHeight() - address->height(),
                      countHeight, listFrame, line, kLeastLines};
    const int otherLines = LinesOf(rest.Details(), metrics, listWidth);
    // Kept in the first order, since plan.order indexes recipientLines; shown.recipients is
    // rearranged on every pass and would no longer match on the next.
    const QStringList recipients = shown.recipients;
    QuestionPlan plan;
    // Laid out as planned; the layout may come out taller than measured
    // (labels wrapped anew at the final width): the list then gives way.
    for (int pass = 0; pass < 3; ++pass) {
        plan = PlanQuestion(recipientLines, otherLines, room);
        if (plan.refused) break;
        QStringList ordered;
        for (const std::size_t i : plan.order) ordered << recipients[static_cast<qsizetype>(i)];
        shown.recipients = ordered;
        address->setPlainText(shown.Details());
        address->setFixedHeight(listFrame + plan.listLines * line);
        // Must come before the resize, because showing or hiding the line changes the height the
        // layout asks for.
        count->setVisible(plan.countAbove);
        dialog.resize(dialog.width(), wholeHeight());
        const int tooTall = dialog.height() - room.heightLimit;
        if (tooTall <= 0) break;
        room.heightLimit -= tooTall;
    }
    if (plan.refused) {
        AfxMessageBox(FromQString(RefusalText(plan)), MB_OK | MB_ICONWARNING);
        return false;
    }

    // Where the question goes: drawn at random over the window, "Открыть"
    // away from the pointer. Laid out before it shows, to know where
    // "Открыть" will be.
    layout->setGeometry(dialog.rect());
    // The button box places its buttons with a layout of its own, which has to run after the box
    // has its size; only then is the place of "Открыть" known.
    if (buttons->layout()) buttons->layout()->setGeometry(buttons->rect());
    // Measured from the corner of the window's frame and not of its contents, as move() below
    // places the frame.
    const QRect openInQuestion(open->mapTo(&dialog, QPoint()) + inFrame, open->size());
    const QRect over = window ? window->frameGeometry() : available;
    const QuestionPlacement placement = PlanPlacement(Box(QRect(QPoint(), dialog.size() + frame)), Box(openInQuestion),
                                                      {QCursor::pos().x(), QCursor::pos().y()}, Box(over), Box(available));
    if (g_addressQuestionPlaced) g_addressQuestionPlaced(placement);
    if (!placement.fits) {
        AfxMessageBox(FromQString(mail ? QStringLiteral("Страница документа просила отправить письмо, но экран слишком "
                                                        "мал для вопроса о нём. Письмо не отправлено.")
                                       : QStringLiteral("Страница документа просила открыть адрес вне программы, но "
                                                        "экран слишком мал для вопроса о нём. Адрес не открыт.")),
                      MB_OK | MB_ICONWARNING);
        return false;
    }
    std::random_device random;
    // Two 32-bit draws make up the two halves of one 64-bit number.
    const std::uint64_t draw = (static_cast<std::uint64_t>(random()) << 32) ^ random();
    const QuestionPoint at = PlaceQuestion(placement, draw);
    dialog.move(at.x, at.y);

    // Made last, right before the dialog runs, because its constructor takes the time and the held
    // keys as the question's start. Being declared after the dialog, it is destroyed first, so its
    // references stay valid throughout.
    AnswerFilter filter(dialog, *open);
    // Closing the window by its title bar counts as a rejection and gives false.
    return dialog.exec() == QDialog::Accepted;
}
