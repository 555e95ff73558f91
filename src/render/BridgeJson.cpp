// The bridge's call and reply as the JSON texts that pass through the page's
// window.prompt (see PageBridge.h for their shape).
#include "platform/Convert.h"
#include "render/PageBridge.h"

#include <nlohmann/json.hpp>

#include <limits>

using nlohmann::json;

namespace {

CString Text(const json& value) { return CString(Utf8ToWide(value.get<std::string>())); }
std::string Utf8(const CString& text) { return WideToUtf8(text.str()); }

// A member that may be missing; of the wrong type it throws.
CString TextMember(const json& object, const char* key) {
    const auto it = object.find(key);
    return it == object.end() || it->is_null() ? CString() : Text(*it);
}

BridgeValue ValueOf(const json& value) {
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_number_integer()) {
        if (value.is_number_unsigned()) {
            const auto n = value.get<std::uint64_t>();
            if (n <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return static_cast<int>(n);
            return static_cast<double>(n);
        }
        const auto n = value.get<std::int64_t>();
        if (n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max()) return static_cast<int>(n);
        return static_cast<double>(n);
    }
    if (value.is_number()) return value.get<double>();
    if (value.is_string()) return Text(value);
    return std::monostate();
}

PageSnapshot SnapshotOf(const json& page) {
    PageSnapshot snapshot;
    if (page.is_null()) return snapshot;
    for (const json& element : page.at("elements")) {
        PageElement e;
        e.tag = TextMember(element, "tag");
        e.type = TextMember(element, "type");
        e.id = TextMember(element, "id");
        e.name = TextMember(element, "name");
        e.className = TextMember(element, "class");
        e.value = TextMember(element, "value");
        const auto checked = element.find("checked");
        e.checked = checked != element.end() && !checked->is_null() && checked->get<bool>();
        snapshot.elements.push_back(std::move(e));
    }
    const auto active = page.find("active");
    if (active != page.end() && !active->is_null()) snapshot.active = active->get<int>();
    return snapshot;
}

json JsonOf(const BridgeValue& value) {
    return std::visit(
        [](const auto& v) -> json {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                return nullptr;
            else if constexpr (std::is_same_v<T, CString>)
                return Utf8(v);
            else
                return v;
        },
        value);
}

const char* TargetName(EditTarget target) {
    switch (target) {
    case EditTarget::Caller: return "caller";
    case EditTarget::DataEntryPane: return "dataEntry";
    case EditTarget::DocumentPane: return "document";
    case EditTarget::MenuPane: return "menu";
    }
    return "caller";
}

const char* ZoomName(PaneZoom zoom) {
    switch (zoom) {
    case PaneZoom::Interview: return "interview";
    case PaneZoom::Document: return "document";
    case PaneZoom::Menu: return "menu";
    }
    return "interview";
}

const char* RequestName(HostRequest::Kind kind) {
    switch (kind) {
    case HostRequest::Kind::SnippetList: return "snippetList";
    case HostRequest::Kind::Calendar: return "calendar";
    case HostRequest::Kind::Calculator: return "calculator";
    case HostRequest::Kind::FindData: return "findData";
    case HostRequest::Kind::OpenTemplate: return "openTemplate";
    case HostRequest::Kind::Print: return "print";
    case HostRequest::Kind::Header: return "header";
    case HostRequest::Kind::Footer: return "footer";
    case HostRequest::Kind::PageParam: return "pageParam";
    }
    return "print";
}

json EditJson(const PageEdit& edit) {
    switch (edit.kind) {
    case PageEdit::Kind::InnerHtml: return {{"op", "innerHtml"}, {"element", edit.element}, {"html", Utf8(edit.text)}};
    case PageEdit::Kind::Display: return {{"op", "display"}, {"element", edit.element}, {"value", Utf8(edit.text)}};
    case PageEdit::Kind::Body: return {{"op", "body"}, {"target", TargetName(edit.target)}, {"html", Utf8(edit.text)}};
    case PageEdit::Kind::Page:
        return {{"op", "page"}, {"target", TargetName(edit.target)}, {"html", Utf8(edit.text)},
                {"zoom", ZoomName(edit.zoom)}};
    }
    return json::object();
}

} // namespace

std::optional<BridgeCall> ParseBridgeCall(std::string_view text, CString* error) {
    try {
        const json call = json::parse(text);
        if (!call.is_object()) throw std::invalid_argument("the call is not a JSON object");
        BridgeCall result;
        result.method = Text(call.at("method"));
        const auto args = call.find("args");
        if (args != call.end() && !args->is_null())
            for (const json& arg : args->get_ref<const json::array_t&>()) result.args.push_back(ValueOf(arg));
        const auto get = call.find("get");
        result.propertyRead = get != call.end() && !get->is_null() && get->get<bool>();
        const auto page = call.find("page");
        if (page != call.end()) result.page = SnapshotOf(*page);
        const auto dataEntry = call.find("dataEntryPage");
        if (dataEntry != call.end() && !dataEntry->is_null()) result.dataEntryPage = SnapshotOf(*dataEntry);
        return result;
    } catch (const std::exception& e) {
        if (error) *error = CString(Utf8ToWide(e.what()));
        return std::nullopt;
    }
}

std::string BridgeReplyToJson(const BridgeReply& reply) {
    json out = json::object();
    out["result"] = JsonOf(reply.result);
    json edits = json::array();
    for (const PageEdit& edit : reply.edits) edits.push_back(EditJson(edit));
    out["edits"] = std::move(edits);
    out["refreshDocument"] = reply.refreshDocument;
    out["reloadDocumentPane"] = reply.reloadDocumentPane;
    if (reply.request)
        out["request"] = {{"kind", RequestName(reply.request->kind)},
                          {"text", Utf8(reply.request->text)},
                          {"number", reply.request->number}};
    json log = json::array();
    for (const CString& line : reply.log) log.push_back(Utf8(line));
    out["log"] = std::move(log);
    return out.dump(-1, ' ', false, json::error_handler_t::replace);
}

std::string CPageBridge::HandleJson(std::string_view callJson) {
    CString error;
    const std::optional<BridgeCall> call = ParseBridgeCall(callJson, &error);
    if (!call) {
        BridgeReply reply;
        reply.log.push_back(L"window.external: a call that cannot be read (" + error + L"); nothing done");
        return BridgeReplyToJson(reply);
    }
    return BridgeReplyToJson(Handle(*call));
}
