// The document pane's page built on a thread of its own, so that a large
// document's build never holds up the keys: the user-interface thread only
// hands over what changed since the last build (the interview's answers,
// and the page setup and the text when they changed), and takes back the
// body's HTML as the pane needs it with what changed from the HTML the pane
// was given last.
//
// The builder keeps a document of its own, the window's document as it was
// at the last job: a job hands over the whole interview only when the text
// was taken afresh or the trees changed their shape, and else only the
// records changed since the job before (an answer journal's entry), which
// the builder lays over its own copy; so the work per key follows the
// change, not the length of the answers. A job waiting is replaced by a newer one, and a build
// running ends early (as an interrupted build) when the builder goes or the
// program is told to end; the window decides whether a result is still the
// newest.
#pragma once

#include <QObject>
#include <QString>

#include "model/AnswerJournal.h"
#include "platform/CString.h"

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

class CKveldDoc;
class CShell;

class DocumentPaneBuild : public QObject {
    Q_OBJECT
public:
    struct Job;
    struct Result {
        int serial = 0;           // the job's
        bool built = false;       // false: the build was given up
        QString html;             // the body as the pane takes it (WebPane::BodyHtml)
        int from = 0;             // the number of the pane's text the change is from (0: none)
        QString change;           // the change from that text (ChangeBodyArguments)
        std::set<std::wstring> pictures;  // the pictures the build resolved
        std::vector<CString> unread;      // the answers a place could not read as a figure
    };

    explicit DocumentPaneBuild(QObject* parent = nullptr);
    // Gives up the build running and ends the thread.
    ~DocumentPaneBuild() override;

    // Takes the text and the page setup of `doc` for the next build (at
    // once when the window opens, so that no key waits for their copy).
    void TakeShells(const CKveldDoc& doc);
    // Builds the document as `doc` holds it now, for job `serial`; the text
    // and the page setup are taken afresh only with `shells`. `from` and
    // `base`: the number and the text of the body the pane was given last
    // (0: none), for the change.
    void Post(const CKveldDoc& doc, bool shells, int serial, int from, const QString& base);
    // A job is waiting or being built.
    bool Busy() const;

    // Tests only: called on the builder's thread before each build with its
    // job's serial, so that a test can hold a build there (nullptr: none).
    static void SetBeforeBuildForTesting(std::function<void(int serial)> hook);

signals:
    // On the thread the builder lives on.
    void built(const DocumentPaneBuild::Result& result);

private:
    void Run();

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::unique_ptr<Job> m_waiting;
    bool m_building = false;
    std::unique_ptr<CShell> m_page, m_text;  // for the next job
    bool m_stop = false;
    std::atomic<bool> m_stopBuild{false};  // the build running is given up
    std::unique_ptr<CKveldDoc> m_doc;  // the builder thread's own
    // The records the builder's document holds, as the window's document
    // had them at the last job (the user-interface thread's alone).
    CAnswerJournal m_journal;
    // An entry did not fit the builder's document: the next job hands over
    // the whole interview.
    std::atomic<bool> m_entryRefused{false};
    std::thread m_thread;
};
