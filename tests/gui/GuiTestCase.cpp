#include "GuiTestCase.h"

#include "app/WebPane.h"

bool GuiTestCase::Start(const QStringList& files) {
    m_app = std::make_unique<OrdovellApp>();
    return m_app->StartUp(files);
}

DocumentWindow* GuiTestCase::StartReady(const QString& path) {
    if (path.isEmpty() || !Start({path})) return nullptr;
    DocumentWindow* w = Main()->ActiveDocument();
    return gui_test::WindowReady(w) ? w : nullptr;
}

void GuiTestCase::init() {
    m_home = std::make_unique<gui_test::TempHome>();
    m_messages.clear();
    m_messageTypes.clear();
    m_external.clear();
    m_answer = m_defaultAnswer;
    m_realShowMessage = OrdovellApp::s_showMessage;
    OrdovellApp::s_showMessage = [this](const CString& text, unsigned type) {
        m_messages.append(gui_test::Q(text));
        m_messageTypes.append(type);
        return m_answer;
    };
    m_realOpenExternal = WebPane::s_openExternal;
    WebPane::s_openExternal = [this](const QUrl& url) { m_external.append(url); };
}

void GuiTestCase::cleanup() {
    m_app.reset();
    m_home.reset();
    // Nothing of this test object stays behind in the program's hooks.
    OrdovellApp::s_showMessage = m_realShowMessage;
    WebPane::s_openExternal = m_realOpenExternal;
}
