/*
 * Writes and parses the text one start of the program sends to another, and queues the received
 * paths for opening. ReadHandOverRequest keeps no state between calls: it is given all bytes
 * received so far and looks for the end again each time. The queue hands out its paths one by one,
 * guarded by m_opening against nested calls.
 */
#include "desk/HandOver.h"

#include "platform/PathLine.h"

std::string HandOverRequestBytes(const std::vector<std::string>& paths) {
    std::string request;
    for (const std::string& path : paths) request += EscapedPathLine(path) + '\n';
    return request + '\n';
}

HandOverReading ReadHandOverRequest(std::string_view received) {
    HandOverReading reading;
    // The one byte beyond the limit is what tells a request that is too long from one still
    // growing.
    const std::string_view looked = received.substr(0, kHandOverRequestMax + 1);
    // The empty line ends the request: a line end at its very start, or two
    // in a row.
    std::size_t end = 0;
    if (looked.empty() || looked.front() != '\n') {
        end = looked.find("\n\n");
        if (end == std::string_view::npos) {
            if (looked.size() > kHandOverRequestMax) reading.state = HandOverReading::State::Refused;
            return reading;
        }
        // For "a\nb\n\n" the pair is found at 3 and end becomes 4, so the loop reads "a" and "b"
        // and stops before the empty line.
        ++end;  // the last path's own line end
    }
    reading.state = HandOverReading::State::Complete;
    for (std::size_t start = 0; start < end;) {
        const std::size_t lineEnd = looked.find('\n', start);
        // A line no later start of ours wrote names no file to open.
        if (std::optional<std::string> path = UnescapedPathLine(looked.substr(start, lineEnd - start)))
            reading.paths.push_back(std::move(*path));
        start = lineEnd + 1;
    }
    return reading;
}

bool IsHandOverTaken(std::string_view line) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
    while (!line.empty() && blank(line.front())) line.remove_prefix(1);
    while (!line.empty() && blank(line.back())) line.remove_suffix(1);
    return line == "OK";
}

void HandOverQueue::Add(std::vector<std::string> paths) {
    for (std::string& path : paths) m_waiting.push_back(std::move(path));
}

void HandOverQueue::OpenAll(const std::function<void(const std::string&)>& open, const std::function<bool()>& stop) {
    if (m_opening) return;
    m_opening = true;
    // The destructor lowers the flag even when open or stop throws; otherwise later calls would
    // return at once for good.
    struct Done {
        bool& opening;
        ~Done() { opening = false; }
    } done{m_opening};
    while (!m_waiting.empty()) {
        if (stop()) {
            m_waiting.clear();
            break;
        }
        // The path leaves the queue before open runs, since open may lead to Add and change the
        // deque.
        const std::string path = std::move(m_waiting.front());
        m_waiting.pop_front();
        open(path);
    }
}
