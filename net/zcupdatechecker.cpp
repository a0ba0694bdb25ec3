/*
 * Runs one update check in run() on the worker thread: connect, send request(), collect the reply
 * and pass it to newestBuild(). Each blocking wait is cut into 50 ms slices, so
 * requestInterruption() or a closed socket ends it quickly. Connecting and reading each get their
 * own m_waitMsecs deadline.
 */
#include "zcupdatechecker.h"

#include <QDeadlineTimer>
#include <QTcpSocket>

namespace {
const int kSliceMsecs = 50;
// Nine digits reach at most 999999999, below the int limit, so toInt() cannot overflow.
const int kMaxDigits = 9;
}

ZcUpdateChecker::ZcUpdateChecker(const QString& host, quint16 port, QObject* parent)
    : QThread(parent), m_host(host), m_port(port)
{
}

QByteArray ZcUpdateChecker::request(const QString& host)
{
    return QByteArrayLiteral("GET http://") + host.toLatin1() + QByteArrayLiteral("/version/qlt/index.php\r\n\r\n");
}

int ZcUpdateChecker::newestBuild(const QByteArray& reply)
{
    // The number alone, around it white space such as a line end.
    const QByteArray number = reply.trimmed();
    // Example: "2181\r\n" trims to 2181. An empty reply, ten digits or "21a" give 0.
    if (number.isEmpty() || number.size() > kMaxDigits)
        return 0;
    for (const char c : number) {
        if (c < '0' || c > '9')
            return 0;
    }
    return number.toInt();
}

void ZcUpdateChecker::run()
{
    QTcpSocket socket;
    socket.connectToHost(m_host, m_port, QIODevice::ReadWrite);
    const QDeadlineTimer connectDeadline(m_waitMsecs);
    while (!socket.waitForConnected(kSliceMsecs)) {
        if (isInterruptionRequested() || connectDeadline.hasExpired()
            || socket.state() == QAbstractSocket::UnconnectedState)
            return;
    }
    socket.write(request(m_host));
    socket.flush();

    QByteArray reply;
    const QDeadlineTimer deadline(m_waitMsecs);
    while (!isInterruptionRequested() && !deadline.hasExpired()) {
        socket.waitForReadyRead(kSliceMsecs);
        // Asks for one byte more than the cap, so a 65th byte shows the reply is too long and the
        // check ends without a signal.
        reply += socket.read(MaxReplyBytes + 1 - reply.size());
        if (reply.size() > MaxReplyBytes)
            return;
        if (socket.state() == QAbstractSocket::UnconnectedState && socket.bytesAvailable() == 0)
            break;
    }
    if (isInterruptionRequested())
        return;
    const int build = newestBuild(reply);
    if (build > BuildNumber)
        emit newVersion(build);
}
