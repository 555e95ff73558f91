// The interview page and the menu page: their exact texts for every question
// kind, the caption and its search link, the frame in both pane modes, and
// stored texts that hold quotes, markup or script coming back unchanged.
#include "InterviewTestSupport.h"
#include "PageReader.h"
#include "engine/NumberFormat.h"

namespace {

class InterviewPageTest : public InterviewFixture {};

CString Number(int n) {
    CString text;
    text.Format(L"%d", n);
    return text;
}

const wchar_t kCaptionOpen[] =
    L"<div id='caption' style='font-size:9pt; font-family:\"Segoe UI Semilight\"; color:#180f88;'>";
const wchar_t kHiddenCaption[] =
    L"<div id='caption' style='display:none; font-size:9pt; font-family:\"Segoe UI Semilight\"; color:#180f88;'>"
    L"</div>";

CString Caption(const wchar_t* text) { return kCaptionOpen + CString(text) + L"</div>"; }

CString PickerScript(const wchar_t* event, const wchar_t* method, const wchar_t* name, int i, int page) {
    return CString(event) + L"='{ var myval = window.external." + method + L"(\"" + name +
           L"\"); if( myval != \"\" ) { document.getElementById(" + Number(i) +
           L").value=myval;window.external.OnChangeControl(" + Number(page) + L");}}' ";
}

CString EditRow(int i, int page, bool hidden, const CString& caption, const wchar_t* value, const wchar_t* method,
                const wchar_t* name) {
    const CString p = Number(page);
    return L"<tr id='tr" + Number(i) + L"' style='" + (hidden ? L"display:none;'>" : L"'>") +
           L"<td style='width:100%;'>" + caption +
           L"<div style='width:100%; background-color:white; font-family:\"Segoe UI\",Tahoma;padding:1px; "
           L"margin-top:4px; margin-bottom:14px; border:1px gray solid;' onmouseover='style.border=\"solid 1px "
           L"#1F004F\"' onmouseout='style.border=\"solid 1px gray\"'><table border='0' cellpadding='0' "
           L"cellspacing='0'><tr><td style=\"width:100%;\"><input id=" +
           Number(i) + L" onkeyup='{window.external.OnChangeEditControl(" + p +
           L");}' onpaste='window.external.OnChangeEditControl(" + p + L")' oncut='window.external.OnChangeEditControl(" +
           p + L")' onpropertychange='window.external.OnChangeEditControl(" + p +
           L")' style='width:100%;vertical-align:middle;height:_34_px_; padding-left:5px;padding-bottom:8px;"
           L"margin-bottom:2px;font-family:\"Segoe UI\",Tahoma;font-size:9.5pt; border:0px;' type='text' name='id" +
           Number(i) + L"' value='" + value +
           L"'/></td><td style='cursor:hand; vertical-align:middle;padding-bottom:8px;min-width:32px;width:32px;"
           L"max-width:32px;max-height:24px;text-align:center;font-family:Symbol;font-size:18pt;"
           L"background-color:#F0F6F8;color:grey;'" +
           PickerScript(L"onclick", method, name, i, page) +
           L"onmouseover='{ style.background=\"blue\";style.color=\"white\";}' onmouseout='{ "
           L"style.background=\"#F0F6F8\";style.color=\"grey\";}' ><span style='font-size:16pt;'>&nbsp;&nbsp;</span>"
           L"<span style='font-size:20.5pt;font-weight:100;'>&#186;</span><span style='font-size:16pt;'>&nbsp;&nbsp;"
           L"</span></td></tr></table></div></td></tr>";
}

CString BodyFrame(bool separated, const CString& rows) {
    return CString(L" \t<table border=\"0\" cellspacing=\"0\" cellpadding=\"0\" bgcolor='#f6f6f6'> \t<tr "
                   L"style=\"height:15px;\"> \t\t<td></td> \t</tr> \t<tr><td style=\"width:25px;\">&nbsp;</td>") +
           (separated ? L"<td id=\"cellcontent\" style=\"width:95%;vertical-align:top;\"> "
                      : L"<td id=\"cellcontent\" style=\"width:55%;vertical-align:top;\"> ") +
           L"<table width=\"100%\" border=\"0\">" + rows + L"</table></td>" +
           (separated ? L"<td width=\"25px\">&nbsp;</td>" : L"<td width=\"44%\">&nbsp;</td>") +
           L"</tr></table><div>&nbsp;<br/>&nbsp;</div>";
}

TEST_F(InterviewPageTest, WholePageAndFrameInBothPaneModes) {
    AddPage(L"Стороны");
    const CString head =
        L"<html>\t\t<head>\t\t\t\t\t\t\t<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-16\"> "
        L"<style> textarea { \tscrollbar-base-color:lime; } ::-ms-clear { \tdisplay: none; width: 0; height: 0; } "
        L"::-ms-reveal { \tdisplay: none; width: 0; height: 0; } </style> </head><body style=\"\t\t\t"
        L"scrollbar-3dlight-color:#5997CA;\t\t\tscrollbar-arrow-color:#F6F6F6; \t\t\tscrollbar-highlight-color:#ffffff;"
        L"\t\t\tscrollbar-face-color:#5997CA;\t\t\tscrollbar-shadow-color:#ffffff;\t\t\t"
        L"scrollbar-darkshadow-color:#5997CA;\t\t\tscrollbar-track-color:#F6F6F6;\t\t\tbackground-color:#F6F6F6; "
        L"\t\t\toverflow-x:hidden; \t\t\tvalign:top;margin:0px;font-family:'Segoe UI',Tahoma;\">";
    for (bool separated : {true, false}) {
        m_switches.panesSeparated = separated;
        EXPECT_EQ(GetPageHtml(m_doc, 1, m_switches), head + BodyFrame(separated, CString()) + L"</body></html>");
        EXPECT_EQ(GetInterviewPageBody(m_doc, 1, m_switches), BodyFrame(separated, CString()));
        // Beyond the interview but within 100: the frame with an empty table.
        EXPECT_EQ(GetInterviewPageBody(m_doc, 7, m_switches), BodyFrame(separated, CString()));
    }
    // Outside 1 to 100 both entries give the document page.
    const CString document = GetDocumentHtml(m_doc, FALSE);
    for (int n : {0, -1, 101}) {
        EXPECT_EQ(GetPageHtml(m_doc, n, m_switches), document) << n;
        EXPECT_EQ(GetInterviewPageBody(m_doc, n, m_switches), document) << n;
    }
}

TEST_F(InterviewPageTest, OneLineRowsCallThePickerOfTheirKind) {
    struct Case {
        WORD kind;
        const wchar_t* method;
    };
    const Case cases[] = {{1, L"OnClickCalendar"}, {2, L"OnClickList"},   {3, L"OnClickCalculator"},
                          {4, L"OnClickListDb"},   {5, L"OnClickList"},   {9, L"OnClickList"}};
    AddPage(L"Первая");
    CRaz* page = AddPage(L"Вторая");
    AddQuestion(page, 10, L"раздел", L"Раздел");
    for (const Case& c : cases) {
        page->GetPar(0)->m_header.m_nType = c.kind;
        page->GetPar(0)->m_header.m_strName = L"Дата договора";
        page->GetPar(0)->m_header.m_strValue = L"1 мая";
        for (WORD state : {0, 1}) {
            page->GetPar(0)->m_header.m_nState = state;
            EXPECT_EQ(GetInterviewPageBody(m_doc, 2, m_switches),
                      BodyFrame(false, EditRow(0, 2, state == 1, Caption(L"Раздел"), L"1 мая", c.method,
                                               L"Дата договора")))
                << c.kind;
        }
    }
}

TEST_F(InterviewPageTest, MultiLineRow) {
    CRaz* page = AddPage(L"Первая");
    AddQuestion(page, 7, L"выбор");
    CPar* memo = AddQuestion(page, 0, L"Предмет", L"", L"строка 1\nстрока 2");
    memo->m_header.m_nState = 1;
    const CString expected =
        L"<tr id='tr1' style='display:none;'><td style='width:100%;margin-bottom:40px;'>" + CString(kHiddenCaption) +
        L"<div style='width:100%; background-color:white; font-family:\"Segoe UI\",Tahoma;padding:2px; "
        L"font-size:11pt; margin-top:4px; margin-bottom:14px; border:1px gray solid;' "
        L"onmouseover='style.border=\"solid 1px #1F004F\"' onmouseout='style.border=\"solid 1px gray\"'>"
        L"<textarea id=1 style='overflow:hidden;background-color:white; width:100%; border:0px; padding:5px; "
        L"font-family:\"Segoe UI\",Tahoma;; font-size:9.5pt; ;' onkeyup='window.external.OnChangeEditControl(1)' "
        L"onpaste='window.external.OnChangeEditControl(1)' oncut='window.external.OnChangeEditControl(1)' " +
        PickerScript(L"ondblclick", L"OnClickList", L"Предмет", 1, 1) +
        L"rows='5' name='id1'/>строка 1\nстрока 2</textarea></div></td></tr>";
    CInterviewFormBuilder builder(m_doc, 0, false);
    EXPECT_EQ(builder.BuildMemoRow(1), expected);
    EXPECT_EQ(builder.BuildRow(1), expected);
}

TEST_F(InterviewPageTest, RadioAndCheckBoxRows) {
    CRaz* page = AddPage(L"Первая");
    AddQuestion(page, 10, L"раздел");
    AddQuestion(page, 2, L"текст");
    CPar* radio = AddQuestion(page, 7, L"форма", L"Форма оплаты");
    AddOption(radio, L"наличными");
    AddOption(radio, L"<b>безналичными</b>", 1);
    CPar* check = AddQuestion(page, 6, L"условия", L"Условия");
    AddOption(check, L"аванс", 1);
    check->m_header.m_nState = 1;

    const CString frame =
        L"<div style='width:100%; background-color:white; font-family:\"Segoe UI\",Tahoma;padding:5px;"
        L"padding-bottom:10px;padding-top:10px; margin-top:4px; margin-bottom:14px; border:1px gray solid;' "
        L"onmouseover='style.border=\"solid 1px #1F004F\"' onmouseout='style.border=\"solid 1px gray\"'>";
    const CString radioRow =
        L"<tr id='tr2' style='" + CString(L"'> ") + L"<td>" + Caption(L"Форма оплаты") + frame +
        L"<table width='100%' border='0' cellspacing='1' cellpadding='0' style='margin-top:2px;padding:5px;'>"
        L"<tr><td style='height:20px;vertical-align:middle;padding-top:3px;font-size:28pt;'>"
        L"<input onclick='window.external.OnChangeControl(1)' type='radio' name='2' class='0' value='наличными' />"
        L"</td><td style='width:98%;vertical-align:middle;padding-top:1px;padding-left:2px;'>"
        L"<span style='vertical-align:center;margin-top:4px;font-size:9.5pt; '><font color='#666666'>наличными"
        L"</font></span><br/></td>"
        L"<tr><td style='height:20px;vertical-align:middle;padding-top:3px;font-size:28pt;'>"
        L"<input onclick='window.external.OnChangeControl(1)' type='radio' name='2' class='1' "
        L"value='&lt;b>безналичными&lt;/b>' checked />"
        L"</td><td style='width:98%;vertical-align:middle;padding-top:1px;padding-left:2px;'>"
        L"<span style='vertical-align:center;margin-top:4px;font-size:9.5pt; '><b>безналичными</b></span><br/></td>"
        L"</table></div></td></tr>";
    const CString checkRow =
        L"<tr id='tr3' style='display:none;'> <td>" + Caption(L"Условия") + frame +
        L"<table width=\"100%\" border=\"0\" cellspacing=\"1\" cellpadding=\"0\" style=\"margin-top:2px;padding:5px;\">"
        L"<tr><td style=\"height:20px;vertical-align:middle;\">"
        L"<input onclick='window.external.OnChangeControl(1)' type='checkbox' name='3' class='0' value='аванс' "
        L"checked /></td><td style=\"width:98%;vertical-align:middle;padding-top:3px;padding-left:2px;\">"
        L"<span style='vertical-align:center;margin-top:4px;font-size:9.5pt; '>аванс</span><br/></td>"
        L"</table></div></td></tr>";
    CInterviewFormBuilder builder(m_doc, 0, false);
    EXPECT_EQ(builder.BuildRadioRow(2), radioRow);
    EXPECT_EQ(builder.BuildCheckRow(3), checkRow);
}

TEST_F(InterviewPageTest, SectionCaptionRowAndKindsWithoutRow) {
    CRaz* page = AddPage(L"Первая");
    AddQuestion(page, 10, L"раздел", L"<i>Покупатель</i>");
    AddQuestion(page, 8, L"странный", L"Не показывается");
    AddQuestion(page, 10, L"скрытый", L"Скрытый")->m_header.m_nState = 2;
    const CString rows =
        L"<tr id='tr0' style='display:run-in;'><td style='vertical-align:middle;padding:10px;font-family:Verdana,"
        L"Tahoma;font-size:9pt; font-weight:700; color:#F7F7FF;background-color:#0070C0;'><div id='caption' "
        L"style='padding:5px;padding-top:2px;'><i>Покупатель</i>&nbsp;</div><input type='hidden' value=''/>"
        L"</td></tr>"
        L"<tr id='tr2' style='display:none;'><td style='vertical-align:middle;padding:10px;font-family:Verdana,"
        L"Tahoma;font-size:9pt; font-weight:700; color:#F7F7FF;background-color:#0070C0;'><div id='caption' "
        L"style='padding:5px;padding-top:2px;'>Скрытый&nbsp;</div><input type='hidden' value=''/></td></tr>";
    EXPECT_EQ(GetInterviewPageBody(m_doc, 1, m_switches), BodyFrame(false, rows));
}

TEST_F(InterviewPageTest, CaptionsAreExpandedAndBlankOnesHidden) {
    CRaz* page = AddPage(L"Первая");
    AddQuestion(page, 2, L"имя", L"Имя", L"Иван");
    AddQuestion(page, 2, L"отчество", L"Отчество для {имя}");
    AddQuestion(page, 2, L"пусто", L"   ");
    CInterviewFormBuilder builder(m_doc, 0, false);
    EXPECT_EQ(builder.BuildQuestionCaption(0), Caption(L"Имя"));
    EXPECT_EQ(builder.BuildQuestionCaption(1), Caption(L"Отчество для Иван"));
    EXPECT_EQ(builder.BuildQuestionCaption(2),
              L"<div id='caption' style='display:none; font-size:9pt; font-family:\"Segoe UI Semilight\"; "
              L"color:#180f88;'>   </div>");
}

CString SearchCaption(const wchar_t* caption, const wchar_t* name) {
    return kCaptionOpen + CString(L"<table cellpadding=0 cellspacing=0 width='100%'><tr><td style='width:90%;") +
           L"font-size:9pt; font-family:\"Segoe UI Semilight\"; color:#180f88;'>" + caption +
           L"</td><td style='text-align:right;font-size:9pt; font-family:\"Segoe UI\"; color:#144f44;' "
           L"onmouseover='{ style.background=\"blue\";style.color=\"white\"; style.cursor=\"hand\";}' "
           L"onmouseout='{ style.background=\"#F0F6F8\";style.color=\"grey\"; style.cursor=\"normal\";}' "
           L"onclick='{ var myval = window.external.OnClickFindData(\"" +
           name + L"\"); }'>&nbsp;&#128269;&nbsp;поиск&nbsp;</td></tr></table></div>";
}

TEST_F(InterviewPageTest, CompanySearchLink) {
    CRaz* page = AddPage(L"Банк");
    AddQuestion(page, 2, L"банк", L"Название банка");
    AddQuestion(page, 2, L"банк2", L"название банка");
    AddQuestion(page, 2, L"фирма", L"Название");
    AddQuestion(page, 2, L"счёт", L"в банке");
    AddQuestion(page, 2, L"фио", L"Ф.И.О.");
    CPar* kind = AddQuestion(page, 2, L"тип1", L"Тип", L"физическое лицо");

    CInterviewFormBuilder off(m_doc, 0, false);
    EXPECT_EQ(off.BuildQuestionCaption(0), Caption(L"Название банка"));

    CInterviewFormBuilder on(m_doc, 0, true);
    EXPECT_EQ(on.BuildQuestionCaption(0), SearchCaption(L"Название банка", L"банк"));
    EXPECT_EQ(on.BuildQuestionCaption(1), Caption(L"название банка"));
    EXPECT_EQ(on.BuildQuestionCaption(2), SearchCaption(L"Название", L"фирма"));
    EXPECT_EQ(on.BuildQuestionCaption(3), SearchCaption(L"в банке", L"счёт"));
    // "Ф.И.О." only for an entrepreneur, as one of the four questions says.
    EXPECT_EQ(on.BuildQuestionCaption(4), Caption(L"Ф.И.О."));
    kind->m_header.m_strValue = L"индивидуальный предприниматель";
    EXPECT_EQ(on.BuildQuestionCaption(4), SearchCaption(L"Ф.И.О.", L"фио"));
    kind->m_header.m_strName = L"Тип1";
    EXPECT_EQ(on.BuildQuestionCaption(4), Caption(L"Ф.И.О."));
}

// Stored texts that hold quotes, markup or script stand in attributes, text
// areas and script strings: they never become a tag or an attribute, and the
// page reads them back unchanged.
TEST_F(InterviewPageTest, HostileTextsComeBackUnchangedAndNeverAsMarkup) {
    const wchar_t* const texts[] = {
        L"O'Brien & \"Сыновья\"",
        L"</script><script>alert(1)</script>",
        L"<img src=x onerror='alert(1)'>",
        L"' onfocus='alert(1)' x='",
        L"\\\"); alert(1); (\"",
        L"</textarea><b>жирный</b>",
        L"\nс новой строки\r\nи ещё",
        L"&lt; уже ссылка &#39;",
    };
    for (const wchar_t* text : texts) {
        m_doc.m_body.m_shellInterview.RemoveAll();
        CRaz* page = AddPage(L"Первая");
        AddQuestion(page, 1, text, L"Дата", text);
        AddQuestion(page, 0, text, L"Текст", text);
        AddQuestion(page, 2, text, L"Название", text);
        m_switches.showFindByINN = true;
        const CString html = ShowPage(1);

        int inputs = 0, areas = 0, calendars = 0, lists = 0, searches = 0;
        for (const ReadElement& e : ReadElements(html)) {
            EXPECT_TRUE(e.tag != L"IMG" && e.tag != L"SCRIPT" && e.tag != L"B");
            EXPECT_FALSE(e.Has(L"onerror") || e.Has(L"onfocus") || e.Has(L"x"));
            if (e.tag == L"INPUT" && e.Attribute(L"type") == L"text") {
                ++inputs;
                EXPECT_EQ(e.Attribute(L"value"), CString(text));
            }
            if (e.tag == L"TEXTAREA") {
                ++areas;
                EXPECT_EQ(e.text, CString(text));
            }
            const CString click = e.Attribute(L"onclick");
            const CString dblclick = e.Attribute(L"ondblclick");
            int* counter = click.Find(L"OnClickCalendar(") >= 0   ? &calendars
                           : click.Find(L"OnClickFindData(") >= 0 ? &searches
                           : dblclick.Find(L"OnClickList(") >= 0  ? &lists
                                                                  : nullptr;
            if (counter) {
                ++*counter;
                EXPECT_EQ(FirstScriptString(counter == &lists ? dblclick : click), CString(text));
            }
        }
        EXPECT_EQ(inputs, 2);
        EXPECT_EQ(areas, 1);
        EXPECT_EQ(calendars, 1);
        EXPECT_EQ(lists, 1);
        EXPECT_EQ(searches, 1);

        // An option's label is template HTML; its value reads back as the text.
        CPar* radio = AddQuestion(page, 7, L"выбор", L"Выбор");
        AddOption(radio, text, 1);
        int radios = 0;
        for (const ReadElement& e : ReadElements(CInterviewFormBuilder(m_doc, 0, false).BuildRadioRow(3)))
            if (e.tag == L"INPUT") {
                ++radios;
                EXPECT_EQ(e.Attribute(L"value"), CString(text));
                EXPECT_EQ(e.Attribute(L"name"), CString(L"3"));
            }
        EXPECT_EQ(radios, 1);
    }
}

TEST(InterviewEscaping, EachPlaceGetsItsOwnEscapes) {
    EXPECT_EQ(EscapeHtmlText(L"a&b<c>'d\"e"), CString(L"a&amp;b&lt;c>&#39;d\"e"));
    EXPECT_EQ(EscapeTextAreaContent(L"\nx"), CString(L"\n\nx"));
    EXPECT_EQ(EscapeTextAreaContent(L"x\n"), CString(L"x\n"));
    EXPECT_EQ(EscapeScriptStringInAttribute(L"Иван"), CString(L"Иван"));
    EXPECT_EQ(EscapeScriptStringInAttribute(L"a\"b\\c'd\ne</script>"),
              CString(L"a\\\"b\\\\c\\&#39;d\\ne&lt;/script>"));
}

// --- The menu page ---------------------------------------------------------------

class MenuPageTest : public InterviewFixture {};

CString PageButton(int i, int n, const wchar_t* name) {
    return CString(i == n ? L"<tr><td> \t\t\t<div style=\"margin-left:0px;padding:15px;color:white; \t\t\t"
                            L"background-color:blue;cursor:hand;font-family:'Segoe UI',Tahoma; \t\t\tfont-size:9pt;}\""
                          : L"<tr><td> \t\t\t<div style=\"margin-left:0px;padding:15px;color:white; \t\t\t"
                            L"background-color:#140044;cursor:hand;font-family:'Segoe UI',Tahoma; \t\t\t"
                            L"font-size:9pt;}\"") +
           L" onclick=\"window.external.LoadInterviewPage(" + Number(i) + L")\" onmouseover=\"{if(" + Number(n) +
           L" != id) style.background='#32215C';}\" onmouseout=\"{if(" + Number(n) +
           L" != id) style.background='#140044';}\" id=\"" + Number(i) + L"\">" + name + L"</div></td></tr>";
}

CString DocumentButton(int n) {
    return CString(n == 0 ? L"<tr><td> \t\t<div style=\"margin-left:0px;padding:15px;color:white; \t\t"
                            L"background-color:blue;cursor:hand;font-family:'Segoe UI',Tahoma; \t\tfont-size:9pt;}\""
                          : L"<tr><td> \t\t<div style=\"margin-left:0px;padding:15px;color:white; \t\t"
                            L"background-color:#140044;cursor:hand;font-family:'Segoe UI',Tahoma; \t\t"
                            L"font-size:9pt;}\"") +
           L" onclick=\"window.external.LoadInterviewPage(0)\" onmouseover=\"{if(" + Number(n) +
           L" != 0) style.background='#32215C';}\" onmouseout=\"{if(" + Number(n) +
           L" != 0) style.background='#140044';}\"  id=\"0\">Документ</div></td></tr>";
}

const wchar_t kButtonsOpen[] = L"<table width=\"100%\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\">";

TEST_F(MenuPageTest, ButtonsInBothPaneModes) {
    AddPage(L"Стороны");
    AddPage(L"<b>Оплата</b>");
    EXPECT_EQ(GetMenuButtonsHtml(m_doc, 2, true),
              kButtonsOpen + PageButton(1, 2, L"Стороны") + PageButton(2, 2, L"<b>Оплата</b>") + L"</table>");
    EXPECT_EQ(GetMenuButtonsHtml(m_doc, 0, false), kButtonsOpen + DocumentButton(0) + PageButton(1, 0, L"Стороны") +
                                                       PageButton(2, 0, L"<b>Оплата</b>") + L"</table>");
    EXPECT_EQ(GetMenuButtonsHtml(m_doc, 1, false), kButtonsOpen + DocumentButton(1) + PageButton(1, 1, L"Стороны") +
                                                       PageButton(2, 1, L"<b>Оплата</b>") + L"</table>");
}

TEST_F(MenuPageTest, NoPagesAndNotATemplate) {
    EXPECT_EQ(GetMenuButtonsHtml(m_doc, 0, true), kButtonsOpen + CString(L"</table>"));
    AddPage(L"Стороны");
    m_doc.m_bNotTemplate = 1;
    EXPECT_EQ(GetMenuButtonsHtml(m_doc, 1, false), kButtonsOpen + CString(L"<tr><td></td></tr></table>"));
}

TEST_F(MenuPageTest, WholePage) {
    AddPage(L"Стороны");
    const CString html = GetMenuHtml(m_doc, 1, true);
    const CString head =
        L"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\n <html>\t\t\t\t\t\t\t<head>\t\t\t\t\t"
        L"\t\t<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\" /> <style>\t\t\t\t\t\t\t.lnk0 {"
        L"\t\t\t\t\t\t\t\tmargin-left: 0px;\t\t\t\tpadding: 15px;\t\t\t\t\tcolor: white;\t\t\t\t\t"
        L"background-color: #140044;\t\tcursor:hand;\t\t\t\t\tfont-size:10pt;\t\t\t\t\t}\t\t\t\t\t\t\t.body {\t\t\t"
        L"\t\t\t\t\toverflow:hidden;\t\t\t\tmargin:0px;\t\t\t\t\t\tfont-family:'Segoe UI',Tahoma;\t\t\t\t\t"
        L"background-color:#140044;\t\t}\t\t\t\t\t\t\t</style> \t\t\t\t\t\t</head>\n\n\t\t\t\t\t\t\t\t\t\t\t\t\t\t"
        L"<body style=\"overflow:hidden;margin:0px;font-family:'Segoe UI',Tahoma; background-color:#140044\">"
        L"<script> function returnFalse(e){  return false;}";
    EXPECT_EQ(html.Left(head.GetLength()), head);
    const CString tail = L"function mouseUp(e){  removeHandler(document,'selectstart',returnFalse,false);}</script>"
                         L"<BODY onmousedown=\"mouseDown(this)\" onmouseup=\"mouseUp(this)\"> " +
                         GetMenuButtonsHtml(m_doc, 1, true) + L"</body></html>";
    EXPECT_EQ(html.Right(tail.GetLength()), tail);
}

} // namespace

// The document pane's build notes the answers a place of the document could
// not read; the script for the interview page puts the line under those
// questions and takes it from the others, and builds nothing of its own.
class UnreadAnswerLinesTest : public InterviewFixture {};

TEST_F(UnreadAnswerLinesTest, TheLineStandsUnderEveryAnswerTheBuildCouldNotRead) {
    CRaz* page = AddPage(L"Суммы");
    AddQuestion(page, 1, L"Цена", L"", L"15,000");
    AddQuestion(page, 1, L"Долг", L"", L"1 500 руб.");
    AddQuestion(page, 1, L"Срок", L"", L"10-15");
    AddQuestion(page, 1, L"Пени", L"", L"12.500");
    AddQuestion(page, 7, L"выбор");
    AddParagraph(m_doc.m_body.m_shellText.GetRaz(0), L"{ВАЛЮТА:цена} {ВАЛЮТА:долг} {срок:дней} {ЕСЛИ пени > 5 ТО \"да\" ИНАЧЕ \"нет\"}");
    std::vector<CString> unread;
    {
        UnreadAnswers notes;
        const CString pane = GetDocumentPaneHtml(m_doc);
        EXPECT_NE(pane.Find(L"<FONT COLOR=red>15,000</FONT>"), -1);
        unread = notes.Values();
    }
    EXPECT_EQ(unread, (std::vector<CString>{L"15,000", L"10-15", L"12.500"}));
    const CString script = UnreadAnswerLinesScript(m_doc, 1, unread);
    for (const wchar_t* typed : {L"15,000", L"10-15", L"12.500"})
        EXPECT_NE(script.Find(UnreadAnswerLine(typed)), -1) << testing::PrintToString(std::wstring(typed));
    EXPECT_EQ(script.Find(L"1 500 руб."), -1);
    EXPECT_NE(script.Find(L"'1':null"), -1) << "the line goes from an answer that reads";
    // Only the pages of the interview have lines; no build notes nothing.
    EXPECT_EQ(UnreadAnswerLinesScript(m_doc, 0, unread), CString());
    EXPECT_EQ(UnreadAnswerLinesScript(m_doc, 1, {}).Find(L"Документ"), -1);
    // An answer with a quote or a line break stays inside the script's string.
    EXPECT_NE(UnreadAnswerLine(L"1'5").Find(L"1'5"), -1);
    Question(1, 0).m_strValue = L"1'5\n";
    EXPECT_NE(UnreadAnswerLinesScript(m_doc, 1, {L"1'5\n"}).Find(L"1\\'5\\n"), -1);
}
