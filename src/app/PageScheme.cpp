/*
 * Builds the shared browser profile and its page handler on first request and keeps both in
 * file-level pointers. Either accessor can be called first, as PanePageHandler goes through
 * PaneProfile.
 */
#include "app/PageScheme.h"

#include "app/Bridge.h"

#include <QWebEngineProfile>
#include <QWebEngineScriptCollection>

namespace {
QWebEngineProfile* g_profile = nullptr;
PageServer* g_handler = nullptr;
} // namespace

QString PaneSite(int pane) { return QStringLiteral("pane-%1").arg(pane); }

QWebEngineProfile* PaneProfile() {
    if (!g_profile) {
        g_profile = new QWebEngineProfile();  // no storage name: off the record
        ContainProfile(*g_profile);
        g_handler = new PageServer(g_profile);
        g_profile->installUrlSchemeHandler(kPageScheme, g_handler);
        g_profile->scripts()->insert(BridgeScript());
    }
    return g_profile;
}

PageServer* PanePageHandler() {
    PaneProfile();
    return g_handler;
}

void ReleasePaneProfile() {
    // Clearing both pointers lets a later PaneProfile call build a fresh pair.
    delete g_profile;
    g_profile = nullptr;
    g_handler = nullptr;
}
