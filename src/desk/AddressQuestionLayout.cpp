#include "desk/AddressQuestionLayout.h"

#include <algorithm>
#include <random>

namespace {

// One coordinate of the corner: over the area, widened around its middle to
// the least spread, shifted rather than cut where it would leave the
// screen, and cut only where the screen leaves less.
QuestionRange CornerRange(int areaStart, int areaSize, int outerStart, int outerSize, int size) {
    const int outerLast = outerStart + outerSize - size;
    QuestionRange r{areaStart, areaStart + areaSize - size};
    if (r.Spread() < kQuestionLeastSpread) {
        const int middle = r.first + (r.last - r.first) / 2;
        r = {middle - kQuestionLeastSpread / 2, middle - kQuestionLeastSpread / 2 + kQuestionLeastSpread};
    }
    if (r.last > outerLast) r = {r.first - (r.last - outerLast), outerLast};
    if (r.first < outerStart) r = {outerStart, r.last + (outerStart - r.first)};
    return {std::max(r.first, outerStart), std::min(r.last, outerLast)};
}

// How many of [first, last] lie in [from, from + size).
long long Overlap(const QuestionRange& r, int from, int size) {
    return std::max(0, std::min(r.last + 1, from + size) - std::max(r.first, from));
}

}  // namespace

QuestionPlacement PlanPlacement(const QuestionBox& question, const QuestionBox& openButton, QuestionPoint pointer,
                                const QuestionBox& window, const QuestionBox& screen) {
    // The window's part on the screen, or the screen.
    const int left = std::max(window.x, screen.x);
    const int top = std::max(window.y, screen.y);
    const int right = std::min(window.x + window.width, screen.x + screen.width);
    const int bottom = std::min(window.y + window.height, screen.y + screen.height);
    const QuestionBox area = right > left && bottom > top ? QuestionBox{left, top, right - left, bottom - top} : screen;
    QuestionPlacement placement;
    placement.x = CornerRange(area.x, area.width, screen.x, screen.width, question.width);
    placement.y = CornerRange(area.y, area.height, screen.y, screen.height, question.height);
    // "Открыть" within the margin of the pointer: its corner in this box.
    placement.keptOff = {pointer.x - openButton.x - openButton.width - kQuestionPointerMargin + 1,
                         pointer.y - openButton.y - openButton.height - kQuestionPointerMargin + 1,
                         openButton.width + 2 * kQuestionPointerMargin, openButton.height + 2 * kQuestionPointerMargin};
    // Left out for the pointer, the rest still spans the least spread each
    // way: a row and a column of the range stay whole.
    const bool wideEnough = placement.x.Spread() >= kQuestionLeastSpread && placement.y.Spread() >= kQuestionLeastSpread;
    const long long rowsKept = Overlap(placement.y, placement.keptOff.y, placement.keptOff.height);
    const long long columnsKept = Overlap(placement.x, placement.keptOff.x, placement.keptOff.width);
    placement.fits = wideEnough && rowsKept <= placement.y.Spread() && columnsKept <= placement.x.Spread();
    return placement;
}

QuestionPoint PlaceQuestion(const QuestionPlacement& placement, std::uint64_t draw) {
    const QuestionRange& xs = placement.x;
    const QuestionRange& ys = placement.y;
    if (!placement.fits) return {xs.first + xs.Spread() / 2, ys.first + ys.Spread() / 2};
    // Each allowed corner alike: the n-th of them, row by row.
    const long long width = xs.Spread() + 1;
    const long long height = ys.Spread() + 1;
    const QuestionBox& off = placement.keptOff;
    const long long cutRows = Overlap(ys, off.y, off.height);
    const long long cutColumns = Overlap(xs, off.x, off.width);
    std::mt19937_64 random(draw);
    long long n = std::uniform_int_distribution<long long>(0, width * height - cutRows * cutColumns - 1)(random);
    for (int y = ys.first; y <= ys.last; ++y) {
        const bool cut = y >= off.y && y < off.y + off.height;
        const long long inRow = width - (cut ? cutColumns : 0);
        if (n >= inRow) {
            n -= inRow;
            continue;
        }
        int x = xs.first + static_cast<int>(n);
        // Past the columns left out.
        if (cut && x >= std::max(xs.first, off.x)) x += static_cast<int>(cutColumns);
        return {x, y};
    }
    return {xs.first, ys.first};
}

int QuestionHeightLimit(int screenHeight, int frameHeight) {
    return screenHeight - kQuestionLeastSpread - frameHeight;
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
    const int roomLines = (room.heightLimit - room.fixedHeight - room.listFrame) / line;
    if (recipientLines <= roomLines && roomLines >= 1) {
        // Every recipient shows; the list grows up to the room it has.
        plan.listLines = std::clamp(recipientLines + otherLines, std::min(room.leastLines, roomLines), roomLines);
        return plan;
    }
    // The count stands above the list; the hidden copies come first in it.
    plan.countAbove = !recipients.empty();
    plan.listLines = (room.heightLimit - room.fixedHeight - room.countHeight - room.listFrame) / line;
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
