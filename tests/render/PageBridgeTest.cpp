// The window.external dispatcher: the name tables and their ids, property
// reads, argument checking, the requests to the desktop, the printed sheet's
// parts, and the JSON texts the page's prompt carries (the call, and the reply
// as the script applies it).
#include "InterviewTestSupport.h"
#include "PageReader.h"

#include "platform/Convert.h"
#include "platform/Settings.h"

#include <nlohmann/json.hpp>

namespace {

// A name's place in this table plus one is its method id: Bing stands first and is 1,
// OnChangeControl stands eighteenth and is 18. The tests look names up as kPageMethodNames[id - 1]
// and loop over ids 1 to 25, so a name inserted or moved here shifts the expected id of everything
// after it.
const wchar_t* const kPageMethodNames[] = {
    L"Bing",          L"CardKontr",       L"Direc",          L"Stand",          L"Stolbzy",
    L"RunMasterOnLoad", L"TextRefresh",   L"Address",        L"NewPageSetup",   L"NewPrintMy",
    L"SetHeaderAndFooter", L"ReopenHTML", L"PutZoomNumber",  L"GetMyHeader",    L"GetMyFooter",
    L"GetPageParam",  L"GetValuesFromInterview", L"OnChangeControl", L"OnChangeEditControl", L"OnClickListDb",
    L"OnClickList",   L"OnClickCalendar", L"OnClickCalculator", L"OnClickFindData", L"OnOpenTemplateFile",
};

// The data-entry and document panes share one table, while the menu has its own two names. A name
// must match exactly: a small first letter, a trailing space or an empty text all give 68, the id
// of an unknown name.
TEST(PageBridgeNames, FixedIdsCaseSensitiveAndUnknownAs68) {
    for (PaneKind pane : {PaneKind::DataEntry, PaneKind::Document}) {
        for (int id = 1; id <= 25; ++id) EXPECT_EQ(GetMethodId(pane, kPageMethodNames[id - 1]), id);
        // A name of the menu is as unknown to these two panes as a misspelt one.
        EXPECT_EQ(GetMethodId(pane, L"LoadInterviewPage"), 68);
        EXPECT_EQ(GetMethodId(pane, L"onChangeControl"), 68);
        EXPECT_EQ(GetMethodId(pane, L"OnChangeControl "), 68);
        EXPECT_EQ(GetMethodId(pane, L""), 68);
    }
    // Ids 19 and 20 are taken in the other panes too, by OnChangeEditControl and OnClickListDb, so
    // an id means something only together with its pane.
    EXPECT_EQ(GetMethodId(PaneKind::Menu, L"LoadInterviewPageFromLeft"), 19);
    EXPECT_EQ(GetMethodId(PaneKind::Menu, L"LoadInterviewPage"), 20);
    EXPECT_EQ(GetMethodId(PaneKind::Menu, L"loadinterviewpage"), 68);
    EXPECT_EQ(GetMethodId(PaneKind::Menu, L"OnChangeControl"), 68);
}

// Sets up two interview pages, the first with one answered question and current. Tests compare the
// current page and the answer "Иван" afterwards to see that a refused call changed neither; having
// just two pages makes page numbers such as 5 and -1 out of range.
class PageBridgeTest : public InterviewFixture {
protected:
    PageBridgeTest() {
        SetSettingsStore(nullptr);
        CRaz* page = AddPage(L"Стороны");
        AddQuestion(page, 2, L"имя", L"Имя", L"Иван");
        AddPage(L"Оплата");
        m_doc.m_nCurPage = 1;
    }
    // The bridge gets a function instead of a copy of the switches, so a test may change
    // m_switches after making the bridge. The lambda captures the fixture, and m_doc is the
    // fixture's too, so the bridge must not outlive the test.
    CPageBridge Bridge(PaneKind pane) {
        return CPageBridge(m_doc, pane, [this] { return m_switches; });
    }
    static BridgeCall Call(const wchar_t* method, std::vector<BridgeValue> args = {}) {
        BridgeCall call;
        call.method = method;
        call.args = std::move(args);
        return call;
    }
    // A property read is the same call with propertyRead set and no arguments; the flag alone
    // separates reading NewPrintMy from calling it.
    static BridgeCall Read(const wchar_t* name) {
        BridgeCall call = Call(name);
        call.propertyRead = true;
        return call;
    }
};

TEST_F(PageBridgeTest, PropertyReadsFollowTheTable) {
    CPageBridge bridge = Bridge(PaneKind::DataEntry);
    // The ids whose read gives true. For the others IsTrue fails on false, on a text and on an
    // empty result alike, so this list does not tell those apart: id 14, GetMyHeader, reads as
    // empty, which JsonCallAndReply shows as "{}".
    const std::vector<int> truthful = {1, 8, 10, 11, 15, 16, 18, 19, 20, 21, 22, 23, 24};
    for (int id = 1; id <= 25; ++id) {
        const BridgeReply reply = bridge.Handle(Read(kPageMethodNames[id - 1]));
        const bool expectTrue = std::find(truthful.begin(), truthful.end(), id) != truthful.end();
        EXPECT_EQ(IsTrue(reply.result), expectTrue) << id;
        // Whatever the read returns, it must ask for nothing: no edits, no request to the desktop,
        // no refresh of the document.
        EXPECT_TRUE(reply.edits.empty() && !reply.request && !reply.refreshDocument) << id;
    }
    // An unknown name reads as true, in contrast to known names such as CardKontr that do not.
    EXPECT_TRUE(IsTrue(bridge.Handle(Read(L"NoSuchMethod")).result));
    // Reading NewPrintMy does not print; calling it asks the desktop to.
    EXPECT_FALSE(bridge.Handle(Read(L"NewPrintMy")).request);
    const BridgeReply print = bridge.Handle(Call(L"NewPrintMy"));
    ASSERT_TRUE(print.request);
    EXPECT_EQ(print.request->kind, HostRequest::Kind::Print);

    CPageBridge menu = Bridge(PaneKind::Menu);
    EXPECT_TRUE(IsTrue(menu.Handle(Read(L"LoadInterviewPage")).result));
    EXPECT_TRUE(IsTrue(menu.Handle(Read(L"LoadInterviewPageFromLeft")).result));
    EXPECT_TRUE(IsTrue(menu.Handle(Read(L"Whatever")).result));
}

TEST_F(PageBridgeTest, UnknownAndForeignNamesDoNothing) {
    const CString before = Question(1, 0).m_strValue;
    for (PaneKind pane : {PaneKind::DataEntry, PaneKind::Document, PaneKind::Menu}) {
        CPageBridge bridge = Bridge(pane);
        // The third name is a real one that belongs to another pane. It must be treated just like
        // a name nobody knows, which is why the choice depends on the pane.
        for (const wchar_t* name :
             {L"NoSuchMethod", L"onchangecontrol", pane == PaneKind::Menu ? L"OnChangeControl" : L"LoadInterviewPage"}) {
            const BridgeReply reply = bridge.Handle(Call(name, {1}));
            EXPECT_TRUE(IsTrue(reply.result));
            EXPECT_TRUE(reply.edits.empty() && !reply.request && !reply.refreshDocument && !reply.reloadDocumentPane);
            // An unknown name is passed over silently. Only a known method with bad arguments
            // leaves a line in the log, as the next test checks.
            EXPECT_TRUE(reply.log.empty());
        }
    }
    EXPECT_EQ(m_doc.m_nCurPage, 1);
    EXPECT_EQ(Question(1, 0).m_strValue, before);
}

TEST_F(PageBridgeTest, MissingOrWronglyTypedArgumentsDoNothingAndSaySo) {
    CPageBridge bridge = Bridge(PaneKind::DataEntry);
    CPageBridge menu = Bridge(PaneKind::Menu);
    struct Case {
        CPageBridge* bridge;
        const wchar_t* method;
        std::vector<BridgeValue> args;
    };
    // Three kinds of bad argument: none at all, one of the wrong type, and a page number outside
    // the document. Types are not converted: the text "2" is refused although page 2 exists, and
    // 1.5 does not pass for a whole number.
    const Case cases[] = {
        {&bridge, L"OnChangeControl", {}},
        {&bridge, L"OnChangeControl", {CString(L"1")}},
        {&bridge, L"OnChangeEditControl", {1.5}},
        {&bridge, L"OnChangeEditControl", {std::monostate()}},
        {&bridge, L"OnClickCalendar", {}},
        {&bridge, L"OnClickCalendar", {7}},
        {&bridge, L"OnOpenTemplateFile", {true}},
        {&bridge, L"PutZoomNumber", {CString(L"80")}},
        {&bridge, L"GetMyHeader", {}},
        {&menu, L"LoadInterviewPage", {}},
        {&menu, L"LoadInterviewPage", {CString(L"2")}},
        {&menu, L"LoadInterviewPage", {5}},
        {&menu, L"LoadInterviewPage", {-1}},
    };
    m_switches.panesSeparated = true;
    for (const Case& c : cases) {
        const BridgeReply reply = c.bridge->Handle(Call(c.method, c.args));
        // One line for each refused call, and it has to contain the method's name, so that the log
        // shows which call was refused.
        EXPECT_EQ(reply.log.size(), 1u) << WideToUtf8(c.method);
        if (!reply.log.empty()) {
            EXPECT_GE(reply.log[0].Find(c.method), 0);
        }
        EXPECT_TRUE(reply.edits.empty() && !reply.request && !reply.refreshDocument && !reply.reloadDocumentPane &&
                    !reply.previewZoom);
    }
    EXPECT_EQ(m_doc.m_nCurPage, 1);
}

TEST_F(PageBridgeTest, TheLastArgumentIsTheOneRead) {
    CPageBridge bridge = Bridge(PaneKind::DataEntry);
    // The text "x" would be refused if the first argument were read; 75 comes back only because
    // the last one is.
    EXPECT_EQ(bridge.Handle(Call(L"PutZoomNumber", {CString(L"x"), 75})).previewZoom, 75);
    // The page only says which zoom it chose; the desktop stores it.
    EXPECT_FALSE(static_cast<CMemorySettingsStore&>(GetSettingsStore()).Contains(L"ZoomNumber"));
    // Document pages pass three numbers to Bing, which reads none.
    const BridgeReply bing = bridge.Handle(Call(L"Bing", {1, 2, 3}));
    EXPECT_TRUE(IsTrue(bing.result));
    EXPECT_TRUE(bing.log.empty());
}

TEST_F(PageBridgeTest, PickersAndPrintingAreRequestsToTheDesktop) {
    CPageBridge bridge = Bridge(PaneKind::DataEntry);
    struct Case {
        const wchar_t* method;
        BridgeValue argument;
        HostRequest::Kind kind;
        bool textResult;
    };
    const Case cases[] = {
        {L"OnClickListDb", CString(L"Товар"), HostRequest::Kind::SnippetList, true},
        {L"OnClickList", CString(L"Товар"), HostRequest::Kind::SnippetList, true},
        {L"OnClickCalendar", CString(L"Дата"), HostRequest::Kind::Calendar, true},
        {L"OnClickCalculator", CString(L"Сумма"), HostRequest::Kind::Calculator, true},
        {L"OnClickFindData", CString(L"ИНН"), HostRequest::Kind::FindData, true},
        {L"OnOpenTemplateFile", CString(L"Договоры&slash;Поставка"), HostRequest::Kind::OpenTemplate, false},
    };
    for (const Case& c : cases) {
        const BridgeReply reply = bridge.Handle(Call(c.method, {c.argument}));
        ASSERT_TRUE(reply.request) << WideToUtf8(c.method);
        EXPECT_EQ(reply.request->kind, c.kind);
        // The text goes to the desktop exactly as the page sent it; "&slash;" in a template's name
        // is not decoded on the way.
        EXPECT_EQ(reply.request->text, std::get<CString>(c.argument));
        // Pickers return a text to the script at once, while opening a template leaves a result of
        // some other kind. A script that expects a text from a picker depends on this.
        EXPECT_EQ(std::holds_alternative<CString>(reply.result), c.textResult);
    }
}

TEST_F(PageBridgeTest, JsonCallAndReply) {
    CPageBridge bridge = Bridge(PaneKind::DataEntry);
    std::vector<CString> log;
    // An unanswered picker returns an empty text.
    const std::optional<ScriptReply> calendar = ParseScriptReply(bridge.HandleJson(
        R"({"method":"OnClickCalendar","args":["Дата \"начала\" </script>"],"page":null})", &log));
    ASSERT_TRUE(calendar);
    EXPECT_EQ(std::get<CString>(calendar->result), CString());
    EXPECT_TRUE(calendar->edits.empty());

    EXPECT_EQ(bridge.HandleJson(R"({"method":"Bing","args":[1,2,3]})"), R"({"result":true})");
    // A read that leaves the result empty returns undefined.
    EXPECT_EQ(bridge.HandleJson(R"({"method":"GetMyHeader","get":true})"), "{}");
    EXPECT_TRUE(log.empty());

    // Each text fails at a different depth: not JSON, not an object, no method, a method that is
    // no text, a cut-off object, and an element deep in the page whose tag is a number. Any of
    // them refuses the whole call with an empty reply and one line in the log, which is cleared
    // each time to count per call.
    for (const char* bad : {"", "[1]", "{\"args\":[1]}", "{\"method\":5}", "{\"method\":\"OnChangeControl\",",
                            "{\"method\":\"OnChangeControl\",\"page\":{\"elements\":[{\"tag\":3}]}}"}) {
        log.clear();
        EXPECT_EQ(bridge.HandleJson(bad, &log), "") << bad;
        EXPECT_EQ(log.size(), 1u) << bad;
    }
}

// Whatever text reaches the prompt, the reply is JSON and nothing breaks.
TEST_F(PageBridgeTest, DamagedCallsGiveAReplyAndNothingElse) {
    const std::string valid =
        R"({"method":"OnChangeControl","args":[1],"page":{"elements":[{"tag":"TR","id":"tr0"},)"
        R"({"tag":"INPUT","type":"text","id":"0","name":"id0","class":"","checked":false,"value":"Пётр"}],)"
        R"("active":1}})";
    CPageBridge bridge = Bridge(PaneKind::DataEntry);
    // The seed is fixed, so every run damages the text in the same way and a failing round can be
    // repeated. The arithmetic is unsigned, where overflow wraps and is well defined.
    unsigned seed = 12345;
    const auto next = [&seed] { return seed = seed * 1103515245u + 12345u, (seed >> 8) & 0xFFFF; };
    // Mostly characters that matter to JSON, so that the damage often hits its structure. The last
    // two bytes are the halves of one UTF-8 letter: put in singly, they also make invalid UTF-8.
    // The index is taken modulo sizeof - 1 to leave out the closing null.
    const char alphabet[] = "{}[]\",:0123456789-.eEtruefalsn \xD0\x9F";
    for (int round = 0; round < 3000; ++round) {
        std::string text = valid;
        for (unsigned edits = 1 + next() % 4; edits > 0; --edits) {
            const size_t at = next() % text.size();
            switch (next() % 3) {
            case 0: text.erase(at, 1 + next() % 8); break;
            case 1: text.insert(at, 1, alphabet[next() % (sizeof(alphabet) - 1)]); break;
            default: text[at] = alphabet[next() % (sizeof(alphabet) - 1)]; break;
            }
            // An erase can take the last character, and the next edit takes its position modulo
            // the size, so the text must not stay empty.
            if (text.empty()) text = "{";
        }
        m_doc.m_nCurPage = 1;
        const std::string reply = bridge.HandleJson(text);
        // A damaged text may still be a valid call, so both outcomes are allowed: an empty reply
        // for a refusal, or one that the script's side can parse.
        ASSERT_TRUE(reply.empty() || ParseScriptReply(reply)) << text;
    }
}

TEST_F(PageBridgeTest, JsonSnapshotAndEdits) {
    const std::optional<BridgeCall> call = ParseBridgeCall(
        R"({"method":"OnChangeEditControl","args":[1],
            "page":{"elements":[{"tag":"TR","id":"tr0"},
                                {"tag":"INPUT","type":"text","id":"0","name":"id0","class":"","checked":false,
                                 "value":"Пётр 'Великий'"}],"active":1}})");
    ASSERT_TRUE(call);
    EXPECT_EQ(call->args.size(), 1u);
    // A whole JSON number must arrive as an int; std::get throws if the argument holds another
    // type.
    EXPECT_EQ(std::get<int>(call->args[0]), 1);
    ASSERT_EQ(call->page.elements.size(), 2u);
    EXPECT_EQ(call->page.active, 1);
    EXPECT_EQ(call->page.elements[1].value, CString(L"Пётр 'Великий'"));
    EXPECT_EQ(call->page.elements[0].id, CString(L"tr0"));

    // The calling page's edits go to the script, HTML mended as the panes
    // show it; the other panes' edits and the flags stay with the desktop.
    BridgeReply reply;
    reply.result = CString(L"ответ");
    reply.edits.push_back({PageEdit::Kind::InnerHtml, EditTarget::Caller, 3, L"<b>x</b>"});
    reply.edits.push_back({PageEdit::Kind::StyleDisplay, EditTarget::Caller, 0, L"none"});
    reply.edits.push_back({PageEdit::Kind::Body, EditTarget::Caller, -1, L"тело"});
    reply.edits.push_back({PageEdit::Kind::Page, EditTarget::DataEntryPane, -1, L"стр", PaneZoom::Document});
    reply.edits.push_back({PageEdit::Kind::Body, EditTarget::DocumentPane, -1, L"документ"});
    reply.refreshDocument = true;
    reply.log.push_back(L"строка");
    const std::string text = ScriptReplyJson(reply);
    const nlohmann::json json = nlohmann::json::parse(text);
    // Parsed objects are compared, not texts, so the order of keys does not matter, but the order
    // of the edits does. Element 0 is a real index and is written out, while the body edit with
    // element -1 carries no element at all.
    EXPECT_EQ(json, nlohmann::json::parse(R"({"result":"ответ","edits":[{"element":3,"html":"<b>x</b>"},)"
                                          R"({"element":0,"display":"none"},{"body":"тело"}]})"));
    const std::optional<ScriptReply> read = ParseScriptReply(text);
    ASSERT_TRUE(read);
    EXPECT_EQ(std::get<CString>(read->result), CString(L"ответ"));
    ASSERT_EQ(read->edits.size(), 3u);
    // The three edits for the caller were pushed first, so their indexes in the reply and in what
    // was read back agree.
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(read->edits[i].kind, reply.edits[i].kind);
        EXPECT_EQ(read->edits[i].text, reply.edits[i].text);
    }
    EXPECT_EQ(read->edits[0].element, 3);
    EXPECT_EQ(ScriptReplyJson(BridgeReply()), "{}");
    // An HTML edit that names no element is refused, and with it the whole reply.
    for (const char* bad : {"", "[]", "{\"edits\":[{\"html\":\"x\"}]}", "{\"edits\":5}"})
        EXPECT_FALSE(ParseScriptReply(bad)) << bad;
}

// The focus report is read once, for the pane (editable, id) and for its
// window (the page's snapshot); whatever is damaged or missing reads as its
// default, without taking the rest of the report with it.
TEST(FocusReport, ReadOnceWithDefaultsForWhatIsMissingOrWrong) {
    const std::string page = R"({"elements":[{"tag":"INPUT","type":"text","id":"0","value":"Пётр"}],"active":0})";
    const struct {
        std::string json;
        bool editable;
        const wchar_t* id;
        bool withPage;
    } cases[] = {
        {R"({"editable":true,"id":"0","page":)" + page + "}", true, L"0", true},
        // A page too large to read back reports only where the focus is.
        {R"({"editable":true,"id":"поле"})", true, L"поле", false},
        {R"({"editable":false,"id":""})", false, L"", false},
        {R"({"editable":"yes","id":5,"page":)" + page + "}", false, L"", true},
        {R"({"editable":true,"id":"0","page":{"elements":[{"tag":5}]}})", true, L"0", false},
        {R"({"editable":true,"id":"0","page":[]})", true, L"0", false},
        {R"({"editable":true,"id":"0")", false, L"", false},
        {R"([true,"0"])", false, L"", false},
        {"", false, L"", false},
        {"\xFF", false, L"", false},
    };
    // Each field falls back by itself: "yes" and 5 read as false and an empty id while the page
    // survives, and a page with a bad element is dropped while the focus stays. Only a text that
    // is not a JSON object as a whole, such as one without its closing brace, loses everything.
    for (const auto& c : cases) {
        const FocusReport report = ParseFocusReport(c.json);
        EXPECT_EQ(report.editable, c.editable) << c.json;
        EXPECT_EQ(report.id, CString(c.id)) << c.json;
        // An assertion that ends the test, since the lines below dereference the page.
        ASSERT_EQ(report.page.has_value(), c.withPage) << c.json;
        if (!c.withPage) continue;
        ASSERT_EQ(report.page->elements.size(), 1u);
        EXPECT_EQ(report.page->elements[0].value, CString(L"Пётр"));
        EXPECT_EQ(report.page->active, 0);
    }
}

} // namespace
