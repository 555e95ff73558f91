/*
 * Keeps the API token in a file of the user's configuration folder and turns its state into text
 * for the user. Loading and saving share one path and one validity check, so a token that could
 * not be loaded is refused before anything is written. Loading reports a TokenStatus, which the
 * caller hands on to ServiceSetupProblem with its own verdict on the host. No state is held
 * between calls: the path is worked out from the environment each time.
 */
#include "lookup/ApiToken.h"

#include "lookup/ServiceRequest.h"
#include "platform/Convert.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string ConfigFolder() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    // A relative or empty value is passed over in favour of the home folder.
    if (xdg && *xdg == '/') return std::string(xdg) + "/Quorvane";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : "") + "/.config/Quorvane";
}

// Blanks and line ends around the token are no part of it.
std::string Trimmed(const std::string& text) {
    const char* blanks = " \t\r\n";
    size_t first = text.find_first_not_of(blanks);
    // Text of blanks alone becomes empty, which LoadApiToken reports as kMissing rather than
    // kMalformed.
    if (first == std::string::npos) return std::string();
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

bool WriteAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        // One write may take only part of the bytes, so the loop goes on from `done`; an
        // interrupted call is repeated.
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

std::string ApiTokenPath() { return ConfigFolder() + "/Ordovell.token"; }

TokenStatus LoadApiToken(std::string& token) {
    token.clear();
    // O_NONBLOCK keeps the open from waiting on a pipe that has no writer; a symbolic link as the
    // last component fails here and gives kUnreadable.
    int fd = ::open(ApiTokenPath().c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return errno == ENOENT ? TokenStatus::kMissing : TokenStatus::kUnreadable;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return TokenStatus::kUnreadable;
    }
    // Checked on the open descriptor, so the answer concerns the very file read below. Mode 0640
    // leaves 040 under the mask and is refused; 0600 leaves 0.
    if ((st.st_mode & 077) != 0 || st.st_uid != ::geteuid()) {
        ::close(fd);
        return TokenStatus::kTooOpen;
    }
    // A token is 40 characters; a file much longer is not a token file.
    std::string text(256, '\0');
    ssize_t n;
    do n = ::read(fd, text.data(), text.size());
    while (n < 0 && errno == EINTR);
    ::close(fd);
    if (n < 0) return TokenStatus::kUnreadable;
    text.resize(static_cast<size_t>(n));
    text = Trimmed(text);
    if (text.empty()) return TokenStatus::kMissing;
    if (!IsValidApiToken(text)) return TokenStatus::kMalformed;
    token = text;
    return TokenStatus::kOk;
}

bool SaveApiToken(const std::string& token) {
    if (!IsValidApiToken(token)) return false;
    const std::string folder = ConfigFolder();
    ::mkdir(folder.substr(0, folder.rfind('/')).c_str(), 0700);
    ::mkdir(folder.c_str(), 0700);
    // Made in the target's own folder because rename cannot cross file systems; mkstemp writes the
    // final name into `temp`.
    std::string temp = ApiTokenPath() + ".XXXXXX";
    int fd = ::mkstemp(temp.data());  // created with mode 0600
    if (fd < 0) return false;
    // The data is flushed before the rename, so the token's name is not given to unwritten
    // contents.
    bool ok = ::fchmod(fd, 0600) == 0 && WriteAll(fd, token + "\n") && ::fsync(fd) == 0;
    // Close comes first in the expression so that it runs even after a failure.
    ok = ::close(fd) == 0 && ok;
    if (ok) ok = ::rename(temp.c_str(), ApiTokenPath().c_str()) == 0;
    if (!ok) ::unlink(temp.c_str());
    return ok;
}

std::wstring ServiceSetupProblem(bool hostValid, TokenStatus token) {
    const std::wstring file = Utf8ToWide(ApiTokenPath());
    std::wstring text;
    if (!hostValid)
        text += L"Не задан адрес сервиса подсказок. Укажите имя его сервера в настройке SuggestionHost "
                L"(группа [Settings] файла " + Utf8ToWide(ConfigFolder()) + L"/Ordovell.conf).";
    std::wstring tokenText;
    switch (token) {
    case TokenStatus::kOk: break;
    case TokenStatus::kMissing:
        tokenText = L"Не задан ключ API сервиса подсказок. Запишите ключ (40 шестнадцатеричных цифр) в файл " + file +
                    L" и разрешите читать его только себе: chmod 600 " + file;
        break;
    case TokenStatus::kTooOpen:
        tokenText = L"Файл ключа API " + file +
                    L" доступен не только вам, поэтому ключ не используется. Разрешите читать его только себе: "
                    L"chmod 600 " + file + L" (если ключ мог быть прочитан другими, замените его).";
        break;
    case TokenStatus::kMalformed:
        tokenText = L"Файл ключа API " + file + L" должен содержать ровно 40 шестнадцатеричных цифр.";
        break;
    case TokenStatus::kUnreadable: tokenText = L"Не удалось прочитать файл ключа API " + file + L"."; break;
    }
    // When host and token both have problems, a blank line parts the two messages.
    if (!tokenText.empty()) text += (text.empty() ? L"" : L"\r\n\r\n") + tokenText;
    return text;
}
