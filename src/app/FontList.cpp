#include "app/FontList.h"

#include "app/QtText.h"

#include <QFontDatabase>
#include <QStringList>

std::vector<CString> g_astrFontNames;

void LoadInstalledFontNames() {
    g_astrFontNames.clear();
    const QStringList families = QFontDatabase::families(QFontDatabase::Latin);
    for (const QString& family : families) g_astrFontNames.push_back(FromQString(family));
}
