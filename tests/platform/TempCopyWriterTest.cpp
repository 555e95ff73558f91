#include "platform/TempCopyWriter.h"

#include "../model/ModelTestSupport.h"
#include "platform/AppFolders.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>

namespace {

class TempCopyWriterTest : public ::testing::Test {
protected:
    void SetUp() override { m_document = m_folders.root().File(L"Договор.ordv"); }
    void TearDown() override { SetWriteFaultForTesting(nullptr); }

    ScratchUserFolders m_folders;
    CString m_document;
};

// Copies handed over faster than they are written: once the writer is
// waited for, the copy on disk is the last one handed over, with its
// record.
TEST_F(TempCopyWriterTest, TheLastCopyHandedOverIsTheOneOnDisk) {
    FileIdentity base;
    base.exists = true;
    std::string last;
    {
        CTempCopyWriter writer(m_document);
        for (int i = 0; i < 200; ++i) {
            last = "копия " + std::to_string(i) + std::string(static_cast<size_t>(i) * 1000, 'x');
            writer.Post(last, base);
        }
        writer.Wait();
        EXPECT_EQ(ReadBytes(TempCopyPath(m_document)), last);
        EXPECT_NE(ReadBytes(TempCopyRecordPath(m_document)).find("copy " + std::to_string(HashOfBytes(last))),
                  std::string::npos);
        // Handed over and not waited for: the writer writes it before it ends.
        last = "при закрытии";
        writer.Post(last, base);
    }
    EXPECT_EQ(ReadBytes(TempCopyPath(m_document)), last);
}

// A copy discarded before the caller removes the copy file does not come
// back after the removal.
TEST_F(TempCopyWriterTest, ADiscardedCopyDoesNotComeBack) {
    CTempCopyWriter writer(m_document);
    for (int i = 0; i < 50; ++i) {
        writer.Post(std::string(200000, static_cast<char>('a' + i % 26)), FileIdentity());
        writer.Discard();
        RemoveTempCopyFile(m_document);
        EXPECT_FALSE(PathExists(TempCopyPath(m_document)));
    }
}

// A copy that cannot be written is told, with the reason; the next one is
// written.
TEST_F(TempCopyWriterTest, AFailedCopyIsTold) {
    std::atomic<int> failures{0};
    CString reason;
    CTempCopyWriter writer(m_document, [&](const CString& why) {
        reason = why;
        ++failures;
    });
    SetWriteFaultForTesting([] { return true; });
    writer.Post("не записана", FileIdentity());
    writer.Wait();
    EXPECT_EQ(failures.load(), 1);
    EXPECT_FALSE(reason.IsEmpty());
    SetWriteFaultForTesting(nullptr);
    writer.Post("записана", FileIdentity());
    writer.Wait();
    EXPECT_EQ(failures.load(), 1);
    EXPECT_EQ(ReadBytes(TempCopyPath(m_document)), "записана");
}

// Entries handed over after a copy are written after it, in order, into
// its journal; after a failure the entries wait for the next full copy
// (laid over the copy before, they would lack what failed), and those
// handed over after that copy follow it.
TEST_F(TempCopyWriterTest, EntriesFollowTheirCopyAndNoFailure) {
    std::atomic<int> failures{0};
    CTempCopyWriter writer(m_document, [&](const CString&) { ++failures; });
    writer.Post("копия", FileIdentity());
    for (const char* entry : {"первая", "вторая", "третья"}) writer.PostEntry(entry);
    writer.Wait();
    const std::string journal = ReadBytes(TempCopyJournalPath(m_document));
    const size_t first = journal.find("первая"), second = journal.find("вторая"), third = journal.find("третья");
    EXPECT_TRUE(first != std::string::npos && first < second && second < third && third != std::string::npos)
        << journal;
    EXPECT_EQ(writer.BytesWritten(), std::string("копия").size() + std::string("первая").size() +
                                         std::string("вторая").size() + std::string("третья").size());

    SetWriteFaultForTesting([] { return true; });
    writer.PostEntry("потеряна");
    writer.Wait();
    EXPECT_EQ(failures.load(), 1);
    SetWriteFaultForTesting(nullptr);
    writer.PostEntry("после сбоя");
    writer.Wait();
    EXPECT_EQ(ReadBytes(TempCopyJournalPath(m_document)).find("после сбоя"), std::string::npos);
    writer.Post("новая копия", FileIdentity());
    writer.PostEntry("за новой");
    writer.Wait();
    EXPECT_EQ(ReadBytes(TempCopyPath(m_document)), "новая копия");
    const std::string next = ReadBytes(TempCopyJournalPath(m_document));
    EXPECT_NE(next.find("за новой"), std::string::npos);
    EXPECT_EQ(next.find("первая"), std::string::npos);
    EXPECT_EQ(failures.load(), 1);
}

} // namespace
