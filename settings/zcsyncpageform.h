#ifndef ZCSYNCPAGEFORM_H
#define ZCSYNCPAGEFORM_H

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QToolButton;
class QWidget;

namespace Ui {

// The Sync page: the NTP servers, the automatic synchronisation and the two clock previews.
// One pointer per object, named like the object; the page's widget owns them.
class ZcSyncPage
{
public:
    QWidget* synchronizeTab = nullptr;
    QGroupBox* groupBox_3 = nullptr;
    QLabel* label_2 = nullptr;
    QComboBox* ntpServersComboBox = nullptr;
    QPushButton* ntpServerAddPushButton = nullptr;
    QPushButton* ntpServerEditPushButton = nullptr;
    QPushButton* ntpServerRemovePushButton = nullptr;
    QCheckBox* autoSynchronizeCheckBox = nullptr;
    QSpinBox* autoSynchronizeSpinBox = nullptr;
    QGroupBox* groupBox = nullptr;
    // The two clock previews' places (height 64).
    QFrame* localTimeFrame = nullptr;
    QPushButton* syncPushButton = nullptr;
    QGroupBox* groupBox_2 = nullptr;
    QFrame* ntpServerTimeFrame = nullptr;
    QLabel* label = nullptr;
    QLabel* ntpSyncStatusLabel = nullptr;
    QProgressBar* ntpSyncProgressBar = nullptr;
    QToolButton* refreshNtpTimeToolButton = nullptr;

    // Makes the page's widget (without a parent) and its controls.
    void setupUi();
    void retranslateUi();
};

}

#endif
