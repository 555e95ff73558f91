/*
 * Writes refusals to the page log unquoted and shortens addresses: 161 characters become the first
 * 160 and an ellipsis.
 */
#include "web/Refusals.h"

Q_LOGGING_CATEGORY(lcPage, "ordovell.page")

void LogRefused(const QString& what) { qCInfo(lcPage).noquote() << what; }

QString LoggedAddress(const QUrl& url) {
    const QString text = url.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment);
    constexpr int kLength = 160;
    return text.size() > kLength ? text.left(kLength) + QChar(0x2026) : text;
}
