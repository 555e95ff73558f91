// What the pages ask of the desktop that the pickers and the library serve:
// the snippet list, calendar and calculator of a question, and the opening
// of a library template from a catalogue link.
#pragma once

#include "platform/CString.h"

class OrdovellApp;

// Registers the handlers of the picker requests and of the library links.
void RegisterPickerRequests(OrdovellApp& app);

// A catalogue link: the library template it names is brought to the front
// when a document of that file name is open (with a document window active),
// else opened; a missing template, or a link out of the library folder, is
// reported and nothing opens.
void OpenLibraryLink(const CString& link);
