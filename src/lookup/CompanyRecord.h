// One result of the company search: the requisites of a legal entity, an
// individual entrepreneur or a bank as the suggestion service gave them, or
// the news that it knows no such party, or that the search failed.
//
// Which text holds what depends on the kind of party searched:
//
//   text  legal entity (1)           entrepreneur (2)        bank (3, 4)
//   0     name                       full name               bank name
//   1     full address               full address            -
//   2     street with its type       -                       -
//   3     head's post                -                       -
//   4     head's name                -                       -
//   5     INN                        INN                     -
//   6     KPP                        -                       -
//   7     OGRN                       OGRNIP                  -
//   8     OKPO                       OKPO                    -
//   9     OKVED                      OKVED                   BIC
//   10    OKTMO                      OKTMO                   correspondent account
//
// Every text is UTF-8 exactly as the service sent it; texts 11 and 12 are
// never used. An error record holds the reason in text 0 (never shown).
#pragma once

#include <array>
#include <string>

// The kind of party a search looks for.
enum PartyKind : int {
    kPartyUnknown = 0,
    kPartyLegalEntity = 1,
    kPartyEntrepreneur = 2,
    kPartyBankOfLegalEntity = 3,
    kPartyBankOfIndividual = 4,
};

inline bool IsBankKind(int kind) { return kind == kPartyBankOfLegalEntity || kind == kPartyBankOfIndividual; }
inline bool IsKnownKind(int kind) { return kind >= kPartyLegalEntity && kind <= kPartyBankOfIndividual; }

// Where each requisite lies among the texts.
enum CompanyText : int {
    kTextName = 0,
    kTextAddress = 1,
    kTextStreet = 2,
    kTextPost = 3,
    kTextHead = 4,
    kTextInn = 5,
    kTextKpp = 6,
    kTextOgrn = 7,
    kTextOkpo = 8,
    kTextOkved = 9,   // the BIC of a bank
    kTextOktmo = 10,  // the correspondent account of a bank
    kTextBic = 9,
    kTextCorrAccount = 10,
};

class CompanyRecord {
public:
    // Found, not found or failed: told apart by the state, never by the texts.
    bool IsFound() const { return m_bFound; }
    bool IsError() const { return m_bError; }

    // Not found, every text empty.
    void Clear() { *this = CompanyRecord(); }
    void SetFound() {
        m_bFound = true;
        m_bError = false;
    }
    // A failed search; the reason stays in text 0 for the log of a developer.
    void SetError(std::string reason) {
        Clear();
        m_bError = true;
        m_texts[kTextName] = "Ошибка парсинга JSON: " + std::move(reason);
    }

    const std::string& Text(int i) const { return m_texts.at(static_cast<size_t>(i)); }
    std::string& Text(int i) { return m_texts.at(static_cast<size_t>(i)); }

    bool operator==(const CompanyRecord&) const = default;

private:
    bool m_bFound = false;
    bool m_bError = false;
    std::array<std::string, 13> m_texts;
};

// Reads one answer of the suggestion service for a party of the kind given:
// {"suggestions": [ {first suggestion}, ... ]}, of which only the first
// suggestion counts. "suggestions" null or empty gives a record not found;
// an answer that is no JSON object with "suggestions" (an empty answer, the
// client's "Error: " texts, damaged or truncated JSON) or a requisite that is
// neither a text nor null gives an error record. A kind other than 1 to 4
// reads nothing and gives a record not found.
CompanyRecord ReadCompanyAnswer(const std::string& answer, int kind);
