// The installed fonts offered by the formatting dialog.
#pragma once

#include "platform/CString.h"

#include <vector>

// The family names of the installed fonts that cover the Western (Latin)
// character set, in the font database's order; filled once at start-up.
extern std::vector<CString> g_astrFontNames;

// Each family once, in the order given: a family that several foundries
// install comes from the font database as "C059 [UKWN]" and "C059 [urw]"; it
// is listed once under its own name, "C059", the name a document stores.
std::vector<CString> FontFamilyNames(const std::vector<CString>& families);

// Fills g_astrFontNames from the system's fonts (fontconfig). Needs the
// QGuiApplication.
void LoadInstalledFontNames();
