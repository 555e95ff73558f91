// The single running program of a user: a later start hands its files over
// to it through a local socket and ends (desk/HandOver says what they say).
// The running program reads the whole request inside the socket's handler,
// answers it and lets the connection go there; the files open afterwards,
// from the event loop, one at a time in the order they came, so that no box
// about a file runs under the socket's handler or inside another file's box.
// Files handed over before the program can open them (while the start-up
// shows its own boxes) wait until it can.
#pragma once

#include "desk/HandOver.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class MainWindow;
class QLocalServer;
class QLocalSocket;

class HandOverServer : public QObject {
    Q_OBJECT
public:
    // The name of the local socket of the running program for this user's
    // data folder.
    static QString ServerName();

    enum class HandOffResult { NoProgram, HandedOff, NoAnswer };
    // A later start: hands the files over to the program running for this
    // user and data folder, if there is one.
    static HandOffResult HandOff(const QStringList& files);

    // `mainWindow` gives the window that opens the files and comes to the
    // front for each request; null while there is none (the start-up) or
    // no more (the program has ended).
    explicit HandOverServer(std::function<MainWindow*()> mainWindow);
    ~HandOverServer() override;

    // Takes the requests of later starts from now on (a socket left by a
    // program that ended without closing it is taken over).
    void Listen();
    // The main window exists: files handed over before it did open now,
    // from the event loop.
    void MainWindowReady();

private:
    void OnConnection();
    void Read(QLocalSocket& socket);
    void OpenHandedOver();

    std::function<MainWindow*()> m_mainWindow;
    std::unique_ptr<QLocalServer> m_server;
    HandOverQueue m_queue;
};
