/*
 * Serves settings from one replaceable store that the free functions share. The getters read
 * through it and store a default where a value is missing, so reading a setting can also write.
 */
#include "platform/Settings.h"

namespace {

// Created on first use, so settings work before SetSettingsStore is called.
std::shared_ptr<ISettingsStore>& Store() {
    static std::shared_ptr<ISettingsStore> store = std::make_shared<CMemorySettingsStore>();
    return store;
}

} // namespace

std::optional<CString> CMemorySettingsStore::ReadString(const CString& name) {
    auto it = m_values.find(name);
    if (it == m_values.end()) return std::nullopt;
    // A value of the other type reads as none, just like a missing one; callers tell the two apart
    // with Contains.
    if (auto text = std::get_if<CString>(&it->second)) return *text;
    return std::nullopt;
}

std::optional<int> CMemorySettingsStore::ReadInt(const CString& name) {
    auto it = m_values.find(name);
    if (it == m_values.end()) return std::nullopt;
    if (auto value = std::get_if<int>(&it->second)) return *value;
    return std::nullopt;
}

void CMemorySettingsStore::WriteString(const CString& name, const CString& value) { m_values[name] = value; }
void CMemorySettingsStore::WriteInt(const CString& name, int value) { m_values[name] = value; }

// Values in the previous store are not carried over, so install the store before settings are read
// or written.
void SetSettingsStore(std::shared_ptr<ISettingsStore> store) {
    Store() = store ? std::move(store) : std::make_shared<CMemorySettingsStore>();
}

// The reference does not keep the store alive: after SetSettingsStore replaces it, fetch it again.
ISettingsStore& GetSettingsStore() { return *Store(); }

CString GetSettingString(const CString& name) {
    if (auto value = Store()->ReadString(name)) return *value;
    // Without this test the default would overwrite a number stored under the name.
    if (!Store()->Contains(name)) Store()->WriteString(name, CString());
    return CString();
}

CString GetSettingStringOr(const CString& name, const CString& fallback) {
    std::optional<CString> value = Store()->ReadString(name);
    // An empty text counts as unset, so a caller cannot use it to mean "none".
    if (value && !value->IsEmpty()) return *value;
    SetSettingString(name, fallback);
    return fallback;
}

int GetSettingInt(const CString& name) {
    if (auto value = Store()->ReadInt(name)) return *value;
    if (!Store()->Contains(name)) Store()->WriteInt(name, 1);
    return 1;
}

void SetSettingString(const CString& name, const CString& value) { Store()->WriteString(name, value); }
void SetSettingInt(const CString& name, int value) { Store()->WriteInt(name, value); }
