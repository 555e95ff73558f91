// A sample template: a supply contract between a company represented by its
// director and an individual entrepreneur. Its interview has four pages; its
// text has numbered clauses and sub-clauses, passages kept or dropped by the
// payment terms, sums and dates in words, names declined into the cases the
// text needs, words agreed with the parties and a table of goods.
//
// The tests build it here, fill its answers and check the document; the
// benchmark builds it scaled up. (The library's own supply contract is a
// fuller one: data/ordvs/Договоры.)
#pragma once

#include "model/KveldDoc.h"

#include <initializer_list>

namespace supply_contract {

// Turns constant tables into a supply contract template inside a CKveldDoc and fills in one set of
// answers. BuildTemplate copies kText and kInterview into the document's text and interview
// shells; FillAnswers then finds the questions by name and writes kAnswers into them. It must run
// second, because it uses the payment question and its options without checking that they exist.
// Question names tie the tables together: the fields in kText, the conditions and kAnswers refer
// to them, so a renamed question has to change in each place.
inline constexpr wchar_t kFace[] = L"Times New Roman";

// Question kinds of the interview.
inline constexpr WORD kOneLine = 1;
// A question of this kind carries its options as child records. The chosen one is recorded twice,
// as the question's value and as the option's selected flag.
inline constexpr WORD kRadio = 7;
// Referent kind of a question whose sex follows its value.
inline constexpr double kPersonReferent = 3;

// Numbering codes of the text.
inline constexpr WORD kHeading = 1;     // 1.
// Counted under the current heading. A clause whose condition leaves it empty takes no number, so
// the clause on when payment counts as made is 2.3 under both payment terms.
inline constexpr WORD kClause = 2;      // 1.1.
// Counted under the clause before it: the rest of the price after 2.2 becomes 2.2.1.
inline constexpr WORD kSubClause = 3;   // 1.1.1.
// Lettered in order within its run, so the three delivery papers come out as а., б. and в.
inline constexpr WORD kItem = 10;       // а.

// The name is the key that FindQuestion compares and that the text's fields refer to; the prompt
// is only copied to the question's caption.
struct Question {
    const wchar_t* name;
    const wchar_t* prompt;
    WORD type;
};

// An initializer_list does not own its items. The nested lists stay valid here because the tables
// are namespace-scope constants; a Page filled in a function and returned from it would point at
// items already gone.
struct Page {
    const wchar_t* name;
    std::initializer_list<Question> questions;
};

// The interview, page by page.
inline const Page kInterview[] = {
    {L"Стороны договора",
     {
         {L"Номер договора", L"Номер договора", kOneLine},
         {L"Город", L"Место заключения договора", kOneLine},
         {L"Дата договора", L"Дата заключения договора", kOneLine},
         {L"Поставщик", L"Наименование поставщика (юридического лица)", kOneLine},
         {L"Должность руководителя", L"Должность руководителя поставщика", kOneLine},
         {L"ФИО руководителя", L"Фамилия, имя и отчество руководителя поставщика", kOneLine},
         {L"ФИО покупателя", L"Фамилия, имя и отчество индивидуального предпринимателя", kOneLine},
         {L"ОГРНИП", L"ОГРНИП покупателя", kOneLine},
     }},
    {L"Товар",
     {
         {L"Товар1", L"Первый товар", kOneLine},
         {L"Кол1", L"Количество первого товара", kOneLine},
         {L"Цена1", L"Цена первого товара, руб.", kOneLine},
         {L"Товар2", L"Второй товар", kOneLine},
         {L"Кол2", L"Количество второго товара", kOneLine},
         {L"Цена2", L"Цена второго товара, руб.", kOneLine},
         {L"Товар3", L"Третий товар", kOneLine},
         {L"Кол3", L"Количество третьего товара", kOneLine},
         {L"Цена3", L"Цена третьего товара, руб.", kOneLine},
     }},
    {L"Оплата и поставка",
     {
         {L"Сумма договора", L"Цена договора, руб.", kOneLine},
         {L"Порядок оплаты", L"Порядок оплаты", kRadio},
         {L"Предоплата", L"Размер предоплаты, %", kOneLine},
         {L"Срок оплаты", L"Срок оплаты, банковских дней", kOneLine},
         {L"Дата поставки", L"Поставить товар не позднее", kOneLine},
     }},
    {L"Ответственность",
     {
         {L"Неустойка", L"Неустойка за каждый день просрочки, %", kOneLine},
         {L"Суд", L"Арбитражный суд, рассматривающий споры", kOneLine},
     }},
};

// The options of the payment question.
inline constexpr wchar_t kWithPrepayment[] = L"с предоплатой";
// The conditions in kText and the one set in BuildTemplate quote the option texts word for word,
// so a change of wording here has to be made there too.
inline constexpr wchar_t kWithoutPrepayment[] = L"без предоплаты";

// Serves headings and clauses alike, since both end up in a CPun record filled by SetBlock.
struct Block {
    const wchar_t* text;
    WORD code;
    // Copied unchanged to the record. The date line in kText also uses 2, and the value 3 makes
    // SetBlock set m_dParam2 as well.
    WORD alignment;  // 0 left, 1 centre, 3 justified
    bool bold;
};

// The paragraphs of the text, each with its clauses.
struct Paragraph {
    // Becomes the paragraph's own header record, while the clauses become its children.
    Block heading;
    std::initializer_list<Block> clauses;
};

// Names are written in lower case where the answer is meant as typed (a
// capital would ask for the answer capitalised, capitals for all capitals).
inline const Paragraph kText[] = {
    {{L"ДОГОВОР ПОСТАВКИ № {номер договора}", 0, 1, true}, {}},
    {{L"г. {город}", 0, 0, false}, {{L"{ДЛИННАЯ:дата договора}", 0, 2, false}}},
    {{L"{поставщик}, именуемое в дальнейшем «Поставщик», в лице {Р:должность руководителя} {Р:фио руководителя}, "
      L"действующего на основании Устава, с одной стороны, и индивидуальный предприниматель {фио покупателя}, "
      L"{ФИО покупателя:действующий} на основании записи в ЕГРИП № {ОГРНИП}, {ФИО покупателя:именуемый} в дальнейшем "
      L"«Покупатель», с другой стороны, заключили настоящий договор о нижеследующем:",
      0, 3, false},
     {}},
    {{L"ПРЕДМЕТ ДОГОВОРА", kHeading, 1, true},
     {
         {L"Поставщик обязуется передать в собственность Покупателя, а Покупатель обязуется принять и оплатить "
          L"товар в количестве и по ценам, указанным в таблице:",
          kClause, 3, false},
         {L"{ТАБЛИЦА:100%,3}{СТРОКА:}{ЯЧЕЙКА:ЖИР ЦЕНТР:1,1,1,1,50%}Наименование{ЯЧЕЙКА:ЖИР ЦЕНТР:1,0,1,1,15%}"
          L"Количество{ЯЧЕЙКА:ЖИР ЦЕНТР:1,0,1,1,15%}Цена, руб.{ЯЧЕЙКА:ЖИР ЦЕНТР:1,0,1,1,20%}Сумма, руб."
          L"{СТРОКА:}{ЯЧЕЙКА:0,1,1,1}{товар1}{ЯЧЕЙКА:ЦЕНТР:0,0,1,1}{кол1}{ЯЧЕЙКА:ПРАВ:0,0,1,1}{ВАЛЮТА:цена1}"
          L"{ЯЧЕЙКА:ПРАВ:0,0,1,1}{СУММА1 = Кол1 * Цена1}{ВАЛЮТА:сумма1}"
          L"{СТРОКА:}{ЯЧЕЙКА:0,1,1,1}{товар2}{ЯЧЕЙКА:ЦЕНТР:0,0,1,1}{кол2}{ЯЧЕЙКА:ПРАВ:0,0,1,1}{ВАЛЮТА:цена2}"
          L"{ЯЧЕЙКА:ПРАВ:0,0,1,1}{СУММА2 = Кол2 * Цена2}{ВАЛЮТА:сумма2}"
          L"{СТРОКА:}{ЯЧЕЙКА:0,1,1,1}{товар3}{ЯЧЕЙКА:ЦЕНТР:0,0,1,1}{кол3}{ЯЧЕЙКА:ПРАВ:0,0,1,1}{ВАЛЮТА:цена3}"
          L"{ЯЧЕЙКА:ПРАВ:0,0,1,1}{СУММА3 = Кол3 * Цена3}{ВАЛЮТА:сумма3}"
          L"{СТРОКА:}{ЯЧЕЙКА:ЖИР ПРАВ:0,1,1,1,,3}Итого:{ЯЧЕЙКА:ЖИР ПРАВ:0,0,1,1}{ВАЛЮТА:сумма договора}{КОНЕЦТАБЛИЦЫ}",
          0, 0, false},
         {L"Качество товара должно соответствовать требованиям технических регламентов и сертификатам "
          L"соответствия.",
          kClause, 3, false},
     }},
    {{L"ЦЕНА И ПОРЯДОК РАСЧЁТОВ", kHeading, 1, true},
     {
         {L"Цена договора составляет {ВАЛЮТА:сумма договора} ({ВАЛЮТАПРОПИСЬЮ:сумма договора}), НДС не "
          L"облагается.",
          kClause, 3, false},
         {L"{ЕСЛИ Порядок оплаты = \"с предоплатой\" ТО \"Покупатель перечисляет предоплату в размере {предоплата} "
          L"({Р:ПРОПИСЬЮ:предоплата}) процентов цены договора в течение {срок оплаты} ({Р:ПРОПИСЬЮ:срок оплаты}) "
          L"банковских дней со дня подписания договора.\"}",
          kClause, 3, false},
         {L"{ЕСЛИ Порядок оплаты = \"с предоплатой\" ТО \"Оставшуюся часть цены Покупатель уплачивает в течение "
          L"пяти банковских дней со дня поставки.\"}",
          kSubClause, 3, false},
         {L"{ЕСЛИ Порядок оплаты = \"без предоплаты\" ТО \"Покупатель оплачивает товар в течение {срок оплаты} "
          L"({Р:ПРОПИСЬЮ:срок оплаты}) банковских дней со дня поставки.\"}",
          kClause, 3, false},
         {L"Обязательство Покупателя по оплате считается исполненным в день зачисления денежных средств на "
          L"расчётный счёт Поставщика.",
          kClause, 3, false},
     }},
    {{L"ПОСТАВКА ТОВАРА", kHeading, 1, true},
     {
         {L"Поставщик передаёт товар индивидуальному предпринимателю {Д:фио покупателя} не позднее "
          L"{Р:дата поставки}.", kClause, 3, false},
         {L"Товар передаётся на складе Покупателя по адресу, указанному им в заявке.", kClause, 3, false},
         {L"Вместе с товаром Поставщик передаёт:", kClause, 3, false},
         {L"товарную накладную;", kItem, 3, false},
         {L"счёт-фактуру;", kItem, 3, false},
         {L"сертификаты соответствия.", kItem, 3, false},
     }},
    {{L"ОТВЕТСТВЕННОСТЬ СТОРОН", kHeading, 1, true},
     {
         {L"За просрочку поставки Поставщик уплачивает Покупателю неустойку в размере {неустойка}% стоимости "
          L"непоставленного товара за каждый день просрочки.",
          kClause, 3, false},
         {L"Покупатель, допустивший просрочку оплаты, уплачивает Поставщику неустойку в том же размере от не "
          L"уплаченной в срок суммы.",
          kClause, 3, false},
         {L"Споры сторон рассматривает {суд}.{%}", kClause, 3, false},
     }},
    {{L"ПОДПИСИ СТОРОН", kHeading, 1, true},
     {
         {L"Поставщик: {поставщик}", 0, 0, false},
         {L"{должность руководителя} ____________ {ИНИЦИАЛЫ:ФИО руководителя}", 0, 0, false},
         {L"Покупатель: индивидуальный предприниматель {фио покупателя}, ОГРНИП {ОГРНИП}", 0, 0, false},
         {L"____________ {ИНИЦИАЛЫ:ФИО покупателя}", 0, 0, false},
     }},
};

// Sets the same fields for a paragraph header and for a clause. Each block is marked selected: the
// passages that depend on the payment terms disappear because their condition yields no text, not
// because of this flag.
inline void SetBlock(CPun& r, const Block& block) {
    r.m_strValue = block.text;
    r.m_nType = block.code;
    r.m_nSelected = 1;
    r.m_strCaption = kFace;
    r.m_nParam1 = 12;
    r.m_nParam3 = block.bold ? 1 : 0;
    r.m_nParam4 = block.alignment;
    // The space above the block in millimetres: a numbered heading gets 4, which the page shows as
    // margin-top:4.000000mm, and other blocks get 1. The contract's title has code 0, so it gets 1
    // although it is bold and centred.
    r.m_nParam5 = block.code == kHeading ? 4 : 1;
    r.m_dParam2 = block.alignment == 3 ? 10 : 0;
}

// The template: page setup, text and interview, every answer empty.
inline void BuildTemplate(CKveldDoc& doc, int textCopies = 1) {
    CBody& body = doc.m_body;
    // Emptying the three shells first lets a document be built again without a second text or
    // interview piling up behind the first. Look questions up anew after a rebuild rather than
    // keeping earlier pointers.
    body.m_shellPage.RemoveAll();
    body.m_shellText.RemoveAll();
    body.m_shellInterview.RemoveAll();
    doc.m_nDocKind = 1;
    // This is the header of the page shell itself. The setup record added below has a field of the
    // same name, where it holds the top margin.
    body.m_shellPage.m_header.m_nParam5 = kTemplateMarker;

    CRaz* setup = body.m_shellPage.AddRaz();
    // Millimetres, like the margins. The text width follows from them: 210 less 30 on the left and
    // 10 on the right leaves 170, the width the print page is checked for.
    setup->m_header.m_dParam1 = 210;
    setup->m_header.m_nParam1 = 297;
    setup->m_header.m_nParam3 = 20;  // bottom
    setup->m_header.m_nParam4 = 10;  // right
    setup->m_header.m_nParam5 = 20;  // top
    setup->m_header.m_nParam6 = 30;  // left
    // The entries must exist before the page number line is put into the one at index 3. The other
    // five keep an empty text and are not selected here.
    for (int i = 0; i < 6; ++i) {
        CPun& entry = setup->AddPar()->m_header;
        entry.m_strCaption = L"Arial";
        entry.m_nParam1 = 8;
        entry.m_nParam5 = i == 0 ? 10 : 12;
    }
    setup->GetPar(3)->m_header.m_strValue = L"Страница {НОМЕРСТРАНИЦЫ}";
    setup->GetPar(3)->m_header.m_nSelected = 1;

    // One section holds the whole text, however many copies are asked for.
    CRaz* section = body.m_shellText.AddRaz();
    section->m_header.m_nType = 1;
    section->m_header.m_nSelected = 1;
    section->m_header.m_strCaption = kFace;
    section->m_header.m_nParam1 = 12;
    // Scales the text only; the interview is added once. kText has 8 paragraphs, so 3 copies give
    // 24, and a count of 0 leaves the section empty.
    for (int copy = 0; copy < textCopies; ++copy) {
        for (const Paragraph& p : kText) {
            CPar* paragraph = section->AddPar();
            SetBlock(paragraph->m_header, p.heading);
            for (const Block& c : p.clauses) SetBlock(*paragraph->AddPun(), c);
        }
    }

    // The order of kInterview fixes the indexes used after this loop. Answers are not touched, so
    // new questions start without one.
    for (const Page& p : kInterview) {
        CRaz* page = body.m_shellInterview.AddRaz();
        page->m_header.m_strName = p.name;
        for (const Question& q : p.questions) {
            CPar* question = page->AddPar();
            question->m_header.m_strName = q.name;
            question->m_header.m_strCaption = q.prompt;
            question->m_header.m_nType = q.type;
        }
    }
    // Counted from zero, this is the second question of the third page, the payment terms. A page
    // or question inserted before it in kInterview shifts these fixed positions. The condition set
    // below names the case in which the prepayment share is hidden, not the one in which it is
    // asked.
    CPar* payment = body.m_shellInterview.GetRaz(2)->GetPar(1);
    // The order matters: FillAnswers takes option 0 as payment with a prepayment and option 1 as
    // payment without one.
    payment->AddPun()->m_strValue = kWithPrepayment;
    payment->AddPun()->m_strValue = kWithoutPrepayment;
    // The prepayment share is asked only when there is a prepayment.
    body.m_shellInterview.GetRaz(2)->GetPar(2)->m_header.m_strCondition = L"Порядок оплаты = \"без предоплаты\"";
    // Index 6 on the first page is the buyer's full name. With this referent kind the words tied
    // to it agree with the person: for Кузнецова Ольга Николаевна, действующий comes out as
    // действующая.
    body.m_shellInterview.GetRaz(0)->GetPar(6)->m_header.m_dParam2 = kPersonReferent;
}

// The question of that name, or null.
inline CPar* FindQuestion(CKveldDoc& doc, const wchar_t* name) {
    // Goes through the pages in order and compares whole names, so the first of two questions with
    // the same name would win. Pass the name as kInterview spells it; the lower-case forms in
    // kText are for the fields of the text.
    CShell& interview = doc.m_body.m_shellInterview;
    for (int r = 0; r < interview.GetRazCount(); ++r)
        for (int p = 0; p < interview.GetRaz(r)->GetParCount(); ++p)
            if (interview.GetRaz(r)->GetPar(p)->m_header.m_strName == name) return interview.GetRaz(r)->GetPar(p);
    return nullptr;
}

// A name that no question has is passed over without a sign, so a misspelt entry in kAnswers shows
// up only as a gap in the document.
inline void SetAnswer(CKveldDoc& doc, const wchar_t* name, const wchar_t* answer) {
    if (CPar* question = FindQuestion(doc, name)) question->m_header.m_strValue = answer;
}

// The answers a clerk types for one contract.
struct Answer {
    const wchar_t* name;
    const wchar_t* value;
};
// The contract total is typed, not computed, and has to match the goods: 40 × 12500 + 25 ×
// 14200.50 + 120 × 980 = 500000 + 355012.50 + 117600 = 972612.50. Change it together with a
// quantity or price. The payment terms are absent because FillAnswers sets them from its argument.
inline const Answer kAnswers[] = {
    {L"Номер договора", L"17/П"},
    {L"Город", L"Санкт-Петербург"},
    {L"Дата договора", L"15.03.2026"},
    {L"Поставщик", L"ООО «Северный лес»"},
    {L"Должность руководителя", L"генеральный директор"},
    {L"ФИО руководителя", L"Смирнов Андрей Викторович"},
    {L"ФИО покупателя", L"Кузнецова Ольга Николаевна"},
    {L"ОГРНИП", L"318784700012345"},
    {L"Товар1", L"Доска обрезная 50×150 мм"},
    {L"Кол1", L"40"},
    {L"Цена1", L"12500"},
    {L"Товар2", L"Брус 150×150 мм"},
    {L"Кол2", L"25"},
    {L"Цена2", L"14200.50"},
    {L"Товар3", L"Вагонка сосновая"},
    {L"Кол3", L"120"},
    {L"Цена3", L"980"},
    {L"Сумма договора", L"972612.50"},
    {L"Предоплата", L"30"},
    {L"Срок оплаты", L"5"},
    {L"Дата поставки", L"30.04.2026"},
    {L"Неустойка", L"0,1"},
    {L"Суд", L"Арбитражный суд города Санкт-Петербурга и Ленинградской области"},
};

// Fills the answers; the payment terms choose the passages kept.
inline void FillAnswers(CKveldDoc& doc, bool prepayment) {
    // Stores the prepayment share of 30 under both terms; the state set at the end decides whether
    // it counts.
    for (const Answer& a : kAnswers) SetAnswer(doc, a.name, a.value);
    CPar* payment = FindQuestion(doc, L"Порядок оплаты");
    // The conditions in the text compare this value, while the flags below mark the option itself,
    // so the two must agree.
    payment->m_header.m_strValue = prepayment ? kWithPrepayment : kWithoutPrepayment;
    // Both flags are written on each call, so the same document can be switched from one payment
    // term to the other without a rebuild.
    payment->GetPun(0)->m_nSelected = prepayment ? 1 : 0;
    payment->GetPun(1)->m_nSelected = prepayment ? 0 : 1;
    // The prepayment question is hidden without a prepayment: its answer reads as empty.
    FindQuestion(doc, L"Предоплата")->m_header.m_nState = prepayment ? 0 : 1;
}

} // namespace supply_contract
