// What the pages ask of the desktop (pickers, printing, library links, the
// requisites search): each kind is served by the part of the program that
// offers it; a kind nobody serves gives an empty text.
#pragma once

#include "platform/CString.h"
#include "render/PageBridge.h"

#include <functional>
#include <map>

class DocumentWindow;

class HostRequestHandlers {
public:
    using Handler = std::function<CString(DocumentWindow&, const HostRequest&)>;
    void Set(HostRequest::Kind kind, Handler handler) { m_handlers[kind] = std::move(handler); }
    CString Handle(DocumentWindow& window, const HostRequest& request) const {
        const auto found = m_handlers.find(request.kind);
        return found == m_handlers.end() || !found->second ? CString() : found->second(window, request);
    }

private:
    std::map<HostRequest::Kind, Handler> m_handlers;
};
