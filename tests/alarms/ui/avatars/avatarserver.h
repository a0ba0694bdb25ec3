#ifndef AVATARSERVER_H
#define AVATARSERVER_H

#include <QBuffer>
#include <QColor>
#include <QHash>
#include <QImage>
#include <QTcpServer>
#include <QTcpSocket>

// A loopback avatar service: records each request and answers it with the
// next prepared reply; a connection without prepared reply is held open.
class AvatarServer : public QTcpServer
{
public:
    AvatarServer()
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    QByteArray& request = m_pending[socket];
                    request += socket->readAll();
                    if (!request.endsWith("\n\n"))
                        return;
                    requests << request;
                    if (!replies.isEmpty())
                        answer(socket, replies.takeFirst());
                    else
                        held << socket;
                });
            }
        });
    }
    void answer(QTcpSocket* socket, const QByteArray& reply)
    {
        socket->write(reply);
        socket->flush();
    }

    QList<QByteArray> replies;
    QList<QByteArray> requests;
    QList<QTcpSocket*> held;

private:
    QHash<QTcpSocket*, QByteArray> m_pending;
};

// A reply of status 200 with an 80 x 80 picture of one colour.
inline QByteArray pictureReply(const QColor& color)
{
    QImage image(80, 80, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(bytes.size()) + "\r\n\r\n" + bytes;
}

#endif
