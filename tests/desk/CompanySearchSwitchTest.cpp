#include "desk/CompanySearchSwitch.h"

#include "desk/MessageBox.h"
#include "desk/SettingsTable.h"
#include "platform/Settings.h"

#include <gtest/gtest.h>

#include <memory>

// The links start hidden. The switch reads what is stored, asks before turning the links over, and
// stores only a "Да"; what a run set for itself is read again before the
// question.
TEST(CompanySearchSwitch, AsksThenTurnsOverAndStores) {
    SetSettingsStore(std::make_shared<CMemorySettingsStore>());
    MessageBoxLog::Reset();
    CompanySearchSwitch links;
    links.Read();
    EXPECT_FALSE(links.Shown());

    links.SetShown(true);
    MessageBoxLog::QueueAnswer(IDNO);
    links.Toggle();
    EXPECT_FALSE(links.Shown());
    EXPECT_FALSE(ReadShowFindByInn());

    MessageBoxLog::QueueAnswer(IDYES);
    links.Toggle();
    EXPECT_TRUE(links.Shown());
    EXPECT_TRUE(ReadShowFindByInn());

    MessageBoxLog::QueueAnswer(IDYES);
    links.Toggle();
    EXPECT_FALSE(links.Shown());
    EXPECT_FALSE(ReadShowFindByInn());

    const auto asked = MessageBoxLog::Take();
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[0].text, L"Показывать кнопки поиска реквизитов по ИНН?");
    EXPECT_EQ(asked[1].text, L"Показывать кнопки поиска реквизитов по ИНН?");
    EXPECT_EQ(asked[2].text, L"Скрывать кнопки поиска реквизитов по ИНН?");
    EXPECT_EQ(asked[0].type, MB_YESNO | MB_ICONQUESTION);
    SetSettingsStore(nullptr);
    MessageBoxLog::Reset();
}
