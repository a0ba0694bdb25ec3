#ifndef ZCCLOCKPAGEFORM_H
#define ZCCLOCKPAGEFORM_H

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QStringList;
class QToolButton;
class QWidget;
class ZcSkinSelectionWidget;
class ZcVolumeSlider;

namespace Ui {

// The Clock page: the display options, the colours, the sounds and the skin browser.
// One pointer per object, named like the object; the page's widget owns them.
class ZcClockPage
{
public:
    QWidget* clockTab = nullptr;
    QGroupBox* trayGeneralGroupBox = nullptr;
    QCheckBox* trayShowSecondsCheckBox = nullptr;
    QCheckBox* trayUse12CheckBox = nullptr;
    QCheckBox* trayShowDateCheckBox = nullptr;
    QCheckBox* trayShowDayOfWeekCheckBox = nullptr;
    QComboBox* trayDateFormatComboBox = nullptr;
    QCheckBox* trayShowLeadingZeroCheckBox = nullptr;
    QCheckBox* trayShowUpTimeCheckBox = nullptr;
    QGroupBox* trayAdvancedGroupBox = nullptr;
    QCheckBox* trayBlinkSeparatorCheckBox = nullptr;
    QCheckBox* trayDropShadowCheckBox = nullptr;
    QCheckBox* trayShowReflectionCheckBox = nullptr;
    QCheckBox* trayUnderwaterEffectCheckBox = nullptr;
    QLabel* trayAnimationEffectLabel = nullptr;
    QComboBox* trayAnimationEffectComboBox = nullptr;
    QGroupBox* colorsGroupBox = nullptr;
    QLabel* customizeColorsLabel = nullptr;
    QPushButton* customizeColorsPushButton = nullptr;
    QGroupBox* traySoundGroupBox = nullptr;
    QCheckBox* playTicTacCheckBox = nullptr;
    QComboBox* ticTacComboBox = nullptr;
    ZcVolumeSlider* ticTacVolumeSlider = nullptr;
    QCheckBox* playCuckooCheckBox = nullptr;
    QComboBox* cuckooComboBox = nullptr;
    QToolButton* previewCuckooToolButton = nullptr;
    QToolButton* stopCuckooToolButton = nullptr;
    ZcVolumeSlider* cuckooVolumeSlider = nullptr;
    ZcSkinSelectionWidget* traySkinsWidget = nullptr;

    // Makes the page's widget (without a parent) and its controls.
    void setupUi();
    void retranslateUi();
    // The animation effects' names, in list order.
    static QStringList animationEffectNames();
};

}

#endif
