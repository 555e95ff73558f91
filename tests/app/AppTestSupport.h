// Helpers of the desktop tests: temporary folders and environment variables
// that are put back when a test ends.
#pragma once

#include "../desk/DeskTestSupport.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

// Sets environment variables for the life of the object.
class ScopedEnv {
public:
    ScopedEnv() = default;
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;
    ~ScopedEnv() {
        for (auto it = m_saved.rbegin(); it != m_saved.rend(); ++it) {
            if (it->second)
                qputenv(it->first.c_str(), *it->second);
            else
                qunsetenv(it->first.c_str());
        }
    }
    void Set(const char* name, const QString& value) {
        Save(name);
        qputenv(name, value.toUtf8());
    }
    void Unset(const char* name) {
        Save(name);
        qunsetenv(name);
    }

private:
    void Save(const char* name) {
        std::optional<QByteArray> old;
        if (qEnvironmentVariableIsSet(name)) old = qgetenv(name);
        m_saved.emplace_back(name, old);
    }
    std::vector<std::pair<std::string, std::optional<QByteArray>>> m_saved;
};

// A temporary home with its own XDG folders, for tests that read the user's
// folders: HOME, XDG_CONFIG_HOME and XDG_DATA_HOME point into it.
class TempHome {
public:
    TempHome() {
        EXPECT_TRUE(m_dir.isValid());
        m_env.Set("HOME", Path());
        m_env.Set("XDG_CONFIG_HOME", Path() + QStringLiteral("/.config"));
        m_env.Set("XDG_DATA_HOME", Path() + QStringLiteral("/.local/share"));
    }
    QString Path() const { return m_dir.path(); }
    QString Config() const { return Path() + QStringLiteral("/.config"); }
    QString DataHome() const { return Path() + QStringLiteral("/.local/share"); }
    ScopedEnv& Env() { return m_env; }

private:
    QTemporaryDir m_dir;
    ScopedEnv m_env;
};

inline bool WriteTextFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    return file.write(bytes) == bytes.size();
}

inline QByteArray ReadTextFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

