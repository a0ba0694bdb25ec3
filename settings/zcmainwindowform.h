#ifndef ZCMAINWINDOWFORM_H
#define ZCMAINWINDOWFORM_H

class QAction;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFrame;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMainWindow;
class QMenu;
class QMenuBar;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QToolButton;
class QTreeView;
class QVBoxLayout;
class QWidget;
class ZcColorLabel;
class ZcFancyTabWidget;
class ZcGroupBox;
class ZcSkinSelectionWidget;
class ZcTimezonesTreeView;
class ZcVolumeSlider;

namespace Ui {

// The settings window's fixed part: actions, menus, the nine pages and their
// controls, one pointer per object named like the object. Deleting the form
// deletes no widget; the window owns them.
class ZcMainWindow
{
public:
    QAction* actionAbout;
    QAction* actionReportBug;
    QAction* actionOnlineHelp;
    QAction* actionAlarms;
    QAction* actionExit;
    QAction* actionApplication;
    QAction* actionSynchronization;
    QAction* actionScreensaver;
    QAction* actionClose;
    QAction* actionSaveSettings;
    QAction* actionTimezoneAdd;
    QAction* actionTimezoneRemove;
    QAction* actionTimezoneSettings;
    QAction* actionTimezoneMoveUp;
    QAction* actionTimezoneMoveDown;
    QAction* actionAddonActivateCurrent;
    QAction* actionAddonDeactivateCurrent;
    QAction* actionAddonSettings;
    QAction* actionAddonMoveUp;
    QAction* actionAddonMoveDown;
    QAction* actionClock;
    QAction* actionTimezones;
    QAction* actionAddons;
    QAction* actionShowSeconds;
    QAction* actionUse12HourFormat;
    QAction* actionShowDate;
    QAction* actionShowDayOfWeek;
    QAction* actionBlinkingTimeSeparator;
    QAction* actionDropShadow;
    QAction* actionShowReflection;
    QAction* actionUnderwaterEffect;
    QAction* actionPlayTicTac;
    QAction* actionPlayCuckooEveryHour;
    QAction* actionShowLeadingZero;
    QAction* actionShowSystemUpTime;
    QAction* actionShowSplitters;
    QAction* actionLaunchOnStartup;
    QAction* actionCheckForUpdates;
    QAction* actionTodoManager;
    QAction* actionNotes;

    QWidget* centralWidget;
    QVBoxLayout* verticalLayout;
    ZcFancyTabWidget* mainTabWidget;

    // Page 0: Clock
    QWidget* clockTab;
    QGroupBox* trayGeneralGroupBox;
    QCheckBox* trayShowSecondsCheckBox;
    QCheckBox* trayUse12CheckBox;
    QCheckBox* trayShowDateCheckBox;
    QCheckBox* trayShowDayOfWeekCheckBox;
    QComboBox* trayDateFormatComboBox;
    QCheckBox* trayShowLeadingZeroCheckBox;
    QCheckBox* trayShowUpTimeCheckBox;
    QGroupBox* trayAdvancedGroupBox;
    QCheckBox* trayBlinkSeparatorCheckBox;
    QCheckBox* trayDropShadowCheckBox;
    QCheckBox* trayShowReflectionCheckBox;
    QCheckBox* trayUnderwaterEffectCheckBox;
    QLabel* trayAnimationEffectLabel;
    QComboBox* trayAnimationEffectComboBox;
    QGroupBox* colorsGroupBox;
    QLabel* customizeColorsLabel;
    QPushButton* customizeColorsPushButton;
    QGroupBox* traySoundGroupBox;
    QCheckBox* playTicTacCheckBox;
    QComboBox* ticTacComboBox;
    ZcVolumeSlider* ticTacVolumeSlider;
    QCheckBox* playCuckooCheckBox;
    QComboBox* cuckooComboBox;
    QToolButton* previewCuckooToolButton;
    QToolButton* stopCuckooToolButton;
    ZcVolumeSlider* cuckooVolumeSlider;
    ZcSkinSelectionWidget* traySkinsWidget;

    // Page 1: Timezones
    QWidget* timezonesTab;
    ZcGroupBox* timezonesSettingsGroupBox;
    QCheckBox* trayShowSplitterCheckBox;
    QFrame* line_3;
    ZcTimezonesTreeView* trayTimezonesTreeView;

    // Pages 2 to 5: filled at run time
    QWidget* alarmsTab;
    QWidget* addonsTab;
    QWidget* notesTab;
    QWidget* todosTab;

    // Page 6: Application
    QWidget* applicationTab;
    QGroupBox* appSettingsGroupBox;
    QCheckBox* launchOnStartupCheckBox;
    QCheckBox* checkUpdatesDailyCheckBox;
    QLabel* languageLabel;
    QComboBox* languageComboBox;
    QGroupBox* appCalendarGroupBox;
    QLabel* calendarWidthLabel;
    QSpinBox* calendarWidthSpinBox;
    QCheckBox* calendarInvertFontColorCheckBox;
    QLabel* showTopAddonLabel;
    QCheckBox* showTopAddonCheckBox;
    QComboBox* topAddonComboBox;
    QPushButton* topAddonCustomizePushButton;
    QLabel* showMiddleAddonLabel;
    QCheckBox* showMiddleAddonCheckBox;
    QComboBox* middleAddonComboBox;
    QPushButton* middleAddonCustomizePushButton;
    QLabel* showBottomAddonLabel;
    QCheckBox* showBottomAddonCheckBox;
    QComboBox* bottomAddonComboBox;
    QPushButton* bottomAddonCustomizePushButton;

    // Page 7: Sync
    QWidget* synchronizeTab;
    QGroupBox* groupBox_3;
    QLabel* label_2;
    QComboBox* ntpServersComboBox;
    QPushButton* ntpServerAddPushButton;
    QPushButton* ntpServerEditPushButton;
    QPushButton* ntpServerRemovePushButton;
    QCheckBox* autoSynchronizeCheckBox;
    QSpinBox* autoSynchronizeSpinBox;
    QGroupBox* groupBox;
    // The two clock previews' places (height 64).
    QFrame* localTimeFrame;
    QPushButton* syncPushButton;
    QGroupBox* groupBox_2;
    QFrame* ntpServerTimeFrame;
    QLabel* label;
    QLabel* ntpSyncStatusLabel;
    QProgressBar* ntpSyncProgressBar;
    QToolButton* refreshNtpTimeToolButton;

    // Page 8: Screensaver
    QWidget* screensaverTab;
    QCheckBox* enableScreensaverCheckBox;
    QPushButton* previewScreensaverPushButton;
    QGroupBox* screensaverSettingsGroupBox;
    QGroupBox* groupBox_5;
    QRadioButton* solidBackgroundRadioButton;
    QLabel* backgroundSolidColorTextLabel;
    ZcColorLabel* backgroundSolidColorLabel;
    QRadioButton* gradientBackgroundRadioButton;
    QLabel* backgroundGradientColor1TextLabel;
    ZcColorLabel* backgroundGradientColor1Label;
    QLabel* backgroundGradientColor2TextLabel;
    ZcColorLabel* backgroundGradientColor2Label;
    QRadioButton* imageBackgroundRadioButton;
    QComboBox* backgroundImageComboBox;
    QRadioButton* customImageBackgroundRadioButton;
    QLineEdit* backgroundCustomImageLineEdit;
    QToolButton* backgroundCustomImagBrowseToolButton;
    QGroupBox* groupBox_8;
    QRadioButton* screensaverMotionStaticRadioButton;
    QRadioButton* screensaverMotionBounceRadioButton;
    QLabel* screensaverClockSpeedLabel;
    QDoubleSpinBox* screensaverClockSpeedDoubleSpinBox;
    QRadioButton* screensaverMotionRandomRadioButton;
    QGroupBox* groupBox_7;
    QCheckBox* screensaverShowSecondsCheckBox;
    QCheckBox* screensaverUse12HourFormatCheckBox;
    QCheckBox* screensaverShowSystemUpTimeCheckBox;
    QCheckBox* screensaverShowReflectionCheckBox;
    QGroupBox* groupBox_6;
    ZcSkinSelectionWidget* screensaverSkinListWidget;

    QMenuBar* menuBar;
    QMenu* menuFile;
    QMenu* menuView;
    QMenu* menuOptions;
    QMenu* menuAnimationEffect;
    QMenu* menuTimezonesOptions;
    QMenu* menuAlarmsOptions;
    QMenu* menuSkins;
    QMenu* menuPreferences;
    QMenu* menuLanguage;
    QMenu* menuHelp;

    void setupUi(QMainWindow* window);
    void retranslateUi(QMainWindow* window);

private:
    void setupClockPage();
    void setupTimezonesPage();
    void setupApplicationPage();
    void setupSyncPage();
    void setupScreensaverPage();
    void setupMenus(QMainWindow* window);

};

}

#endif
