#ifndef ZCMAINWINDOW_H
#define ZCMAINWINDOW_H

#include <QIcon>
#include <QLocale>
#include <QMainWindow>
#include <QMap>
#include <QString>
#include <QVector>

class QAction;
class QComboBox;
class QMenu;
class QTranslator;
class ZcActionGroup;
class ZcAlarmsWidget;
class ZcAddonsPage;
class ZcAddonsTreeModel;
class ZcApplicationPage;
class ZcAddonsTreeView;
class ZcCalendarWidget;
class ZcNotesWidget;
class ZcTodosWidget;
class ZcHourpaneSkinInstance;
class ZcHourpaneWidget;
class ZcSmartPopupMenu;
class ZcSyncPage;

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

    // One stored row of the main settings document.
    struct ZsSettingsRow;

    explicit ZcMainWindow(QWidget* parent = nullptr);
    ~ZcMainWindow() override;

    Ui::ZcMainWindow* form() const { return ui; }
    QMenu* clockMenu() const;
    bool isExiting() const { return exiting; }
    bool isSettingsLoading() const { return settingsLoading; }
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
    void showEvent(QShowEvent* event) override;

private slots:
    void on_mainTabWidget_currentChanged(int index);

    // Clock page
    void on_trayDateFormatComboBox_currentIndexChanged(int index);
    void on_trayAnimationEffectComboBox_currentIndexChanged(int index);
    void on_customizeColorsPushButton_clicked();

    // Application page: the user interface language
    void on_languageComboBox_currentIndexChanged(int index);

    // Clock menu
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
    // The quick reminder of the "Remind me in" menu's entry.
    void remindMe(int entry);
    // The Clock page's display check boxes, each to its clock option.
    void connectDisplayOptions();
    // The display-option slots' common end: refresh the clock's size when asked, then save.
    void clockOptionChanged(bool refresh);
    // The skin by name: clock, Skins menu; saves unless loading.
    void applySkin(const QString& name);
    // The stored rows in document order, bound to this window's controls.
    QVector<ZsSettingsRow> settingsRows();
    // The tic-tac and cuckoo outputs, made once and handed to the sliders.
    void createAudioOutputs();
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
    // Made on first use (the sound system's start is slow); until then the
    // volumes wait in plain values.
    Phonon::AudioOutput* ticTacVolumeOutput = nullptr;
    Phonon::AudioOutput* cuckooOutput = nullptr;
    qreal ticTacVolume = 1.0;
    qreal cuckooVolume = 1.0;
    bool exiting = false;
    bool settingsLoading = true;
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
    // The behaviour of the Add-ons, Sync and Application pages.
    ZcAddonsPage* addonsPage = nullptr;
    ZcSyncPage* syncPage = nullptr;
    ZcApplicationPage* applicationPage = nullptr;
};

#endif
