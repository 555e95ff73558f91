// Where the question before an address leaves the program shows, and what
// it shows without scrolling.
//
// Its place: a page that knows where "Открыть" appears can keep its own
// button under that spot and have the user's next click land on "Открыть".
// So the question goes to a place drawn at random over the document's
// window, from at least kQuestionLeastSpread pixels each way (reaching out
// over the screen beyond a smaller window), never with "Открыть" under or
// near the pointer, and never so tall or wide that the screen leaves it less
// room than that: its list is made shorter instead.
//
// What it shows: for a letter, the recipients. Those in "bcc" come first,
// then "to", then "cc", and when they do not all fit in the list the
// question says above it how many there are; a letter whose "bcc" would not
// all show, or an address whose server line leaves no room for the list, is
// refused instead of asked about (and so is any question a screen too small
// leaves no room to draw a place for). No toolkit here: sizes are pixels and
// lines the dialog measures.
#pragma once

#include <cstdint>
#include <vector>

struct QuestionBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool Contains(int px, int py) const { return px >= x && px < x + width && py >= y && py < y + height; }
    bool operator==(const QuestionBox&) const = default;
};

struct QuestionPoint {
    int x = 0;
    int y = 0;
    bool operator==(const QuestionPoint&) const = default;
};

// How far from the pointer "Открыть" stays, and the least room the place
// is drawn from, in pixels each way.
constexpr int kQuestionPointerMargin = 48;
constexpr int kQuestionLeastSpread = 240;

// The corners of one coordinate the place is drawn from, both ends
// included.
struct QuestionRange {
    int first = 0;
    int last = -1;
    int Spread() const { return last - first; }
    bool operator==(const QuestionRange&) const = default;
};

// Where the question's top left corner is drawn from: over the document's
// window (its part on the screen), widened around it to at least
// kQuestionLeastSpread each way where the window is smaller, the question
// wholly on the screen at every corner; less the corners that would put
// "Открыть" within kQuestionPointerMargin of the pointer.
struct QuestionPlacement {
    // The screen leaves the least range each way: else the question is not
    // shown at all, its place being one a page could foresee.
    bool fits = false;
    QuestionRange x;
    QuestionRange y;
    // The corners left out for the pointer (may reach beyond the range).
    QuestionBox keptOff;

    bool Allowed(QuestionPoint corner) const {
        return corner.x >= x.first && corner.x <= x.last && corner.y >= y.first && corner.y <= y.last &&
               !keptOff.Contains(corner.x, corner.y);
    }
};

// `question`: its size with its frame (x, y unused); `openButton`: "Открыть"
// within it; `pointer`: where the pointer is; `window`, `screen`: the
// document's window and the screen's free area.
QuestionPlacement PlanPlacement(const QuestionBox& question, const QuestionBox& openButton, QuestionPoint pointer,
                                const QuestionBox& window, const QuestionBox& screen);

// The question's top left corner, drawn evenly from the allowed corners.
// `draw`: a random number of the caller's (one per question). A placement
// that does not fit gives its middle.
QuestionPoint PlaceQuestion(const QuestionPlacement& placement, std::uint64_t draw);

// The height a question may take on a screen of free height
// `screenHeight` with a frame of `frameHeight`: what leaves the range.
int QuestionHeightLimit(int screenHeight, int frameHeight);

enum class RecipientRole { To, Copy, Hidden };

struct RecipientLines {
    RecipientRole role;
    int lines;  // how many lines of the list it takes
};

// What the dialog measured.
struct QuestionRoom {
    int heightLimit;   // the height the whole question may take (QuestionHeightLimit)
    int fixedHeight;   // everything of the question but its list and the count
    int countHeight;   // the count above the list
    int listFrame;     // the list's frame and margins
    int lineHeight;    // one line of the list
    int leastLines;    // the list's least height, in lines
};

struct RecipientCount {
    int to = 0;
    int copies = 0;
    int hidden = 0;
    int All() const { return to + copies + hidden; }
};

RecipientCount CountRecipients(const std::vector<RecipientLines>& recipients);

struct QuestionPlan {
    bool refused = false;
    // Why (when refused): the server line, or the letter's hidden copies.
    bool serverTooLong = false;
    // The recipients in the order the list shows them.
    std::vector<std::size_t> order;
    // The list's height in lines, and whether the count stands above it.
    int listLines = 0;
    bool countAbove = false;
    RecipientCount count;
};

// `otherLines`: the list's lines besides the recipients (a user name before
// "@", the address itself), which follow them.
QuestionPlan PlanQuestion(const std::vector<RecipientLines>& recipients, int otherLines, const QuestionRoom& room);
