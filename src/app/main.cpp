// The desktop program: ordovell [file.ordv ...]
//                      ordovell --version   (prints "Ordovell <version>")
#include "app/App.h"
#include "app/PageScheme.h"
#include "app/RussianTexts.h"
#include "app/WebPane.h"
#include "platform/WorkGuard.h"

#include <QApplication>
#include <QDir>

#include <cstdio>
#include <cstring>
#include <unistd.h>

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

    EndOnTerminateSignals();
    int result = 0;
    {
        OrdovellApp app;
        bool handedOff = false;
        // Told to end while a box of the start-up was shown, the program
        // has closed already: the event loop would wait for nothing. An end
        // on a signal is an ordinary end, whatever the start-up had come to.
        if (app.StartUp(files, &handedOff))
            result = app.Ended() ? 0 : application.exec();
        else if (!handedOff && !ProgramEndRequested())
            result = 1;
    }
    ReleasePaneProfile();
    return result;
}
