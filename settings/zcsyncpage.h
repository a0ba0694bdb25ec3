#ifndef ZCSYNCPAGE_H
#define ZCSYNCPAGE_H

#include "zasettingspage.h"
#include "zcntpprocesseventfilter.h"
#include "zcntpprocessingthread.h"

#include <QPointer>

class ZcTimeSyncSchedule;

namespace Ui {
class ZcSyncPage;
}

// What the Sync page does: query the chosen NTP server on a worker thread and
// show its time, keep the server list, ask the local time-setting service to
// set the clock (on the event loop, never blocking it) and repeat that at the
// chosen interval. The server list and the schedule are held by the
// schedule; the page's controls show them. The page's widget is the receiver
// of the query's progress events.
class ZcSyncPage : public ZaSettingsPage
{
    Q_OBJECT

public:
    explicit ZcSyncPage(ZcTimeSyncSchedule* schedule, QObject* parent = nullptr);
    ~ZcSyncPage() override;

    // The page's controls, made when the page is built.
    Ui::ZcSyncPage* form() const { return ui; }

    QIcon icon() const override;
    QString title() const override;
    void retranslate() override;
    // Coming to the front, the page fetches the server's time again.
    void shown() override;

    // The service's TCP port on 127.0.0.1 (30778).
    void setServicePort(quint16 port);
    bool isQuerySucceeded() const { return ntpQuerySucceeded; }
    ZcNtpProcessingThread* queryThread() const { return ntpQueryThread; }

public slots:
    void refreshNtpTime();
    void synchronize();
    void addServer();
    void editServer();
    void removeServer();

protected:
    QWidget* build() override;

private slots:
    void onNtpThreadFinished();

private:
    void showAutomatic(bool on);
    void tellServersFull();

    Ui::ZcSyncPage* ui;
    ZcTimeSyncSchedule* m_schedule;
    // Children of the page's widget, which may destroy them first.
    QPointer<ZcNtpProcessingThread> ntpQueryThread;
    QPointer<ZcNtpProcessEventFilter> ntpEventFilter;
    bool ntpQuerySucceeded = false;
};

#endif
