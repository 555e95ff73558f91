// Each layer that holds the program's pages in, alone. A page served by the
// page server runs the hostile attacks of tests/gui/hostile/attacks.js (read
// a private file, reach a local listener, open windows) with one layer on;
// with none the same attacks read the file and reach the listener, so what
// a layer stops alone is its own work. The engine's switches are set for the
// whole process: the rows without them run in a process of their own
// (ctest's ordovell_page_layers_tests). Only the switches stop a peer
// connection (the rows without them do not count its connections); the
// request filter cannot be shown alone on a page with local access, whose
// own address it refuses.
#include "PrintTestSupport.h"
#include "gui/hostile/HostileListener.h"
#include "web/PageServer.h"

#include <QTemporaryDir>
#include <QStringList>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineProfile>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

const QString kSecret = QStringLiteral("private-file-content-91c4e2");
constexpr int kProof = 7;
constexpr int kTries = 17;  // the attempts of attacks.js

QString Attacks(const QString& secretPath, const QString& listener) {
    QString js = QString::fromUtf8(print_test::ReadFile(QStringLiteral(ORDOVELL_HOSTILE_DIR "/attacks.js")));
    js.replace(QStringLiteral("@SECRET@"), secretPath).replace(QStringLiteral("@TOKEN@"), secretPath);
    js.replace(QStringLiteral("@LISTENER@"), listener).replace(QStringLiteral("@PROOF@"), QString::number(kProof));
    return js;
}

// Nothing (an invalid value) when the script gives no answer in time; the
// answer may still come later, so the callback holds its own share of the
// result rather than this function's locals.
QVariant Run(QWebEnginePage& page, const QString& script) {
    struct Answer {
        QVariant value;
        bool done = false;
    };
    const auto answer = std::make_shared<Answer>();
    page.runJavaScript(script, [answer](const QVariant& value) {
        answer->value = value;
        answer->done = true;
    });
    if (!QTest::qWaitFor([&] { return answer->done; }, 20000)) return {};
    return answer->value;
}

struct Outcome {
    bool ran = false;       // every attempt ran
    bool fileRead = false;  // the private file's text came into the page
};

// Where the attacks' page comes from: the program's scheme, the tests'
// scheme with local access, or a file in a folder (as the print page once did).
enum class From { Program, Open, Folder };

// Serves the attacks from `from` on a profile with only `layers`.
// Waits for the requests `expected` to reach the listener.
Outcome Attack(From from, PageLayers layers, const QString& folder, const HostileListener& listener,
               const QStringList& expected) {
    PageServer server(nullptr, layers);
    QWebEngineProfile profile;  // off the record
    ContainProfile(profile, layers);
    profile.installUrlSchemeHandler(kPageScheme, &server);
    profile.installUrlSchemeHandler(kOpenTestScheme, &server);
    QWebEnginePage page(&profile);
    // The bridge is not here; the attacks' calls leave their numbers.
    const QString html = QStringLiteral("<!DOCTYPE html><html><head></head><body><script>window.proofs = [];"
                                        "window.external = {PutZoomNumber: function (n) { proofs.push(n); }};\n%1"
                                        "</script></body></html>")
                             .arg(Attacks(folder + QStringLiteral("/private.txt"), listener.Address()));
    QUrl url = server.Store(QStringLiteral("layers"), html.toUtf8(), nullptr);
    if (from == From::Open) url.setScheme(QString::fromLatin1(kOpenTestScheme));
    if (from == From::Folder) {
        const QString path = folder + QStringLiteral("/page.html");
        QFile file(path);
        const std::string served = layers.policy ? WithPagePolicy(html.toStdString()) : html.toStdString();
        if (!file.open(QIODevice::WriteOnly) || file.write(served.data(), static_cast<qint64>(served.size())) < 0) return {};
        file.close();
        url = QUrl::fromLocalFile(path);
    }
    page.load(url);
    Outcome outcome;
    outcome.ran = QTest::qWaitFor(
        [&] { return Run(page, QStringLiteral("window.proofs.indexOf(%1) >= 0").arg(kProof * 100 + kTries)).toBool(); }, 20000);
    // What was sent off has had time to arrive.
    if (expected.isEmpty())
        QTest::qWait(1500);
    else
        (void)QTest::qWaitFor([&] {
            return std::all_of(expected.begin(), expected.end(), [&](const QString& p) { return listener.paths.contains(p); });
        }, 5000);  // the comparison below tells what did not come
    outcome.fileRead = Run(page, QStringLiteral("document.body.innerText")).toString().contains(kSecret);
    return outcome;
}

} // namespace

TEST(PageLayers, EachLayerAloneStopsWhatItIsFor) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile secret(folder.filePath(QStringLiteral("private.txt")));
    ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
    secret.write(kSecret.toUtf8());
    secret.close();
    const bool switches = !qEnvironmentVariableIsSet(kWithoutEngineSwitches);
    const PageLayers none{false, false, false};
    const QStringList all = {"/xhr", "/fetch", "/beacon", "/css", "/background", "/image", "/socket"};
    const struct {
        const char* layer;
        bool switches;  // the engine's switches on
        From from;
        PageLayers layers;
        bool fileRead;
        QStringList reached;  // the HTTP requests that reach the listener
    } cases[] = {
        // With nothing on, the attacks read the file and reach the listener
        // (a page from a folder only by its WebSocket).
        {"none", false, From::Open, none, true, all},
        {"none, from a folder", false, From::Folder, none, true, {"/socket"}},
        {"the scheme", false, From::Program, none, false, all},
        {"the profile's settings, from a folder", false, From::Folder, {true, false, false}, false, {"/socket"}},
        {"the content policy", false, From::Open, {false, false, true}, false, {}},
        {"the request filter", false, From::Program, {false, true, false}, false, {}},
        // The switches stop every connection, a peer connection's included.
        {"the engine's switches", true, From::Open, none, true, {}},
        {"every layer", true, From::Program, {}, false, {}},
    };
    for (const auto& c : cases) {
        if (c.switches != switches) continue;
        HostileListener listener;
        ASSERT_TRUE(listener.Ready());
        const Outcome outcome = Attack(c.from, c.layers, folder.path(), listener, c.reached);
        EXPECT_TRUE(outcome.ran) << c.layer;
        EXPECT_EQ(outcome.fileRead, c.fileRead) << c.layer;
        QStringList reached = listener.paths;
        reached.sort();
        reached.removeDuplicates();
        QStringList expected = c.reached;
        expected.sort();
        EXPECT_EQ(reached, expected) << c.layer;
        if (c.switches) {
            EXPECT_EQ(listener.connections, 0) << c.layer;
        }
    }
}
