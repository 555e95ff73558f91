/*
 * Reads and writes whole files through POSIX calls and reports failures as CFileException with a
 * cause and the errno. A normal save resolves symbolic links, checks permissions, removes
 * leftovers of ended writers, writes a temporary file beside the target and renames it over. Where
 * the folder refuses new files, WriteFileBack overwrites the file itself once a copy is kept.
 * Reads can also yield a FileIdentity, whose size and hash tell whether content has changed. The
 * write fault and the size bound are process-wide state.
 */
#include "platform/FileIo.h"

#include "platform/Convert.h"
#include "platform/Exceptions.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The static is built on first use, so the hook does not depend on the initialization order of
// other source files. An empty function means no fault.
std::function<bool(const CString&)>& WriteFault() {
    static std::function<bool(const CString&)> fault;
    return fault;
}

std::atomic<unsigned long long> g_maxDocumentFileBytes{kMaxDocumentFileBytes};

CString ErrorText(int error) { return CString(Utf8ToWide(std::strerror(error))); }

// A path that runs through a plain file (ENOTDIR) counts as not found, and a used-up quota as a
// full disk. The causes readOnly, notAFile and tooLarge have no errno here; the throwing code
// passes them itself.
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

// The error arrives by value, so the conversions and formatting below cannot change it as they
// could change errno.
[[noreturn]] void ThrowFileError(const CString& path, const wchar_t* what, int error,
                                 CFileException::Cause cause) {
    CString message;
    message.Format(L"%s\n\n%s\n\n%s", what, path, ErrorText(error));
    throw CFileException(path, message, cause, error);
}

[[noreturn]] void ThrowFileError(const CString& path, const wchar_t* what, int error) {
    ThrowFileError(path, what, error, CauseOf(error));
}

[[noreturn]] void ThrowNotAFile(const CString& path) {
    throw CFileException(path, L"Не удалось открыть файл:\n\n" + path + L"\n\nЭто не файл документа.",
                         CFileException::notAFile);
}

[[noreturn]] void ThrowTooLarge(const CString& path, const wchar_t* what) {
    throw CFileException(path, CString(what) + L"\n\n" + path + L"\n\nФайл слишком велик.", CFileException::tooLarge);
}

// No write permission at all on the path, or none for this process. As with
// a read-only file, a folder nobody may write to counts as read-only even
// for root.
bool WithoutWritePermission(const std::string& name) {
    struct stat st{};
    // A path that cannot be examined is not called read-only; the open or mkstemp that follows
    // reports the real error.
    if (::stat(name.c_str(), &st) != 0) return false;
    // Mode 0444 & 0222 is 0, which is refused at once; 0644 & 0222 is 0200, so access decides for
    // this process.
    return (st.st_mode & 0222) == 0 || ::access(name.c_str(), W_OK) != 0;
}

// Closes a descriptor and removes the temporary file unless it was renamed.
class TempFile {
public:
    explicit TempFile(std::string pattern) : m_name(std::move(pattern)) {
        // mkstemp replaces the X's inside m_name, which then holds the real name. An empty name
        // tells the destructor there is nothing to remove.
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
    // The descriptor is given up even when close fails: closing the same number again could hit
    // one that another thread has just opened.
    int Close() {
        const int result = ::close(m_fd);
        m_fd = -1;
        return result;
    }
    // To be called only once the rename has succeeded; until then the destructor must still remove
    // the file.
    void Release() { m_name.clear(); }

private:
    std::string m_name;
    int m_fd = -1;
};

// write may take fewer bytes than asked: if 4 of 10 are taken, the next round sends 6 from offset
// 4. An interrupted call is retried. On false, errno still holds the reason, so callers must read
// it before any other call.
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

constexpr char kPartialSaveStart[] = ".ordovell-save-";

// This machine's name as it goes into a file name.
std::string HostTag() {
    char name[256] = {};
    // One byte less than the buffer is offered, so the zeroed last byte ends even a name that was
    // cut.
    if (::gethostname(name, sizeof name - 1) != 0 || name[0] == 0) return "localhost";
    std::string tag;
    for (const char* c = name; *c && tag.size() < 64; ++c) {
        const bool plain = (*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z') || (*c >= '0' && *c <= '9') ||
                           *c == '.' || *c == '-' || *c == '_';
        // Replacing other characters keeps '/' and '@' out of the tag; WriterHasEnded relies on
        // the first '@' ending the process number.
        tag += plain ? *c : '_';
    }
    return tag;
}

// The writer of a partial save file of this host has ended: its process is
// gone. A file of another host, or of an older name without its writer, is
// never taken for abandoned.
bool WriterHasEnded(const std::string& fileName, const std::string& host) {
    const std::string start = kPartialSaveStart;
    if (fileName.compare(0, start.size(), start) != 0) return false;
    const std::string rest = fileName.substr(start.size());
    const size_t at = rest.find('@');
    // The host may itself contain dashes, so the last one ends it: in "123@my-pc-abcdef" at is 3
    // and dash is 9, giving host "my-pc" and process 123.
    const size_t dash = rest.rfind('-');
    if (at == std::string::npos || at == 0 || dash == std::string::npos || dash < at) return false;
    if (rest.substr(at + 1, dash - at - 1) != host) return false;
    long long pid = 0;
    for (size_t i = 0; i < at; ++i) {
        // The bound is tested before the multiplication, so a long run of digits is refused well
        // before long long could overflow.
        if (rest[i] < '0' || rest[i] > '9' || pid > 1000000000) return false;
        pid = pid * 10 + (rest[i] - '0');
    }
    // A file of this very process may belong to a save on another thread. Zero must not reach
    // kill, where it means the whole process group.
    if (pid <= 0 || pid == ::getpid()) return false;
    // Signal 0 delivers nothing and only checks for the process. EPERM means it exists under
    // another user, so ESRCH alone counts as ended.
    return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

mode_t DefaultFileMode() {
    // umask can be read only by setting it, so the next call puts the old value back. A mask of
    // 022 gives 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

fs::path ToFsPath(const CString& path) { return fs::path(WideToUtf8(path.str())); }

CString FromFsPath(const fs::path& path) { return CString(Utf8ToWide(path.string())); }

bool PathExists(const CString& path) {
    if (path.IsEmpty()) return false;
    // With an error code the lookup answers false on failure instead of throwing.
    std::error_code ec;
    return fs::exists(ToFsPath(path), ec);
}

bool FileExists(const CString& path) {
    if (path.IsEmpty()) return false;
    std::error_code ec;
    return fs::is_regular_file(ToFsPath(path), ec);
}

bool IsReadOnlyFile(const CString& path) { return WithoutWritePermission(ToFsPath(path).string()); }

namespace {

// The file a write of the path replaces: where a symbolic link leads.
fs::path ReplacedFile(const CString& path) {
    fs::path target = ToFsPath(path);
    std::error_code ec;
    // A rename onto the link would replace the link itself, so the save works on the file it leads
    // to. If resolving fails, the path is used as given.
    if (fs::is_symlink(target, ec)) {
        const fs::path resolved = fs::weakly_canonical(target, ec);
        if (!ec) target = resolved;
    }
    return target;
}

// A bare file name has no parent; "." then stands for the current folder in the permission checks
// and the temporary file's path.
fs::path FolderOf(const fs::path& file) { return file.has_parent_path() ? file.parent_path() : fs::path("."); }

} // namespace

bool CanReplaceFile(const CString& path) {
    const fs::path target = ReplacedFile(path);
    std::error_code ec;
    // rename needs write permission on the folder, not on the file, and would replace a read-only
    // file without complaint; hence this separate check.
    if (fs::exists(target, ec) && WithoutWritePermission(target.string())) return false;
    return !WithoutWritePermission(FolderOf(target).string());
}

std::string PartialSavePrefix() { return kPartialSaveStart + std::to_string(::getpid()) + "@" + HostTag() + "-"; }

int RemoveAbandonedPartialSaves(const CString& folder) {
    const std::string host = HostTag();
    int removed = 0;
    std::error_code ec;
    // An error in the scan ends the loop without throwing, so a failed cleanup does not by itself
    // stop the save that asked for it.
    for (fs::directory_iterator it(ToFsPath(folder), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!WriterHasEnded(name, host)) continue;
        // A separate code, so that a file that cannot be removed does not end the loop through ec.
        std::error_code gone;
        // symlink_status does not follow links, so a link with a matching name is left alone.
        if (fs::is_regular_file(it->symlink_status(gone)) && fs::remove(it->path(), gone)) ++removed;
    }
    return removed;
}

bool IsExistingReadWriteFile(const CString& path) {
    if (!FileExists(path)) return false;
    const std::string name = ToFsPath(path).string();
    return ::access(name.c_str(), R_OK) == 0 && !IsReadOnlyFile(path);
}

namespace {

long long ModifiedNs(const struct stat& st) {
    return static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
}

} // namespace

unsigned long long HashOfBytes(const std::string& bytes) {
    unsigned long long hash = 14695981039346656037ULL;
    for (const char c : bytes) {
        // char may be signed: without the cast a byte such as 0xFF would be sign-extended and flip
        // the upper bits too, giving another hash on such platforms.
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ULL;
    }
    return hash;
}

bool FileIdentity::SameContent(const FileIdentity& other) const {
    if (!exists || !other.exists) return exists == other.exists;
    // Unreadable files match nothing, not even each other, since their bytes are unknown. The
    // modification time takes no part.
    return readable && other.readable && size == other.size && hash == other.hash;
}

// FromText expects the fields in this order, so the two must change together. A missing file gives
// "0 0 0 0 0".
std::string FileIdentity::ToText() const {
    return std::to_string(exists ? 1 : 0) + " " + std::to_string(readable ? 1 : 0) + " " + std::to_string(size) +
           " " + std::to_string(modifiedNs) + " " + std::to_string(hash);
}

std::optional<FileIdentity> FileIdentity::FromText(const std::string& text) {
    FileIdentity identity;
    int exists = -1;
    int readable = -1;
    char end = 0;
    if (std::sscanf(text.c_str(), "%d %d %llu %lld %llu%c", &exists, &readable, &identity.size,
                    &identity.modifiedNs, &identity.hash, &end) < 5 ||
        (exists != 0 && exists != 1) || (readable != 0 && readable != 1))
        return std::nullopt;
    identity.exists = exists == 1;
    identity.readable = readable == 1;
    return identity;
}

FileIdentity ReadFileIdentity(const CString& path) {
    FileIdentity identity;
    struct stat st{};
    if (::stat(ToFsPath(path).c_str(), &st) != 0) return identity;
    identity.exists = true;
    identity.size = static_cast<unsigned long long>(st.st_size);
    identity.modifiedNs = ModifiedNs(st);
    // A folder or device is reported as existing but not readable, with the size and time from
    // stat.
    if (!S_ISREG(st.st_mode)) return identity;
    try {
        // The identity is filled only after the last byte was read, so a failed read leaves the
        // size and time set above.
        ReadWholeFile(path, &identity);
    } catch (const CFileException&) {
        identity.readable = false;
    }
    return identity;
}

FileIdentity IdentityOfWrittenFile(const CString& path, const std::string& bytes) {
    FileIdentity identity;
    identity.exists = true;
    identity.readable = true;
    identity.size = bytes.size();
    // Hashed from memory rather than read back: if another program changes the file right after
    // the write, a later ReadFileIdentity differs and the change shows.
    identity.hash = HashOfBytes(bytes);
    struct stat st{};
    if (::stat(ToFsPath(path).c_str(), &st) == 0) identity.modifiedNs = ModifiedNs(st);
    return identity;
}

std::string ReadWholeFile(const CString& path, FileIdentity* identity, unsigned long long maxBytes) {
    const std::string name = ToFsPath(path).string();
    // Opening a pipe for reading waits for a writer, and a device may wait
    // as long: only a regular file is opened, and without waiting, in case
    // something else was put at the path after the look.
    struct stat st{};
    if (::stat(name.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) ThrowNotAFile(path);
    const int fd = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) ThrowFileError(path, L"Не удалось открыть файл:", errno);
    // fstat examines the file actually opened, whatever stands at the path by now.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        ThrowNotAFile(path);
    }
    // No destructor owns fd, so it is closed before throwing. The lambda never returns normally,
    // so code after a call runs only within the bound.
    auto tooLarge = [&] {
        ::close(fd);
        ThrowTooLarge(path, L"Не удалось открыть файл:");
    };
    if (static_cast<unsigned long long>(st.st_size) > maxBytes) tooLarge();
    std::string bytes;
    // The size the file has now; it may still grow or shrink while read.
    bytes.resize(static_cast<size_t>(st.st_size) + 1);
    size_t filled = 0;
    for (;;) {
        // The spare byte lets an unchanged file finish without growing the buffer: 100 bytes get
        // 101, the first read can fill 100 and the next returns 0. A full buffer grows by half, at
        // least 65536.
        if (filled == bytes.size()) bytes.resize(bytes.size() + std::max<size_t>(bytes.size() / 2, 65536));
        const ssize_t n = ::read(fd, bytes.data() + filled, bytes.size() - filled);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            // Saved first, because close may overwrite errno.
            const int error = errno;
            ::close(fd);
            ThrowFileError(path, L"Не удалось прочитать файл:", error);
        }
        filled += static_cast<size_t>(n);
        // Checked again while reading, as the file may have grown since its size was taken.
        if (filled > maxBytes) tooLarge();
    }
    bytes.resize(filled);
    if (identity) {
        *identity = FileIdentity();
        identity->exists = true;
        identity->readable = true;
        identity->size = bytes.size();
        identity->hash = HashOfBytes(bytes);
        // Asked of the open descriptor, so the time belongs to the file that was read even if
        // another was renamed over the path meanwhile.
        if (::fstat(fd, &st) == 0) identity->modifiedNs = ModifiedNs(st);
    }
    ::close(fd);
    return bytes;
}

bool NeedsWriteInPlace(const CString& path) {
    if (CanReplaceFile(path)) return false;
    const fs::path target = ReplacedFile(path);
    struct stat st{};
    // A missing or read-only file in such a folder gives false as well, so CanWriteFile refuses
    // both.
    return ::stat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode) && !WithoutWritePermission(target.string());
}

bool CanWriteFile(const CString& path) { return CanReplaceFile(path) || NeedsWriteInPlace(path); }

void WriteFileInPlace(const CString& path, const std::string& bytes) {
    const fs::path target = ReplacedFile(path);
    if (IsReadOnlyFile(FromFsPath(target)))
        ThrowFileError(path, L"Файл доступен только для чтения:", EACCES, CFileException::readOnly);
    // Without O_CREAT a missing file is an error. Without O_TRUNC the old tail stays until
    // ftruncate: 3 bytes written over 10 leave 7 old ones, which are then cut off.
    const int fd = ::open(target.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) ThrowFileError(path, L"Не удалось сохранить файл:", errno);
    const auto& fault = WriteFault();
    int error = 0;
    if (fault && fault(path))
        error = ENOSPC;
    else if (!WriteAll(fd, bytes) || ::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0 || ::fsync(fd) != 0)
        error = errno;
    // close may report a late write error; an earlier error is kept, being the first cause.
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error != 0) ThrowFileError(path, L"Не удалось сохранить файл:", error);
}

void AppendToFile(const CString& path, const std::string& bytes) {
    // O_APPEND puts each write at the current end of the file, even if it has grown since the
    // open. A new file is made accessible to its owner only.
    const int fd = ::open(ToFsPath(path).c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0) ThrowFileError(path, L"Не удалось сохранить файл:", errno);
    const auto& fault = WriteFault();
    int error = 0;
    if (fault && fault(path))
        error = ENOSPC;
    else if (!WriteAll(fd, bytes) || ::fdatasync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error != 0) ThrowFileError(path, L"Не удалось сохранить файл:", error);
}

void CheckDocumentFileSize(const CString& path, size_t bytes, unsigned long long maxBytes) {
    // Exactly maxBytes passes, as in ReadWholeFile, so what is written can be read back under the
    // same bound.
    if (bytes > maxBytes) ThrowTooLarge(path, L"Не удалось сохранить файл:");
}

void WriteFileBack(const CString& path, const std::string& bytes, const std::function<bool()>& keepCopy) {
    // Missing and read-only files also take this way, so WriteFileReplacing either creates the
    // file or throws the fitting error. keepCopy is not called here.
    if (!NeedsWriteInPlace(path)) return WriteFileReplacing(path, bytes);
    if (!keepCopy || !keepCopy())
        ThrowFileError(path, L"Нет права записи в папку файла:", EACCES, CFileException::accessDenied);
    WriteFileInPlace(path, bytes);
}

void WriteFileReplacing(const CString& path, const std::string& bytes) {
    const fs::path target = ReplacedFile(path);
    // mkstemp creates files as 0600, so the mode is set explicitly: that of the existing file, or
    // for a new one what the umask allows.
    mode_t mode = DefaultFileMode();
    struct stat st{};
    if (::stat(target.c_str(), &st) == 0) {
        // rename would replace a pipe or a device node with a plain file, so anything but a
        // regular file is refused.
        if (!S_ISREG(st.st_mode)) ThrowFileError(path, L"Не удалось сохранить файл:", EISDIR);
        if (IsReadOnlyFile(FromFsPath(target)))
            ThrowFileError(path, L"Файл доступен только для чтения:", EACCES, CFileException::readOnly);
        // Drops the file type and keeps the permission and special bits: 0100644 becomes 0644.
        mode = st.st_mode & 07777;
    }

    const fs::path folder = FolderOf(target);
    // Tested beforehand because root could create the temporary file even in a folder without any
    // write permission.
    if (WithoutWritePermission(folder.string()))
        ThrowFileError(path, L"Нет права записи в папку файла:", EACCES, CFileException::accessDenied);
    RemoveAbandonedPartialSaves(FromFsPath(folder));
    // A short name of its own, so that a long file name cannot make it too long.
    TempFile temp((folder / (PartialSavePrefix() + "XXXXXX")).string());
    // From here on, every throw removes the temporary file through its destructor and leaves the
    // target as it was.
    if (temp.fd() < 0) ThrowFileError(path, L"Не удалось сохранить файл:", errno);
    const auto& fault = WriteFault();
    if (fault && fault(path)) ThrowFileError(path, L"Не удалось сохранить файл:", ENOSPC);
    // The bytes must reach the disk before the rename, or a crash could leave the target's name on
    // an incomplete file. Setting the mode now means the target never appears with the temporary
    // one.
    if (!WriteAll(temp.fd(), bytes) || ::fsync(temp.fd()) != 0 || ::fchmod(temp.fd(), mode) != 0)
        ThrowFileError(path, L"Не удалось сохранить файл:", errno);
    if (temp.Close() != 0) ThrowFileError(path, L"Не удалось сохранить файл:", errno);
    // rename is atomic only within one file system, which is why the temporary file sits in the
    // target's folder.
    if (::rename(temp.name().c_str(), target.c_str()) != 0) ThrowFileError(path, L"Не удалось сохранить файл:", errno);
    temp.Release();

    // Flushing the folder makes the rename itself survive a crash. Errors are ignored, since the
    // new content is already in place.
    const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
}

void SetWriteFaultForTesting(std::function<bool(const CString&)> fault) { WriteFault() = std::move(fault); }

void SetWriteFaultForTesting(std::function<bool()> fault) {
    // Wrapped in the lambda below, an empty function would look set and throw when called, so it
    // is passed on as nullptr.
    if (!fault) return SetWriteFaultForTesting(nullptr);
    SetWriteFaultForTesting([fault = std::move(fault)](const CString&) { return fault(); });
}

// Without this overload a plain nullptr would fit both function types and be ambiguous.
void SetWriteFaultForTesting(std::nullptr_t) { WriteFault() = nullptr; }

// Relaxed order is enough, as no other data depends on this number.
unsigned long long MaxDocumentFileBytes() { return g_maxDocumentFileBytes.load(std::memory_order_relaxed); }

void SetMaxDocumentFileBytesForTesting(unsigned long long bytes) {
    g_maxDocumentFileBytes.store(bytes == 0 ? kMaxDocumentFileBytes : bytes, std::memory_order_relaxed);
}
