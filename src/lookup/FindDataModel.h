// The requisites search dialog apart from its window: which interview page,
// kind of party and position the question that opened it serves, the query
// typed on the keypad, the result field and the state of the buttons, the
// cache of this dialog's searches, the current result and the writing of
// the requisites into the interview.
//
// The window only carries key presses and search results in and shows the
// pane out; everything here runs on the user-interface thread. A search
// result is handed in together with the query it was made for, so the
// record and the cache are never touched from anywhere else.
#pragma once

#include "lookup/CompanyRecord.h"
#include "platform/CString.h"
#include "platform/WinTypes.h"

#include <map>
#include <optional>
#include <string>

class CKveldDoc;

// The texts of the result field.
namespace find_texts {
inline constexpr wchar_t kOffline[] = L"Отсутствует Интернет-соединение. Закройте окно и проверьте подключение.";
inline constexpr wchar_t kAccessError[] = L"Ошибка доступа к данным в Интернет\r\n---\r\n\r\n(возможен сбой подключения)";
inline constexpr wchar_t kCategoryError[] = L"Ошибка определения категории контрагента";
inline constexpr wchar_t kUnknownKind[] = L"Неизвестный тип контрагента";
inline constexpr wchar_t kCaptionBank[] = L"Поиск в Интернет банка по БИК";
inline constexpr wchar_t kCaptionParty[] = L"Поиск в Интернет реквизитов по ИНН";
inline constexpr wchar_t kCaptionInitial[] = L"Поиск данных в Интернет по ИНН";
}  // namespace find_texts

// What the window shows besides the entry field.
struct FindDataPane {
    std::wstring text;          // the result field
    bool bFindEnabled = true;   // "Найти"
    bool bInsertEnabled = true; // "Вставить"
    bool bWaiting = false;      // the wait text stands in place of the result field
};

class CFindDataModel {
public:
    // The name of the question whose search link was pressed and the
    // document whose interview holds it; nothing is looked at yet.
    CFindDataModel(const CString& question, CKveldDoc* doc);

    // --- Party detection and answer access --------------------------------
    // Finds the page, the kind of party and its position from the question's
    // name, and the INN or BIC the page already holds. FALSE when one is not
    // found, with what the user is told in *failure (when given).
    BOOL DetectParty(std::wstring* failure);
    // The answer of the first question of that name on the page, or empty
    // when it is hidden or missing (names are compared without blanks).
    std::wstring GetAnswer(const std::wstring& name) const;
    // Writes the answer of that question; false, writing nothing, when the
    // first question of that name is hidden or there is none.
    bool SetAnswer(const std::wstring& name, const std::wstring& value);

    // --- The dialog --------------------------------------------------------
    // After a successful detection: the query starts as the INN or BIC found
    // in the interview and the pane is shown.
    void Start();
    // The window's title after Start.
    std::wstring Caption() const;

    // Whether the service can be asked at all (host and token configured),
    // and what the result field says instead when it cannot.
    void SetServiceMissing(const std::wstring& howToConfigure);
    // Whether the Internet could be reached when the dialog opened; a probe
    // that answers later calls this again.
    void SetOnline(bool online);

    // Keypad: a digit is appended, "C" empties the query, "BS" removes its
    // last character; each refreshes the pane.
    void PressDigit(int digit);
    void PressClear();
    void PressBackspace();

    // The refresh of the result field after every change.
    void UpdateResultPane();
    // The text of the current record; an access error also disables both buttons.
    std::wstring BuildResultText();

    // "Найти": the query to send to the service, or nothing when nothing is
    // to be sent (a wrong length, all zeros, no party kind, no service). A
    // query whose cached result is good is shown at once and sends nothing.
    std::optional<std::wstring> PressFind();
    // The answer to a search for `query` arrived. It is cached under that
    // query; it becomes the current result only when the query typed is
    // still the one searched.
    void SearchDone(const std::wstring& query, const CompanyRecord& record);

    // "Вставить": writes the current record (or, when nothing was found, the
    // typed query) into the answers of the page, makes that page the
    // document's current page and returns its number (0 when no page).
    int WriteRequisites();

    const FindDataPane& Pane() const { return m_pane; }
    const std::wstring& Query() const { return m_strQuery; }
    const CompanyRecord& Record() const { return m_record; }

    CKveldDoc* m_pDoc;
    std::wstring m_strQuestion;
    int m_nPanel = -1;
    int m_nKind = kPartyUnknown;
    int m_nPosition = 0;
    std::wstring m_strInitialQuery;

private:
    void WriteFoundRecord();
    void WriteQuery();

    std::wstring m_strQuery;
    bool m_bOnline = true;
    bool m_bServiceMissing = false;
    std::wstring m_strServiceHelp;
    std::map<std::wstring, CompanyRecord> m_cache;
    CompanyRecord m_record;
    FindDataPane m_pane;
};

// Text helpers of the address tidying, exposed for their tests.
// The first occurrence of `pattern` replaced (an empty pattern counts as
// found at the start).
std::wstring ReplaceFirst(const std::wstring& text, const std::wstring& pattern, const std::wstring& replacement);
// `word` replaced where the text continues with it after its leading white space.
std::wstring ReplaceLeadingWord(const std::wstring& text, const std::wstring& word, const std::wstring& replacement);
// Cyrillic and Latin capitals to small letters; nothing else changes.
void LowerCaseRu(std::wstring& text);

// The full address split at the street: the part before it (without the
// comma and blank in front of the street) and the part from the street on.
struct AddressParts {
    std::wstring full;
    std::wstring before;
    std::wstring after;
};
// Splits and tidies (the abbreviations "г", "обл", "ул", "д", ... get their
// dots, " город федерального значения" goes).
AddressParts SplitAddress(const std::wstring& full, const std::wstring& street);

// A text of the service made fit for an interview answer: the characters
// that would make markup or template expressions ("<", ">", "{", "}") are
// dropped and control characters become blanks.
std::wstring ServiceTextToAnswer(const std::string& utf8);
