// The program's settings. A name without a backslash is a value of the
// program's own settings; a name with one is a key path followed by the value
// name. A value that is missing is written back at once with the default, 1
// for a number and the empty text for a text, and that default is returned;
// each caller then checks its own valid range. A value that exists but cannot
// be read as the type asked (a text where a number is wanted) gives the same
// default and is left as it is stored, so that nothing the user or another
// version wrote is lost.
#pragma once

#include "platform/CString.h"

#include <map>
#include <memory>
#include <optional>
#include <variant>

class ISettingsStore {
public:
    virtual ~ISettingsStore() = default;
    virtual std::optional<CString> ReadString(const CString& name) = 0;
    virtual std::optional<int> ReadInt(const CString& name) = 0;
    virtual void WriteString(const CString& name, const CString& value) = 0;
    virtual void WriteInt(const CString& name, int value) = 0;
    // A value of that name is stored, whatever its type.
    virtual bool Contains(const CString& name) = 0;
};

// Keeps settings in memory for the run; the store of the tests and of the
// engine until the desktop program installs its file-backed one.
class CMemorySettingsStore : public ISettingsStore {
public:
    std::optional<CString> ReadString(const CString& name) override;
    std::optional<int> ReadInt(const CString& name) override;
    void WriteString(const CString& name, const CString& value) override;
    void WriteInt(const CString& name, int value) override;
    bool Contains(const CString& name) override { return m_values.count(name) != 0; }

private:
    std::map<CString, std::variant<CString, int>> m_values;
};

// Installs the store used by the calls below (a fresh in-memory store when null).
void SetSettingsStore(std::shared_ptr<ISettingsStore> store);
ISettingsStore& GetSettingsStore();

CString GetSettingString(const CString& name);
int GetSettingInt(const CString& name);
void SetSettingString(const CString& name, const CString& value);
void SetSettingInt(const CString& name, int value);

// A text setting with a default of the program's own: a missing or empty
// value is written back with that default.
CString GetSettingStringOr(const CString& name, const CString& fallback);
