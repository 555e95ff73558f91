#include "platform/AppFolders.h"

#include "platform/Convert.h"
#include "platform/Exceptions.h"
#include "platform/FileIo.h"
#include "platform/PathLine.h"
#include "platform/Settings.h"
#include "platform/WorkGuard.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <pwd.h>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

CAppFolders g_appFolders;

namespace {

const wchar_t kCompanyFolder[] = L"Quorvane";
const wchar_t kProductFolder[] = L"Ordovell";

CString Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? CString(Utf8ToWide(value)) : CString();
}

CString HomeFolder() {
    CString home = Env("HOME");
    if (home.IsEmpty()) {
        if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) home = CString(Utf8ToWide(pw->pw_dir));
    }
    home.TrimRight(L'/');
    return home;
}

// A user folder (given without its closing "/") with its closing "/".
CString WithSlash(const CString& folder) { return folder.IsEmpty() ? CString() : folder + L"/"; }

// The subfolder of a folder, or the empty text when the folder is unknown.
CString Subfolder(const CString& folder, const wchar_t* name) {
    return folder.IsEmpty() ? CString() : folder + name + L"/";
}

// One user directory: the environment, then ~/.config/user-dirs.dirs
// (lines such as XDG_DOCUMENTS_DIR="$HOME/Documents"), else the fallback.
CString UserDirectory(const char* key, const wchar_t* fallback) {
    const CString home = HomeFolder();
    CString value = Env(key);
    if (value.IsEmpty()) {
        CString config = Env("XDG_CONFIG_HOME");
        if (config.IsEmpty() && !home.IsEmpty()) config = home + L"/.config";
        std::ifstream in(ToFsPath(config + L"/user-dirs.dirs"));
        const std::string prefix = std::string(key) + "=";
        for (std::string line; std::getline(in, line);) {
            if (line.compare(0, prefix.size(), prefix) != 0) continue;
            value = CString(Utf8ToWide(line.substr(prefix.size())));
            value.Trim();
            value.Trim(L'"');
            if (value.Left(5) == L"$HOME") value = home + value.Mid(5);
        }
    }
    if (value.IsEmpty() && !home.IsEmpty()) value = home + L"/" + fallback;
    value.TrimRight(L'/');
    return value;
}

CString LocalDataDirectory() {
    CString value = Env("XDG_DATA_HOME");
    if (value.IsEmpty()) {
        const CString home = HomeFolder();
        if (!home.IsEmpty()) value = home + L"/.local/share";
    }
    value.TrimRight(L'/');
    return value;
}

bool IsWindowsAbsolute(const CString& path) {
    return path.GetAt(1) == L':' || (path.GetAt(0) == L'\\' && path.GetAt(1) == L'\\');
}

bool IsNewerThan(const fs::path& copy, const fs::path& document) {
    std::error_code ec;
    if (!fs::exists(document, ec)) return true;
    const auto copyTime = fs::last_write_time(copy, ec);
    if (ec) return false;
    const auto documentTime = fs::last_write_time(document, ec);
    return !ec && copyTime > documentTime;
}

}  // namespace

CAppFolders::CAppFolders() {
    const CString documents = UserDirectory("XDG_DOCUMENTS_DIR", L"Documents");
    m_strDocumentsFolder = Subfolder(WithSlash(documents), kProductFolder);
}

void CAppFolders::Init() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec && exe.has_parent_path()) m_strProgramFolder = FromFsPath(exe.parent_path()) + L"/";
    SetUserFolders(UserDirectory("XDG_DOCUMENTS_DIR", L"Documents"), LocalDataDirectory(),
                   UserDirectory("XDG_PICTURES_DIR", L"Pictures"));
}

std::vector<CString> CAppFolders::Configure() {
    LoadFolderSettings();
    SelectSource(m_nSourceType);
    return PrepareDataFolders();
}

namespace {

// The folder settings in the order they are read.
struct FolderSettingNames {
    CFolderSet CAppFolders::*set;
    const wchar_t* local;
    const wchar_t* network;
};
const FolderSettingNames kFolderSettings[] = {
    {&CAppFolders::m_workspace, L"folder_local_workspace", L"folder_network_workspace"},
    {&CAppFolders::m_templates, L"folder_local_templates", L"folder_network_templates"},
    {&CAppFolders::m_db, L"folder_local_db", L"folder_network_db"},
    {&CAppFolders::m_reestr, L"folder_local_reestr", L"folder_network_reestr"},
    {&CAppFolders::m_fragments, L"folder_local_fragments", L"folder_network_fragments"},
    {&CAppFolders::m_pictures, L"folder_local_pictures", L"folder_network_pictures"},
};

// A text setting read whole (a missing one, or one of another type, reads
// empty); an empty one becomes the default and, unless another value of
// another type stands there, is stored.
CString ReadTextSetting(const wchar_t* name, const CString& fallback = CString()) {
    ISettingsStore& store = GetSettingsStore();
    CString value = store.ReadString(name).value_or(CString());
    if (value.IsEmpty() && !fallback.IsEmpty()) {
        value = fallback;
        if (!store.Contains(name) || store.ReadString(name)) store.WriteString(name, value);
    }
    return value;
}

// A folder as it is used: with its closing "/", also when a stored setting
// was written without one.
CString AsFolder(CString folder) {
    if (!folder.IsEmpty() && folder.Right(1) != L"/") folder += L'/';
    return folder;
}

bool MakeFolder(const CString& folder) {
    std::error_code ec;
    fs::create_directories(ToFsPath(folder), ec);
    return fs::is_directory(ToFsPath(folder), ec);
}

}  // namespace

void CAppFolders::LoadFolderSettings() {
    for (const FolderSettingNames& names : kFolderSettings) {
        CFolderSet& set = this->*names.set;
        set.defaultFolder = m_strDocumentsFolder;
        set.local = AsFolder(ReadTextSetting(names.local, set.defaultFolder));
        set.network = AsFolder(ReadTextSetting(names.network));
    }
    m_library.local = ReadTextSetting(L"name_local_library", L"None");
    m_library.network = ReadTextSetting(L"name_network_library");
    m_nSourceType = ReadTextSetting(L"type_of_source") == L"network" ? 2 : 1;
    if (m_workspace.network.IsEmpty()) m_nSourceType = 1;
}

void CAppFolders::SelectSource(int sourceType) {
    if (m_workspace.network.IsEmpty()) {
        m_nSourceType = 1;
        sourceType = 1;
    }
    for (const FolderSettingNames& names : kFolderSettings) {
        CFolderSet& set = this->*names.set;
        set.current = sourceType == 2 ? set.network : set.local;
    }
    m_library.current = sourceType == 2 ? m_library.network : m_library.local;
    m_strPicturesFolder = m_pictures.current;
}

std::vector<CString> CAppFolders::PrepareDataFolders() const {
    std::vector<CString> unmade;
    for (const CString* folder : {&m_strDataParent, &m_strDataRoot}) {
        if (folder->IsEmpty()) return unmade;
        if (!MakeFolder(*folder)) {
            unmade.push_back(*folder);
            return unmade;
        }
    }
    for (const CString* folder : {&m_strDataFolder, &m_strDictFolder, &m_strTempFolder})
        if (!MakeFolder(*folder)) unmade.push_back(*folder);
    return unmade;
}

void CAppFolders::SetUserFolders(const CString& documents, const CString& localData, const CString& pictures) {
    m_strDataParent = Subfolder(WithSlash(localData), kCompanyFolder);
    m_strDataRoot = Subfolder(m_strDataParent, kProductFolder);
    m_strTempFolder = Subfolder(m_strDataRoot, L"temp");
    m_strDictFolder = Subfolder(m_strDataRoot, L"dict");
    m_strDataFolder = Subfolder(m_strDataRoot, L"data");
    m_strDocumentsFolder = Subfolder(WithSlash(documents), kProductFolder);
    // Until the folder settings are read, the current pictures folder is
    // their default, the documents folder.
    m_strPicturesFolder = m_strDocumentsFolder;
    m_strMyPictures = WithSlash(pictures);
}

CString ResolveImagePath(const CString& imagePath, const CString& documentPath) {
    if (imagePath.IsEmpty()) throw CInvalidArgException(L"Не указан файл рисунка.");
    if (imagePath.GetAt(0) == L'/' || IsWindowsAbsolute(imagePath)) return imagePath;

    CString name = imagePath;
    name.TrimLeft(L'\\');
    name.Replace(L'\\', L'/');

    CString candidates[2];
    if (!g_appFolders.m_strPicturesFolder.IsEmpty()) candidates[0] = g_appFolders.m_strPicturesFolder + name;
    const int slash = documentPath.ReverseFind(L'/');
    if (slash >= 0) candidates[1] = documentPath.Left(slash + 1) + name;
    for (const CString& candidate : candidates)
        if (!candidate.IsEmpty() && PathExists(candidate)) return candidate;
    return g_appFolders.m_strMyPictures + name;
}

namespace {

// The path with every ":" turned into "$" and every "/" into "~" ("%", "$"
// and "~" of the path itself written "%25", "%24" and "%7E"): no two paths
// give the same text, and "%" in it is always followed by "2" or "7".
CString EncodedPath(const CString& documentPath) {
    CString name;
    for (int i = 0; i < documentPath.GetLength(); ++i) {
        const wchar_t ch = documentPath[i];
        switch (ch) {
        case L'%': name += L"%25"; break;
        case L'$': name += L"%24"; break;
        case L'~': name += L"%7E"; break;
        case L':': name += L'$'; break;
        case L'/': name += L'~'; break;
        default: name += ch;
        }
    }
    return name;
}

size_t Utf8Length(wchar_t ch) {
    const auto c = static_cast<unsigned long>(ch);
    return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
}

size_t Utf8Length(const CString& text) {
    size_t bytes = 0;
    for (int i = 0; i < text.GetLength(); ++i) bytes += Utf8Length(text[i]);
    return bytes;
}

// The 128-bit FNV-1a hash of the path's UTF-8 bytes, as 32 hexadecimal
// digits.
CString PathHash(const CString& documentPath) {
    using u128 = unsigned __int128;
    const u128 prime = (static_cast<u128>(1) << 88) + 0x13B;
    u128 hash = (static_cast<u128>(0x6c62272e07bb0142ULL) << 64) | 0x62b821756295c58dULL;
    for (const char c : WideToUtf8(documentPath.str())) {
        hash ^= static_cast<unsigned char>(c);
        hash *= prime;
    }
    CString digits;
    for (int shift = 124; shift >= 0; shift -= 4) digits += L"0123456789abcdef"[static_cast<int>(hash >> shift) & 0xF];
    return digits;
}

// What marks a name made from the path's hash: "%" followed by "#" never
// stands in an encoded path.
const wchar_t kHashedNameMark[] = L"%#";

} // namespace

CString TempCopyName(const CString& documentPath) {
    const CString encoded = EncodedPath(documentPath);
    if (Utf8Length(encoded) <= kMaxTempCopyNameBytes) return encoded;
    // Too long for a file name: the hash of the path, and as much of the
    // encoded path's end (the file's own name) as fits after it.
    CString name = kHashedNameMark + PathHash(documentPath) + L"~";
    size_t room = kMaxTempCopyNameBytes - Utf8Length(name);
    int from = encoded.GetLength();
    while (from > 0 && Utf8Length(encoded[from - 1]) <= room) room -= Utf8Length(encoded[--from]);
    return name + encoded.Mid(from);
}

CString TempCopyPath(const CString& documentPath) {
    return g_appFolders.m_strTempFolder + TempCopyName(documentPath);
}

CString TempCopyRecordPath(const CString& documentPath) {
    return g_appFolders.m_strTempFolder + L"base/" + TempCopyName(documentPath);
}

CString TempCopyJournalPath(const CString& documentPath) { return TempCopyRecordPath(documentPath) + L".journal"; }

namespace {

constexpr char kRecordHead[] = "ordovell crash copy 1";
// The record's last line when the copy was left by a program told to end
// (a signal): it ended before it could write the answers back, it did not
// crash. A record without it (or from an older program) tells nothing.
constexpr char kRecordEndedOnSignal[] = "ended on signal";
// The line that names the document, after the lines above: "path " and the
// path in UTF-8, its "%", line feeds and carriage returns written "%25",
// "%0A" and "%0D". Records of older programs have none.
constexpr char kRecordPath[] = "path ";
// The record's line when the copy is held in its place: the user kept it
// for a later open but the "kept" folder could not take it. No window
// writes over it or removes it; only its own restore does.
constexpr char kRecordHeld[] = "held";
// A record is a few short lines and a path, which may take 4 KiB of bytes
// and three times as many escaped; anything longer is none.
constexpr unsigned long long kMaxRecordBytes = 64 * 1024;

struct CopyRecord {
    FileIdentity base;  // the file the copy was made from
    std::string copy;   // "copy " and the hash of the copy it was written for
    bool endedOnSignal = false;
    bool held = false;
    std::optional<CString> path;  // the document the copy is of
};

std::string CopyLine(const std::string& bytes) { return "copy " + std::to_string(HashOfBytes(bytes)); }

std::string PathLine(const CString& path) { return kRecordPath + EscapedPathLine(WideToUtf8(path.str())); }

// The path of a path line; none for a line that is no path line.
std::optional<CString> ReadPathLine(const std::string& line) {
    if (line.compare(0, std::size(kRecordPath) - 1, kRecordPath) != 0) return std::nullopt;
    const std::optional<std::string> path = UnescapedPathLine(std::string_view(line).substr(std::size(kRecordPath) - 1));
    if (!path) return std::nullopt;
    return CString(Utf8ToWide(*path));
}

std::string RecordText(const CopyRecord& record) {
    return std::string(kRecordHead) + "\nbase " + record.base.ToText() + "\n" + record.copy + "\n" +
           (record.endedOnSignal ? std::string(kRecordEndedOnSignal) + "\n" : std::string()) +
           (record.held ? std::string(kRecordHeld) + "\n" : std::string()) +
           (record.path ? PathLine(*record.path) + "\n" : std::string());
}

// The record at `recordPath`, whichever copy it was written for.
std::optional<CopyRecord> ReadRecordFile(const CString& recordPath) {
    std::string text;
    try {
        text = ReadWholeFile(recordPath, nullptr, kMaxRecordBytes);
    } catch (const CFileException&) {
        return std::nullopt;
    }
    std::istringstream lines(text);
    std::string head, base, end;
    CopyRecord record;
    if (!std::getline(lines, head) || head != kRecordHead || !std::getline(lines, base) ||
        !std::getline(lines, record.copy) || base.compare(0, 5, "base ") != 0 ||
        record.copy.compare(0, 5, "copy ") != 0)
        return std::nullopt;
    const std::optional<FileIdentity> identity = FileIdentity::FromText(base.substr(5));
    if (!identity) return std::nullopt;
    record.base = *identity;
    for (std::string line; std::getline(lines, line);) {
        if (line == kRecordEndedOnSignal) record.endedOnSignal = true;
        else if (line == kRecordHeld) record.held = true;
        else if (std::optional<CString> path = ReadPathLine(line)) record.path = std::move(path);
    }
    return record;
}

// The record beside the document's copy, whichever copy it was written for.
std::optional<CopyRecord> ReadRecord(const CString& documentPath) {
    return ReadRecordFile(TempCopyRecordPath(documentPath));
}

// The record beside the copy when it is that copy's own.
std::optional<CopyRecord> ReadCopyRecord(const CString& documentPath, const std::string& copyBytes) {
    std::optional<CopyRecord> record = ReadRecord(documentPath);
    if (!record || record->copy != CopyLine(copyBytes)) return std::nullopt;
    return record;
}

// The copy's record names another document: its name is that document's
// too (two paths of one hash), and it is none of this one's.
bool NamesAnotherDocument(const std::optional<CopyRecord>& record, const CString& documentPath) {
    return record && record->path && *record->path != documentPath;
}
bool CopyOfAnotherDocument(const CString& documentPath) {
    return NamesAnotherDocument(ReadRecord(documentPath), documentPath);
}

// The journal of the copy's later entries (AppendTempCopyJournal): its
// head names the copy it follows by that copy's record line, so that a
// journal left from an earlier copy is never laid over a later one; then
// each entry, framed by its size and hash, so that an entry cut short by a
// crash is told and left out with whatever follows it.
constexpr char kJournalHead[] = "ordovell crash copy journal 1";
constexpr char kJournalEntry[] = "entry ";

CString JournalPathOfRecord(const CString& recordPath) { return recordPath + L".journal"; }

std::string JournalHead(const std::string& copyLine) { return std::string(kJournalHead) + "\n" + copyLine + "\n"; }

// The entries of the copy's journal that follow that copy, whole ones only.
std::vector<std::string> ReadJournalEntries(const CString& documentPath, const std::string& copyLine) {
    std::string text;
    try {
        text = ReadWholeFile(TempCopyJournalPath(documentPath), nullptr, 2 * MaxDocumentFileBytes());
    } catch (const CFileException&) {
        return {};
    }
    std::vector<std::string> entries;
    const size_t headEnd = text.find('\n');
    const size_t copyEnd = headEnd == std::string::npos ? headEnd : text.find('\n', headEnd + 1);
    if (copyEnd == std::string::npos || text.compare(0, headEnd, kJournalHead) != 0 ||
        text.compare(headEnd + 1, copyEnd - headEnd - 1, copyLine) != 0)
        return entries;
    size_t at = copyEnd + 1;
    for (;;) {
        const size_t lineEnd = text.find('\n', at);
        if (lineEnd == std::string::npos || text.compare(at, std::size(kJournalEntry) - 1, kJournalEntry) != 0) break;
        std::istringstream line(text.substr(at + std::size(kJournalEntry) - 1, lineEnd - at));
        unsigned long long size = 0, hash = 0;
        if (!(line >> size >> hash) || size > text.size() - lineEnd - 1) break;
        std::string entry = text.substr(lineEnd + 1, size);
        if (HashOfBytes(entry) != hash) break;
        entries.push_back(std::move(entry));
        at = lineEnd + 1 + size;
    }
    return entries;
}

long long WrittenAt(const CString& file) {
    std::error_code ec;
    const auto written = fs::last_write_time(ToFsPath(file), ec);
    if (ec) return 0;
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::file_clock::to_sys(written).time_since_epoch())
        .count();
}

// The copy and its record go, whoever they belong to.
void RemoveCopyAndRecord(const CString& documentPath) {
    std::error_code ec;
    fs::remove(ToFsPath(TempCopyPath(documentPath)), ec);
    fs::remove(ToFsPath(TempCopyRecordPath(documentPath)), ec);
    fs::remove(ToFsPath(TempCopyJournalPath(documentPath)), ec);
}

// The number of an entry of a folder aside that holds copies of one name:
// 1 for the name itself, n for the name with ".n" (n from 2); 0 when it is
// none of that name's.
long long AsideNumber(const std::wstring& entry, const std::wstring& name) {
    if (entry == name) return 1;
    if (entry.size() < name.size() + 2 || entry.size() > name.size() + 19 || entry.compare(0, name.size(), name) != 0 ||
        entry[name.size()] != L'.')
        return 0;
    long long number = 0;
    for (size_t i = name.size() + 1; i < entry.size(); ++i) {
        if (entry[i] < L'0' || entry[i] > L'9') return 0;
        number = number * 10 + (entry[i] - L'0');
    }
    return number > 1 ? number : 0;
}

CString AsideName(const CString& name, long long number) {
    if (number == 1) return name;
    return name + L"." + CString(std::to_wstring(number).c_str());
}

// A name in a folder aside that nothing holds: the copy's own name, else
// the name numbered one past the highest number its copies there have, so
// that however many copies wait there the next one has its place. None
// when the folder cannot be made or read.
std::optional<CString> FreeNameAside(const CString& folder, const CString& name) {
    std::error_code ec;
    fs::create_directories(ToFsPath(folder), ec);
    fs::directory_iterator entries(ToFsPath(folder), ec);
    if (ec) return std::nullopt;
    const std::wstring own = name.GetString();
    long long highest = 0;
    for (const fs::directory_entry& entry : entries)
        highest = std::max(highest, AsideNumber(FromFsPath(entry.path().filename()).GetString(), own));
    for (long long number = highest + 1; number < highest + 1000; ++number) {
        const CString target = AsideName(name, number);
        if (fs::symlink_status(ToFsPath(folder + target), ec).type() == fs::file_type::not_found) return target;
    }
    return std::nullopt;
}

// Moves a document's copy and its record between their places (a failed
// move of the record leaves the copy one of unknown origin).
bool MoveCopyWithRecord(const CString& copy, const CString& record, const CString& copyTo, const CString& recordTo) {
    std::error_code ec;
    fs::create_directories(ToFsPath(recordTo).parent_path(), ec);
    fs::rename(ToFsPath(copy), ToFsPath(copyTo), ec);
    if (ec) return false;
    fs::rename(ToFsPath(record), ToFsPath(recordTo), ec);
    if (ec) fs::remove(ToFsPath(recordTo), ec);
    fs::remove(ToFsPath(JournalPathOfRecord(recordTo)), ec);
    fs::rename(ToFsPath(JournalPathOfRecord(record)), ToFsPath(JournalPathOfRecord(recordTo)), ec);
    return true;
}

CString KeptCopyFolder() { return g_appFolders.m_strTempFolder + L"kept/"; }

// Moves the copy at the document's copy place, with its record, into the
// "kept" folder; false when it stays where it is.
bool MoveToKept(const CString& documentPath) {
    const CString folder = KeptCopyFolder();
    const std::optional<CString> target = FreeNameAside(folder, TempCopyName(documentPath));
    if (!target) return false;
    return MoveCopyWithRecord(TempCopyPath(documentPath), TempCopyRecordPath(documentPath), folder + *target,
                              folder + L"base/" + *target);
}

// A copy with answers in no file that stays at the document's copy place
// when it cannot go aside: its record says it is held there (a copy
// without a record gets one that ties it to no file, so that its next
// restore asks the user). False when even that record cannot be written.
bool HoldInPlace(const CString& documentPath) {
    std::optional<CopyRecord> record = ReadRecord(documentPath);
    if (record && record->held) return true;
    if (!record) {
        std::string bytes;
        try {
            bytes = ReadWholeFile(TempCopyPath(documentPath), nullptr, MaxDocumentFileBytes());
        } catch (const CFileException&) {
            return false;
        }
        FileIdentity nowhere;
        nowhere.exists = true;
        record = CopyRecord{nowhere, CopyLine(bytes), false, false, documentPath};
    }
    record->held = true;
    try {
        std::error_code ec;
        fs::create_directories(ToFsPath(TempCopyRecordPath(documentPath)).parent_path(), ec);
        WriteFileReplacing(TempCopyRecordPath(documentPath), RecordText(*record));
    } catch (const CFileException&) {
        return false;
    }
    return true;
}

// What the document's window may do with the copy at its copy place: a
// copy held there, or one whose record names another document, is not
// its to replace or remove.
bool CopyPlaceTaken(const CString& documentPath) {
    const std::optional<CopyRecord> record = ReadRecord(documentPath);
    return record && (record->held || NamesAnotherDocument(record, documentPath));
}

} // namespace

void WriteTempCopyFile(const CString& documentPath, const std::string& bytes, const FileIdentity& base) {
    std::error_code ec;
    fs::create_directories(ToFsPath(TempCopyRecordPath(documentPath)).parent_path(), ec);
    // Another document's copy under this name goes aside first, to wait
    // for its own document; a held one stays.
    if (CopyOfAnotherDocument(documentPath)) MoveToKept(documentPath);
    if (CopyPlaceTaken(documentPath))
        throw CFileException(TempCopyPath(documentPath),
                             L"На этом месте лежит копия ответов, оставленная раньше и не перенесённая в папку "
                             L"отложенных копий («" +
                                 KeptCopyFolder() + L"»); она ждёт следующего открытия документа.",
                             CFileException::accessDenied);
    WriteFileReplacing(TempCopyPath(documentPath), bytes);
    try {
        WriteFileReplacing(TempCopyRecordPath(documentPath),
                           RecordText(CopyRecord{base, CopyLine(bytes), ProgramEndRequested(), false, documentPath}));
    } catch (const CFileException&) {
        // The copy holds the answers; without its record it is restored
        // only over an older file.
        fs::remove(ToFsPath(TempCopyRecordPath(documentPath)), ec);
    }
    // The journal of the copy before follows no copy now.
    fs::remove(ToFsPath(TempCopyJournalPath(documentPath)), ec);
}

void AppendTempCopyJournal(const CString& documentPath, const std::vector<std::string>& entries) {
    const std::optional<CopyRecord> record = ReadRecord(documentPath);
    if (!record || record->held || NamesAnotherDocument(record, documentPath))
        throw CFileException(TempCopyPath(documentPath), L"Нет полной копии ответов, к которой добавить изменения.",
                             CFileException::fileNotFound);
    const CString journal = TempCopyJournalPath(documentPath);
    const std::string head = JournalHead(record->copy);
    std::string start(head.size(), '\0');
    {
        std::ifstream in(ToFsPath(journal), std::ios::binary);
        in.read(start.data(), static_cast<std::streamsize>(head.size()));
        start.resize(static_cast<size_t>(std::max<std::streamsize>(0, in.gcount())));
    }
    std::string bytes;
    for (const std::string& entry : entries) {
        bytes += kJournalEntry + std::to_string(entry.size()) + " " + std::to_string(HashOfBytes(entry)) + "\n";
        bytes += entry;
    }
    if (start != head) {
        // A journal of an earlier copy, or none: this copy's begins.
        WriteFileReplacing(journal, head + bytes);
        return;
    }
    AppendToFile(journal, bytes);
}

void NoteTempCopyLeftOnSignal(const CString& documentPath) {
    std::optional<CopyRecord> record = ReadRecord(documentPath);
    if (!record || record->endedOnSignal || record->held || NamesAnotherDocument(record, documentPath)) return;
    record->endedOnSignal = true;
    record->path = documentPath;
    try {
        WriteFileReplacing(TempCopyRecordPath(documentPath), RecordText(*record));
    } catch (const CFileException&) {
        // The record stays as it was: the copy is told as one of a crash.
    }
}

void RemoveTempCopyFile(const CString& documentPath) {
    if (!CopyPlaceTaken(documentPath)) RemoveCopyAndRecord(documentPath);
}

namespace {

// A copy the program does not read goes where the next crash copy of its
// document cannot replace it: the temp folder's "refused" folder, under its
// own name (numbered when that is taken). Its path there, or where it lies
// still when it cannot be moved.
CString MoveRefusedCopy(const CString& documentPath) {
    const CString copy = TempCopyPath(documentPath);
    std::error_code ec;
    fs::remove(ToFsPath(TempCopyRecordPath(documentPath)), ec);
    fs::remove(ToFsPath(TempCopyJournalPath(documentPath)), ec);
    const CString folder = g_appFolders.m_strTempFolder + L"refused/";
    const std::optional<CString> target = FreeNameAside(folder, TempCopyName(documentPath));
    if (!target) return copy;
    fs::rename(ToFsPath(copy), ToFsPath(folder + *target), ec);
    return ec ? copy : folder + *target;
}

TempCopyRestore Refused(const CString& documentPath, FileResult why) {
    TempCopyRestore result;
    result.kind = TempCopyRestore::Kind::Refused;
    result.copyPath = MoveRefusedCopy(documentPath);
    result.refusal = std::move(why);
    result.refusal.path = result.copyPath;
    return result;
}

// The document's kept copy with the lowest number: the one kept first. A
// kept copy whose record names another document (two paths of one name)
// waits for that document.
std::optional<CString> FirstKeptCopyName(const CString& documentPath) {
    const std::wstring name = TempCopyName(documentPath).GetString();
    std::error_code ec;
    fs::directory_iterator entries(ToFsPath(KeptCopyFolder()), ec);
    if (ec) return std::nullopt;
    long long lowest = 0;
    std::wstring found;
    for (const fs::directory_entry& entry : entries) {
        const std::wstring entryName = FromFsPath(entry.path().filename()).GetString();
        const long long number = AsideNumber(entryName, name);
        if (number == 0 || (lowest != 0 && number >= lowest)) continue;
        if (NamesAnotherDocument(ReadRecordFile(KeptCopyFolder() + L"base/" + CString(entryName.c_str())),
                                 documentPath))
            continue;
        lowest = number;
        found = entryName;
    }
    if (lowest == 0) return std::nullopt;
    return CString(found.c_str());
}

// A kept copy goes back to the document's copy place when that is free.
bool BringBackKeptCopy(const CString& documentPath) {
    const std::optional<CString> kept = FirstKeptCopyName(documentPath);
    if (!kept) return false;
    std::error_code ec;
    if (fs::symlink_status(ToFsPath(TempCopyPath(documentPath)), ec).type() != fs::file_type::not_found) return false;
    return MoveCopyWithRecord(KeptCopyFolder() + *kept, KeptCopyFolder() + L"base/" + *kept,
                              TempCopyPath(documentPath), TempCopyRecordPath(documentPath));
}

TempCopyRestore RestoreOwnTempCopy(const CString& documentPath, const DocumentBytesCheck& check,
                                   const JournalMerge& merge);

// Earlier programs named every copy by its encoded path, up to the 255
// bytes a file name holds: a copy of a name longer than copy names are now
// takes the name it has now, with its record.
void TakeCopyOfEarlierName(const CString& documentPath) {
    const CString earlier = EncodedPath(documentPath);
    const size_t bytes = Utf8Length(earlier);
    if (bytes <= kMaxTempCopyNameBytes || bytes > 255) return;
    const CString folder = g_appFolders.m_strTempFolder;
    std::error_code ec;
    if (fs::symlink_status(ToFsPath(folder + earlier), ec).type() == fs::file_type::not_found ||
        fs::symlink_status(ToFsPath(TempCopyPath(documentPath)), ec).type() != fs::file_type::not_found)
        return;
    MoveCopyWithRecord(folder + earlier, folder + L"base/" + earlier, TempCopyPath(documentPath),
                       TempCopyRecordPath(documentPath));
}

} // namespace

TempCopyRestore RestoreFromTempCopy(const CString& documentPath, const DocumentBytesCheck& check,
                                    const JournalMerge& merge) {
    if (g_appFolders.m_strTempFolder.IsEmpty() || documentPath.IsEmpty()) return TempCopyRestore();
    TakeCopyOfEarlierName(documentPath);
    // The document's own copy first; a kept one waits while that one does.
    TempCopyRestore result = RestoreOwnTempCopy(documentPath, check, merge);
    if (result.kind != TempCopyRestore::Kind::None && result.kind != TempCopyRestore::Kind::Restored) return result;
    if (!BringBackKeptCopy(documentPath)) return result;
    TempCopyRestore kept = RestoreOwnTempCopy(documentPath, check, merge);
    if (kept.kind != TempCopyRestore::Kind::None) return kept;
    // Neither restored nor asked about (a copy without its record, older
    // than the file): it stays kept rather than where the next crash copy
    // replaces it.
    if (PathExists(TempCopyPath(documentPath))) KeepChangedTempCopy(documentPath);
    return result;
}

bool KeepChangedTempCopy(const CString& documentPath) {
    if (MoveToKept(documentPath)) return true;
    HoldInPlace(documentPath);
    return false;
}

namespace {

TempCopyRestore RestoreOwnTempCopy(const CString& documentPath, const DocumentBytesCheck& check,
                                   const JournalMerge& merge) {
    TempCopyRestore result;
    const CString copy = TempCopyPath(documentPath);
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(ToFsPath(copy), ec);
    if (ec || status.type() == fs::file_type::not_found || CopyOfAnotherDocument(documentPath)) return result;
    // Something that is no file at the copy's place (a folder, a pipe) is
    // never opened.
    if (!FileExists(copy)) return Refused(documentPath, FileResult::Failed(FileFailure::NotAFile, copy, false));
    std::string bytes;
    try {
        bytes = ReadWholeFile(copy, nullptr, MaxDocumentFileBytes());
    } catch (const CFileException& e) {
        if (e.m_cause == CFileException::tooLarge || e.m_cause == CFileException::notAFile)
            return Refused(documentPath, FileResult::FromFileException(e, false));
        return result;
    }
    std::optional<CopyRecord> record = ReadCopyRecord(documentPath, bytes);
    if (record && merge) {
        const std::vector<std::string> entries = ReadJournalEntries(documentPath, record->copy);
        if (std::optional<std::string> merged = entries.empty() ? std::nullopt : merge(bytes, entries)) {
            // The copy takes its entries in, on disk too where it can:
            // whatever follows (the user's choice, the "kept" folder) has
            // the copy whole.
            bytes = std::move(*merged);
            record->copy = CopyLine(bytes);
            try {
                WriteFileReplacing(copy, bytes);
                WriteFileReplacing(TempCopyRecordPath(documentPath), RecordText(*record));
                fs::remove(ToFsPath(TempCopyJournalPath(documentPath)), ec);
            } catch (const CFileException&) {
                // Restored from memory; asked about, the copy is read with
                // its journal again.
            }
            if (bytes.size() > MaxDocumentFileBytes())
                return Refused(documentPath,
                               FileResult::FromFileException(
                                   CFileException(copy, CString(), CFileException::tooLarge), false));
        }
    }
    FileIdentity now;
    if (record) {
        now = ReadFileIdentity(documentPath);
        if (now.readable && now.hash == HashOfBytes(bytes) && now.size == bytes.size()) {
            // The file holds the copy's answers already.
            RemoveCopyAndRecord(documentPath);
            return result;
        }
    } else if (!IsNewerThan(ToFsPath(copy), ToFsPath(documentPath))) {
        return result;
    }
    if (check) {
        FileResult read = check(bytes, copy);
        if (!read) return Refused(documentPath, std::move(read));
    }
    if (record && !record->base.SameContent(now)) {
        result.kind = TempCopyRestore::Kind::FileChanged;
        result.copyPath = copy;
        result.copyTime = WrittenAt(copy);
        result.endedOnSignal = record->endedOnSignal;
        return result;
    }
    result.copyPath = copy;
    try {
        WriteFileBack(documentPath, bytes, [] { return true; });
    } catch (const CException&) {
        result.kind = TempCopyRestore::Kind::NotWritten;
        result.copyTime = WrittenAt(copy);
        return result;
    }
    result.kind = TempCopyRestore::Kind::Restored;
    RemoveCopyAndRecord(documentPath);
    return result;
}

} // namespace

std::string ReadTempCopyBytes(const CString& documentPath, const JournalMerge& merge) {
    const std::string bytes = ReadWholeFile(TempCopyPath(documentPath), nullptr, MaxDocumentFileBytes());
    const std::optional<CopyRecord> record = ReadCopyRecord(documentPath, bytes);
    if (!record || !merge) return bytes;
    const std::vector<std::string> entries = ReadJournalEntries(documentPath, record->copy);
    if (entries.empty()) return bytes;
    return merge(bytes, entries).value_or(bytes);
}

void ResolveChangedTempCopy(const CString& documentPath, ChangedCopyChoice choice, const CString& target) {
    const std::string bytes = ReadWholeFile(TempCopyPath(documentPath), nullptr, MaxDocumentFileBytes());
    if (choice == ChangedCopyChoice::Replace)
        WriteFileBack(documentPath, bytes, [] { return true; });
    else
        WriteFileReplacing(target, bytes);
    RemoveCopyAndRecord(documentPath);
}
