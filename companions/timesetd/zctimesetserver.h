#ifndef ZCTIMESETSERVER_H
#define ZCTIMESETSERVER_H

#include "zcrefusallog.h"
#include "zctimesetrequest.h"
#include "zctrustedcallers.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QHash>
#include <QObject>
#include <QString>
#include <QTcpServer>
#include <QThreadPool>

class QTcpSocket;
struct ZsNtpResult;

// The local time-setting service: on 127.0.0.1 it takes "SYNC", a host, "-$-"
// and a port, queries that NTP server with the program's client and sets the
// system clock from it, which it may only with CAP_SYS_TIME; "OK" goes back
// only when the clock was set (in a dry run: when it would have been).
// Anything else closes the connection without an answer.
//
// Only trusted callers are served: the kernel names the user of the calling
// socket, and anyone else is closed on before a byte is read (and logged
// about once a minute per user however often they call). The work is
// bounded: a few connections are open at once, a few queries run on a fixed
// pool of threads, and each connection is answered or closed within the wait
// of the Sync page; an answer that comes later sets nothing.
class ZcTimeSetServer : public QObject
{
    Q_OBJECT

public:
    static constexpr int MaxRequestBytes = ZcTimeSetRequest::MaxBytes;
    static constexpr int MaxQueries = 8;
    static constexpr int MaxConnections = 32;

    // maxStepSeconds 0: any step is taken.
    ZcTimeSetServer(const ZcTrustedCallers& callers, bool dryRun, qint64 maxStepSeconds, QObject* parent = nullptr);

    // Refusals of callers are told at most once an interval per user.
    void setRefusalLogIntervalMsecs(int msecs) { m_refusals.setIntervalMsecs(msecs); }
    bool listen(quint16 port);
    quint16 port() const { return m_server.serverPort(); }

private:
    struct ZsConnection
    {
        QTcpSocket* socket = nullptr;
        uid_t uid = 0;
        QByteArray request;
        QDeadlineTimer deadline;
    };

    void startPool();
    void pauseAccepting(const QString& reason);
    void onNewConnection();
    void admit(QTcpSocket* peer, uid_t uid);
    // False when the request so far is refused (and the connection dropped).
    bool readRequest(quint64 id);
    void serve(quint64 id);
    void finish(quint64 id, const QString& server, bool answered, const ZsNtpResult& result,
                const QString& error);
    void expire(quint64 id);
    static void drop(QTcpSocket* peer);

    ZcTrustedCallers m_callers;
    bool m_dryRun;
    qint64 m_maxStepSeconds;
    QTcpServer m_server;
    ZcRefusalLog m_refusals;
    QHash<quint64, ZsConnection> m_connections;
    quint64 m_lastId = 0;
    bool m_paused = false;
    // Last: waited for before the rest goes.
    QThreadPool m_pool;
};

#endif
