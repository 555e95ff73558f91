/*
 * Copies a sample folder tree into place as a whole or not at all. SeedDocumentLibrary clears
 * leftovers, fills a folder named with its own process number, and renames it to the target at the
 * end. CopyFolderFiles handles one level of files at a time, so the category list decides which
 * subfolders are copied.
 */
#include "desk/LibrarySeeding.h"

#include "platform/FileIo.h"

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

// The subfolders of the Civil procedure folder follow it directly.
const wchar_t* const kLibraryCategoryFolders[7] = {
    L"Договоры", L"Гражданский процесс", L"Гражданский процесс/Заявления", L"Гражданский процесс/Иски",
    L"Кадры",    L"Формы",               L"Другие документы",
};

namespace {

// The unfinished copy is named after the library and the process making it:
// ".Ордовелл.seeding-1234".
std::string SeedingPrefix(const fs::path& target) { return "." + target.filename().string() + ".seeding-"; }

// Signal 0 delivers nothing and only checks that the process exists; EPERM means it does, but
// belongs to another user.
bool IsRunning(pid_t pid) { return pid > 0 && (::kill(pid, 0) == 0 || errno == EPERM); }

// Removes what seedings cut short left beside the target, unless their
// program is still at work.
void RemoveAbandonedCopies(const fs::path& target) {
    const std::string prefix = SeedingPrefix(target);
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(target.parent_path(), ec)) {
        const std::string name = entry.path().filename().string();
        if (name.compare(0, prefix.size(), prefix) != 0) continue;
        const std::string pidText = name.substr(prefix.size());
        if (pidText.empty() || pidText.find_first_not_of("0123456789") != std::string::npos) continue;
        pid_t pid = 0;
        // stol throws when the digits exceed a long; such a folder is left where it is.
        try {
            pid = static_cast<pid_t>(std::stol(pidText));
        } catch (...) {
            continue;
        }
        // This process has not made its own copy yet, so a folder bearing its number was left by
        // an earlier process with the same number.
        if (pid == ::getpid() || !IsRunning(pid)) fs::remove_all(entry.path(), ec);
    }
}

} // namespace

bool CopyFolderFiles(const CString& source, const CString& target) {
    std::error_code ec;
    const fs::path from = ToFsPath(source);
    const fs::path to = ToFsPath(target);
    bool allCopied = true;
    for (const fs::directory_entry& entry : fs::directory_iterator(from, ec)) {
        std::error_code fileEc;
        if (!entry.is_regular_file(fileEc)) continue;
        const fs::path destination = to / entry.path().filename();
        // symlink_status does not follow links, so even a link to a missing file counts as present
        // and is kept.
        if (fs::exists(fs::symlink_status(destination, fileEc))) continue;
        if (!fs::copy_file(entry.path(), destination, fs::copy_options::none, fileEc)) allCopied = false;
    }
    return allCopied;
}

BOOL SeedDocumentLibrary(const CString& source, const CString& target) {
    std::error_code ec;
    const fs::path from = ToFsPath(source);
    // A trailing slash leaves the path without a file name: "Docs/Lib/" must become "Docs/Lib", or
    // the parent would be the library itself and the copy's name would lack "Lib".
    fs::path to = ToFsPath(target);
    while (!to.has_filename() && to.has_parent_path() && to != to.parent_path()) to = to.parent_path();
    if (!fs::is_directory(from, ec)) return FALSE;
    if (fs::exists(fs::symlink_status(to, ec))) return TRUE;

    // The user's documents folder itself may not exist yet.
    fs::create_directories(to.parent_path(), ec);
    RemoveAbandonedCopies(to);
    const fs::path building = to.parent_path() / (SeedingPrefix(to) + std::to_string(::getpid()));
    // An existing folder of this name also gives false here, so the copy always starts out empty.
    if (!fs::create_directory(building, ec)) return FALSE;

    bool ok = CopyFolderFiles(source, FromFsPath(building));
    // The array's order matters: create_directory makes one level only, so a parent folder has to
    // come before its subfolders.
    for (const wchar_t* category : kLibraryCategoryFolders) {
        if (!ok) break;
        const fs::path sub = ToFsPath(CString(category));
        std::error_code subEc;
        if (!fs::create_directory(building / sub, subEc)) {
            ok = false;
            break;
        }
        // A category missing from the source becomes an empty folder, since CopyFolderFiles
        // reports success when there is nothing to list.
        ok = CopyFolderFiles(FromFsPath(from / sub), FromFsPath(building / sub));
    }
    if (ok) {
        // Both paths share a parent folder, so the finished tree appears under its final name in
        // one step.
        fs::rename(building, to, ec);
        // Another program may have put the library in place meanwhile.
        if (ec && fs::is_directory(to)) ec.clear();
        ok = !ec;
    }
    // After a successful rename nothing is left under this name; otherwise this removes the
    // partial or surplus copy. The result is already settled in ok.
    fs::remove_all(building, ec);
    return ok ? TRUE : FALSE;
}
