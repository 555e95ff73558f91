// Templates put together at random from the pieces of the command language,
// expanded against an interview whose answers are such templates too, and
// rendered as a document: whatever a clerk types, the expansion comes back
// (never an exception, a crash or a hang), and the HTML pages are built.
// The verification build's expansion trace records every result, so a change
// to the expander is also compared on these texts.
#include "ExpanderTestSupport.h"

#include "platform/Clock.h"
#include "platform/Convert.h"
#include "render/DocumentRenderer.h"

#include <random>
#include <string>

namespace {

const wchar_t* const kPieces[] = {
    L"{", L"}", L"{", L"}", L"\"", L" ", L" ", L"ЕСЛИ ", L" ТО ", L" ИНАЧЕ ", L" И ", L" ИЛИ ", L" НЕ ", L" И НЕ ",
    L"ИЛИ НЕ ", L"=", L">", L"<", L">=", L"!=", L"(", L")", L",", L"+", L"-", L"*", L"/", L"%", L"^", L"Имя",
    L"Сумма", L"Дата", L"ФИО", L"Р:", L"Д:", L"Т:", L"В:", L"П:", L"ПРОПИСЬЮ:", L"ИНИЦИАЛЫ:", L"ЗАГЛАВНЫЕ:", L"[1]",
    L"[1 ПО 3]", L"ТАБЛИЦА", L"ЯЧЕЙКА", L"СТРОКА", L"КОНЕЦТАБЛИЦЫ", L"БЛОК", L"НОМЕРПУНКТА", L"ДАТАДОКУМЕНТА",
    L"0", L"12", L"1 000,50", L"15.03.2026", L"31.02.2021", L"\u00B6", L"\u2021", L"&ASSIGN;", L"&nbsp;", L"<b>",
    L"</b>", L"<TABLE>", L"</TABLE>", L"<TR>", L"<TD>", L"!", L"|", L"/", L"\\", L".", L"~", L"X = 5",
    L"Y = X * 2", L"обязан", L"{Р:ФИО}", L"{Сумма ПРОПИСЬЮ:}", L"ЕСЛИ Сумма > 100 ТО \"много\" ИНАЧЕ \"мало\"",
    L"\r\n", L"\t", L"Берия", L"ё", L"НЕ ", L"#TRUE#", L"#FALSE#", L"г.", L"года", L"руб.", L"0 %",
};

class RandomTemplates : public ExpanderFixture {
protected:
    RandomTemplates() { SetClock([] { return ClockReading{2026, 3, 15, 10, 0, 0}; }); }
    ~RandomTemplates() override { ResetClock(); }

    CString RandomTemplate() {
        std::wstring text;
        const int pieces = 1 + static_cast<int>(m_random() % 24);
        for (int i = 0; i < pieces; ++i) text += kPieces[m_random() % std::size(kPieces)];
        return CString(text);
    }

    std::mt19937 m_random{20261216};
};

TEST_F(RandomTemplates, ExpandAndRender) {
    CPar* answers[] = {Answer(L"Имя", L"Иванов Иван Иванович"), Answer(L"Сумма", L"12500.50"),
                       Answer(L"Дата", L"15.03.2026"), Answer(L"ФИО", L"Петрова Анна Сергеевна")};
    CPar* paragraph = m_doc.m_body.m_shellText.AddRaz()->AddPar();
    for (int round = 0; round < 20000; ++round) {
        const CString text = RandomTemplate();
        if (round % 7 == 0) answers[m_random() % std::size(answers)]->m_header.m_strValue = RandomTemplate();
        CParser parser(&m_doc);
        const CString expanded = parser.Parse(text);
        // Every result is the expansion or, at worst, the text itself in red.
        EXPECT_LE(expanded.GetLength(), 200000) << WideToUtf8(text.str());
        if (round % 10 != 0) continue;
        paragraph->RemoveAll();
        CPun* clause = paragraph->AddPun();
        clause->m_strValue = text;
        clause->m_nType = static_cast<WORD>(m_random() % 3);
        EXPECT_FALSE(GetDocumentHtml(m_doc, round % 20 == 0).IsEmpty()) << WideToUtf8(text.str());
    }
}

} // namespace
