// The program: start-up in order (a later start hands its files to the
// running program, HandOverServer), the company-search switch, what the
// pages ask of the desktop, and shut-down.
#pragma once

#include "app/HostRequestHandlers.h"
#include "desk/CompanySearchSwitch.h"
#include "platform/CString.h"

#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>

class HandOverServer;
class MainWindow;


class OrdovellApp : public QObject {
    Q_OBJECT
public:
    OrdovellApp();
    ~OrdovellApp() override;
    static OrdovellApp* Instance() { return s_instance; }

    // Start-up after the QApplication exists: settings, folders, seeding,
    // fonts, the main window, then the file named (or the library). False
    // when the program must end (a running program took the files, or the
    // first document could not be opened). *handedOff tells the first case.
    bool StartUp(const QStringList& files, bool* handedOff = nullptr);
    // Closes every document (written back, nobody asked: a file that cannot
    // be written keeps the answers in its crash copy) and the main window,
    // and waits until they are closed.
    void ShutDown();
    // Every document closes as on the Exit command, asking about a file that
    // cannot be written when someone can answer; the event loop ends once
    // all are closed. MainWindow::exitStopped when the user kept a document
    // open.
    void EndProgram(bool canAsk);
    // The program is told to end (SIGTERM, SIGINT, SIGHUP), once for all:
    // nothing new is asked and a question shown counts as "Не закрывать";
    // every window whose crash copy is older than its answers writes it now,
    // and every crash copy says it was left by a program told to end; the
    // documents close as on Exit with nobody asked, and the program ends
    // within kTerminateBoundMs whatever still runs.
    void Terminate();
    static constexpr int kTerminateBoundMs = 5000;

    MainWindow* Main() const { return m_main.get(); }
    // The main window has closed for good: the program was told to end
    // while it was still starting (a box of the start-up was shown).
    bool Ended() const { return m_ended; }

    // The company-search links of the interview pages; the main window
    // hands the switch to its document windows.
    CompanySearchSwitch& FindByInn() { return m_findByInn; }

    // What the pages ask of the desktop, and who serves each kind; the main
    // window hands them to its document windows.
    HostRequestHandlers& Requests() { return m_requests; }

    // Message boxes of the engine and the program are shown by this (a
    // modal QMessageBox); tests replace it.
    static std::function<int(const CString& text, unsigned type)> s_showMessage;

private:
    static OrdovellApp* s_instance;
    bool m_terminating = false;
    // The main window holds on to these two: they outlive it.
    HostRequestHandlers m_requests;
    CompanySearchSwitch m_findByInn;
    std::unique_ptr<MainWindow> m_main;
    std::unique_ptr<HandOverServer> m_handOver;
    bool m_ended = false;
};

// SIGTERM, SIGINT and SIGHUP call OrdovellApp::Terminate on the
// user-interface thread; the first decides and a second signal changes
// nothing. The program then ends with exit code 0.
void EndOnTerminateSignals();

// A path given on a command line, made absolute against the folder it was
// given in.
QString AbsoluteFilePath(const QString& path, const QString& workingFolder);
