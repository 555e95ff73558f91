// Where the address question shows (no page can foresee where "Открыть"
// will be, and it is never at the pointer) and what its list shows without
// scrolling.
#include "desk/AddressQuestionLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <random>
#include <utility>
#include <vector>

namespace {

const QuestionBox kScreen{0, 0, 1920, 1040};
const QuestionBox kQuestion{0, 0, 560, 300};
const QuestionBox kOpen{330, 250, 100, 30};  // "Открыть" within the question

bool NearPointer(const QuestionBox& open, QuestionPoint corner, QuestionPoint pointer) {
    const QuestionBox near{corner.x + open.x - kQuestionPointerMargin, corner.y + open.y - kQuestionPointerMargin,
                           open.width + 2 * kQuestionPointerMargin, open.height + 2 * kQuestionPointerMargin};
    return near.Contains(pointer.x, pointer.y);
}

bool OnScreen(const QuestionBox& question, QuestionPoint corner, const QuestionBox& screen) {
    return corner.x >= screen.x && corner.y >= screen.y && corner.x + question.width <= screen.x + screen.width &&
           corner.y + question.height <= screen.y + screen.height;
}

QuestionPoint Draw(const QuestionBox& question, const QuestionBox& open, QuestionPoint pointer, const QuestionBox& window,
                   const QuestionBox& screen, std::uint64_t draw) {
    return PlaceQuestion(PlanPlacement(question, open, pointer, window, screen), draw);
}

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
            const QuestionPoint at = Draw(kQuestion, kOpen, c.pointer, c.window, c.screen, draw * 7919 + 13);
            // On the screen, "Открыть" away from the pointer.
            EXPECT_TRUE(OnScreen(kQuestion, at, c.screen)) << at.x << "," << at.y;
            EXPECT_FALSE(NearPointer(kOpen, at, c.pointer)) << at.x << "," << at.y;
            // The same draw, the same place.
            EXPECT_EQ(at, Draw(kQuestion, kOpen, c.pointer, c.window, c.screen, draw * 7919 + 13));
            ++openAt[{(at.x + kOpen.x + kOpen.width / 2) / 20, (at.y + kOpen.y + kOpen.height / 2) / 20}];
            left = std::min(left, at.x);
            right = std::max(right, at.x);
            top = std::min(top, at.y);
            bottom = std::max(bottom, at.y);
        }
        // Spread over the room there is, and no spot of 20 pixels gets
        // "Открыть" in more than one question of twenty.
        EXPECT_GE(right - left, 200);
        EXPECT_GE(bottom - top, 200);
        int most = 0;
        for (const auto& [spot, n] : openAt) most = std::max(most, n);
        EXPECT_LE(most, kDraws / 20);
    }
}

// A grid of screens, windows from 400×300 to the whole screen at places
// across the screen and partly off it, questions from a one-line address
// to a letter of 300 recipients sized as the plan of their list makes
// them, pointers here and there: the place is drawn from at least
// kQuestionLeastSpread each way, every corner of that range keeps the
// question on the screen, and no draw puts "Открыть" near the pointer.
TEST(PlaceQuestion, EveryQuestionIsDrawnFromTheLeastRangeOnTheScreen) {
    const QuestionBox screens[] = {
        {0, 0, 1920, 1040}, {0, 0, 1366, 728}, {0, 0, 1024, 738}, {0, 0, 800, 600}, {1920, 0, 1280, 994}, {0, 24, 2560, 1416},
    };
    constexpr int kFrameWidth = 10;
    constexpr int kFrameHeight = 34;
    std::mt19937 random(72);
    int placed = 0;
    for (const QuestionBox& screen : screens) {
        for (const int recipients : {0, 1, 12, 80, 300}) {
            // The list planned for the screen: the question's height.
            const QuestionRoom room{QuestionHeightLimit(screen.height, kFrameHeight), 250, 34, 10, 17, 6};
            std::vector<RecipientLines> letter;
            for (int i = 0; i < recipients; ++i) letter.push_back({i == 0 ? RecipientRole::Hidden : RecipientRole::Copy, 1});
            const QuestionPlan plan = PlanQuestion(letter, recipients == 0 ? 1 : 2, room);
            ASSERT_FALSE(plan.refused) << screen.width << "x" << screen.height << ", " << recipients;
            const QuestionBox question{0, 0, std::min(760, screen.width - kQuestionLeastSpread - kFrameWidth) + kFrameWidth,
                                       room.fixedHeight + (plan.countAbove ? room.countHeight : 0) + room.listFrame +
                                           plan.listLines * room.lineHeight + kFrameHeight};
            const QuestionBox open{question.width - 200, question.height - 70, 96, 30};
            for (int wi = 0; wi <= 3; ++wi) {
                for (int hi = 0; hi <= 3; ++hi) {
                    const int width = 400 + (screen.width - 400) * wi / 3;
                    const int height = 300 + (screen.height - 300) * hi / 3;
                    for (int xi = 0; xi <= 3; ++xi) {
                        for (int yi = 0; yi <= 3; ++yi) {
                            const QuestionBox window{screen.x - width / 2 + (screen.width) * xi / 3,
                                                     screen.y - height / 2 + (screen.height) * yi / 3, width, height};
                            const QuestionPoint pointers[] = {
                                {window.x + width / 2, window.y + height / 2},
                                {screen.x + 5, screen.y + 5},
                                {screen.x + static_cast<int>(random() % static_cast<unsigned>(screen.width)),
                                 screen.y + static_cast<int>(random() % static_cast<unsigned>(screen.height))},
                            };
                            for (const QuestionPoint pointer : pointers) {
                                const QuestionPlacement placement = PlanPlacement(question, open, pointer, window, screen);
                                SCOPED_TRACE(testing::Message() << "screen " << screen.width << "x" << screen.height
                                                                << ", window " << window.x << "," << window.y << " "
                                                                << width << "x" << height << ", " << recipients
                                                                << " recipients, pointer " << pointer.x << ","
                                                                << pointer.y);
                                ASSERT_TRUE(placement.fits);
                                EXPECT_GE(placement.x.Spread(), kQuestionLeastSpread);
                                EXPECT_GE(placement.y.Spread(), kQuestionLeastSpread);
                                for (const int x : {placement.x.first, placement.x.last})
                                    for (const int y : {placement.y.first, placement.y.last})
                                        EXPECT_TRUE(OnScreen(question, {x, y}, screen)) << x << "," << y;
                                // Less the corners near the pointer, a whole
                                // row and a whole column of the range remain.
                                const QuestionBox& off = placement.keptOff;
                                EXPECT_TRUE(off.y > placement.y.first || off.y + off.height <= placement.y.last);
                                EXPECT_TRUE(off.x > placement.x.first || off.x + off.width <= placement.x.last);
                                // The corners left out are exactly those
                                // near the pointer.
                                for (const int dx : {-1, 0, off.width - 1, off.width})
                                    for (const int dy : {-1, 0, off.height - 1, off.height}) {
                                        const bool inside = dx >= 0 && dx < off.width && dy >= 0 && dy < off.height;
                                        EXPECT_EQ(NearPointer(open, {off.x + dx, off.y + dy}, pointer), inside);
                                    }
                                for (std::uint64_t draw = 0; draw < 3; ++draw) {
                                    const QuestionPoint at = PlaceQuestion(placement, random());
                                    EXPECT_TRUE(placement.Allowed(at)) << at.x << "," << at.y;
                                    EXPECT_TRUE(OnScreen(question, at, screen)) << at.x << "," << at.y;
                                    EXPECT_FALSE(NearPointer(open, at, pointer)) << at.x << "," << at.y;
                                }
                                ++placed;
                            }
                        }
                    }
                }
            }
        }
    }
    EXPECT_EQ(placed, 6 * 5 * 16 * 16 * 3);
}

// The draw reaches every end of the range, and every allowed corner is as
// likely as another: over the corners beside the pointer's box too.
TEST(PlaceQuestion, TheDrawCoversTheRangeEvenly) {
    const QuestionBox screen{0, 0, 1024, 738};
    const QuestionBox window{300, 200, 400, 300};
    const QuestionPoint pointer{500, 350};
    const QuestionPlacement placement = PlanPlacement(kQuestion, kOpen, pointer, window, screen);
    ASSERT_TRUE(placement.fits);
    int left = INT32_MAX, right = INT32_MIN, top = INT32_MAX, bottom = INT32_MIN;
    std::map<int, int> columns;
    constexpr int kDraws = 20000;
    for (std::uint64_t draw = 0; draw < kDraws; ++draw) {
        const QuestionPoint at = PlaceQuestion(placement, draw * 2654435761u + 1);
        ASSERT_TRUE(placement.Allowed(at));
        left = std::min(left, at.x);
        right = std::max(right, at.x);
        top = std::min(top, at.y);
        bottom = std::max(bottom, at.y);
        ++columns[(at.x - placement.x.first) * 4 / (placement.x.Spread() + 1)];
    }
    EXPECT_LE(left - placement.x.first, 5);
    EXPECT_LE(placement.x.last - right, 5);
    EXPECT_LE(top - placement.y.first, 5);
    EXPECT_LE(placement.y.last - bottom, 5);
    // Quarters of the range across: each holds its share of the allowed
    // corners, within a tenth.
    const QuestionBox& off = placement.keptOff;
    for (int quarter = 0; quarter < 4; ++quarter) {
        long long allowed = 0;
        for (int x = placement.x.first; x <= placement.x.last; ++x) {
            if ((x - placement.x.first) * 4 / (placement.x.Spread() + 1) != quarter) continue;
            for (int y = placement.y.first; y <= placement.y.last; ++y) allowed += placement.Allowed({x, y}) ? 1 : 0;
        }
        long long all = 0;
        for (int x = placement.x.first; x <= placement.x.last; ++x)
            for (int y = placement.y.first; y <= placement.y.last; ++y) all += placement.Allowed({x, y}) ? 1 : 0;
        const double expected = static_cast<double>(kDraws) * static_cast<double>(allowed) / static_cast<double>(all);
        EXPECT_NEAR(columns[quarter], expected, expected / 10) << quarter << " " << off.x;
    }
}

TEST(PlaceQuestion, AScreenThatLeavesNoRoomToDrawFromAsksNothing) {
    // 600 across leaves 40 beside a question of 560; 480 down leaves 180.
    for (const QuestionBox screen : {QuestionBox{0, 0, 600, 900}, QuestionBox{0, 0, 1200, 480}}) {
        EXPECT_FALSE(PlanPlacement(kQuestion, kOpen, {300, 240}, screen, screen).fits);
    }
    // A button so large that the pointer's box covers the range both ways.
    const QuestionBox screen{0, 0, 1000, 700};
    EXPECT_FALSE(PlanPlacement({0, 0, 700, 400}, {0, 0, 300, 300}, {500, 350}, {400, 300, 100, 100}, screen).fits);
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
