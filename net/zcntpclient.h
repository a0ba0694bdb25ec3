#ifndef ZCNTPCLIENT_H
#define ZCNTPCLIENT_H

#include "zsntpresult.h"

#include <QList>
#include <QObject>
#include <QString>

#include <atomic>

class QHostAddress;

// One blocking SNTP exchange over UDP on the calling thread. Progress goes out
// through stateChanged, a failure through error (translated) just before
// query returns false. abort() may be called from any thread: it cuts the
// waits short and the query ends as if they had run out.
// The request's transmit field carries random bits; a reply is believed only
// when it echoes them, comes from a synchronised server (leap indicator not 3,
// version 1 to 4, server mode, stratum 1 to 15) with both of its times set,
// and its round trip is neither negative nor longer than the wait. Other
// datagrams are passed over while the wait lasts.
class ZcNtpClient : public QObject
{
    Q_OBJECT

public:
    enum ZeState {
        ConnectingState = 1,
        ConnectedState = 2,
        ReadingState = 3,
        ProcessingState = 4,
        CompleteState = 5
    };

    static constexpr int PacketSize = 48;
    static constexpr int ReadBufferSize = 68;

    explicit ZcNtpClient(QObject* parent = nullptr);

    bool query(const QString& host, ZsNtpResult& result, quint16 port = 123);

    int timeout() const { return m_timeout; }
    void setTimeout(int msecs) { m_timeout = msecs; }
    void setLocalAddress(const QString& address) { m_localAddress = address; }
    void setProxy(const QString& host, quint16 port, const QString& user, const QString& password);
    void abort();

    // Sets the system clock to time (UTC, in the era nearest the local clock)
    // when this process may (CAP_SYS_TIME).
    static bool setSystemTime(const ZcNtpTime& time);
    // The address a query goes to of those a host name has: the first IPv4 one.
    static QHostAddress preferredAddress(const QList<QHostAddress>& addresses);

signals:
    void error(const QString& errorMessage);
    void stateChanged(int state);

private:
    bool resolve(const QString& host, QHostAddress* address);
    bool fail(const char* message);

    int m_timeout = 5000;
    bool m_useProxy = false;
    QString m_proxyHost;
    quint16 m_proxyPort = 1080;
    QString m_localAddress;
    QString m_proxyUser;
    QString m_proxyPassword;
    std::atomic<bool> m_aborted{false};
};

#endif
