#ifndef ZCAPPLICATIONPAGEFORM_H
#define ZCAPPLICATIONPAGEFORM_H

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QWidget;

namespace Ui {

// The Application page: launch at logon, the update check, the language and the calendar popup's options.
// One pointer per object, named like the object; the page's widget owns them.
class ZcApplicationPage
{
public:
    QWidget* applicationTab = nullptr;
    QGroupBox* appSettingsGroupBox = nullptr;
    QCheckBox* launchOnStartupCheckBox = nullptr;
    QCheckBox* checkUpdatesDailyCheckBox = nullptr;
    QLabel* languageLabel = nullptr;
    QComboBox* languageComboBox = nullptr;
    QGroupBox* appCalendarGroupBox = nullptr;
    QLabel* calendarWidthLabel = nullptr;
    QSpinBox* calendarWidthSpinBox = nullptr;
    QCheckBox* calendarInvertFontColorCheckBox = nullptr;
    QLabel* showTopAddonLabel = nullptr;
    QCheckBox* showTopAddonCheckBox = nullptr;
    QComboBox* topAddonComboBox = nullptr;
    QPushButton* topAddonCustomizePushButton = nullptr;
    QLabel* showMiddleAddonLabel = nullptr;
    QCheckBox* showMiddleAddonCheckBox = nullptr;
    QComboBox* middleAddonComboBox = nullptr;
    QPushButton* middleAddonCustomizePushButton = nullptr;
    QLabel* showBottomAddonLabel = nullptr;
    QCheckBox* showBottomAddonCheckBox = nullptr;
    QComboBox* bottomAddonComboBox = nullptr;
    QPushButton* bottomAddonCustomizePushButton = nullptr;

    // Makes the page's widget (without a parent) and its controls.
    void setupUi();
    void retranslateUi();
};

}

#endif
