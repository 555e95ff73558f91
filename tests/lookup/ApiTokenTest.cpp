/*
 * Tests saving and loading the API token, and the setup text shown when something is missing. The
 * fixture points XDG_CONFIG_HOME at a fresh temporary folder, so the paths the lookup code builds
 * land there and not in the user's configuration. Tests either save through SaveApiToken or plant
 * a file with a chosen text and mode, then check the status and the string LoadApiToken hands
 * back.
 */
#include "lookup/ApiToken.h"

#include "platform/Convert.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>

namespace {

const std::string kToken = "0123456789abcdef0123456789abcdef01234567";

// A configuration folder of the test's own in place of the user's.
class ApiTokenTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The old value is copied before setenv, which may invalidate getenv's pointer, and before
        // the ASSERT, since TearDown runs even when SetUp fails.
        const char* old = std::getenv("XDG_CONFIG_HOME");
        if (old) m_old = old;
        m_hadOld = old != nullptr;
        std::string pattern = (std::filesystem::temp_directory_path() / "ordovell-token-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_folder = pattern;
        ::setenv("XDG_CONFIG_HOME", (m_folder + "/config").c_str(), 1);
    }
    void TearDown() override {
        if (m_hadOld) ::setenv("XDG_CONFIG_HOME", m_old.c_str(), 1);
        else ::unsetenv("XDG_CONFIG_HOME");
        std::filesystem::remove_all(m_folder);
    }
    // Replaces any earlier text. The explicit chmod sets the exact mode whatever the umask, and
    // also when the file already exists.
    void WriteFile(const std::string& text, mode_t mode) {
        std::filesystem::create_directories(m_folder + "/config/Quorvane");
        std::ofstream(ApiTokenPath()) << text;
        ::chmod(ApiTokenPath().c_str(), mode);
    }

    std::string m_folder, m_old;
    bool m_hadOld = false;
};

}  // namespace

TEST_F(ApiTokenTest, ASavedTokenIsReadableOnlyByItsUserAndReadsBack) {
    EXPECT_EQ(ApiTokenPath(), m_folder + "/config/Quorvane/Ordovell.token");
    // Starts non-empty to prove that a failed load clears the string.
    std::string token = "left over";
    EXPECT_EQ(LoadApiToken(token), TokenStatus::kMissing);
    EXPECT_EQ(token, "");

    ASSERT_TRUE(SaveApiToken(kToken));
    struct stat st {};
    ASSERT_EQ(::stat(ApiTokenPath().c_str(), &st), 0);
    // The mask drops the file type bits, leaving only the permissions.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(LoadApiToken(token), TokenStatus::kOk);
    EXPECT_EQ(token, kToken);

    EXPECT_FALSE(SaveApiToken("not a token"));
    EXPECT_FALSE(SaveApiToken(kToken + "\r\nX-Other: 1"));
    EXPECT_EQ(LoadApiToken(token), TokenStatus::kOk);  // the good one stays
}

TEST_F(ApiTokenTest, AFileOthersMayReadOrAMalformedOneIsNotUsed) {
    std::string token;
    WriteFile("  " + kToken + "\n", 0600);
    EXPECT_EQ(LoadApiToken(token), TokenStatus::kOk);
    WriteFile(kToken, 0644);
    EXPECT_EQ(LoadApiToken(token), TokenStatus::kTooOpen);
    EXPECT_EQ(token, "");
    // 0620 lets the group write but not read, and that alone is too open.
    WriteFile(kToken, 0620);
    EXPECT_EQ(LoadApiToken(token), TokenStatus::kTooOpen);
    WriteFile(kToken + "\r\nX-Injected: yes", 0600);
    EXPECT_EQ(LoadApiToken(token), TokenStatus::kMalformed);
    // Nothing but whitespace counts as missing, not malformed.
    WriteFile("\n", 0600);
    EXPECT_EQ(LoadApiToken(token), TokenStatus::kMissing);

    // A link is not followed.
    std::filesystem::remove(ApiTokenPath());
    std::ofstream(m_folder + "/elsewhere") << kToken;
    ::chmod((m_folder + "/elsewhere").c_str(), 0600);
    // The target holds a good token with mode 0600, so only the link itself can cause the refusal.
    std::filesystem::create_symlink(m_folder + "/elsewhere", ApiTokenPath());
    EXPECT_EQ(LoadApiToken(token), TokenStatus::kUnreadable);
}

TEST_F(ApiTokenTest, TheSetupTextSaysHowToSetWhatIsMissingAndNeverHoldsTheToken) {
    EXPECT_EQ(ServiceSetupProblem(true, TokenStatus::kOk), L"");
    std::wstring missing = ServiceSetupProblem(true, TokenStatus::kMissing);
    EXPECT_NE(missing.find(L"chmod 600"), std::wstring::npos);
    EXPECT_NE(missing.find(L"Ordovell.token"), std::wstring::npos);
    // With two problems at once, the text must cover both.
    std::wstring both = ServiceSetupProblem(false, TokenStatus::kTooOpen);
    EXPECT_NE(both.find(L"SuggestionHost"), std::wstring::npos);
    EXPECT_NE(both.find(Utf8ToWide(m_folder) + L"/config/Quorvane/Ordovell.conf"), std::wstring::npos);
    EXPECT_NE(both.find(L"доступен не только вам"), std::wstring::npos);
}
