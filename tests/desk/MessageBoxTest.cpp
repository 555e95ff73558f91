/*
 * Checks the log behind AfxMessageBox: a box without a queued answer returns IDOK, or IDNO when it
 * asks yes or no, and Take hands over the records and empties the log.
 */
#include "desk/MessageBox.h"

#include <gtest/gtest.h>

TEST(MessageBoxTest, RecordsAndAnswers) {
    MessageBoxLog::Reset();
    EXPECT_EQ(AfxMessageBox(L"Файл не найден"), IDOK);
    EXPECT_EQ(AfxMessageBox(L"Удалить?", MB_YESNO | MB_ICONQUESTION), IDNO);
    MessageBoxLog::QueueAnswer(IDYES);
    EXPECT_EQ(AfxMessageBox(L"Сохранить?", MB_YESNO), IDYES);
    auto seen = MessageBoxLog::Take();
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].text, L"Файл не найден");
    EXPECT_EQ(seen[1].type, MB_YESNO | MB_ICONQUESTION);
    EXPECT_TRUE(MessageBoxLog::Take().empty());
}
