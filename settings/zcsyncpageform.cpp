/*
 * Builds the Sync page's widget tree and sets its texts. setupUi makes the page widget without a
 * parent, plus three group boxes. The first holds the server list with its three buttons and the
 * repeat option. The second holds the local time preview with the Synchronize button, and the
 * third the server time preview with its status caption, progress bar and refresh button. Rows
 * that may run long sit in wrap-row layouts so their parts can stack. setupUi ends by calling
 * retranslateUi, which looks up every text in the "ZcMainWindow" translation context and can run
 * again after a language change.
 */
#include "zcsyncpageform.h"

#include "formhelpers.h"
#include "pageformhelpers.h"
#include "zcdatetimeframe.h"
#include "zclazyiconengine.h"
#include "zcwraprowlayout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QString>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

using namespace PageForm;

namespace Ui {

void ZcSyncPage::setupUi()
{
    synchronizeTab = named(new QWidget(), "synchronizeTab");
    QGridLayout* page = named(boxLayout<QGridLayout>(synchronizeTab), "synchronizeTabLayout");

    groupBox_3 = pageGroupBox(synchronizeTab, "groupBox_3");
    QGridLayout* settings = boxLayout<QGridLayout>(groupBox_3);
    label_2 = named(new QLabel(groupBox_3), "label_2");
    ntpServersComboBox = named(new QComboBox(groupBox_3), "ntpServersComboBox");
    ntpServerAddPushButton = named(new QPushButton(groupBox_3), "ntpServerAddPushButton");
    ntpServerEditPushButton = named(new QPushButton(groupBox_3), "ntpServerEditPushButton");
    ntpServerRemovePushButton = named(new QPushButton(groupBox_3), "ntpServerRemovePushButton");
    autoSynchronizeCheckBox = checkBox(groupBox_3, "autoSynchronizeCheckBox");
    autoSynchronizeSpinBox = named(new QSpinBox(groupBox_3), "autoSynchronizeSpinBox");
    // The range 1 to 1440 and the start value 30 match ZcTimeSyncSchedule's MinimumMinutes,
    // MaximumMinutes and default m_minutes, so no value the spin box takes is clamped by the
    // schedule's setMinutes.
    autoSynchronizeSpinBox->setRange(1, 1440);
    autoSynchronizeSpinBox->setSingleStep(1);
    autoSynchronizeSpinBox->setValue(30);
    // The server's buttons go on below its box where a language needs more width.
    auto* serverRow = named(new ZcWrapRowLayout, "serverLayout");
    // Taking the grid's spacing keeps the gaps inside the wrapped row the same as the grid's own
    // gaps.
    serverRow->setSpacing(settings->spacing());
    QHBoxLayout* serverBox = rowLayout();
    serverBox->addWidget(iconLabel(groupBox_3, ":/Images/NtpIcon_28.png"));
    serverBox->addWidget(label_2);
    serverBox->addWidget(ntpServersComboBox);
    QHBoxLayout* serverButtons = rowLayout();
    // The three buttons share one inner row, so they move together when the server row wraps.
    for (QWidget* button : {ntpServerAddPushButton, ntpServerEditPushButton, ntpServerRemovePushButton})
        serverButtons->addWidget(button);
    serverRow->addLayout(serverBox);
    serverRow->addLayout(serverButtons);
    // Both rows span all 8 columns of the settings grid from column 0, so each can use the group
    // box's full width.
    settings->addLayout(serverRow, 0, 0, 1, 8);
    // The repeat's box goes on below its option where a language needs more width.
    auto* autoRow = named(new ZcWrapRowLayout, "autoSynchronizeLayout");
    autoRow->setSpacing(settings->spacing());
    autoRow->addLayout(iconRow(groupBox_3, ":/Images/NtpSyncIcon_28.png", autoSynchronizeCheckBox));
    autoRow->addWidget(autoSynchronizeSpinBox);
    settings->addLayout(autoRow, 1, 0, 1, 8);
    setTitleWeights(groupBox_3);
    setBoundedWidth(ntpServersComboBox, kNameBoxCharacters);

    groupBox = pageGroupBox(synchronizeTab, "groupBox");
    QVBoxLayout* local = boxLayout<QVBoxLayout>(groupBox);
    localTimeFrame = named(new ZcDateTimeFrame(groupBox), "localTimeFrame");
    // Equal minimum and maximum fix both previews at 64 pixels high, so the layouts cannot stretch
    // them vertically.
    localTimeFrame->setMinimumHeight(64);
    localTimeFrame->setMaximumHeight(64);
    localTimeFrame->setFrameShape(QFrame::NoFrame);
    localTimeFrame->setFrameShadow(QFrame::Sunken);
    syncPushButton = named(new QPushButton(groupBox), "syncPushButton");
    // This 150 is replaced by retranslateUi, which runs at the end of setupUi and fixes the width
    // at 150 or at the translated caption's width if that is larger.
    syncPushButton->setMinimumWidth(150);
    syncPushButton->setMaximumWidth(150);
    local->addWidget(localTimeFrame);
    local->addWidget(syncPushButton);
    setTitleWeights(groupBox);

    groupBox_2 = pageGroupBox(synchronizeTab, "groupBox_2");
    QVBoxLayout* server = boxLayout<QVBoxLayout>(groupBox_2);
    ntpServerTimeFrame = named(new ZcDateTimeFrame(groupBox_2), "ntpServerTimeFrame");
    ntpServerTimeFrame->setMinimumHeight(64);
    ntpServerTimeFrame->setMaximumHeight(64);
    ntpServerTimeFrame->setFrameShape(QFrame::StyledPanel);
    ntpServerTimeFrame->setFrameShadow(QFrame::Raised);
    label = named(new QLabel(groupBox_2), "label");
    ntpSyncStatusLabel = named(new QLabel(groupBox_2), "ntpSyncStatusLabel");
    // With right alignment the 40-pixel indent is kept from the label's right edge, so the status
    // text ends short of the box's right side.
    ntpSyncStatusLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ntpSyncStatusLabel->setMargin(0);
    ntpSyncStatusLabel->setIndent(40);
    ntpSyncProgressBar = named(new QProgressBar(groupBox_2), "ntpSyncProgressBar");
    ntpSyncProgressBar->setValue(0);
    // The bar shows no percentage text, and its fixed vertical policy holds it at its hinted
    // height.
    ntpSyncProgressBar->setTextVisible(false);
    ntpSyncProgressBar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    refreshNtpTimeToolButton = named(new QToolButton(groupBox_2), "refreshNtpTimeToolButton");
    // The refresh button shows only this icon, because retranslateUi gives it an empty text.
    refreshNtpTimeToolButton->setIcon(ZcLazyIconEngine::icon(QStringLiteral(":/Images/RefreshIcon_16.png")));
    // The status goes on below its caption where a language needs more width.
    auto* statusRow = named(new ZcWrapRowLayout, "statusLayout");
    statusRow->setSpacing(server->spacing());
    statusRow->addWidget(label);
    statusRow->addWidget(ntpSyncStatusLabel);
    // Keeps the status at the right end of its place in the wrap row.
    statusRow->setAlignment(ntpSyncStatusLabel, Qt::AlignRight);
    QHBoxLayout* progressRow = rowLayout();
    progressRow->addWidget(ntpSyncProgressBar);
    progressRow->addWidget(refreshNtpTimeToolButton);
    server->addWidget(ntpServerTimeFrame);
    server->addLayout(statusRow);
    server->addLayout(progressRow);
    setTitleWeights(groupBox_2);
    // The bold font is copied from the label's own font, so only the weight changes and the family
    // and size stay.
    QFont bold = ntpSyncStatusLabel->font();
    bold.setWeight(QFont::Bold);
    ntpSyncStatusLabel->setFont(bold);

    // The two times one under the other where they need more width.
    auto* timesRow = named(new ZcWrapRowLayout, "timesLayout");
    timesRow->setSpacing(page->spacing());
    timesRow->addWidget(groupBox);
    timesRow->addWidget(groupBox_2);
    // The settings box spans both page columns in row 0, the two time boxes share row 1, and the
    // spacer item takes row 2 below them.
    page->addWidget(groupBox_3, 0, 0, 1, 2);
    page->addLayout(timesRow, 1, 0, 1, 2);
    page->addItem(verticalSpacer(), 2, 0, 1, 2);
    // Sets every text once now, so the Synchronize button's width can be worked out from its
    // translated caption.
    retranslateUi();
}

void ZcSyncPage::retranslateUi()
{
    // Every string uses the "ZcMainWindow" context, so its translations must be stored under that
    // context and not under this class.
    groupBox_3->setTitle(QCoreApplication::translate("ZcMainWindow", "Settings"));
    label_2->setText(QCoreApplication::translate("ZcMainWindow", "Primary NTP server"));
    ntpServerAddPushButton->setText(QCoreApplication::translate("ZcMainWindow", "Add"));
    ntpServerEditPushButton->setText(QCoreApplication::translate("ZcMainWindow", "Edit"));
    ntpServerRemovePushButton->setText(QCoreApplication::translate("ZcMainWindow", "Remove"));
    autoSynchronizeCheckBox->setText(QCoreApplication::translate("ZcMainWindow", "Adjust computer's time every"));
    // The suffix starts with a space so the number and its unit stay apart, as in "30 min.".
    autoSynchronizeSpinBox->setSuffix(QCoreApplication::translate("ZcMainWindow", " min."));
    groupBox->setTitle(QCoreApplication::translate("ZcMainWindow", "Local time"));
    syncPushButton->setText(QCoreApplication::translate("ZcMainWindow", "Synchronize"));
    // 150 wide, or as wide as a longer translation needs.
    syncPushButton->setFixedWidth(qMax(150, syncPushButton->sizeHint().width()));
    groupBox_2->setTitle(QCoreApplication::translate("ZcMainWindow", "NTP server time"));
    label->setText(QCoreApplication::translate("ZcMainWindow", "Time retrieve status:"));
    ntpSyncStatusLabel->setText(QCoreApplication::translate("ZcMainWindow", "Connecting to NTP server..."));
    refreshNtpTimeToolButton->setText(QString());
}

}
