// The program's pages served from memory through its own scheme
// ("ordovell:"), with the pictures they show, on web profiles that can reach
// nothing else.
//
// A page is stored under a site of its own (a host: "pane-3", "print") and
// replaced by the site's next page. Every page served carries the content
// policy first in its head (PagePolicy.h). A picture of the page (an <img>
// whose address is a full path, as the picture command writes it) is asked
// of the page's own site; the site sends it on to the picture host only when
// the site's document resolved that file with its picture command, and the
// picture host serves it only to a page whose own document resolved it (the
// page that asks, whatever site the address names) and only when the file's
// first bytes are a picture.
// Every other request of a page is refused and reported (Refusals.h).
#pragma once

#include "desk/PagePolicy.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QUrl>
#include <QWebEngineUrlSchemeHandler>

#include <functional>

class CKveldDoc;
class QWebEngineProfile;

// Registers the scheme with the web engine: before the QApplication is made.
void RegisterPageScheme();

// Sets the web engine's switches that contain every page (EngineSwitches in
// PagePolicy.h), keeping the user's own: before the QApplication is made,
// with the program's arguments.
void ContainWebEngine(int argc, char** argv);

// The layers of a profile and its page server that hold a page in, each on
// its own. The program always puts every one on; a test leaves some out to
// show what each stops alone.
struct PageLayers {
    bool settings = true;  // the profile's access to local files and remote addresses off
    bool filter = true;    // the request filter
    bool policy = true;    // the content policy first in every page served
};

// Turns off the profile's access to local files and remote addresses and
// installs the filter that refuses every request but the program's own
// scheme and "data:". Every profile the program makes is contained so.
void ContainProfile(QWebEngineProfile& profile, PageLayers layers = {});

// True when the document's picture command resolved the file at `path` (a
// full path; "." and ".." read as an address reads them).
bool DocumentResolvedPicture(const CKveldDoc& doc, const QString& path);

class PageServer : public QWebEngineUrlSchemeHandler {
public:
    // Whether a full path is a picture the site's document resolved.
    using PictureCheck = std::function<bool(const QString& path)>;

    explicit PageServer(QObject* parent = nullptr, PageLayers layers = {})
        : QWebEngineUrlSchemeHandler(parent), m_policy(layers.policy) {}

    // Keeps the page (UTF-8 HTML) for the site under a fresh address, with
    // the content policy put first, and returns the address.
    QUrl Store(const QString& site, const QByteArray& html, PictureCheck pictures);
    // Forgets the site's page.
    void Drop(const QString& site);
    void requestStarted(QWebEngineUrlRequestJob* job) override;

    // Pictures larger than this are not served.
    static constexpr qint64 kPictureLimit = 32 * 1024 * 1024;

private:
    // A picture goes only to a page of the document whose picture command
    // resolved it: the page that asks (the job's initiator) must be a site
    // of this server whose document resolved the path.
    void ServePicture(QWebEngineUrlRequestJob* job);
    // The site of the page that made the request; empty when no page of
    // this scheme did.
    static QString AskingSite(const QWebEngineUrlRequestJob& job);

    struct Stored {
        QString path;
        QByteArray html;
        PictureCheck pictures;
    };
    QHash<QString, Stored> m_pages;
    quint64 m_generation = 0;
    bool m_policy;
};
