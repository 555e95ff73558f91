/*
 * Serves pages held in memory, and the pictures they show, to the web engine under the program's
 * own URL scheme, and narrows what the engine may load. Store files a page under its site, and the
 * engine's later request reaches requestStarted, which answers with the stored bytes. A picture
 * takes two steps: the page's own site redirects to the picture host, where ServePicture checks
 * the asking page again before it reads the file. Both steps use the picture check stored with the
 * page, so Drop ends access to page and pictures alike. Scheme registration and the engine
 * switches belong at program start, before the engine runs.
 */
#include "web/PageServer.h"

#include "model/KveldDoc.h"
#include "web/Refusals.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>

#include <string>
#include <vector>

namespace {

// Refuses every request of a page but the program's own scheme and "data:".
class PageRequestGuard : public QWebEngineUrlRequestInterceptor {
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;

    void interceptRequest(QWebEngineUrlRequestInfo& info) override {
        // A request that passes is left untouched and simply goes on; only block(true) stops one.
        const QUrl url = info.requestUrl();
        if (MayRequest(url.toString(QUrl::FullyEncoded).toStdString())) return;
        info.block(true);
        LogRefused(QStringLiteral("request refused: %1 (from %2)").arg(LoggedAddress(url), LoggedAddress(info.firstPartyUrl())));
    }
};

QString Scheme() { return QString::fromLatin1(kPageScheme); }

} // namespace

// Qt takes custom schemes only before the application object exists, so a later call has no effect
// on the engine.
void RegisterPageScheme() {
    QWebEngineUrlScheme scheme(kPageScheme);
    // Host syntax gives an address a host but no port, so the site name alone separates the
    // origins of two pages. AskingSite relies on this.
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    // Secure (as https is), so the pages are a secure context; neither local
    // access nor a way around the content policy.
    scheme.setFlags(QWebEngineUrlScheme::SecureScheme);
    QWebEngineUrlScheme::registerScheme(scheme);
}

void ContainWebEngine(int argc, char** argv) {
    constexpr char kVariable[] = "QTWEBENGINE_CHROMIUM_FLAGS";
    std::vector<std::string> arguments;
    bool engines = false;
    for (int i = 1; i < argc; ++i) {
        // Collecting before the flag is tested keeps the marker itself out: "app -v
        // --webEngineArgs --a --b" yields "--a" and "--b".
        if (engines) arguments.emplace_back(argv[i]);
        engines = engines || std::string_view(argv[i]) == "--webEngineArgs";
    }
    const QByteArray given = qgetenv(kVariable);
    std::vector<std::string> dropped;
    const std::string switches =
        EngineSwitches(std::string_view(given.constData(), static_cast<size_t>(given.size())), arguments, &dropped);
    // The engine reads this variable when it starts, so the filtered switches must replace the
    // given ones before then.
    qputenv(kVariable, QByteArray::fromStdString(switches));
    for (const std::string& s : dropped)
        LogRefused(QStringLiteral("web engine switch left out: %1 (it would undo the switches that contain "
                                  "pages, or cannot be passed on)")
                       .arg(QString::fromStdString(s).left(160)));
}

void ContainProfile(QWebEngineProfile& profile, PageLayers layers) {
    if (layers.settings) {
        QWebEngineSettings* s = profile.settings();
        s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
        s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
        s->setAttribute(QWebEngineSettings::DnsPrefetchEnabled, false);
        s->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    }
    // The profile does not take ownership of an interceptor; making it the guard's parent is what
    // frees the guard.
    if (layers.filter) profile.setUrlRequestInterceptor(new PageRequestGuard(&profile));
}

bool DocumentResolvedPicture(const CKveldDoc& doc, const QString& path) {
    // Both sides are normalised as text, without touching the disk, so "/a/./b.png" matches
    // "/a/b.png".
    const QString wanted = QDir::cleanPath(path);
    for (const std::wstring& resolved : doc.m_pictures)
        if (QDir::cleanPath(QString::fromStdWString(resolved)) == wanted) return true;
    return false;
}

QUrl PageServer::Store(const QString& site, const QByteArray& html, PictureCheck pictures) {
    // The counter rises with each call, so a new page never shares an address with the one it
    // replaces, and a request for the old address no longer matches.
    const QString path = QStringLiteral("/page-%1").arg(++m_generation);
    const std::string_view given(html.constData(), static_cast<size_t>(html.size()));
    const QByteArray page = m_policy ? QByteArray::fromStdString(WithPagePolicy(given)) : html;
    // The site is the lookup key and is compared with the host of a request, which QUrl
    // lowercases, so it must be a valid lowercase host name.
    m_pages.insert(site, Stored{path, page, std::move(pictures)});
    QUrl url;
    url.setScheme(Scheme());
    url.setHost(site);
    url.setPath(path);
    return url;
}

void PageServer::Drop(const QString& site) { m_pages.remove(site); }

void PageServer::requestStarted(QWebEngineUrlRequestJob* job) {
    const QUrl url = job->requestUrl();
    const QString host = url.host();
    if (host == QLatin1String(kPictureHost)) return ServePicture(job);
    const auto found = m_pages.constFind(host);
    const QString path = url.path(QUrl::FullyDecoded);
    if (found != m_pages.constEnd() && found->path == path) {
        // The reply is read after this function returns; as a child of the job, the buffer lives
        // as long as the job does.
        auto* buffer = new QBuffer(job);
        buffer->setData(found->html);
        job->reply("text/html;charset=UTF-8", buffer);
        return;
    }
    // A picture of the page: sent on to the picture host, where a script of
    // the page cannot read it.
    if (found != m_pages.constEnd() && found->pictures && found->pictures(path)) {
        QUrl picture;
        picture.setScheme(Scheme());
        picture.setHost(QString::fromLatin1(kPictureHost));
        // Site "s1" and path "/pics/a.png" become "/s1/pics/a.png", which ServePicture splits
        // again. The path is already decoded, so DecodedMode keeps a "%" in a file name literal.
        picture.setPath(QLatin1Char('/') + host + path, QUrl::DecodedMode);
        job->redirect(picture);
        return;
    }
    LogRefused(QStringLiteral("request refused: %1 (no such page, nor a picture of its document)").arg(LoggedAddress(url)));
    job->fail(QWebEngineUrlRequestJob::UrlNotFound);
}

QString PageServer::AskingSite(const QWebEngineUrlRequestJob& job) {
    const QUrl initiator = job.initiator();
    // The picture host is excluded, so content served from there cannot ask for pictures as if it
    // were a page.
    if (initiator.scheme() != Scheme() || initiator.host() == QLatin1String(kPictureHost)) return QString();
    return initiator.host();
}

void PageServer::ServePicture(QWebEngineUrlRequestJob* job) {
    const QUrl url = job->requestUrl();
    const QString whole = url.path(QUrl::FullyDecoded);
    // For "/s1/pics/a.png" section 1 is "s1", and skipping its length plus the leading slash
    // leaves "/pics/a.png".
    const QString site = whole.section(QLatin1Char('/'), 1, 1);
    const QString path = whole.mid(site.size() + 1);
    // Who asks is the page that shows the picture (its origin, which the
    // redirect from its own site keeps), not the site the address names: a
    // page of one document may name another's. A request of no page (an
    // empty or opaque origin) gets nothing.
    const QString asking = AskingSite(*job);
    const auto found = m_pages.constFind(asking);
    if (site.isEmpty() || asking.isEmpty() || found == m_pages.constEnd() || !found->pictures ||
        !found->pictures(path)) {
        LogRefused(QStringLiteral("picture refused: %1 asked by %2 (not one the asking page's document resolved "
                                  "with its picture command)")
                       .arg(LoggedAddress(url), asking.isEmpty() ? QStringLiteral("no page") : asking));
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kPictureLimit) {
        LogRefused(QStringLiteral("picture refused: %1 (cannot be read or too large)").arg(path));
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        return;
    }
    // The type comes from the first 32 bytes, not from the file's extension.
    const QByteArray head = file.read(32);
    const std::string_view type = PictureType(std::string_view(head.constData(), static_cast<size_t>(head.size())));
    if (type.empty()) {
        LogRefused(QStringLiteral("picture refused: %1 (the file is no picture)").arg(path));
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        return;
    }
    auto* buffer = new QBuffer(job);
    // The file position is already past the head, so the head is put back in front. The read is
    // bounded again in case the file has grown since its size was checked.
    buffer->setData(head + file.read(kPictureLimit));
    job->reply(QByteArray(type.data(), static_cast<qsizetype>(type.size())), buffer);
}
