#include "zcsyncpage.h"

#include "zcdatetimeframe.h"
#include "zcmainwindowform.h"
#include "zcnotificationqueue.h"
#include "zcntpprocesseventfilter.h"
#include "zcntpprocessingthread.h"
#include "zcntpserversettingsdialog.h"
#include "zctimesource.h"
#include "zctimesyncrequest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

namespace {
const int kDefaultNtpPort = 123;
const int kMsecsPerMinute = 60000;
const QColor kErrorColor(204, 102, 102);
}

ZcSyncPage::ZcSyncPage(Ui::ZcMainWindow* form, QWidget* window)
    : QObject(window), ui(form), m_window(window), ntpUpdateTimer(new QTimer(this)),
      m_servicePort(ZcTimeSyncRequest::DefaultServicePort)
{
    setObjectName(QStringLiteral("syncPage"));
    ntpUpdateTimer->setObjectName(QStringLiteral("ntpUpdateTimer"));
    connect(ntpUpdateTimer, &QTimer::timeout, this, &ZcSyncPage::synchronize);
    connect(ui->refreshNtpTimeToolButton, &QToolButton::clicked, this, &ZcSyncPage::refreshNtpTime);
    connect(ui->syncPushButton, &QPushButton::clicked, this, &ZcSyncPage::synchronize);
    connect(ui->ntpServerAddPushButton, &QPushButton::clicked, this, &ZcSyncPage::addServer);
    connect(ui->ntpServerEditPushButton, &QPushButton::clicked, this, &ZcSyncPage::editServer);
    connect(ui->ntpServerRemovePushButton, &QPushButton::clicked, this, &ZcSyncPage::removeServer);
    connect(ui->ntpServersComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ZcSyncPage::saveRequested);
    connect(ui->autoSynchronizeCheckBox, &QCheckBox::stateChanged, this, &ZcSyncPage::onAutoSynchronizeChanged);
    connect(ui->autoSynchronizeSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &ZcSyncPage::onAutoSynchronizeMinutesChanged);
    onAutoSynchronizeChanged(Qt::Unchecked);
}

ZcSyncPage::~ZcSyncPage()
{
    // A query still running is cut short and waited for.
    delete ntpQueryThread.data();
    delete syncRequest;
}

void ZcSyncPage::refreshNtpTime()
{
    if (ntpQueryThread && ntpQueryThread->isRunning())
        return;
    delete ntpQueryThread.data();

    bool isNumber = false;
    int port = ui->ntpServersComboBox->currentData(Qt::UserRole).toInt(&isNumber);
    if (!isNumber)
        port = kDefaultNtpPort;
    ntpQueryThread = new ZcNtpProcessingThread(m_window, ui->ntpServersComboBox->currentText(), port);

    if (ntpEventFilter) {
        m_window->removeEventFilter(ntpEventFilter);
        delete ntpEventFilter.data();
    }
    ntpQuerySucceeded = false;
    ntpEventFilter = new ZcNtpProcessEventFilter(ui->ntpSyncProgressBar, ui->ntpSyncStatusLabel,
                                                 &ntpQuerySucceeded, m_window);
    m_window->installEventFilter(ntpEventFilter);
    connect(ntpQueryThread, &QThread::finished, this, &ZcSyncPage::onNtpThreadFinished);
    ntpQueryThread->start(QThread::InheritPriority);
}

void ZcSyncPage::onNtpThreadFinished()
{
    if (!ntpQuerySucceeded || !ntpQueryThread)
        return;
    // Whole date-times: near midnight the server's frame keeps the right date.
    const qint64 offset = ZcTimeSource::now().msecsTo(ntpQueryThread->serverTime());
    static_cast<ZcDateTimeFrame*>(ui->ntpServerTimeFrame)->setOffset(offset);
}

void ZcSyncPage::synchronize()
{
    const QString port = ui->ntpServersComboBox->currentData(Qt::UserRole).toString();
    delete syncRequest;
    syncRequest = new ZcTimeSyncRequest(this);
    connect(syncRequest, &ZcTimeSyncRequest::finished, this, &ZcSyncPage::onSyncFinished);
    syncRequest->start(ui->ntpServersComboBox->currentText(), port, m_servicePort);
}

void ZcSyncPage::onSyncFinished(bool synchronized)
{
    if (synchronized) {
        refreshNtpTime();
        return;
    }
    ZcNotificationQueue::instance()->post(tr("Can't synchronize"), tr("Can't perform synchronization with NTP server"),
                                          QIcon(), kErrorColor, false, false);
}

void ZcSyncPage::addServer()
{
    ZcNtpServerSettingsDialog dialog(QString(), kDefaultNtpPort, m_window);
    if (dialog.exec() == QDialog::Accepted) {
        ui->ntpServersComboBox->addItem(dialog.server(), dialog.port());
        ui->ntpServersComboBox->setCurrentIndex(ui->ntpServersComboBox->count() - 1);
        emit saveRequested();
    }
    ui->ntpServerRemovePushButton->setEnabled(ui->ntpServersComboBox->count() > 1);
}

void ZcSyncPage::editServer()
{
    const int index = ui->ntpServersComboBox->currentIndex();
    bool isNumber = false;
    const int port = ui->ntpServersComboBox->itemData(index, Qt::UserRole).toInt(&isNumber);
    if (index == -1 || !isNumber)
        return;
    ZcNtpServerSettingsDialog dialog(ui->ntpServersComboBox->itemText(index), port, m_window);
    if (dialog.exec() != QDialog::Accepted)
        return;
    ui->ntpServersComboBox->setItemText(index, dialog.server());
    ui->ntpServersComboBox->setItemData(index, dialog.port(), Qt::UserRole);
    emit saveRequested();
}

void ZcSyncPage::removeServer()
{
    if (ui->ntpServersComboBox->count() == 1) {
        ui->ntpServerRemovePushButton->setEnabled(false);
        ZcNotificationQueue::instance()->post(tr("Can't delete"), tr("Can't delete last NTP server record"), QIcon(),
                                              kErrorColor, false, false);
        return;
    }
    const int index = ui->ntpServersComboBox->currentIndex();
    if (index == -1)
        return;
    ui->ntpServersComboBox->removeItem(index);
    emit saveRequested();
}

void ZcSyncPage::onAutoSynchronizeChanged(int state)
{
    const bool on = state == Qt::Checked;
    ui->autoSynchronizeSpinBox->setEnabled(on);
    if (on)
        ntpUpdateTimer->start(ui->autoSynchronizeSpinBox->value() * kMsecsPerMinute);
    else
        ntpUpdateTimer->stop();
    emit saveRequested();
}

void ZcSyncPage::onAutoSynchronizeMinutesChanged(int minutes)
{
    ntpUpdateTimer->stop();
    if (ui->autoSynchronizeCheckBox->isChecked())
        ntpUpdateTimer->start(minutes * kMsecsPerMinute);
    emit saveRequested();
}
