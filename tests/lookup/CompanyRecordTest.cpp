/*
 * Hands literal service answers to ReadCompanyAnswer and checks the CompanyRecord that comes back,
 * both its state and its numbered texts. The party kind passed along decides which JSON members
 * are read. StateOf folds the record's two flags into one value for the table of good and bad
 * answers, and ExpectTexts compares chosen texts by number. The last tests cover a name that
 * resembles an error message and answers of extreme depth or length.
 */
#include "lookup/CompanyRecord.h"

#include "LookupTestSupport.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

using namespace lookup_test;

namespace {

enum class State { kFound, kNotFound, kError };

// IsFound is asked first and decides alone; a record with neither flag set counts as not found.
State StateOf(const CompanyRecord& r) {
    if (r.IsFound()) return State::kFound;
    return r.IsError() ? State::kError : State::kNotFound;
}

// The record's text of each kind, as the table gives it.
void ExpectTexts(const CompanyRecord& r, std::initializer_list<std::pair<int, const char*>> texts) {
    // A mismatch does not end the loop, and the streamed number tells which text was wrong.
    for (const auto& [kind, text] : texts) EXPECT_EQ(r.Text(kind), text) << kind;
}

}  // namespace

TEST(ReadCompanyAnswer, LegalEntityFillsItsElevenTextsFromTheFirstSuggestion) {
    CompanyRecord r = ReadCompanyAnswer(kLegalEntityAnswer, kPartyLegalEntity);
    ASSERT_TRUE(r.IsFound());
    EXPECT_FALSE(r.IsError());
    // Texts 11 and 12 must be empty for this kind, so a reader that filled them for a legal entity
    // would fail here.
    ExpectTexts(r, {
                       {kTextName, "ООО \"РОМАШКА\""},
                       {kTextAddress, "117312, г Москва, ул Вавилова, д 19"},
                       {kTextStreet, "ул Вавилова"},
                       {kTextPost, "Генеральный Директор"},
                       {kTextHead, "Иванов Иван Иванович"},
                       {kTextInn, "7707083893"},
                       {kTextKpp, "773601001"},
                       {kTextOgrn, "1027700132195"},
                       {kTextOkpo, "00032537"},
                       {kTextOkved, "64.19"},
                       {kTextOktmo, "45397000000"},
                       {11, ""},
                       {12, ""},
                   });
}

TEST(ReadCompanyAnswer, EntrepreneurAndBanksReadOnlyTheirOwnMembers) {
    CompanyRecord ip = ReadCompanyAnswer(kEntrepreneurAnswer, kPartyEntrepreneur);
    ASSERT_TRUE(ip.IsFound());
    ExpectTexts(ip, {
                        {kTextName, "Петров Пётр Петрович"},  // the full name, not "value"
                        {kTextAddress, "141000, Московская обл, г Мытищи, ул Мира, д 5"},
                        {kTextInn, "500100732259"},
                        {kTextOgrn, "304500116000157"},
                        {kTextOkpo, "0123456789"},
                        {kTextOkved, "47.11"},
                        {kTextOktmo, "46000000000"},
                    });
    // An entrepreneur leaves these four blank. They must read as empty text and must not turn the
    // record into an error.
    for (int unused : {kTextStreet, kTextPost, kTextHead, kTextKpp}) EXPECT_EQ(ip.Text(unused), "") << unused;

    for (int kind : {kPartyBankOfLegalEntity, kPartyBankOfIndividual}) {
        CompanyRecord bank = ReadCompanyAnswer(kBankAnswer, kind);
        ASSERT_TRUE(bank.IsFound());
        ExpectTexts(bank, {{kTextName, "ПАО Сбербанк"},
                           {kTextBic, "044525225"},
                           {kTextCorrAccount, "30101810400000000225"}});
        // Texts 1 to 8 stay empty for a bank, so the three texts checked above are stored outside
        // that range.
        for (int i = 1; i <= 8; ++i) EXPECT_EQ(bank.Text(i), "") << i;
    }
}

TEST(ReadCompanyAnswer, EveryAnswerEndsFoundNotFoundOrFailedNeverHalfWay) {
    struct Case {
        const char* answer;
        int kind;
        State state;
    };
    // A missing "suggestions" is an error, while null, [] and {} under it mean not found. An
    // object with members is an error again, as {"0": ...} shows. Texts must be JSON strings: an
    // inn given as the number 7707083893 fails the whole answer. The JSON is checked even when the
    // kind is unknown, so with kPartyUnknown "not json" is an error but a well-formed answer is
    // just not found.
    const Case cases[] = {
        {R"({"suggestions": []})", kPartyLegalEntity, State::kNotFound},
        {R"({"suggestions": []})", kPartyEntrepreneur, State::kNotFound},
        {R"({"suggestions": []})", kPartyBankOfIndividual, State::kNotFound},
        {R"({"suggestions": null})", kPartyLegalEntity, State::kNotFound},
        {R"({"suggestions": {}})", kPartyLegalEntity, State::kNotFound},
        {R"({})", kPartyLegalEntity, State::kError},
        {R"([])", kPartyLegalEntity, State::kError},
        {R"("suggestions")", kPartyLegalEntity, State::kError},
        {"", kPartyLegalEntity, State::kError},
        {"Error: HTTP status code: 403", kPartyLegalEntity, State::kError},
        {"Error: Connection refused", kPartyBankOfLegalEntity, State::kError},
        {R"({"suggestions": [{"value": "ООО", "data": {"inn": "77)", kPartyLegalEntity, State::kError},  // truncated
        {R"({"suggestions": [{"value": "x"}]} trailing)", kPartyLegalEntity, State::kError},
        {"<html><body>502 Bad Gateway</body></html>", kPartyLegalEntity, State::kError},
        // Wrong types anywhere on a path that is read.
        {R"({"suggestions": [{"value": "x", "data": {"inn": 7707083893}}]})", kPartyLegalEntity, State::kError},
        {R"({"suggestions": [{"value": true}]})", kPartyLegalEntity, State::kError},
        {R"({"suggestions": [{"value": ["a"]}]})", kPartyBankOfLegalEntity, State::kError},
        {R"({"suggestions": [{"value": "x", "data": "text"}]})", kPartyLegalEntity, State::kError},
        {R"({"suggestions": [{"value": "x", "data": {"address": 5}}]})", kPartyEntrepreneur, State::kError},
        {R"({"suggestions": ["x"]})", kPartyLegalEntity, State::kError},
        {R"({"suggestions": [17]})", kPartyBankOfIndividual, State::kError},
        {R"({"suggestions": {"0": {"value": "x"}}})", kPartyLegalEntity, State::kError},
        {R"({"suggestions": "x"})", kPartyLegalEntity, State::kError},
        {R"({"suggestions": 1})", kPartyLegalEntity, State::kError},
        // Members that are missing or null read as empty.
        {R"({"suggestions": [{}]})", kPartyLegalEntity, State::kFound},
        {R"({"suggestions": [null]})", kPartyLegalEntity, State::kFound},
        {R"({"suggestions": [{"value": null, "data": {"management": null, "address": null}}]})", kPartyLegalEntity,
         State::kFound},
        // Members no kind reads may hold anything.
        {R"({"suggestions": [{"value": "x", "data": {"capital": 10000, "state": {"status": "ACTIVE"}}}]})",
         kPartyLegalEntity, State::kFound},
        // No kind: nothing is read.
        {R"({"suggestions": [{"value": "x"}]})", kPartyUnknown, State::kNotFound},
        {"not json", kPartyUnknown, State::kError},
        // Invalid UTF-8 inside a text is no JSON text.
        {"{\"suggestions\": [{\"value\": \"\xC3\x28\"}]}", kPartyLegalEntity, State::kError},
    };
    for (const Case& c : cases) {
        CompanyRecord r = ReadCompanyAnswer(c.answer, c.kind);
        EXPECT_EQ(StateOf(r), c.state) << c.answer;
        if (c.state == State::kError) {
            // rfind with position 0 can match only at the start, so this is a prefix test. The
            // prefix ends with the opening of the JSON library's own exception message; what
            // follows depends on the fault. An error record carries its message in text 0 and
            // leaves texts 1 to 12 empty, even when other members of the answer were good.
            EXPECT_EQ(r.Text(0).rfind("Ошибка парсинга JSON: [json.exception.", 0), 0u) << r.Text(0);
            for (int i = 1; i < 13; ++i) EXPECT_EQ(r.Text(i), "") << c.answer;
        }
        if (c.state == State::kNotFound) {
            // Text 0 is included here: a record that was not found carries no message at all.
            for (int i = 0; i < 13; ++i) EXPECT_EQ(r.Text(i), "") << c.answer;
        }
    }
}

// The state must not be derived by searching the name for the error wording. The name read here is
// ООО "Ошибка парсинга JSON: нет", which contains that wording after its first word.
TEST(ReadCompanyAnswer, AFoundNameThatLooksLikeAnErrorIsStillFound) {
    CompanyRecord r =
        ReadCompanyAnswer(R"({"suggestions": [{"value": "ООО \"Ошибка парсинга JSON: нет\""}]})", kPartyLegalEntity);
    EXPECT_TRUE(r.IsFound());
    EXPECT_FALSE(r.IsError());
}

TEST(ReadCompanyAnswer, DeeplyNestedAndLargeAnswersEndWithoutCrashing) {
    // Half a million nested arrays would exhaust the stack of a parser or destructor that recursed
    // once per level.
    const size_t depth = 500000;
    std::string nested = "{\"suggestions\": " + std::string(depth, '[') + std::string(depth, ']') + "}";
    CompanyRecord r = ReadCompanyAnswer(nested, kPartyLegalEntity);
    EXPECT_TRUE(r.IsError());

    // The same depth without a single closing bracket, so the text ends inside the innermost
    // array.
    std::string unclosed = "{\"suggestions\": [{\"value\": " + std::string(depth, '[');
    EXPECT_TRUE(ReadCompanyAnswer(unclosed, kPartyLegalEntity).IsError());

    // Shorter than the 1048576 bytes the link accepts, so a name of this length can arrive and
    // must be kept uncut.
    std::string longName(900000, 'A');
    CompanyRecord big = ReadCompanyAnswer("{\"suggestions\": [{\"value\": \"" + longName + "\"}]}", kPartyBankOfLegalEntity);
    ASSERT_TRUE(big.IsFound());
    EXPECT_EQ(big.Text(kTextName).size(), longName.size());
}
