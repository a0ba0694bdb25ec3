#include "zcntpclient.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QHostAddress>
#include <QHostInfo>
#include <QNetworkProxy>
#include <QTimer>
#include <QUdpSocket>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

namespace {

// The waits look at the abort flag this often.
const int kSliceMsecs = 25;
// Seconds from 1900-01-01 to 1970-01-01.
const qint64 kUnixEpochNtpSeconds = 2208988800LL;

enum ZeReplyByte {
    ModeMask = 0x07,
    ServerMode = 4,
    AlarmLeap = 3,
    OriginateOffset = 24,
    ReceiveOffset = 32,
    TransmitOffset = 40
};

bool hasSystemTimeCapability()
{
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
    m_aborted = true;
}

bool ZcNtpClient::fail(const char* message)
{
    emit error(tr(message));
    return false;
}

// The host's first address, looked up without blocking past the timeout or an abort.
bool ZcNtpClient::resolve(const QString& host, QHostAddress* address)
{
    if (host.isEmpty())
        return false;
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
    QObject::connect(&watch, &QTimer::timeout, &loop, [&] {
        if (m_aborted || deadline.hasExpired())
            loop.quit();
    });
    watch.start(kSliceMsecs);
    if (!answered)
        loop.exec();
    if (!answered) {
        QHostInfo::abortHostLookup(id);
        return false;
    }
    const QList<QHostAddress> addresses = answer.addresses();
    for (const QHostAddress& candidate : addresses) {
        if (candidate.protocol() == QAbstractSocket::IPv4Protocol || addresses.size() == 1) {
            *address = candidate;
            return true;
        }
    }
    if (addresses.isEmpty())
        return false;
    *address = addresses.first();
    return true;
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
    socket.connectToHost(address, port, QIODevice::ReadWrite);
    if (!socket.waitForConnected(m_timeout) || m_aborted)
        return fail(QT_TR_NOOP("NTP server is unreachable"));

    emit stateChanged(ConnectedState);
    QByteArray request(PacketSize, '\0');
    request[0] = char(0x1B); // leap indicator 0, version 3, mode 3 (client)
    const QByteArray sent = ZcNtpTime::currentTime().toNetworkOrder();
    request.replace(TransmitOffset, 8, sent);
    socket.write(request);

    const QDeadlineTimer deadline(m_timeout);
    bool readable = false;
    while (!m_aborted && !deadline.hasExpired()) {
        if (socket.hasPendingDatagrams() || socket.waitForReadyRead(kSliceMsecs)) {
            readable = true;
            break;
        }
        // Nothing listens on the port: no reply will come.
        if (socket.error() == QAbstractSocket::ConnectionRefusedError)
            break;
    }
    if (!readable || m_aborted)
        return fail(QT_TR_NOOP("Response is not aviable"));

    emit stateChanged(ReadingState);
    result.destination = ZcNtpTime::currentTime();
    QByteArray reply(ReadBufferSize, '\0');
    const qint64 read = socket.readDatagram(reply.data(), reply.size());
    // Only a whole server reply to this very request counts.
    const uchar* bytes = reinterpret_cast<const uchar*>(reply.constData());
    if (read < PacketSize || (bytes[0] & ModeMask) != ServerMode || (bytes[0] >> 6) == AlarmLeap
        || bytes[1] == 0 || reply.mid(OriginateOffset, 8) != sent)
        return fail(QT_TR_NOOP("Response read error"));

    emit stateChanged(ProcessingState);
    result.leapIndicator = bytes[0] >> 6;
    result.stratum = bytes[1];
    result.originate = ZcNtpTime(bytes + OriginateOffset);
    result.receive = ZcNtpTime(bytes + ReceiveOffset);
    result.transmit = ZcNtpTime(bytes + TransmitOffset);
    const ZcNtpTime& t1 = result.originate;
    const ZcNtpTime& t2 = result.receive;
    const ZcNtpTime& t3 = result.transmit;
    const ZcNtpTime& t4 = result.destination;
    result.delay = t4.secondsTo(t1) - t3.secondsTo(t2);
    result.offset = (t2.secondsTo(t1) + t3.secondsTo(t4)) / 2;

    emit stateChanged(CompleteState);
    return true;
}

bool ZcNtpClient::setSystemTime(const ZcNtpTime& time)
{
    if (!hasSystemTimeCapability())
        return false;
    timespec value;
    value.tv_sec = time_t(qint64(time.seconds()) - kUnixEpochNtpSeconds);
    value.tv_nsec = long(fractionToSeconds(time.fraction()) * 1e9);
    if (value.tv_nsec > 999999999)
        value.tv_nsec = 999999999;
    return clock_settime(CLOCK_REALTIME, &value) == 0;
}
