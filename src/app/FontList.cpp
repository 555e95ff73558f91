/*
 * Turns the font database's Latin families into a list of distinct names, replacing
 * g_astrFontNames whole on each call.
 */
#include "app/FontList.h"

#include "app/QtText.h"

#include <QFontDatabase>
#include <QStringList>

#include <set>
#include <string>

std::vector<CString> g_astrFontNames;

std::vector<CString> FontFamilyNames(const std::vector<CString>& families) {
    std::vector<CString> names;
    std::set<std::wstring> seen;
    for (const CString& family : families) {
        std::wstring name = family.str();
        // "Family [foundry]"
        if (!name.empty() && name.back() == L']') {
            const size_t open = name.rfind(L" [");
            // Only the last bracketed part goes, so "A [B] [C]" gives "A [B]"; a name that starts
            // with " [" is kept, since cutting it would leave nothing.
            if (open != std::wstring::npos && open > 0) name.erase(open);
        }
        if (seen.insert(name).second) names.push_back(CString(name));
    }
    return names;
}

void LoadInstalledFontNames() {
    std::vector<CString> families;
    for (const QString& family : QFontDatabase::families(QFontDatabase::Latin)) families.push_back(FromQString(family));
    g_astrFontNames = FontFamilyNames(families);
}
