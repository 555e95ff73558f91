#include "platform/TempCopyWriter.h"

#include "platform/AppFolders.h"
#include "platform/Exceptions.h"
#include "platform/FileResult.h"

#include <utility>

CTempCopyWriter::CTempCopyWriter(CString documentPath, std::function<void(const CString& why)> onFailure)
    : m_documentPath(std::move(documentPath)), m_onFailure(std::move(onFailure)) {}

CTempCopyWriter::~CTempCopyWriter() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    m_changed.notify_all();
    if (m_thread.joinable()) m_thread.join();
}

void CTempCopyWriter::StartThread() {
    // The thread starts with the first copy: a window that never changes
    // its document never has one.
    if (!m_thread.joinable()) m_thread = std::thread(&CTempCopyWriter::Run, this);
}

void CTempCopyWriter::Post(std::string bytes, const FileIdentity& base) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_waiting = Job{std::move(bytes), base, {}};
        m_failed = false;
        StartThread();
    }
    m_changed.notify_all();
}

void CTempCopyWriter::PostEntry(std::string entry) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_failed) return;
        if (!m_waiting) m_waiting = Job();
        m_waiting->entries.push_back(std::move(entry));
        StartThread();
    }
    m_changed.notify_all();
}

void CTempCopyWriter::Wait() {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_changed.wait(lock, [this] { return !m_waiting && !m_writing; });
}

void CTempCopyWriter::Discard() {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_waiting.reset();
    m_changed.wait(lock, [this] { return !m_writing; });
}

unsigned long long CTempCopyWriter::BytesWritten() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bytesWritten;
}

void CTempCopyWriter::Run() {
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return m_waiting || m_stop; });
        // Stopping, the copy still waiting is written first.
        if (!m_waiting) return;
        Job job = std::move(*m_waiting);
        m_waiting.reset();
        m_writing = true;
        lock.unlock();
        bool written = true;
        CString why;
        unsigned long long bytes = 0;
        try {
            if (job.bytes) {
                WriteTempCopyFile(m_documentPath, *job.bytes, job.base);
                bytes += job.bytes->size();
            }
            if (!job.entries.empty()) {
                // One flush for the entries that waited together.
                AppendTempCopyJournal(m_documentPath, job.entries);
                for (const std::string& entry : job.entries) bytes += entry.size();
            }
        } catch (const CFileException& e) {
            written = false;
            why = FileResult::FromFileException(e, true).Message();
        } catch (const CException& e) {
            written = false;
            why = e.GetErrorMessage();
        }
        // The bytes go before the lock is taken again: a large copy is not
        // freed while the user-interface thread waits for the lock.
        job = Job();
        if (!written && m_onFailure) m_onFailure(why);
        lock.lock();
        m_bytesWritten += bytes;
        if (!written) {
            // Entries after the failure would be laid over a copy that
            // lacks what failed: they wait for the next full copy (those
            // handed over after one that waits already follow it).
            const bool fullCopyWaits = m_waiting && m_waiting->bytes;
            if (!fullCopyWaits) m_waiting.reset();
            m_failed = !fullCopyWaits;
        }
        m_writing = false;
        m_changed.notify_all();
    }
}
