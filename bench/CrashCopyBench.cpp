// The crash copy of a large document: the sample contract with its text
// repeated until its file holds about 4 MB and about 16 MB. What the
// user-interface thread does (the document's bytes taken), what the
// writer's thread does (the copy and its record written and flushed to
// disk, in the system's temporary folder), and both together.
#include "../tests/render/SupplyContractSample.h"

#include "model/AnswerJournal.h"
#include "model/KveldDoc.h"
#include "platform/AppFolders.h"
#include "platform/Archive.h"
#include "platform/FileIo.h"
#include "platform/TempCopyWriter.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

// The sample contract with its answers, its text repeated `copies` times.
std::unique_ptr<CKveldDoc> Contract(int copies) {
    auto doc = std::make_unique<CKveldDoc>();
    supply_contract::BuildTemplate(*doc, copies);
    supply_contract::FillAnswers(*doc, true);
    return doc;
}

size_t FileSize(CKveldDoc& doc) {
    CArchive ar;
    doc.Serialize(ar);
    return ar.GetBuffer().size();
}

// The sample contract whose file takes at least `megabytes`.
std::unique_ptr<CKveldDoc> ContractOf(int megabytes) {
    const size_t one = FileSize(*Contract(1));
    const size_t each = FileSize(*Contract(2)) - one;
    const size_t target = static_cast<size_t>(megabytes) << 20;
    return Contract(static_cast<int>((target - one) / each) + 2);
}

// A temp folder of the bench's own.
class BenchFolders {
public:
    BenchFolders() {
        std::string pattern = (std::filesystem::temp_directory_path() / "ordovell-copy-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data())) m_root = pattern;
        const CString root = FromFsPath(m_root);
        g_appFolders.SetUserFolders(root + L"/docs", root + L"/local", root + L"/pics");
        std::filesystem::create_directories(ToFsPath(g_appFolders.m_strTempFolder));
        m_document = root + L"/Договор.ordv";
    }
    ~BenchFolders() {
        std::error_code ec;
        std::filesystem::remove_all(m_root, ec);
    }
    const CString& Document() const { return m_document; }

private:
    std::filesystem::path m_root;
    CString m_document;
};

std::string BytesOf(CKveldDoc& doc) {
    CArchive ar;
    doc.Serialize(ar);
    return ar.TakeBuffer();
}

// The user-interface thread's part: the document's bytes.
void BM_CrashCopyBytes(benchmark::State& state) {
    auto doc = ContractOf(static_cast<int>(state.range(0)));
    size_t size = 0;
    for (auto _ : state) {
        std::string bytes = BytesOf(*doc);
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.data());
    }
    state.counters["file_MB"] = static_cast<double>(size) / (1 << 20);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * size));
}
BENCHMARK(BM_CrashCopyBytes)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond);

// The writer's part: the copy and its record written and flushed.
void BM_CrashCopyWrite(benchmark::State& state) {
    BenchFolders folders;
    auto doc = ContractOf(static_cast<int>(state.range(0)));
    const std::string bytes = BytesOf(*doc);
    for (auto _ : state) WriteTempCopyFile(folders.Document(), bytes, FileIdentity());
    state.counters["file_MB"] = static_cast<double>(bytes.size()) / (1 << 20);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_CrashCopyWrite)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond)->UseRealTime();

// The whole copy as the program makes it: the bytes taken, handed to the
// writer, and waited for until they are on disk.
void BM_CrashCopyWhole(benchmark::State& state) {
    BenchFolders folders;
    auto doc = ContractOf(static_cast<int>(state.range(0)));
    CTempCopyWriter writer(folders.Document());
    for (auto _ : state) {
        writer.Post(BytesOf(*doc), FileIdentity());
        writer.Wait();
    }
}
BENCHMARK(BM_CrashCopyWhole)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond)->UseRealTime();

// A burst of keys between full copies: the user-interface thread takes the
// records it changed (one key typed into the city's answer), the writer
// appends them to the copy's journal and flushes it. Both follow the
// change, not the document: 4 MB and 64 MB take the same.
void BM_CrashCopyBurst(benchmark::State& state) {
    BenchFolders folders;
    auto doc = ContractOf(static_cast<int>(state.range(0)));
    const std::string bytes = BytesOf(*doc);
    WriteTempCopyFile(folders.Document(), bytes, FileIdentity());
    CAnswerJournal journal;
    journal.Reset(*doc, bytes.size());
    CString& city = supply_contract::FindQuestion(*doc, L"Город")->m_header.m_strValue;
    size_t entryBytes = 0;
    for (auto _ : state) {
        city += L"ё";
        std::optional<std::string> entry = journal.TakeChanges(*doc);
        entryBytes = entry->size();
        AppendTempCopyJournal(folders.Document(), {std::move(*entry)});
        if (journal.EntryBytes() > (16u << 20)) {
            state.PauseTiming();
            city = L"Тверь";
            WriteTempCopyFile(folders.Document(), BytesOf(*doc), FileIdentity());
            journal.Reset(*doc, bytes.size());
            state.ResumeTiming();
        }
    }
    state.counters["file_MB"] = static_cast<double>(bytes.size()) / (1 << 20);
    state.counters["entry_bytes"] = static_cast<double>(entryBytes);
}
BENCHMARK(BM_CrashCopyBurst)->Arg(4)->Arg(64)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
