#ifndef ZCUPDATECHECKER_H
#define ZCUPDATECHECKER_H

#include <QString>
#include <QThread>

// One check for a newer build on a worker thread: asks the web host for its
// version page and emits newVersion when the reply, read until the peer closes
// or the deadline (at most 64 bytes), is a plain decimal number above the
// program's build, white space around it aside. requestInterruption() cuts the waits short.
class ZcUpdateChecker : public QThread
{
    Q_OBJECT

public:
    static constexpr int BuildNumber = 2180;
    static constexpr int WaitMsecs = 30000;
    static constexpr int MaxReplyBytes = 64;

    ZcUpdateChecker(const QString& host, quint16 port, QObject* parent = nullptr);

    // The request's bytes for a host.
    static QByteArray request(const QString& host);
    // The newest build a reply names (its trimmed text), or 0 when it names none.
    static int newestBuild(const QByteArray& reply);

    void setWaitMsecs(int msecs) { m_waitMsecs = msecs; }

signals:
    void newVersion(int newestBuild);

protected:
    void run() override;

private:
    QString m_host;
    quint16 m_port;
    int m_waitMsecs = WaitMsecs;
};

#endif
