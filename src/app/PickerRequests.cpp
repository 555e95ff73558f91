#include "app/PickerRequests.h"

#include "app/DocumentWindow.h"
#include "app/HostRequestHandlers.h"
#include "desk/LibraryLinks.h"
#include "app/MainWindow.h"
#include "app/PageGate.h"
#include "app/PickerDialogs.h"
#include "app/QtText.h"
#include "app/StartupServices.h"
#include "desk/MessageBox.h"
#include "lookup/FindDataDialog.h"
#include "lookup/InternetLink.h"
#include "render/PageBridge.h"

#include <QPointer>
#include <QTimer>

void RegisterPickerRequests(HostRequestHandlers& handlers, std::function<MainWindow*()> mainWindow) {
    const auto picker = [](DocumentWindow& window, const HostRequest& request) {
        CString chosen;
        ShowPageBox(QStringLiteral("picker"),
                    [&] { chosen = RunPicker(request.kind, request.text, window.Document(), &window); });
        return chosen;
    };
    for (HostRequest::Kind kind : {HostRequest::Kind::SnippetList, HostRequest::Kind::Calendar,
                                   HostRequest::Kind::Calculator})
        handlers.Set(kind, picker);
    handlers.Set(HostRequest::Kind::OpenTemplate, [mainWindow](DocumentWindow& window, const HostRequest& request) {
        // After the page's call has returned: the new window never opens
        // inside the calling page's script. What it tells is still told for
        // the page (PageGate).
        const CString link = request.text;
        QTimer::singleShot(0, [link, mainWindow, gate = window.Gate()] {
            const PageGate::CallScope call(gate);
            OpenLibraryLink(mainWindow(), link);
        });
        return CString();
    });
}

namespace {

// The requisites search opened from a search link of an interview page. The
// answers it writes are shown once the page's call has returned (the page's
// script ignores the result): the page written in the data-entry pane and
// the whole document rebuilt at once.
CString FindRequisites(DocumentWindow& window, const CString& question) {
    QPointer<DocumentWindow> target(&window);
    const QString query =
        RunFindDataDialog(question, &window.Document(), AppInternetLink(), &window, [target](int page) {
            QTimer::singleShot(0, target, [target, page] {
                if (!target) return;
                target->ShowStoredPage(page);
                target->ReloadDocumentPane();
            });
        });
    return CString(query.toStdWString());
}

} // namespace

void RegisterSearchAndPrintRequests(HostRequestHandlers& handlers) {
    handlers.Set(HostRequest::Kind::FindData, [](DocumentWindow& window, const HostRequest& request) {
        CString query;
        ShowPageBox(QStringLiteral("requisites search"), [&] { query = FindRequisites(window, request.text); });
        return query;
    });
    // A page's print call prints the window's document as the print command
    // does, once the call has returned: the print page is laid out by the
    // browser engine, which waits while a page's call runs.
    handlers.Set(HostRequest::Kind::Print, [](DocumentWindow& window, const HostRequest&) {
        // The print dialog is a box of the page's: one per click or key of
        // the user's in the document.
        if (!window.Gate()->TakeBoxTurn(QStringLiteral("print"))) return CString();
        QPointer<DocumentWindow> target(&window);
        QTimer::singleShot(0, &window, [target] {
            if (target) target->OnFilePrint();
        });
        return CString();
    });
}

void OpenLibraryLink(MainWindow* main, const CString& link) {
    const LibraryLinkTarget target = ResolveLibraryLink(link, DocumentLibraryFolder());
    if (target.outcome != LibraryLinkTarget::Outcome::Open) {
        AfxMessageBox(target.message, MB_OK);
        return;
    }
    if (!main) return;
    if (main->ActiveDocument() && main->ActivateDocumentByTitle(ToQString(target.name))) return;
    main->OpenDocument(ToQString(target.path));
}
