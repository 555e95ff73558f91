#include "app/DocumentPaneBuild.h"

#include "app/Bridge.h"
#include "app/WebPane.h"
#include "engine/NumberFormat.h"
#include "model/KveldDoc.h"
#include "platform/BuildInterrupt.h"
#include "platform/Exceptions.h"
#include "platform/WorkGuard.h"
#include "render/PageBridge.h"

#include <QMetaObject>

#include <new>

// What one build takes from the window's document.
struct DocumentPaneBuild::Job {
    int serial = 0;
    std::optional<CShell> page;
    std::optional<CShell> text;
    // The whole interview, or none: the entries, in order, are laid over
    // the builder's own (after this interview, when there is one).
    std::optional<CShell> interview;
    std::vector<std::string> entries;
    CString path;
    CString filePath;
    CDaty date;
    COleDateTime dateDocument;
    int curPage = 0;
    int interactive = 0;
    WORD docKind = 0;
    BYTE notTemplate = 0;
    int from = 0;
    QString base;
};

namespace {

// A copied tree shares the readings its records keep for the next build
// with the tree it was copied from, and a reading is used by one build at a
// time: the builder's copy makes its own.
void ForgetReadings(CShell& shell);
void ForgetReadings(CPar& entry) {
    entry.m_header.m_expansionPlan.reset();
    for (const auto& item : entry.m_items) item->m_expansionPlan.reset();
    ForgetReadings(entry.m_shell);
}
void ForgetReadings(CShell& shell) {
    shell.m_header.m_expansionPlan.reset();
    for (const auto& section : shell.m_sections) {
        section->m_header.m_expansionPlan.reset();
        for (const auto& entry : section->m_entries) ForgetReadings(*entry);
        ForgetReadings(section->m_shell);
    }
}

std::mutex g_beforeBuildLock;
std::function<void(int serial)> g_beforeBuild;

std::function<void(int serial)> BeforeBuild() {
    std::lock_guard<std::mutex> lock(g_beforeBuildLock);
    return g_beforeBuild;
}

} // namespace

void DocumentPaneBuild::SetBeforeBuildForTesting(std::function<void(int serial)> hook) {
    std::lock_guard<std::mutex> lock(g_beforeBuildLock);
    g_beforeBuild = std::move(hook);
}

DocumentPaneBuild::DocumentPaneBuild(QObject* parent) : QObject(parent), m_doc(std::make_unique<CKveldDoc>()) {
    m_thread = std::thread([this] { Run(); });
}

DocumentPaneBuild::~DocumentPaneBuild() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
        m_stopBuild = true;
        m_waiting.reset();
    }
    m_changed.notify_all();
    m_thread.join();
}

void DocumentPaneBuild::TakeShells(const CKveldDoc& doc) {
    auto page = std::make_unique<CShell>(doc.m_body.m_shellPage);
    auto text = std::make_unique<CShell>(doc.m_body.m_shellText);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_page = std::move(page);
    m_text = std::move(text);
}

void DocumentPaneBuild::Post(const CKveldDoc& doc, bool shells, int serial, int from, const QString& base) {
    if (shells) TakeShells(doc);
    auto job = std::make_unique<Job>();
    job->serial = serial;
    // The changes since the job before, when the builder's document held
    // the same trees then; else the whole interview with the page setup
    // (both walked by the changes), from which the next changes are taken.
    const bool refused = m_entryRefused.exchange(false);
    std::optional<std::string> entry;
    if (!shells && !refused && m_journal.HasBase()) entry = m_journal.TakeChanges(doc);
    if (entry) {
        if (!entry->empty()) job->entries.push_back(std::move(*entry));
    } else {
        job->interview = doc.m_body.m_shellInterview;
        if (!shells) job->page = doc.m_body.m_shellPage;
        m_journal.Reset(doc, 0);
    }
    job->path = doc.GetPathName();
    job->filePath = doc.m_strFilePath;
    job->date = doc.m_date;
    job->dateDocument = doc.m_dateDocument;
    job->curPage = doc.m_nCurPage;
    job->interactive = doc.m_bInteractive;
    job->docKind = doc.m_nDocKind;
    job->notTemplate = doc.m_bNotTemplate;
    job->from = from;
    job->base = base;
    std::lock_guard<std::mutex> lock(m_mutex);
    // The text and page setup taken for the next job are newer than a
    // replaced job's.
    if (m_text) {
        if (!job->page) job->page = std::move(*m_page);
        job->text = std::move(*m_text);
        m_page.reset();
        m_text.reset();
    }
    // A job replaced hands on what its changes were laid over, and the
    // changes themselves come first; the newest page setup and text go.
    if (m_waiting) {
        if (!job->interview) {
            job->interview = std::move(m_waiting->interview);
            job->entries.insert(job->entries.begin(), std::make_move_iterator(m_waiting->entries.begin()),
                                std::make_move_iterator(m_waiting->entries.end()));
        }
        if (!job->page) job->page = std::move(m_waiting->page);
        if (!job->text) job->text = std::move(m_waiting->text);
    }
    m_waiting = std::move(job);
    m_changed.notify_all();
}

bool DocumentPaneBuild::Busy() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_building || m_waiting;
}

void DocumentPaneBuild::Run() {
    const BuildInterruptScope interrupt([this] { return m_stopBuild.load() || ProgramEndRequested(); });
    for (;;) {
        std::unique_ptr<Job> job;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_building = false;
            m_changed.wait(lock, [this] { return m_stop || m_waiting; });
            if (m_stop) return;
            job = std::move(m_waiting);
            m_building = true;
        }
        if (const auto beforeBuild = BeforeBuild()) beforeBuild(job->serial);
        CKveldDoc& doc = *m_doc;
        if (job->page) {
            doc.m_body.m_shellPage = std::move(*job->page);
            ForgetReadings(doc.m_body.m_shellPage);
        }
        if (job->text) {
            doc.m_body.m_shellText = std::move(*job->text);
            ForgetReadings(doc.m_body.m_shellText);
        }
        if (job->interview) {
            doc.m_body.m_shellInterview = std::move(*job->interview);
            ForgetReadings(doc.m_body.m_shellInterview);
        }
        // A record laid comes without a reading of its own.
        for (const std::string& entry : job->entries)
            if (!LayAnswerEntry(doc, entry)) m_entryRefused = true;
        doc.SetPathName(job->path, FALSE);
        doc.m_strFilePath = job->filePath;
        doc.m_date = job->date;
        doc.m_dateDocument = job->dateDocument;
        doc.m_nCurPage = job->curPage;
        doc.m_bInteractive = job->interactive;
        doc.m_nDocKind = job->docKind;
        doc.m_bNotTemplate = job->notTemplate;
        Result result;
        result.serial = job->serial;
        try {
            // The build notes the answers it cannot read; the interview names them.
            UnreadAnswers unread;
            result.html = WebPane::BodyHtml(GetDocumentPaneHtml(doc));
            result.unread = unread.Values();
            if (job->from > 0) {
                result.from = job->from;
                result.change = ChangeBodyArguments(job->base, result.html);
            }
            result.built = true;
        } catch (const CBuildInterrupted&) {
        } catch (const CException&) {
        } catch (const std::bad_alloc&) {
        }
        result.pictures = doc.m_pictures;
        QMetaObject::invokeMethod(this, [this, result = std::move(result)] { emit built(result); },
                                  Qt::QueuedConnection);
    }
}
