/*
 * Maps setting names to keys of one INI file and converts what the file holds to text or a 32-bit
 * number. The constructor prepares the file before it creates the QSettings object that the other
 * methods share. Both reads and Contains sync before they look a key up, and both writes sync
 * after they set one, so the object's memory and the file do not drift apart between calls. KeyOf
 * gives them all the same key for the same name.
 */
#include "app/IniSettingsStore.h"

#include "app/QtText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

#include <cstdint>
#include <limits>

namespace {

const QString kOrganisation = QStringLiteral("Quorvane");
const QString kApplication = QStringLiteral("Ordovell");
const QString kSettingsGroup = QStringLiteral("Settings");
// The program's root as a key path names it.
const QStringList kRootPath = {QStringLiteral("Software"), kOrganisation, kApplication};

// Creates the file, readable and writable by its owner only, when it does
// not exist yet: settings may hold the service's access token. QSettings
// keeps the permissions of an existing file when it rewrites it.
void PrepareFile(const QString& filePath) {
    // The folder is made first, since opening a file for writing does not create its parents.
    const QFileInfo info(filePath);
    QDir().mkpath(info.absolutePath());
    if (info.exists()) return;
    QFile file(filePath);
    // NewOnly makes the open fail if the file has appeared since the check above, so its contents
    // are not truncated.
    if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// WriteInt stores a number as a number, while one parsed from the INI file comes back as text, so
// the readers must accept both forms.
bool IsNumberType(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return true;
    default:
        return false;
    }
}

} // namespace

QString DefaultSettingsFilePath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/') + kOrganisation +
           QLatin1Char('/') + kApplication + QStringLiteral(".conf");
}

// The installed store and the returned pointer are the same object, so the caller can ask it for
// FilePath().
std::shared_ptr<CIniSettingsStore> InstallIniSettingsStore(const QString& filePath) {
    auto store = std::make_shared<CIniSettingsStore>(filePath.isEmpty() ? DefaultSettingsFilePath() : filePath);
    SetSettingsStore(store);
    return store;
}

CIniSettingsStore::CIniSettingsStore(const QString& filePath) {
    // Must come before QSettings, which would otherwise create the file itself with the default
    // permissions.
    PrepareFile(filePath);
    m_settings = std::make_unique<QSettings>(filePath, QSettings::IniFormat);
}

CIniSettingsStore::~CIniSettingsStore() = default;

QString CIniSettingsStore::FilePath() const { return m_settings->fileName(); }

QString CIniSettingsStore::KeyOf(const CString& name) {
    const QString text = ToQString(name);
    const qsizetype slash = text.lastIndexOf(QLatin1Char('\\'));
    if (slash < 0) return kSettingsGroup + QLatin1Char('/') + text;

    QStringList path = text.left(slash).split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    // The root is dropped only when all its parts match:
    // "software\quorvane\ordovell\Workspace\ApplicationLook" becomes "Workspace/ApplicationLook",
    // while a path of fewer than three parts is kept whole.
    bool underRoot = path.size() >= kRootPath.size();
    for (qsizetype i = 0; underRoot && i < kRootPath.size(); ++i)
        underRoot = path[i].compare(kRootPath[i], Qt::CaseInsensitive) == 0;
    if (underRoot) path.erase(path.begin(), path.begin() + kRootPath.size());
    path.append(text.mid(slash + 1));
    return path.join(QLatin1Char('/'));
}

bool CIniSettingsStore::Contains(const CString& name) {
    m_settings->sync();
    return m_settings->contains(KeyOf(name));
}

// Gives nullopt for a missing key and for a value of a type that is neither text, list nor number.
std::optional<CString> CIniSettingsStore::ReadString(const CString& name) {
    m_settings->sync();
    const QVariant value = m_settings->value(KeyOf(name));
    if (!value.isValid()) return std::nullopt;
    if (value.typeId() == QMetaType::QString) return FromQString(value.toString());
    // An unquoted text with commas, written by hand, reads as a list.
    if (value.typeId() == QMetaType::QStringList) return FromQString(value.toStringList().join(QStringLiteral(", ")));
    if (IsNumberType(value)) return FromQString(value.toString());
    return std::nullopt;
}

std::optional<int> CIniSettingsStore::ReadInt(const CString& name) {
    m_settings->sync();
    const QVariant value = m_settings->value(KeyOf(name));
    if (!value.isValid()) return std::nullopt;
    bool ok = false;
    qlonglong number = 0;
    if (IsNumberType(value))
        number = value.toLongLong(&ok);
    else if (value.typeId() == QMetaType::QString)
        number = value.toString().trimmed().toLongLong(&ok, 10);
    // A 32-bit value, signed or unsigned as it was written.
    if (!ok || number < std::numeric_limits<std::int32_t>::min() || number > std::numeric_limits<std::uint32_t>::max())
        return std::nullopt;
    // Going through the unsigned type keeps the 32 bits: 4294967295 and -1 both read as -1, while
    // 4294967296 was refused above.
    return static_cast<int>(static_cast<std::int32_t>(static_cast<std::uint32_t>(number)));
}

void CIniSettingsStore::WriteString(const CString& name, const CString& value) {
    m_settings->setValue(KeyOf(name), ToQString(value));
    m_settings->sync();
}

void CIniSettingsStore::WriteInt(const CString& name, int value) {
    m_settings->setValue(KeyOf(name), value);
    m_settings->sync();
}
