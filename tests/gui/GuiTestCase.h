// The fixture every desktop test class shares: each test function runs in a
// home of its own with a program started for it, the program's message boxes
// answered without a window and their texts kept, the question before an
// address leaves answered by the test, and the addresses meant for the
// desktop's browser kept instead of opened. A class with more to set up
// declares init() or cleanup() of its own and calls these first.
#pragma once

#include "GuiTestSupport.h"

#include "app/App.h"
#include "app/MainWindow.h"
#include "desk/MessageBox.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>

class GuiTestCase : public QObject {
    Q_OBJECT
public:
    // `answer`: what a message box answers unless the test says otherwise.
    explicit GuiTestCase(int answer = IDOK) : m_defaultAnswer(answer) {}

protected:
    MainWindow* Main() { return m_app->Main(); }
    // Starts the program on the files (none: the library).
    bool Start(const QStringList& files = {});
    // Starts the program on one document and waits until its window's
    // panes have loaded; nullptr when it did not get there.
    DocumentWindow* StartReady(const QString& path);

    std::unique_ptr<gui_test::TempHome> m_home;
    std::unique_ptr<OrdovellApp> m_app;
    // The texts of the message boxes shown, in order, and their kinds.
    QStringList m_messages;
    QList<unsigned> m_messageTypes;
    // What the message boxes answer.
    int m_answer = IDOK;
    // The addresses handed to the desktop's browser.
    QList<QUrl> m_external;
    // The addresses the user was asked about before they would leave, and
    // the answer ("Открыть": true; "Отмена" unless the test says so).
    QList<QUrl> m_asked;
    bool m_openAnswer = false;
    // The program's own question, for a test that shows it.
    std::function<bool(QWidget*, const QUrl&)> m_realAskToOpen;
    // The program's own message box, for a test that shows one.
    std::function<int(const CString&, unsigned)> m_realShowMessage;

protected slots:
    void init();
    void cleanup();

private:
    int m_defaultAnswer;
    std::function<bool(const QUrl&)> m_realOpenExternal;
};
