// The interview page: its frame, one row per question by kind, the caption
// above each field with its company search link, and the escaping of the
// stored texts that go into attributes, text areas and script strings.
#include "render/InterviewPage.h"

#include "engine/Parser.h"
#include "model/KveldDoc.h"
#include "render/PageText.h"

namespace {

// Hides the clear and reveal buttons the browser would draw inside text fields. GetPageHtml puts
// this head, kPageBody and kPageEnd around the body, and GetInterviewPageBody works without them.
const wchar_t kPageHead[] =
    L"<html>\t\t<head>\t\t\t\t\t\t\t<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-16\"> "
    L"<style> textarea { \tscrollbar-base-color:lime; } ::-ms-clear { \tdisplay: none; width: 0; height: 0; } "
    L"::-ms-reveal { \tdisplay: none; width: 0; height: 0; } </style> </head>";
const wchar_t kPageBody[] =
    L"<body style=\"\t\t\tscrollbar-3dlight-color:#5997CA;\t\t\tscrollbar-arrow-color:#F6F6F6; "
    L"\t\t\tscrollbar-highlight-color:#ffffff;\t\t\tscrollbar-face-color:#5997CA;\t\t\t"
    L"scrollbar-shadow-color:#ffffff;\t\t\tscrollbar-darkshadow-color:#5997CA;\t\t\t"
    L"scrollbar-track-color:#F6F6F6;\t\t\tbackground-color:#F6F6F6; \t\t\toverflow-x:hidden; "
    L"\t\t\tvalign:top;margin:0px;font-family:'Segoe UI',Tahoma;\">";
const wchar_t kPageEnd[] = L"</body></html>";

// Leaves a table row open after a 25px margin cell. The content cell, the spacer cell and then
// kBodyClose must follow in that order, since kBodyClose ends the row and the table.
const wchar_t kBodyOpen[] =
    L" \t<table border=\"0\" cellspacing=\"0\" cellpadding=\"0\" bgcolor='#f6f6f6'> \t<tr style=\"height:15px;\"> "
    L"\t\t<td></td> \t</tr> \t<tr><td style=\"width:25px;\">&nbsp;</td>";
// The separated and joined forms pair with the spacers below: 95% goes with a fixed 25px spacer,
// 55% with a 44% one. Both choices hang on the same panesSeparated switch, so the pairs must
// change together.
const wchar_t kContentSeparated[] = L"<td id=\"cellcontent\" style=\"width:95%;vertical-align:top;\"> ";
const wchar_t kContentJoined[] = L"<td id=\"cellcontent\" style=\"width:55%;vertical-align:top;\"> ";
const wchar_t kQuestionsOpen[] = L"<table width=\"100%\" border=\"0\">";
const wchar_t kQuestionsClose[] = L"</table></td>";
const wchar_t kSpacerSeparated[] = L"<td width=\"25px\">&nbsp;</td>";
const wchar_t kSpacerJoined[] = L"<td width=\"44%\">&nbsp;</td>";
const wchar_t kBodyClose[] = L"</tr></table><div>&nbsp;<br/>&nbsp;</div>";

// Continues a style attribute already opened with a single quote, then closes both the attribute
// and its tag. The caption div and the cell in kSearchOpen both use it, so the font name inside
// has to stay in double quotes.
const wchar_t kCaptionStyle[] = L"font-size:9pt; font-family:\"Segoe UI Semilight\"; color:#180f88;'>";
const wchar_t kSearchOpen[] = L"<table cellpadding=0 cellspacing=0 width='100%'><tr><td style='width:90%;";
// Ends inside a double-quoted script string that itself sits in a single-quoted onclick attribute.
// What follows must be escaped for both layers, and kSearchClose ends the string, the call and the
// attribute.
const wchar_t kSearchMiddle[] =
    L"</td><td style='text-align:right;font-size:9pt; font-family:\"Segoe UI\"; color:#144f44;' "
    L"onmouseover='{ style.background=\"blue\";style.color=\"white\"; style.cursor=\"hand\";}' "
    L"onmouseout='{ style.background=\"#F0F6F8\";style.color=\"grey\"; style.cursor=\"normal\";}' "
    L"onclick='{ var myval = window.external.OnClickFindData(\"";
const wchar_t kSearchClose[] = L"\"); }'>&nbsp;&#128269;&nbsp;поиск&nbsp;</td></tr></table>";

const wchar_t kEditCell[] = L"<td style='width:100%;'>";
const wchar_t kEditFrame[] =
    L"<div style='width:100%; background-color:white; font-family:\"Segoe UI\",Tahoma;padding:1px; margin-top:4px; "
    L"margin-bottom:14px; border:1px gray solid;' onmouseover='style.border=\"solid 1px #1F004F\"' "
    L"onmouseout='style.border=\"solid 1px gray\"'><table border='0' cellpadding='0' cellspacing='0'><tr>"
    L"<td style=\"width:100%;\">";
// Ends in the middle of the name attribute: the question's index comes next, so field 3 is named
// "id3". TextFieldQuestion accepts a field only when this number equals its id.
const wchar_t kEditInputStyle[] =
    L"style='width:100%;vertical-align:middle;height:_34_px_; padding-left:5px;padding-bottom:8px;margin-bottom:2px;"
    L"font-family:\"Segoe UI\",Tahoma;font-size:9.5pt; border:0px;' type='text' name='id";
// The cell's tag stays open here so that AppendPickerCall can add the onclick attribute.
// kSideButtonEnd then closes the tag and everything kEditFrame opened.
const wchar_t kSideButton[] =
    L"<td style='cursor:hand; vertical-align:middle;padding-bottom:8px;min-width:32px;width:32px;max-width:32px;"
    L"max-height:24px;text-align:center;font-family:Symbol;font-size:18pt;background-color:#F0F6F8;color:grey;'";
const wchar_t kSideButtonEnd[] =
    L"onmouseover='{ style.background=\"blue\";style.color=\"white\";}' "
    L"onmouseout='{ style.background=\"#F0F6F8\";style.color=\"grey\";}' ><span style='font-size:16pt;'>"
    L"&nbsp;&nbsp;</span><span style='font-size:20.5pt;font-weight:100;'>&#186;</span>"
    L"<span style='font-size:16pt;'>&nbsp;&nbsp;</span></td></tr></table></div></td></tr>";

const wchar_t kMemoCell[] = L"<td style='width:100%;margin-bottom:40px;'>";
const wchar_t kMemoFrame[] =
    L"<div style='width:100%; background-color:white; font-family:\"Segoe UI\",Tahoma;padding:2px; font-size:11pt; "
    L"margin-top:4px; margin-bottom:14px; border:1px gray solid;' onmouseover='style.border=\"solid 1px #1F004F\"' "
    L"onmouseout='style.border=\"solid 1px gray\"'>";
// Stops at the opening bracket of the onkeyup call. BuildMemoRow supplies the page number and the
// rest of the attribute.
const wchar_t kMemoStyle[] =
    L" style='overflow:hidden;background-color:white; width:100%; border:0px; padding:5px; "
    L"font-family:\"Segoe UI\",Tahoma;; font-size:9.5pt; ;' onkeyup='window.external.OnChangeEditControl(";

const wchar_t kChoiceFrame[] =
    L"<div style='width:100%; background-color:white; font-family:\"Segoe UI\",Tahoma;padding:5px;"
    L"padding-bottom:10px;padding-top:10px; margin-top:4px; margin-bottom:14px; border:1px gray solid;' "
    L"onmouseover='style.border=\"solid 1px #1F004F\"' onmouseout='style.border=\"solid 1px gray\"'>";
const wchar_t kRadioTable[] =
    L"<table width='100%' border='0' cellspacing='1' cellpadding='0' style='margin-top:2px;padding:5px;'>";
const wchar_t kCheckTable[] =
    L"<table width=\"100%\" border=\"0\" cellspacing=\"1\" cellpadding=\"0\" style=\"margin-top:2px;padding:5px;\">";
const wchar_t kRadioOptionOpen[] =
    L"<tr><td style='height:20px;vertical-align:middle;padding-top:3px;font-size:28pt;'>";
const wchar_t kCheckOptionOpen[] = L"<tr><td style=\"height:20px;vertical-align:middle;\">";
const wchar_t kRadioLabelCell[] =
    L"</td><td style='width:98%;vertical-align:middle;padding-top:1px;padding-left:2px;'>";
const wchar_t kCheckLabelCell[] =
    L"</td><td style=\"width:98%;vertical-align:middle;padding-top:3px;padding-left:2px;\">";
const wchar_t kLabelOpen[] = L"<span style='vertical-align:center;margin-top:4px;font-size:9.5pt; '>";
const wchar_t kChoiceClose[] = L"</table></div></td></tr>";

// The inner div has the id "caption", so RefreshCaptions can find and rewrite a section heading
// like the caption of any field row.
const wchar_t kHeaderCell[] =
    L"<td style='vertical-align:middle;padding:10px;font-family:Verdana,Tahoma;font-size:9pt; font-weight:700; "
    L"color:#F7F7FF;background-color:#0070C0;'><div id='caption' style='padding:5px;padding-top:2px;'>";
// The hidden input has no name and is neither text, radio nor checkbox, so CollectAnswers passes
// over it.
const wchar_t kHeaderClose[] = L"&nbsp;</div><input type='hidden' value=''/></td></tr>";

// Captions that get the company search link as they stand, blanks removed.
const wchar_t* const kSearchCaptions[] = {L"Название", L"Названиебанка", L"вбанке"};
// The person caption gets it only while one of these questions of the page
// says the person is an entrepreneur.
const wchar_t kPersonCaption[] = L"Ф.И.О.";
// Compared exactly with the question's name, blanks included, unlike the captions above, which are
// compared with blanks removed.
const wchar_t* const kPersonKindQuestions[] = {L"тип физлица1", L"тип физлица2", L"тип1", L"тип2"};
// A word stem looked for anywhere in the answer, so different endings match. Find compares case,
// so the stem has to appear in lower case.
const wchar_t kEntrepreneur[] = L"предпринимател";

// The script that a picker button or a double click runs: the picker's text,
// when there is one, goes into field i and is reported as a change.
void AppendPickerCall(CString& html, const wchar_t* event, const wchar_t* method, const CString& name, int i,
                      int page) {
    // For a date question in field 3 of page 2 this gives onclick='{ var myval =
    // window.external.OnClickCalendar("name"); if( myval != "" ) {
    // document.getElementById(3).value=myval;window.external.OnChangeControl(2);}}'. An empty
    // result leaves the field as it was and reports nothing. The attribute is in single quotes, so
    // the script may use only double quotes.
    AppendAll(html, std::wstring_view(event), L"='{ var myval = window.external.", std::wstring_view(method), L"(\"", EscapeScriptStringInAttribute(name),
              L"\"); if( myval != \"\" ) { document.getElementById(");
    AppendInteger(html, i);
    html += L").value=myval;window.external.OnChangeControl(";
    AppendInteger(html, page);
    html += L");}}' ";
}

// The default serves the text kinds without a picker of their own, which therefore open the plain
// list.
const wchar_t* PickerMethod(WORD kind) {
    switch (kind) {
    case kQuestionDate: return L"OnClickCalendar";
    case kQuestionNumber: return L"OnClickCalculator";
    case kQuestionListDb: return L"OnClickListDb";
    default: return L"OnClickList";
    }
}

// The opening of row i: "<tr id='tr" i "' style='" and what the state adds.
void AppendRowOpen(CString& html, int i, const wchar_t* hidden, const wchar_t* shown, bool isHidden) {
    // RowQuestion reads the index back from this id. The hidden and shown texts must each finish
    // the style attribute and close the tag, because nothing is added after them here.
    html += L"<tr id='tr";
    AppendInteger(html, i);
    html += L"' style='";
    html += isHidden ? hidden : shown;
}

} // namespace

bool IsTextQuestion(WORD kind) {
    // Relies on the numeric order of the kinds: a new kind numbered up to kQuestionListOther
    // becomes a text question here, and so in storing answers, in HeldBackAnswers and in the
    // unread lines.
    return kind <= kQuestionListOther || kind == kQuestionListLine;
}

// For these kinds the answer lives in the options' m_nSelected, and CollectAnswers also joins the
// checked texts into the question's m_strValue.
bool IsChoiceQuestion(WORD kind) { return kind == kQuestionCheckBoxes || kind == kQuestionRadioButtons; }

// --- Escaping ------------------------------------------------------------------

CString EscapeTextAreaContent(const CString& text) {
    // An HTML parser drops one line break directly after the textarea tag. An answer that starts
    // with a break gets an extra one to lose: "\nabc" is written as "\n\nabc" and reads back as
    // "\nabc".
    const wchar_t first = text.GetAt(0);
    if (first == L'\n' || first == L'\r') return L"\n" + EscapeHtmlText(text);
    return EscapeHtmlText(text);
}

// The browser undoes the layers from the outside in, first HTML and then script, so the script
// escaping has to be applied first. In the other order the HTML decoding could bring back a bare
// quote that ends the string.
CString EscapeScriptStringInAttribute(const CString& text) { return EscapeHtmlText(EscapeScriptString(text)); }

// Returns the inside of a string literal; the caller adds the quotes, and either sort will do
// because both are escaped. Each source character is handled once, so the added backslashes are
// not escaped again.
CString EscapeScriptString(const CString& text) {
    CString script;
    for (wchar_t ch : text.str()) {
        switch (ch) {
        case L'\\': script += L"\\\\"; break;
        case L'"': script += L"\\\""; break;
        case L'\'': script += L"\\'"; break;
        case L'\n': script += L"\\n"; break;
        case L'\r': script += L"\\r"; break;
        // Script engines before ES2019 treat U+2028 and U+2029 as line ends, which would break off
        // the literal.
        case L'\u2028': script += L"\\u2028"; break;
        case L'\u2029': script += L"\\u2029"; break;
        default:
            // The remaining control characters become two hex digits: a tab is written as \x09.
            // Line feed and carriage return never get here, as they have their own cases above.
            if (ch < 0x20) {
                CString code;
                code.Format(L"\\x%02X", static_cast<unsigned>(ch));
                script += code;
            } else {
                script += ch;
            }
            break;
        }
    }
    return script;
}

// --- The rows ------------------------------------------------------------------

CInterviewFormBuilder::CInterviewFormBuilder(CKveldDoc& doc, int section, bool showFindByINN)
    : m_doc(doc),
      m_nSection(section),
      m_bShowFindByINN(showFindByINN),
      m_parser(std::make_unique<CParser>(&doc)),
      m_heldBack(HeldBackAnswers(doc, section)) {}

// Must be called while the field's tag is still open, straight after its id, because for a
// held-back answer it writes attributes into html as well as returning the shortened text. An
// index outside m_heldBack gives the full answer.
CString CInterviewFormBuilder::ShownAnswer(int i, const CString& answer, CString& html) const {
    if (i < 0 || static_cast<size_t>(i) >= m_heldBack.size() || !m_heldBack[static_cast<size_t>(i)]) return answer;
    html += L" readonly class='";
    // The class is what protects the stored answer: TextFieldQuestion skips fields that carry it,
    // so the shortened text is not read back over the full one.
    html += kHeldBackClass;
    html += L"'";
    return answer.Left(kHeldBackShown) + L"…";
}

// Defined here, where Parser.h makes CParser complete, as deleting it through the unique_ptr
// requires.
CInterviewFormBuilder::~CInterviewFormBuilder() = default;

CString CInterviewFormBuilder::ExpandText(const CString& text) {
    // Only text with an opening brace goes to the parser; the rest is returned unchanged.
    // RefreshCaptions uses the same test to decide which captions may have changed.
    if (text.Find(L'{') < 0) return text;
    return m_parser->Parse(text);
}

const CPar* CInterviewFormBuilder::Question(int i) const {
    // m_nSection counts from 0. A missing page gives null, which the row builders turn into an
    // empty string.
    const CRaz* page = m_doc.m_body.m_shellInterview.GetRaz(m_nSection);
    return page ? page->GetPar(i) : nullptr;
}

// The key is the expanded caption without spaces, so "Название банка" matches the entry
// "Названиебанка". The match is on the whole caption, not on a part of it.
bool CInterviewFormBuilder::WantsSearchLink(const CString& key) const {
    if (!m_bShowFindByINN) return false;
    for (const wchar_t* caption : kSearchCaptions)
        if (key == caption) return true;
    if (key != kPersonCaption) return false;
    const CRaz* page = m_doc.m_body.m_shellInterview.GetRaz(m_nSection);
    // The null test sits in the loop condition, so a missing page simply means no link. Name and
    // answer must match in the same question; one such question is enough.
    for (int q = 0; page && q < page->GetParCount(); ++q) {
        const CPun& header = page->GetPar(q)->m_header;
        for (const wchar_t* name : kPersonKindQuestions)
            if (header.m_strName == name && header.m_strValue.Find(kEntrepreneur) >= 0) return true;
    }
    return false;
}

CString CInterviewFormBuilder::BuildQuestionCaption(int i) {
    const CPar* question = Question(i);
    if (!question) return CString();
    CString caption = ExpandText(question->m_header.m_strCaption);
    CString key = caption;
    key.Remove(L' ');
    CString html = L"<div id='caption' style='";
    // A caption of nothing but spaces also counts as empty. The div is hidden rather than left
    // out, so the row keeps its caption element.
    if (key.IsEmpty()) html += L"display:none; ";
    html += kCaptionStyle;
    if (WantsSearchLink(key)) {
        // kCaptionStyle appears twice when there is a link: once to finish the div's tag, once to
        // finish the tag of the cell holding the caption. The search call receives the question's
        // name, not its caption.
        AppendAll(html, kSearchOpen, kCaptionStyle, caption, kSearchMiddle,
                  EscapeScriptStringInAttribute(question->m_header.m_strName), kSearchClose);
    } else {
        html += caption;
    }
    html += L"</div>";
    return html;
}

const CPun* CInterviewFormBuilder::OpenFieldRow(CString& html, int i, std::wstring_view cell, std::wstring_view frame,
                                                std::wstring_view field) {
    // On success html ends right after the id's digits with the tag still open, as in "<input
    // id=3". The id has no quotes, so whatever the caller adds next must begin with a space. For a
    // missing question html stays untouched and null is returned.
    const CPar* question = Question(i);
    if (!question) return nullptr;
    // A hidden question still gets its full row, so RefreshRowVisibility can show it later by
    // clearing the display style, without building the page again.
    AppendRowOpen(html, i, L"display:none;'>", L"'>", question->m_header.m_nState == 1);
    AppendAll(html, cell, BuildQuestionCaption(i), frame, field);
    AppendInteger(html, i);
    return &question->m_header;
}

CString CInterviewFormBuilder::BuildEditRow(int i) {
    CString html;
    const CPun* header = OpenFieldRow(html, i, kEditCell, kEditFrame, L"<input id=");
    if (!header) return CString();
    const CString answer = ShownAnswer(i, header->m_strValue, html);
    // The calls to window.external take page numbers from 1, while m_nSection counts from 0.
    const int page = m_nSection + 1;
    // The page number goes into each gap between the pieces, so all four events (key, paste, cut,
    // property change) report the same page.
    AppendAround(html, page, L" onkeyup='{window.external.OnChangeEditControl(",
                 L");}' onpaste='window.external.OnChangeEditControl(", L")' oncut='window.external.OnChangeEditControl(",
                 L")' onpropertychange='window.external.OnChangeEditControl(", L")' ");
    AppendAround(html, i, kEditInputStyle, L"' value='");
    AppendAll(html, EscapeHtmlText(answer), L"'/></td>", kSideButton);
    // The picker call belongs to the side button's cell, whose tag kSideButton left open; the
    // input itself has only the change events.
    AppendPickerCall(html, L"onclick", PickerMethod(header->m_nType), header->m_strName, i, page);
    html += kSideButtonEnd;
    return html;
}

CString CInterviewFormBuilder::BuildMemoRow(int i) {
    CString html;
    const CPun* header = OpenFieldRow(html, i, kMemoCell, kMemoFrame, L"<textarea id=");
    if (!header) return CString();
    const CString answer = ShownAnswer(i, header->m_strValue, html);
    const int page = m_nSection + 1;
    AppendAround(html, page, kMemoStyle, L")' onpaste='window.external.OnChangeEditControl(",
                 L")' oncut='window.external.OnChangeEditControl(", L")' ");
    // A memo has no side button, so a double click in the text area opens the list picker instead.
    AppendPickerCall(html, L"ondblclick", L"OnClickList", header->m_strName, i, page);
    html += L"rows='5' name='id";
    AppendInteger(html, i);
    // HTML ignores the slash in a textarea's opening tag, so the answer that follows is still its
    // content and the closing tag is needed.
    AppendAll(html, L"'/>", EscapeTextAreaContent(answer), L"</textarea></div></td></tr>");
    return html;
}

CString CInterviewFormBuilder::BuildChoiceRow(int i, bool radio) {
    const CPar* question = Question(i);
    if (!question) return CString();
    const CPun& header = question->m_header;
    const int page = m_nSection + 1;
    CString html;
    // The row's style text ends with the tag closed, so the cell can follow at once. Only state 1
    // hides the row, and the condition passes write just 0 and 1.
    AppendRowOpen(html, i, L"display:none;'> ", L"'> ", header.m_nState == 1);
    AppendAll(html, L"<td>", BuildQuestionCaption(i), kChoiceFrame);
    html += radio ? kRadioTable : kCheckTable;
    for (int j = 0; j < question->GetPunCount(); ++j) {
        const CPun& option = *question->GetPun(static_cast<WORD>(j));
        // Expanded once and used twice: escaped as the input's value, which CollectAnswers stores
        // as the answer, and as it stands for the visible label.
        const CString text = ExpandText(option.m_strValue);
        const bool chosen = option.m_nSelected == 1;
        html += radio ? kRadioOptionOpen : kCheckOptionOpen;
        html += L"<input onclick='window.external.OnChangeControl(";
        AppendInteger(html, page);
        html += radio ? L")' type='radio' name='" : L")' type='checkbox' name='";
        // The name is the bare question index and the class is the option index, so option 1 of
        // question 4 has name='4' class='1'. CollectAnswers finds the option by this pair, and the
        // shared name also makes the radio buttons exclude one another.
        AppendInteger(html, i);
        html += L"' class='";
        AppendInteger(html, j);
        AppendAll(html, L"' value='", EscapeHtmlText(text), L"' ");
        html += chosen ? L"checked />" : L"/>";
        html += radio ? kRadioLabelCell : kCheckLabelCell;
        html += kLabelOpen;
        // Options that are not chosen have a grey label; the matching closing tag below depends on
        // the same flag.
        if (!chosen) html += L"<font color='#666666'>";
        html += text;
        if (!chosen) html += L"</font>";
        html += L"</span><br/></td>";
    }
    html += kChoiceClose;
    return html;
}

CString CInterviewFormBuilder::BuildRadioRow(int i) { return BuildChoiceRow(i, true); }
CString CInterviewFormBuilder::BuildCheckRow(int i) { return BuildChoiceRow(i, false); }

CString CInterviewFormBuilder::BuildHeaderRow(int i) {
    const CPar* question = Question(i);
    if (!question) return CString();
    CString html;
    // Any state other than 0 hides a heading, the same test as in RefreshRowVisibility.
    AppendRowOpen(html, i, L"display:none;'>", L"display:run-in;'>", question->m_header.m_nState != 0);
    AppendAll(html, kHeaderCell, ExpandText(question->m_header.m_strCaption), kHeaderClose);
    return html;
}

CString CInterviewFormBuilder::BuildRow(int i) {
    const CPar* question = Question(i);
    if (!question) return CString();
    const WORD kind = question->m_header.m_nType;
    // Tested before the general text test, so that a memo gets its text area even where its kind
    // also counts as a text question.
    if (kind == kQuestionMemo) return BuildMemoRow(i);
    if (IsTextQuestion(kind)) return BuildEditRow(i);
    if (kind == kQuestionCheckBoxes) return BuildCheckRow(i);
    if (kind == kQuestionRadioButtons) return BuildRadioRow(i);
    if (kind == kQuestionSectionCaption) return BuildHeaderRow(i);
    // Other kinds produce no row, but their index is not reused: the rows after them keep their
    // own question numbers in their ids.
    return CString();
}

// --- The line under an answer the document cannot read ----------------------------

CString UnreadAnswerLine(const CString& answer) {
    // Plain text, not yet escaped; UnreadAnswerLinesScript escapes it for the script string.
    return L"Документ не может прочесть ответ «" + answer +
           L"»: в документе он показан красным, а в условиях сравнивается как текст.";
}

CString UnreadAnswerLinesScript(const CKveldDoc& doc, int n, const std::vector<CString>& unread) {
    // Page numbers count from 1 here. A number out of range or a page that does not exist gives an
    // empty script.
    const CRaz* page = n >= 1 && n <= kMaxInterviewPage ? doc.m_body.m_shellInterview.GetRaz(n - 1) : nullptr;
    if (page == nullptr) return CString();
    // Both sides are trimmed before comparing, so " 12 " matches "12". The parameter and the loop
    // variable are copies because Trim changes the string it is called on.
    const auto isUnread = [&unread](CString answer) {
        answer.Trim();
        for (CString value : unread)
            if (value.Trim() == answer) return true;
        return false;
    };
    // Each text field with its line, or null: the line is a div after the
    // field, made when first needed.
    CString script = L"(function(lines){for(var id in lines){var field=document.getElementById(id);"
                     L"if(!field)continue;var line=document.getElementById('unread'+id);"
                     L"if(!lines[id]){if(line)line.parentNode.removeChild(line);continue;}"
                     L"if(!line){line=document.createElement('div');line.id='unread'+id;"
                     L"line.style.cssText='color:#C00000;font-size:90%;padding-top:2px;';"
                     L"field.parentNode.insertBefore(line,field.nextSibling);}"
                     L"line.textContent=lines[id];}})({";
    bool first = true;
    for (int i = 0; i < page->GetParCount(); ++i) {
        const CPun& header = page->GetPar(i)->m_header;
        // Choice questions and headings have no field whose id is the bare index, so they get no
        // entry.
        if (!IsTextQuestion(header.m_nType)) continue;
        if (!first) script += L",";
        first = false;
        script += L"'";
        AppendInteger(script, i);
        script += L"':";
        // Readable and empty answers are sent as null rather than left out: the script removes a
        // line left from an earlier run only for ids it is given. With questions 0 and 3 the map
        // looks like {'0':null,'3':'...'}.
        script += isUnread(header.m_strValue) && !header.m_strValue.IsEmpty()
                      ? L"'" + EscapeScriptString(UnreadAnswerLine(header.m_strValue)) + L"'"
                      : CString(L"null");
    }
    // Closes the object literal and the call that the script's opening text began.
    script += L"});";
    return script;
}

// --- The page --------------------------------------------------------------------

CString GetInterviewPageBody(CKveldDoc& doc, int n, const PageSwitches& switches, const RenderOptions& options) {
    if (n < 1 || n > kMaxInterviewPage) return GetDocumentHtml(doc, FALSE, options);
    CString html;
    html += kBodyOpen;
    html += switches.panesSeparated ? kContentSeparated : kContentJoined;
    html += kQuestionsOpen;
    // A page number within the limit but past the last page still gives the frame, with an empty
    // question table.
    if (n <= doc.m_body.m_shellInterview.GetRazCount()) {
        // The page is one build: its captions' and options' expansions count
        // against one bound.
        const BuildBound bound(doc);
        // One builder serves the whole page, because it decides on construction which answers are
        // held back, and that depends on the total length of all the page's texts.
        CInterviewFormBuilder builder(doc, n - 1, switches.showFindByINN);
        const int count = doc.m_body.m_shellInterview.GetRaz(n - 1)->GetParCount();
        for (int i = 0; i < count; ++i) html += builder.BuildRow(i);
    }
    html += kQuestionsClose;
    html += switches.panesSeparated ? kSpacerSeparated : kSpacerJoined;
    html += kBodyClose;
    return html;
}

CString GetPageHtml(CKveldDoc& doc, int n, const PageSwitches& switches, const RenderOptions& options) {
    // Tested here as well as in GetInterviewPageBody; otherwise the document's own HTML would be
    // wrapped in the interview's head and body.
    if (n < 1 || n > kMaxInterviewPage) return GetDocumentHtml(doc, FALSE, options);
    CString html;
    AppendAll(html, kPageHead, kPageBody, GetInterviewPageBody(doc, n, switches, options), kPageEnd);
    return html;
}
