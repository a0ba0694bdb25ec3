#include "zcskippedalarmsdialog.h"

#include "formhelpers.h"
#include "zcalarminstance.h"
#include "zcdialogbuttonbar.h"
#include "zclazyiconengine.h"
#include "zctimesource.h"

#include <QAbstractItemDelegate>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSpacerItem>
#include <QStyleOptionViewItem>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWindow>

ZcSkippedAlarmsDialog::ZcSkippedAlarmsDialog(const ZcAlarmManager::SkippedAlarms& skipped, QWidget* parent)
    : QDialog(parent)
    , m_judged(QDateTime::fromMSecsSinceEpoch(ZcTimeSource::currentMSecsSinceEpoch(), Qt::UTC))
{
    setupUi();
    for (auto it = skipped.constBegin(); it != skipped.constEnd(); ++it) {
        auto* item = new QTreeWidgetItem(skippedAlarmsTreeWidget);
        item->setText(0, it.key());
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, Qt::Unchecked);
        item->setData(0, Qt::UserRole, QVariant::fromValue(it.value().second));
        item->setData(1, Qt::UserRole, it.value().first);
        m_instances << it.value().second;
    }
    // The moments in the current language, and the size that shows them.
    retranslateUi();
}

ZcSkippedAlarmsDialog::~ZcSkippedAlarmsDialog() = default;

void ZcSkippedAlarmsDialog::showAbove(QWidget* holder)
{
    if (!holder)
        return;
    holder = holder->window();
    if (holder->windowFlags() & Qt::WindowStaysOnTopHint)
        setWindowFlag(Qt::WindowStaysOnTopHint);
    // Transient for it: stacked over it. Not its child, which could delete it.
    winId();
    if (windowHandle() && holder->windowHandle())
        windowHandle()->setTransientParent(holder->windowHandle());
}

void ZcSkippedAlarmsDialog::setupUi()
{
    setObjectName(QStringLiteral("ZcSkippedAlarmsDialog"));
    setWindowIcon(ZcLazyIconEngine::icon(QStringLiteral(":/Images/AlarmSkippedIcon_48.png")));

    verticalLayout_2 = new QVBoxLayout(this);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setSpacing(0);
    verticalLayout_2->setContentsMargins(0, 0, 0, 0);

    verticalLayout = new QVBoxLayout();
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(10);
    verticalLayout->setContentsMargins(6, 6, 6, 6);

    horizontalLayout_2 = new QHBoxLayout();
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout_2->setSpacing(6);
    infoIconLabel = new QLabel(this);
    infoIconLabel->setObjectName(QStringLiteral("infoIconLabel"));
    infoIconLabel->setFixedSize(48, 48);
    infoIconLabel->setPixmap(QPixmap(QStringLiteral(":/Images/AlarmSkippedIcon_48.png")));
    horizontalLayout_2->addWidget(infoIconLabel);
    skippedAlarmsLabel = new QLabel(this);
    skippedAlarmsLabel->setObjectName(QStringLiteral("skippedAlarmsLabel"));
    skippedAlarmsLabel->setWordWrap(true);
    horizontalLayout_2->addWidget(skippedAlarmsLabel);
    verticalLayout->addLayout(horizontalLayout_2);

    skippedAlarmsTreeWidget = new QTreeWidget(this);
    skippedAlarmsTreeWidget->setObjectName(QStringLiteral("skippedAlarmsTreeWidget"));
    skippedAlarmsTreeWidget->setColumnCount(2);
    skippedAlarmsTreeWidget->setAlternatingRowColors(true);
    skippedAlarmsTreeWidget->setRootIsDecorated(false);
    skippedAlarmsTreeWidget->setItemsExpandable(false);
    skippedAlarmsTreeWidget->setWordWrap(true);
    skippedAlarmsTreeWidget->header()->setStretchLastSection(true);
    verticalLayout->addWidget(skippedAlarmsTreeWidget);

    horizontalLayout_3 = new QHBoxLayout();
    horizontalLayout_3->setObjectName(QStringLiteral("horizontalLayout_3"));
    horizontalLayout_3->setSpacing(6);
    selectAllToolButton = new QToolButton(this);
    selectAllToolButton->setObjectName(QStringLiteral("selectAllToolButton"));
    selectAllToolButton->setIcon(ZcLazyIconEngine::icon(QStringLiteral(":/Images/SelectAllAlarmsIcon_16.png")));
    horizontalLayout_3->addWidget(selectAllToolButton);
    deselectAllToolButton = new QToolButton(this);
    deselectAllToolButton->setObjectName(QStringLiteral("deselectAllToolButton"));
    deselectAllToolButton->setIcon(ZcLazyIconEngine::icon(QStringLiteral(":/Images/DeselectAllAlarmsIcon_16.png")));
    horizontalLayout_3->addWidget(deselectAllToolButton);
    horizontalLayout_3->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    verticalLayout->addLayout(horizontalLayout_3);
    verticalLayout_2->addLayout(verticalLayout);

    ZcDialogButtonBar* bar = new ZcDialogButtonBar(this, verticalLayout_2);
    bar->addStretch(40);
    performPushButton = bar->addPushButton(QStringLiteral("performPushButton"));
    skipPushButton = bar->addPushButton(QStringLiteral("skipPushButton"));

    retranslateUi();
    QMetaObject::connectSlotsByName(this);
}

void ZcSkippedAlarmsDialog::retranslateUi()
{
    setWindowTitle(tr("Skipped alarm(s)"));
    skippedAlarmsLabel->setText(tr("Some alarms were skipped. Please select alarms to complete associated tasks."));
    skippedAlarmsTreeWidget->headerItem()->setText(0, tr("Name"));
    skippedAlarmsTreeWidget->headerItem()->setText(1, tr("Skipped date & time"));
    performPushButton->setText(tr("Perform"));
    skipPushButton->setText(tr("Skip all"));
    const QLocale locale;
    for (int row = 0; row < skippedAlarmsTreeWidget->topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = skippedAlarmsTreeWidget->topLevelItem(row);
        item->setText(1, locale.toString(item->data(1, Qt::UserRole).toDateTime(), QLocale::LongFormat));
    }
    fitColumns();
    setFittingFixedSize(this, QSize(360, 405));
}

void ZcSkippedAlarmsDialog::fitColumns()
{
    QTreeWidget* list = skippedAlarmsTreeWidget;
    setFittingColumnWidths(list);
    // Each moment shows whole, its zone too: in a repeated hour the zone is
    // what tells the two passes apart. Measured on one line, as drawn.
    QStyleOptionViewItem option;
    option.initFrom(list);
    option.font = list->font();
    int widest = 0;
    for (int row = 0; row < list->topLevelItemCount(); ++row)
        widest = qMax(widest, list->itemDelegate()->sizeHint(option, list->model()->index(row, 1)).width());
    const int caption = headerCaptionWidth(list->header(), 1);
    if (widest > caption)
        list->setMinimumWidth(list->minimumWidth() + widest - caption);
}

void ZcSkippedAlarmsDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        return;
    }
    QDialog::changeEvent(event);
}

void ZcSkippedAlarmsDialog::setAllChecked(bool checked)
{
    for (int row = 0; row < skippedAlarmsTreeWidget->topLevelItemCount(); ++row)
        skippedAlarmsTreeWidget->topLevelItem(row)->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
    skippedAlarmsTreeWidget->expandAll();
}

void ZcSkippedAlarmsDialog::on_selectAllToolButton_clicked()
{
    setAllChecked(true);
}

void ZcSkippedAlarmsDialog::on_deselectAllToolButton_clicked()
{
    setAllChecked(false);
}

ZcAlarmInstance* ZcSkippedAlarmsDialog::instanceAt(int row) const
{
    ZcAlarmInstance* instance = m_instances.value(row).data();
    // A removed instance is no longer the manager's: saving it would bring its row back.
    if (!instance || ZcAlarmManager::instance()->findAlarm(instance->a_name()) != instance)
        return nullptr;
    return instance;
}

void ZcSkippedAlarmsDialog::finish(bool perform)
{
    if (m_finished)
        return;
    m_finished = true;
    for (int row = 0; row < skippedAlarmsTreeWidget->topLevelItemCount(); ++row) {
        const bool checked = skippedAlarmsTreeWidget->topLevelItem(row)->checkState(0) == Qt::Checked;
        ZcAlarmInstance* instance = instanceAt(row);
        if (!instance)
            continue;
        const QDateTime offered = skippedAlarmsTreeWidget->topLevelItem(row)->data(1, Qt::UserRole).toDateTime();
        ZcAlarmManager::instance()->closeSkipped(instance, m_judged, perform && checked, offered);
    }
}

void ZcSkippedAlarmsDialog::on_performPushButton_clicked()
{
    finish(true);
    accept();
}

void ZcSkippedAlarmsDialog::on_skipPushButton_clicked()
{
    reject();
}

void ZcSkippedAlarmsDialog::reject()
{
    // Esc and the close button are "Skip all".
    finish(false);
    QDialog::reject();
}
