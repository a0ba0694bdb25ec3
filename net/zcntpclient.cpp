/*
 * Runs one SNTP exchange on the calling thread. query resolves the host through resolve and
 * preferredAddress, then connects a UDP socket, which may be bound to a local address or sent
 * through a SOCKS5 proxy. It sends a 48-byte request whose transmit field holds a random cookie,
 * then reads datagrams until ZcNtpReply::believe accepts one or the deadline passes. Every wait
 * rechecks m_aborted each kSliceMsecs, so abort() from another thread ends it. Each failure goes
 * out through fail() as error() just before query returns false.
 */
#include "zcntpclient.h"

#include "zcntpreply.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QHostAddress>
#include <QHostInfo>
#include <QNetworkProxy>
#include <QRandomGenerator>
#include <QTimer>
#include <QUdpSocket>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

namespace {

// The waits look at the abort flag this often.
const int kSliceMsecs = 25;
// The request's transmit field: it carries the cookie the reply must echo.
enum ZeRequestByte { TransmitOffset = 40 };

QByteArray randomTimestamp()
{
    quint64 bits = 0;
    // A zero draw is redrawn, so the cookie is never the all-zero value that marks an unset time
    // field.
    while (bits == 0)
        bits = QRandomGenerator::system()->generate64();
    return ZcNtpTime(bits).toNetworkOrder();
}

bool hasSystemTimeCapability()
{
    // capget with version 3 fills two 32-bit data words; CAP_TO_INDEX picks the word that holds
    // CAP_SYS_TIME and CAP_TO_MASK picks its bit in the effective set. A failed call counts as no
    // capability.
    __user_cap_header_struct header = {_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2] = {};
    if (syscall(SYS_capget, &header, data) != 0)
        return false;
    return data[CAP_TO_INDEX(CAP_SYS_TIME)].effective & CAP_TO_MASK(CAP_SYS_TIME);
}

}

ZcNtpClient::ZcNtpClient(QObject* parent)
    : QObject(parent)
{
}

void ZcNtpClient::setProxy(const QString& host, quint16 port, const QString& user, const QString& password)
{
    m_useProxy = !host.isEmpty();
    m_proxyHost = host;
    m_proxyPort = port;
    m_proxyUser = user;
    m_proxyPassword = password;
}

void ZcNtpClient::abort()
{
    // Only sets the atomic flag; the loops in resolve and query see it at their next slice.
    m_aborted = true;
}

bool ZcNtpClient::fail(const char* message)
{
    // message is the untranslated text marked with QT_TR_NOOP at the call site. Returning false
    // lets callers write return fail(...).
    emit error(tr(message));
    return false;
}

// The host's first address, looked up without blocking past the timeout or an abort.
bool ZcNtpClient::resolve(const QString& host, QHostAddress* address)
{
    if (host.isEmpty())
        return false;
    // A literal IPv4 or IPv6 address skips the lookup.
    if (address->setAddress(host))
        return true;
    QEventLoop loop;
    QHostInfo answer;
    bool answered = false;
    const int id = QHostInfo::lookupHost(host, &loop, [&](const QHostInfo& info) {
        answer = info;
        answered = true;
        loop.quit();
    });
    QTimer watch;
    const QDeadlineTimer deadline(m_timeout);
    // The lookup has no timeout of its own, so this timer wakes the local loop each slice to check
    // the abort flag and the deadline.
    QObject::connect(&watch, &QTimer::timeout, &loop, [&] {
        if (m_aborted || deadline.hasExpired())
            loop.quit();
    });
    watch.start(kSliceMsecs);
    // Skips exec when the callback has already run, since its quit would then be lost.
    if (!answered)
        loop.exec();
    if (!answered) {
        // A lookup that ran out of time or was aborted is cancelled before this frame, which the
        // callback refers to, is left.
        QHostInfo::abortHostLookup(id);
        return false;
    }
    *address = preferredAddress(answer.addresses());
    return !address->isNull();
}

QHostAddress ZcNtpClient::preferredAddress(const QList<QHostAddress>& addresses)
{
    for (const QHostAddress& candidate : addresses) {
        if (candidate.protocol() == QAbstractSocket::IPv4Protocol)
            return candidate;
    }
    return addresses.isEmpty() ? QHostAddress() : addresses.first();
}

bool ZcNtpClient::query(const QString& host, ZsNtpResult& result, quint16 port)
{
    emit stateChanged(ConnectingState);

    QUdpSocket socket;
    if (!m_localAddress.isEmpty())
        socket.bind(QHostAddress(m_localAddress), 0);
    if (m_useProxy)
        socket.setProxy(QNetworkProxy(QNetworkProxy::Socks5Proxy, m_proxyHost, m_proxyPort, m_proxyUser,
                                      m_proxyPassword));

    QHostAddress address;
    if (m_aborted || !resolve(host, &address) || m_aborted)
        return fail(QT_TR_NOOP("NTP server is unreachable"));
    // A connected UDP socket takes datagrams only from this peer, and an unreachable port shows up
    // as ConnectionRefusedError in the loop below.
    socket.connectToHost(address, port, QIODevice::ReadWrite);
    if (!socket.waitForConnected(m_timeout) || m_aborted)
        return fail(QT_TR_NOOP("NTP server is unreachable"));

    emit stateChanged(ConnectedState);
    // The transmit field carries random bits, not our clock: only a server that
    // got the request can echo them, and the local time stays here.
    const QByteArray cookie = randomTimestamp();
    QByteArray request(PacketSize, '\0');
    request[0] = char(0x1B); // leap indicator 0, version 3, mode 3 (client)
    request.replace(TransmitOffset, 8, cookie);
    // sentAt is T1 of the round trip, taken just before the write.
    const ZcNtpTime sentAt = ZcNtpTime::currentTime();
    socket.write(request);

    // Datagrams are read until a believable one comes or the wait ends.
    const QDeadlineTimer deadline(m_timeout);
    // The round-trip limit in seconds: the default 5000 ms gives 5.0.
    const double longestDelay = m_timeout / 1000.0;
    bool readable = false;
    while (!m_aborted && !deadline.hasExpired()) {
        if (!socket.hasPendingDatagrams() && !socket.waitForReadyRead(kSliceMsecs)) {
            // Nothing listens on the port: no reply will come.
            if (socket.error() == QAbstractSocket::ConnectionRefusedError)
                break;
            continue;
        }
        if (!readable) {
            readable = true;
            emit stateChanged(ReadingState);
        }
        // arrival is T4, taken as soon as data is ready and before it is read.
        const ZcNtpTime arrival = ZcNtpTime::currentTime();
        // The buffer is larger than a packet; believe reads only the first 48 bytes.
        QByteArray reply(ReadBufferSize, '\0');
        const qint64 read = socket.readDatagram(reply.data(), reply.size());
        if (read > 0 && ZcNtpReply::believe(reply.left(int(read)), cookie, sentAt, arrival, longestDelay, result)) {
            emit stateChanged(ProcessingState);
            emit stateChanged(CompleteState);
            return true;
        }
    }
    // If nothing was ever readable, or the query was aborted, the no-response text is used; if
    // datagrams came but all were rejected, the read-error text is used.
    if (!readable || m_aborted)
        return fail(QT_TR_NOOP("Response is not aviable"));
    return fail(QT_TR_NOOP("Response read error"));
}

bool ZcNtpClient::setSystemTime(const ZcNtpTime& time)
{
    if (!hasSystemTimeCapability())
        return false;
    timespec value;
    // eraSeconds places the 32-bit seconds in the era nearest the local clock before the Unix
    // epoch is subtracted.
    value.tv_sec = time_t(time.eraSeconds() - ZcNtpTime::UnixEpochSeconds);
    value.tv_nsec = long(fractionToSeconds(time.fraction()) * 1e9);
    // fractionToSeconds divides by 2^32 - 1, so the largest fraction yields 1e9 ns, which is
    // clamped to a valid tv_nsec.
    if (value.tv_nsec > 999999999)
        value.tv_nsec = 999999999;
    return clock_settime(CLOCK_REALTIME, &value) == 0;
}
