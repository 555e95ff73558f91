// What a later start of the program says to the running one, and when the
// running one opens what it was handed. No toolkit here: the local socket
// and the windows are the desktop's (app/HandOverServer).
//
// The request: the paths to open, one per line in UTF-8 (a path's "%", line
// feeds and carriage returns escaped as platform/PathLine writes them, so
// that any path arrives whole), then an empty line; an empty list only
// brings the running program to the front. The
// running program answers "OK" on a line once it has read the whole request
// and lets the connection go; a request whose empty line has not come within
// its first kHandOverRequestMax + 1 bytes is no request of ours and is
// dropped unanswered. The later start ends once it is answered "OK".
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The longest request the running program reads.
inline constexpr std::size_t kHandOverRequestMax = 1 << 20;
// How long a later start waits for its request to be written and answered.
inline constexpr int kHandOverTimeoutMs = 5000;
// The running program's answer once it has taken the files.
inline constexpr std::string_view kHandOverAnswer = "OK\n";

// The request that hands these paths (UTF-8) over.
std::string HandOverRequestBytes(const std::vector<std::string>& paths);

// What the running program makes of the bytes received so far.
struct HandOverReading {
    enum class State {
        // The empty line has not come yet: wait for more.
        Incomplete,
        // The whole request: answer it and open the paths.
        Complete,
        // Past kHandOverRequestMax + 1 bytes with no end: drop the
        // connection.
        Refused,
    };
    State state = State::Incomplete;
    // The paths of a complete request, in order, their escapes read; a
    // line with an escape no writer of ours makes is left out.
    std::vector<std::string> paths;
};
// Reads the first kHandOverRequestMax + 1 bytes of `received`; anything
// after the empty line is not read.
HandOverReading ReadHandOverRequest(std::string_view received);

// True when the line the running program sent back (line end and blanks
// around it aside) says it took the files.
bool IsHandOverTaken(std::string_view line);

// The files handed over and not yet opened, opened one at a time in the
// order they came. Opening a file may show a box, whose event loop can take
// another request and ask to open again: that call returns at once and the
// files wait for the opening already running, so that no file opens inside
// another one's box.
class HandOverQueue {
public:
    void Add(std::vector<std::string> paths);
    bool Waiting() const { return !m_waiting.empty(); }
    // Opens what waits, first come first opened, files added meanwhile
    // included. `stop` is asked before each file: once it is true (the
    // program is ending) the files still waiting are dropped.
    void OpenAll(const std::function<void(const std::string&)>& open, const std::function<bool()>& stop);

private:
    std::deque<std::string> m_waiting;
    bool m_opening = false;
};
