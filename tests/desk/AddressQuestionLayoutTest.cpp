// Where the address question shows (no page can foresee where "Открыть"
// will be, and it is never at the pointer) and what its list shows without
// scrolling.
#include "desk/AddressQuestionLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace {

const QuestionBox kScreen{0, 0, 1920, 1040};
const QuestionBox kQuestion{0, 0, 560, 300};
const QuestionBox kOpen{330, 250, 100, 30};  // "Открыть" within the question

TEST(PlaceQuestion, NoPlaceAPageCanForesee) {
    const struct {
        const char* what;
        QuestionBox window;
        QuestionBox screen;
        QuestionPoint pointer;
    } cases[] = {
        {"a large window", {100, 50, 1600, 900}, kScreen, {900, 500}},
        {"the pointer where the question would be centred", {100, 50, 1600, 900}, kScreen, {1005, 630}},
        {"a window as small as the question", {600, 300, 580, 320}, kScreen, {880, 560}},
        {"a window partly off the screen", {1500, 600, 1200, 900}, kScreen, {1700, 900}},
        {"the offscreen test screen", {0, 0, 800, 600}, {0, 0, 800, 600}, {400, 300}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::map<std::pair<int, int>, int> openAt;
        int left = INT32_MAX, right = INT32_MIN, top = INT32_MAX, bottom = INT32_MIN;
        constexpr int kDraws = 400;
        for (std::uint64_t draw = 0; draw < kDraws; ++draw) {
            const QuestionPoint at = PlaceQuestion(kQuestion, kOpen, c.pointer, c.window, c.screen, draw * 7919 + 13);
            // On the screen, "Открыть" away from the pointer.
            EXPECT_GE(at.x, c.screen.x);
            EXPECT_GE(at.y, c.screen.y);
            EXPECT_LE(at.x + kQuestion.width, c.screen.x + c.screen.width);
            EXPECT_LE(at.y + kQuestion.height, c.screen.y + c.screen.height);
            const QuestionBox open{at.x + kOpen.x, at.y + kOpen.y, kOpen.width, kOpen.height};
            const QuestionBox near{open.x - kQuestionPointerMargin, open.y - kQuestionPointerMargin,
                                   open.width + 2 * kQuestionPointerMargin, open.height + 2 * kQuestionPointerMargin};
            EXPECT_FALSE(near.Contains(c.pointer.x, c.pointer.y)) << at.x << "," << at.y;
            // The same draw, the same place.
            EXPECT_EQ(at, PlaceQuestion(kQuestion, kOpen, c.pointer, c.window, c.screen, draw * 7919 + 13));
            ++openAt[{(open.x + open.width / 2) / 20, (open.y + open.height / 2) / 20}];
            left = std::min(left, at.x);
            right = std::max(right, at.x);
            top = std::min(top, at.y);
            bottom = std::max(bottom, at.y);
        }
        // Spread over the room there is (the offscreen screen leaves 240
        // across and 300 down), and no spot of 20 pixels gets "Открыть" in
        // more than one question of twenty.
        EXPECT_GE(right - left, std::min(200, c.screen.width - kQuestion.width - 20));
        EXPECT_GE(bottom - top, std::min(200, c.screen.height - kQuestion.height - 20));
        int most = 0;
        for (const auto& [spot, n] : openAt) most = std::max(most, n);
        EXPECT_LE(most, kDraws / 20);
    }
}

TEST(PlaceQuestion, AScreenWithNoRoomToDrawFromStillKeepsThePointerAway) {
    const QuestionBox screen{0, 0, 600, 700};
    const QuestionPoint pointer{380, 450};
    for (std::uint64_t draw = 0; draw < 50; ++draw) {
        const QuestionPoint at = PlaceQuestion(kQuestion, kOpen, pointer, screen, screen, draw);
        const QuestionBox near{at.x + kOpen.x - kQuestionPointerMargin, at.y + kOpen.y - kQuestionPointerMargin,
                               kOpen.width + 2 * kQuestionPointerMargin, kOpen.height + 2 * kQuestionPointerMargin};
        EXPECT_FALSE(near.Contains(pointer.x, pointer.y)) << at.x << "," << at.y;
    }
}

constexpr RecipientRole To = RecipientRole::To;
constexpr RecipientRole Cc = RecipientRole::Copy;
constexpr RecipientRole Bcc = RecipientRole::Hidden;

std::vector<RecipientLines> Letter(int to, int cc, int bcc, int bccLines = 1) {
    std::vector<RecipientLines> r;
    for (int i = 0; i < to; ++i) r.push_back({To, 1});
    for (int i = 0; i < cc; ++i) r.push_back({Cc, 1});
    for (int i = 0; i < bcc; ++i) r.push_back({Bcc, bccLines});
    return r;
}

TEST(PlanQuestion, EveryRecipientShowsOrIsCountedWithTheHiddenFirst) {
    // 17 pixels a line; a screen of 600 leaves 17 lines to the list beside
    // 290 pixels of the rest of the question, 15 beside the count.
    const QuestionRoom room{600, 290, 34, 10, 17, 6};
    const struct {
        const char* what;
        std::vector<RecipientLines> recipients;
        int otherLines;
        QuestionRoom room;
        bool refused;
        bool countAbove;
        int listLines;
    } cases[] = {
        {"one recipient", Letter(1, 0, 0), 1, room, false, false, 6},
        {"ten recipients and a long address", Letter(2, 7, 1), 5, room, false, false, 15},
        {"recipients filling the list to its last line", Letter(1, 15, 1), 3, room, false, false, 17},
        {"40 cc and a bcc", Letter(1, 40, 1), 1, room, false, true, 15},
        {"40 cc and 15 bcc", Letter(1, 40, 15), 1, room, false, true, 15},
        {"40 cc and 16 bcc", Letter(1, 40, 16), 1, room, true, true, 15},
        {"a long bcc taking more than the list", Letter(1, 20, 1, 20), 1, room, true, true, 15},
        {"a server line taking the screen", {}, 2, QuestionRoom{600, 580, 34, 10, 17, 6}, true, false, 0},
        {"a web address on a short screen", {}, 2, QuestionRoom{335, 290, 34, 10, 17, 6}, false, false, 2},
        {"a letter on a screen with no room", Letter(1, 0, 0), 1, QuestionRoom{310, 290, 34, 10, 17, 6}, true, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QuestionPlan plan = PlanQuestion(c.recipients, c.otherLines, c.room);
        EXPECT_EQ(plan.refused, c.refused);
        if (plan.refused) continue;
        EXPECT_EQ(plan.countAbove, c.countAbove);
        EXPECT_EQ(plan.listLines, c.listLines);
        ASSERT_EQ(plan.order.size(), c.recipients.size());
        // The hidden copies first, in the list's first lines; then "to",
        // then "cc", each in the address's order.
        std::vector<std::size_t> expected;
        for (const RecipientRole role : {Bcc, To, Cc})
            for (std::size_t i = 0; i < c.recipients.size(); ++i)
                if (c.recipients[i].role == role) expected.push_back(i);
        EXPECT_EQ(plan.order, expected);
        EXPECT_EQ(plan.count.All(), static_cast<int>(c.recipients.size()));
        int line = 0;
        for (const std::size_t i : plan.order) {
            line += c.recipients[i].lines;
            // The hidden ones always show; without the count, every one.
            if (c.recipients[i].role == Bcc || !plan.countAbove) {
                EXPECT_LE(line, plan.listLines);
            }
        }
    }
    EXPECT_TRUE(PlanQuestion({}, 2, QuestionRoom{600, 580, 34, 10, 17, 6}).serverTooLong);
    EXPECT_FALSE(PlanQuestion(Letter(1, 40, 16), 1, room).serverTooLong);
}

}  // namespace
