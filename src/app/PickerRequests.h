// What the pages ask of the desktop that its dialogs and the library serve:
// the snippet list, calendar and calculator of a question, the opening of a
// library template from a catalogue link, the requisites search and a
// page's print call.
#pragma once

#include "platform/CString.h"

#include <functional>

class HostRequestHandlers;
class MainWindow;

// Registers the handlers of the picker requests and of the library links;
// `mainWindow` gives the window that opens a library template (null when
// there is none).
void RegisterPickerRequests(HostRequestHandlers& handlers, std::function<MainWindow*()> mainWindow);

// Registers the handlers of the requisites search and of a page's print
// call.
void RegisterSearchAndPrintRequests(HostRequestHandlers& handlers);

// A catalogue link: the library template it names is brought to the front
// when a document of that file name is open (with a document window active),
// else opened; a missing template, or a link out of the library folder, is
// reported and nothing opens.
void OpenLibraryLink(MainWindow* main, const CString& link);
