#ifndef ZCTIMESYNCREQUEST_H
#define ZCTIMESYNCREQUEST_H

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>

class QTcpSocket;

// One request to the local time-setting service: "SYNC", the host, "-$-" and
// the port, back to back. The exchange runs on the event loop; finished(true)
// only for the exact two-byte reply "OK" (what came before the request is
// dropped). Before a byte goes out, the kernel
// is asked who holds the far end of this very connection: only a service of
// root or of this process's user is told anything. Until the service has
// taken the connection the kernel names no owner; it is asked again, briefly,
// until the connection's deadline. One request per object; deleting it
// drops the request without finished().
class ZcTimeSyncRequest : public QObject
{
    Q_OBJECT

public:
    static constexpr quint16 DefaultServicePort = 30778;
    static constexpr int ConnectMsecs = 3000;
    static constexpr int ReplyMsecs = 5000;
    static constexpr int MaxHostLength = 253;
    // Between two questions about the far end's owner.
    static constexpr int OwnerRetryMsecs = 25;

    explicit ZcTimeSyncRequest(QObject* parent = nullptr);
    ~ZcTimeSyncRequest() override;

    // A DNS name or an IP literal, ASCII, at most 253 characters, without the
    // request's separator "-$-".
    static bool isValidHost(const QString& host);
    // Decimal digits only, 1..5 of them.
    static bool isValidPortText(const QString& port);
    // The request's bytes; empty when the host or the port is refused.
    static QByteArray request(const QString& host, const QString& port);

    void start(const QString& host, const QString& port, quint16 servicePort = DefaultServicePort);
    bool isRunning() const { return m_running; }
    // Why the request failed, for the user; empty while it runs and when it
    // succeeded.
    QString errorString() const { return m_error; }
    // The far end's owner is first asked about this long after connecting
    // (0, the default: as soon as the event loop runs again).
    void setOwnerCheckDelay(int msecs) { m_ownerCheckDelay = msecs; }

signals:
    void finished(bool synchronized);

private:
    enum ZeStage { Connecting, Checking, Sent };

    void onConnected();
    void checkOwner();
    void onReadyRead();
    void onClosed();
    void onDeadline();
    void fail(const QString& reason);
    void finish(bool synchronized);

    QTcpSocket* m_socket = nullptr;
    QTimer m_deadline;
    QTimer m_ownerCheck;
    QByteArray m_request;
    QByteArray m_reply;
    QString m_error;
    ZeStage m_stage = Connecting;
    quint16 m_servicePort = 0;
    int m_ownerCheckDelay = 0;
    bool m_running = false;
};

#endif
