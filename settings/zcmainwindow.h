#ifndef ZCMAINWINDOW_H
#define ZCMAINWINDOW_H

#include <QIcon>
#include <QMainWindow>
#include <QString>
#include <QVector>

class QAction;
class ZaSettingsPage;
class ZcActionGroup;
class ZcAddonsPage;
class ZcAlarmsPage;
class ZcAlarmsWidget;
class ZcApplicationPage;
class ZcCalendarWidget;
class ZcClockPage;
class ZcHourpaneWidget;
class ZcNotesPage;
class ZcScreensaverPage;
class ZcSettingsDocument;
class ZcSyncPage;
class ZcTimezonesPage;
class ZcTodosPage;

namespace Ui {
class ZcMainWindow;
}

// The settings window: created once at start, after the settings document
// has been read, and never shown at start. It hosts the pages (the side bar
// and the stack, the pages built when the window is first shown or a page is
// asked for), its menus, whose entries show and change the document's
// holders, and the language switch. Closing the window only hides it; the
// Exit command ends the program.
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

    // The alarm options as one value.
    struct ZsAlarmsOptions {
        bool settingsCollapsed = false;
        bool alarmsDisabled = false;
        bool showSkippedAlarms = false;
        bool eventRemind = false;
        int eventRemindMinutes = 0;
        bool birthdayRemindTwoWeeks = false;
        bool birthdayRemindTwoDays = false;
    };

    explicit ZcMainWindow(ZcSettingsDocument* settings, QWidget* parent = nullptr);
    ~ZcMainWindow() override;

    void setVisible(bool visible) override;

    ZcSettingsDocument* settings() const { return m_settings; }
    // The form, its pages built first.
    Ui::ZcMainWindow* form()
    {
        buildPages();
        return ui;
    }
    // The form's actions and menus, the pages not built.
    Ui::ZcMainWindow* actions() const { return ui; }
    bool isExiting() const { return exiting; }
    ZaSettingsPage* page(ZePage which) const { return m_pages.value(which); }
    ZcTimezonesPage* timezonesPage() const { return m_timezonesPage; }
    ZcAlarmsPage* alarmsPage() const { return m_alarmsPage; }
    ZcNotesPage* notesPage() const { return m_notesPage; }
    // The skin list's current skin and the folder it was chosen in.
    QString currentSkin() const;
    QString currentSkinFolder() const;
    ZsAlarmsOptions alarmsOptions() const;
    // Hands each option to the holder's setter, in the stored order.
    void setAlarmsOptions(const ZsAlarmsOptions& options);
    // The calendar popup, built when first needed: the clock's first click.
    ZcCalendarWidget* calendar();

public slots:
    // The stack of pages, built when first needed: the window shown, the form asked for.
    void buildPages();
    // The window's place is saved with the settings.
    void saveSettings();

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

protected:
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void on_mainTabWidget_currentChanged(int index);
    void onAnimationEffectsActionGroupTriggered(QAction* action);
    void onLanguageActionGroupTriggered(QAction* action);
    void onSkinsActionGroupTriggered(QAction* action);

private:
    void addPage(ZaSettingsPage* page);
    void connectActions();
    // The menus' checkable entries show their holders' values.
    void connectOptionActions();
    void showOptionActions();
    void buildAnimationEffectsMenu();
    void buildLanguageMenu();
    void buildSkinsMenu();
    void showPage(ZePage page);
    void retranslatePages();

    Ui::ZcMainWindow* ui;
    ZcSettingsDocument* m_settings;
    QIcon mainIcon;
    ZcHourpaneWidget* clockWidget;
    ZcActionGroup* animationEffectsActionGroup;
    ZcActionGroup* languageActionGroup;
    ZcActionGroup* skinsActionGroup;
    ZcCalendarWidget* calendarWidget = nullptr;
    // The pages in tab order.
    QVector<ZaSettingsPage*> m_pages;
    ZcTimezonesPage* m_timezonesPage;
    ZcAlarmsPage* m_alarmsPage;
    ZcNotesPage* m_notesPage;
    bool exiting = false;
};

#endif
