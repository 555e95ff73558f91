// "Вставить": the requisites found written into the answers of the page that
// the search dialog serves, under the fixed question names that templates
// use, the address tidied and split at the street.
#include "lookup/FindDataModel.h"

#include "model/KveldDoc.h"
#include "platform/Convert.h"

#include <cwctype>
#include <initializer_list>

namespace {

// A table row replaces the first occurrence of a text, or a word at the
// start of the text.
struct Tidy {
    // True sends the row to ReplaceLeadingWord, false to ReplaceFirst, which looks anywhere in the
    // text.
    bool atStart;
    const wchar_t* from;
    const wchar_t* to;
};

// Applied in this order, each to its first occurrence only.
const Tidy kTidyFull[] = {
    {false, L", г ", L", г. "},     {false, L", с ", L", с. "},
    {false, L" обл,", L" обл.,"},   {false, L" город федерального значения", L""},
    {false, L", ул ", L", ул. "},   {false, L", УЛ ", L", УЛ. "},
    {false, L", пер ", L", пер. "}, {false, L", пр ", L", пр. "},
    {false, L", пос ", L", пос. "}, {false, L", помещ ", L", помещ. "},
    {false, L", ком ", L", ком. "}, {false, L", д ", L", д. "},
    {false, L" стр ", L" стр. "},
};

// For the part in front of the street. An abbreviation that opens the text has no comma before it
// and stays: "г Москва" is left as it is.
const Tidy kTidyBefore[] = {
    {false, L", г ", L", г. "},
    {false, L", с ", L", с. "},
    {false, L", пос ", L", пос. "},
    {false, L" обл,", L" обл.,"},
    {false, L" город федерального значения", L""},
};

// For the part from the street on. SplitAddress has cut off the comma in front, so street types
// are tried at the start as well: "ул Мира, д 5" becomes "ул. Мира, д. 5".
const Tidy kTidyAfter[] = {
    {true, L"ул ", L"ул. "},          {false, L", ул ", L", ул. "},
    {true, L"УЛ ", L"УЛ. "},          {false, L", УЛ ", L", УЛ. "},
    {true, L"пер ", L"пер. "},        {false, L", пер ", L", пер. "},
    {true, L"пр ", L"пр. "},          {false, L", пр ", L", пр. "},
    {false, L", помещ ", L", помещ. "}, {false, L", ком ", L", ком. "},
    {false, L", д ", L", д. "},       {false, L" стр ", L" стр. "},
};

// Each row works on the result of the row before.
template <size_t N> void ApplyTidy(std::wstring& text, const Tidy (&table)[N]) {
    if (text.empty()) return;
    for (const Tidy& step : table)
        text = step.atStart ? ReplaceLeadingWord(text, step.from, step.to) : ReplaceFirst(text, step.from, step.to);
}

using Names = std::initializer_list<const wchar_t*>;

// One requisite of a kind: the text it comes from and the names tried in
// turn at each position. The name of the party is written even when empty.
struct Row {
    int text;
    Names names[3];
    // When false, an empty text is skipped and the question keeps the answer it had.
    bool evenEmpty = false;
};

// The name must stay row 0: WriteFoundRecord writes that row, then address and post, then
// everything from row 1 on.
const Row kLegalEntityRows[] = {
    {kTextName, {{L"юрлицо", L"юрлицо1"}, {L"юрлицо2"}, {L"юрлицо3"}}, true},
    // The address (rules A1, A2) and the post are written between these.
    {kTextHead,
     {{L"фио представителя", L"фио руководителя", L"физлицо1"},
      {L"фио представителя2", L"фио руководителя2", L"физлицо2"},
      {L"фио представителя3"}}},
    {kTextInn, {{L"инн юрлица", L"инн"}, {L"инн юрлица2"}, {L"инн юрлица3"}}},
    {kTextKpp, {{L"кпп"}, {L"кпп2"}, {L"кпп3"}}},
    {kTextOgrn, {{L"огрн"}, {L"огрн2"}, {L"огрн3"}}},
    {kTextOkpo, {{L"окпо"}, {L"окпо2"}, {L"окпо3"}}},
    {kTextOkved, {{L"оквэд"}, {L"оквэд2"}, {L"оквэд3"}}},
    {kTextOktmo, {{L"октмо"}, {L"октмо2"}, {L"октмо3"}}},
};

const Names kPostNames[3] = {{L"должность", L"должность руководителя"}, {L"должность2"}, {L"должность3"}};

const Row kEntrepreneurRows[] = {
    {kTextName, {{L"физлицо", L"фио1", L"физлицо11"}, {L"физлицо2", L"фио2", L"физлицо22"}, {L"физлицо3"}}, true},
    // The address (rules B1, B2) is written between these.
    {kTextOgrn, {{L"огрнип", L"огрнип1"}, {L"огрнип2"}, {L"огрнип3"}}},
    {kTextInn, {{L"инн физлица", L"инн1"}, {L"инн физлица2"}, {L"инн физлица3"}}},
    {kTextOkpo, {{L"окпо физлица"}, {L"окпо физлица2"}, {L"окпо физлица3"}}},
    {kTextOkved, {{L"оквэд физлица"}, {L"оквэд физлица2"}, {L"оквэд физлица3"}}},
    {kTextOktmo, {{L"октмо физлица"}, {L"октмо физлица2"}, {L"октмо физлица3"}}},
};

// No address comes between these rows, so the table is written in one pass. Blanks in the names do
// not matter, since FindQuestion removes them before comparing.
const Row kBankOfLegalEntityRows[] = {
    {kTextName,
     {{L"название банка юрлица", L"банк", L"банк1"}, {L"название банка юрлица2", L"банк2"}, {L"название банка юрлица3"}},
     true},
    {kTextBic, {{L"бик банка юрлица", L"бик", L"бик1"}, {L"бик банка юрлица2", L"бик2"}, {L"бик банка юрлица3"}}},
    {kTextCorrAccount, {{L"кс банка юрлица", L"кс", L"кс1"}, {L"кс банка юрлица2", L"кс2"}, {L"кс банка юрлица3"}}},
};

const Row kBankOfIndividualRows[] = {
    {kTextName,
     {{L"название банка физлица", L"банк физлица", L"банк физлица1"},
      {L"название банка физлица2", L"банк физлица2"},
      {L"название банка физлица3"}},
     true},
    {kTextBic,
     {{L"бик банка физлица", L"бик физлица", L"бик физлица1"},
      {L"бик банка физлица2", L"бик физлица2"},
      {L"бик банка физлица3"}}},
    {kTextCorrAccount,
     {{L"кс банка физлица", L"кс физлица", L"кс физлица1"},
      {L"кс банка физлица2", L"кс физлица2"},
      {L"кс банка физлица3"}}},
};

// Where the typed query goes when nothing was found, per kind and position.
const wchar_t* const kQueryNames[4][3] = {
    {L"инн юрлица", L"инн юрлица2", L"инн юрлица3"},
    {L"инн физлица", L"инн физлица2", L"инн физлица3"},
    {L"бик банка юрлица", L"бик банка юрлица2", L"бик банка юрлица3"},
    {L"бик банка физлица", L"бик банка физлица2", L"бик банка физлица3"},
};

// A text compared by its first five characters (a shorter text whole).
std::wstring FirstFive(const std::wstring& text) { return text.substr(0, 5); }

}  // namespace

// Exact about letter case; later occurrences stay, so the row for "д" turns ", д 5, д 7" into ",
// д. 5, д 7".
std::wstring ReplaceFirst(const std::wstring& text, const std::wstring& pattern, const std::wstring& replacement) {
    size_t at = text.find(pattern);
    if (at == std::wstring::npos) return text;
    std::wstring out = text;
    out.replace(at, pattern.size(), replacement);
    return out;
}

// Leading white space is skipped for the comparison but kept in the result. The word is matched as
// a prefix, so the tables end it with a blank to keep "ул " from matching "улица".
std::wstring ReplaceLeadingWord(const std::wstring& text, const std::wstring& word, const std::wstring& replacement) {
    size_t start = 0;
    while (start < text.size() && std::iswspace(static_cast<wint_t>(text[start]))) ++start;
    if (text.compare(start, word.size(), word) != 0) return text;
    std::wstring out = text;
    out.replace(start, word.size(), replacement);
    return out;
}

// Replaces one character by one, so the length stays the same; SplitAddress relies on this to use
// a position found in the lowered copy on the original. Ё (0x401) needs its own branch because its
// small letter lies 80 places on, not 32.
void LowerCaseRu(std::wstring& text) {
    for (wchar_t& ch : text) {
        if (ch >= 0x410 && ch <= 0x42F) ch = static_cast<wchar_t>(ch + 32);
        else if (ch == 0x401) ch = 0x451;
        else if (ch >= L'A' && ch <= L'Z') ch = static_cast<wchar_t>(ch + 32);
    }
}

// Starts from the result for a street not found: the whole address as full and before, nothing as
// after. With "г Москва, ул Мира, д 5" and "ул Мира" the street is found at 10, which gives "г
// Москва" and, once tidied, "ул. Мира, д. 5".
AddressParts SplitAddress(const std::wstring& full, const std::wstring& street) {
    AddressParts parts{full, full, std::wstring()};
    std::wstring lowerFull = full;
    std::wstring lowerStreet = street;
    LowerCaseRu(lowerFull);
    LowerCaseRu(lowerStreet);
    const size_t at = lowerFull.find(lowerStreet);
    // An empty street is found at 0, where before stays whole and after is the whole text too. At
    // 2 nothing would remain in front, so the address is not split. The test for 3 below also
    // keeps at - 2 from wrapping round.
    if (at != std::wstring::npos && at != 2) {
        // The comma and the blank in front of the street are dropped.
        if (at >= 3) parts.before = full.substr(0, at - 2);
        parts.after = full.substr(at);
    }
    // Tidying waits until the cut is made: dots added earlier could keep the street from being
    // found.
    ApplyTidy(parts.full, kTidyFull);
    ApplyTidy(parts.before, kTidyBefore);
    ApplyTidy(parts.after, kTidyAfter);
    return parts;
}

// Converts first, so the loop tests characters and not UTF-8 bytes. Angle brackets and braces
// vanish, while each control character becomes one blank: a CR LF pair leaves two.
std::wstring ServiceTextToAnswer(const std::string& utf8) {
    std::wstring text = Utf8ToWide(utf8);
    std::wstring out;
    out.reserve(text.size());
    for (wchar_t ch : text) {
        if (ch == L'<' || ch == L'>' || ch == L'{' || ch == L'}') continue;
        out += (ch < 0x20 || ch == 0x7F) ? L' ' : ch;
    }
    return out;
}

int CFindDataModel::WriteRequisites() {
    if (m_record.IsFound()) WriteFoundRecord();
    else WriteQuery();
    // m_nPanel counts from 0 and the page number from 1; the page is set even when no question
    // took a value.
    const int page = m_nPanel + 1;
    if (m_pDoc) m_pDoc->m_nCurPage = page;
    return page;
}

void CFindDataModel::WriteQuery() {
    // A failed DetectParty can leave the position at 0, which would index the table at -1.
    if (!IsKnownKind(m_nKind) || m_nPosition < 1 || m_nPosition > 3) return;
    SetAnswer(kQueryNames[m_nKind - 1][m_nPosition - 1], m_strQuery);
}

void CFindDataModel::WriteFoundRecord() {
    if (!IsKnownKind(m_nKind) || m_nPosition < 1 || m_nPosition > 3) return;
    const int slot = m_nPosition - 1;

    // The first name of the list that accepts the value takes it.
    auto offer = [this](Names names, const std::wstring& value) {
        // SetAnswer refuses a question that is missing or whose m_nState is not 0, but not one
        // already answered: old text is overwritten, and later names are left alone.
        for (const wchar_t* name : names)
            if (SetAnswer(name, value)) return true;
        return false;
    };
    auto writeRows = [&](const Row* first, const Row* last) {
        for (const Row* row = first; row != last; ++row) {
            std::wstring value = ServiceTextToAnswer(m_record.Text(row->text));
            if (!value.empty() || row->evenEmpty) offer(row->names[slot], value);
        }
    };

    const std::wstring fullText = ServiceTextToAnswer(m_record.Text(kTextAddress));
    // The street is cleaned like the address, so that it can still be found inside it.
    const AddressParts address = SplitAddress(fullText, ServiceTextToAnswer(m_record.Text(kTextStreet)));

    switch (m_nKind) {
    case kPartyLegalEntity: {
        writeRows(kLegalEntityRows, kLegalEntityRows + 1);
        if (!fullText.empty()) {
            if (m_nPosition == 1) {
                // Rule A1. Where "город" takes the part before the street, the
                // part from the street on goes to "адрес1".
                if (!offer({L"юридический адрес", L"адрес"}, address.full)) {
                    // "город" is tried only when "индекс1" refuses. If both do, the address goes
                    // undivided to "адрес1".
                    if (SetAnswer(L"индекс1", address.before) || SetAnswer(L"город", address.before))
                        SetAnswer(L"адрес1", address.after);
                    else
                        SetAnswer(L"адрес1", address.full);
                }
            } else if (m_nPosition == 2) {
                // Rule A2.
                if (!SetAnswer(L"юридический адрес2", address.full))
                    SetAnswer(L"адрес2", SetAnswer(L"индекс2", address.before) ? address.after : address.full);
            } else {
                SetAnswer(L"юридический адрес3", address.full);
            }
        }
        // The post is lowered whole: "ГЕНЕРАЛЬНЫЙ ДИРЕКТОР" is written as "генеральный директор".
        std::wstring post = ServiceTextToAnswer(m_record.Text(kTextPost));
        LowerCaseRu(post);
        if (!post.empty()) offer(kPostNames[slot], post);
        writeRows(kLegalEntityRows + 1, std::end(kLegalEntityRows));
        break;
    }
    case kPartyEntrepreneur: {
        writeRows(kEntrepreneurRows, kEntrepreneurRows + 1);
        if (!fullText.empty()) {
            if (m_nPosition == 3) {
                SetAnswer(L"адрес регистрации3", address.full);
            } else {
                // Rules B1 and B2.
                const bool first = m_nPosition == 1;
                if (!offer({first ? L"адрес регистрации" : L"адрес регистрации2", first ? L"адрес1" : L"адрес2"},
                           address.full)) {
                    const wchar_t* index = first ? L"индекс11" : L"индекс22";
                    const wchar_t* rest = first ? L"адрес11" : L"адрес22";
                    if (SetAnswer(index, address.before)) {
                        // With an empty street both parts hold the whole address. For "101000, г
                        // Москва" both begin with "10100", so it is not written a second time.
                        // Five characters are compared because the two parts were tidied by
                        // different tables and may differ further on.
                        if (FirstFive(address.before) != FirstFive(address.after)) SetAnswer(rest, address.after);
                    } else {
                        // Without an index question the address stays in one piece.
                        SetAnswer(rest, address.full);
                    }
                }
            }
        }
        writeRows(kEntrepreneurRows + 1, std::end(kEntrepreneurRows));
        break;
    }
    case kPartyBankOfLegalEntity: writeRows(std::begin(kBankOfLegalEntityRows), std::end(kBankOfLegalEntityRows)); break;
    case kPartyBankOfIndividual: writeRows(std::begin(kBankOfIndividualRows), std::end(kBankOfIndividualRows)); break;
    }
}
