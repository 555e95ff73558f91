/*
 * Sends company searches and the online probe over HTTPS through one network session, which is
 * opened on first use. Each request that goes out is handed to an Exchange, which watches time and
 * size and reports one text: the answer, a marker that headers came, or a text beginning with
 * "Error: ". Results that need no exchange go through Deliver instead, so callers get them later
 * in the same way. Settings and token are checked before a search is sent, and closing the session
 * drops whatever is still running.
 */
#include "lookup/InternetLink.h"

#include "lookup/ApiToken.h"
#include "lookup/LookupLog.h"
#include "lookup/ServiceRequest.h"
#include "platform/Convert.h"
#include "platform/Settings.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkInformation>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

namespace {

// Hands a result to the caller through the event loop, so that it never
// arrives inside the call that asked for it, and only while the receiver lives.
template <class T> void Deliver(QObject* receiver, std::function<void(T)> done, T value) {
    if (!receiver) return;
    QMetaObject::invokeMethod(
        receiver, [done = std::move(done), value = std::move(value)]() mutable { done(std::move(value)); },
        Qt::QueuedConnection);
}

// The prefix keeps the text from being a JSON object, so ReadCompanyAnswer turns it into an error
// record.
std::string ErrorText(const std::string& reason) { return "Error: " + reason; }

// One exchange with a server: watches its time limits and its size, and
// ends it with exactly one answer (or none when its receiver went away).
const char kHeadersArrived[] = "headers";

// An Exchange is a child of its reply and dies with it, which is why the callers create it with
// new and keep no pointer. Complete and the destruction of the receiver are the two ways it ends;
// both set m_done, which is not reset.
class Exchange : public QObject {
public:
    using Finish = std::function<void(std::string)>;

    // With `headersOnly` the exchange ends as soon as the headers arrive,
    // whatever their status, with the answer kHeadersArrived.
    Exchange(QNetworkReply* reply, const CInternetLink::Limits& limits, QObject* receiver, Finish finish,
             bool headersOnly = false)
        : QObject(reply), m_reply(reply), m_limits(limits), m_receiver(receiver), m_finish(std::move(finish)),
          m_headersOnly(headersOnly) {
        m_idle.setSingleShot(true);
        m_whole.setSingleShot(true);
        const auto timedOut = [this] {
            qCWarning(lcLookup) << "the exchange with the service timed out";
            Complete(ErrorText("Operation timed out"));
        };
        connect(&m_idle, &QTimer::timeout, this, timedOut);
        connect(&m_whole, &QTimer::timeout, this, timedOut);
        // The idle timer first allows connectMs, and from the first sign of progress on it is
        // restarted with transferMs. The whole timer is never restarted, so a server that keeps
        // trickling data is still cut off after totalMs.
        m_idle.start(m_limits.connectMs);
        m_whole.start(m_limits.totalMs);

        auto progress = [this] { m_idle.start(m_limits.transferMs); };
        connect(reply, &QNetworkReply::encrypted, this, progress);
        connect(reply, &QNetworkReply::uploadProgress, this, progress);
        connect(reply, &QNetworkReply::downloadProgress, this, progress);
        connect(reply, &QNetworkReply::metaDataChanged, this, [this] { OnHeaders(); });
        connect(reply, &QNetworkReply::readyRead, this, [this] { OnData(); });
        connect(reply, &QNetworkReply::finished, this, [this] { OnFinished(); });
        if (receiver)
            connect(receiver, &QObject::destroyed, this, [this] {
                // abort emits finished at once; with m_done already set, OnFinished ignores it and
                // the vanished receiver is not called.
                m_done = true;
                m_reply->abort();
                m_reply->deleteLater();
            });
    }

private:
    // Gives 0 when no HTTP status was received, for instance after a failed connection. The
    // callers let 0 pass so that the network error is reported instead.
    int Status() const {
        QVariant status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        return status.isValid() ? status.toInt() : 0;
    }

    void OnHeaders() {
        m_idle.start(m_limits.transferMs);
        if (m_headersOnly) {
            Complete(kHeadersArrived);
            return;
        }
        const int status = Status();
        if (status != 0 && status != 200) {
            // Any other status, a redirect included, ends the exchange unread.
            qCWarning(lcLookup) << "the service answered with HTTP status" << status;
            Complete(ErrorText("HTTP status code: " + std::to_string(status)));
            return;
        }
        // A declared length over the limit ends the exchange before the body is read. OnData
        // counts as well, since the header may be absent; a body of exactly maxBodyBytes still
        // passes.
        QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > m_limits.maxBodyBytes) Complete(TooLarge());
    }

    void OnData() {
        if (m_done) return;
        m_idle.start(m_limits.transferMs);
        m_body += m_reply->readAll();
        if (m_body.size() > m_limits.maxBodyBytes) Complete(TooLarge());
    }

    void OnFinished() {
        if (m_done) return;
        // The status is tested before error(), because Qt also reports a status such as 404 as a
        // network error, and the answer should carry the code. After a network error the part of
        // the body already read is not handed on.
        const int status = Status();
        if (status != 0 && status != 200) {
            qCWarning(lcLookup) << "the service answered with HTTP status" << status;
            Complete(ErrorText("HTTP status code: " + std::to_string(status)));
        } else if (m_reply->error() != QNetworkReply::NoError) {
            qCWarning(lcLookup) << "the exchange with the service failed: network error" << int(m_reply->error());
            Complete(ErrorText(m_reply->errorString().toStdString()));
        } else {
            // Fetches bytes not yet read. This may itself complete the exchange as too large,
            // hence the second look at m_done.
            OnData();
            if (!m_done) Complete(m_body.toStdString());
        }
    }

    std::string TooLarge() const {
        qCWarning(lcLookup) << "the service's answer is larger than" << m_limits.maxBodyBytes << "bytes";
        return ErrorText("the answer is larger than " + std::to_string(m_limits.maxBodyBytes) + " bytes");
    }

    void Complete(std::string result) {
        if (m_done) return;
        // The flag is set first because both the callback and abort can lead back into this
        // object. The callback must leave the session open: closing it deletes m_reply, which is
        // used afterwards.
        m_done = true;
        m_idle.stop();
        m_whole.stop();
        if (m_receiver) m_finish(std::move(result));
        m_reply->abort();
        m_reply->deleteLater();
    }

    QNetworkReply* m_reply;
    CInternetLink::Limits m_limits;
    QPointer<QObject> m_receiver;
    Finish m_finish;
    QByteArray m_body;
    QTimer m_idle;
    QTimer m_whole;
    bool m_headersOnly;
    bool m_done = false;
};

// What every request of the lookup shares: no redirect followed, nothing
// cached, no cookies kept or sent, HTTP/1.1 as the service has always been
// spoken to, and the program's own agent name.
void PrepareRequest(QNetworkRequest& request, const CInternetLink::Transport& transport) {
    // A redirect thus arrives as an ordinary status: a 302 ends a search with "Error: HTTP status
    // code: 302", while for the probe it proves the server was reached.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    request.setHeader(QNetworkRequest::UserAgentHeader, QByteArrayLiteral("Ordovell"));
    if (transport.tls) request.setSslConfiguration(*transport.tls);
}

std::string ServiceHost() { return WideToUtf8(GetSettingString(kServiceHostSetting).str()); }

}  // namespace

CInternetLink::CInternetLink() = default;
CInternetLink::~CInternetLink() { Close(); }

BOOL CInternetLink::Open() {
    Close();
    if (!QCoreApplication::instance()) return FALSE;
    // This switch applies to the whole application, not just to this session.
    QNetworkProxyFactory::setUseSystemConfiguration(m_transport.systemProxy);
    m_session = new QNetworkAccessManager(QCoreApplication::instance());
    if (!m_transport.systemProxy) m_session->setProxy(QNetworkProxy::NoProxy);
    m_session->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    return TRUE;
}

// The replies are children of the session and go with it, so searches still running get no answer.
// m_session must turn null by itself when its object dies, as a QPointer does, because the callers
// test it afterwards.
void CInternetLink::Close() { delete m_session.data(); }

bool CInternetLink::IsNetworkConnected() {
    if (!QNetworkInformation::instance()) QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
    const QNetworkInformation* info = QNetworkInformation::instance();
    // Doubt counts as connected, both here and for an unknown state, since the search dialog sends
    // nothing once it is told it is offline.
    if (!info) return true;
    const auto reachability = info->reachability();
    return reachability == QNetworkInformation::Reachability::Online ||
           reachability == QNetworkInformation::Reachability::Unknown;
}

void CInternetLink::IsOnline(QObject* receiver, std::function<void(bool)> done) {
    if (!m_session) Open();
    const QUrl probe(QString::fromStdWString(GetSettingString(kProbeAddressSetting).str()), QUrl::StrictMode);
    if (!m_session || !probe.isValid() || probe.scheme() != QLatin1String("https") || probe.host().isEmpty()) {
        Deliver<bool>(receiver, std::move(done), IsNetworkConnected());
        return;
    }
    QNetworkRequest request(probe);
    PrepareRequest(request, m_transport);
    QNetworkReply* reply = m_session->get(request);
    // Headers of any status mean the server was reached; nothing is read.
    auto finish = [done = std::move(done)](std::string result) {
        // A timeout or network error does not yet mean offline, as the probe server alone may be
        // down; the system's own view then decides.
        done(result == kHeadersArrived || IsNetworkConnected());
    };
    new Exchange(reply, m_limits, receiver, std::move(finish), true);
}

std::wstring CInternetLink::SetupProblem() const {
    std::string token;
    return ServiceSetupProblem(IsValidServiceHost(ServiceHost()), LoadApiToken(token));
}

// A returned text means that nothing was started and done will not be called, so the caller must
// end the search itself. An empty return means the outcome, a refusal included, comes later
// through done if the receiver still lives.
std::wstring CInternetLink::QueryCompanyData(const std::wstring& query, int kind, QObject* receiver,
                                             std::function<void(std::string)> done) {
    if (!m_session) Open();
    if (!m_session) return L"Не удалось создать Интернет-соединение.";
    // Nothing goes out unless every part of the request is what it should be.
    const std::string host = ServiceHost();
    std::string token;
    std::string refusal;
    if (!IsValidQuery(query)) refusal = "the query is not 1 to 12 decimal digits";
    else if (!IsValidServiceHost(host)) refusal = "no valid service host is set";
    else if (LoadApiToken(token) != TokenStatus::kOk) refusal = "no usable API token is set";
    if (!refusal.empty()) {
        Deliver<std::string>(receiver, std::move(done), ErrorText(refusal));
        return std::wstring();
    }

    QUrl url;
    // The address is put together from parts, so the host setting supplies the host alone and
    // cannot alter the scheme or path.
    url.setScheme(QStringLiteral("https"));
    url.setHost(QString::fromStdString(host), QUrl::StrictMode);
    if (m_transport.port != kServicePort) url.setPort(m_transport.port);
    url.setPath(QString::fromLatin1(RequestPath(kind)));
    QNetworkRequest request(url);
    PrepareRequest(request, m_transport);
    request.setRawHeader("Content-Type", "application/json");
    request.setRawHeader("Accept-Language", "ru");
    request.setRawHeader("Authorization", QByteArray("Token ") + QByteArray::fromStdString(token));
    QNetworkReply* reply = m_session->post(request, QByteArray::fromStdString(BuildRequestBody(query)));
    new Exchange(reply, m_limits, receiver, std::move(done));
    return std::wstring();
}

CInternetLink& AppInternetLink() {
    // Created at the first call and shared by all callers. It has no session until one is opened,
    // and the session belongs to the application object, which may delete it before this link is
    // destroyed.
    static CInternetLink link;
    return link;
}
