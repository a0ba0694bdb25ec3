#ifndef ZCTIMESYNCREQUEST_H
#define ZCTIMESYNCREQUEST_H

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>

class QTcpSocket;

// One request to the local time-setting service: "SYNC", the host, "-$-" and
// the port, back to back. The exchange runs on the event loop; finished(true)
// only for the exact two-byte reply "OK". Before a byte goes out, the kernel
// is asked who listens on the service's port: only a service of root or of
// this process's user is told anything. One request per object.
class ZcTimeSyncRequest : public QObject
{
    Q_OBJECT

public:
    static constexpr quint16 DefaultServicePort = 30778;
    static constexpr int ConnectMsecs = 3000;
    static constexpr int ReplyMsecs = 5000;
    static constexpr int MaxHostLength = 253;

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
    // Why the last request was not sent, for the user; empty when it was
    // (or was never started, or its host or port was refused).
    QString errorString() const { return m_error; }

signals:
    void finished(bool synchronized);

private:
    void onConnected();
    void onReadyRead();
    void finish(bool synchronized);

    QTcpSocket* m_socket = nullptr;
    QTimer m_deadline;
    QByteArray m_request;
    QByteArray m_reply;
    QString m_error;
    bool m_running = false;
};

#endif
