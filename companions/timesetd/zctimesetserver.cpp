#include "zctimesetserver.h"

#include "zcntpclient.h"
#include "zctimesyncrequest.h"

#include <QHostAddress>
#include <QPointer>
#include <QTcpSocket>
#include <QTextStream>
#include <QThread>
#include <QTimer>

#include <memory>

namespace {
// A request is whole once nothing more came for this long.
const int kQuietMsecs = 200;
const int kRequestMsecs = 5000;
const QByteArray kCommand = QByteArrayLiteral("SYNC");
const QByteArray kSeparator = QByteArrayLiteral("-$-");

void log(const QString& line)
{
    QTextStream(stderr) << "timesetd: " << line << "\n";
}
}

ZcTimeSetServer::ZcTimeSetServer(bool dryRun, QObject* parent)
    : QObject(parent), m_dryRun(dryRun)
{
    connect(&m_server, &QTcpServer::newConnection, this, &ZcTimeSetServer::onNewConnection);
}

bool ZcTimeSetServer::listen(quint16 port)
{
    return m_server.listen(QHostAddress(QHostAddress::LocalHost), port);
}

bool ZcTimeSetServer::parseRequest(const QByteArray& request, QString* host, quint16* port)
{
    if (request.size() > MaxRequestBytes || !request.startsWith(kCommand))
        return false;
    const int separator = request.lastIndexOf(kSeparator);
    if (separator < kCommand.size())
        return false;
    const QString hostText = QString::fromLatin1(request.mid(kCommand.size(), separator - kCommand.size()));
    const QString portText = QString::fromLatin1(request.mid(separator + kSeparator.size()));
    if (!ZcTimeSyncRequest::isValidHost(hostText) || !ZcTimeSyncRequest::isValidPortText(portText))
        return false;
    const int number = portText.toInt();
    if (number < 1 || number > 65535)
        return false;
    *host = hostText;
    *port = quint16(number);
    return true;
}

void ZcTimeSetServer::onNewConnection()
{
    while (QTcpSocket* peer = m_server.nextPendingConnection()) {
        connect(peer, &QTcpSocket::disconnected, peer, &QObject::deleteLater);
        auto* quiet = new QTimer(peer);
        quiet->setSingleShot(true);
        auto* buffer = new QByteArray;
        connect(peer, &QObject::destroyed, [buffer] { delete buffer; });
        connect(peer, &QTcpSocket::readyRead, quiet, [peer, quiet, buffer] {
            *buffer += peer->read(MaxRequestBytes + 1 - buffer->size());
            if (buffer->size() > MaxRequestBytes) {
                peer->abort();
                return;
            }
            quiet->start(kQuietMsecs);
        });
        connect(quiet, &QTimer::timeout, this, [this, peer, buffer] {
            peer->disconnect(peer, &QTcpSocket::readyRead, nullptr, nullptr);
            serve(peer, *buffer);
        });
        // A peer that never finishes its request is dropped.
        QTimer::singleShot(kRequestMsecs, peer, [peer, buffer] {
            if (buffer->isEmpty())
                peer->abort();
        });
    }
}

void ZcTimeSetServer::serve(QTcpSocket* peer, const QByteArray& request)
{
    QString host;
    quint16 port = 0;
    if (!parseRequest(request, &host, &port)) {
        log(QStringLiteral("refused a request of %1 bytes").arg(request.size()));
        peer->disconnectFromHost();
        return;
    }
    // The query blocks: it runs on a thread of its own.
    auto result = std::make_shared<ZsNtpResult>();
    auto answered = std::make_shared<bool>(false);
    QThread* query = QThread::create([host, port, result, answered] {
        ZcNtpClient client;
        *answered = client.query(host, *result, port);
    });
    QPointer<QTcpSocket> guarded(peer);
    connect(query, &QThread::finished, this, [this, query, guarded, host, port, result, answered] {
        query->deleteLater();
        bool ok = *answered;
        if (!ok) {
            log(QStringLiteral("no answer from %1:%2").arg(host).arg(port));
        } else if (m_dryRun) {
            log(QStringLiteral("%1:%2 offset %3 s (dry run)").arg(host).arg(port).arg(result->offset, 0, 'f', 3));
        } else {
            ok = ZcNtpClient::setSystemTime(ZcNtpTime::currentTime().addSeconds(result->offset));
            log(ok ? QStringLiteral("clock set from %1:%2").arg(host).arg(port)
                   : QStringLiteral("may not set the clock (CAP_SYS_TIME)"));
        }
        if (!guarded)
            return;
        if (ok) {
            guarded->write("OK");
            guarded->flush();
        }
        guarded->disconnectFromHost();
    });
    query->start();
}
