#include "app/PickerRequests.h"

#include "app/App.h"
#include "app/DocumentWindow.h"
#include "desk/LibraryLinks.h"
#include "app/MainWindow.h"
#include "app/PageGate.h"
#include "app/PickerDialogs.h"
#include "app/QtText.h"
#include "app/StartupServices.h"
#include "desk/MessageBox.h"
#include "render/PageBridge.h"

#include <QPointer>
#include <QTimer>

void RegisterPickerRequests(OrdovellApp& app) {
    const auto picker = [](DocumentWindow& window, const HostRequest& request) {
        CString chosen;
        ShowPageBox(QStringLiteral("picker"),
                    [&] { chosen = RunPicker(request.kind, request.text, window.Document(), &window); });
        return chosen;
    };
    for (HostRequest::Kind kind : {HostRequest::Kind::SnippetList, HostRequest::Kind::Calendar,
                                   HostRequest::Kind::Calculator})
        app.SetRequestHandler(static_cast<int>(kind), picker);
    app.SetRequestHandler(static_cast<int>(HostRequest::Kind::OpenTemplate),
                          [](DocumentWindow& window, const HostRequest& request) {
                              // After the page's call has returned: the new window
                              // never opens inside the calling page's script. What
                              // it tells is still told for the page (PageGate).
                              const CString link = request.text;
                              QTimer::singleShot(0, [link, gate = window.Gate()] {
                                  const PageGate::CallScope call(gate);
                                  OpenLibraryLink(link);
                              });
                              return CString();
                          });
}

void OpenLibraryLink(const CString& link) {
    const LibraryLinkTarget target = ResolveLibraryLink(link, DocumentLibraryFolder());
    if (target.outcome != LibraryLinkTarget::Outcome::Open) {
        AfxMessageBox(target.message, MB_OK);
        return;
    }
    MainWindow* main = OrdovellApp::Instance() ? OrdovellApp::Instance()->Main() : nullptr;
    if (!main) return;
    if (main->ActiveDocument() && main->ActivateDocumentByTitle(ToQString(target.name))) return;
    main->OpenDocument(ToQString(target.path));
}
