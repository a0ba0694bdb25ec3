#ifndef SCRIPTEDTCPSERVER_H
#define SCRIPTEDTCPSERVER_H

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

// A TCP peer on a free loopback port: answers each connection's request with
// `reply` (its parts written 50 ms apart, from 100 ms after the request came),
// then closes unless `keepOpen`; records what the peer sent.
class ScriptedTcpServer : public QObject
{
public:
    ScriptedTcpServer(const QList<QByteArray>& reply, bool keepOpen)
    {
        server.listen(QHostAddress(QHostAddress::LocalHost), 0);
        connect(&server, &QTcpServer::newConnection, this, [this, reply, keepOpen] {
            QTcpSocket* peer = server.nextPendingConnection();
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
