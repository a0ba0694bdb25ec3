#ifndef ZCMAINWINDOWFORM_H
#define ZCMAINWINDOWFORM_H

class QAction;
class QMainWindow;
class QMenu;
class QMenuBar;
class QVBoxLayout;
class QWidget;
class ZcFancyTabWidget;

namespace Ui {

// The settings window's form: its actions and menus and the stack of pages,
// one pointer per object named like the object. Deleting the form deletes no
// widget; the window owns them.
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
    // The window's central widget and its empty stack of pages.
    void setupStack(QMainWindow* window);
    bool hasPages() const { return mainTabWidget != nullptr; }
    void retranslateActions();

private:
    void setupMenus(QMainWindow* window);
    void retranslateMenus();
};

}

#endif
