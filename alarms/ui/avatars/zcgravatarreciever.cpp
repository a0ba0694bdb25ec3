/*
 * Runs one avatar lookup on its own thread. run() connects, writes request(), and lets
 * ZcAvatarReply::readHeader check the status and length. It then reads exactly that many body
 * bytes and decodes them while holding the shared decode lock. Every wait is bounded by one
 * deadline and checks isCancelled(). m_mutex guards the cancel flag and the picture, so the GUI
 * thread can read them while run() works.
 */
#include "zcgravatarreciever.h"

#include "zcavatarreply.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QSettings>
#include <QTcpSocket>

#include <functional>

namespace {

const char* const defaultHost = "www.gravatar.com";
const quint16 defaultPort = 80;
// Socket waits are cut into slices so that a cancel is seen soon.
const int waitSliceMsecs = 50;

QSettings* programSettings()
{
    // Without an application object, the folder is empty and the settings file is looked for in
    // the current directory.
    const QString folder = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
    return new QSettings(QDir(folder).filePath(QStringLiteral("quillet.ini")), QSettings::IniFormat);
}

}

ZcGravatarReciever::ZcGravatarReciever(const QString& email, const QString& host, quint16 port,
                                       const QSharedPointer<QMutex>& decodeLock, QObject* parent)
    : QThread(parent)
    , m_email(email)
    , m_host(host)
    , m_port(port)
    , m_decodeLock(decodeLock)
{
    // picture() returns this placeholder until run() stores a decoded picture, so a failed or
    // cancelled lookup still yields it.
    m_picture = QImage(QStringLiteral(":/Images/Gravatar_80.png"));
}

ZcGravatarReciever::~ZcGravatarReciever()
{
    // Cancelling first makes run() leave at its next check, and wait() then keeps the thread from
    // outliving the object.
    cancel();
    wait();
}

void ZcGravatarReciever::cancel()
{
    QMutexLocker locker(&m_mutex);
    m_cancelled = true;
}

bool ZcGravatarReciever::isCancelled() const
{
    QMutexLocker locker(&m_mutex);
    return m_cancelled;
}

QImage ZcGravatarReciever::picture() const
{
    QMutexLocker locker(&m_mutex);
    return m_picture;
}

QByteArray ZcGravatarReciever::request(const QString& email, const QString& host)
{
    // The address's Latin-1 bytes are MD5-hashed and hex-encoded into 32 lower-case characters,
    // which form the request path.
    const QByteArray hash = QCryptographicHash::hash(email.toLatin1(), QCryptographicHash::Md5).toHex();
    const QByteArray hostBytes = host.toLatin1();
    return "GET http://" + hostBytes + "/avatar/" + hash + " HTTP/1.1\n" + "Host: " + hostBytes + "\n" + "\n";
}

QString ZcGravatarReciever::serviceHost()
{
    QScopedPointer<QSettings> ini(programSettings());
    const QString host = ini->value(QStringLiteral("Avatars/Host")).toString().trimmed();
    return host.isEmpty() ? QString::fromLatin1(defaultHost) : host;
}

quint16 ZcGravatarReciever::servicePort()
{
    QScopedPointer<QSettings> ini(programSettings());
    bool ok = false;
    const int port = ini->value(QStringLiteral("Avatars/Port")).toInt(&ok);
    // A missing, non-numeric or out-of-range port, such as 0 or 70000, falls back to 80.
    return ok && port > 0 && port <= 65535 ? quint16(port) : defaultPort;
}

QImage ZcGravatarReciever::decode(const QByteArray& body) const
{
    return ZcAvatarReply::picture(body);
}

void ZcGravatarReciever::run()
{
    QTcpSocket socket;
    // A hostile peer cannot make the socket buffer more than this.
    socket.setReadBufferSize(64 * 1024);

    // One deadline for the whole lookup, from the connect.
    const QDeadlineTimer deadline(m_waitMsecs);
    // Waits in slices for `ready`; false once the deadline has passed, on
    // socket failure or cancel.
    auto waitFor = [&](const std::function<bool(int)>& ready) {
        while (!isCancelled() && !deadline.hasExpired()) {
            // The last slice is shortened so that no wait runs past the deadline; with 30 ms left,
            // the wait is 30 ms instead of 50.
            const int slice = int(qMin<qint64>(waitSliceMsecs, deadline.remainingTime()));
            if (ready(slice))
                return true;
            // A slice that merely timed out leaves SocketTimeoutError (or no error yet), and the
            // loop goes on. Any other socket error ends the wait at once.
            if (socket.error() != QAbstractSocket::SocketTimeoutError
                && socket.error() != QAbstractSocket::UnknownSocketError)
                return false;
        }
        return false;
    };
    auto waitForData = [&] { return waitFor([&](int ms) { return socket.waitForReadyRead(ms); }); };

    socket.connectToHost(m_host, m_port, QIODevice::ReadWrite);
    // A timed-out connect gives up the attempt, so it is not waited for in slices.
    if (!socket.waitForConnected(int(deadline.remainingTime())))
        return;
    if (isCancelled())
        return;

    socket.write(request(m_email, m_host));
    // Writing continues until the socket's buffer is empty, and each step is bounded by the same
    // deadline and cancel checks.
    while (socket.bytesToWrite() > 0) {
        if (!waitFor([&](int ms) { return socket.waitForBytesWritten(ms); }))
            return;
    }
    if (isCancelled())
        return;

    qint64 remaining = 0;
    // remaining becomes the announced body length. When no length is announced it is 0, and the
    // body stays empty.
    if (!ZcAvatarReply::readHeader(&socket, &remaining, waitForData))
        return;

    QByteArray body;
    while (remaining > 0) {
        if (isCancelled())
            return;
        if (socket.bytesAvailable() == 0) {
            if (!waitForData())
                return;
            continue;
        }
        // At most 1024 bytes are read at a time, never beyond the announced length; for example,
        // 2500 remaining is read as 1024, 1024 and 452.
        const QByteArray chunk = socket.read(qMin<qint64>(1024, remaining));
        body.append(chunk);
        remaining -= chunk.size();
    }
    socket.disconnectFromHost();

    // With the default null decodeLock, the QMutexLocker below locks nothing, so lookups created
    // without a shared lock decode concurrently.
    if (isCancelled())
        return;
    // A lookup superseded while it waited for the lock does not decode.
    QMutexLocker decoding(m_decodeLock.data());
    if (isCancelled())
        return;
    const QImage decoded = decode(body);
    if (decoded.isNull())
        return;
    // The flag is read under m_mutex, so a cancel that arrives during decoding still leaves the
    // placeholder in place.
    QMutexLocker locker(&m_mutex);
    if (!m_cancelled)
        m_picture = decoded;
}
