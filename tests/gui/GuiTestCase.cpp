/*
 * Swaps three static hooks of the program for lambdas that record into the test object, then
 * restores the saved ones once the program is gone; init() therefore comes before Start(), and
 * cleanup() last.
 */
#include "GuiTestCase.h"

#include "app/WebPane.h"

bool GuiTestCase::Start(const QStringList& files) {
    m_app = std::make_unique<OrdovellApp>();
    return m_app->StartUp(files);
}

DocumentWindow* GuiTestCase::StartReady(const QString& path) {
    // An empty path returns here before any program is created.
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
    // The lambda reads m_answer at each call, so a test can change the reply after init().
    OrdovellApp::s_showMessage = [this](const CString& text, unsigned type) {
        m_messages.append(gui_test::Q(text));
        m_messageTypes.append(type);
        return m_answer;
    };
    m_asked.clear();
    m_openAnswer = false;
    m_realOpenExternal = PageGate::s_openExternal;
    PageGate::s_openExternal = [this](const QUrl& url) {
        m_external.append(url);
        return true;
    };
    m_realAskToOpen = PageGate::s_askToOpen;
    PageGate::s_askToOpen = [this](QWidget*, const QUrl& url) {
        m_asked.append(url);
        return m_openAnswer;
    };
}

void GuiTestCase::cleanup() {
    // The program goes before its home and while the recording hooks still stand, so shutdown can
    // use both.
    m_app.reset();
    m_home.reset();
    // Nothing of this test object stays behind in the program's hooks.
    OrdovellApp::s_showMessage = m_realShowMessage;
    PageGate::s_openExternal = m_realOpenExternal;
    PageGate::s_askToOpen = m_realAskToOpen;
}
