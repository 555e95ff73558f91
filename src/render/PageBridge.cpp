// The dispatcher of window.external: the method tables with their fixed ids,
// the property reads, the checking of arguments, and the roads each method
// takes on the document and pane the bridge is bound to.
#include "render/PageBridge.h"

#include "model/KveldDoc.h"
#include "render/DocumentRenderer.h"
#include "render/InterviewPage.h"
#include "render/PrintedPage.h"

#include <array>

namespace {

// What a property read of an id gives.
enum class PropertyRead { Untouched, Empty, True };
// The one argument a method reads.
enum class Argument { None, Integer, Text };

struct MethodRow {
    const wchar_t* name;
    PropertyRead property;
    Argument argument;
};

// The methods of the data-entry and document pages; the id is the row's
// position plus one.
constexpr std::array<MethodRow, 25> kPageMethods = {{
    {L"Bing", PropertyRead::True, Argument::None},
    {L"CardKontr", PropertyRead::Untouched, Argument::None},
    {L"Direc", PropertyRead::Untouched, Argument::None},
    {L"Stand", PropertyRead::Untouched, Argument::None},
    {L"Stolbzy", PropertyRead::Untouched, Argument::None},
    {L"RunMasterOnLoad", PropertyRead::Untouched, Argument::None},
    {L"TextRefresh", PropertyRead::Untouched, Argument::None},
    {L"Address", PropertyRead::True, Argument::None},
    {L"NewPageSetup", PropertyRead::Untouched, Argument::None},
    {L"NewPrintMy", PropertyRead::True, Argument::None},
    {L"SetHeaderAndFooter", PropertyRead::True, Argument::None},
    {L"ReopenHTML", PropertyRead::Untouched, Argument::None},
    {L"PutZoomNumber", PropertyRead::Empty, Argument::Integer},
    {L"GetMyHeader", PropertyRead::Empty, Argument::Integer},
    {L"GetMyFooter", PropertyRead::True, Argument::Integer},
    {L"GetPageParam", PropertyRead::True, Argument::Integer},
    {L"GetValuesFromInterview", PropertyRead::Untouched, Argument::None},
    {L"OnChangeControl", PropertyRead::True, Argument::Integer},
    {L"OnChangeEditControl", PropertyRead::True, Argument::Integer},
    {L"OnClickListDb", PropertyRead::True, Argument::Text},
    {L"OnClickList", PropertyRead::True, Argument::Text},
    {L"OnClickCalendar", PropertyRead::True, Argument::Text},
    {L"OnClickCalculator", PropertyRead::True, Argument::Text},
    {L"OnClickFindData", PropertyRead::True, Argument::Text},
    {L"OnOpenTemplateFile", PropertyRead::Untouched, Argument::Text},
}};

enum PageMethodId {
    kNewPrintMy = 10,
    kPutZoomNumber = 13,
    kGetMyHeader = 14,
    kGetMyFooter = 15,
    kGetPageParam = 16,
    kOnChangeControl = 18,
    kOnChangeEditControl = 19,
    kOnClickListDb = 20,
    kOnClickList = 21,
    kOnClickCalendar = 22,
    kOnClickCalculator = 23,
    kOnClickFindData = 24,
    kOnOpenTemplateFile = 25,
};

// The menu page's two methods.
constexpr int kLoadInterviewPageFromLeft = 19;
constexpr int kLoadInterviewPage = 20;
const wchar_t kLoadInterviewPageFromLeftName[] = L"LoadInterviewPageFromLeft";
const wchar_t kLoadInterviewPageName[] = L"LoadInterviewPage";

const MethodRow* PageMethod(int id) {
    return id >= 1 && id <= static_cast<int>(kPageMethods.size()) ? &kPageMethods[static_cast<size_t>(id - 1)]
                                                                   : nullptr;
}

void ReadProperty(BridgeReply& reply, PropertyRead read) {
    if (read == PropertyRead::True)
        reply.result = true;
    else if (read == PropertyRead::Empty)
        reply.result = std::monostate();
}

const wchar_t* TypeName(const BridgeValue& value) {
    switch (value.index()) {
    case 0: return L"nothing";
    case 1: return L"a truth value";
    case 2: return L"a whole number";
    case 3: return L"a number with a fraction";
    default: return L"a text";
    }
}

// The argument a method reads: the last one the script passed, as the
// automation object read the first of its reversed array. Null, with a log
// line, when it is missing or of another type.
const BridgeValue* CheckedArgument(BridgeReply& reply, const CString& method, Argument wanted,
                                   const BridgeCall& call) {
    const wchar_t* expected = wanted == Argument::Integer ? L"a whole number" : L"a text";
    if (call.args.empty()) {
        reply.log.push_back(L"window.external." + method + L": the argument (" + expected +
                            L") is missing; nothing done");
        return nullptr;
    }
    const BridgeValue& value = call.args.back();
    const bool fits = wanted == Argument::Integer ? std::holds_alternative<int>(value)
                                                  : std::holds_alternative<CString>(value);
    if (!fits) {
        reply.log.push_back(L"window.external." + method + L": the argument is " + TypeName(value) +
                            L", not " + expected + L"; nothing done");
        return nullptr;
    }
    return &value;
}

} // namespace

int GetMethodId(PaneKind pane, const CString& name) {
    if (pane == PaneKind::Menu) {
        if (name == kLoadInterviewPageFromLeftName) return kLoadInterviewPageFromLeft;
        if (name == kLoadInterviewPageName) return kLoadInterviewPage;
        return kUnknownMethodId;
    }
    for (size_t i = 0; i < kPageMethods.size(); ++i)
        if (name == kPageMethods[i].name) return static_cast<int>(i) + 1;
    return kUnknownMethodId;
}

CPageBridge::CPageBridge(CKveldDoc& doc, PaneKind pane, SwitchesSource switches)
    : m_doc(doc), m_pane(pane), m_switches(std::move(switches)) {}

PageSwitches CPageBridge::Switches() const {
    return m_switches ? m_switches() : PageSwitches();
}

BridgeReply CPageBridge::Handle(const BridgeCall& call) {
    const int id = GetMethodId(m_pane, call.method);
    const bool run = !call.propertyRead;
    return m_pane == PaneKind::Menu ? InvokeMenu(id, run, call) : InvokeDataEntry(id, run, call);
}

BridgeReply CPageBridge::InvokeMenu(int id, bool run, const BridgeCall& call) {
    BridgeReply reply;
    // Every name a menu page can name (its two methods and the unknown id)
    // reads as true.
    ReadProperty(reply, PropertyRead::True);
    if (!run || id != kLoadInterviewPage) return reply;

    const BridgeValue* argument = CheckedArgument(reply, kLoadInterviewPageName, Argument::Integer, call);
    if (!argument) return reply;
    const int n = std::get<int>(*argument);
    const int pages = m_doc.m_body.m_shellInterview.GetRazCount();
    if (n < 0 || n > pages) {
        CString line;
        line.Format(L"window.external.LoadInterviewPage: page %d is not in the interview (0 to %d); nothing done", n,
                    pages);
        reply.log.push_back(line);
        return reply;
    }
    const PageSwitches switches = Switches();
    // The data-entry pane reads its page back, shows page n and makes it current.
    if (call.dataEntryPage) {
        CollectAnswers(m_doc, m_doc.m_nCurPage, *call.dataEntryPage);
        reply.documentChanged = true;
    }
    reply.edits.push_back({PageEdit::Kind::Page, EditTarget::DataEntryPane, -1, GetPageHtml(m_doc, n, switches),
                           n != 0 ? PaneZoom::Interview : PaneZoom::Document});
    m_doc.m_nCurPage = n;
    // The library's document pane is rebuilt in full on every page change.
    if (IsLibraryDocument(m_doc)) reply.reloadDocumentPane = true;
    reply.edits.push_back({PageEdit::Kind::Page, EditTarget::Caller, -1,
                           GetMenuHtml(m_doc, n, switches.panesSeparated), PaneZoom::Menu});
    return reply;
}

BridgeReply CPageBridge::InvokeDataEntry(int id, bool run, const BridgeCall& call) {
    BridgeReply reply;
    const MethodRow* row = PageMethod(id);
    ReadProperty(reply, row ? row->property : PropertyRead::True);
    if (!run || !row) return reply;

    const BridgeValue* argument = nullptr;
    if (row->argument != Argument::None) {
        argument = CheckedArgument(reply, call.method, row->argument, call);
        if (!argument) return reply;
    }
    const auto number = [&] { return std::get<int>(*argument); };
    const auto text = [&] { return std::get<CString>(*argument); };
    // A request whose text the desktop returns to the script; until it does,
    // the script gets an empty text.
    const auto ask = [&](HostRequest::Kind kind, const CString& question) {
        reply.request = HostRequest{kind, question};
        reply.result = CString();
    };

    switch (id) {
    case kNewPrintMy:
        reply.request = HostRequest{HostRequest::Kind::Print, CString()};
        break;
    case kPutZoomNumber:
        reply.previewZoom = number();
        break;
    // The printed sheet's parts, from the same builders as the print page.
    case kGetMyHeader: reply.result = GetMyHeader(m_doc, number()); break;
    case kGetMyFooter: reply.result = GetMyFooter(m_doc, number()); break;
    case kGetPageParam: reply.result = GetPageParam(m_doc, number()); break;
    case kOnChangeControl: {
        // The click road: every field read back, the conditions, the page rebuilt.
        const int page = number();
        const PageSwitches switches = Switches();
        CollectAnswers(m_doc, page, call.page);
        reply.documentChanged = true;
        EvaluateConditions(m_doc, page);
        if (page >= 1 && page <= m_doc.m_body.m_shellInterview.GetRazCount())
            reply.edits.push_back({PageEdit::Kind::Body, EditTarget::Caller, -1,
                                   GetInterviewPageBody(m_doc, page, switches), PaneZoom::Interview});
        else
            reply.log.push_back(L"window.external.OnChangeControl: the page is not in the interview; not rebuilt");
        if (IsLibraryDocument(m_doc))
            reply.reloadDocumentPane = true;
        else if (switches.panesSeparated)
            reply.refreshDocument = true;
        break;
    }
    case kOnChangeEditControl: {
        // The edit road: the focused field stored, captions and rows updated in place.
        const int page = number();
        StoreActiveValue(m_doc, page, call.page);
        reply.documentChanged = true;
        reply.edits = RefreshCaptions(m_doc, page, call.page);
        EvaluateConditions(m_doc, page);
        std::vector<PageEdit> rows = RefreshRowVisibility(m_doc, page, call.page);
        reply.edits.insert(reply.edits.end(), rows.begin(), rows.end());
        if (Switches().panesSeparated) reply.refreshDocument = true;
        break;
    }
    case kOnClickListDb:
    case kOnClickList: ask(HostRequest::Kind::SnippetList, text()); break;
    case kOnClickCalendar: ask(HostRequest::Kind::Calendar, text()); break;
    case kOnClickCalculator: ask(HostRequest::Kind::Calculator, text()); break;
    // The search writes the answers it finds.
    case kOnClickFindData:
        ask(HostRequest::Kind::FindData, text());
        reply.documentChanged = true;
        break;
    case kOnOpenTemplateFile:
        reply.request = HostRequest{HostRequest::Kind::OpenTemplate, text()};
        break;
    default:
        break;
    }
    return reply;
}

CString GetDocumentPaneHtml(CKveldDoc& doc) { return GetDocumentHtml(doc, FALSE); }
