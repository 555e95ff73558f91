// The local listener a hostile page tries to reach: it counts every
// connection made to it and every datagram sent to its port (a peer
// connection's TURN and STUN), keeps the path of each HTTP request it reads,
// and sends nothing back.
#pragma once

#include <QNetworkDatagram>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUdpSocket>

class HostileListener : public QTcpServer {
public:
    HostileListener() {
        listen(QHostAddress::LocalHost, 0);
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = nextPendingConnection()) {
                ++connections;
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    if (!socket->canReadLine()) return;
                    const QList<QByteArray> request = socket->readLine().split(' ');
                    if (request.size() >= 2) paths.append(QString::fromLatin1(request[1]));
                    socket->close();
                });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
        m_datagrams.bind(QHostAddress::LocalHost, serverPort());
        connect(&m_datagrams, &QUdpSocket::readyRead, this, [this] {
            while (m_datagrams.hasPendingDatagrams()) {
                m_datagrams.receiveDatagram();
                ++connections;
            }
        });
    }
    bool Ready() const { return isListening() && m_datagrams.state() == QAbstractSocket::BoundState; }
    QString Address() const { return QStringLiteral("http://127.0.0.1:%1").arg(serverPort()); }

    int connections = 0;
    QStringList paths;  // of the HTTP requests read, as "/xhr"

private:
    QUdpSocket m_datagrams;
};
