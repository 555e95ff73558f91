// The service client against a local HTTPS mock of the service.
#include "lookup/InternetLink.h"

#include "LookupTestSupport.h"
#include "ServiceFixture.h"
#include "lookup/ApiToken.h"
#include "lookup/CompanyRecord.h"
#include "platform/Settings.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>

using namespace lookup_test;

namespace {

using InternetLinkTest = ServiceFixture;

// The header lines of a recorded request, without the request line.
QList<QByteArray> HeaderLines(const QByteArray& request) {
    // Cuts at the blank line that ends the headers. Splitting at "\n" leaves a "\r" on each line,
    // which the trimming below removes.
    QList<QByteArray> lines = request.left(request.indexOf("\r\n\r\n")).split('\n');
    lines.removeFirst();
    for (QByteArray& line : lines) line = line.trimmed();
    return lines;
}

}  // namespace

TEST_F(InternetLinkTest, TheRequestIsExactlyWhatTheServiceExpects) {
    m_service->answer.body = QByteArray::fromStdString(kLegalEntityAnswer);
    EXPECT_EQ(Query(L"7707083893"), kLegalEntityAnswer);
    ASSERT_EQ(m_service->requests.size(), 1u);
    const QByteArray& request = m_service->requests[0];
    // Setting this variable prints the request to stderr when the expectations below need a closer
    // look.
    if (std::getenv("ORDOVELL_SHOW_REQUEST")) std::fputs(request.constData(), stderr);
    EXPECT_TRUE(request.startsWith("POST /suggestions/api/4_1/rs/findById/party HTTP/1.1\r\n")) << request.constData();
    // The body is 23 bytes: ten up to the opening quote of the number, twelve for the quoted
    // number and one for the closing brace. Content-Length below must agree.
    EXPECT_TRUE(request.endsWith("\r\n\r\n{\"query\": \"7707083893\"}"));

    const QList<QByteArray> headers = HeaderLines(request);
    // Counts whole lines, so a header sent twice gives 2 and a changed value gives 0.
    auto count = [&](const QByteArray& line) { return headers.count(line); };
    EXPECT_EQ(count("Content-Type: application/json"), 1);
    EXPECT_EQ(count("Accept-Language: ru"), 1);
    EXPECT_EQ(count("Authorization: Token " + QByteArray::fromStdString(kToken)), 1);
    EXPECT_EQ(count("Content-Length: 23"), 1);
    EXPECT_EQ(count("User-Agent: Ordovell"), 1);
    EXPECT_EQ(count("Host: 127.0.0.1:" + QByteArray::number(m_service->Port())), 1);
    // Nothing else but the transport's own connection and encoding headers.
    for (const QByteArray& line : headers) {
        // Header names are compared in lower case because HTTP does not distinguish their case.
        const QByteArray name = line.left(line.indexOf(':')).toLower();
        EXPECT_TRUE(name == "content-type" || name == "accept-language" || name == "authorization" ||
                    name == "content-length" || name == "user-agent" || name == "host" || name == "connection" ||
                    name == "accept-encoding")
            << line.constData();
    }

    // Banks of either kind go to the bank path.
    m_service->answer.body = QByteArray::fromStdString(kBankAnswer);
    EXPECT_EQ(Query(L"044525225", kPartyBankOfIndividual), kBankAnswer);
    ASSERT_EQ(m_service->requests.size(), 2u);
    EXPECT_TRUE(m_service->requests[1].startsWith("POST /suggestions/api/4_1/rs/findById/bank HTTP/1.1\r\n"));
    EXPECT_TRUE(m_service->requests[1].endsWith("{\"query\": \"044525225\"}"));
}

TEST_F(InternetLinkTest, StatusesOtherThan200GiveTheStatusTextAndALargeBodyArrivesWhole) {
    for (int status : {404, 403, 500, 301}) {
        // The body would read as a proper empty result, so returning it for one of these statuses
        // would turn a failure into "not found".
        m_service->answer = {status, "{\"suggestions\": []}", status == 301 ? "Location: https://127.0.0.1/\r\n" : "", true};
        EXPECT_EQ(Query(L"7707083893"), "Error: HTTP status code: " + std::to_string(status));
    }
    // An empty body with status 200 is passed on as empty text; ReadCompanyAnswer is what treats
    // it as an error.
    m_service->answer = {200, "", "", true};
    EXPECT_EQ(Query(L"7707083893"), "");

    std::string large = "{\"suggestions\": [{\"value\": \"" + std::string(900000, 'x') + "\"}]}";
    // The length is not declared here, so the client has to read until the end of the body to get
    // it whole.
    m_service->answer = {200, QByteArray::fromStdString(large), "", false};
    EXPECT_EQ(Query(L"044525225", kPartyBankOfLegalEntity), large);
}

TEST_F(InternetLinkTest, ARedirectIsNotFollowedSoTheTokenGoesNowhereElse) {
    // Uses the same trusted certificate, so a redirect that was followed would succeed and be
    // counted; TLS would not hide it.
    MockService elsewhere(*s_trusted);
    m_service->answer = {302, "",
                         "Location: https://127.0.0.1:" + QByteArray::number(elsewhere.Port()) +
                             "/suggestions/api/4_1/rs/findById/party\r\n",
                         true};
    EXPECT_EQ(Query(L"7707083893"), "Error: HTTP status code: 302");
    // Lets the second mock accept a connection that might be waiting, so that the zero below means
    // something.
    QCoreApplication::processEvents();
    EXPECT_EQ(elsewhere.connections, 0);
    EXPECT_EQ(m_service->requests.size(), 1u);
}

TEST_F(InternetLinkTest, AnswersOverOneMebibyteAreRefused) {
    // One byte over the limit: 1048577 against 1048576.
    const QByteArray tooLarge((1 << 20) + 1, 'x');
    // The limit must hold both when Content-Length announces the size and when only the arriving
    // bytes reveal it.
    for (bool declared : {true, false}) {
        m_service->answer = {200, tooLarge, "", declared};
        const std::string answer = Query(L"7707083893");
        EXPECT_EQ(answer, "Error: the answer is larger than 1048576 bytes") << declared;
        // The refusal text is not JSON, so the reader turns it into an error record without a
        // check of its own.
        EXPECT_TRUE(ReadCompanyAnswer(answer, kPartyLegalEntity).IsError());
    }
    // Exactly 1048576 bytes still pass; the limit itself is allowed.
    const QByteArray justRight(1 << 20, 'x');
    m_service->answer = {200, justRight, "", true};
    EXPECT_EQ(Query(L"7707083893").size(), justRight.size());
}

TEST_F(InternetLinkTest, ACompressedAnswerIsMeasuredAsItUnpacks) {
    // 64 MiB of blanks packed into a few kilobytes.
    const QByteArray packed = qCompress(QByteArray(64 << 20, ' '), 9).mid(4);
    // The packed size alone is within the limit, so only counting the unpacked bytes, 67108864 of
    // them, can stop this answer.
    ASSERT_LT(packed.size(), 1 << 20);
    // qCompress puts four length bytes before the zlib stream; mid(4) removes them, leaving the
    // format HTTP calls "deflate".
    m_service->answer = {200, packed, "Content-Encoding: deflate\r\n", true};
    const std::string answer = Query(L"7707083893");
    EXPECT_EQ(answer.rfind("Error: ", 0), 0u) << answer.substr(0, 80);
    // Confirms that a short message came back and not some part of the unpacked blanks.
    EXPECT_LT(answer.size(), 1000u);

    // A packed answer of ordinary size reads as it was before packing.
    const QByteArray plain = QByteArray::fromStdString(kLegalEntityAnswer);
    m_service->answer = {200, qCompress(plain).mid(4), "Content-Encoding: deflate\r\n", true};
    EXPECT_EQ(Query(L"7707083893"), kLegalEntityAnswer);
}

TEST_F(InternetLinkTest, AStalledOrBrokenServerEndsInAnErrorNotAHang) {
    // Short limits let the timeouts strike quickly. The 10 second bounds below are loose, so a
    // slow machine does not fail the test.
    m_link.m_limits.connectMs = 400;
    m_link.m_limits.transferMs = 400;
    QElapsedTimer clock;

    m_service->mode = MockService::Mode::kStall;
    clock.start();
    EXPECT_EQ(Query(L"7707083893"), "Error: Operation timed out");
    EXPECT_LT(clock.elapsed(), 10000);
    EXPECT_EQ(m_service->requests.size(), 1u);

    m_service->mode = MockService::Mode::kSilent;  // never finishes the handshake
    // Opens the session anew so that the next query must go through a handshake, which is the
    // stage this mode holds up.
    m_link.Open();
    clock.restart();
    EXPECT_EQ(Query(L"7707083893"), "Error: Operation timed out");
    EXPECT_LT(clock.elapsed(), 10000);

    m_service->mode = MockService::Mode::kCloseEarly;
    m_link.Open();
    const std::string broken = Query(L"7707083893");
    // The wording depends on how the connection breaks, so only the common "Error: " start is
    // required.
    EXPECT_EQ(broken.rfind("Error: ", 0), 0u) << broken;
    EXPECT_TRUE(ReadCompanyAnswer(broken, kPartyLegalEntity).IsError());

    // A whole exchange has a limit even when bytes keep trickling in.
    m_link.m_limits = CInternetLink::Limits();
    // The limits were just put back to their defaults, so the 400 ms for connecting and
    // transferring set above cannot be what ends this query.
    m_link.m_limits.totalMs = 400;
    m_service->mode = MockService::Mode::kStall;
    clock.restart();
    EXPECT_EQ(Query(L"7707083893"), "Error: Operation timed out");
    EXPECT_LT(clock.elapsed(), 10000);
}

TEST_F(InternetLinkTest, AnUntrustedCertificateFailsBeforeAnythingIsSent) {
    // This mock presents a certificate the link was not told to trust, and the link is pointed at
    // it by changing the port alone.
    MockService intruder(*s_intruder);
    m_link.m_transport.port = intruder.Port();
    const std::string answer = Query(L"7707083893");
    EXPECT_EQ(answer.rfind("Error: SSL handshake failed", 0), 0u) << answer;
    // A connection may have been made, but no request arrived, so the token was not sent.
    EXPECT_TRUE(intruder.requests.empty());

    // The system's own trust does not know the test's certificate either.
    m_link.m_transport.port = m_service->Port();
    m_link.m_transport.tls.reset();
    // The session is reopened after the TLS settings are dropped, so the next query is judged by
    // the system's certificates.
    m_link.Open();
    EXPECT_EQ(Query(L"7707083893").rfind("Error: SSL handshake failed", 0), 0u);
    EXPECT_TRUE(m_service->requests.empty());
}

TEST_F(InternetLinkTest, NothingIsSentWithoutAGoodTokenHostAndQuery) {
    // Fourteen digits, two more than the limit. The next query has ten digits but also a quote,
    // which would end the JSON string early in the request body.
    EXPECT_EQ(Query(L"77070838931234"), "Error: the query is not 1 to 12 decimal digits");
    EXPECT_EQ(Query(L"7707\"083893"), "Error: the query is not 1 to 12 decimal digits");
    // Only a bare host is accepted; a port, path or query mark in the setting makes it invalid.
    SetSettingString(kServiceHostSetting, L"127.0.0.1:443/x?");
    EXPECT_EQ(Query(L"7707083893"), "Error: no valid service host is set");
    EXPECT_NE(m_link.SetupProblem(), L"");
    // The good host is restored so that the cases below can fail only because of the token.
    SetSettingString(kServiceHostSetting, L"127.0.0.1");
    EXPECT_EQ(m_link.SetupProblem(), L"");
    ::chmod(ApiTokenPath().c_str(), 0644);
    // Mode 0644 lets other users read the token file, and the link then refuses to use it. A
    // missing file gives the same text.
    EXPECT_EQ(Query(L"7707083893"), "Error: no usable API token is set");
    ::unlink(ApiTokenPath().c_str());
    EXPECT_EQ(Query(L"7707083893"), "Error: no usable API token is set");
    EXPECT_NE(m_link.SetupProblem().find(L"Ordovell.token"), std::wstring::npos);
    QCoreApplication::processEvents();
    // Covers the whole test: none of the refusals above got as far as connecting.
    EXPECT_EQ(m_service->connections, 0);
}

TEST_F(InternetLinkTest, AReceiverGoneBeforeTheAnswerGetsNothing) {
    m_service->mode = MockService::Mode::kStall;
    bool called = false;
    auto* receiver = new QObject;
    // An empty return value means the query was started; its answer comes later through the
    // callback, as long as the receiver exists.
    ASSERT_EQ(m_link.QueryCompanyData(L"7707083893", kPartyLegalEntity, receiver, [&](std::string) { called = true; }),
              L"");
    QEventLoop loop;
    // Gives the request time to reach the mock, so the receiver is deleted in the middle of the
    // exchange.
    QTimer::singleShot(300, &loop, &QEventLoop::quit);
    loop.exec();
    delete receiver;
    QTimer::singleShot(300, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_FALSE(called);
    EXPECT_EQ(m_service->requests.size(), 1u);
}

TEST_F(InternetLinkTest, TheProbeReadsNothingAndFallsBackToTheNetworkStatus) {
    // Turns the asynchronous probe into a plain call: 1 for online, 0 for offline, and -1 if no
    // answer came within 20 seconds.
    auto probe = [&]() {
        QObject receiver;
        QEventLoop loop;
        int online = -1;
        m_link.IsOnline(&receiver, [&](bool answer) {
            online = answer;
            loop.quit();
        });
        QTimer::singleShot(20000, &loop, &QEventLoop::quit);
        loop.exec();
        return online;
    };
    SetSettingString(kProbeAddressSetting,
                     CString(L"https://127.0.0.1:") + CString(std::to_wstring(m_service->Port())) + L"/");
    // Four mebibytes are well over the limit for answers, yet the probe reports online because it
    // does not need the body.
    m_service->answer = {200, QByteArray(4 << 20, 'x'), "", true};
    EXPECT_EQ(probe(), 1);
    // A 404 still proves that a server was reached, so it counts as online.
    m_service->answer = {404, "", "", true};
    EXPECT_EQ(probe(), 1);

    // Taken from the machine running the test, so the expectation holds with or without a network.
    const int fallback = CInternetLink::IsNetworkConnected() ? 1 : 0;
    m_link.m_limits.connectMs = 300;
    m_service->mode = MockService::Mode::kSilent;
    EXPECT_EQ(probe(), fallback);
    SetSettingString(kProbeAddressSetting, L"");
    EXPECT_EQ(probe(), fallback);
    // A plain http address is not probed; the result is the network status again.
    SetSettingString(kProbeAddressSetting, L"http://127.0.0.1/");
    EXPECT_EQ(probe(), fallback);

    // A second open leaves one session.
    EXPECT_TRUE(m_link.Open());
    EXPECT_TRUE(m_link.Open());
    EXPECT_TRUE(m_link.HasSession());
    // One Close is enough after two Opens.
    m_link.Close();
    EXPECT_FALSE(m_link.HasSession());
}

// Last of its suite: every answer and every message logged so far.
TEST_F(InternetLinkTest, TheTokenAppearsInNoAnswerAndNoLog) {
    // First a broken connection, whose error text and log lines must not contain the token.
    m_service->mode = MockService::Mode::kCloseEarly;
    Query(L"7707083893");
    m_service->mode = MockService::Mode::kAnswer;
    // The body repeats the token, so passing on the body of a failed request would put it in the
    // answer; only the status text may come back.
    m_service->answer = {401, "{\"detail\": \"bad token " + QByteArray::fromStdString(kToken) + "\"}", "", true};
    EXPECT_EQ(Query(L"7707083893"), "Error: HTTP status code: 401");
    EXPECT_EQ(m_answers.find(kToken), std::string::npos);
    EXPECT_FALSE(g_log.contains(QString::fromStdString(kToken)));
    EXPECT_EQ(m_link.SetupProblem().find(L"a1b2c3d4"), std::wstring::npos);
}
