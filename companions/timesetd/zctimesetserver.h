#ifndef ZCTIMESETSERVER_H
#define ZCTIMESETSERVER_H

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTcpServer>

class QTcpSocket;

// The local time-setting service: on 127.0.0.1 it takes "SYNC", a host, "-$-"
// and a port, queries that NTP server with the program's client and sets the
// system clock from it, which it may only with CAP_SYS_TIME; "OK" goes back
// only when the clock was set (in a dry run: when the query succeeded).
// Anything else closes the connection without an answer.
class ZcTimeSetServer : public QObject
{
    Q_OBJECT

public:
    // The longest request: "SYNC", 253 host bytes, "-$-" and 5 digits.
    static constexpr int MaxRequestBytes = 4 + 253 + 3 + 5;

    explicit ZcTimeSetServer(bool dryRun, QObject* parent = nullptr);

    bool listen(quint16 port);
    quint16 port() const { return m_server.serverPort(); }

    // The host and port of a request; false for anything but a valid request.
    static bool parseRequest(const QByteArray& request, QString* host, quint16* port);

private:
    void onNewConnection();
    void serve(QTcpSocket* peer, const QByteArray& request);

    bool m_dryRun;
    QTcpServer m_server;
};

#endif
