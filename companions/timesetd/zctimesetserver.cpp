#include "zctimesetserver.h"

#include "zcntpclient.h"
#include "zcsocketowner.h"
#include "zctimesetrequest.h"
#include "zctimesource.h"
#include "zctimesyncrequest.h"

#include <QHostAddress>
#include <QHostInfo>
#include <QRunnable>
#include <QSemaphore>
#include <QTcpSocket>
#include <QTextStream>
#include <QTimer>

#include <memory>

namespace {
// A request is whole once nothing more came for this long.
const int kQuietMsecs = 200;
// From acceptance, the request, the query and the answer take at most this
// long: the Sync page waits ZcTimeSyncRequest::ReplyMsecs once it has sent the
// request, which it does only after the service took the connection.
const int kAnswerMsecs = ZcTimeSyncRequest::ReplyMsecs - 1000;
// Kept back from the query's wait for setting the clock and answering.
const int kSettleMsecs = 250;
// Accepting pauses this long when the process runs out of descriptors.
const int kAcceptPauseMsecs = 500;

void log(const QString& line)
{
    QTextStream(stderr) << "timesetd: " << line << "\n";
}
}

ZcTimeSetServer::ZcTimeSetServer(const ZcTrustedCallers& callers, bool dryRun, qint64 maxStepSeconds,
                                 QObject* parent)
    : QObject(parent), m_callers(callers), m_dryRun(dryRun), m_maxStepSeconds(maxStepSeconds)
{
    startPool();
    connect(&m_refusals, &ZcRefusalLog::line, this, [](const QString& line) { log(line); });
    connect(&m_server, &QTcpServer::newConnection, this, &ZcTimeSetServer::onNewConnection);
    connect(&m_server, &QTcpServer::acceptError, this,
            [this](QAbstractSocket::SocketError) { pauseAccepting(m_server.errorString()); });
}

// Every thread of the pool is made now and kept: a thread made later needs
// descriptors for its event loop, and without them the toolkit aborts.
void ZcTimeSetServer::startPool()
{
    m_pool.setExpiryTimeout(-1);
    m_pool.setMaxThreadCount(MaxQueries);
    // Each waits until all have a thread of their own.
    auto started = std::make_shared<QSemaphore>();
    auto go = std::make_shared<QSemaphore>();
    for (int i = 0; i < MaxQueries; ++i) {
        m_pool.start(QRunnable::create([started, go] {
            started->release();
            go->acquire();
        }));
    }
    started->acquire(MaxQueries);
    go->release(MaxQueries);
}

bool ZcTimeSetServer::listen(quint16 port)
{
    return m_server.listen(QHostAddress(QHostAddress::LocalHost), port);
}

// Out of descriptors, accepting stops for a while instead of spinning.
void ZcTimeSetServer::pauseAccepting(const QString& reason)
{
    if (m_paused)
        return;
    m_paused = true;
    log(QStringLiteral("accepting pauses: %1").arg(reason));
    m_server.pauseAccepting();
    QTimer::singleShot(kAcceptPauseMsecs, this, [this] {
        m_paused = false;
        m_server.resumeAccepting();
    });
}

void ZcTimeSetServer::drop(QTcpSocket* peer)
{
    peer->abort();
    peer->deleteLater();
}

void ZcTimeSetServer::onNewConnection()
{
    while (QTcpSocket* peer = m_server.nextPendingConnection()) {
        uid_t uid = 0;
        const ZcSocketOwner::ZeLookup owner = ZcSocketOwner::find(peer->peerAddress(), peer->peerPort(),
                                                                  peer->localAddress(), peer->localPort(), &uid);
        if (owner == ZcSocketOwner::NoDescriptor) {
            drop(peer);
            pauseAccepting(QStringLiteral("out of file descriptors"));
        } else if (owner == ZcSocketOwner::NotFound) {
            m_refusals.refusedUnknown();
            drop(peer);
        } else if (!m_callers.trusts(uid)) {
            m_refusals.refusedUser(uid);
            drop(peer);
        } else if (m_connections.size() >= MaxConnections) {
            log(QStringLiteral("busy: closed a connection of uid %1").arg(uid));
            drop(peer);
        } else {
            admit(peer, uid);
        }
    }
}

void ZcTimeSetServer::admit(QTcpSocket* peer, uid_t uid)
{
    const quint64 id = ++m_lastId;
    ZsConnection& connection = m_connections[id];
    connection.socket = peer;
    connection.uid = uid;
    connection.deadline = QDeadlineTimer(kAnswerMsecs);
    // Whatever comes after the request stays in the kernel.
    peer->setReadBufferSize(MaxRequestBytes + 1);
    connect(peer, &QObject::destroyed, this, [this, id] { m_connections.remove(id); });
    connect(peer, &QTcpSocket::disconnected, peer, &QObject::deleteLater);
    auto* quiet = new QTimer(peer);
    quiet->setSingleShot(true);
    quiet->setInterval(kQuietMsecs);
    connect(peer, &QTcpSocket::readyRead, quiet, [this, id, quiet] {
        if (readRequest(id))
            quiet->start();
    });
    connect(quiet, &QTimer::timeout, this, [this, id] { serve(id); });
    QTimer::singleShot(kAnswerMsecs, peer, [this, id] { expire(id); });
}

bool ZcTimeSetServer::readRequest(quint64 id)
{
    ZsConnection& connection = m_connections[id];
    QByteArray& request = connection.request;
    request += connection.socket->read(MaxRequestBytes + 1 - request.size());
    if (!ZcTimeSetRequest::isPrintableAscii(request)) {
        log(QStringLiteral("refused uid %1: a byte outside printable ASCII").arg(connection.uid));
    } else if (request.size() > MaxRequestBytes) {
        log(QStringLiteral("refused uid %1: a request over %2 bytes").arg(connection.uid).arg(MaxRequestBytes));
    } else {
        return true;
    }
    drop(connection.socket);
    return false;
}

void ZcTimeSetServer::serve(quint64 id)
{
    ZsConnection& connection = m_connections[id];
    connection.socket->disconnect(connection.socket, &QTcpSocket::readyRead, nullptr, nullptr);
    QString host;
    quint16 port = 0;
    if (!ZcTimeSetRequest::parse(connection.request, &host, &port)) {
        log(QStringLiteral("refused a request of %1 bytes from uid %2").arg(connection.request.size())
                .arg(connection.uid));
        drop(connection.socket);
        return;
    }
    // The query blocks: it runs on the pool, and its answer comes back here.
    const QDeadlineTimer deadline = connection.deadline;
    m_pool.start(QRunnable::create([this, id, host, port, deadline] {
        ZsNtpResult result;
        QString error;
        bool answered = false;
        // The look-up runs on this thread: a slow one holds a pool thread, never more.
        QHostAddress address;
        if (!address.setAddress(host))
            address = ZcNtpClient::preferredAddress(QHostInfo::fromName(host).addresses());
        const qint64 wait = deadline.remainingTime() - kSettleMsecs;
        if (address.isNull()) {
            error = QStringLiteral("host not found");
        } else if (wait <= 0) {
            error = QStringLiteral("no time left");
        } else {
            ZcNtpClient client;
            client.setTimeout(int(wait));
            QObject::connect(&client, &ZcNtpClient::error, [&error](const QString& message) { error = message; });
            answered = client.query(address.toString(), result, port);
        }
        const QString server = QStringLiteral("%1:%2").arg(host).arg(port);
        QMetaObject::invokeMethod(
            this, [this, id, server, answered, result, error] { finish(id, server, answered, result, error); },
            Qt::QueuedConnection);
    }));
}

void ZcTimeSetServer::finish(quint64 id, const QString& server, bool answered, const ZsNtpResult& result,
                             const QString& error)
{
    const auto found = m_connections.constFind(id);
    const bool open = found != m_connections.constEnd();
    // A query that failed says why, whether or not the caller still waits.
    if (!answered || !open || found->deadline.hasExpired()) {
        if (answered)
            log(QStringLiteral("%1 answered after the caller's wait: the clock is left alone").arg(server));
        else
            log(QStringLiteral("no answer from %1: %2").arg(server, error));
        if (open)
            drop(found->socket);
        return;
    }
    QTcpSocket* peer = found->socket;
    const ZcNtpTime target = ZcNtpTime::currentTime().addSeconds(result.offset);
    const qint64 targetMsecs = target.toMSecsSinceEpoch();
    const double step = (targetMsecs - ZcTimeSource::currentMSecsSinceEpoch()) / 1000.0;
    const QString facts = QStringLiteral("%1 from %2 (step %3 s, offset %4 s)")
                              .arg(QDateTime::fromMSecsSinceEpoch(targetMsecs, Qt::UTC).toString(Qt::ISODateWithMs),
                                   server, QString::number(step, 'f', 3), QString::number(result.offset, 'f', 3));
    if (m_maxStepSeconds > 0 && qAbs(step) > double(m_maxStepSeconds)) {
        log(QStringLiteral("refused %1: more than --max-step %2 s").arg(facts).arg(m_maxStepSeconds));
        drop(peer);
        return;
    }
    bool set = true;
    if (m_dryRun) {
        log(QStringLiteral("would set the clock to %1 (dry run)").arg(facts));
    } else {
        set = ZcNtpClient::setSystemTime(target);
        log(set ? QStringLiteral("set the clock to %1").arg(facts)
                : QStringLiteral("may not set the clock (CAP_SYS_TIME)"));
    }
    if (set) {
        peer->write("OK");
        peer->flush();
    }
    peer->disconnectFromHost();
}

void ZcTimeSetServer::expire(quint64 id)
{
    const auto found = m_connections.constFind(id);
    if (found == m_connections.constEnd())
        return;
    log(QStringLiteral("closed a connection of uid %1: no answer within the caller's wait").arg(found->uid));
    drop(found->socket);
}
