#include "app/AddressQuestion.h"

#include "desk/DeliberateAnswer.h"

#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QUrlQuery>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <optional>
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
    default: return c.isSpace() && c != QLatin1Char(' ');
    }
}

QString Visible(const QString& text) {
    QString shown;
    shown.reserve(text.size());
    for (const QChar c : text) {
        if (!Unseen(c)) {
            shown += c;
            continue;
        }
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
    qsizetype head = kept / 2;
    qsizetype tail = text.size() - kept / 2;
    if (head > 0 && text.at(head - 1).isHighSurrogate()) --head;
    if (tail < text.size() && text.at(tail).isLowSurrogate()) ++tail;
    return text.left(head) + QStringLiteral(" … ") + text.mid(tail);
}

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
    if (whole <= limit || cuttable == 0) {
        for (const Piece& p : pieces) line += p.text;
        return line;
    }
    const int share = std::max(static_cast<int>((limit - fixed) / cuttable), 40);
    for (const Piece& p : pieces) line += p.mayCut && p.text.size() > share + 3 ? CutMiddle(p.text, share) : p.text;
    return line;
}

// A part of an address as its reader sees it: decoded, except the escapes
// that would change where it divides ("%", "&", "=", "#", "?").
QString DecodedPart(const QString& encoded) {
    QByteArray bytes = encoded.toUtf8();
    for (const char* kept : {"%25", "%26", "%3D", "%23", "%3F"}) {
        const QByteArray escape(kept);
        for (qsizetype at = bytes.indexOf(escape.toLower()); at >= 0; at = bytes.indexOf(escape.toLower(), at + 3))
            bytes.replace(at, 3, escape);
        bytes.replace(escape, QByteArray("%25") + escape.mid(1));
    }
    return QUrl::fromPercentEncoding(bytes);
}

// A mail address's header names the recipients stand under, and the roles
// the question names them by.
struct RecipientHeader {
    const char* name;
    const char* role;
};
constexpr std::array<RecipientHeader, 3> kRecipientHeaders = {{
    {"to", "Кому"},
    {"cc", "Копия"},
    {"bcc", "Скрытая копия"},
}};

// The headers a mail program fills the text of the letter from: only these
// may be cut in the question.
bool IsLetterText(const QString& header) {
    return header == QLatin1String("body") || header == QLatin1String("subject");
}

void AddRecipients(QStringList& into, const char* role, const QString& list) {
    for (const QString& one : list.split(QLatin1Char(','))) {
        const QString recipient = one.trimmed();
        if (!recipient.isEmpty()) into << QString::fromUtf8(role) + QStringLiteral(": ") + Visible(recipient);
    }
}

AddressInQuestion DescribeMail(const QUrl& url, int limit) {
    AddressInQuestion shown;
    AddRecipients(shown.recipients, kRecipientHeaders[0].role, url.path(QUrl::FullyDecoded));
    std::vector<Piece> pieces = {{url.scheme() + QLatin1Char(':'), false},
                                 {Visible(DecodedPart(url.path(QUrl::FullyEncoded))), false}};
    if (url.hasQuery()) {
        pieces.push_back({QStringLiteral("?"), false});
        const QStringList pairs = url.query(QUrl::FullyEncoded).split(QLatin1Char('&'));
        for (qsizetype i = 0; i < pairs.size(); ++i) {
            const QString& pair = pairs[i];
            const QString header = QUrl::fromPercentEncoding(pair.section(QLatin1Char('='), 0, 0).toUtf8()).trimmed().toLower();
            if (i > 0) pieces.push_back({QStringLiteral("&"), false});
            pieces.push_back({Visible(DecodedPart(pair)), IsLetterText(header)});
            const QString value = QUrl::fromPercentEncoding(pair.section(QLatin1Char('='), 1).toUtf8());
            for (const RecipientHeader& h : kRecipientHeaders)
                if (header == QLatin1String(h.name)) AddRecipients(shown.recipients, h.role, value);
        }
    }
    if (url.hasFragment()) pieces.push_back({Visible(QLatin1Char('#') + url.fragment()), true});
    shown.address = Joined(pieces, limit);
    return shown;
}

AddressInQuestion DescribeWeb(const QUrl& url, int limit) {
    AddressInQuestion shown;
    QUrl server = url;
    server.setUserInfo(QString());
    // Where the browser sends the data: the server as it receives it.
    const QString authority = server.authority(QUrl::FullyEncoded);
    shown.server = authority;
    const QString letters = QUrl::fromAce(url.host(QUrl::FullyEncoded).toLatin1(), QUrl::IgnoreIDNWhitelist);
    if (!letters.isEmpty() && letters != url.host(QUrl::FullyEncoded))
        shown.server += QStringLiteral(" (буквами: ") + Visible(letters) + QLatin1Char(')');
    std::vector<Piece> pieces = {{url.scheme() + QStringLiteral("://"), false}};
    if (!url.userInfo().isEmpty()) {
        shown.userInfo = Visible(url.userInfo(QUrl::PrettyDecoded));
        pieces.push_back({Visible(url.userInfo(QUrl::PrettyDecoded)) + QLatin1Char('@'), true});
    }
    pieces.push_back({authority, false});
    pieces.push_back({Visible(url.toString(QUrl::RemoveScheme | QUrl::RemoveAuthority)), true});
    shown.address = Joined(pieces, limit);
    return shown;
}

// The question's buttons take only what DeliberateAnswer lets through:
// every key and mouse event for the question's widgets passes here first.
// Escape always closes the question (as "Отмена").
class AnswerHold : public QObject {
public:
    AnswerHold(QDialog& question, QPushButton& open)
        : m_question(question), m_open(open), m_answer(0, QGuiApplication::mouseButtons(), ModifierKeysDown()) {
        m_clock.start();
        m_open.setEnabled(false);
        qApp->installEventFilter(this);
        m_check.setInterval(50);
        QObject::connect(&m_check, &QTimer::timeout, this, [this] { Check(); });
        m_check.start();
    }
    ~AnswerHold() override { qApp->removeEventFilter(this); }
    AnswerHold(const AnswerHold&) = delete;
    AnswerHold& operator=(const AnswerHold&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        const bool key = type == QEvent::KeyPress || type == QEvent::KeyRelease;
        const bool mouse = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
                           type == QEvent::MouseButtonDblClick;
        if (!key && !mouse) return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || (widget != &m_question && !m_question.isAncestorOf(widget))) return false;
        // A double-click is a press seen twice; its first press decided.
        if (type == QEvent::MouseButtonDblClick) return true;
        const auto* input = static_cast<const QInputEvent*>(event);
        const int code = key ? static_cast<const QKeyEvent*>(event)->key()
                             : static_cast<int>(static_cast<const QMouseEvent*>(event)->button());
        const bool repeat = key && static_cast<const QKeyEvent*>(event)->isAutoRepeat();
        // An event passed on from a widget to its parent is seen again.
        const Seen seen{type, code, input->timestamp(), repeat};
        if (m_last && *m_last == seen) return !m_lastTaken;
        bool taken = false;
        const qint64 now = m_clock.elapsed();
        if (type == QEvent::KeyPress)
            taken = code == Qt::Key_Escape || m_answer.KeyPressed(now, code, repeat);
        else if (type == QEvent::KeyRelease)
            taken = code == Qt::Key_Escape || m_answer.KeyReleased(now, code, repeat);
        else if (type == QEvent::MouseButtonPress)
            taken = m_answer.ButtonPressed(now, static_cast<unsigned>(code));
        else
            taken = m_answer.ButtonReleased(now, static_cast<unsigned>(code));
        m_last = seen;
        m_lastTaken = taken;
        Check();
        return !taken;
    }

private:
    struct Seen {
        QEvent::Type type;
        int code;
        quint64 timestamp;
        bool repeat;
        bool operator==(const Seen&) const = default;
    };

    static constexpr std::array<std::pair<Qt::KeyboardModifier, Qt::Key>, 4> kModifierKeys = {{
        {Qt::ShiftModifier, Qt::Key_Shift},
        {Qt::ControlModifier, Qt::Key_Control},
        {Qt::AltModifier, Qt::Key_Alt},
        {Qt::MetaModifier, Qt::Key_Meta},
    }};

    static std::set<int> ModifierKeysDown() {
        std::set<int> keys;
        const Qt::KeyboardModifiers down = QGuiApplication::queryKeyboardModifiers();
        for (const auto& [modifier, key] : kModifierKeys)
            if (down & modifier) keys.insert(key);
        return keys;
    }

    void Check() {
        m_answer.ButtonsDown(static_cast<unsigned>(QGuiApplication::mouseButtons()));
        const std::set<int> down = ModifierKeysDown();
        for (const auto& [modifier, key] : kModifierKeys)
            if (!down.count(key)) m_answer.KeyUp(key);
        m_open.setEnabled(m_answer.Ready(m_clock.elapsed()));
    }

    QDialog& m_question;
    QPushButton& m_open;
    DeliberateAnswer m_answer;
    QElapsedTimer m_clock;
    QTimer m_check;
    std::optional<Seen> m_last;
    bool m_lastTaken = false;
};

// The server line: long names broken after their dots (the label breaks
// lines only where a line may break).
QString Breakable(const QString& text) {
    if (text.size() <= 60) return text;
    QString broken = text;
    return broken.replace(QLatin1Char('.'), QStringLiteral(".\u200B"));
}

}  // namespace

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

QPoint PlaceQuestion(const QRect& question, const QRect& openButton, const QPoint& pointer, const QRect& screen) {
    // Near enough to be answered by a click meant for where the pointer is.
    constexpr int kMargin = 48;
    const QRect near = openButton.adjusted(-kMargin, -kMargin, kMargin, kMargin);
    if (!near.contains(pointer)) return question.topLeft();
    std::array<QPoint, 4> moves = {{
        {0, pointer.y() - near.bottom() - 1},
        {0, pointer.y() - near.top() + 1},
        {pointer.x() - near.right() - 1, 0},
        {pointer.x() - near.left() + 1, 0},
    }};
    std::stable_sort(moves.begin(), moves.end(),
                     [](const QPoint& a, const QPoint& b) { return a.manhattanLength() < b.manhattanLength(); });
    for (const QPoint& move : moves)
        if (screen.contains(question.translated(move))) return question.topLeft() + move;
    return question.topLeft() + moves.front();
}

bool AskToOpenAddress(QWidget* parent, const QUrl& url) {
    const AddressInQuestion shown = DescribeAddress(url);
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
        server->setTextFormat(Qt::PlainText);
        server->setWordWrap(true);
        QFont bold = server->font();
        bold.setBold(true);
        bold.setPointSizeF(bold.pointSizeF() * 1.2);
        server->setFont(bold);
        layout->addWidget(server);
    }
    auto* address = new QPlainTextEdit(shown.Details(), &dialog);
    address->setObjectName(QStringLiteral("address"));
    address->setReadOnly(true);
    address->setFocusPolicy(Qt::ClickFocus);
    address->setWordWrapMode(QTextOption::WrapAnywhere);
    address->setMinimumSize(480, 110);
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
    open->setAutoDefault(false);
    cancel->setDefault(true);
    cancel->setFocus();
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);

    // Centred over the window, away from the pointer.
    dialog.setMaximumWidth(760);
    dialog.adjustSize();
    // Laid out before it shows, to know where "Открыть" will be.
    layout->setGeometry(dialog.rect());
    if (buttons->layout()) buttons->layout()->setGeometry(buttons->rect());
    QWidget* window = parent ? parent->window() : nullptr;
    QScreen* screen = window && window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect();
    QRect question(QPoint(), dialog.size());
    question.moveCenter(window ? window->frameGeometry().center() : available.center());
    const QRect openAt(question.topLeft() + open->mapTo(&dialog, QPoint()), open->size());
    dialog.move(PlaceQuestion(question, openAt, QCursor::pos(), available));

    AnswerHold hold(dialog, *open);
    return dialog.exec() == QDialog::Accepted;
}
