/*
 * Asks a local time service over TCP to synchronise with a given NTP host and port. start
 * validates the text and builds "SYNC<host>-$-<port>", then connects to the loopback service port.
 * checkOwner retries until the far end of this very connection is found, and goes on only if it
 * belongs to uid 0 or this process's uid. Only then is the request sent, and the reply must be
 * exactly "OK". The stage (Connecting, Checking, Sent) selects the deadline's message, and finish
 * ends a run once and emits finished.
 */
#include "zctimesyncrequest.h"

#include "zcsocketowner.h"

#include <QHostAddress>
#include <QRegularExpression>
#include <QTcpSocket>

#include <unistd.h>

namespace {
const QByteArray kCommand = QByteArrayLiteral("SYNC");
const QByteArray kSeparator = QByteArrayLiteral("-$-");
const QByteArray kAccepted = QByteArrayLiteral("OK");
const int kMaxPortDigits = 5;
}

ZcTimeSyncRequest::ZcTimeSyncRequest(QObject* parent)
    : QObject(parent)
{
    // Both timers are single-shot; each stage restarts them explicitly.
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, &ZcTimeSyncRequest::onDeadline);
    m_ownerCheck.setSingleShot(true);
    connect(&m_ownerCheck, &QTimer::timeout, this, &ZcTimeSyncRequest::checkOwner);
}

// A request dropped while it runs tells nothing: its socket's closing is not heard.
ZcTimeSyncRequest::~ZcTimeSyncRequest()
{
    if (m_socket)
        m_socket->disconnect(this);
    delete m_socket;
}

bool ZcTimeSyncRequest::isValidHost(const QString& host)
{
    // A separator inside the host would split the request wrongly. The host must be ASCII only, so
    // toLatin1 loses nothing.
    if (host.isEmpty() || host.size() > MaxHostLength || host.contains(QLatin1String(kSeparator)))
        return false;
    for (const QChar c : host) {
        if (c.unicode() > 0x7f)
            return false;
    }
    QHostAddress literal;
    if (literal.setAddress(host))
        return true;
    // Otherwise the host must be a DNS name: at most 253 characters, labels of 1 to 63 letters,
    // digits and inner hyphens, with an optional final dot.
    static const QRegularExpression name(QStringLiteral(
        "^(?=.{1,253}$)([A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?)(\\.[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?)*\\.?$"));
    return name.match(host).hasMatch();
}

bool ZcTimeSyncRequest::isValidPortText(const QString& port)
{
    if (port.isEmpty() || port.size() > kMaxPortDigits)
        return false;
    for (const QChar c : port) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

QByteArray ZcTimeSyncRequest::request(const QString& host, const QString& port)
{
    if (!isValidHost(host) || !isValidPortText(port))
        return QByteArray();
    // Host "ntp.example" with port "123" gives "SYNCntp.example-$-123".
    return kCommand + host.toLatin1() + kSeparator + port.toLatin1();
}

void ZcTimeSyncRequest::start(const QString& host, const QString& port, quint16 servicePort)
{
    // A second start while a run is in progress is ignored.
    if (m_running)
        return;
    m_running = true;
    m_stage = Connecting;
    m_servicePort = servicePort;
    m_request = request(host, port);
    if (m_request.isEmpty()) {
        // Refused before anything goes out; still reported from the event loop.
        QMetaObject::invokeMethod(
            this, [this] { fail(tr("The NTP server's name or port is not valid.")); }, Qt::QueuedConnection);
        return;
    }
    m_socket = new QTcpSocket();
    connect(m_socket, &QTcpSocket::connected, this, &ZcTimeSyncRequest::onConnected);
    connect(m_socket, &QTcpSocket::readyRead, this, &ZcTimeSyncRequest::onReadyRead);
    connect(m_socket, &QTcpSocket::disconnected, this, &ZcTimeSyncRequest::onClosed);
    // An error while connecting counts as a connect failure. After that it is handled like a
    // close, so the reply read so far decides the outcome.
    connect(m_socket, &QAbstractSocket::errorOccurred, this, [this] {
        if (m_stage == Connecting)
            fail(tr("Cannot connect to the time service on port %1.").arg(m_servicePort));
        else
            onClosed();
    });
    // This deadline covers both connecting and the owner check; checkOwner replaces it with
    // ReplyMsecs once the request is sent.
    m_deadline.start(ConnectMsecs);
    m_socket->connectToHost(QHostAddress(QHostAddress::LocalHost), servicePort, QIODevice::ReadWrite);
}

void ZcTimeSyncRequest::onConnected()
{
    m_stage = Checking;
    m_ownerCheck.start(m_ownerCheckDelay);
}

// While the service is down any local user may listen on its port, and hand
// the port on once he holds a connection: only the far end of this very
// connection counts. The connection's deadline bounds the asking.
void ZcTimeSyncRequest::checkOwner()
{
    uid_t owner = 0;
    if (ZcSocketOwner::find(m_socket->peerAddress(), m_socket->peerPort(), m_socket->localAddress(),
                            m_socket->localPort(), &owner)
        != ZcSocketOwner::Found) {
        // Any result other than Found retries after OwnerRetryMsecs until the deadline fires.
        m_ownerCheck.start(OwnerRetryMsecs);
        return;
    }
    if (owner != 0 && owner != ::getuid()) {
        fail(tr("The time service on port %1 belongs to user %2 and is not trusted.").arg(m_servicePort).arg(owner));
        return;
    }
    // Whatever came before the request is no answer to it.
    m_socket->skip(m_socket->bytesAvailable());
    m_stage = Sent;
    m_socket->write(m_request);
    m_socket->flush();
    m_deadline.start(ReplyMsecs);
}

void ZcTimeSyncRequest::onReadyRead()
{
    // Nothing the far end says before the request went out is an answer: it is dropped.
    if (m_stage != Sent) {
        m_socket->skip(m_socket->bytesAvailable());
        return;
    }
    // Reads at most one byte past the length of "OK", so a longer reply shows up after 3 bytes.
    m_reply += m_socket->read(kAccepted.size() + 1 - m_reply.size());
    if (m_reply.size() < kAccepted.size())
        return;
    // Only "OK" with nothing more pending succeeds; "NO" or "OKX" fail.
    if (m_reply == kAccepted && m_socket->bytesAvailable() == 0)
        finish(true);
    else
        fail(tr("The time service on port %1 gave an unexpected answer.").arg(m_servicePort));
}

void ZcTimeSyncRequest::onClosed()
{
    // A close after a complete "OK" still counts as success; finish ignores it if onReadyRead
    // already finished the run.
    if (m_stage == Sent && m_reply == kAccepted)
        finish(true);
    else if (m_reply.isEmpty())
        fail(tr("The time service on port %1 closed the connection without an answer.").arg(m_servicePort));
    else
        fail(tr("The time service on port %1 gave an unexpected answer.").arg(m_servicePort));
}

void ZcTimeSyncRequest::onDeadline()
{
    switch (m_stage) {
    case Connecting:
        fail(tr("The time service on port %1 did not accept the connection in time.").arg(m_servicePort));
        break;
    case Checking:
        fail(tr("Cannot tell who runs the time service on port %1.").arg(m_servicePort));
        break;
    case Sent:
        fail(tr("The time service on port %1 did not answer in time.").arg(m_servicePort));
        break;
    }
}

void ZcTimeSyncRequest::fail(const QString& reason)
{
    // Only a failure during a running request is recorded; finish then clears m_running, so later
    // calls change nothing.
    if (m_running)
        m_error = reason;
    finish(false);
}

void ZcTimeSyncRequest::finish(bool synchronized)
{
    if (!m_running)
        return;
    m_running = false;
    m_deadline.stop();
    m_ownerCheck.stop();
    if (m_socket) {
        // Disconnecting before abort keeps the abort's own disconnected and error signals from
        // re-entering onClosed.
        m_socket->disconnect(this);
        m_socket->abort();
    }
    emit finished(synchronized);
}
