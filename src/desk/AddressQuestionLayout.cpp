#include "desk/AddressQuestionLayout.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <random>

namespace {

// The range [first, last] of one coordinate of the corner, at least
// kQuestionLeastSpread wide where `outer` allows.
struct Range {
    int first;
    int last;
};

Range CornerRange(int areaStart, int areaSize, int outerStart, int outerSize, int size) {
    const int outerLast = std::max(outerStart, outerStart + outerSize - size);
    Range r{areaStart, areaStart + areaSize - size};
    if (r.last - r.first < kQuestionLeastSpread) {
        const int middle = (r.first + r.last) / 2;
        r = {middle - kQuestionLeastSpread / 2, middle + kQuestionLeastSpread / 2};
    }
    // Shifted rather than cut where it leaves the screen.
    if (r.last > outerLast) r = {r.first - (r.last - outerLast), outerLast};
    if (r.first < outerStart) r = {outerStart, r.last + (outerStart - r.first)};
    r.first = std::clamp(r.first, outerStart, outerLast);
    r.last = std::clamp(r.last, outerStart, outerLast);
    return r;
}

bool NearPointer(const QuestionBox& openButton, QuestionPoint corner, QuestionPoint pointer) {
    const QuestionBox near{corner.x + openButton.x - kQuestionPointerMargin, corner.y + openButton.y - kQuestionPointerMargin,
                           openButton.width + 2 * kQuestionPointerMargin, openButton.height + 2 * kQuestionPointerMargin};
    return near.Contains(pointer.x, pointer.y);
}

// The least move of the corner that takes "Открыть" away from the pointer,
// for a screen that leaves no room to draw from.
QuestionPoint LeastMove(const QuestionBox& question, const QuestionBox& openButton, QuestionPoint corner,
                        QuestionPoint pointer, const QuestionBox& screen) {
    const int left = corner.x + openButton.x - kQuestionPointerMargin;
    const int top = corner.y + openButton.y - kQuestionPointerMargin;
    const int right = left + openButton.width + 2 * kQuestionPointerMargin;
    const int bottom = top + openButton.height + 2 * kQuestionPointerMargin;
    std::array<QuestionPoint, 4> moves = {{
        {0, pointer.y - bottom},
        {0, pointer.y - top + 1},
        {pointer.x - right, 0},
        {pointer.x - left + 1, 0},
    }};
    std::stable_sort(moves.begin(), moves.end(), [](QuestionPoint a, QuestionPoint b) {
        return std::abs(a.x) + std::abs(a.y) < std::abs(b.x) + std::abs(b.y);
    });
    for (const QuestionPoint move : moves) {
        const QuestionPoint at{corner.x + move.x, corner.y + move.y};
        if (at.x >= screen.x && at.y >= screen.y && at.x + question.width <= screen.x + screen.width &&
            at.y + question.height <= screen.y + screen.height)
            return at;
    }
    return {corner.x + moves.front().x, corner.y + moves.front().y};
}

}  // namespace

QuestionPoint PlaceQuestion(const QuestionBox& question, const QuestionBox& openButton, QuestionPoint pointer,
                            const QuestionBox& window, const QuestionBox& screen, std::uint64_t draw) {
    // The window's part on the screen, or the screen.
    QuestionBox area = window;
    const int left = std::max(window.x, screen.x);
    const int top = std::max(window.y, screen.y);
    const int right = std::min(window.x + window.width, screen.x + screen.width);
    const int bottom = std::min(window.y + window.height, screen.y + screen.height);
    area = right > left && bottom > top ? QuestionBox{left, top, right - left, bottom - top} : screen;
    const Range xs = CornerRange(area.x, area.width, screen.x, screen.width, question.width);
    const Range ys = CornerRange(area.y, area.height, screen.y, screen.height, question.height);
    std::mt19937_64 random(draw);
    std::uniform_int_distribution<int> pickX(xs.first, xs.last);
    std::uniform_int_distribution<int> pickY(ys.first, ys.last);
    for (int attempt = 0; attempt < 64; ++attempt) {
        const QuestionPoint corner{pickX(random), pickY(random)};
        if (!NearPointer(openButton, corner, pointer)) return corner;
    }
    const QuestionPoint middle{(xs.first + xs.last) / 2, (ys.first + ys.last) / 2};
    return NearPointer(openButton, middle, pointer) ? LeastMove(question, openButton, middle, pointer, screen) : middle;
}

RecipientCount CountRecipients(const std::vector<RecipientLines>& recipients) {
    RecipientCount count;
    for (const RecipientLines& r : recipients)
        ++(r.role == RecipientRole::To ? count.to : r.role == RecipientRole::Copy ? count.copies : count.hidden);
    return count;
}

QuestionPlan PlanQuestion(const std::vector<RecipientLines>& recipients, int otherLines, const QuestionRoom& room) {
    QuestionPlan plan;
    plan.count = CountRecipients(recipients);
    int recipientLines = 0;
    int hiddenLines = 0;
    for (const RecipientLines& r : recipients) {
        recipientLines += r.lines;
        if (r.role == RecipientRole::Hidden) hiddenLines += r.lines;
    }
    for (const RecipientRole role : {RecipientRole::Hidden, RecipientRole::To, RecipientRole::Copy})
        for (std::size_t i = 0; i < recipients.size(); ++i)
            if (recipients[i].role == role) plan.order.push_back(i);
    const int line = std::max(1, room.lineHeight);
    const int roomLines = (room.screenHeight - room.fixedHeight - room.listFrame) / line;
    if (recipientLines <= roomLines && roomLines >= 1) {
        // Every recipient shows; the list grows up to the room it has.
        plan.listLines = std::clamp(recipientLines + otherLines, std::min(room.leastLines, roomLines), roomLines);
        return plan;
    }
    // The count stands above the list; the hidden copies come first in it.
    plan.countAbove = !recipients.empty();
    plan.listLines = (room.screenHeight - room.fixedHeight - room.countHeight - room.listFrame) / line;
    if (plan.listLines < 1) {
        // The rest of the question (its server line above all) takes the
        // screen: not even the list's first line would show.
        plan.refused = true;
        plan.serverTooLong = recipients.empty();
        return plan;
    }
    plan.refused = hiddenLines > plan.listLines;
    return plan;
}
