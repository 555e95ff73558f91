// The panes' pages are served from memory through the program's own URL
// scheme ("ordovell:", web/PageServer.h): a page of any size (setHtml
// refuses pages over 2 MB), one stored page per pane under a site of its own,
// replaced by the pane's next load.
#pragma once

#include "web/PageServer.h"

#include <QString>

class QWebEngineProfile;

// The site (host) of a pane's pages.
QString PaneSite(int pane);

// The one off-the-record profile of every pane (nothing kept on disk),
// contained (ContainProfile), with the page server and the bridge script
// installed. Made on first use.
QWebEngineProfile* PaneProfile();
PageServer* PanePageHandler();
// Deletes the profile; every page using it must be gone already.
void ReleasePaneProfile();
