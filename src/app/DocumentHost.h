// What a document window needs of the program around it: the pane layout of
// the main window (zooms, column widths, whether the panes are separated),
// the window its questions at open are asked over, the library and open
// commands its pages' keys give, the company-search switch, and who serves
// what its pages ask of the desktop. The main window is the host; a document
// window knows it by this alone.
#pragma once

#include "platform/CString.h"

class CompanySearchSwitch;
class DocumentWindow;
class QWidget;
struct HostRequest;
struct LayoutSettings;

class DocumentHost {
public:
    virtual const LayoutSettings& Layout() const = 0;
    virtual bool PanesSeparated() const = 0;
    // The screen's text scale (g_fTextScale), which the print preview's
    // first zoom follows.
    virtual float TextScale() const = 0;
    // The window a question asked before the document window is shown
    // stands over.
    virtual QWidget& HostWindow() = 0;
    virtual void OnDocumentLibrary() = 0;
    virtual void OnFileOpen() = 0;
    virtual CompanySearchSwitch& FindByInn() = 0;
    // A page's request of the desktop, made in `window`; "" when nobody
    // serves its kind.
    virtual CString HandleRequest(DocumentWindow& window, const HostRequest& request) = 0;

protected:
    ~DocumentHost() = default;
};
