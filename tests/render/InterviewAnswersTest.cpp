// The roads of a page's fields back into the interview, over snapshots of
// the pages the builder writes: typed and clicked answers, the conditions
// that hide questions and make options unavailable, captions re-expanded,
// the nested condition pass, and the edits each road returns.
#include "InterviewTestSupport.h"
#include "PageReader.h"

#include <algorithm>
#include <cstdint>
#include <random>

namespace {

class InterviewAnswersTest : public InterviewFixture {
protected:
    CPageBridge Bridge(PaneKind pane = PaneKind::DataEntry) {
        return CPageBridge(m_doc, pane, [this] { return m_switches; });
    }
    // The page n as shown, read back as the page script would send it.
    PageSnapshot Shown(int n) { return SnapshotOf(ShowPage(n)); }
    // The index of the element with this id and tag in the snapshot.
    static int Find(const PageSnapshot& page, const wchar_t* tag, const wchar_t* id, int skip = 0) {
        for (size_t at = 0; at < page.elements.size(); ++at)
            if (page.elements[at].tag == tag && page.elements[at].id == id && skip-- == 0) return static_cast<int>(at);
        return -1;
    }
    // Types the text into field i of the page: its value and the focus.
    static void Type(PageSnapshot& page, int i, const wchar_t* text) {
        CString id;
        id.Format(L"%d", i);
        int at = Find(page, L"INPUT", id);
        if (at < 0) at = Find(page, L"TEXTAREA", id);
        ASSERT_GE(at, 0);
        page.elements[static_cast<size_t>(at)].value = text;
        page.active = at;
    }
    // Sets option j of question i as the browser would on a click.
    static void Check(PageSnapshot& page, int i, int j, bool checked, bool radio = false) {
        CString name, cls;
        name.Format(L"%d", i);
        cls.Format(L"%d", j);
        for (PageElement& e : page.elements)
            if (e.tag == L"INPUT" && e.name == name) {
                if (e.className == cls) e.checked = checked;
                else if (radio && checked) e.checked = false;
            }
    }
    static BridgeCall Call(const wchar_t* method, int page, const PageSnapshot& snapshot) {
        BridgeCall call;
        call.method = method;
        call.args = {page};
        call.page = snapshot;
        return call;
    }
    static std::vector<const PageEdit*> EditsOf(const BridgeReply& reply, PageEdit::Kind kind) {
        std::vector<const PageEdit*> edits;
        for (const PageEdit& edit : reply.edits)
            if (edit.kind == kind) edits.push_back(&edit);
        return edits;
    }
};

TEST_F(InterviewAnswersTest, TypingStoresTheFocusedFieldAndUpdatesThePageInPlace) {
    CRaz* page = AddPage(L"Стороны");
    AddQuestion(page, 2, L"покупатель", L"Покупатель");
    AddQuestion(page, 2, L"представитель", L"Представитель {покупатель}");
    AddQuestion(page, 0, L"доверенность", L"Доверенность", L"", L"покупатель = \"Иванов\"");
    PageSnapshot shown = Shown(1);
    Type(shown, 0, L"Иванов");

    m_switches.panesSeparated = true;
    CPageBridge bridge = Bridge();
    const BridgeReply reply = bridge.Handle(Call(L"OnChangeEditControl", 1, shown));
    EXPECT_EQ(Question(1, 0).m_strValue, CString(L"Иванов"));
    EXPECT_TRUE(reply.refreshDocument);
    EXPECT_FALSE(reply.reloadDocumentPane);
    EXPECT_TRUE(IsTrue(reply.result));

    // Only the caption that holds "{" is re-expanded, in its own caption element.
    const auto captions = EditsOf(reply, PageEdit::Kind::InnerHtml);
    ASSERT_EQ(captions.size(), 1u);
    EXPECT_EQ(captions[0]->element, Find(shown, L"DIV", L"caption", 1));
    EXPECT_EQ(captions[0]->text, CString(L"Представитель Иванов"));
    // Every row gets its display; the third is hidden by its condition now.
    const auto rows = EditsOf(reply, PageEdit::Kind::StyleDisplay);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->element, Find(shown, L"TR", L"tr0"));
    EXPECT_EQ(rows[2]->element, Find(shown, L"TR", L"tr2"));
    EXPECT_EQ(rows[0]->text, CString());
    EXPECT_EQ(rows[2]->text, CString(L"none"));
    EXPECT_EQ(Question(1, 2).m_nState, 1);
    // No page rebuild on a key-up: the field being typed in stays.
    EXPECT_TRUE(EditsOf(reply, PageEdit::Kind::Body).empty());

    // With the panes joined the document is not rebuilt.
    m_switches.panesSeparated = false;
    Type(shown, 0, L"Петров");
    const BridgeReply joined = bridge.Handle(Call(L"OnChangeEditControl", 1, shown));
    EXPECT_FALSE(joined.refreshDocument);
    EXPECT_EQ(Question(1, 2).m_nState, 0);
    EXPECT_EQ(EditsOf(joined, PageEdit::Kind::StyleDisplay)[2]->text, CString());
}

TEST_F(InterviewAnswersTest, CaptionRemovesQuotesAsThePageDoes) {
    CRaz* page = AddPage(L"Стороны");
    AddQuestion(page, 2, L"имя", L"<font color=\"red\">Имя</font> {фирма}");
    AddQuestion(page, 2, L"фирма", L"Фирма", L"ООО 'Ромашка'");
    PageSnapshot shown = Shown(1);
    Type(shown, 1, L"ООО 'Ромашка'");
    const BridgeReply reply = Bridge().Handle(Call(L"OnChangeEditControl", 1, shown));
    const auto captions = EditsOf(reply, PageEdit::Kind::InnerHtml);
    ASSERT_EQ(captions.size(), 1u);
    EXPECT_EQ(captions[0]->text, CString(L"<font color=red>Имя</font> ООО Ромашка"));
}

TEST_F(InterviewAnswersTest, AFocusedElementThatIsNoFieldOfOursStoresNothing) {
    CRaz* page = AddPage(L"Стороны");
    // A caption of the template holding a field of its own with a numeric id.
    AddQuestion(page, 2, L"первый", L"<input id=1 value='чужое'>", L"один");
    AddQuestion(page, 2, L"второй", L"Второй", L"два");
    AddQuestion(page, 7, L"выбор", L"Выбор");
    PageSnapshot shown = Shown(1);
    const BridgeCall base = Call(L"OnChangeEditControl", 1, shown);
    for (int at = 0; at < static_cast<int>(shown.elements.size()); ++at) {
        const PageElement& e = shown.elements[static_cast<size_t>(at)];
        if (e.tag == L"INPUT" && e.name.Left(2) == L"id") continue;  // our own fields
        BridgeCall call = base;
        call.page.active = at;
        call.page.elements[static_cast<size_t>(at)].value = L"затёрто";
        Bridge().Handle(call);
    }
    BridgeCall none = base;
    none.page.active = -1;
    Bridge().Handle(none);
    EXPECT_EQ(Question(1, 0).m_strValue, CString(L"один"));
    EXPECT_EQ(Question(1, 1).m_strValue, CString(L"два"));
    EXPECT_EQ(Question(1, 2).m_strValue, CString());
}

TEST_F(InterviewAnswersTest, ClickingReadsEveryFieldAndRebuildsTheBody) {
    CRaz* page = AddPage(L"Условия");
    AddQuestion(page, 2, L"сумма", L"Сумма");
    CPar* check = AddQuestion(page, 6, L"условия", L"Условия");
    AddOption(check, L"аванс");
    AddOption(check, L"доставка");
    AddOption(check, L"гарантия");
    CPar* radio = AddQuestion(page, 7, L"оплата", L"Оплата");
    AddOption(radio, L"наличными", 1);
    AddOption(radio, L"безналичными");
    AddQuestion(page, 2, L"срок", L"Срок", L"", L"оплата = \"безналичными\"");
    PageSnapshot shown = Shown(1);
    shown.elements[static_cast<size_t>(Find(shown, L"INPUT", L"0"))].value = L"1000";
    Check(shown, 1, 0, true);
    Check(shown, 1, 2, true);
    Check(shown, 2, 1, true, true);

    m_switches.panesSeparated = true;
    const BridgeReply reply = Bridge().Handle(Call(L"OnChangeControl", 1, shown));
    EXPECT_EQ(Question(1, 0).m_strValue, CString(L"1000"));
    EXPECT_EQ(Question(1, 1).m_strValue, CString(L"аванс гарантия"));
    EXPECT_EQ(check->GetPun(0)->m_nSelected, 1);
    EXPECT_EQ(check->GetPun(1)->m_nSelected, 0);
    EXPECT_EQ(check->GetPun(2)->m_nSelected, 1);
    EXPECT_EQ(Question(1, 2).m_strValue, CString(L"безналичными"));
    EXPECT_EQ(radio->GetPun(0)->m_nSelected, 0);
    EXPECT_EQ(Question(1, 3).m_nState, 1);
    const auto bodies = EditsOf(reply, PageEdit::Kind::Body);
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(bodies[0]->target, EditTarget::Caller);
    EXPECT_EQ(bodies[0]->text, GetInterviewPageBody(m_doc, 1, m_switches));
    EXPECT_GE(bodies[0]->text.Find(L"<tr id='tr3' style='display:none;'>"), 0);
    EXPECT_TRUE(reply.refreshDocument);

    // Unchecking every box leaves an empty answer.
    PageSnapshot again = SnapshotOf(bodies[0]->text);
    Check(again, 1, 0, false);
    Check(again, 1, 2, false);
    Bridge().Handle(Call(L"OnChangeControl", 1, again));
    EXPECT_EQ(Question(1, 1).m_strValue, CString());
}

// Section captions, questions of kinds without a row and choice questions
// without options stand between the fields: each answer still goes into its
// own question.
TEST_F(InterviewAnswersTest, APageWithRowlessQuestionsReadsBackIntoTheRightQuestions) {
    CRaz* page = AddPage(L"Смешанная");
    AddQuestion(page, 10, L"раздел", L"Раздел");
    AddQuestion(page, 8, L"без строки", L"", L"не трогать");
    AddQuestion(page, 7, L"пустой выбор", L"Нет вариантов", L"тоже не трогать");
    AddQuestion(page, 2, L"первый", L"Первый");
    CPar* radio = AddQuestion(page, 7, L"вид", L"Вид");
    AddOption(radio, L"поставка");
    AddOption(radio, L"подряд");
    AddQuestion(page, 0, L"второй", L"Второй");
    AddQuestion(page, 12, L"ещё без строки", L"", L"и этот");
    AddQuestion(page, 2, L"третий", L"Третий");
    PageSnapshot shown = Shown(1);
    Type(shown, 3, L"ответ 1");
    Type(shown, 5, L"ответ\n2");
    Type(shown, 7, L"ответ 3");
    Check(shown, 4, 1, true, true);

    Bridge().Handle(Call(L"OnChangeControl", 1, shown));
    EXPECT_EQ(Question(1, 1).m_strValue, CString(L"не трогать"));
    EXPECT_EQ(Question(1, 2).m_strValue, CString(L"тоже не трогать"));
    EXPECT_EQ(Question(1, 3).m_strValue, CString(L"ответ 1"));
    EXPECT_EQ(Question(1, 4).m_strValue, CString(L"подряд"));
    EXPECT_EQ(Question(1, 5).m_strValue, CString(L"ответ\n2"));
    EXPECT_EQ(Question(1, 6).m_strValue, CString(L"и этот"));
    EXPECT_EQ(Question(1, 7).m_strValue, CString(L"ответ 3"));

    // The edit road finds the rows and captions the same way.
    AddQuestion(page, 2, L"четвёртый", L"Четвёртый {третий}", L"", L"первый = \"скрыть\"");
    shown = Shown(1);
    Type(shown, 3, L"скрыть");
    const BridgeReply reply = Bridge().Handle(Call(L"OnChangeEditControl", 1, shown));
    const auto captions = EditsOf(reply, PageEdit::Kind::InnerHtml);
    ASSERT_EQ(captions.size(), 1u);
    EXPECT_EQ(captions[0]->element, Find(shown, L"DIV", L"caption", 6));
    EXPECT_EQ(captions[0]->text, CString(L"Четвёртый ответ 3"));
    const auto rows = EditsOf(reply, PageEdit::Kind::StyleDisplay);
    ASSERT_EQ(rows.size(), 7u);  // the rows on the page, not the questions
    EXPECT_EQ(rows.back()->element, Find(shown, L"TR", L"tr8"));
    EXPECT_EQ(rows.back()->text, CString(L"none"));
}

TEST_F(InterviewAnswersTest, AnswersWithQuotesAndMarkupSurviveRebuildsAndReadBacks) {
    const wchar_t* const texts[] = {L"O'Brien & Co", L"</textarea><img src=x onerror=alert(1)>",
                                    L"\nперенос\nстрок", L"\"кавычки\" и \\ обратная черта"};
    CRaz* page = AddPage(L"Первая");
    AddQuestion(page, 2, L"строка", L"Строка");
    AddQuestion(page, 0, L"текст", L"Текст");
    for (const wchar_t* text : texts) {
        Question(1, 0).m_strValue = text;
        Question(1, 1).m_strValue = text;
        for (int round = 0; round < 3; ++round) Bridge().Handle(Call(L"OnChangeControl", 1, Shown(1)));
        EXPECT_EQ(Question(1, 0).m_strValue, CString(text));
        EXPECT_EQ(Question(1, 1).m_strValue, CString(text));
    }
}

TEST_F(InterviewAnswersTest, OptionStatesFollowTheirConditions) {
    CRaz* page = AddPage(L"Первая");
    AddQuestion(page, 2, L"лицо", L"Лицо", L"юридическое");
    CPar* radio = AddQuestion(page, 7, L"подпись", L"Подпись");
    CPun* director = AddOption(radio, L"директор", 0, L"лицо = \"юридическое\"");
    CPun* owner = AddOption(radio, L"владелец", 0, L"лицо = \"физическое\"");
    CPun* free = AddOption(radio, L"представитель");
    free->m_nState = 1;  // no condition: keeps its state
    PageSnapshot shown = Shown(1);
    Bridge().Handle(Call(L"OnChangeEditControl", 1, shown));
    EXPECT_EQ(director->m_nState, 0);
    EXPECT_EQ(owner->m_nState, 1);
    EXPECT_EQ(free->m_nState, 1);
    Type(shown, 0, L"физическое");
    Bridge().Handle(Call(L"OnChangeEditControl", 1, shown));
    EXPECT_EQ(director->m_nState, 1);
    EXPECT_EQ(owner->m_nState, 0);
    EXPECT_EQ(free->m_nState, 1);
    // An unavailable option is still on the page and can be chosen.
    EXPECT_GE(GetInterviewPageBody(m_doc, 1, m_switches).Find(L"value='директор'"), 0);
}

// A question of the edited page that changes its state runs one more full
// pass at once, so a question before it that depends on it follows; a
// question of another page that changes does not.
TEST_F(InterviewAnswersTest, NestedConditionPass) {
    CRaz* first = AddPage(L"Первая");
    CPar* dependsOnB = AddQuestion(first, 2, L"а", L"А", L"", L"б = \"1\"");
    dependsOnB->m_header.m_nState = 1;
    AddQuestion(first, 2, L"б", L"Б", L"1", L"т = \"скрыть\"");
    AddQuestion(first, 2, L"т", L"Т");
    CRaz* second = AddPage(L"Вторая");
    CPar* dependsOnC = AddQuestion(second, 2, L"г", L"Г", L"", L"в = \"1\"");
    dependsOnC->m_header.m_nState = 1;
    AddQuestion(second, 2, L"д", L"Д");
    CRaz* third = AddPage(L"Третья");
    AddQuestion(third, 2, L"в", L"В", L"1", L"д = \"скрыть\"");

    // Page 1: б changes on the edited page; the nested pass shows а again,
    // since б now reads as empty.
    PageSnapshot shown = Shown(1);
    Type(shown, 2, L"скрыть");
    Bridge().Handle(Call(L"OnChangeEditControl", 1, shown));
    EXPECT_EQ(Question(1, 1).m_nState, 1);
    EXPECT_EQ(Question(1, 0).m_nState, 0);

    // Page 2: в on page 3 changes in the one pass, but no nested pass runs
    // for it, so г before it keeps the state it had.
    shown = Shown(2);
    Type(shown, 1, L"скрыть");
    Bridge().Handle(Call(L"OnChangeEditControl", 2, shown));
    EXPECT_EQ(Question(3, 0).m_nState, 1);
    EXPECT_EQ(Question(2, 0).m_nState, 1);
    // The next change of the page catches up.
    Bridge().Handle(Call(L"OnChangeEditControl", 2, shown));
    EXPECT_EQ(Question(2, 0).m_nState, 0);
}

TEST_F(InterviewAnswersTest, NothingIsReadWhileTheDocumentIsShownOrForAPageOutside) {
    CRaz* page = AddPage(L"Первая");
    AddQuestion(page, 2, L"имя", L"Имя {имя}", L"Иван", L"имя = \"Пётр\"");
    PageSnapshot shown = Shown(1);
    Type(shown, 0, L"Пётр");
    m_doc.m_nCurPage = 0;
    BridgeReply reply = Bridge().Handle(Call(L"OnChangeEditControl", 1, shown));
    EXPECT_EQ(Question(1, 0).m_strValue, CString(L"Иван"));
    EXPECT_EQ(Question(1, 0).m_nState, 0);
    EXPECT_TRUE(reply.edits.empty());
    m_doc.m_nCurPage = 1;
    for (int outside : {0, 2, -1}) {
        reply = Bridge().Handle(Call(L"OnChangeControl", outside, shown));
        EXPECT_EQ(Question(1, 0).m_strValue, CString(L"Иван"));
        EXPECT_TRUE(reply.edits.empty());
    }
}

TEST_F(InterviewAnswersTest, TheLibraryReloadsItsDocumentPaneOnAClick) {
    CRaz* page = AddPage(L"Каталог");
    CPar* radio = AddQuestion(page, 7, L"раздел", L"Раздел");
    AddOption(radio, L"договоры");
    m_doc.SetPathName(L"/home/u/Документы/Ордовелл/Библиотека.ordv", FALSE);
    for (bool separated : {false, true}) {
        m_switches.panesSeparated = separated;
        const BridgeReply click = Bridge().Handle(Call(L"OnChangeControl", 1, Shown(1)));
        EXPECT_TRUE(click.reloadDocumentPane);
        EXPECT_FALSE(click.refreshDocument);
    }
    // Typing takes no library branch.
    const BridgeReply typed = Bridge().Handle(Call(L"OnChangeEditControl", 1, Shown(1)));
    EXPECT_FALSE(typed.reloadDocumentPane);
    EXPECT_TRUE(typed.refreshDocument);
    m_doc.SetPathName(L"/home/u/библиотека.ordv", FALSE);
    EXPECT_FALSE(IsLibraryDocument(m_doc));
    m_doc.SetPathName(L"/old/Библиотека.ordv.bak", FALSE);
    EXPECT_TRUE(IsLibraryDocument(m_doc));
}

TEST_F(InterviewAnswersTest, AMenuClickShowsThePageAndRebuildsTheMenu) {
    CRaz* first = AddPage(L"Первая");
    AddQuestion(first, 2, L"имя", L"Имя");
    CRaz* second = AddPage(L"Вторая");
    AddQuestion(second, 2, L"город", L"Город");
    m_switches.panesSeparated = true;
    PageSnapshot shown = Shown(1);
    Type(shown, 0, L"Иван");

    BridgeCall call;
    call.method = L"LoadInterviewPage";
    call.args = {2};
    call.dataEntryPage = shown;
    const BridgeReply reply = Bridge(PaneKind::Menu).Handle(call);
    EXPECT_EQ(Question(1, 0).m_strValue, CString(L"Иван"));
    EXPECT_EQ(m_doc.m_nCurPage, 2);
    ASSERT_EQ(reply.edits.size(), 2u);
    EXPECT_EQ(reply.edits[0].kind, PageEdit::Kind::Page);
    EXPECT_EQ(reply.edits[0].target, EditTarget::DataEntryPane);
    EXPECT_EQ(reply.edits[0].zoom, PaneZoom::Interview);
    EXPECT_EQ(reply.edits[0].text, GetPageHtml(m_doc, 2, m_switches));
    EXPECT_EQ(reply.edits[1].target, EditTarget::Caller);
    EXPECT_EQ(reply.edits[1].zoom, PaneZoom::Menu);
    EXPECT_EQ(reply.edits[1].text, GetMenuHtml(m_doc, 2, true));
    EXPECT_FALSE(reply.reloadDocumentPane);

    // The document (page 0) at the document zoom; the library also reloads
    // its document pane.
    m_doc.SetPathName(L"/Ордовелл/Библиотека.ordv", FALSE);
    call.args = {0};
    call.dataEntryPage.reset();
    const BridgeReply document = Bridge(PaneKind::Menu).Handle(call);
    EXPECT_EQ(m_doc.m_nCurPage, 0);
    EXPECT_EQ(document.edits[0].zoom, PaneZoom::Document);
    EXPECT_TRUE(document.reloadDocumentPane);
}

// Each bridge acts on its own document only, whatever page a call carries.
TEST_F(InterviewAnswersTest, ASnapshotOfOneDocumentNeverChangesAnother) {
    CRaz* page = AddPage(L"Первая");
    AddQuestion(page, 2, L"имя", L"Имя", L"Иван");
    CKveldDoc other;
    other.m_body = m_doc.m_body;
    other.m_nCurPage = 1;
    CPageBridge mine = Bridge();
    CPageBridge theirs(other, PaneKind::DataEntry);
    PageSnapshot shown = Shown(1);
    Type(shown, 0, L"Пётр");
    mine.Handle(Call(L"OnChangeEditControl", 1, shown));
    mine.Handle(Call(L"OnChangeControl", 1, shown));
    EXPECT_EQ(Question(1, 0).m_strValue, CString(L"Пётр"));
    EXPECT_EQ(other.m_body.m_shellInterview.GetRaz(0)->GetPar(0)->m_header.m_strValue, CString(L"Иван"));
    Type(shown, 0, L"Сидор");
    theirs.Handle(Call(L"OnChangeEditControl", 1, shown));
    EXPECT_EQ(Question(1, 0).m_strValue, CString(L"Пётр"));
    EXPECT_EQ(other.m_body.m_shellInterview.GetRaz(0)->GetPar(0)->m_header.m_strValue, CString(L"Сидор"));
    EXPECT_EQ(&mine.Document(), &m_doc);
    EXPECT_EQ(&theirs.Document(), &other);
}

// Pages whose answers, as a call writes them, add up to about the bound a
// call carries, in one-line and multi-line fields beside a choice, with
// quotes and line feeds that a call writes longer: the page holds back the
// longest answers until the rest fits, shows each held-back answer's
// beginning read-only, and reading the page back, by a click or by a key in
// the held-back field, leaves every answer as stored.
TEST_F(InterviewAnswersTest, AnswersTooLongForTheirPageAreShownReadOnlyAndKept) {
    std::mt19937 random(71);
    for (int round = 0; round < 2; ++round) {
        m_doc.m_body.m_shellInterview.RemoveAll();
        CRaz* page = AddPage(L"Стороны");
        const int count = 2 + static_cast<int>(random() % 3);
        std::vector<CString> answers;
        for (int q = 0; q < count; ++q) {
            // Lengths from a tenth of the bound to its whole.
            const size_t length = kPageAnswersLimit / 10 + random() % (kPageAnswersLimit - kPageAnswersLimit / 10);
            std::wstring text(length / 4, L'ё');
            for (size_t k = 0; k < text.size(); k += 1 + random() % 50) text[k] = L"\\\"\n"[random() % 3];
            answers.emplace_back(text.c_str());
            AddQuestion(page, q % 2 == 0 ? 0 : 2, (L"вопрос" + std::to_wstring(q)).c_str(), L"Вопрос");
            Question(1, q).m_strValue = answers.back();
        }
        CPar* choice = AddQuestion(page, 7, L"выбор", L"Выбор");
        choice->AddPun()->m_strValue = L"да";
        // Some rounds make one answer exceed the bound alone.
        if (round % 2 == 1) {
            answers[0] = CString(std::wstring(kPageAnswersLimit + 1, L'ж').c_str());
            Question(1, 0).m_strValue = answers[0];
        }
        const std::vector<bool> held = HeldBackAnswers(m_doc, 0);
        ASSERT_EQ(held.size(), static_cast<size_t>(count + 1));
        size_t kept = 0, longestKept = 0, shortestHeld = SIZE_MAX;
        for (int q = 0; q < count; ++q) {
            const size_t length = CallTextLength(answers[static_cast<size_t>(q)]);
            if (held[static_cast<size_t>(q)]) {
                shortestHeld = std::min(shortestHeld, length);
            } else {
                kept += length;
                longestKept = std::max(longestKept, length);
            }
        }
        EXPECT_LE(kept + CallTextLength(L"да"), kPageAnswersLimit) << round;
        EXPECT_TRUE(shortestHeld == SIZE_MAX || shortestHeld >= longestKept) << round;
        // Without the shortest held-back answer the page would not fit.
        if (shortestHeld != SIZE_MAX) {
            EXPECT_GT(kept + shortestHeld + CallTextLength(L"да"), kPageAnswersLimit) << round;
        }

        PageSnapshot shown = Shown(1);
        for (int q = 0; q < count; ++q) {
            CString id;
            id.Format(L"%d", q);
            int at = Find(shown, q % 2 == 0 ? L"TEXTAREA" : L"INPUT", id);
            ASSERT_GE(at, 0);
            const PageElement& field = shown.elements[static_cast<size_t>(at)];
            EXPECT_EQ(field.className == kHeldBackClass, held[static_cast<size_t>(q)]) << round << " " << q;
            if (held[static_cast<size_t>(q)]) {
                EXPECT_LE(field.value.GetLength(), kHeldBackShown + 1);
            }
        }
        CPageBridge bridge = Bridge();
        bridge.Handle(Call(L"OnChangeControl", 1, shown));
        for (int q = 0; q < count; ++q) {
            Type(shown, q, L"стёрто");
            if (held[static_cast<size_t>(q)]) bridge.Handle(Call(L"OnChangeEditControl", 1, shown));
        }
        for (int q = 0; q < count; ++q)
            EXPECT_TRUE(Question(1, q).m_strValue == answers[static_cast<size_t>(q)]) << round << " " << q;
    }
}

} // namespace

#include "SupplyContractSample.h"

namespace {

// Every page of the sample contract, filled in, reads back into the answers
// and choices it was built from, in both pane modes, even after the tree
// lost them.
TEST(InterviewSampleContract, EveryPageReadsBackUnchanged) {
    for (bool separated : {false, true}) {
        CKveldDoc doc;
        supply_contract::BuildTemplate(doc);
        supply_contract::FillAnswers(doc, separated);
        const CShell before = doc.m_body.m_shellInterview;
        const PageSwitches switches{separated, true};
        CPageBridge bridge(doc, PaneKind::DataEntry, [&] { return switches; });
        for (int n = 1; n <= doc.m_body.m_shellInterview.GetRazCount(); ++n) {
            doc.m_nCurPage = n;
            BridgeCall call;
            call.method = L"OnChangeControl";
            call.args = {n};
            call.page = SnapshotOf(GetPageHtml(doc, n, switches));
            CRaz& page = *doc.m_body.m_shellInterview.GetRaz(n - 1);
            for (int q = 0; q < page.GetParCount(); ++q) {
                page.GetPar(q)->m_header.m_strValue = L"стёрто";
                for (int j = 0; j < page.GetPar(q)->GetPunCount(); ++j)
                    page.GetPar(q)->GetPun(static_cast<WORD>(j))->m_nSelected = 0;
            }
            const BridgeReply reply = bridge.Handle(call);
            ASSERT_EQ(reply.edits.size(), 1u);
            EXPECT_EQ(reply.edits[0].text, GetInterviewPageBody(doc, n, switches));
        }
        const CShell& after = doc.m_body.m_shellInterview;
        for (int p = 0; p < before.GetRazCount(); ++p)
            for (int q = 0; q < before.GetRaz(p)->GetParCount(); ++q) {
                const CPar& was = *before.GetRaz(p)->GetPar(q);
                const CPar& is = *after.GetRaz(p)->GetPar(q);
                EXPECT_EQ(is.m_header.m_strValue, was.m_header.m_strValue) << p << " " << q;
                for (int j = 0; j < was.GetPunCount(); ++j)
                    EXPECT_EQ(is.GetPun(static_cast<WORD>(j))->m_nSelected, was.GetPun(static_cast<WORD>(j))->m_nSelected);
            }
    }
}

} // namespace
