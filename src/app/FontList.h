// The installed fonts offered by the formatting dialog.
#pragma once

#include "platform/CString.h"

#include <vector>

// The family names of the installed fonts that cover the Western (Latin)
// character set, in the font database's order; filled once at start-up.
extern std::vector<CString> g_astrFontNames;

// Fills g_astrFontNames from the system's fonts (fontconfig). Needs the
// QGuiApplication.
void LoadInstalledFontNames();
