/*
 * Turns a question's name into the path of its list file and keeps that list in memory as a shell
 * with one section per snippet. Open comes before any edit: it sets the path, the state and the
 * contents that the other methods rely on. Add, Replace and Remove change the shell and then call
 * Store, which writes the whole list again, or nothing once the state is Unreadable. Sorting works
 * on a copy, so the file keeps the order of addition.
 */
#include "app/SnippetLists.h"

#include "platform/Archive.h"
#include "platform/Chars.h"
#include "platform/Convert.h"
#include "platform/Exceptions.h"
#include "platform/FileIo.h"
#include "desk/MessageBox.h"

#include <QByteArray>
#include <QCryptographicHash>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace {

// The longest file name the file system takes, in bytes.
constexpr size_t kMaxFileNameBytes = 255;
constexpr wchar_t kExtension[] = L".lst";
// Between the kept beginning of an overlong name and its hash; an encoded
// name never holds it, since each "%" it holds starts an escape.
constexpr wchar_t kHashMark[] = L"%%";
constexpr int kHashDigits = 32;

bool NeedsEscape(wchar_t ch, bool first) {
    return ch == L'/' || ch == L'\\' || ch == L'%' || ch < 0x20 || ch == 0x7F || (first && ch == L'.');
}

// The list name as pieces of the file name: one character, or one escape.
std::vector<std::wstring> EncodedPieces(const CString& listName) {
    std::vector<std::wstring> pieces;
    for (const wchar_t ch : listName.str()) {
        if (NeedsEscape(ch, pieces.empty())) {
            // Room for "%", two digits and the closing zero: no escaped character lies above 0x7F,
            // which gives "%7F".
            wchar_t escape[4];
            swprintf(escape, 4, L"%%%02X", static_cast<unsigned>(ch));
            pieces.emplace_back(escape);
        } else {
            pieces.emplace_back(1, ch);
        }
    }
    return pieces;
}

// Hashes the list name before escaping and keeps the first 32 hexadecimal digits of the SHA-256.
// The digits are ASCII, so widening them char by char is exact.
std::wstring HashOf(const CString& listName) {
    const QByteArray digest =
        QCryptographicHash::hash(QByteArray::fromStdString(WideToUtf8(listName.str())), QCryptographicHash::Sha256);
    const std::string hex = digest.toHex().left(kHashDigits).toStdString();
    return std::wstring(hex.begin(), hex.end());
}

CString WithoutBlanks(CString text) {
    text.Remove(L' ');
    return text;
}

}  // namespace

CString SnippetListName(const CString& questionName) {
    CString name = questionName;
    // A name made of digits alone, such as "12", becomes empty and gets the file "%.lst".
    for (wchar_t digit = L'0'; digit <= L'9'; ++digit) name.Remove(digit);
    return name;
}

CString SnippetListFileName(const CString& listName) {
    // A list really named "%" is escaped to "%25.lst", so it can't meet this name.
    if (listName.IsEmpty()) return CString(L"%") + kExtension;
    const std::vector<std::wstring> pieces = EncodedPieces(listName);
    std::wstring name;
    for (const std::wstring& piece : pieces) name += piece;
    name += kExtension;
    // The limit counts bytes, not characters: 125 Cyrillic letters and the extension take 254
    // bytes and fit, 126 take 256 and don't.
    if (WideToUtf8(name).size() <= kMaxFileNameBytes) return CString(name);

    const std::wstring tail = std::wstring(kHashMark) + HashOf(listName) + kExtension;
    // The tail takes 2 + 32 + 4 = 38 bytes, which leaves 217: 108 Cyrillic letters (216 bytes) are
    // kept.
    const size_t room = kMaxFileNameBytes - WideToUtf8(tail).size();
    std::wstring kept;
    size_t bytes = 0;
    // Whole pieces are taken, so the cut never splits an escape or a character of several bytes.
    for (const std::wstring& piece : pieces) {
        const size_t size = WideToUtf8(piece).size();
        if (bytes + size > room) break;
        kept += piece;
        bytes += size;
    }
    return CString(kept + tail);
}

CString SnippetListPath(const CString& dictFolder, const CString& questionName) {
    return dictFolder + SnippetListFileName(SnippetListName(questionName));
}

void SnippetList::Open(const CString& dictFolder, const CString& questionName) {
    m_shell.RemoveAll();
    m_state = State::Stored;
    m_storeFailureReported = false;
    m_path = SnippetListPath(dictFolder, questionName);

    if (dictFolder.IsEmpty()) {
        // No dict folder known: the list lives for this run only.
        m_state = State::Unreadable;
        return;
    }
    std::error_code error;
    // The link itself is looked at, not its target, so a dangling link isn't taken for a missing
    // file and replaced by a new list. Any other failure of the check goes on to the read below.
    if (std::filesystem::symlink_status(ToFsPath(m_path), error).type() == std::filesystem::file_type::not_found) {
        Store();  // a new list, with no snippets yet
        return;
    }
    try {
        std::string bytes = ReadWholeFile(m_path);
        if (bytes.empty()) return;  // an empty file is an empty list
        CArchive ar(std::move(bytes));
        // Read into a shell of its own, so that an archive failing halfway leaves the list empty,
        // not partly filled.
        CShell loaded;
        loaded.Serialize(ar);
        m_shell = std::move(loaded);
    } catch (const CException& failure) {
        m_state = State::Unreadable;
        CString message = L"Список текстовых фрагментов не прочитан:\n\n" + m_path;
        if (!failure.GetErrorMessage().IsEmpty()) message += L"\n\n" + failure.GetErrorMessage();
        message += L"\n\nФайл списка оставлен как есть; изменения списка в этом окне не будут сохранены.";
        AfxMessageBox(message, MB_OK | MB_ICONWARNING);
    }
}

std::vector<CString> SnippetList::Snippets() const {
    std::vector<CString> texts;
    for (int i = 0; i < m_shell.GetRazCount(); ++i) texts.push_back(m_shell.GetRaz(i)->m_header.m_strName);
    return texts;
}

// The key without spaces serves only for comparing; the text is stored as given. Tabs and other
// white space stay in the key and tell snippets apart.
bool SnippetList::Add(const CString& text) {
    const CString key = WithoutBlanks(text);
    if (key.IsEmpty()) return false;
    for (int i = 0; i < m_shell.GetRazCount(); ++i)
        if (WithoutBlanks(m_shell.GetRaz(i)->m_header.m_strName) == key) return false;
    m_shell.AddRaz()->m_header.m_strName = text;
    Store();
    return true;
}

int SnippetList::Replace(const CString& from, const CString& to) {
    int changed = 0;
    for (int i = 0; i < m_shell.GetRazCount(); ++i) {
        CPun& header = m_shell.GetRaz(i)->m_header;
        if (header.m_strName != from) continue;
        header.m_strName = to;
        ++changed;
        Store();
    }
    return changed;
}

bool SnippetList::Remove(const CString& text) {
    for (auto it = m_shell.m_sections.begin(); it != m_shell.m_sections.end(); ++it) {
        if ((*it)->m_header.m_strName != text) continue;
        // The erase invalidates the iterator, so the loop is left at once.
        m_shell.m_sections.erase(it);
        Store();
        return true;
    }
    return false;
}

std::vector<CString> SnippetList::SortedLines() const {
    std::vector<CString> lines = Snippets();
    // Lower-case forms decide first, then the exact texts: "б", "А", "Б" come out as "А", "Б",
    // "б".
    std::stable_sort(lines.begin(), lines.end(), [](const CString& a, const CString& b) {
        const CString la = CharLowerW(a), lb = CharLowerW(b);
        return la.str() != lb.str() ? la.str() < lb.str() : a.str() < b.str();
    });
    return lines;
}

// A failed write keeps the change in memory and the state Stored, so the next change tries to
// write the whole list again. The failure is shown once until the next Open.
void SnippetList::Store() {
    if (m_state != State::Stored) return;
    try {
        CArchive ar;
        m_shell.Serialize(ar);
        WriteFileReplacing(m_path, ar.GetBuffer());
    } catch (const CException& failure) {
        if (m_storeFailureReported) return;
        m_storeFailureReported = true;
        CString message = L"Список текстовых фрагментов не сохранён:\n\n" + m_path;
        if (!failure.GetErrorMessage().IsEmpty()) message += L"\n\n" + failure.GetErrorMessage();
        AfxMessageBox(message, MB_OK | MB_ICONWARNING);
    }
}

int FindLineNoCase(const std::vector<CString>& lines, const CString& text) {
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].CompareNoCase(text) == 0) return static_cast<int>(i);
    return -1;
}
