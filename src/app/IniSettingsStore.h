// The program's settings in one INI file in the user's configuration folder
// ($XDG_CONFIG_HOME/Quorvane/Ordovell.conf, else ~/.config/...), in place of
// a registry key. The file stands for the program's own root: a setting name
// without a backslash is a value of the group "Settings"; a name with one is
// split at its last backslash into a key path and a value name, the key path
// becoming a group path ("Workspace\ApplicationLook" is the value
// "ApplicationLook" of the group "Workspace"). A key path that spells the
// program's own root ("Software\Quorvane\Ordovell\...", in any letter case)
// names the groups below it, so "Software\Quorvane\Ordovell\Settings\X" and
// "X" are one setting.
//
// Every write reaches the file at once. QSettings writes the file under a
// lock file (".lock" beside it) and through a temporary file renamed over
// the old one, merging the values another running program wrote meanwhile;
// every read first takes in what changed on disk. So two running programs
// keep each other's values, and a crash while writing leaves the old file
// whole. Texts are stored and read whole, however long.
#pragma once

#include "platform/Settings.h"

#include <QString>

#include <memory>

class QSettings;

class CIniSettingsStore : public ISettingsStore {
public:
    explicit CIniSettingsStore(const QString& filePath);
    ~CIniSettingsStore() override;

    std::optional<CString> ReadString(const CString& name) override;
    std::optional<int> ReadInt(const CString& name) override;
    void WriteString(const CString& name, const CString& value) override;
    void WriteInt(const CString& name, int value) override;
    bool Contains(const CString& name) override;

    // The file the store reads and writes.
    QString FilePath() const;

    // The key under which a setting name is kept in the file: "Settings/Name",
    // or the group path and the value name of a name with a backslash.
    static QString KeyOf(const CString& name);

private:
    std::unique_ptr<QSettings> m_settings;
};

// The settings file of the user: <configuration folder>/Quorvane/Ordovell.conf.
QString DefaultSettingsFilePath();

// Makes the INI file at `filePath` (the user's file when empty) the store of
// GetSettingString and its kin, and returns it.
std::shared_ptr<CIniSettingsStore> InstallIniSettingsStore(const QString& filePath = QString());
