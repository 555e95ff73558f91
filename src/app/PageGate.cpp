#include "app/PageGate.h"

#include "desk/PagePolicy.h"
#include "platform/WorkGuard.h"
#include "web/Refusals.h"

#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

std::shared_ptr<PageGate> g_calling;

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

} // namespace

std::function<bool(QWidget*, const QUrl&)> PageGate::s_askToOpen = AskToOpenAddress;
std::function<void(const QUrl&)> PageGate::s_openExternal = [](const QUrl& url) { QDesktopServices::openUrl(url); };

void PageGate::UserActed() {
    m_addressesRefused = false;
    m_boxesRefused = false;
}

void PageGate::OfferAddress(QWidget* parent, const QUrl& url, bool userAction, const QString& what) {
    const QString address = LoggedAddress(url);
    if (!userAction) {
        LogRefused(QStringLiteral("%1 refused: %2 (the user did not click)").arg(what, address));
        return;
    }
    if (!MayOpenWindow(true, url.scheme().toStdString())) {
        LogRefused(QStringLiteral("%1 refused: %2 (not a web or mail address)").arg(what, address));
        return;
    }
    if (m_asking) {
        LogRefused(QStringLiteral("%1 refused: %2 (the user is being asked about another address)").arg(what, address));
        return;
    }
    if (m_addressesRefused) {
        LogRefused(QStringLiteral("%1 refused: %2 (the user refused an address of this document and has not "
                                  "clicked or typed in it since)")
                       .arg(what, address));
        return;
    }
    // Asked from the event loop, not inside the engine's own call.
    m_asking = true;
    QPointer<QWidget> over(parent);
    QTimer::singleShot(0, parent, [self = shared_from_this(), over, url, what, address] {
        // Told to end meanwhile, the program asks nothing new.
        const bool open = !ProgramEndRequested() && s_askToOpen && s_askToOpen(over, url);
        self->m_asking = false;
        if (!open) {
            self->m_addressesRefused = true;
            LogRefused(QStringLiteral("%1 refused: %2 (the user did not open it)").arg(what, address));
            return;
        }
        if (s_openExternal) s_openExternal(url);
    });
}

bool PageGate::ShowBox(const QString& what, const std::function<void()>& show) {
    if (m_boxShown || m_boxesRefused) {
        LogRefused(QStringLiteral("%1 of a page refused (%2)")
                       .arg(what, m_boxShown ? QStringLiteral("a box of its document is shown")
                                             : QStringLiteral("the user closed a box of its document and has not "
                                                              "clicked or typed in it since")));
        return false;
    }
    m_boxShown = true;
    {
        // What the user does in the box raises boxes of the user's own.
        CallScope user(nullptr);
        show();
    }
    m_boxShown = false;
    m_boxesRefused = true;
    return true;
}

bool PageGate::TakeBoxTurn(const QString& what) { return ShowBox(what, [] {}); }

PageGate::CallScope::CallScope(std::shared_ptr<PageGate> gate) : m_previous(std::move(g_calling)) {
    g_calling = std::move(gate);
}

PageGate::CallScope::~CallScope() { g_calling = std::move(m_previous); }

std::shared_ptr<PageGate> PageGate::Calling() { return g_calling; }

bool ShowPageBox(const QString& what, const std::function<void()>& show) {
    // Held for the box's time: the document's window may close meanwhile.
    if (const std::shared_ptr<PageGate> gate = PageGate::Calling()) return gate->ShowBox(what, show);
    show();
    return true;
}

QString AddressForQuestion(const QUrl& url, int limit) {
    // What is never cut: the scheme and the host with its user and port,
    // and for mail the recipients.
    const bool mail = url.scheme().compare(QLatin1String("mailto"), Qt::CaseInsensitive) == 0;
    const QUrl::FormattingOptions headOnly =
        mail ? QUrl::FormattingOptions(QUrl::RemoveQuery | QUrl::RemoveFragment)
             : QUrl::FormattingOptions(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment);
    const QString whole = Visible(url.toString());
    const QString head = Visible(url.toString(headOnly | QUrl::StripTrailingSlash));
    if (whole.size() <= limit || !whole.startsWith(head)) return whole;
    const QString rest = whole.mid(head.size());
    const int kept = std::max(limit - static_cast<int>(head.size()), 40) / 2;
    if (rest.size() <= 2 * kept) return whole;
    return head + rest.left(kept) + QStringLiteral(" … ") + rest.right(kept);
}

bool AskToOpenAddress(QWidget* parent, const QUrl& url) {
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("addressQuestion"));
    dialog.setWindowTitle(QStringLiteral("Ordovell"));
    auto* layout = new QVBoxLayout(&dialog);
    auto* heading = new QLabel(QStringLiteral("Страница документа просит открыть адрес вне программы:"), &dialog);
    layout->addWidget(heading);
    auto* address = new QPlainTextEdit(AddressForQuestion(url), &dialog);
    address->setObjectName(QStringLiteral("address"));
    address->setReadOnly(true);
    address->setFocusPolicy(Qt::ClickFocus);
    address->setWordWrapMode(QTextOption::WrapAnywhere);
    address->setMinimumSize(480, 90);
    layout->addWidget(address);
    auto* warning = new QLabel(QStringLiteral("Всё, что записано в адресе, в том числе введённые ответы, уйдёт "
                                              "по нему. Открывайте его, только если знаете, куда он ведёт."),
                               &dialog);
    warning->setWordWrap(true);
    layout->addWidget(warning);
    auto* buttons = new QDialogButtonBox(&dialog);
    QPushButton* open = buttons->addButton(QStringLiteral("Открыть"), QDialogButtonBox::AcceptRole);
    QPushButton* cancel = buttons->addButton(QStringLiteral("Отмена"), QDialogButtonBox::RejectRole);
    open->setAutoDefault(false);
    cancel->setDefault(true);
    cancel->setFocus();
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    return dialog.exec() == QDialog::Accepted;
}
