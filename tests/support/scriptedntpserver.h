#ifndef SCRIPTEDNTPSERVER_H
#define SCRIPTEDNTPSERVER_H

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QUdpSocket>
#include <QtEndian>

#include <atomic>
#include <functional>
#include <future>
#include <thread>

// An NTP server on a free loopback port, on its own thread: answers every
// request with the datagrams `reply` makes of it (none for an empty list)
// until it is destroyed.
class ScriptedNtpServer
{
public:
    using Reply = std::function<QList<QByteArray>(const QByteArray& request)>;

    explicit ScriptedNtpServer(Reply reply)
    {
        std::promise<quint16> bound;
        std::future<quint16> port = bound.get_future();
        m_thread = std::thread([this, reply, &bound] {
            QUdpSocket socket;
            socket.bind(QHostAddress(QHostAddress::LocalHost), 0);
            bound.set_value(socket.localPort());
            while (!m_stop) {
                if (!socket.hasPendingDatagrams() && !socket.waitForReadyRead(20))
                    continue;
                QByteArray request(512, '\0');
                QHostAddress peer;
                quint16 peerPort = 0;
                request.resize(int(qMax<qint64>(0, socket.readDatagram(request.data(), request.size(), &peer,
                                                                       &peerPort))));
                ++m_requests;
                for (const QByteArray& datagram : reply(request))
                    socket.writeDatagram(datagram, peer, peerPort);
            }
        });
        m_port = port.get();
    }
    ~ScriptedNtpServer()
    {
        m_stop = true;
        m_thread.join();
    }

    quint16 port() const { return m_port; }
    int requests() const { return m_requests; }

    // A server's answer to `request`: leap 0, version 4, server mode, stratum
    // 2, the request's transmit field echoed, then the receive and transmit
    // times (64-bit NTP values).
    static QByteArray answer(const QByteArray& request, quint64 receive, quint64 transmit)
    {
        QByteArray reply(48, '\0');
        reply[0] = char(0x24);
        reply[1] = char(2);
        reply.replace(24, 8, request.mid(40, 8));
        reply.replace(32, 8, bigEndian(receive));
        reply.replace(40, 8, bigEndian(transmit));
        return reply;
    }

private:
    static QByteArray bigEndian(quint64 value)
    {
        const quint64 wire = qToBigEndian(value);
        return QByteArray(reinterpret_cast<const char*>(&wire), 8);
    }

    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_requests{0};
    quint16 m_port = 0;
};

#endif
