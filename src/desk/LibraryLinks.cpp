/*
 * Turns a catalogue link into a file path and decides whether it may be opened. The link is
 * decoded first and its text checked next; then the file is looked up, and last its real location
 * is compared with the library folder. Each failed step returns with its own outcome and message.
 */
#include "desk/LibraryLinks.h"

#include "platform/FileIo.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

bool IsSeparator(wchar_t ch) { return ch == L'\\' || ch == L'/'; }

bool IsAbsolute(const CString& link) {
    if (link.IsEmpty()) return false;
    const wchar_t first = link[0];
    if (first == L'/' || first == L'~') return true;
    if (link.Left(2) == L"\\\\") return true;
    // A letter and a colon are enough, so "C:file" with no separator counts as absolute too.
    return link.GetLength() >= 2 && link[1] == L':' &&
           ((first >= L'A' && first <= L'Z') || (first >= L'a' && first <= L'z'));
}

bool NamesParentFolder(const CString& link) {
    CString part;
    // The loop runs one step past the last character so that the final part is tested as well.
    // Whole parts are compared: "a/.." is caught, "a..b" is not.
    for (int i = 0; i <= link.GetLength(); ++i) {
        if (i == link.GetLength() || IsSeparator(link[i])) {
            CString trimmed = part;
            if (trimmed.Trim() == L"..") return true;
            part.Empty();
        } else {
            part += link[i];
        }
    }
    return false;
}

// The path lies inside the folder once both have their links resolved.
bool LiesInside(const fs::path& file, const fs::path& folder) {
    std::error_code error;
    const fs::path realFile = fs::canonical(file, error);
    if (error) return false;
    const fs::path realFolder = fs::canonical(folder, error);
    if (error) return false;
    // The comparison goes by path components: /lib/a.ordv against /lib gives "a.ordv", while
    // /lib2/a.ordv gives "../lib2/a.ordv" although its text begins with "/lib".
    const fs::path relative = realFile.lexically_relative(realFolder);
    return !relative.empty() && *relative.begin() != ".." && !relative.is_absolute();
}

}  // namespace

LibraryLinkTarget ResolveLibraryLink(const CString& link, const CString& libraryFolder) {
    // Decoding must precede the checks below, or separators and blanks written as "&slash;" and
    // "&space;" would escape them.
    CString decoded = link;
    decoded.Replace(L"&slash;", L"\\");
    decoded.Replace(L"&space;", L" ");
    decoded.Trim();

    LibraryLinkTarget target;
    int last = -1;
    for (int i = 0; i < decoded.GetLength(); ++i)
        if (IsSeparator(decoded[i])) last = i;
    // Without a separator last is still -1, and the whole link is the name.
    target.name = decoded.Mid(last + 1);

    const auto refuse = [&target] {
        target.outcome = LibraryLinkTarget::Outcome::Refused;
        target.message = L"Документ \"" + target.name + L"\" не открыт: ссылка ведёт за пределы библиотеки документов.";
        return target;
    };
    // A link starting with "&slash;" decodes to a single backslash, which IsAbsolute lets through;
    // it is trimmed below, and the rest is taken relative to the library.
    if (IsAbsolute(decoded) || NamesParentFolder(decoded) || libraryFolder.IsEmpty()) return refuse();
    CString relative = decoded;
    relative.Replace(L'\\', L'/');
    relative.TrimLeft(L'/');
    const CString path = libraryFolder + relative + L".ordv";
    if (PathExists(path) && !FileExists(path)) {
        // A folder, a pipe or a device under a document's name: refused
        // before anything opens it (a pipe would wait for a writer).
        target.outcome = LibraryLinkTarget::Outcome::Refused;
        target.message = L"Не удалось открыть файл:\n\n" + path + L"\n\nЭто не файл документа.";
        return target;
    }
    if (!FileExists(path)) {
        target.outcome = LibraryLinkTarget::Outcome::Missing;
        target.message = L"Документ \"" + target.name + L"\" не найден.";
        return target;
    }
    // This has to follow the existence check: canonical fails for a missing file, which would then
    // be reported as refused rather than missing.
    if (!LiesInside(ToFsPath(path), ToFsPath(libraryFolder))) return refuse();
    std::error_code error;
    target.outcome = LibraryLinkTarget::Outcome::Open;
    target.path = FromFsPath(fs::canonical(ToFsPath(path), error));
    return target;
}
