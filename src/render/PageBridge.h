// The window.external bridge of the generated pages, without a window.
//
// HOW THE DESKTOP USES IT
//
// Make one CPageBridge per pane, bound to that pane's document and kind
// (data-entry, document, menu, print template), and destroy it with the pane.
// A call never reaches another document or pane than the one its bridge was
// made for. The bridge holds a reference to the document: the document must
// outlive its panes' bridges.
//
//     CPageBridge bridge(doc, PaneKind::DataEntry, [this] { return PageSwitches{panesShown, findByInn}; });
//
// Each script call `window.external.Name(args...)` arrives as the JSON text
// that the injected script hands to window.prompt; the reply is JSON as well:
//
//     std::string reply = bridge.HandleJson(jsonFromPrompt);
//
// or, when the desktop decodes the call itself, bridge.Handle(BridgeCall).
//
// The call (UTF-8 JSON object):
//     {"method": "OnChangeEditControl",        name as the script wrote it
//      "args": [1],                            numbers, texts, true/false, null
//      "get": false,                           true for a property read (no call)
//      "page": {"elements": [...], "active": 3},
//      "dataEntryPage": {...}}                 optional, see LoadInterviewPage
// "page" is the snapshot of the calling page: every INPUT, every TEXTAREA and
// every other element that has an id, in document order
// (document.querySelectorAll('input,textarea,[id]')), each as
//     {"tag": "INPUT", "type": "text", "id": "0", "name": "id0",
//      "class": "", "checked": false, "value": "..."}
// (tag as tagName gives it, value as the element's live .value, "" where
// there is none); "active" is the index of document.activeElement in
// "elements", -1 when it is not one of them. Keep the element list: edits
// name elements by their index in it. A call that needs no page may send
// "page": null or leave it out.
//
// The reply (UTF-8 JSON object):
//     {"result": true | 12 | "text" | null,    what the call returns to the script
//      "edits": [...],                         apply in order
//      "refreshDocument": false,               see below
//      "reloadDocumentPane": false,
//      "request": {"kind": "calendar", "text": "Дата", "number": 0},   optional
//      "log": ["..."]}                         lines for the program's log
// An edit is one of
//     {"op": "innerHtml", "element": 5, "html": "..."}   element of the snapshot
//     {"op": "display", "element": 2, "value": "none"}   its style.display ("" shows it)
//     {"op": "body", "target": "caller", "html": "..."}  body.innerHTML of a pane
//     {"op": "page", "target": "dataEntry", "html": "...", "zoom": "interview"}
//                                                        a whole new page in a pane
// with "target" one of "caller", "dataEntry", "document", "menu" (the panes
// of the caller's own document window) and "zoom" one of "interview",
// "document", "menu" (the zoom setting the pane takes with the page).
//
// "refreshDocument": the document pane of this window should show the
// document rebuilt from the new answers (GetDocumentPaneHtml). It is a
// request, not an order to rebuild now: coalesce a burst of them into one
// rebuild after the typing stops. "reloadDocumentPane": the library
// document's pane is rebuilt in full at once, whether shown or not.
//
// "request": the call asks the desktop for something only it can do. Do it
// inside the call (modal dialogs may open), then return to the script the
// text it gives instead of "result": the pickers ("snippetList",
// "calendar", "calculator", "findData") get the question name in "text" and
// give the chosen text or "" when cancelled; "header", "footer" and
// "pageParam" get the printed page or parameter number in "number" and give
// their text; "print" (print the document through the print template) and
// "openTemplate" (open or activate the library template whose link is in
// "text") give nothing, and "result" stands.
//
// The pages themselves come from InterviewPage.h and DocumentRenderer.h:
//     data-entry pane: GetPageHtml(doc, doc.m_nCurPage, switches)
//                      (an interview page, or the document for page 0)
//     menu pane:       GetMenuHtml(doc, doc.m_nCurPage, switches.panesSeparated)
//     document pane:   GetDocumentPaneHtml(doc)
// Before the data-entry pane replaces its page for any other reason than a
// call (printing, the panel switch, the document pane's page toggle), read
// the page shown back with CollectAnswers(doc, doc.m_nCurPage, snapshot)
// when a snapshot is at hand. The page texts are the engine's own; what
// Chromium needs beyond them (a standards-mode doctype, an input listener
// in place of onpropertychange) is added where the page is served.
//
// Which methods act: OnChangeEditControl(page) (typing: the focused field is
// stored, captions and row visibility come back as edits, refreshDocument
// while the panes are separated), OnChangeControl(page) (a click or a
// picker's value: every field read back, a new body for the caller,
// refreshDocument, or reloadDocumentPane in the library), the menu's
// LoadInterviewPage(n) (a new page for the data-entry pane and a new menu
// for the caller; doc.m_nCurPage becomes n), PutZoomNumber(percent) (stored
// in the settings), and the requests above. Every other name does nothing.
//
// A call whose arguments are missing or of the wrong type does nothing: the
// reply says so in "log" and returns what a call of that name returns when
// it does nothing. Unknown names are harmless (they resolve to id 68). A
// malformed JSON text gives an empty reply with a log line.
#pragma once

#include "platform/CString.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

class CKveldDoc;

// One value crossing the bridge: nothing (undefined in the script), a truth
// value, a whole number, another number or a text.
using BridgeValue = std::variant<std::monostate, bool, int, double, CString>;

// One element of a page as the script sees it.
struct PageElement {
    CString tag;        // tagName; letter case does not matter
    CString type;       // the "type" attribute of an INPUT
    CString id;         // the "id" attribute
    CString name;       // the "name" attribute
    CString className;  // the class name
    bool checked = false;
    CString value;      // the live value of an INPUT or TEXTAREA
};

// The fields of a page at the moment of a call.
struct PageSnapshot {
    std::vector<PageElement> elements;  // INPUT, TEXTAREA and elements with an id, in document order
    int active = -1;                    // index of the focused element in `elements`, -1 none
};

// The pane a bridge serves. The data-entry, document and print template pages
// share one method table, the menu page has its own.
enum class PaneKind { DataEntry, Document, Menu, PrintTemplate };

// The window's switches that decide what a page holds.
struct PageSwitches {
    bool panesSeparated = false;  // the document pane is shown beside the interview
    bool showFindByINN = false;   // the company search links are wanted
};

// Where an edit goes: the calling page, or a pane of the same document window.
enum class EditTarget { Caller, DataEntryPane, DocumentPane, MenuPane };
// The zoom setting a pane takes with a new page.
enum class PaneZoom { Interview, Document, Menu };

struct PageEdit {
    enum class Kind {
        InnerHtml,  // element `element` of the caller's snapshot gets `text` as inner HTML
        Display,    // element `element` of the caller's snapshot gets `text` as style.display
        Body,       // the body of the target pane's page gets `text` as inner HTML
        Page,       // the target pane loads `text` as a whole new page, with `zoom`
    };
    Kind kind = Kind::InnerHtml;
    EditTarget target = EditTarget::Caller;
    int element = -1;
    CString text;
    PaneZoom zoom = PaneZoom::Interview;
};

// What only the desktop can do for a call (see the top of this file).
struct HostRequest {
    enum class Kind { SnippetList, Calendar, Calculator, FindData, OpenTemplate, Print, Header, Footer, PageParam };
    Kind kind = Kind::Print;
    CString text;    // question name or library link
    int number = 0;  // printed page or page parameter
};

struct BridgeReply {
    BridgeValue result;  // returned to the script (monostate: undefined)
    std::vector<PageEdit> edits;
    bool refreshDocument = false;     // deferred: coalesce into one rebuild
    bool reloadDocumentPane = false;  // at once, in full
    std::optional<HostRequest> request;
    std::vector<CString> log;
};

struct BridgeCall {
    CString method;
    std::vector<BridgeValue> args;
    bool propertyRead = false;  // the script read the name without calling it
    PageSnapshot page;          // the calling page
    // The page shown in the data-entry pane of the same window, when the
    // desktop has it at hand; read back before a menu click changes the page.
    // Without it the answers that page's own calls stored stand.
    std::optional<PageSnapshot> dataEntryPage;
};

// The dispatch ids of the method names.
constexpr int kUnknownMethodId = 68;
// The id of a method name for a pane kind: the exact, case-sensitive name of
// the table, or kUnknownMethodId.
int GetMethodId(PaneKind pane, const CString& name);

// Invoke flags, as a script engine sets them: a call sets both.
constexpr unsigned kInvokeMethod = 1;
constexpr unsigned kInvokePropertyGet = 2;

class CPageBridge {
public:
    using SwitchesSource = std::function<PageSwitches()>;

    // Without a source of switches the panes follow g_pMainFrame and the
    // search links are off.
    CPageBridge(CKveldDoc& doc, PaneKind pane, SwitchesSource switches = {});

    BridgeReply Handle(const BridgeCall& call);
    // The same over the JSON texts described at the top of this file.
    std::string HandleJson(std::string_view callJson);

    // The id-level entry: the property part and the method part of one
    // invocation, as the flags ask.
    BridgeReply Invoke(int id, unsigned flags, const BridgeCall& call);

    CKveldDoc& Document() const { return m_doc; }
    PaneKind Pane() const { return m_pane; }
    PageSwitches Switches() const;

private:
    BridgeReply InvokeDataEntry(int id, unsigned flags, const BridgeCall& call);
    BridgeReply InvokeMenu(int id, unsigned flags, const BridgeCall& call);

    CKveldDoc& m_doc;
    PaneKind m_pane;
    SwitchesSource m_switches;
};

// The text the document pane of a window shows: the document for the screen.
CString GetDocumentPaneHtml(CKveldDoc& doc);

// JSON codec of the call and the reply (UTF-8). ParseBridgeCall returns
// nothing for a text that is not a JSON object of that shape.
std::optional<BridgeCall> ParseBridgeCall(std::string_view json, CString* error = nullptr);
std::string BridgeReplyToJson(const BridgeReply& reply);
