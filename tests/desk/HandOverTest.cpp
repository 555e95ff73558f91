// What a later start hands the running program, read whole or not at all,
// and the files it hands opened one at a time, in order, never inside
// another file's box, none once the program ends.
#include "desk/HandOver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using State = HandOverReading::State;

TEST(HandOver, TheRunningProgramReadsOnlyAWholeRequest) {
    const std::string big(kHandOverRequestMax, 'x');
    // With its two line ends, the longest request read: one byte past the
    // bound is looked at for the end.
    const std::string longest = big.substr(1);
    const struct {
        const char* what;
        std::string received;
        State state;
        std::vector<std::string> paths;
    } cases[] = {
        {"nothing yet", "", State::Incomplete, {}},
        {"a path without its line end", "/дом/Договор.ordv", State::Incomplete, {}},
        {"a path without the empty line", "/дом/Договор.ordv\n", State::Incomplete, {}},
        {"one path", "/дом/Договор.ordv\n\n", State::Complete, {"/дом/Договор.ordv"}},
        {"two paths in order", "/b.ordv\n/a.ordv\n\n", State::Complete, {"/b.ordv", "/a.ordv"}},
        {"only to the front", "\n", State::Complete, {}},
        {"what follows the empty line is not read", "/a.ordv\n\n/b.ordv\n\n", State::Complete, {"/a.ordv"}},
        {"blanks and a carriage return stay in the path", " /a b.ordv\r\n\n", State::Complete, {" /a b.ordv\r"}},
        {"the longest request", longest + "\n\n", State::Complete, {longest}},
        {"one byte longer", big + "\n\n", State::Refused, {}},
        {"as long with no end yet", big, State::Incomplete, {}},
        {"longer with no end", big + "x", State::Refused, {}},
        {"an escaped line feed and percent sign", "/дом/Договор%0A%25.ordv\n\n", State::Complete,
         {"/дом/Договор\n%.ordv"}},
        {"a line with an escape no start writes opens nothing", "/a%41.ordv\n/b.ordv\n/c%.ordv\n\n",
         State::Complete, {"/b.ordv"}},
    };
    for (const auto& c : cases) {
        const HandOverReading reading = ReadHandOverRequest(c.received);
        EXPECT_EQ(reading.state, c.state) << c.what;
        EXPECT_EQ(reading.paths, c.paths) << c.what;
    }
}

TEST(HandOver, ARequestReadsBackAsTheFilesItHandsOver) {
    const std::vector<std::vector<std::string>> lists = {
        {}, {"/home/юля/Документы/Ордовелл/Библиотека.ordv"}, {"/a/Договор №1.ordv", "/b/Счёт.ordv", "/c/x.ordv"}};
    for (const auto& paths : lists) {
        const std::string request = HandOverRequestBytes(paths);
        const HandOverReading reading = ReadHandOverRequest(request);
        EXPECT_EQ(reading.state, State::Complete);
        EXPECT_EQ(reading.paths, paths);
        // Cut anywhere short of its end, it is waited for.
        for (std::size_t cut = 0; cut < request.size(); ++cut)
            EXPECT_EQ(ReadHandOverRequest(request.substr(0, cut)).state, State::Incomplete) << cut;
    }
}

// Any path arrives whole and alone, whatever bytes it holds: line feeds,
// carriage returns, "%" and what follows it in an escape, Cyrillic letters
// and blanks, generated over those pieces with a fixed seed.
TEST(HandOver, AnyPathArrivesWhole) {
    const std::vector<std::string> pieces = {"\n", "\r", "%", "0A", "25", "0D", "%0A", "/", " ", "Договор", ".ordv", "ё"};
    std::mt19937 random(71);
    for (int round = 0; round < 300; ++round) {
        std::vector<std::string> paths(1 + random() % 3);
        for (std::string& path : paths) {
            path = "/";
            for (int n = 1 + static_cast<int>(random() % 8); n > 0; --n) path += pieces[random() % pieces.size()];
        }
        const HandOverReading reading = ReadHandOverRequest(HandOverRequestBytes(paths));
        ASSERT_EQ(reading.state, State::Complete);
        ASSERT_EQ(reading.paths, paths);
    }
    // The one path of the finding, not two.
    const HandOverReading one = ReadHandOverRequest(HandOverRequestBytes({"/дом/Договор\n.ordv"}));
    EXPECT_EQ(one.paths, std::vector<std::string>{"/дом/Договор\n.ordv"});
}

TEST(HandOver, TheLaterStartEndsOnlyOnTheAnswerOK) {
    const struct {
        const char* line;
        bool taken;
    } cases[] = {{"OK\n", true}, {"OK", true}, {" OK\r\n", true}, {"", false},
                 {"\n", false},  {"ok\n", false}, {"OKAY\n", false}, {"NO\n", false}};
    for (const auto& c : cases) EXPECT_EQ(IsHandOverTaken(c.line), c.taken) << c.line;
    EXPECT_TRUE(IsHandOverTaken(kHandOverAnswer));
}

// Opening a file may show a box, in whose event loop another request comes
// and asks to open again: that file waits for the box and opens after it.
TEST(HandOver, FilesHandedOverDuringABoxOpenAfterIt) {
    HandOverQueue queue;
    std::vector<std::string> opened;
    int depth = 0;
    int deepest = 0;
    bool stop = false;
    const auto stopping = [&] { return stop; };
    std::function<void(const std::string&)> open = [&](const std::string& path) {
        ++depth;
        deepest = std::max(deepest, depth);
        opened.push_back(path);
        // The box of the first file: two later starts hand files over in it.
        if (path == "/a.ordv") {
            queue.Add({"/c.ordv"});
            queue.OpenAll(open, stopping);
            queue.Add({"/d.ordv", "/e.ordv"});
            queue.OpenAll(open, stopping);
        }
        --depth;
    };
    queue.Add({"/a.ordv", "/b.ordv"});
    queue.OpenAll(open, stopping);
    EXPECT_EQ(opened, (std::vector<std::string>{"/a.ordv", "/b.ordv", "/c.ordv", "/d.ordv", "/e.ordv"}));
    EXPECT_EQ(deepest, 1);
    EXPECT_FALSE(queue.Waiting());

    // Once the opening has ended, the next request opens at once.
    opened.clear();
    queue.Add({"/f.ordv"});
    queue.OpenAll(open, stopping);
    EXPECT_EQ(opened, std::vector<std::string>{"/f.ordv"});

    // An opening that throws leaves the queue open for the next request.
    queue.Add({"/g.ordv"});
    EXPECT_THROW(queue.OpenAll([](const std::string&) { throw std::runtime_error("box"); }, stopping),
                 std::runtime_error);
    opened.clear();
    queue.Add({"/h.ordv"});
    queue.OpenAll(open, stopping);
    EXPECT_EQ(opened, std::vector<std::string>{"/h.ordv"});
}

// Files taken before the program can open them wait; once it ends, those
// still waiting are dropped, the one being opened finishes.
TEST(HandOver, FilesWaitForTheProgramAndGoWithItsEnd) {
    HandOverQueue queue;
    queue.Add({"/a.ordv"});
    queue.Add({"/b.ordv"});
    EXPECT_TRUE(queue.Waiting());

    std::vector<std::string> opened;
    bool stop = false;
    queue.OpenAll(
        [&](const std::string& path) {
            opened.push_back(path);
            // Told to end while the first file's box was shown.
            stop = true;
        },
        [&] { return stop; });
    EXPECT_EQ(opened, std::vector<std::string>{"/a.ordv"});
    EXPECT_FALSE(queue.Waiting());
}

} // namespace
