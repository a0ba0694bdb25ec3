/*
 * Runs one ZcNtpClient query on a worker thread and turns its progress and error into
 * ZcNtpProcessEvent posts to the receiver, on a 0 to 100 scale. The client is a member created on
 * the owner's thread, so its signals, emitted from run, reach these slots queued on that thread.
 * run keeps the thread alive until a slot sets m_done after the final event.
 */
#include "zcntpprocessingthread.h"

#include "zcntpprocessevent.h"

#include <QCoreApplication>

namespace {
const int kMaximum = 100;
}

ZcNtpProcessingThread::ZcNtpProcessingThread(QObject* receiver, const QString& host, int port)
    : QThread(receiver), m_receiver(receiver), m_host(host), m_port(port)
{
    connect(&m_client, &ZcNtpClient::error, this, &ZcNtpProcessingThread::onClientError);
    connect(&m_client, &ZcNtpClient::stateChanged, this, &ZcNtpProcessingThread::onClientStateChanged);
}

ZcNtpProcessingThread::~ZcNtpProcessingThread()
{
    // Abort comes first so the query ends within a slice. m_done then releases run's loop, and
    // wait joins the thread before the members are destroyed.
    m_client.abort();
    m_done = true;
    wait();
}

void ZcNtpProcessingThread::run()
{
    m_client.query(m_host, m_result, quint16(m_port));
    // Spinning until a slot sets m_done means finished() is emitted only after the last event was
    // posted.
    while (!m_done)
        QThread::usleep(200);
}

QDateTime ZcNtpProcessingThread::serverTime() const
{
    // The local clock now plus the measured offset, so the value keeps advancing after the query.
    return ZcNtpTime::currentTime().addSeconds(m_result.offset).toDateTime();
}

void ZcNtpProcessingThread::onClientError(const QString& errorMessage)
{
    QCoreApplication::postEvent(m_receiver,
                                new ZcNtpProcessEvent(ZcNtpProcessEvent::ErrorValue, kMaximum, errorMessage));
    m_done = true;
}

void ZcNtpProcessingThread::onClientStateChanged(int state)
{
    int value = 0;
    QString text;
    switch (state) {
    case ZcNtpClient::ConnectingState:
        value = 5;
        text = tr("Connecting to NTP server...");
        break;
    case ZcNtpClient::ConnectedState:
        value = 30;
        text = tr("Connected");
        break;
    case ZcNtpClient::ReadingState:
        value = 60;
        text = tr("Read server time...");
        break;
    case ZcNtpClient::ProcessingState:
        value = 90;
        text = tr("Processing...");
        break;
    case ZcNtpClient::CompleteState:
        value = kMaximum;
        text = tr("Complete");
        break;
    default:
        return;
    }
    QCoreApplication::postEvent(m_receiver, new ZcNtpProcessEvent(value, kMaximum, text));
    // Only Complete or an error ends the wait.
    if (state == ZcNtpClient::CompleteState)
        m_done = true;
}
