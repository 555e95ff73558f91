// The synchronous window.external of the panes' pages.
//
// A script injected before any page script runs (document creation, main
// world, every frame) defines window.external on pages of the program's own
// scheme as a Proxy: any method name becomes a call that passes the name, the
// arguments and a snapshot of the page to window.prompt with the bridge
// marker. The pane's page answers the prompt on the user-interface thread
// (QWebEnginePage::javaScriptPrompt) with a reply; the script applies the
// reply's edits to the page and returns its result to the caller, so page
// scripts use the result on their next line and modal dialogs may open inside
// a call.
//
// The script is src/app/bridge.js, built into the program as a resource;
// the call it sends and the reply it applies are the JSON texts of
// render/PageBridge.h (ParseBridgeCall, ScriptReplyJson), which BridgeHost
// answers.
//
// The script also mends what the pages expect of the old browser: every
// change of a field's text (typing, a paste or a cut from the menu, a drop,
// an input method) fires the field's onpropertychange handler (an "input"
// listener), and a multi-line field, which has none, its key-up handler, so
// that every edit reaches the answer at once; and it tells the pane whether
// the focus is in a text field (for the context menu and Ctrl+X).
#pragma once

#include <QString>
#include <QWebEngineScript>

#include <vector>


// The marker that tells the bridge's prompts from a page's own prompts.
inline constexpr char kBridgeMarker[] = "ordovell-bridge:1";
inline constexpr char kFocusMarker[] = "ordovell-focus:1";
// A call longer than kBridgeCallLimit characters is not sent: the script
// passes its length under this marker instead, and the program refuses it.
inline constexpr char kTooLargeMarker[] = "ordovell-too-large:1";

QWebEngineScript BridgeScript();

// The scripts that put new body HTML into a pane for the program's own
// rebuilds, numbered by the pane, replacing only the parts whose HTML
// changed, so that the page then looks exactly as after a full replacement:
// the whole text, or only what changed from the text of an earlier call
// (the page answers false when it holds that text no longer). The page
// keeps the text it was given and parses nothing when the same text comes
// again and nothing in the page changed meanwhile.
QString PutBodyCall(int number, const QString& html);
QString ChangeBodyCall(int number, int from, const QString& base, const QString& html);
// The same in two steps, the first of which may run on any thread: what
// changed from base to html, and the call that gives it to the page.
QString ChangeBodyArguments(const QString& base, const QString& html);
QString ChangeBodyCall(int number, int from, const QString& arguments);

// One change that turns an earlier text into a later one: the earlier
// text's characters [start, end) give way to the later text's [from, to).
struct BodyEdit {
    qsizetype start = 0;
    qsizetype end = 0;
    qsizetype from = 0;
    qsizetype to = 0;
    bool operator==(const BodyEdit&) const = default;
};
// The changes, in order and apart, that turn base into html: the common
// start and end kept, and in between every run of at least 32 like
// characters found near where the texts part. A rebuild after a key changes
// the same answer in many places; each place is one change. Past
// kMaxBodyEdits changes the rest is one change.
inline constexpr size_t kMaxBodyEdits = 4096;
std::vector<BodyEdit> BodyEdits(const QString& base, const QString& html);

// The script whose value is the page's snapshot as the bridge reads it (the
// "page" of a call, JSON text), for reading a page back between calls.
QString ReadPageCall();
// The script whose value is the number of keys the page has been given
// since it was loaded (-1 from a page without the bridge).
QString KeysSeenCall();
