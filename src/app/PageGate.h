// What the pages of one document may still put before the user. A page is
// a template's HTML with its scripts, and templates arrive by mail: a script
// can do what a click does (a.click(), window.open in its own key handler),
// so nothing it asks for reaches the user's browser or eyes on its own.
//
// - An address leaves the program only after the user has seen where it
//   goes and answered "Открыть" (AskToOpenAddress). One question per
//   document at a time; after "Отмена" the document's further addresses are
//   refused without a question until the user's next click or key in one of
//   its panes. After "Отмена" twice in a row its pages ask no more: every
//   address they raise is refused for as long as the document stays open,
//   and the document window says so once (reopening the document allows
//   them again). A library link opens a document of the program's, not an
//   address, and never passes here.
// - An address the desktop hands to no program (no browser or mail program
//   for it) is told in a message box naming it.
// - A box (a message box, a picker, the print dialog) that a page's call
//   raises is refused while another one of the same document is shown, and
//   after the user closed one, until the user's next click or key in the
//   document. The address question is one of these boxes: a page's box is
//   refused while it is shown (or about to be), and an address offered
//   while a page's box is shown is refused as if answered "Отмена".
//
// Every refusal is logged (web/Refusals.h). The three panes of a document
// window share one gate.
#pragma once

#include "app/AddressQuestion.h"

#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

class QWidget;

class PageGate : public std::enable_shared_from_this<PageGate> {
public:
    // The user pressed a key or a mouse button in a pane of the document:
    // its pages may ask again.
    void UserActed();

    // An address a page of the document asks to open outside the program;
    // `userAction` is the rule that held before any question (a link clicked
    // within 2 s of the user's click or key, a window the engine calls
    // user-initiated), `what` names the request for the log. Only http,
    // https and mailto are ever asked about. The question is shown from the
    // event loop, over `parent`; the address is opened only on "Открыть".
    void OfferAddress(QWidget* parent, const QUrl& url, bool userAction, const QString& what);
    bool Asking() const { return m_asking; }

    // Runs `show` (which raises a box and returns once the user closed it)
    // unless the document's pages may not raise one now; false when refused
    // (logged with `what`). A box shown while no page call runs is the
    // user's doing and always shown.
    bool ShowBox(const QString& what, const std::function<void()>& show);
    // Takes the document's turn of a box raised by a page call that ends
    // later on its own (a print): true when it may start; the next such box
    // waits for the user's click or key.
    bool TakeBoxTurn(const QString& what);

    // While one lives, boxes are raised by a call of the gate's pages (an
    // empty gate: by nobody's page, as inside a box the user works).
    class CallScope {
    public:
        explicit CallScope(std::shared_ptr<PageGate> gate);
        ~CallScope();
        CallScope(const CallScope&) = delete;
        CallScope& operator=(const CallScope&) = delete;

    private:
        std::shared_ptr<PageGate> m_previous;
    };
    // The gate of the page call running now; null outside page calls.
    static std::shared_ptr<PageGate> Calling();

    // The question before an address leaves: true on "Открыть". Tests
    // replace it; the default is AskToOpenAddress.
    static std::function<bool(QWidget* parent, const QUrl& url)> s_askToOpen;
    // Opens an address outside the program (the desktop's browser or mail
    // program); false when no program took it. Tests replace it.
    static std::function<bool(const QUrl&)> s_openExternal;

    // Tells the user that the document's pages may raise no more addresses
    // (the text says how to allow them again); the document window sets it.
    std::function<void(const QString& notice)> m_tellStopped;
    // The pages raised their last address: "Отмена" twice in a row.
    bool AddressesStopped() const { return m_cancelsInRow >= kCancelsThatStop; }
    static constexpr int kCancelsThatStop = 2;

private:
    int m_cancelsInRow = 0;
    bool m_stopTold = false;
    bool m_asking = false;
    bool m_addressesRefused = false;
    bool m_boxShown = false;
    bool m_boxesRefused = false;
};

// Shows the box through the gate of the page call running now, if any (see
// PageGate::ShowBox); outside page calls it is simply shown.
bool ShowPageBox(const QString& what, const std::function<void()>& show);
