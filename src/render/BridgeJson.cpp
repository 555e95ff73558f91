// The bridge's call and the script's reply: the JSON texts that pass through
// the page's window.prompt (see PageBridge.h for their shape).
#include "platform/Convert.h"
#include "render/PageBridge.h"
#include "render/PageCompat.h"

#include <nlohmann/json.hpp>

#include <limits>

using nlohmann::json;

namespace {

// Throws when the value is not a string. The parsers below either run it inside a try block or
// check the type first.
CString Text(const json& value) { return CString(Utf8ToWide(value.get<std::string>())); }
std::string Utf8(const CString& text) { return WideToUtf8(text.str()); }
// HTML put into a page already shown, mended as every page the panes show.
std::string MendedUtf8(const CString& html) {
    // Works on the UTF-8 text in place, mending the body before long words are broken.
    std::string text = Utf8(html);
    MendBodyForChromium(text);
    BreakLongWords(text);
    return text;
}

// A member that may be missing; of the wrong type it throws.
CString TextMember(const json& object, const char* key) {
    const auto it = object.find(key);
    return it == object.end() || it->is_null() ? CString() : Text(*it);
}

// Null, arrays and objects have no counterpart in a BridgeValue and come out as the empty
// alternative, without an error.
BridgeValue ValueOf(const json& value) {
    if (value.is_boolean()) return value.get<bool>();
    // True for signed and unsigned integers alike. The JSON parser stores a non-negative integer
    // as unsigned, hence the two branches: 5 becomes an int, 3000000000 exceeds the int range and
    // becomes a double, and -5 takes the signed branch. Beyond 2^53 a double may no longer hold
    // the exact integer.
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
    // Only numbers written with a fraction or exponent, or too large for 64 bits, get this far, so
    // 2.0 stays a double.
    if (value.is_number()) return value.get<double>();
    if (value.is_string()) return Text(value);
    return std::monostate();
}

// A null page gives an empty snapshot, but a page without "elements" throws, as does a member of
// the wrong type. The elements keep the order of the array and none is skipped, so positions in
// the snapshot match positions in the JSON.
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
    // A missing or null "active" leaves the snapshot's default in place.
    const auto active = page.find("active");
    if (active != page.end() && !active->is_null()) snapshot.active = active->get<int>();
    return snapshot;
}

// Strings are converted because the JSON library holds text as UTF-8; booleans and numbers go in
// as they are.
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

// An edit of the calling page as the script applies it; nothing for edits
// of other panes.
std::optional<json> ScriptEditJson(const PageEdit& edit) {
    // Dropped edits are simply absent from the reply. Of the remaining kinds, only those that
    // carry HTML are mended; a display value is passed on as plain text.
    if (edit.target != EditTarget::Caller) return std::nullopt;
    switch (edit.kind) {
    case PageEdit::Kind::InnerHtml:
        return json{{"element", edit.element}, {"html", MendedUtf8(edit.text)}};
    case PageEdit::Kind::StyleDisplay: return json{{"element", edit.element}, {"display", Utf8(edit.text)}};
    case PageEdit::Kind::Body: return json{{"body", MendedUtf8(edit.text)}};
    case PageEdit::Kind::Page: return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

// Any exception in here, from a syntax error to a wrong type, ends as nullopt with the exception's
// text in `error`, so no half-read call is returned. Only "method" is required:
// {"method":"M","args":[1,"a"]} gives the method M, the int 1, the text a, and no property read.
std::optional<BridgeCall> ParseBridgeCall(std::string_view text, CString* error) {
    try {
        const json call = json::parse(text);
        if (!call.is_object()) throw std::invalid_argument("the call is not a JSON object");
        BridgeCall result;
        result.method = Text(call.at("method"));
        const auto args = call.find("args");
        // Asking for the array type throws on anything else. A plain loop over a JSON value would
        // accept a single number as a list of one.
        if (args != call.end() && !args->is_null())
            for (const json& arg : args->get_ref<const json::array_t&>()) result.args.push_back(ValueOf(arg));
        const auto get = call.find("get");
        result.propertyRead = get != call.end() && !get->is_null() && get->get<bool>();
        const auto page = call.find("page");
        // A null "page" goes through SnapshotOf and gives an empty snapshot, whereas a null
        // "dataEntryPage" is treated as missing.
        if (page != call.end()) result.page = SnapshotOf(*page);
        const auto dataEntry = call.find("dataEntryPage");
        if (dataEntry != call.end() && !dataEntry->is_null()) result.dataEntryPage = SnapshotOf(*dataEntry);
        return result;
    } catch (const std::exception& e) {
        if (error) *error = CString(Utf8ToWide(e.what()));
        return std::nullopt;
    }
}

// Unlike ParseBridgeCall, this keeps whatever can be read. The parse is told not to throw; bad
// text yields a value that is not an object, and so the default report.
FocusReport ParseFocusReport(std::string_view text) {
    FocusReport report;
    const json object = json::parse(text, nullptr, false);
    if (!object.is_object()) return report;
    const auto editable = object.find("editable");
    report.editable = editable != object.end() && editable->is_boolean() && editable->get<bool>();
    const auto id = object.find("id");
    if (id != object.end() && id->is_string()) report.id = Text(*id);
    const auto page = object.find("page");
    if (page != object.end() && page->is_object()) {
        // SnapshotOf throws before anything is assigned, so a malformed page costs only the
        // snapshot, while "editable" and "id" survive.
        try {
            report.page = SnapshotOf(*page);
        } catch (const std::exception&) {
        }
    }
    return report;
}

// Empty parts are left out, so a reply with no result and no edits for the calling page is "{}".
std::string ScriptReplyJson(const BridgeReply& reply) {
    json out = json::object();
    if (!std::holds_alternative<std::monostate>(reply.result)) out["result"] = JsonOf(reply.result);
    json edits = json::array();
    for (const PageEdit& edit : reply.edits)
        if (std::optional<json> e = ScriptEditJson(edit)) edits.push_back(std::move(*e));
    if (!edits.empty()) out["edits"] = std::move(edits);
    // Invalid UTF-8 is written as the replacement character; by default dump would throw on it.
    return out.dump(-1, ' ', false, json::error_handler_t::replace);
}

// Reads back the shape ScriptReplyJson writes. One malformed edit rejects the whole reply,
// including the edits read before it.
std::optional<ScriptReply> ParseScriptReply(std::string_view text) {
    try {
        const json reply = json::parse(text);
        if (!reply.is_object()) return std::nullopt;
        ScriptReply result;
        const auto value = reply.find("result");
        if (value != reply.end()) result.result = ValueOf(*value);
        const auto edits = reply.find("edits");
        if (edits != reply.end()) {
            for (const json& e : edits->get_ref<const json::array_t&>()) {
                PageEdit edit;
                // "body" decides first and needs no element number. Otherwise "element" is
                // required, and without "html" the edit must have "display", or the lookup throws.
                if (e.contains("body")) {
                    edit.kind = PageEdit::Kind::Body;
                    edit.text = Text(e.at("body"));
                } else {
                    edit.element = e.at("element").get<int>();
                    edit.kind = e.contains("html") ? PageEdit::Kind::InnerHtml : PageEdit::Kind::StyleDisplay;
                    edit.text = Text(e.at(edit.kind == PageEdit::Kind::InnerHtml ? "html" : "display"));
                }
                result.edits.push_back(std::move(edit));
            }
        }
        return result;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// An unreadable call answers with an empty string, which differs from the "{}" of a call that was
// handled but had nothing to return. `log` may be null; otherwise the lines are added after those
// already there.
std::string CPageBridge::HandleJson(std::string_view callJson, std::vector<CString>* log) {
    CString error;
    const std::optional<BridgeCall> call = ParseBridgeCall(callJson, &error);
    if (!call) {
        if (log) log->push_back(L"window.external: a call that cannot be read (" + error + L"); nothing done");
        return std::string();
    }
    const BridgeReply reply = Handle(*call);
    if (log) log->insert(log->end(), reply.log.begin(), reply.log.end());
    return ScriptReplyJson(reply);
}
