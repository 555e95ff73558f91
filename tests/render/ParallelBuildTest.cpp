// Different documents built on several threads at once give the same pages
// as when they are built one after another: one build's state belongs to that
// build, and what is shared across the process is shared safely. The
// ThreadSanitizer build (scripts/test.sh --tsan) runs this test as well.
#include "SupplyContractSample.h"

#include "model/KveldDoc.h"
#include "platform/Clock.h"
#include "platform/Convert.h"
#include "platform/FileIo.h"
#include "render/DocumentRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <filesystem>
#include <memory>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

// One document of the test and how to make it afresh.
struct Sample {
    std::string name;
    std::function<void(CKveldDoc&)> make;
};

std::vector<Sample> Samples() {
    std::vector<Sample> samples;
    for (bool prepayment : {true, false}) {
        samples.push_back({prepayment ? "supply contract, prepayment" : "supply contract, payment after delivery",
                           [prepayment](CKveldDoc& doc) {
                               supply_contract::BuildTemplate(doc);
                               supply_contract::FillAnswers(doc, prepayment);
                           }});
    }
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(ORDOVELL_LIBRARY_DIR))
        if (entry.is_regular_file() && entry.path().extension() == ".ordv") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        samples.push_back({fs::relative(file, ORDOVELL_LIBRARY_DIR).string(),
                           [file](CKveldDoc& doc) { ASSERT_TRUE(doc.LoadDocument(FromFsPath(file))); }});
    }
    return samples;
}

// Every page a build makes: the screen page, the print layout, the Word page
// and the print page.
struct Pages {
    CString screen, print, word, printPage;
    bool operator==(const Pages&) const = default;
};

Pages Build(const Sample& sample) {
    CKveldDoc doc;
    sample.make(doc);
    Pages pages;
    pages.screen = GetDocumentHtml(doc, FALSE);
    pages.print = GetDocumentHtml(doc, TRUE);
    pages.word = GetWordHtml(doc);
    pages.printPage = GetPrintHtml(doc);
    return pages;
}

TEST(ParallelBuild, DocumentsBuiltOnSeveralThreadsGiveTheSamePages) {
    // The date built-ins read the clock: one fixed moment for every build.
    SetClock([] { return ClockReading{2026, 3, 15, 10, 30, 0}; });
    const std::vector<Sample> samples = Samples();
    ASSERT_GE(samples.size(), 4u);
    std::vector<Pages> expected;
    for (const Sample& sample : samples) expected.push_back(Build(sample));

    constexpr int kThreads = 4;
    constexpr int kRounds = 2;
    // Each thread starts at another document, so that different documents
    // are built at the same time.
    std::vector<std::vector<int>> differing(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int round = 0; round < kRounds; ++round) {
                for (size_t i = 0; i < samples.size(); ++i) {
                    const size_t at = (i + static_cast<size_t>(t)) % samples.size();
                    if (!(Build(samples[at]) == expected[at])) differing[t].push_back(static_cast<int>(at));
                }
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    ResetClock();
    for (int t = 0; t < kThreads; ++t)
        for (int at : differing[t]) ADD_FAILURE() << "thread " << t << " built other pages for " << samples[at].name;
}

} // namespace
