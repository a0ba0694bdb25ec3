#ifndef ZCMAINWINDOW_H
#define ZCMAINWINDOW_H

#include <QIcon>
#include <QMainWindow>
#include <QVector>

class QAction;
class ZaSettingsPage;
class ZcActionGroup;
class ZcHourpaneWidget;
class ZcSettingsDocument;

namespace Ui {
class ZcMainWindow;
}

// The settings window: created once at start, after the settings document
// has been read, and shown at start only when the taskbar clock cannot start
// (the way in without the clock's menu). It hosts the pages (the side bar
// and the stack, built when the window is first shown), its menus, whose
// entries show and change the document's holders, and the language switch.
// Closing the window only hides it; the Exit command ends the program.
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

    explicit ZcMainWindow(ZcSettingsDocument* settings, QWidget* parent = nullptr);
    ~ZcMainWindow() override;

    void setVisible(bool visible) override;

    ZcSettingsDocument* settings() const { return m_settings; }
    // The form: its actions and menus, and the stack once the pages are built.
    Ui::ZcMainWindow* actions() const { return ui; }
    bool isExiting() const { return exiting; }
    ZaSettingsPage* page(ZePage which) const { return m_pages.value(which); }
    // The page of that class.
    template <class Page>
    Page* page() const
    {
        for (ZaSettingsPage* each : m_pages) {
            if (auto* found = qobject_cast<Page*>(each))
                return found;
        }
        return nullptr;
    }

public slots:
    // The stack of pages, built when the window is first shown.
    void buildPages();
    // The window's place is saved with the settings.
    void saveSettings();
    // Shows, raises and activates the window while no taskbar clock runs
    // or one was told as lost (its menu is then out of reach); nothing while
    // one runs.
    void showWithoutClock();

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

signals:
    // The taskbar clock could not be started (told, and the window shown).
    void clockUnavailable();
    // A taskbar clock told as lost runs again.
    void clockAvailable();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void on_mainTabWidget_currentChanged(int index);
    void onAnimationEffectsActionGroupTriggered(QAction* action);
    void onLanguageActionGroupTriggered(QAction* action);
    void onSkinsActionGroupTriggered(QAction* action);
    // Tells that the taskbar clock cannot start (and why); the program goes on.
    void clockCannotStart();
    void clockCameBack();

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
    // The dialogs of the window shown before it (opened from the clock's
    // menu while it was hidden) are tied to its new native window and raised.
    void keepDialogsAbove();

    Ui::ZcMainWindow* ui;
    ZcSettingsDocument* m_settings;
    QIcon mainIcon;
    ZcHourpaneWidget* clockWidget;
    ZcActionGroup* animationEffectsActionGroup;
    ZcActionGroup* languageActionGroup;
    ZcActionGroup* skinsActionGroup;
    // The pages in tab order.
    QVector<ZaSettingsPage*> m_pages;
    bool exiting = false;
    // Told that the taskbar clock cannot start, and not back since.
    bool m_withoutClock = false;
    // No stored size: the first showing makes room for the pages.
    bool m_growToPages = false;
};

#endif
