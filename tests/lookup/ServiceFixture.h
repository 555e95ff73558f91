// A fixture for tests that talk to the local mock of the suggestion
// service: certificates made once per suite (one trusted by the client, one
// not), a configuration folder of the test's own holding the API token, the
// service host set to 127.0.0.1, and a session that trusts the test's
// certificate only.
#pragma once

#include "lookup/CompanyRecord.h"
#include "MockService.h"
#include "lookup/ApiToken.h"
#include "lookup/InternetLink.h"
#include "platform/Convert.h"
#include "platform/Settings.h"

#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace lookup_test {

inline const std::string kToken = "a1b2c3d4e5f60718293a4b5c6d7e8f9012345678";

// Everything Qt logs during the tests, to be searched for the token.
inline QString g_log;
inline void RecordMessage(QtMsgType, const QMessageLogContext&, const QString& text) { g_log += text + "\n"; }

class ServiceFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_folder = new QTemporaryDir();
        s_trusted = new TestCertificate(TestCertificate::Make(s_folder->path(), "ordovell-test"));
        s_intruder = new TestCertificate(TestCertificate::Make(s_folder->path(), "intruder"));
        qInstallMessageHandler(RecordMessage);
    }
    static void TearDownTestSuite() {
        qInstallMessageHandler(nullptr);
        delete s_trusted;
        delete s_intruder;
        delete s_folder;
    }

    void SetUp() override {
        ASSERT_TRUE(s_trusted->IsValid()) << "the openssl tool made no certificate";
        const char* old = std::getenv("XDG_CONFIG_HOME");
        m_oldConfig = old ? old : "";
        ::setenv("XDG_CONFIG_HOME", (s_folder->path() + "/config").toUtf8().constData(), 1);
        ASSERT_TRUE(SaveApiToken(kToken));
        SetSettingsStore(nullptr);
        SetSettingString(kServiceHostSetting, L"127.0.0.1");

        m_service = std::make_unique<MockService>(*s_trusted);
        m_link.m_transport.port = m_service->Port();
        m_link.m_transport.systemProxy = false;
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.addCaCertificate(s_trusted->certificate);
        m_link.m_transport.tls = tls;
        ASSERT_TRUE(m_link.Open());
    }
    void TearDown() override {
        m_link.Close();
        if (m_oldConfig.empty()) ::unsetenv("XDG_CONFIG_HOME");
        else ::setenv("XDG_CONFIG_HOME", m_oldConfig.c_str(), 1);
        SetSettingsStore(nullptr);
    }

    // Runs one query through the event loop and returns its answer.
    std::string Query(const std::wstring& query, int kind = kPartyLegalEntity) {
        QObject receiver;
        QEventLoop loop;
        std::string result = "<no answer>";
        const std::wstring failure = m_link.QueryCompanyData(query, kind, &receiver, [&](std::string answer) {
            result = std::move(answer);
            loop.quit();
        });
        if (!failure.empty()) {
            result = "<told: " + WideToUtf8(failure) + ">";
        } else {
            QTimer::singleShot(20000, &loop, &QEventLoop::quit);
            loop.exec();
        }
        m_answers += result + "\n";
        return result;
    }

    static inline QTemporaryDir* s_folder = nullptr;
    static inline TestCertificate* s_trusted = nullptr;
    static inline TestCertificate* s_intruder = nullptr;
    std::string m_oldConfig;
    std::unique_ptr<MockService> m_service;
    CInternetLink m_link;
    std::string m_answers;
};


}  // namespace lookup_test
