#include "platform/FileIo.h"

#include "platform/Convert.h"
#include "platform/Exceptions.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::function<bool()>& WriteFault() {
    static std::function<bool()> fault;
    return fault;
}

CString ErrorText(int error) { return CString(Utf8ToWide(std::strerror(error))); }

CFileException::Cause CauseOf(int error) {
    switch (error) {
    case ENOENT:
    case ENOTDIR: return CFileException::fileNotFound;
    case EACCES:
    case EPERM:
    case EROFS: return CFileException::accessDenied;
    case ENOSPC:
    case EDQUOT: return CFileException::diskFull;
    default: return CFileException::generic;
    }
}

[[noreturn]] void ThrowFileError(const CString& path, const wchar_t* what, int error,
                                 CFileException::Cause cause) {
    CString message;
    message.Format(L"%s\n\n%s\n\n%s", what, path, ErrorText(error));
    throw CFileException(path, message, cause, error);
}

[[noreturn]] void ThrowFileError(const CString& path, const wchar_t* what, int error) {
    ThrowFileError(path, what, error, CauseOf(error));
}

// No write permission at all on the path, or none for this process. As with
// a read-only file, a folder nobody may write to counts as read-only even
// for root.
bool WithoutWritePermission(const std::string& name) {
    struct stat st{};
    if (::stat(name.c_str(), &st) != 0) return false;
    return (st.st_mode & 0222) == 0 || ::access(name.c_str(), W_OK) != 0;
}

// Closes a descriptor and removes the temporary file unless it was renamed.
class TempFile {
public:
    explicit TempFile(std::string pattern) : m_name(std::move(pattern)) {
        m_fd = ::mkstemp(m_name.data());
        if (m_fd < 0) m_name.clear();
    }
    ~TempFile() {
        if (m_fd >= 0) ::close(m_fd);
        if (!m_name.empty()) ::unlink(m_name.c_str());
    }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    int fd() const { return m_fd; }
    const std::string& name() const { return m_name; }
    int Close() {
        const int result = ::close(m_fd);
        m_fd = -1;
        return result;
    }
    void Release() { m_name.clear(); }

private:
    std::string m_name;
    int m_fd = -1;
};

bool WriteAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

mode_t DefaultFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

fs::path ToFsPath(const CString& path) { return fs::path(WideToUtf8(path.str())); }

CString FromFsPath(const fs::path& path) { return CString(Utf8ToWide(path.string())); }

bool PathExists(const CString& path) {
    if (path.IsEmpty()) return false;
    std::error_code ec;
    return fs::exists(ToFsPath(path), ec);
}

bool FileExists(const CString& path) {
    if (path.IsEmpty()) return false;
    std::error_code ec;
    return fs::is_regular_file(ToFsPath(path), ec);
}

bool IsReadOnlyFile(const CString& path) { return WithoutWritePermission(ToFsPath(path).string()); }

bool IsExistingReadWriteFile(const CString& path) {
    if (!FileExists(path)) return false;
    const std::string name = ToFsPath(path).string();
    return ::access(name.c_str(), R_OK) == 0 && !IsReadOnlyFile(path);
}

std::string ReadWholeFile(const CString& path) {
    const std::string name = ToFsPath(path).string();
    const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) ThrowFileError(path, L"Не удалось открыть файл:", errno);
    std::string bytes;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            const int error = errno;
            ::close(fd);
            ThrowFileError(path, L"Не удалось прочитать файл:", error);
        }
        bytes.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return bytes;
}

void WriteFileReplacing(const CString& path, const std::string& bytes) {
    fs::path target = ToFsPath(path);
    std::error_code ec;
    if (fs::is_symlink(target, ec)) {
        const fs::path resolved = fs::weakly_canonical(target, ec);
        if (!ec) target = resolved;
    }
    mode_t mode = DefaultFileMode();
    struct stat st{};
    if (::stat(target.c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode)) ThrowFileError(path, L"Не удалось сохранить файл:", EISDIR);
        if (IsReadOnlyFile(FromFsPath(target)))
            ThrowFileError(path, L"Файл доступен только для чтения:", EACCES, CFileException::readOnly);
        mode = st.st_mode & 07777;
    }

    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    if (WithoutWritePermission(folder.string()))
        ThrowFileError(path, L"Нет права записи в папку файла:", EACCES, CFileException::accessDenied);
    // A short name of its own, so that a long file name cannot make it too long.
    TempFile temp((folder / ".ordovell-save-XXXXXX").string());
    if (temp.fd() < 0) ThrowFileError(path, L"Не удалось сохранить файл:", errno);
    const auto& fault = WriteFault();
    if (fault && fault()) ThrowFileError(path, L"Не удалось сохранить файл:", ENOSPC);
    if (!WriteAll(temp.fd(), bytes) || ::fsync(temp.fd()) != 0 || ::fchmod(temp.fd(), mode) != 0)
        ThrowFileError(path, L"Не удалось сохранить файл:", errno);
    if (temp.Close() != 0) ThrowFileError(path, L"Не удалось сохранить файл:", errno);
    if (::rename(temp.name().c_str(), target.c_str()) != 0) ThrowFileError(path, L"Не удалось сохранить файл:", errno);
    temp.Release();

    const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
}

void SetWriteFaultForTesting(std::function<bool()> fault) { WriteFault() = std::move(fault); }
