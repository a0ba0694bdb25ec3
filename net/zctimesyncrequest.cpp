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
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, [this] { finish(false); });
}

ZcTimeSyncRequest::~ZcTimeSyncRequest()
{
    delete m_socket;
}

bool ZcTimeSyncRequest::isValidHost(const QString& host)
{
    if (host.isEmpty() || host.size() > MaxHostLength || host.contains(QLatin1String(kSeparator)))
        return false;
    for (const QChar c : host) {
        if (c.unicode() > 0x7f)
            return false;
    }
    QHostAddress literal;
    if (literal.setAddress(host))
        return true;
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
    return kCommand + host.toLatin1() + kSeparator + port.toLatin1();
}

void ZcTimeSyncRequest::start(const QString& host, const QString& port, quint16 servicePort)
{
    if (m_running)
        return;
    m_running = true;
    m_request = request(host, port);
    if (m_request.isEmpty()) {
        // Refused before anything goes out; still reported from the event loop.
        QMetaObject::invokeMethod(this, [this] { finish(false); }, Qt::QueuedConnection);
        return;
    }
    m_socket = new QTcpSocket();
    connect(m_socket, &QTcpSocket::connected, this, &ZcTimeSyncRequest::onConnected);
    connect(m_socket, &QTcpSocket::readyRead, this, &ZcTimeSyncRequest::onReadyRead);
    connect(m_socket, &QTcpSocket::disconnected, this, [this] { finish(m_reply == kAccepted); });
    connect(m_socket, &QAbstractSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
        if (error == QAbstractSocket::RemoteHostClosedError)
            finish(m_reply == kAccepted);
        else
            finish(false);
    });
    m_deadline.start(ConnectMsecs);
    m_socket->connectToHost(QHostAddress(QHostAddress::LocalHost), servicePort, QIODevice::ReadWrite);
}

void ZcTimeSyncRequest::onConnected()
{
    // While the service is down any local user may listen on its port.
    uid_t owner = 0;
    const quint16 servicePort = m_socket->peerPort();
    if (ZcSocketOwner::findListener(m_socket->peerAddress(), servicePort, &owner) != ZcSocketOwner::Found) {
        m_error = tr("Cannot tell who runs the time service on port %1.").arg(servicePort);
        finish(false);
        return;
    }
    if (owner != 0 && owner != ::getuid()) {
        m_error = tr("The time service on port %1 belongs to user %2 and is not trusted.")
                      .arg(servicePort)
                      .arg(owner);
        finish(false);
        return;
    }
    m_socket->write(m_request);
    m_socket->flush();
    m_deadline.start(ReplyMsecs);
}

void ZcTimeSyncRequest::onReadyRead()
{
    m_reply += m_socket->read(kAccepted.size() + 1 - m_reply.size());
    if (m_reply.size() >= kAccepted.size())
        finish(m_reply == kAccepted && m_socket->bytesAvailable() == 0);
}

void ZcTimeSyncRequest::finish(bool synchronized)
{
    if (!m_running)
        return;
    m_running = false;
    m_deadline.stop();
    if (m_socket) {
        m_socket->disconnect(this);
        m_socket->abort();
    }
    emit finished(synchronized);
}
