// The application's one network session, the connectivity probe of the
// search dialog and the client of the suggestion service, on Qt Network.
//
// Everything runs on the user-interface thread without blocking it: the
// probe and the query hand their answer to a callback through the event
// loop, and only while the object that asked (the dialog) still exists; a
// dialog that closes first cancels its request and gets nothing.
//
// The query answers as the service client always has: the body of a 200
// answer, exactly as received; "Error: HTTP status code: N" for any other
// status (the body is not read); "Error: " and the reason for a transport
// failure, a time-out, a redirect refused or an answer over 1 MiB. The token
// appears in none of them.
#pragma once

#include "platform/WinTypes.h"

#include <QNetworkAccessManager>
#include <QPointer>
#include <QSslConfiguration>

#include <functional>
#include <memory>
#include <optional>
#include <string>

class QObject;

class CInternetLink {
public:
    // How long an exchange may take: the connection (TLS included) 30 s,
    // then each pause while sending or receiving 10 s, the whole exchange at
    // most a minute; and how large an answer may be.
    struct Limits {
        int connectMs = 30000;
        int transferMs = 10000;
        int totalMs = 60000;
        qint64 maxBodyBytes = 1 << 20;
    };
    // Where and how requests go. The port is always 443 for the service;
    // tests point it at a local server and trust its certificate.
    struct Transport {
        int port = 443;
        std::optional<QSslConfiguration> tls;  // replaces the system's trust for each request
        bool systemProxy = true;
    };

    CInternetLink();
    ~CInternetLink();
    CInternetLink(const CInternetLink&) = delete;
    CInternetLink& operator=(const CInternetLink&) = delete;

    // (Re)creates the session, with the system's proxy settings; FALSE
    // without a Qt application object to run it.
    BOOL Open();
    // Ends the session; requests under way end without an answer.
    void Close();
    bool HasSession() const { return m_session != nullptr; }

    // Whether the Internet can be reached: the probe address (a setting) is
    // opened and closed as soon as its headers arrive; when that fails, or no
    // address is set, the system's network status answers. `done` gets the
    // answer later, if `receiver` still exists.
    void IsOnline(QObject* receiver, std::function<void(bool)> done);
    // The system's network status: true unless it knows the machine is
    // offline (no status service counts as unknown, not offline).
    static bool IsNetworkConnected();

    // Sends the INN or BIC to the service for the kind of party (the bank
    // path for kinds 3 and 4). `done` gets the answer later, if `receiver`
    // still exists; a receiver destroyed first cancels the request. When no
    // session can be made, nothing is sent and `done` is not called: the
    // text returned is what the user is told; otherwise it is empty.
    [[nodiscard]] std::wstring QueryCompanyData(const std::wstring& query, int kind, QObject* receiver,
                                                std::function<void(std::string)> done);

    // Whether the host and the token are usable; what to do about it when not.
    std::wstring SetupProblem() const;

    Limits m_limits;
    Transport m_transport;

private:
    // Owned here and, as a fall-back, by the application object: a session
    // still open when the application ends goes with it.
    QPointer<QNetworkAccessManager> m_session;
};

// The session of the running program, opened at start-up and closed at exit.
CInternetLink& AppInternetLink();
