#include "lookup/CompanyRecord.h"

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::json;

// The member path of one requisite inside the first suggestion, and the
// text it fills, in the order they are read.
struct TextPath {
    int text;
    std::initializer_list<const char*> path;
};

const TextPath kLegalEntityPaths[] = {
    {kTextName, {"value"}},
    {kTextAddress, {"data", "address", "unrestricted_value"}},
    {kTextStreet, {"data", "address", "data", "street_with_type"}},
    {kTextPost, {"data", "management", "post"}},
    {kTextHead, {"data", "management", "name"}},
    {kTextInn, {"data", "inn"}},
    {kTextOgrn, {"data", "ogrn"}},
    {kTextKpp, {"data", "kpp"}},
    {kTextOkpo, {"data", "okpo"}},
    {kTextOktmo, {"data", "oktmo"}},
    {kTextOkved, {"data", "okved"}},
};

const TextPath kEntrepreneurPaths[] = {
    {kTextName, {"data", "name", "full"}},
    {kTextAddress, {"data", "address", "unrestricted_value"}},
    {kTextInn, {"data", "inn"}},
    {kTextOgrn, {"data", "ogrn"}},
    {kTextOkpo, {"data", "okpo"}},
    {kTextOktmo, {"data", "oktmo"}},
    {kTextOkved, {"data", "okved"}},
};

const TextPath kBankPaths[] = {
    {kTextName, {"value"}},
    {kTextBic, {"data", "bic"}},
    {kTextCorrAccount, {"data", "correspondent_account"}},
};

// A missing member, or a null on the way, reads as empty; a member on the
// way that is neither an object nor null, or a final value that is neither a
// text nor null, raises the library's type error. The members found missing
// are added to the parsed answer, which nobody reads afterwards.
std::string ReadText(Json& suggestion, const TextPath& entry) {
    Json* node = &suggestion;
    for (const char* key : entry.path) node = &(*node)[key];
    if (node->is_null()) return std::string();
    return node->get<std::string>();
}

template <size_t N> void ReadTexts(Json& suggestion, const TextPath (&paths)[N], CompanyRecord& record) {
    for (const TextPath& entry : paths) record.Text(entry.text) = ReadText(suggestion, entry);
}

}  // namespace

CompanyRecord ReadCompanyAnswer(const std::string& answer, int kind) {
    CompanyRecord record;
    try {
        Json parsed = Json::parse(answer);
        // Worked on in place: a copy of a deeply nested answer would recurse.
        Json& suggestions = parsed.at("suggestions");
        if (suggestions.empty()) return record;
        // A text or a number is not empty either; indexing it raises a type error.
        Json& first = suggestions[0];
        switch (kind) {
        case kPartyLegalEntity: ReadTexts(first, kLegalEntityPaths, record); break;
        case kPartyEntrepreneur: ReadTexts(first, kEntrepreneurPaths, record); break;
        case kPartyBankOfLegalEntity:
        case kPartyBankOfIndividual: ReadTexts(first, kBankPaths, record); break;
        default: return record;
        }
        record.SetFound();
    } catch (const Json::exception& e) {
        record.SetError(e.what());
    }
    return record;
}
