#include "app/RussianTexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// Qt's catalogues of the modules whose own texts the program shows: widgets,
// dialogs, printing and networking (qtbase), the browser's menus
// (qtwebengine).
constexpr const char* kCatalogues[] = {"qtbase", "qtwebengine"};

} // namespace

QStringList UseRussianTexts() {
    static QStringList loaded;
    static bool done = false;
    if (done) return loaded;
    done = true;
    const QLocale russian(QLocale::Russian, QLocale::Russia);
    // Chromium takes its locale from the default one when the first page is
    // made.
    QLocale::setDefault(russian);
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const char* name : kCatalogues) {
        auto* translator = new QTranslator(QCoreApplication::instance());
        if (translator->load(russian, QString::fromLatin1(name), QStringLiteral("_"), folder) &&
            QCoreApplication::installTranslator(translator)) {
            loaded.append(QString::fromLatin1(name));
        } else {
            delete translator;
        }
    }
    return loaded;
}
