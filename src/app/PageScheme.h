// Generated pages are served to the web panes from memory through the
// program's own URL scheme ("ordovell:"): a page of any size (setHtml refuses
// pages over 2 MB), one stored page per pane, replaced by the pane's next load.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QUrl>
#include <QWebEngineUrlSchemeHandler>

class QWebEngineProfile;

inline constexpr char kPageScheme[] = "ordovell";

// Registers the scheme with the web engine; must run before the QApplication
// is made.
void RegisterPageScheme();

class PageSchemeHandler : public QWebEngineUrlSchemeHandler {
    Q_OBJECT
public:
    explicit PageSchemeHandler(QObject* parent = nullptr) : QWebEngineUrlSchemeHandler(parent) {}

    // Keeps the page's bytes (UTF-8 HTML) under a fresh address for the pane
    // and returns that address; the pane's page stored before is dropped.
    QUrl Store(int pane, const QByteArray& html);
    // Forgets the pane's page.
    void Drop(int pane);
    void requestStarted(QWebEngineUrlRequestJob* job) override;

private:
    struct Stored {
        QString path;
        QByteArray html;
    };
    QHash<int, Stored> m_pages;
    quint64 m_generation = 0;
};

// The one off-the-record profile of every pane (nothing kept on disk), with
// the page handler and the bridge script installed. Made on first use.
QWebEngineProfile* PaneProfile();
PageSchemeHandler* PanePageHandler();
// Deletes the profile; every page using it must be gone already.
void ReleasePaneProfile();
