#include "app/PageScheme.h"

#include "app/Bridge.h"
#include "app/Log.h"

#include <QBuffer>
#include <QWebEngineProfile>
#include <QWebEngineScriptCollection>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>

void RegisterPageScheme() {
    QWebEngineUrlScheme scheme(kPageScheme);
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    scheme.setFlags(QWebEngineUrlScheme::SecureScheme | QWebEngineUrlScheme::LocalAccessAllowed |
                    QWebEngineUrlScheme::ContentSecurityPolicyIgnored);
    QWebEngineUrlScheme::registerScheme(scheme);
}

QUrl PageSchemeHandler::Store(int pane, const QByteArray& html) {
    const QString path = QStringLiteral("/%1/%2").arg(pane).arg(++m_generation);
    m_pages.insert(pane, Stored{path, html});
    QUrl url;
    url.setScheme(QString::fromLatin1(kPageScheme));
    url.setHost(QStringLiteral("pane"));
    url.setPath(path);
    return url;
}

void PageSchemeHandler::Drop(int pane) { m_pages.remove(pane); }

void PageSchemeHandler::requestStarted(QWebEngineUrlRequestJob* job) {
    const QString path = job->requestUrl().path();
    const int pane = path.section(QLatin1Char('/'), 1, 1).toInt();
    const auto found = m_pages.constFind(pane);
    if (found == m_pages.constEnd() || found->path != path) {
        qCInfo(lcPage).noquote() << "request refused:" << LogPrefix(path);
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        return;
    }
    auto* buffer = new QBuffer(job);
    buffer->setData(found->html);
    job->reply("text/html;charset=UTF-8", buffer);
}

namespace {
QWebEngineProfile* g_profile = nullptr;
PageSchemeHandler* g_handler = nullptr;
} // namespace

QWebEngineProfile* PaneProfile() {
    if (!g_profile) {
        g_profile = new QWebEngineProfile();  // no storage name: off the record
        g_handler = new PageSchemeHandler(g_profile);
        g_profile->installUrlSchemeHandler(kPageScheme, g_handler);
        g_profile->scripts()->insert(BridgeScript());
    }
    return g_profile;
}

PageSchemeHandler* PanePageHandler() {
    PaneProfile();
    return g_handler;
}

void ReleasePaneProfile() {
    delete g_profile;
    g_profile = nullptr;
    g_handler = nullptr;
}
