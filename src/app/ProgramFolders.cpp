/*
 * Works out where the program's data lies and fills the folder settings from it. ProgramFolderFor
 * tries the installed data folder first, then the build tree if the executable runs inside it, and
 * last the executable's own folder. InitAppFolders sets the program and user folders before
 * Configure, whose result it returns.
 */
#include "app/ProgramFolders.h"

#include "app/QtText.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// The length check keeps the root folder "/" from becoming empty.
QString WithoutClosingSlash(QString folder) {
    while (folder.size() > 1 && folder.endsWith(QLatin1Char('/'))) folder.chop(1);
    return folder;
}

bool IsInside(const QString& folder, const QString& root) {
    const QString canonicalRoot = QFileInfo(root).canonicalFilePath();
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    // canonicalFilePath is empty for a path that does not exist, and two missing paths must not
    // count as equal. The slash added below keeps "/src/tree2" from passing as inside "/src/tree".
    if (canonicalRoot.isEmpty() || canonical.isEmpty()) return false;
    return canonical == canonicalRoot || canonical.startsWith(canonicalRoot + QLatin1Char('/'));
}

CString UserFolder(QStandardPaths::StandardLocation location) {
    return FromQString(WithoutClosingSlash(QStandardPaths::writableLocation(location)));
}

} // namespace

CString ProgramFolderFor(const QString& executableFolder) {
    const QString installed =
        QDir::cleanPath(executableFolder + QLatin1Char('/') + QStringLiteral(ORDOVELL_INSTALLED_DATA_RELATIVE));
    if (QFileInfo(installed).isDir()) return FromQString(installed);
    if (IsInside(executableFolder, QStringLiteral(ORDOVELL_BUILD_TREE)))
        return FromQString(QDir::cleanPath(QStringLiteral(ORDOVELL_BUILD_TREE)));
    return FromQString(WithoutClosingSlash(executableFolder));
}

CString GetProgramFolder() {
    // On Linux this link points to the running executable, whatever the current directory.
    const QFileInfo executable(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget());
    return ProgramFolderFor(executable.absolutePath());
}

std::vector<CString> InitAppFolders(CAppFolders& folders) {
    folders.m_strProgramFolder = GetProgramFolder() + L"/";
    folders.SetUserFolders(UserFolder(QStandardPaths::DocumentsLocation),
                           UserFolder(QStandardPaths::GenericDataLocation),
                           UserFolder(QStandardPaths::PicturesLocation));
    return folders.Configure();
}

CString UnmadeFoldersMessage(const std::vector<CString>& folders) {
    // An empty text means there is nothing to report.
    if (folders.empty()) return CString();
    const bool one = folders.size() == 1;
    CString text = one ? L"Не удалось создать папку программы:\n" : L"Не удалось создать папки программы:\n";
    for (const CString& folder : folders) text += folder + L"\n";
    text += one ? L"Программа продолжит работу без неё." : L"Программа продолжит работу без них.";
    return text;
}
