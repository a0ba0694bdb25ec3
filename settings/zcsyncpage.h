#ifndef ZCSYNCPAGE_H
#define ZCSYNCPAGE_H

#include "zcntpprocesseventfilter.h"
#include "zcntpprocessingthread.h"

#include <QObject>
#include <QPointer>

class QWidget;
class ZcTimeSyncSchedule;

namespace Ui {
class ZcMainWindow;
}

// What the Sync page does: query the chosen NTP server on a worker thread and
// show its time, keep the server list, ask the local time-setting service to
// set the clock (on the event loop, never blocking it) and repeat that at the
// chosen interval. The server list and the schedule are held by the
// schedule; the page's controls show them. The window is the receiver of the
// query's progress events.
class ZcSyncPage : public QObject
{
    Q_OBJECT

public:
    ZcSyncPage(Ui::ZcMainWindow* form, ZcTimeSyncSchedule* schedule, QWidget* window);
    ~ZcSyncPage() override;

    // The service's TCP port on 127.0.0.1 (30778).
    void setServicePort(quint16 port);
    bool isQuerySucceeded() const { return ntpQuerySucceeded; }
    ZcNtpProcessingThread* queryThread() const { return ntpQueryThread; }

signals:
    void saveRequested();

public slots:
    void refreshNtpTime();
    void synchronize();
    void addServer();
    void editServer();
    void removeServer();

private slots:
    void onNtpThreadFinished();

private:
    void showAutomatic(bool on);

    Ui::ZcMainWindow* ui;
    ZcTimeSyncSchedule* m_schedule;
    QWidget* m_window;
    // Children of the window, which may destroy them first.
    QPointer<ZcNtpProcessingThread> ntpQueryThread;
    QPointer<ZcNtpProcessEventFilter> ntpEventFilter;
    bool ntpQuerySucceeded = false;
};

#endif
