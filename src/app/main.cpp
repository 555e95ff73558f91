// The desktop program: ordovell [file.ordv ...]
//                      ordovell --version   (prints "Ordovell <version>")
#include "app/App.h"
#include "app/MainWindow.h"
#include "app/PageScheme.h"
#include "app/RussianTexts.h"
#include "app/WebPane.h"
#include "platform/WorkGuard.h"

#include <QApplication>
#include <QDir>
#include <QSocketNotifier>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// SIGTERM and SIGINT (the session ending, Ctrl+C in a terminal) close the
// program as its Exit command does, every document written back. The
// handler raises the program-end request at once, which stops long work
// (a print being built, a long document build) even before the event loop
// takes the signal.
int g_signalPipe[2] = {-1, -1};

void OnTerminateSignal(int) {
    RequestProgramEnd();
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(g_signalPipe[0], &byte, 1);
}

void CloseOnTerminateSignals() {
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_signalPipe) != 0) return;
    auto* notifier = new QSocketNotifier(g_signalPipe[1], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, qApp, [notifier] {
        notifier->setEnabled(false);
        char byte = 0;
        [[maybe_unused]] const ssize_t read = ::read(g_signalPipe[1], &byte, 1);
        OrdovellApp* app = OrdovellApp::Instance();
        if (!app || !app->Main()) {
            QCoreApplication::quit();
            return;
        }
        // A document the user keeps open (its file could not be written)
        // keeps the program running; the next signal asks again.
        static QMetaObject::Connection stopped;
        if (!stopped)
            stopped = QObject::connect(app->Main(), &MainWindow::exitStopped, notifier,
                                       [notifier] { notifier->setEnabled(true); });
        app->EndProgram(OrdovellApp::CanAskUser());
    });
    struct sigaction action {};
    action.sa_handler = OnTerminateSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

} // namespace

int main(int argc, char** argv) {
    // Answered before anything of Qt starts, so that it needs no display.
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("Ordovell %s\n", ORDOVELL_VERSION);
            return 0;
        }
    // Chromium refuses its sandbox when run as root.
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QCoreApplication::setOrganizationName(QStringLiteral("Quorvane"));
    QCoreApplication::setApplicationName(QStringLiteral("Ordovell"));
    PrepareWebEngine(argc, argv);
    QApplication application(argc, argv);
    UseRussianTexts();

    QStringList files;
    for (const QString& argument : application.arguments().mid(1))
        if (!argument.startsWith(QLatin1Char('-'))) files.append(AbsoluteFilePath(argument, QDir::currentPath()));

    CloseOnTerminateSignals();
    int result = 0;
    {
        OrdovellApp app;
        bool handedOff = false;
        // Told to end while a box of the start-up was shown, the program
        // has closed already: the event loop would wait for nothing.
        if (app.StartUp(files, &handedOff))
            result = app.Ended() ? 0 : application.exec();
        else if (!handedOff)
            result = 1;
    }
    ReleasePaneProfile();
    return result;
}
