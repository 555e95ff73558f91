/*
 * Decides whether a document's pages may put an address question or a box before the user, using a
 * few flags and a count of cancelled questions. An offered address passes a chain of refusals,
 * then is asked about from a zero-delay timer, and the answer updates the state that later offers
 * and boxes are tested against. Boxes reach the gate through ShowPageBox, which finds it in a
 * file-wide pointer that CallScope sets for the length of a page call. UserActed lifts the
 * temporary refusals.
 */
#include "app/PageGate.h"

#include "app/QtText.h"
#include "desk/MessageBox.h"
#include "desk/PagePolicy.h"
#include "platform/WorkGuard.h"
#include "web/Refusals.h"

#include <QDesktopServices>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

// Not locked, so scopes and box calls are expected on one thread. Null means that no page call is
// running.
std::shared_ptr<PageGate> g_calling;

} // namespace

std::function<bool(QWidget*, const QUrl&)> PageGate::s_askToOpen = AskToOpenAddress;
std::function<bool(const QUrl&)> PageGate::s_openExternal = [](const QUrl& url) { return QDesktopServices::openUrl(url); };

namespace {

const char kStoppedNotice[] =
    "Страницы этого документа дважды подряд просили открыть адрес вне программы, и оба раза вы ответили "
    "«Отмена». Больше адреса его страниц не открываются и вопросов о них не будет. Чтобы разрешить их снова, "
    "закройте документ и откройте его заново.";

// The user is told what could not be opened, and why.
void TellNotOpened(const QUrl& url) {
    const bool mail = url.scheme().compare(QLatin1String("mailto"), Qt::CaseInsensitive) == 0;
    AfxMessageBox(FromQString((mail ? QStringLiteral("Письмо не передано: на компьютере нет почтовой программы, "
                                                     "которая принимает такие адреса.\n\nАдрес письма: ")
                                    : QStringLiteral("Адрес не открыт: на компьютере нет браузера или другой "
                                                     "программы, которая принимает такие адреса.\n\nАдрес: ")) +
                              AddressForQuestion(url, 300)),
                  MB_OK | MB_ICONWARNING);
}

} // namespace

// The cancel count is deliberately left alone: "Отмена", a click, then "Отмена" again brings it to
// 2 and stops the addresses, however many clicks came between. Only an "Открыть" sets it back to
// 0.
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
    // Tested before the temporary refusals, so the notice is given at the first user-initiated web
    // or mail address after the second cancel, not at the cancel itself.
    if (AddressesStopped()) {
        LogRefused(QStringLiteral("%1 refused: %2 (the user answered \"Отмена\" to its document's pages twice in a "
                                  "row; they raise no more addresses until the document is reopened)")
                       .arg(what, address));
        if (!m_stopTold && m_tellStopped) m_tellStopped(QString::fromUtf8(kStoppedNotice));
        m_stopTold = true;
        return;
    }
    // Unlike the shown-box case below, this refusal sets no flag: the answer to the pending
    // question decides what happens to later addresses.
    if (m_asking) {
        LogRefused(QStringLiteral("%1 refused: %2 (the user is being asked about another address)").arg(what, address));
        return;
    }
    if (m_boxShown) {
        // The user is reading a box of the document: the address is taken
        // for refused, as after "Отмена".
        m_addressesRefused = true;
        LogRefused(QStringLiteral("%1 refused: %2 (a box of its document is shown)").arg(what, address));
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
    // The captured shared pointer keeps the gate alive until the answer is recorded, even if the
    // document lets go of it meanwhile. shared_from_this needs a gate already owned by a
    // shared_ptr.
    QTimer::singleShot(0, parent, [self = shared_from_this(), over, url, what, address] {
        // Told to end meanwhile, the program asks nothing new.
        const bool open = !ProgramEndRequested() && s_askToOpen && s_askToOpen(over, url);
        // Cleared only after the answer, since a question may run its own event loop in which
        // pages offer more addresses.
        self->m_asking = false;
        // The question was one of the document's boxes.
        self->m_boxesRefused = true;
        if (!open) {
            self->m_addressesRefused = true;
            ++self->m_cancelsInRow;
            LogRefused(QStringLiteral("%1 refused: %2 (the user did not open it)").arg(what, address));
            return;
        }
        // Reset by the user's consent, before the desktop is tried, so an address no program takes
        // does not count as a cancel.
        self->m_cancelsInRow = 0;
        if (s_openExternal && !s_openExternal(url)) {
            LogRefused(QStringLiteral("%1 not opened: %2 (no program of the desktop took it)").arg(what, address));
            TellNotOpened(url);
        }
    });
}

bool PageGate::ShowBox(const QString& what, const std::function<void()>& show) {
    if (m_boxShown || m_asking || m_boxesRefused) {
        LogRefused(QStringLiteral("%1 of a page refused (%2)")
                       .arg(what, m_boxShown  ? QStringLiteral("a box of its document is shown")
                                  : m_asking ? QStringLiteral("the user is being asked about an address of its document")
                                             : QStringLiteral("the user closed a box of its document and has not "
                                                              "clicked or typed in it since")));
        return false;
    }
    m_boxShown = true;
    {
        // What the user does in the box raises boxes of the user's own.
        CallScope user(nullptr);
        // With no calling gate, a nested ShowPageBox shows its box directly instead of being
        // refused because m_boxShown is set.
        show();
    }
    m_boxShown = false;
    m_boxesRefused = true;
    return true;
}

// The empty box leaves m_boxesRefused set, so a second call returns false until UserActed.
bool PageGate::TakeBoxTurn(const QString& what) { return ShowBox(what, [] {}); }

// The outer gate is saved and put back by the destructor, so scopes must end in the reverse order
// of their creation.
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
