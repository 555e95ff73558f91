// The keypad, the result field, the buttons, the cache and the result text
// of the requisites search dialog.
#include "lookup/FindDataModel.h"

#include "platform/Convert.h"

#include <algorithm>

namespace {

// How many digits the query of each kind has; 0 for no kind.
size_t RequiredLength(int kind) {
    switch (kind) {
    case kPartyLegalEntity: return 10;
    case kPartyEntrepreneur: return 12;
    case kPartyBankOfLegalEntity:
    case kPartyBankOfIndividual: return 9;
    default: return 0;
    }
}

const wchar_t* LengthPrompt(int kind) {
    switch (kind) {
    case kPartyLegalEntity: return L"Введите 10 цифр ИНН юридического лица";
    case kPartyEntrepreneur: return L"Введите 12 цифр ИНН индивидуального предпринимателя";
    default: return L"Введите 9 цифр БИК";
    }
}

const wchar_t* SearchHeading(int kind) {
    switch (kind) {
    case kPartyLegalEntity: return L"Поиск юридического лица\r\n---\r\n\r\nИНН: ";
    case kPartyEntrepreneur: return L"Поиск индивидуального предпринимателя\r\n---\r\n\r\nИНН: ";
    default: return L"Поиск банка\r\n---\r\n\r\nБИК: ";
    }
}

// One piece of a found result: a fixed text or a text of the record.
struct Piece {
    const wchar_t* fixed;
    int text;  // -1 for a fixed piece
};

constexpr Piece Fixed(const wchar_t* text) { return {text, -1}; }
constexpr Piece Field(int text) { return {nullptr, text}; }

const Piece kLegalEntityText[] = {
    Field(kTextName), Fixed(L"\r\n---"), Fixed(L"\r\n\r\n"), Field(kTextAddress), Fixed(L"\r\n\r\n"),
    Field(kTextPost), Fixed(L" "), Field(kTextHead), Fixed(L"\r\n\r\nИНН: "), Field(kTextInn),
    Fixed(L"\r\n\r\nКПП: "), Field(kTextKpp), Fixed(L"\r\n\r\nОГРН: "), Field(kTextOgrn),
    Fixed(L"\r\n\r\nОКПО: "), Field(kTextOkpo), Fixed(L"\r\n\r\nОКТМО: "), Field(kTextOktmo),
    Fixed(L"\r\n\r\nОКВЭД: "), Field(kTextOkved),
};

const Piece kEntrepreneurText[] = {
    Field(kTextName), Fixed(L"\r\n---"), Fixed(L"\r\n\r\n"), Field(kTextAddress), Fixed(L"\r\n\r\nИНН: "),
    Field(kTextInn), Fixed(L"\r\n\r\nОГРНИП: "), Field(kTextOgrn), Fixed(L"\r\n\r\nОКПО: "), Field(kTextOkpo),
    Fixed(L"\r\n\r\nОКТМО: "), Field(kTextOktmo), Fixed(L"\r\n\r\nОКВЭД: "), Field(kTextOkved),
};

const Piece kBankText[] = {
    Field(kTextName), Fixed(L"\r\n---"), Fixed(L"\r\n\r\nКорреспондентский счет: "), Field(kTextCorrAccount),
    Fixed(L"\r\n\r\nБИК: "), Field(kTextBic),
};

template <size_t N> std::wstring Assemble(const Piece (&pieces)[N], const CompanyRecord& record) {
    std::wstring out;
    for (const Piece& piece : pieces) out += piece.text < 0 ? std::wstring(piece.fixed) : Utf8ToWide(record.Text(piece.text));
    return out;
}

bool IsAllZeros(const std::wstring& text) {
    return std::all_of(text.begin(), text.end(), [](wchar_t ch) { return ch == L'0'; });
}

}  // namespace

CFindDataModel::CFindDataModel(const CString& question, CKveldDoc* doc) : m_pDoc(doc), m_strQuestion(question.str()) {}

void CFindDataModel::Start() {
    m_strQuery = m_strInitialQuery;
    UpdateResultPane();
}

std::wstring CFindDataModel::Caption() const {
    return IsBankKind(m_nKind) ? find_texts::kCaptionBank : find_texts::kCaptionParty;
}

void CFindDataModel::SetServiceMissing(const std::wstring& howToConfigure) {
    m_bServiceMissing = true;
    m_strServiceHelp = howToConfigure;
}

void CFindDataModel::SetOnline(bool online) { m_bOnline = online; }

void CFindDataModel::PressDigit(int digit) {
    if (digit < 0 || digit > 9) return;
    m_strQuery += static_cast<wchar_t>(L'0' + digit);
    UpdateResultPane();
}

void CFindDataModel::PressClear() {
    m_strQuery.clear();
    UpdateResultPane();
}

void CFindDataModel::PressBackspace() {
    if (!m_strQuery.empty()) m_strQuery.pop_back();
    UpdateResultPane();
}

void CFindDataModel::UpdateResultPane() {
    m_pane.bFindEnabled = m_pane.bInsertEnabled = false;
    if (m_bServiceMissing) {
        m_pane.text = m_strServiceHelp;
        return;
    }
    if (!m_bOnline) {
        m_pane.text = find_texts::kOffline;
        return;
    }
    // A failed search is shown once more, and then forgotten.
    if (m_record.IsError()) {
        m_pane.text = find_texts::kAccessError;
        m_record.Clear();
        return;
    }
    const size_t length = RequiredLength(m_nKind);
    if (length == 0) {
        m_pane.text = find_texts::kCategoryError;
        return;
    }
    if (m_strQuery.size() != length) {
        m_pane.text = LengthPrompt(m_nKind);
        return;
    }
    auto cached = m_cache.find(m_strQuery);
    if (cached != m_cache.end()) {
        m_record = cached->second;
        m_pane.text = BuildResultText();
    } else {
        // The current result always belongs to the query shown: a query not
        // searched yet has none, so "Вставить" writes the digits typed
        // rather than the requisites of another company.
        m_record.Clear();
        m_pane.text = SearchHeading(m_nKind) + m_strQuery;
    }
    m_pane.bFindEnabled = m_pane.bInsertEnabled = true;
}

std::wstring CFindDataModel::BuildResultText() {
    if (m_record.IsFound()) {
        switch (m_nKind) {
        case kPartyLegalEntity: return Assemble(kLegalEntityText, m_record);
        case kPartyEntrepreneur: return Assemble(kEntrepreneurText, m_record);
        case kPartyBankOfLegalEntity:
        case kPartyBankOfIndividual: return Assemble(kBankText, m_record);
        default: return find_texts::kUnknownKind;
        }
    }
    if (m_record.IsError()) {
        m_pane.bFindEnabled = m_pane.bInsertEnabled = false;
        return find_texts::kAccessError;
    }
    switch (m_nKind) {
    case kPartyLegalEntity: return L"Юридическое лицо не найдено.\r\n---\r\n\r\nИНН: " + m_strQuery;
    case kPartyEntrepreneur: return L"Индивидуальный предприниматель не найден.\r\n---\r\n\r\nИНН: " + m_strQuery;
    case kPartyBankOfLegalEntity:
    case kPartyBankOfIndividual: return L"Банк не найден.\r\n---\r\n\r\nБИК: " + m_strQuery;
    default: return find_texts::kUnknownKind;
    }
}

std::optional<std::wstring> CFindDataModel::PressFind() {
    // Without a kind of party the request would go out for a guessed kind.
    const size_t length = RequiredLength(m_nKind);
    if (length == 0 || m_bServiceMissing || !m_bOnline) return std::nullopt;
    if (m_strQuery.size() != length || IsAllZeros(m_strQuery)) return std::nullopt;

    auto cached = m_cache.find(m_strQuery);
    if (cached == m_cache.end()) {
        m_pane.bWaiting = true;
        m_pane.bFindEnabled = false;
        return m_strQuery;
    }
    // A failed search is tried again; a good result is shown at once.
    if (cached->second.IsError()) return m_strQuery;
    m_record = cached->second;
    m_pane.text = BuildResultText();
    m_pane.bWaiting = false;
    m_pane.bFindEnabled = true;
    return std::nullopt;
}

void CFindDataModel::SearchDone(const std::wstring& query, const CompanyRecord& record) {
    m_cache[query] = record;
    m_pane.bWaiting = false;
    if (query == m_strQuery) {
        m_record = record;
        m_pane.text = BuildResultText();
        m_pane.bFindEnabled = true;
    } else {
        // The keypad moved on while the search ran: the pane stays with the
        // query typed now.
        UpdateResultPane();
    }
}
