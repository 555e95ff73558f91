// The menu page: a column of buttons, "Документ" while the panes are joined
// and one per interview page, the page on screen highlighted.
#include "model/KveldDoc.h"
#include "render/InterviewPage.h"
#include "render/PageText.h"

namespace {

// Builds the menu as HTML text: GetMenuHtml wraps the button table of GetMenuButtonsHtml in a page
// whose body this head opens and kMenuEnd closes. A click calls LoadInterviewPage through
// window.external, and the bridge answers with a newly built menu. That rebuild is what moves the
// highlight, because the shown page's number is written into each button's style and hover script.
const wchar_t kMenuHead[] =
    L"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\n <html>\t\t\t\t\t\t\t<head>\t\t\t\t\t\t\t"
    L"<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\" /> <style>\t\t\t\t\t\t\t.lnk0 {"
    L"\t\t\t\t\t\t\t\tmargin-left: 0px;\t\t\t\tpadding: 15px;\t\t\t\t\tcolor: white;\t\t\t\t\t"
    L"background-color: #140044;\t\tcursor:hand;\t\t\t\t\tfont-size:10pt;\t\t\t\t\t}\t\t\t\t\t\t\t.body {"
    L"\t\t\t\t\t\t\t\toverflow:hidden;\t\t\t\tmargin:0px;\t\t\t\t\t\tfont-family:'Segoe UI',Tahoma;"
    L"\t\t\t\t\tbackground-color:#140044;\t\t}\t\t\t\t\t\t\t</style> \t\t\t\t\t\t</head>\n\n"
    L"\t\t\t\t\t\t\t\t\t\t\t\t\t\t<body style=\"overflow:hidden;margin:0px;font-family:'Segoe UI',Tahoma; "
    L"background-color:#140044\">";
const wchar_t kMenuEnd[] = L"</body></html>";

const wchar_t kButtonsOpen[] = L"<table width=\"100%\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\">";
const wchar_t kNoButtons[] = L"<tr><td></td></tr></table>";
const wchar_t kButtonsClose[] = L"</table>";

// The button openings stop inside the div tag, so the text appended next must start with a space
// and close the tag.
const wchar_t kDocumentButtonShown[] =
    L"<tr><td> \t\t<div style=\"margin-left:0px;padding:15px;color:white; \t\tbackground-color:blue;cursor:hand;"
    L"font-family:'Segoe UI',Tahoma; \t\tfont-size:9pt;}\"";
const wchar_t kDocumentButton[] =
    L"<tr><td> \t\t<div style=\"margin-left:0px;padding:15px;color:white; \t\tbackground-color:#140044;cursor:hand;"
    L"font-family:'Segoe UI',Tahoma; \t\tfont-size:9pt;}\"";
const wchar_t kPageButtonShown[] =
    L"<tr><td> \t\t\t<div style=\"margin-left:0px;padding:15px;color:white; \t\t\tbackground-color:blue;cursor:hand;"
    L"font-family:'Segoe UI',Tahoma; \t\t\tfont-size:9pt;}\"";
// This background must match the colour the onmouseout script restores, or a button would change
// colour after the first hover.
const wchar_t kPageButton[] =
    L"<tr><td> \t\t\t<div style=\"margin-left:0px;padding:15px;color:white; \t\t\tbackground-color:#140044;"
    L"cursor:hand;font-family:'Segoe UI',Tahoma; \t\t\tfont-size:9pt;}\"";
const wchar_t kButtonEnd[] = L"</div></td></tr>";

} // namespace

// The highlight follows n alone, not the document's current page; n = 0 with separated panes
// highlights nothing.
CString GetMenuButtonsHtml(const CKveldDoc& doc, int n, bool panesSeparated) {
    CString html = kButtonsOpen;
    if (doc.m_bNotTemplate) {
        // kNoButtons closes the table itself, hence the return before kButtonsClose.
        html += kNoButtons;
        return html;
    }
    if (!panesSeparated) {
        html += n == 0 ? kDocumentButtonShown : kDocumentButton;
        // n is written twice, once per hover test: for n = 0 both read "0 != 0", so the
        // highlighted button keeps its blue.
        AppendAround(html, n, L" onclick=\"window.external.LoadInterviewPage(0)\" onmouseover=\"{if(",
                     L" != 0) style.background='#32215C';}\" onmouseout=\"{if(",
                     L" != 0) style.background='#140044';}\"  id=\"0\">Документ");
        html += kButtonEnd;
    }
    const CShell& interview = doc.m_body.m_shellInterview;
    // Page numbers start at 1 and sections at 0, so page i takes its name from GetRaz(i - 1).
    for (int i = 1; i <= interview.GetRazCount(); ++i) {
        html += i == n ? kPageButtonShown : kPageButton;
        AppendAround(html, i, L" onclick=\"window.external.LoadInterviewPage(", L")\" onmouseover=\"{if(");
        // Here "id" is the div's own id, set to i below. With n = 2, button 2 tests "2 != id",
        // which is false, and stays blue, while button 3 reacts to the mouse.
        AppendAround(html, n, L"", L" != id) style.background='#32215C';}\" onmouseout=\"{if(",
                     L" != id) style.background='#140044';}\" id=\"");
        AppendAround(html, i, L"", L"\">");
        AppendAll(html, interview.GetRaz(i - 1)->m_header.m_strName, kButtonEnd);
    }
    html += kButtonsClose;
    return html;
}

CString GetMenuHtml(const CKveldDoc& doc, int n, bool panesSeparated) {
    CString html;
    AppendAll(html, kMenuHead, kSelectionBlocker, kScreenBody, GetMenuButtonsHtml(doc, n, panesSeparated), kMenuEnd);
    return html;
}
