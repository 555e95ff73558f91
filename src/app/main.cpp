// The desktop program: ordovell [file.ordv ...]
#include "app/App.h"
#include "app/PageScheme.h"

#include <QApplication>
#include <QDir>

#include <unistd.h>

int main(int argc, char** argv) {
    // Chromium refuses its sandbox when run as root.
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QCoreApplication::setOrganizationName(QStringLiteral("Quorvane"));
    QCoreApplication::setApplicationName(QStringLiteral("Ordovell"));
    RegisterPageScheme();
    QApplication application(argc, argv);

    QStringList files;
    for (const QString& argument : application.arguments().mid(1))
        if (!argument.startsWith(QLatin1Char('-'))) files.append(AbsoluteFilePath(argument, QDir::currentPath()));

    int result = 0;
    {
        OrdovellApp app;
        bool handedOff = false;
        if (app.StartUp(files, &handedOff))
            result = application.exec();
        else if (!handedOff)
            result = 1;
    }
    ReleasePaneProfile();
    return result;
}
