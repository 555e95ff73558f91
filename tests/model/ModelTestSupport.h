// Small helpers of the model tests: a scratch folder removed afterwards, the
// program's user folders in one, and whole-file reads and writes in bytes.
#pragma once

#include "platform/AppFolders.h"
#include "platform/CString.h"
#include "platform/FileIo.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "ordovell-model-XXXXXX").string();
        if (::mkdtemp(pattern.data())) m_path = pattern;
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::permissions(m_path, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(m_path, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    // A path in the folder, as the program names files.
    CString File(const wchar_t* name) const { return FromFsPath(m_path) + L"/" + name; }

private:
    std::filesystem::path m_path;
};

// While it lives, the program's user folders lie in a scratch folder of their
// own ("docs", "local" and "pics" in it); then they are as they were.
class ScratchUserFolders {
public:
    ScratchUserFolders() : m_saved(g_appFolders) {
        g_appFolders.SetUserFolders(FromFsPath(m_root.path() / "docs"), FromFsPath(m_root.path() / "local"),
                                    FromFsPath(m_root.path() / "pics"));
    }
    ~ScratchUserFolders() { g_appFolders = m_saved; }
    ScratchUserFolders(const ScratchUserFolders&) = delete;
    ScratchUserFolders& operator=(const ScratchUserFolders&) = delete;

    const TempFolder& root() const { return m_root; }

private:
    TempFolder m_root;
    CAppFolders m_saved;
};

inline void WriteBytes(const CString& path, const std::string& bytes) {
    std::ofstream out(ToFsPath(path), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string ReadBytes(const CString& path) {
    std::ifstream in(ToFsPath(path), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void MakeReadOnly(const CString& path) {
    std::filesystem::permissions(ToFsPath(path),
                                 std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                                     std::filesystem::perms::others_write,
                                 std::filesystem::perm_options::remove);
}

// The resident memory of the process, in KB: now (VmRSS), or at its peak
// since the last ResetPeakMemory (VmHWM).
inline long ProcessMemoryKb(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string key = std::string(field) + ":";
    while (std::getline(status, line))
        if (line.compare(0, key.size(), key) == 0) return std::atol(line.c_str() + key.size());
    return -1;
}

// Starts the peak over at the present resident memory; false where the
// system does not allow it.
inline bool ResetPeakMemory() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    clear.flush();
    return static_cast<bool>(clear);
}
