// Conversions between the program's CString and Qt's QString.
#pragma once

#include "platform/CString.h"

#include <QString>

inline QString ToQString(const CString& text) { return QString::fromStdWString(text.str()); }
inline CString FromQString(const QString& text) { return CString(text.toStdWString()); }
