/*
 * Declares the plain form object for the Screensaver page: one public widget pointer per control,
 * filled by setupUi and relabelled by retranslateUi. The page reads these pointers directly to
 * reach its controls. Every pointer starts as null, so any use before setupUi finds null.
 */
#ifndef ZCSCREENSAVERPAGEFORM_H
#define ZCSCREENSAVERPAGEFORM_H

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class QWidget;
class ZcColorLabel;
class ZcSkinSelectionWidget;

namespace Ui {

// The Screensaver page: the switch, the preview, the background, the motion, the clock and the skin.
// One pointer per object, named like the object; the page's widget owns them.
class ZcScreensaverPage
{
public:
    // The root widget; every other pointer here refers to one of its descendants.
    QWidget* screensaverTab = nullptr;
    QCheckBox* enableScreensaverCheckBox = nullptr;
    QPushButton* previewScreensaverPushButton = nullptr;
    QGroupBox* screensaverSettingsGroupBox = nullptr;
    // By the titles retranslateUi sets: groupBox_5 is Background, groupBox_8 is Motion, groupBox_7
    // is Clock and groupBox_6 is Skins.
    QGroupBox* groupBox_5 = nullptr;
    QRadioButton* solidBackgroundRadioButton = nullptr;
    QLabel* backgroundSolidColorTextLabel = nullptr;
    ZcColorLabel* backgroundSolidColorLabel = nullptr;
    QRadioButton* gradientBackgroundRadioButton = nullptr;
    QLabel* backgroundGradientColor1TextLabel = nullptr;
    ZcColorLabel* backgroundGradientColor1Label = nullptr;
    QLabel* backgroundGradientColor2TextLabel = nullptr;
    ZcColorLabel* backgroundGradientColor2Label = nullptr;
    QRadioButton* imageBackgroundRadioButton = nullptr;
    QComboBox* backgroundImageComboBox = nullptr;
    QRadioButton* customImageBackgroundRadioButton = nullptr;
    QLineEdit* backgroundCustomImageLineEdit = nullptr;
    QToolButton* backgroundCustomImagBrowseToolButton = nullptr;
    QGroupBox* groupBox_8 = nullptr;
    QRadioButton* screensaverMotionStaticRadioButton = nullptr;
    QRadioButton* screensaverMotionBounceRadioButton = nullptr;
    QLabel* screensaverClockSpeedLabel = nullptr;
    QDoubleSpinBox* screensaverClockSpeedDoubleSpinBox = nullptr;
    QRadioButton* screensaverMotionRandomRadioButton = nullptr;
    QGroupBox* groupBox_7 = nullptr;
    QCheckBox* screensaverShowSecondsCheckBox = nullptr;
    QCheckBox* screensaverUse12HourFormatCheckBox = nullptr;
    QCheckBox* screensaverShowSystemUpTimeCheckBox = nullptr;
    QCheckBox* screensaverShowReflectionCheckBox = nullptr;
    QGroupBox* groupBox_6 = nullptr;
    ZcSkinSelectionWidget* screensaverSkinListWidget = nullptr;

    // Makes the page's widget (without a parent) and its controls.
    void setupUi();
    // Only sets texts, so it can be called again after setupUi whenever the language changes.
    void retranslateUi();
};

}

#endif
