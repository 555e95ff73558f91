#include "app/HandOverServer.h"

#include "app/MainWindow.h"
#include "app/QtText.h"
#include "platform/AppFolders.h"
#include "platform/WorkGuard.h"

#include <QCryptographicHash>
#include <QLocalServer>
#include <QLocalSocket>

#include <unistd.h>

QString HandOverServer::ServerName() {
    // One running program per user and data folder: a program started with
    // another home (the tests) never meets the user's own.
    const QByteArray key = QByteArray::number(static_cast<qulonglong>(getuid())) + '\n' +
                           ToQString(g_appFolders.m_strDataRoot).toUtf8();
    return QStringLiteral("ordovell-") +
           QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex().left(16));
}

HandOverServer::HandOffResult HandOverServer::HandOff(const QStringList& files) {
    QLocalSocket socket;
    socket.connectToServer(ServerName());
    if (!socket.waitForConnected(1000)) return HandOffResult::NoProgram;
    std::vector<std::string> paths;
    for (const QString& file : files) paths.push_back(file.toUtf8().toStdString());
    const std::string request = HandOverRequestBytes(paths);
    socket.write(request.data(), static_cast<qint64>(request.size()));
    if (!socket.waitForBytesWritten(kHandOverTimeoutMs)) return HandOffResult::NoAnswer;
    while (!socket.canReadLine())
        if (!socket.waitForReadyRead(kHandOverTimeoutMs)) return HandOffResult::NoAnswer;
    return IsHandOverTaken(socket.readLine().toStdString()) ? HandOffResult::HandedOff : HandOffResult::NoAnswer;
}

HandOverServer::HandOverServer(std::function<MainWindow*()> mainWindow) : m_mainWindow(std::move(mainWindow)) {}

HandOverServer::~HandOverServer() = default;

void HandOverServer::Listen() {
    m_server = std::make_unique<QLocalServer>();
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    const QString name = ServerName();
    if (!m_server->listen(name)) {
        // A socket left by a program that ended without closing it.
        QLocalServer::removeServer(name);
        if (!m_server->listen(name)) return;
    }
    connect(m_server.get(), &QLocalServer::newConnection, this, &HandOverServer::OnConnection);
}

void HandOverServer::MainWindowReady() {
    if (m_queue.Waiting()) QMetaObject::invokeMethod(this, &HandOverServer::OpenHandedOver, Qt::QueuedConnection);
}

void HandOverServer::OnConnection() {
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { Read(*socket); });
    }
}

void HandOverServer::Read(QLocalSocket& socket) {
    const QByteArray received = socket.peek(static_cast<qint64>(kHandOverRequestMax) + 1);
    HandOverReading reading = ReadHandOverRequest(std::string_view(received.constData(), received.size()));
    switch (reading.state) {
    case HandOverReading::State::Incomplete: return;
    case HandOverReading::State::Refused:
        socket.disconnect(this);
        socket.abort();
        return;
    case HandOverReading::State::Complete: break;
    }
    m_queue.Add(std::move(reading.paths));
    // Answered and let go here; the files open later, from the event loop.
    // Their boxes run event loops of their own, in which the connection
    // ends and is deleted: nothing of it may still be running below them.
    socket.disconnect(this);
    socket.write(kHandOverAnswer.data(), static_cast<qint64>(kHandOverAnswer.size()));
    socket.disconnectFromServer();
    QMetaObject::invokeMethod(this, &HandOverServer::OpenHandedOver, Qt::QueuedConnection);
}

void HandOverServer::OpenHandedOver() {
    MainWindow* main = m_mainWindow();
    if (!main) return;
    main->show();
    main->raise();
    main->activateWindow();
    // A box about one file runs the event loop: the program may have been
    // told to end meanwhile, or have ended.
    m_queue.OpenAll(
        [this](const std::string& path) {
            if (MainWindow* window = m_mainWindow())
                window->OpenDocument(QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size())));
        },
        [this] { return !m_mainWindow() || ProgramEndRequested(); });
}
