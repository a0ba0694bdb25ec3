#ifndef SCRIPTEDTCPSERVER_H
#define SCRIPTEDTCPSERVER_H

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

// A TCP peer on a free loopback port: answers each connection's request with
// `reply` (its parts written 50 ms apart, from 100 ms after the request came),
// then closes unless `keepOpen`; records what the peer sent. Given a
// listening socket, it answers on that one instead. A `greeting` is written
// as soon as it takes a connection, before any request.
class ScriptedTcpServer : public QObject
{
public:
    ScriptedTcpServer(const QList<QByteArray>& reply, bool keepOpen, qintptr listening = -1,
                      const QByteArray& greeting = QByteArray())
    {
        if (listening >= 0)
            server.setSocketDescriptor(listening);
        else
            server.listen(QHostAddress(QHostAddress::LocalHost), 0);
        connect(&server, &QTcpServer::newConnection, this, [this, reply, keepOpen, greeting] {
            QTcpSocket* peer = server.nextPendingConnection();
            if (!greeting.isEmpty())
                peer->write(greeting);
            connect(peer, &QTcpSocket::readyRead, this, [this, peer, reply, keepOpen, answered = false]() mutable {
                received += peer->readAll();
                if (answered)
                    return;
                answered = true;
                int delay = 100;
                for (const QByteArray& part : reply) {
                    QTimer::singleShot(delay, peer, [peer, part] { peer->write(part); });
                    delay += 50;
                }
                if (!keepOpen)
                    QTimer::singleShot(delay, peer, [peer] { peer->disconnectFromHost(); });
            });
        });
    }

    quint16 port() const { return server.serverPort(); }

    // A socket listening on a free loopback port, made as `owner` (which
    // takes root); -1 when it cannot be made.
    static int listenerOf(uid_t owner)
    {
        if (::seteuid(owner) != 0)
            return -1;
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (::seteuid(0) != 0)
            ::_exit(1);
        sockaddr_in address = {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (fd < 0 || ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0
            || ::listen(fd, 5) != 0)
            return -1;
        return fd;
    }

    // A port on which nothing listens.
    static quint16 closedPort()
    {
        QTcpServer probe;
        probe.listen(QHostAddress(QHostAddress::LocalHost), 0);
        return probe.serverPort();
    }

    QTcpServer server;
    QByteArray received;
};

#endif
