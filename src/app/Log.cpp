/*
 * Defines the log categories and shortens texts for log lines.
 */
#include "app/Log.h"

#include "app/QtText.h"

Q_LOGGING_CATEGORY(lcBridge, "ordovell.bridge")
Q_LOGGING_CATEGORY(lcSave, "ordovell.save")

QString LogPrefix(const QString& text, int length) {
    QString prefix = text.left(length);
    prefix.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
    // Tests the original length: 61 characters with a limit of 60 give 60 and the ellipsis.
    if (text.size() > length) prefix += QChar(0x2026);
    return prefix;
}

QString LogPrefix(const CString& text, int length) { return LogPrefix(ToQString(text), length); }
