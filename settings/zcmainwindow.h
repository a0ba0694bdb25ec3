#ifndef ZCMAINWINDOW_H
#define ZCMAINWINDOW_H

#include "zcskinchoice.h"

#include <QIcon>
#include <QLocale>
#include <QMainWindow>
#include <QMap>
#include <QModelIndex>
#include <QPair>
#include <QString>
#include <QVector>

class QAction;
class QCheckBox;
class QColor;
class QComboBox;
class QMenu;
class QTranslator;
class ZcActionGroup;
class ZcAlarmOptions;
class ZcAlarmsWidget;
class ZcAddonsPage;
class ZcAddonsTreeModel;
class ZcApplicationPage;
class ZcAddonsTreeView;
class ZcCalendarOptions;
class ZcCalendarWidget;
class ZcNotesWidget;
class ZcTodosWidget;
class ZcHourpaneSkinInstance;
class ZcHourpaneWidget;
class ZcSmartPopupMenu;
class ZcTimezonesTreeModel;
class ZcClockSounds;
class ZcScreensaverOptions;
class ZcSyncPage;
class ZcTimeSyncSchedule;

namespace Ui {
class ZcMainWindow;
}

// The settings window and the hub of the program: created once at start and
// never shown at start. It builds the clock's menu, reads the main settings
// document into the options' holders and starts the taskbar clock; its pages
// are built when first needed. Every option takes effect at once and is saved
// when it changes; closing the window only hides it, the Exit command ends
// the program.
class ZcMainWindow : public QMainWindow
{
    Q_OBJECT

public:
    // The pages in tab order.
    enum ZePage {
        ClockPage = 0,
        TimezonesPage = 1,
        AlarmsPage = 2,
        AddonsPage = 3,
        NotesPage = 4,
        TodosPage = 5,
        ApplicationPage = 6,
        SynchronizePage = 7,
        ScreensaverPage = 8
    };

    // The alarms page's stored options, as its getters and setters give them.
    struct ZsAlarmsOptions {
        bool settingsCollapsed = false;
        bool alarmsDisabled = false;
        bool showSkippedAlarms = false;
        bool eventRemind = false;
        int eventRemindMinutes = 0;
        bool birthdayRemindTwoWeeks = false;
        bool birthdayRemindTwoDays = false;
    };

    // One stored row of the main settings document.
    struct ZsSettingsRow;
    // One of the clock's display options, held by its skin instance: its
    // stored key, its check box, its quick entry in the clock's menu, and
    // whether the clock's size may change with it (or only its picture).
    struct ZsDisplayOption {
        const char* key;
        QCheckBox* Ui::ZcMainWindow::*box;
        QAction* Ui::ZcMainWindow::*action;
        bool (ZcHourpaneSkinInstance::*get)() const;
        void (ZcHourpaneSkinInstance::*set)(bool);
        bool refresh;
    };
    // The display option stored under `key`; null for none.
    static const ZsDisplayOption* displayOption(const char* key);

    explicit ZcMainWindow(QWidget* parent = nullptr);
    ~ZcMainWindow() override;

    void setVisible(bool visible) override;

    // The form, its pages built first.
    Ui::ZcMainWindow* form()
    {
        buildPages();
        return ui;
    }
    QMenu* clockMenu() const;
    bool isExiting() const { return exiting; }
    bool isSettingsLoading() const { return settingsLoading; }
    // Where loading kept an unreadable settings file aside; empty when it did not.
    QString settingsKeptAsidePath() const { return settingsKeptAside; }
    // The stored skin whose brush was left out when it was read; empty when none was.
    QString skinDrawnWithoutBrush() const { return skinWithoutBrush; }
    // The stored skin that was not found or could not be read; empty when it was.
    QString skinNotRead() const { return skinUnreadable; }
    ZsAlarmsOptions alarmsOptions() const;
    // Hands each option to the page's setter, in the stored order.
    void setAlarmsOptions(const ZsAlarmsOptions& options);
    ZcAlarmsWidget* alarmsPage()
    {
        buildPages();
        return alarmsWidget;
    }
    // The skin list's current skin and the folder it was chosen in.
    QString currentSkin() const;
    QString currentSkinFolder() const;
    // The calendar popup, built when first needed: the clock's first click.
    ZcCalendarWidget* calendar();

public slots:
    // The form's pages, built when first needed: the window shown, a page asked for.
    void buildPages();
    // The notes and to-dos pages, built when first needed.
    void buildOrganizerPages();
    void saveSettings();
    void loadSettings();
    void saveScreensaverSettings();
    void loadScreensaverSettings();

    void on_actionClock_triggered(bool checked = false);
    void on_actionTimezones_triggered(bool checked = false);
    void on_actionAlarms_triggered(bool checked = false);
    void on_actionAddons_triggered(bool checked = false);
    void on_actionNotes_triggered(bool checked = false);
    void on_actionTodoManager_triggered(bool checked = false);
    void on_actionApplication_triggered(bool checked = false);
    void on_actionSynchronization_triggered(bool checked = false);
    void on_actionScreensaver_triggered(bool checked = false);

    void on_actionOnlineHelp_triggered(bool checked = false);
    void on_actionReportBug_triggered(bool checked = false);
    void on_actionAbout_triggered(bool checked = false);
    void on_actionSaveSettings_triggered(bool checked = false);
    void on_actionClose_triggered(bool checked = false);
    void on_actionExit_triggered(bool checked = false);

    // The skin list's choice (the skin browser's currentSkinChanged).
    void on_traySkinsWidget_currentSkinChanged(const QString& name);

    // Timezones page
    void on_actionTimezoneAdd_triggered(bool checked = false);
    void on_actionTimezoneSettings_triggered(bool checked = false);
    void on_actionTimezoneRemove_triggered(bool checked = false);
    void on_actionTimezoneMoveUp_triggered(bool checked = false);
    void on_actionTimezoneMoveDown_triggered(bool checked = false);
    void onCurrentTimezoneSelectionChanged(const QModelIndex& current, const QModelIndex& previous);

protected:
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void on_mainTabWidget_currentChanged(int index);

    // Clock page
    void on_trayDateFormatComboBox_currentIndexChanged(int index);
    void on_trayAnimationEffectComboBox_currentIndexChanged(int index);
    void on_customizeColorsPushButton_clicked();

    // Clock page: sounds
    void on_playTicTacCheckBox_stateChanged(int state);
    void on_ticTacComboBox_currentIndexChanged(int index);
    void onTicTacVolumeChanged(qreal volume);
    void onTicTacMutedChanged(bool muted);
    void on_playCuckooCheckBox_stateChanged(int state);
    void on_cuckooComboBox_currentIndexChanged(int index);
    void on_previewCuckooToolButton_clicked();
    void on_stopCuckooToolButton_clicked();

    // Screensaver page
    void on_enableScreensaverCheckBox_stateChanged(int state);
    void on_previewScreensaverPushButton_clicked();
    void on_solidBackgroundRadioButton_toggled(bool checked);
    void on_gradientBackgroundRadioButton_toggled(bool checked);
    void on_imageBackgroundRadioButton_toggled(bool checked);
    void on_customImageBackgroundRadioButton_toggled(bool checked);
    void on_backgroundSolidColorLabel_colorChanged(const QColor& oldColor, const QColor& newColor);
    void on_backgroundGradientColor1Label_colorChanged(const QColor& oldColor, const QColor& newColor);
    void on_backgroundGradientColor2Label_colorChanged(const QColor& oldColor, const QColor& newColor);
    void on_backgroundImageComboBox_currentIndexChanged(int index);
    void on_backgroundCustomImagBrowseToolButton_clicked();
    void on_screensaverSkinListWidget_currentSkinChanged(const QString& name);
    void on_screensaverShowSecondsCheckBox_stateChanged(int state);
    void on_screensaverShowSystemUpTimeCheckBox_stateChanged(int state);
    void on_screensaverUse12HourFormatCheckBox_stateChanged(int state);
    void on_screensaverShowReflectionCheckBox_stateChanged(int state);
    void on_screensaverMotionStaticRadioButton_toggled(bool checked);
    void on_screensaverMotionRandomRadioButton_toggled(bool checked);
    void on_screensaverMotionBounceRadioButton_toggled(bool checked);
    void on_screensaverClockSpeedDoubleSpinBox_valueChanged(double value);

    // Application page: the user interface language
    void on_languageComboBox_currentIndexChanged(int index);

    // Clock menu
    void onAnimationEffectsActionGroupTriggered(QAction* action);
    void onLanguageActionGroupTriggered(QAction* action);
    void onSkinsActionGroupTriggered(QAction* action);

private:
    // The actions' and menus' part, the options' holders, the clock's menu.
    void initHub();
    // Timezones page: the current line's row (-1 for none), the common end
    // of every change, and the dialog that edits an entry.
    void initTimezonesPage();
    int currentTimezoneRow() const;
    void timezonesChanged(int currentRow);
    bool editTimezone(QPair<QString, int>* entry);
    void moveCurrentTimezone(int step);
    // Sounds: made at construction and released with the window; the
    // controls show them. Each setter shows the change and saves it.
    void initSounds();
    void connectSoundControls();
    void releaseSounds();
    void showSounds();
    void setTicTacOn(bool on);
    void setTicTacIndex(int index);
    void setCuckooOn(bool on);
    void setCuckooIndex(int index);
    // Screensaver: a change of the options saves their document unless that
    // is still being read; the page's controls, once built, show them.
    void initScreensaverOptions();
    void initScreensaverPage();
    void showScreensaverOptions();
    void showScreensaverSkin();
    void screensaverOptionChanged();
    void createTrayMenu();
    void retranslateTrayMenu();
    void buildAnimationEffectsMenu();
    void buildLanguageList();
    // The language at `index` chosen: translation, locale, the clock's width; saved unless loading.
    void setLanguageIndex(int index);
    void applyLanguage(int index);
    void showLanguages();
    // The place of a language by its name; the first for one not listed.
    int languageIndexOf(const QString& name) const;
    void buildSkinsMenu();
    void showClockOptions();
    void showPage(ZePage page);
    // The quick reminder of the "Remind me in" menu's entry.
    void remindMe(int entry);
    // The menu's quick options and the Clock page's display check boxes, each to its clock option.
    void connectDisplayOptions();
    void connectDisplayBoxes();
    // The display-option slots' common end: refresh the clock's size when asked, then save.
    void clockOptionChanged(bool refresh);
    // The option in the skin instance, its check box and its quick option; refresh and save when it changed.
    void setDisplayOption(const ZsDisplayOption& option, bool on);
    void showDisplayOption(const ZsDisplayOption& option);
    // The choice in the skin instance and in its controls; an index out of the list is the first.
    void setDateFormatIndex(int index);
    void setAnimationEffectIndex(int index);
    // The skin list's folder and choice, in the list when there is one.
    void showSkinFolder(const QString& folder);
    void chooseSkin(const QString& name);
    // The skin by name: clock, Skins menu; saves unless loading.
    void applySkin(const QString& name);
    // The stored rows in document order, bound to this window's controls.
    QVector<ZsSettingsRow> settingsRows();
    // The first-run branch of loading: language from the registry, default servers.
    void applyFirstRun();

    Ui::ZcMainWindow* ui;
    QIcon mainIcon;
    QTranslator* translator = nullptr;
    ZcHourpaneWidget* clockWidget;
    ZcHourpaneSkinInstance* skinInstance;
    ZcActionGroup* animationEffectsActionGroup;
    ZcSmartPopupMenu* trayMenu = nullptr;
    ZcActionGroup* languageActionGroup;
    ZcActionGroup* skinsActionGroup;
    ZcCalendarWidget* calendarWidget = nullptr;
    // The clock's skin and the folder it was chosen in; the Clock page's skin list shows it.
    ZcSkinChoice traySkinChoice;
    QMap<QString, QAction*> skinActions;
    // The languages offered, in list order, and the one chosen.
    struct ZsLanguage {
        QString name;
        QString file;
        QLocale locale;
    };
    QVector<ZsLanguage> languages;
    int languageIndex = 0;
    QMap<int, int> dateFormats;
    QMap<int, int> animationEffects;
    ZcClockSounds* sounds = nullptr;
    // The screensaver's switch and the values of its own document.
    ZcScreensaverOptions* screensaverOptions = nullptr;
    bool exiting = false;
    bool settingsLoading = true;
    // The main document was read (not a first run or a damaged file).
    bool settingsDocumentLoaded = false;
    // The time-zones page's settings box folded; the box holds it once built.
    bool timezonesCollapsed = false;
    QString settingsKeptAside;
    QString skinWithoutBrush;
    QString skinUnreadable;
    QMenu* quickOptionsMenu = nullptr;
    QMenu* addMenu = nullptr;
    QAction* addTimezoneAction = nullptr;
    QMenu* remindMeMenu = nullptr;
    QList<QAction*> remindMeActions;
    // The clock's menu's add entries of the four alarm kinds, in tab order.
    QList<QAction*> alarmAddActions;
    ZcAddonsTreeView* trayAddonsTreeView = nullptr;
    ZcAddonsTreeModel* addonsTreeModel = nullptr;
    ZcTimezonesTreeModel* timezonesTreeModel = nullptr;
    QMenu* moreSettingsMenu = nullptr;
    // The alarm options, whatever shows them.
    ZcAlarmOptions* alarmOptions = nullptr;
    ZcAlarmsWidget* alarmsWidget = nullptr;
    ZcNotesWidget* notesWidget = nullptr;
    ZcTodosWidget* todosWidget = nullptr;
    // The behaviour of the Add-ons, Sync and Application pages.
    ZcAddonsPage* addonsPage = nullptr;
    // The calendar popup's stored options, handed to it when it is built.
    ZcCalendarOptions* calendarOptions = nullptr;
    ZcSyncPage* syncPage = nullptr;
    // The time sync's stored options and its repeat.
    ZcTimeSyncSchedule* timeSync = nullptr;
    ZcApplicationPage* applicationPage = nullptr;
};

#endif
