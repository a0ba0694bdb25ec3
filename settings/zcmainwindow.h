#ifndef ZCMAINWINDOW_H
#define ZCMAINWINDOW_H

#include <QIcon>
#include <QLocale>
#include <QMainWindow>
#include <QMap>
#include <QString>

class QAction;
class QComboBox;
class QMenu;
class QTranslator;
class ZcActionGroup;
class ZcAlarmsWidget;
class ZcAddonsTreeModel;
class ZcAddonsTreeView;
class ZcCalendarWidget;
class ZcNotesWidget;
class ZcTodosWidget;
class ZcHourpaneSkinInstance;
class ZcHourpaneWidget;
class ZcSmartPopupMenu;

namespace Phonon {
class AudioOutput;
}

namespace Ui {
class ZcMainWindow;
}

// The settings window and the hub of the program: created once at start and
// never shown at start. It builds the clock's menu, reads the main settings
// document and starts the taskbar clock. Every option takes effect at once
// and is saved when it changes; closing the window only hides it, the Exit
// command ends the program.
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

    explicit ZcMainWindow(QWidget* parent = nullptr);
    ~ZcMainWindow() override;

    Ui::ZcMainWindow* form() const { return ui; }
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
    ZcAlarmsWidget* alarmsPage() const { return alarmsWidget; }
    // The skin list's current skin and the folder it was chosen in.
    QString currentSkin() const;
    QString currentSkinFolder() const;
    ZcCalendarWidget* calendar() const { return calendarWidget; }

public slots:
    void saveSettings();
    void loadSettings();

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

protected:
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void on_mainTabWidget_currentChanged(int index);

    // Clock page
    void on_trayShowSecondsCheckBox_stateChanged(int state);
    void on_trayUse12CheckBox_stateChanged(int state);
    void on_trayShowDateCheckBox_stateChanged(int state);
    void on_trayShowDayOfWeekCheckBox_stateChanged(int state);
    void on_trayShowLeadingZeroCheckBox_stateChanged(int state);
    void on_trayShowUpTimeCheckBox_stateChanged(int state);
    void on_trayBlinkSeparatorCheckBox_stateChanged(int state);
    void on_trayDropShadowCheckBox_stateChanged(int state);
    void on_trayShowReflectionCheckBox_stateChanged(int state);
    void on_trayUnderwaterEffectCheckBox_stateChanged(int state);
    void on_trayDateFormatComboBox_currentIndexChanged(int index);
    // Timezones page: the splitter lines only take effect with the next frame.
    void on_trayShowSplitterCheckBox_stateChanged(int state);
    void on_trayAnimationEffectComboBox_currentIndexChanged(int index);
    void on_customizeColorsPushButton_clicked();

    // Application page: the user interface language
    void on_languageComboBox_currentIndexChanged(int index);

    // Clock menu
    void onRemindMeInMinute();
    void onRemindMeIn5Minutes();
    void onRemindMeIn10Minutes();
    void onRemindMeIn15Minutes();
    void onRemindMeIn30Minutes();
    void onRemindMeIn60Minutes();
    void onAnimationEffectsActionGroupTriggered(QAction* action);
    void onLanguageActionGroupTriggered(QAction* action);
    void onSkinsActionGroupTriggered(QAction* action);

private:
    void init();
    void createTrayMenu();
    void retranslateTrayMenu();
    void buildAnimationEffectsMenu();
    void buildLanguageList();
    void buildSkinsMenu();
    void fillFileList(const QString& folder, const QStringList& filters, QComboBox* box,
                      QMap<QString, int>* indexByName);
    void fillCalendarAddons();
    void showClockOptions();
    void setCalendarAddonDefaults();
    void addDefaultNtpServers();
    void showPage(QWidget* page);
    void remindMe(int minutes, const QString& title, const QString& message);
    // The display-option slots' common end: refresh the clock's size when asked, then save.
    void clockOptionChanged(bool refresh);
    // The skin by name: clock, Skins menu; saves unless loading.
    void applySkin(const QString& name);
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
    QMap<QString, int> ticTacIndexByName;
    QMap<QString, int> cuckooIndexByName;
    QMap<QString, QAction*> skinActions;
    QMap<QString, QString> languageNames;
    QMap<QString, QLocale> languageLocales;
    QMap<QString, int> languageIndexByName;
    QMap<QString, int> calendarAddonIndexByName;
    QMap<int, int> dateFormats;
    QMap<int, int> animationEffects;
    Phonon::AudioOutput* ticTacVolumeOutput;
    Phonon::AudioOutput* cuckooOutput;
    bool exiting = false;
    bool settingsLoading = true;
    QString settingsKeptAside;
    QString skinWithoutBrush;
    QString skinUnreadable;
    QMenu* quickOptionsMenu = nullptr;
    QMenu* addMenu = nullptr;
    QAction* addTimezoneAction = nullptr;
    QMenu* remindMeMenu = nullptr;
    QList<QAction*> remindMeActions;
    ZcAddonsTreeView* trayAddonsTreeView = nullptr;
    ZcAddonsTreeModel* addonsTreeModel = nullptr;
    QMap<QString, int> backgroundIndexByName;
    QMenu* moreSettingsMenu = nullptr;
    ZcAlarmsWidget* alarmsWidget = nullptr;
    ZcNotesWidget* notesWidget = nullptr;
    ZcTodosWidget* todosWidget = nullptr;
};

#endif
