// The sample supply contract from its stored file to the finished document:
// the answers filled in, the document built, and the parts that matter
// checked in its HTML. The pages are also written into the build tree
// (test-output/) to be opened in a browser.
#include "SupplyContractSample.h"

#include "engine/Parser.h"
#include "platform/Archive.h"
#include "platform/Convert.h"
#include "platform/FileIo.h"
#include "render/DocumentRenderer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using namespace supply_contract;

void WriteOutput(const char* name, const CString& html) {
    const fs::path folder = ORDOVELL_TEST_OUTPUT_DIR;
    fs::create_directories(folder);
    std::ofstream(folder / name, std::ios::binary) << WideToUtf8(html.str());
}

// The text a reader sees: tags dropped, non-breaking spaces and runs of
// blanks read as one blank.
CString Visible(const CString& html) {
    CString text;
    bool inTag = false;
    for (int i = 0; i < html.GetLength(); ++i) {
        const wchar_t ch = html[i];
        if (ch == L'<') inTag = true;
        if (!inTag) text += ch;
        if (ch == L'>') {
            inTag = false;
            text += L' ';
        }
    }
    text.Replace(L"&nbsp;", L" ");
    text.Replace(L"&#8204;", L"");
    while (text.Replace(L"  ", L" ") > 0) {
    }
    return text;
}

class SupplyContractDocument : public ::testing::Test {
protected:
    void SetUp() override {
        BuildTemplate(m_doc);
        ASSERT_EQ(m_doc.m_body.m_shellInterview.GetRazCount(), 4);
    }
    CString Build(bool prepayment, const char* outputName) {
        FillAnswers(m_doc, prepayment);
        const CString html = GetDocumentHtml(m_doc, FALSE);
        WriteOutput(outputName, html);
        return html;
    }
    static void ExpectVisible(const CString& text, std::initializer_list<const wchar_t*> parts) {
        for (const wchar_t* part : parts) EXPECT_NE(text.Find(part), -1) << WideToUtf8(part);
    }

    CKveldDoc m_doc;
};

TEST_F(SupplyContractDocument, WithPrepayment) {
    const CString html = Build(true, "supply-contract.html");
    const CString text = Visible(html);
    // Names declined into the cases the text needs, words agreed with the parties.
    ExpectVisible(text, {
        L"ДОГОВОР ПОСТАВКИ № 17/П",
        L"ООО «Северный лес», именуемое в дальнейшем «Поставщик», в лице генерального директора Смирнова Андрея "
        L"Викторовича, действующего на основании Устава",
        L"индивидуальный предприниматель Кузнецова Ольга Николаевна, действующая на основании записи в ЕГРИП № "
        L"318784700012345, именуемая в дальнейшем «Покупатель»",
        L"индивидуальному предпринимателю Кузнецовой Ольге Николаевне",
        L"Покупатель, допустивший просрочку оплаты",
    });
    // Sums of money and dates, in figures and in words.
    ExpectVisible(text, {
        L"15 марта 2026 г.",
        L"Цена договора составляет 972 612,50 руб. (девятьсот семьдесят две тысячи шестьсот двенадцать рублей "
        L"пятьдесят копеек), НДС не облагается.",
        L"в размере 30 (тридцати) процентов цены договора в течение 5 (пяти) банковских дней",
        L"не позднее тридцатого апреля две тысячи двадцать шестого года.",
    });
    // Numbering of clauses, sub-clauses and items; the built-in quotes its own clause.
    ExpectVisible(text, {
        L"1. ПРЕДМЕТ ДОГОВОРА",
        L"1.1. Поставщик обязуется передать",
        L"1.2. Качество товара",
        L"2. ЦЕНА И ПОРЯДОК РАСЧЁТОВ",
        L"2.1. Цена договора",
        L"2.2. Покупатель перечисляет предоплату",
        L"2.2.1. Оставшуюся часть цены",
        L"2.3. Обязательство Покупателя",
        L"3.3. Вместе с товаром",
        L"а. товарную накладную; б. счёт-фактуру; в. сертификаты соответствия.",
        L"4.2. Покупатель, допустивший просрочку оплаты, уплачивает Поставщику неустойку в том же размере",
        L"5. ПОДПИСИ СТОРОН",
    });
    // The passage for payment after delivery is dropped.
    EXPECT_EQ(text.Find(L"Покупатель оплачивает товар в течение"), -1);
    // The table of goods with its computed sums.
    ExpectVisible(text, {
        L"Наименование Количество Цена, руб. Сумма, руб.",
        L"Доска обрезная 50×150 мм 40 12 500,00 руб. 500 000,00 руб.",
        L"Брус 150×150 мм 25 14 200,50 руб. 355 012,50 руб.",
        L"Вагонка сосновая 120 980,00 руб. 117 600,00 руб.",
        L"Итого: 972 612,50 руб.",
    });
    EXPECT_NE(html.Find(L"<TABLE WIDTH=100% CELLSPACING=0 CELLPADDING=3 STYLE='font-family:Times New Roman;'>"), -1);
    EXPECT_NE(html.Find(L"COLSPAN=3 STYLE='border-left:1px solid black;border-bottom:1px solid black;"
                        L"border-right:1px solid black;font-size:12.0pt;font-weight:700;"),
              -1);
    EXPECT_EQ(Visible(html.Mid(html.Find(L"<BODY"))).Find(L"{"), -1);
    EXPECT_EQ(html.Find(L"COLOR=red"), -1);
    // The page break before the requisites starts a second page sheet.
    CDocumentRenderer renderer(m_doc);
    EXPECT_NE(html.Find(renderer.GetPageBreakHtml(CString()) + L"<DIV style='font-family:Times New Roman;"
                                                                   L"cursor:default;margin-top:4.000000mm;"
                                                                   L"text-align:center;'>"),
              -1);
}

TEST_F(SupplyContractDocument, WithoutPrepayment) {
    const CString text = Visible(Build(false, "supply-contract-no-prepayment.html"));
    EXPECT_EQ(text.Find(L"предоплат"), -1);
    EXPECT_EQ(text.Find(L"Оставшуюся часть"), -1);
    ExpectVisible(text, {
        L"2.1. Цена договора",
        L"2.2. Покупатель оплачивает товар в течение 5 (пяти) банковских дней со дня поставки.",
        L"2.3. Обязательство Покупателя",
        L"3.1. Поставщик передаёт товар",
    });
}

TEST_F(SupplyContractDocument, PrintAndWordPages) {
    FillAnswers(m_doc, true);
    const CString print = GetPrintHtml(m_doc);
    WriteOutput("supply-contract-print.html", print);
    EXPECT_EQ(print.Find(L"<table BORDER=0"), -1);
    EXPECT_NE(print.Find(L"STYLE='font-family:Times New Roman;font-size:12.0pt;width:170.000000mm;'"), -1);
    EXPECT_NE(print.Find(L"Арбитражный суд города Санкт-Петербурга и Ленинградской области.</font></font></DIV>"
                         L"<br style='page-break-after:always;'/>"),
              -1);

    const CString word = GetWordHtml(m_doc);
    WriteOutput("supply-contract-word.doc", word);
    EXPECT_NE(word.Find(L"size:210mm 297mm; margin:20mm 10mm 20mm 30mm;"), -1);
    EXPECT_NE(word.Find(L"&nbsp;<br style='page-break-before:always;clear:both;'/>"), -1);
    EXPECT_NE(Visible(word).Find(L"2.2.1. Оставшуюся часть цены"), -1);
}

TEST_F(SupplyContractDocument, SignaturesWithInitials) {
    FillAnswers(m_doc, true);
    const CString text = Visible(GetDocumentHtml(m_doc, FALSE));
    EXPECT_NE(text.Find(L"генеральный директор ____________ Смирнов А. В."), -1);
    EXPECT_NE(text.Find(L"____________ Кузнецова О. Н."), -1);
}

} // namespace
