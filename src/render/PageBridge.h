// The window.external bridge of the generated pages, without a window.
//
// HOW THE DESKTOP USES IT
//
// Make one CPageBridge per pane, bound to that pane's document and kind
// (data-entry, document, menu), and destroy it with the pane. A call never
// reaches another document or pane than the one its bridge was made for. The
// bridge holds a reference to the document: the document must outlive its
// panes' bridges.
//
//     CPageBridge bridge(doc, PaneKind::DataEntry, [this] { return PageSwitches{panesShown, findByInn}; });
//
// Each script call `window.external.Name(args...)` arrives as the JSON text
// that the page's script (src/app/bridge.js) hands to window.prompt:
//
//     std::optional<BridgeCall> call = ParseBridgeCall(jsonFromPrompt, &error);
//     BridgeReply reply = bridge.Handle(*call);
//     ... the desktop does reply.request, the edits of its other panes, the
//         refresh, and keeps the crash copy when reply.documentChanged ...
//     std::string answer = ScriptReplyJson(reply);   // back to the script
//
// HandleJson does the same in one step for a caller with no desktop (the
// tests, the fuzz target, the benchmark): requests stay unanswered.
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
// The reply to the script (UTF-8 JSON object, ScriptReplyJson):
//     {"result": true | 12 | "text",           left out: the call returns undefined
//      "edits": [...]}                         left out when there are none
// an edit of the calling page being one of
//     {"element": 5, "html": "..."}            inner HTML of element 5 of the snapshot
//     {"element": 2, "display": "none"}        its style.display ("" shows it)
//     {"body": "..."}                          the body's new HTML, patched in
// HTML mended for Chromium as every page the panes show (PageCompat.h).
//
// BridgeReply, what the desktop does besides: edits of type Page, and Body
// edits of another pane than the caller, go to the panes of the caller's own
// window ("zoom": the zoom setting the pane takes with a new page).
// refreshDocument: the document pane of this window should show the document
// rebuilt from the new answers (GetDocumentPaneHtml); a request, not an order
// to rebuild now: coalesce a burst of them into one rebuild after the typing
// stops. reloadDocumentPane: the library document's pane is rebuilt in full
// at once, whether shown or not. documentChanged: the call changed the
// document's answers (the crash copy is due). log: lines for the program's
// log (a call refused for its arguments).
//
// "request": the call asks the desktop for something only it can do. Do it
// inside the call (modal dialogs may open), then return to the script the
// text it gives instead of "result": the pickers (SnippetList, Calendar,
// Calculator, FindData) get the question name in "text" and give the chosen
// text or "" when cancelled; Print (print the document) and OpenTemplate
// (open or activate the library template whose link is in "text") give
// nothing, and "result" stands.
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
// for the caller; doc.m_nCurPage becomes n), PutZoomNumber(percent) (the
// print preview's zoom, in the reply for the desktop to store), GetMyHeader(n), GetMyFooter(n) and GetPageParam(n) (the
// printed sheet's header, footer and page parameter, PrintedPage.h), and the
// requests above. Every other name does nothing.
//
// A call whose arguments are missing or of the wrong type does nothing: the
// reply says so in "log" and returns what a call of that name returns when
// it does nothing. Unknown names are harmless. A property read (the script
// reads a name without calling it) runs nothing and gives what the table
// gives.
#pragma once

#include "platform/CString.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

class CKveldDoc;

// The largest call a page may pass to the program (its name, arguments and
// the page's fields, as the page's script writes them in JSON). The answers
// of one interview page go in one call, so a page holds its answers to
// kPageAnswersLimit characters, as a call writes them: a page is built with
// the longest answers left out of the call (shown read-only, never read
// back, kept as stored) until the rest fits (InterviewPage.h,
// HeldBackAnswers). What the user types or pastes into a page beyond it is
// refused by the page's script before it is sent.
inline constexpr std::size_t kBridgeCallLimit = 16u * 1024u * 1024u;
inline constexpr std::size_t kPageAnswersLimit = kBridgeCallLimit - 256u * 1024u;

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

// The pane a bridge serves. The data-entry and document pages share one
// method table, the menu page has its own.
enum class PaneKind { DataEntry, Document, Menu };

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
        InnerHtml,     // element `element` of the caller's snapshot gets `text` as inner HTML
        StyleDisplay,  // element `element` of the caller's snapshot gets `text` as style.display
        Body,          // the body of the target pane's page gets `text` as inner HTML
        Page,          // the target pane loads `text` as a whole new page, with `zoom`
    };
    Kind kind = Kind::InnerHtml;
    EditTarget target = EditTarget::Caller;
    int element = -1;
    CString text;
    PaneZoom zoom = PaneZoom::Interview;
};

// What only the desktop can do for a call (see the top of this file).
struct HostRequest {
    enum class Kind { SnippetList, Calendar, Calculator, FindData, OpenTemplate, Print };
    Kind kind = Kind::Print;
    CString text;  // question name or library link
};

struct BridgeReply {
    BridgeValue result;  // returned to the script (monostate: undefined)
    std::vector<PageEdit> edits;
    bool refreshDocument = false;     // deferred: coalesce into one rebuild
    bool reloadDocumentPane = false;  // at once, in full
    bool documentChanged = false;     // the answers changed
    std::optional<int> previewZoom;   // the print preview's zoom the page chose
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

class CPageBridge {
public:
    using SwitchesSource = std::function<PageSwitches()>;

    // Without a source of switches the panes are joined and the search
    // links are off.
    CPageBridge(CKveldDoc& doc, PaneKind pane, SwitchesSource switches = {});

    BridgeReply Handle(const BridgeCall& call);
    // The call's JSON text to the script's reply, as the desktop answers
    // when it has nothing to do for the call (see the top of this file); an
    // unreadable call gets "" (undefined in the script) and a line in `log`,
    // as do refused ones.
    std::string HandleJson(std::string_view callJson, std::vector<CString>* log = nullptr);

    CKveldDoc& Document() const { return m_doc; }
    PaneKind Pane() const { return m_pane; }
    PageSwitches Switches() const;

private:
    // `run`: the method runs after the property part (a call); without it
    // only the property part is done (a read).
    BridgeReply InvokeDataEntry(int id, bool run, const BridgeCall& call);
    BridgeReply InvokeMenu(int id, bool run, const BridgeCall& call);

    CKveldDoc& m_doc;
    PaneKind m_pane;
    SwitchesSource m_switches;
};

// The text the document pane of a window shows: the document for the screen.
CString GetDocumentPaneHtml(CKveldDoc& doc);

// The wire between the page's script and the program (UTF-8 JSON, see the
// top of this file). ParseBridgeCall returns nothing for a text that is not
// a JSON object of the call's shape.
std::optional<BridgeCall> ParseBridgeCall(std::string_view json, CString* error = nullptr);
// The reply as the script applies it: the result and the edits of the
// calling page (InnerHtml, StyleDisplay, and Body with the target Caller).
std::string ScriptReplyJson(const BridgeReply& reply);
// The page script's report of where its focus went (on every focus
// change): a JSON object {"editable": bool, "id": text, "page": snapshot},
// read once here for the pane and its window. A member missing or of
// another type reads as not editable, no id, no page; a text that is not a
// JSON object as all three.
struct FocusReport {
    bool editable = false;             // the focus is in a text field
    CString id;                        // the focused element's id
    std::optional<PageSnapshot> page;  // left out when the page was too large
};
FocusReport ParseFocusReport(std::string_view json);
// What the script reads out of such a text; nothing for any other text.
struct ScriptReply {
    BridgeValue result;            // monostate: undefined
    std::vector<PageEdit> edits;   // of the caller: InnerHtml, StyleDisplay, Body
};
std::optional<ScriptReply> ParseScriptReply(std::string_view json);
