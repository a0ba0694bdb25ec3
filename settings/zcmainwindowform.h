#ifndef ZCMAINWINDOWFORM_H
#define ZCMAINWINDOWFORM_H

class QAction;
class QStringList;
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
    QAction* actionAbout = nullptr;
    QAction* actionReportBug = nullptr;
    QAction* actionOnlineHelp = nullptr;
    QAction* actionAlarms = nullptr;
    QAction* actionExit = nullptr;
    QAction* actionApplication = nullptr;
    QAction* actionSynchronization = nullptr;
    QAction* actionScreensaver = nullptr;
    QAction* actionClose = nullptr;
    QAction* actionSaveSettings = nullptr;
    QAction* actionTimezoneAdd = nullptr;
    QAction* actionTimezoneRemove = nullptr;
    QAction* actionTimezoneSettings = nullptr;
    QAction* actionTimezoneMoveUp = nullptr;
    QAction* actionTimezoneMoveDown = nullptr;
    QAction* actionAddonActivateCurrent = nullptr;
    QAction* actionAddonDeactivateCurrent = nullptr;
    QAction* actionAddonSettings = nullptr;
    QAction* actionAddonMoveUp = nullptr;
    QAction* actionAddonMoveDown = nullptr;
    QAction* actionClock = nullptr;
    QAction* actionTimezones = nullptr;
    QAction* actionAddons = nullptr;
    QAction* actionShowSeconds = nullptr;
    QAction* actionUse12HourFormat = nullptr;
    QAction* actionShowDate = nullptr;
    QAction* actionShowDayOfWeek = nullptr;
    QAction* actionBlinkingTimeSeparator = nullptr;
    QAction* actionDropShadow = nullptr;
    QAction* actionShowReflection = nullptr;
    QAction* actionUnderwaterEffect = nullptr;
    QAction* actionPlayTicTac = nullptr;
    QAction* actionPlayCuckooEveryHour = nullptr;
    QAction* actionShowLeadingZero = nullptr;
    QAction* actionShowSystemUpTime = nullptr;
    QAction* actionShowSplitters = nullptr;
    QAction* actionLaunchOnStartup = nullptr;
    QAction* actionCheckForUpdates = nullptr;
    QAction* actionTodoManager = nullptr;
    QAction* actionNotes = nullptr;

    QWidget* centralWidget = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    ZcFancyTabWidget* mainTabWidget = nullptr;

    // Page 0: Clock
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

    // Page 1: Timezones
    QWidget* timezonesTab = nullptr;
    ZcGroupBox* timezonesSettingsGroupBox = nullptr;
    QCheckBox* trayShowSplitterCheckBox = nullptr;
    QFrame* line_3 = nullptr;
    ZcTimezonesTreeView* trayTimezonesTreeView = nullptr;

    // Pages 2 to 5: filled at run time
    QWidget* alarmsTab = nullptr;
    QWidget* addonsTab = nullptr;
    QWidget* notesTab = nullptr;
    QWidget* todosTab = nullptr;

    // Page 6: Application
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

    // Page 7: Sync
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

    // Page 8: Screensaver
    QWidget* screensaverTab = nullptr;
    QCheckBox* enableScreensaverCheckBox = nullptr;
    QPushButton* previewScreensaverPushButton = nullptr;
    QGroupBox* screensaverSettingsGroupBox = nullptr;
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

    QMenuBar* menuBar = nullptr;
    QMenu* menuFile = nullptr;
    QMenu* menuView = nullptr;
    QMenu* menuOptions = nullptr;
    QMenu* menuAnimationEffect = nullptr;
    QMenu* menuTimezonesOptions = nullptr;
    QMenu* menuAlarmsOptions = nullptr;
    QMenu* menuSkins = nullptr;
    QMenu* menuPreferences = nullptr;
    QMenu* menuLanguage = nullptr;
    QMenu* menuHelp = nullptr;

    // The actions and menus, which the clock's menu uses from the start.
    void setupActions(QMainWindow* window);
    // The nine pages in their tab widget, made when first needed; their
    // slots are connected to the window then.
    void setupPages(QMainWindow* window);
    bool hasPages() const { return mainTabWidget != nullptr; }
    void retranslateActions();
    void retranslatePages();
    // The animation effects' names, in list order.
    static QStringList animationEffectNames();

private:
    void setupClockPage();
    void setupTimezonesPage();
    void setupApplicationPage();
    void setupSyncPage();
    void setupScreensaverPage();
    void setupMenus(QMainWindow* window);
    void retranslateMenus();

};

}

#endif
