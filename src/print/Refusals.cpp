#include "print/Refusals.h"

#include <QLoggingCategory>

// The category of the panes' pages (app/Log.h names it too); the print page's
// refusals go there as well.
Q_LOGGING_CATEGORY(lcPageRefusals, "ordovell.page")

void LogRefused(const QString& what) { qCInfo(lcPageRefusals).noquote() << what; }

QString LoggedAddress(const QUrl& url) {
    const QString text = url.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment);
    constexpr int kLength = 160;
    return text.size() > kLength ? text.left(kLength) + QChar(0x2026) : text;
}
