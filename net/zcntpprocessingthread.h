#ifndef ZCNTPPROCESSINGTHREAD_H
#define ZCNTPPROCESSINGTHREAD_H

#include "zcntpclient.h"
#include "zsntpresult.h"

#include <QDateTime>
#include <QString>
#include <QThread>

#include <atomic>

// One NTP query on a worker thread. The client's progress and error reach
// this object on the GUI thread and go on to the receiver as
// ZcNtpProcessEvent; run() returns only after the final event was posted,
// so finished() always follows it. Destroying the object mid-query cuts the
// query short and waits for the thread.
class ZcNtpProcessingThread : public QThread
{
    Q_OBJECT

public:
    ZcNtpProcessingThread(QObject* receiver, const QString& host, int port);
    ~ZcNtpProcessingThread() override;

    // The server's present in local time; meaningful after a successful query.
    QDateTime serverTime() const;
    const ZsNtpResult& result() const { return m_result; }

protected:
    void run() override;

private slots:
    void onClientError(const QString& errorMessage);
    void onClientStateChanged(int state);

private:
    QObject* m_receiver;
    QString m_host;
    int m_port;
    ZcNtpClient m_client;
    ZsNtpResult m_result;
    std::atomic<bool> m_done{false};
};

#endif
