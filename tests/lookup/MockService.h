// A local stand-in for the suggestion service: an HTTPS server on 127.0.0.1
// with a certificate the test made, which records every request it gets and
// answers, stalls or breaks off as the test asks. It runs on the test's own
// event loop, beside the client.
#pragma once

#include <QDir>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace lookup_test {

// A self-signed certificate for 127.0.0.1 and localhost with its key, made
// with the openssl tool.
struct TestCertificate {
    QSslCertificate certificate;
    QSslKey key;

    static TestCertificate Make(const QString& folder, const QString& name) {
        const QString keyPath = folder + "/" + name + ".key";
        const QString certPath = folder + "/" + name + ".pem";
        QProcess::execute("openssl", {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                                      "-nodes", "-keyout", keyPath, "-out", certPath, "-days", "2", "-subj",
                                      "/CN=" + name, "-addext", "subjectAltName=IP:127.0.0.1,DNS:localhost"});
        TestCertificate made;
        const auto certificates = QSslCertificate::fromPath(certPath);
        if (!certificates.isEmpty()) made.certificate = certificates.first();
        QFile keyFile(keyPath);
        if (keyFile.open(QIODevice::ReadOnly)) made.key = QSslKey(&keyFile, QSsl::Ec);
        return made;
    }
    bool IsValid() const { return !certificate.isNull() && !key.isNull(); }
};

class MockService : public QTcpServer {
public:
    enum class Mode {
        kAnswer,      // answers every request as `answer` says
        kStall,       // reads the request and never answers
        kCloseEarly,  // promises 1000 bytes, sends 10 and closes
        kSilent,      // accepts the connection and never speaks TLS
    };
    struct Answer {
        int status = 200;
        QByteArray body;
        QByteArray extraHeaders;     // each ending in CR LF
        bool declareLength = true;   // else the body ends when the connection closes
    };

    explicit MockService(const TestCertificate& certificate) : m_certificate(certificate) {
        listen(QHostAddress::LocalHost, 0);
    }

    quint16 Port() const { return serverPort(); }

    Mode mode = Mode::kAnswer;
    Answer answer;
    std::vector<QByteArray> requests;  // every request received, headers and body
    int connections = 0;

protected:
    void incomingConnection(qintptr descriptor) override {
        ++connections;
        if (mode == Mode::kSilent) {
            auto* plain = new QTcpSocket(this);
            plain->setSocketDescriptor(descriptor);
            return;
        }
        auto* socket = new QSslSocket(this);
        socket->setSocketDescriptor(descriptor);
        socket->setLocalCertificate(m_certificate.certificate);
        socket->setPrivateKey(m_certificate.key);
        socket->setPeerVerifyMode(QSslSocket::VerifyNone);
        auto buffer = std::make_shared<QByteArray>();
        connect(socket, &QSslSocket::readyRead, socket, [this, socket, buffer] {
            *buffer += socket->readAll();
            while (true) {
                const qsizetype headerEnd = buffer->indexOf("\r\n\r\n");
                if (headerEnd < 0) return;
                qsizetype length = 0;
                for (const QByteArray& line : buffer->left(headerEnd).split('\n'))
                    if (line.toLower().startsWith("content-length:")) length = line.mid(15).trimmed().toLongLong();
                if (buffer->size() < headerEnd + 4 + length) return;
                requests.push_back(buffer->left(headerEnd + 4 + length));
                buffer->remove(0, headerEnd + 4 + length);
                Respond(socket);
            }
        });
        socket->startServerEncryption();
    }

private:
    void Respond(QSslSocket* socket) {
        switch (mode) {
        case Mode::kStall:
        case Mode::kSilent: return;
        case Mode::kCloseEarly:
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 1000\r\n\r\n{\"suggestio");
            socket->flush();
            socket->disconnectFromHost();
            return;
        case Mode::kAnswer: break;
        }
        QByteArray out = "HTTP/1.1 " + QByteArray::number(answer.status) + " Mock\r\nContent-Type: application/json\r\n";
        out += answer.declareLength ? "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n"
                                    : QByteArray("Connection: close\r\n");
        out += answer.extraHeaders + "\r\n" + answer.body;
        socket->write(out);
        if (!answer.declareLength) socket->disconnectFromHost();
    }

    TestCertificate m_certificate;
};

}  // namespace lookup_test
