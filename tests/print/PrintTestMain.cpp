// The printing tests' program: headless, in a temporary home, with the
// browser engine set up as the desktop program sets it up.
#include "PrintTestSupport.h"
#include "web/PageServer.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QWebEngineUrlScheme>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/ordovell-print-tests-XXXXXX"));
    if (!home.isValid()) return 2;
    const QByteArray root = home.path().toUtf8();
    qputenv("HOME", root);
    qputenv("XDG_CONFIG_HOME", root + "/.config");
    qputenv("XDG_DATA_HOME", root + "/.local/share");
    qputenv("XDG_CACHE_HOME", root + "/.cache");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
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
