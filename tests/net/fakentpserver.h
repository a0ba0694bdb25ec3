#ifndef FAKENTPSERVER_H
#define FAKENTPSERVER_H

#include <QByteArray>
#include <QHostAddress>
#include <QUdpSocket>

#include <functional>
#include <future>
#include <thread>

// A one-shot NTP server on a free loopback port, on its own thread: answers
// the first request with what `reply` makes of it (nothing when it returns
// an empty array).
class FakeNtpServer
{
public:
    using Reply = std::function<QByteArray(const QByteArray& request)>;

    explicit FakeNtpServer(Reply reply)
    {
        std::promise<quint16> bound;
        std::future<quint16> port = bound.get_future();
        m_thread = std::thread([reply, &bound] {
            QUdpSocket socket;
            socket.bind(QHostAddress(QHostAddress::LocalHost), 0);
            bound.set_value(socket.localPort());
            if (!socket.waitForReadyRead(8000))
                return;
            QByteArray request(512, '\0');
            QHostAddress peer;
            quint16 peerPort = 0;
            request.resize(int(socket.readDatagram(request.data(), request.size(), &peer, &peerPort)));
            const QByteArray answer = reply(request);
            if (!answer.isEmpty()) {
                socket.writeDatagram(answer, peer, peerPort);
                socket.waitForBytesWritten(1000);
            }
        });
        m_port = port.get();
    }
    ~FakeNtpServer() { m_thread.join(); }

    quint16 port() const { return m_port; }

private:
    std::thread m_thread;
    quint16 m_port = 0;
};

#endif
