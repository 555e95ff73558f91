// Work in progress on a document, and the request to stop it.
//
// A window that closes, or the program that ends, must not take a document
// away from work still running on it: a page's call, a dialog that a call or
// a command opened. Each such piece of work holds a CWorkInProgress on the
// document's guard (CKveldDoc::m_work) for as long as it runs, and may give
// a cancel action that ends it early: quit the event loop it waits in.
//
// A print or a preview waiting for its PDF holds none: its page is built at
// once and laid out by the web engine while the program goes on, and the
// closing window deletes the PDF's builder, found among its children by the
// builder's object name (CancelPrintBuild), and the pending print with it.
//
//     CWorkInProgress work(doc.m_work, [&loop] { loop.quit(); });
//     if (!work.CancelRequested()) loop.exec();
//     if (work.CancelRequested()) return;  // closing: stop without a message
//
// Closing asks the guard to cancel (RequestCancel runs the cancel actions of
// the work running; the window also closes the dialogs it owns) and goes on
// once the guard is idle (WhenIdle), then saves the document as on every
// close. A close that does not happen after all (the user kept the window)
// lets work run again (Resume).
//
// Ending the program (SIGTERM, SIGINT, SIGHUP) raises one process-wide
// request, which a signal handler may raise and any thread may read: every
// guard then counts as cancelled, and long builds poll it to stop early.
//
// A guard and its works are used on one thread (the user-interface thread)
// and the guard outlives its works; the program-end request alone may cross
// threads.
#pragma once

#include <functional>
#include <vector>

class CWorkInProgress;

class CWorkGuard {
public:
    CWorkGuard() = default;
    CWorkGuard(const CWorkGuard&) = delete;
    CWorkGuard& operator=(const CWorkGuard&) = delete;

    // Some work on the document runs now.
    bool Busy() const { return !m_works.empty(); }
    // Asks the work running to stop: its cancel actions run now, once each;
    // work started later sees CancelRequested and should not begin waiting.
    void RequestCancel();
    // Cancel was asked for (and not resumed since), or the program is ending.
    bool CancelRequested() const;
    // Work may run normally again.
    void Resume() { m_cancel = false; }
    // Runs `then` once no work runs: at once when idle, else right after the
    // last work ends, still inside its end: anything that destroys the
    // document must be posted to run later.
    void WhenIdle(std::function<void()> then);

private:
    friend class CWorkInProgress;
    std::vector<CWorkInProgress*> m_works;
    std::vector<std::function<void()>> m_whenIdle;
    bool m_cancel = false;
};

class CWorkInProgress {
public:
    explicit CWorkInProgress(CWorkGuard& guard, std::function<void()> cancel = {});
    ~CWorkInProgress();
    CWorkInProgress(const CWorkInProgress&) = delete;
    CWorkInProgress& operator=(const CWorkInProgress&) = delete;

    bool CancelRequested() const { return m_guard.CancelRequested(); }

private:
    friend class CWorkGuard;
    CWorkGuard& m_guard;
    std::function<void()> m_cancel;
};

// The program is asked to end. Safe to call from a signal handler.
void RequestProgramEnd() noexcept;
bool ProgramEndRequested() noexcept;
// The program goes on after all (the user kept a window open).
void CancelProgramEnd() noexcept;
