/*
 * Mirrors a time-sync schedule on the Sync page and queries the chosen NTP server for its time.
 * build() fills the form from the schedule and wires both ways: control changes go to the
 * schedule, and schedule signals come back into the controls under signal blockers so they do not
 * echo. The combo box's model is the schedule's server list, so edits and removals made through
 * the box change that list. Each time query gets a fresh worker thread plus an event filter on the
 * page's widget, which drives the progress bar and status label and sets the success flag; the
 * thread's end then hands the server's offset to the time frame. build() must run before any slot
 * that touches the form.
 */
#include "zcsyncpage.h"

#include "zcdatetimeframe.h"
#include "zclazyiconengine.h"
#include "zcnotificationqueue.h"
#include "zcntpprocesseventfilter.h"
#include "zcntpprocessingthread.h"
#include "zcntpserversettingsdialog.h"
#include "zctimesource.h"
#include "zcsyncpageform.h"
#include "zctimesyncschedule.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QToolButton>

namespace {
// The standard NTP port, used when an item carries no numeric port and as the add dialog's
// default.
const int kDefaultNtpPort = 123;
const QColor kErrorColor(204, 102, 102);
}

ZcSyncPage::ZcSyncPage(ZcTimeSyncSchedule* schedule, QObject* parent)
    : ZaSettingsPage(parent), ui(new Ui::ZcSyncPage), m_schedule(schedule)
{
    setObjectName(QStringLiteral("syncPage"));
}

QIcon ZcSyncPage::icon() const
{
    return ZcLazyIconEngine::icon(QStringLiteral(":/Images/SyncIcon_48.png"));
}

QString ZcSyncPage::title() const
{
    return QCoreApplication::translate("ZcMainWindow", "Sync");
}

void ZcSyncPage::retranslate()
{
    ui->retranslateUi();
}

void ZcSyncPage::shown()
{
    refreshNtpTime();
}

QWidget* ZcSyncPage::build()
{
    ui->setupUi();
    ZcTimeSyncSchedule* schedule = m_schedule;
    ui->ntpServersComboBox->setModel(schedule->servers());
    ui->ntpServersComboBox->setCurrentIndex(schedule->currentServer());
    ui->autoSynchronizeSpinBox->setValue(schedule->minutes());
    showAutomatic(schedule->isAutomatic());
    // A synchronised clock shows the server's time again.
    connect(schedule, &ZcTimeSyncSchedule::synchronizeFinished, this, [this](bool synchronized) {
        if (synchronized)
            refreshNtpTime();
    });
    // Without the blocker, setting the index would emit currentIndexChanged and call
    // setCurrentServer back with the row just received.
    connect(schedule, &ZcTimeSyncSchedule::currentServerChanged, ui->ntpServersComboBox, [this](int row) {
        const QSignalBlocker blocker(ui->ntpServersComboBox);
        ui->ntpServersComboBox->setCurrentIndex(row);
    });
    connect(schedule, &ZcTimeSyncSchedule::automaticChanged, this, &ZcSyncPage::showAutomatic);
    // Same guard for the spin box: valueChanged would otherwise call setMinutes again.
    connect(schedule, &ZcTimeSyncSchedule::minutesChanged, ui->autoSynchronizeSpinBox, [this](int minutes) {
        const QSignalBlocker blocker(ui->autoSynchronizeSpinBox);
        ui->autoSynchronizeSpinBox->setValue(minutes);
    });
    connect(ui->refreshNtpTimeToolButton, &QToolButton::clicked, this, &ZcSyncPage::refreshNtpTime);
    connect(ui->syncPushButton, &QPushButton::clicked, this, &ZcSyncPage::synchronize);
    connect(ui->ntpServerAddPushButton, &QPushButton::clicked, this, &ZcSyncPage::addServer);
    connect(ui->ntpServerEditPushButton, &QPushButton::clicked, this, &ZcSyncPage::editServer);
    connect(ui->ntpServerRemovePushButton, &QPushButton::clicked, this, &ZcSyncPage::removeServer);
    connect(ui->ntpServersComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this](int row) {
        m_schedule->setCurrentServer(row);
    });
    connect(ui->autoSynchronizeCheckBox, &QCheckBox::toggled, this, [this](bool on) {
        m_schedule->setAutomatic(on);
        // The interval can be edited only while automatic sync is on; showAutomatic keeps the same
        // rule for changes coming from the schedule.
        ui->autoSynchronizeSpinBox->setEnabled(on);
    });
    connect(ui->autoSynchronizeSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), m_schedule,
            &ZcTimeSyncSchedule::setMinutes);
    // The returned tab is the page's widget, the parent of the thread and filter made later.
    return ui->synchronizeTab;
}

void ZcSyncPage::showAutomatic(bool on)
{
    {
        // The blocker keeps the toggled handler from calling setAutomatic back; the spin box is
        // still enabled or disabled below.
        const QSignalBlocker blocker(ui->autoSynchronizeCheckBox);
        ui->autoSynchronizeCheckBox->setChecked(on);
    }
    ui->autoSynchronizeSpinBox->setEnabled(on);
}

ZcSyncPage::~ZcSyncPage()
{
    // A query still running is cut short and waited for.
    delete ntpQueryThread.data();
    delete ui;
}

void ZcSyncPage::refreshNtpTime()
{
    // Only one query at a time: a refresh while one runs is ignored.
    if (ntpQueryThread && ntpQueryThread->isRunning())
        return;
    // Drops the previous, finished thread; if the widget already destroyed it, the pointer is null
    // and nothing is deleted.
    delete ntpQueryThread.data();

    bool isNumber = false;
    // An item without numeric port data gives toInt() == 0 with isNumber false, so port becomes
    // 123.
    int port = ui->ntpServersComboBox->currentData(Qt::UserRole).toInt(&isNumber);
    if (!isNumber)
        port = kDefaultNtpPort;
    ntpQueryThread = new ZcNtpProcessingThread(widget(), ui->ntpServersComboBox->currentText(), port);

    // Only one filter may drive the progress bar, so the previous one is removed and deleted
    // first.
    if (ntpEventFilter) {
        widget()->removeEventFilter(ntpEventFilter);
        delete ntpEventFilter.data();
    }
    // Reset before the new filter receives the flag's address; the filter sets it on success.
    ntpQuerySucceeded = false;
    ntpEventFilter = new ZcNtpProcessEventFilter(ui->ntpSyncProgressBar, ui->ntpSyncStatusLabel,
                                                 &ntpQuerySucceeded, widget());
    widget()->installEventFilter(ntpEventFilter);
    // finished is emitted on the worker thread, so the slot is queued onto the page's thread.
    connect(ntpQueryThread, &QThread::finished, this, &ZcSyncPage::onNtpThreadFinished);
    ntpQueryThread->start(QThread::InheritPriority);
}

void ZcSyncPage::onNtpThreadFinished()
{
    // No offset is shown when the query failed or the thread is gone.
    if (!ntpQuerySucceeded || !ntpQueryThread)
        return;
    // Whole date-times: near midnight the server's frame keeps the right date.
    const qint64 offset = ZcTimeSource::now().msecsTo(ntpQueryThread->serverTime());
    // The offset is in milliseconds and positive when the server is ahead: local 12:00:00.000 and
    // server 12:00:01.500 give 1500.
    static_cast<ZcDateTimeFrame*>(ui->ntpServerTimeFrame)->setOffset(offset);
}

void ZcSyncPage::setServicePort(quint16 port)
{
    m_schedule->setServicePort(port);
}

void ZcSyncPage::synchronize()
{
    m_schedule->synchronize();
}

void ZcSyncPage::addServer()
{
    // A full list takes no more: told before anything is typed.
    if (m_schedule->isServersFull()) {
        tellServersFull();
        return;
    }
    ZcNtpServerSettingsDialog dialog(QString(), kDefaultNtpPort, widget()->window());
    if (dialog.exec() == QDialog::Accepted) {
        // The new server is the last row, so it is selected; a false return means the schedule's
        // list filled up.
        if (m_schedule->addServer(dialog.server(), dialog.port()))
            ui->ntpServersComboBox->setCurrentIndex(ui->ntpServersComboBox->count() - 1);
        else
            tellServersFull();
    }
    // Removal is allowed only while more than one server remains.
    ui->ntpServerRemovePushButton->setEnabled(ui->ntpServersComboBox->count() > 1);
}

void ZcSyncPage::tellServersFull()
{
    ZcNotificationQueue::instance()->post(
        tr("Can't add"),
        tr("The list holds at most %1 NTP servers. Remove one to add another.")
            .arg(int(ZcTimeSyncSchedule::MaximumServers)),
        QIcon(), kErrorColor, false, false);
}

void ZcSyncPage::editServer()
{
    const int index = ui->ntpServersComboBox->currentIndex();
    bool isNumber = false;
    const int port = ui->ntpServersComboBox->itemData(index, Qt::UserRole).toInt(&isNumber);
    // An empty box (index -1) or an item without a numeric port leaves nothing to edit.
    if (index == -1 || !isNumber)
        return;
    ZcNtpServerSettingsDialog dialog(ui->ntpServersComboBox->itemText(index), port, widget()->window());
    if (dialog.exec() != QDialog::Accepted)
        return;
    ui->ntpServersComboBox->setItemText(index, dialog.server());
    ui->ntpServersComboBox->setItemData(index, dialog.port(), Qt::UserRole);
}

void ZcSyncPage::removeServer()
{
    // The last server is never removed; its button is disabled as well.
    if (ui->ntpServersComboBox->count() == 1) {
        ui->ntpServerRemovePushButton->setEnabled(false);
        ZcNotificationQueue::instance()->post(tr("Can't delete"), tr("Can't delete last NTP server record"), QIcon(),
                                              kErrorColor, false, false);
        return;
    }
    const int index = ui->ntpServersComboBox->currentIndex();
    if (index == -1)
        return;
    // Removing the current row makes the box select another, whose currentIndexChanged updates the
    // schedule's current server.
    ui->ntpServersComboBox->removeItem(index);
}
