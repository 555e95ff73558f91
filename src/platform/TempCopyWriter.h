// Writes the crash copies of one document on a thread of its own, so that
// the user-interface thread only takes the bytes of the document: writing a
// copy of many megabytes, its record and the flush to disk never hold up
// the next key.
//
// A full copy handed over replaces whatever waits (full copy or entries):
// the copy on disk is never older than the bytes last handed over once Wait
// returns. Entries of the copy's journal (AppendTempCopyJournal) handed
// over after it are written after it, in order, the ones waiting at once in
// one flush. A copy or entry that cannot be written is told to `onFailure`
// with the reason, as the user reads it (on the writer's thread); entries
// after a failure are dropped until the next full copy, which the caller
// is to make.
#pragma once

#include "platform/CString.h"
#include "platform/FileIo.h"

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

class CTempCopyWriter {
public:
    // `documentPath`: the document whose copy is written (WriteTempCopyFile).
    explicit CTempCopyWriter(CString documentPath, std::function<void(const CString& why)> onFailure = nullptr);
    // Writes what is still waiting, then ends the thread.
    ~CTempCopyWriter();
    CTempCopyWriter(const CTempCopyWriter&) = delete;
    CTempCopyWriter& operator=(const CTempCopyWriter&) = delete;

    // The copy's bytes and the identity of the file they are based on, to
    // be written after whatever is being written now.
    void Post(std::string bytes, const FileIdentity& base);
    // An entry of the copy's journal, to be written after the copy and the
    // entries handed over before it.
    void PostEntry(std::string entry);
    // Returns once every copy handed over is written (or failed).
    void Wait();
    // Drops a copy still waiting and returns once the one being written
    // is done: what the caller writes or removes next is not undone.
    void Discard();
    // The bytes written so far: copies, records aside, and entries.
    unsigned long long BytesWritten() const;

private:
    struct Job {
        std::optional<std::string> bytes;  // a full copy
        FileIdentity base;
        std::vector<std::string> entries;  // then these
    };
    void Run();
    void StartThread();

    const CString m_documentPath;
    const std::function<void(const CString& why)> m_onFailure;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::optional<Job> m_waiting;
    bool m_writing = false;
    bool m_stop = false;
    // A write failed: entries wait for the next full copy.
    bool m_failed = false;
    unsigned long long m_bytesWritten = 0;
    std::thread m_thread;
};
