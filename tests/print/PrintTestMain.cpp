// The printing tests' program: headless, in a temporary home, with the
// browser engine set up as the desktop program sets it up.
#include "PrintTestSupport.h"
#include "TemporaryHome.h"
#include "web/PageServer.h"

#include <QApplication>
#include <QWebEngineUrlScheme>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/ordovell-print-tests-XXXXXX"));
    if (!UseTemporaryHome(home)) return 2;
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS")) qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    RegisterPageScheme();
    // Without the engine's switches only for the layers test, which shows
    // what the other layers stop on their own (PageLayersTest.cpp).
    if (!qEnvironmentVariableIsSet(kWithoutEngineSwitches)) ContainWebEngine(argc, argv);
    // A scheme with local access, as the program's pages once had: the
    // layers test shows what the profile's settings stop on it.
    QWebEngineUrlScheme open(kOpenTestScheme);
    open.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    open.setFlags(QWebEngineUrlScheme::LocalAccessAllowed);
    QWebEngineUrlScheme::registerScheme(open);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
