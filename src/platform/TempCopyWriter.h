// Writes the crash copies of one document on a thread of its own, so that
// the user-interface thread only takes the bytes of the document: writing a
// copy of many megabytes, its record and the flush to disk never hold up
// the next key.
//
// The bytes handed over last are the ones written: bytes handed over while
// an earlier copy is being written replace any still waiting, so the copy
// on disk is never older than the bytes last handed over once Wait returns.
// A copy that cannot be written is told to `onFailure` with the reason, as
// the user reads it (on the writer's thread), for the caller to try again
// later.
#pragma once

#include "platform/CString.h"
#include "platform/FileIo.h"

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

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
    // Returns once every copy handed over is written (or failed).
    void Wait();
    // Drops a copy still waiting and returns once the one being written
    // is done: what the caller writes or removes next is not undone.
    void Discard();

private:
    struct Job {
        std::string bytes;
        FileIdentity base;
    };
    void Run();

    const CString m_documentPath;
    const std::function<void(const CString& why)> m_onFailure;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::optional<Job> m_waiting;
    bool m_writing = false;
    bool m_stop = false;
    std::thread m_thread;
};
