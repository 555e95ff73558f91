// The help document: each example row shows an expression (its braces
// written as character references) next to the same expression live, so the
// result it shows is always the program's own; the rows expand cleanly and a
// few results are pinned here.
#include "engine/Parser.h"
#include "model/KveldDoc.h"
#include "platform/Convert.h"
#include "platform/FileIo.h"
#include "render/DocumentRenderer.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

const wchar_t kCell[] = L"{ЯЧЕЙКА:0,0,1,1}";
const wchar_t kFirstCell[] = L"{ЯЧЕЙКА:0,1,1,1}";

CString Decoded(CString shown) {
    shown.Replace(L"&#123;", L"{");
    shown.Replace(L"&#125;", L"}");
    shown.Replace(L"&lt;", L"<");
    shown.Replace(L"&gt;", L">");
    return shown;
}

// The examples of the help: the expression as shown and as evaluated.
std::vector<std::pair<CString, CString>> Examples(const CKveldDoc& help) {
    std::vector<std::pair<CString, CString>> examples;
    for (const auto& section : help.m_body.m_shellText.m_sections)
        for (const auto& paragraph : section->m_entries)
            for (const auto& clause : paragraph->m_items) {
                const CString& text = clause->m_strValue;
                for (int at = text.Find(kFirstCell); at >= 0; at = text.Find(kFirstCell, at + 1)) {
                    const int shown = at + static_cast<int>(wcslen(kFirstCell));
                    const int live = text.Find(kCell, shown);
                    const int note = text.Find(kCell, live + 1);
                    if (live < 0 || note < 0) continue;
                    const int liveStart = live + static_cast<int>(wcslen(kCell));
                    examples.emplace_back(text.Mid(shown, live - shown), text.Mid(liveStart, note - liveStart));
                }
            }
    return examples;
}

TEST(Help, EveryExampleShowsTheExpressionItEvaluates) {
    CKveldDoc help;
    ASSERT_TRUE(help.LoadDocument(FromFsPath(ORDOVELL_HELP_FILE)));
    const auto examples = Examples(help);
    EXPECT_GT(examples.size(), 70u);

    // What a reader of the help must see for these rows (the sample answers
    // of the help's own interview page).
    const std::map<std::wstring, std::wstring> pinned = {
        {L"{Р:фио}", L"Кузнецовой Ольги Николаевны"},
        {L"{Т:фио}", L"Кузнецовой Ольгой Николаевной"},
        {L"{Р:должность} {Р:фио2}", L"главного бухгалтера Смирнова Андрея Викторовича"},
        {L"{Р:ПРОПИСЬЮ:срок}", L"пяти"},
        {L"{ВАЛЮТА:сумма}", L"1&nbsp;234&nbsp;567,89&nbsp;руб."},
        {L"{ВАЛЮТАПРОПИСЬЮ:сумма}",
         L"один миллион двести тридцать четыре тысячи пятьсот шестьдесят семь рублей восемьдесят девять копеек"},
        {L"{Р:срок:банковский день}", L"банковских дней"},
        {L"{ДЛИННАЯ:дата}", L"15 марта 2026&nbsp;г."},
        {L"{фио:действующий}", L"действующая"},
        {L"{юрлицо:именуемый}", L"именуемое"},
        {L"{фио:Истец} / {фио2:Истец}", L"Истица / Истец"},
        {L"{ИНИЦИАЛЫ:фио}", L"Кузнецова О.&nbsp;Н."},
        {L"{ДАТА2 = дата + срок}{ДЛИННАЯ:дата2}", L"20 марта 2026&nbsp;г."},
    };
    size_t found = 0;
    for (const auto& [shown, live] : examples) {
        SCOPED_TRACE(WideToUtf8(live.str()));
        EXPECT_EQ(Decoded(shown), live) << "the row shows the expression it evaluates";
        CParser parser(&help);
        const CString result = parser.Parse(live);
        EXPECT_EQ(result.Find(L"COLOR=red"), -1);
        const auto pin = pinned.find(live.str());
        if (pin != pinned.end()) {
            ++found;
            EXPECT_EQ(result.str(), pin->second);
        }
    }
    EXPECT_EQ(found, pinned.size()) << "every pinned example is in the help";

    // The whole document builds without an expression in the error form.
    EXPECT_EQ(GetDocumentHtml(help, FALSE).Find(L"COLOR=red"), -1);
}

}  // namespace
