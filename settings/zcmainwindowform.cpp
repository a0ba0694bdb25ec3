/*
 * Builds the settings window's form in code, in two steps. setupActions creates every action as a
 * child of the window, then the menu bar and its menus, then sets all translated texts; it comes
 * first because the clock's menu uses these actions before any page exists. setupStack later adds
 * the central widget, its layout and the tab widget that holds the pages, and hasPages tells
 * whether that step has run. retranslateActions can be called again after a language change to
 * refresh action texts and then menu titles.
 */
#include "zcmainwindowform.h"

#include "pageformhelpers.h"
#include "zcfancytabwidget.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>
#include <QWidget>

using namespace PageForm;

namespace Ui {

void ZcMainWindow::setupActions(QMainWindow* window)
{
    // A name the caller already gave the window is kept; only an unnamed window gets the form's
    // name.
    if (window->objectName().isEmpty())
        window->setObjectName(QStringLiteral("ZcMainWindow"));
    // The initial width of 702 matches the menu bar's initial geometry set in setupMenus.
    window->resize(702, 705);

    // Each action is a child of the window and gets its member's name as object name, with an
    // optional icon resource; the window then owns and deletes them.
    actionAbout = newAction(window, "actionAbout");
    actionReportBug = newAction(window, "actionReportBug");
    actionOnlineHelp = newAction(window, "actionOnlineHelp");
    actionAlarms = newAction(window, "actionAlarms", ":/Images/AlarmIcon_16.png");
    actionExit = newAction(window, "actionExit", ":/Images/ExitIcon_16.png");
    actionApplication = newAction(window, "actionApplication", ":/Images/SettingsIcon_16.png");
    actionSynchronization = newAction(window, "actionSynchronization", ":/Images/SyncIcon_48.png");
    actionScreensaver = newAction(window, "actionScreensaver", ":/Images/ScreensaverIcon_48.png");
    actionClose = newAction(window, "actionClose");
    actionSaveSettings = newAction(window, "actionSaveSettings", ":/Images/SaveSettingsIcon_16.png");
    actionClock = newAction(window, "actionClock", ":/Images/ClockIcon_48.png");
    actionTimezones = newAction(window, "actionTimezones", ":/Images/TimezoneIcon_48.png");
    actionAddons = newAction(window, "actionAddons", ":/Images/AddonsIcon_48.png");
    // The entries created with true are the on/off options: the display options listed in the
    // Clock page's table, plus tic-tac, cuckoo, launch on startup and update checks.
    actionShowSeconds = newAction(window, "actionShowSeconds", nullptr, true);
    actionUse12HourFormat = newAction(window, "actionUse12HourFormat", nullptr, true);
    actionShowDate = newAction(window, "actionShowDate", nullptr, true);
    actionShowDayOfWeek = newAction(window, "actionShowDayOfWeek", nullptr, true);
    actionBlinkingTimeSeparator = newAction(window, "actionBlinkingTimeSeparator", nullptr, true);
    actionDropShadow = newAction(window, "actionDropShadow", nullptr, true);
    actionShowReflection = newAction(window, "actionShowReflection", nullptr, true);
    actionUnderwaterEffect = newAction(window, "actionUnderwaterEffect", nullptr, true);
    actionPlayTicTac = newAction(window, "actionPlayTicTac", nullptr, true);
    actionPlayCuckooEveryHour = newAction(window, "actionPlayCuckooEveryHour", nullptr, true);
    actionShowLeadingZero = newAction(window, "actionShowLeadingZero", nullptr, true);
    actionShowSystemUpTime = newAction(window, "actionShowSystemUpTime", nullptr, true);
    actionShowSplitters = newAction(window, "actionShowSplitters", nullptr, true);
    actionLaunchOnStartup = newAction(window, "actionLaunchOnStartup", nullptr, true);
    actionCheckForUpdates = newAction(window, "actionCheckForUpdates", nullptr, true);
    actionTodoManager = newAction(window, "actionTodoManager", ":/Images/TodosIcon_16.png");
    actionNotes = newAction(window, "actionNotes", ":/Images/DiaryNotesIcon_16.png");

    // setupMenus only adds actions that already exist, so it must follow their creation;
    // translation comes last so one call covers the texts of actions and menus together.
    setupMenus(window);
    retranslateActions();
}

void ZcMainWindow::setupStack(QMainWindow* window)
{
    // The tab widget fills the central widget through a single vertical layout; each object gets
    // its member's name.
    centralWidget = named(new QWidget(window), "centralWidget");
    verticalLayout = named(boxLayout<QVBoxLayout>(centralWidget, 0, 0), "verticalLayout");
    mainTabWidget = named(new ZcFancyTabWidget(centralWidget), "mainTabWidget");
    // A page larger than a small screen leaves scrolls inside the window.
    mainTabWidget->setScrollingPages(true);
    verticalLayout->addWidget(mainTabWidget);
    // The window takes ownership of the central widget and with it the layout and tab widget.
    window->setCentralWidget(centralWidget);
}

// Submenus are nested by parent (Animation effect, Timezones and Alarms under Options, Language
// under Preferences), but a menu shows in its parent only once its menuAction is added below.
void ZcMainWindow::setupMenus(QMainWindow* window)
{
    menuBar = named(new QMenuBar(window), "menuBar");
    // Initial geometry only; once set on the window, the menu bar is laid out by the window.
    menuBar->setGeometry(QRect(0, 0, 702, 21));
    menuFile = named(new QMenu(menuBar), "menuFile");
    menuView = named(new QMenu(menuBar), "menuView");
    menuOptions = named(new QMenu(menuBar), "menuOptions");
    // Animation effect, Skins and Language start empty and are filled at run time by
    // buildAnimationEffectsMenu, buildSkinsMenu and buildLanguageList.
    menuAnimationEffect = named(new QMenu(menuOptions), "menuAnimationEffect");
    menuTimezonesOptions = named(new QMenu(menuOptions), "menuTimezonesOptions");
    menuAlarmsOptions = named(new QMenu(menuOptions), "menuAlarmsOptions");
    menuSkins = named(new QMenu(menuBar), "menuSkins");
    menuPreferences = named(new QMenu(menuBar), "menuPreferences");
    menuLanguage = named(new QMenu(menuPreferences), "menuLanguage");
    menuHelp = named(new QMenu(menuBar), "menuHelp");
    window->setMenuBar(menuBar);

    // Order on the bar: File, View, Options, Skins, Preferences, Help.
    menuBar->addAction(menuFile->menuAction());
    menuBar->addAction(menuView->menuAction());
    menuBar->addAction(menuOptions->menuAction());
    menuBar->addAction(menuSkins->menuAction());
    menuBar->addAction(menuPreferences->menuAction());
    menuBar->addAction(menuHelp->menuAction());

    // Close and Exit are kept apart by a separator, since Close only hides the window while Exit
    // ends the program.
    menuFile->addAction(actionSaveSettings);
    menuFile->addAction(actionClose);
    menuFile->addSeparator();
    menuFile->addAction(actionExit);

    // The View menu groups the page actions with separators; its order differs from the tab order
    // in ZePage.
    menuView->addAction(actionClock);
    menuView->addAction(actionApplication);
    menuView->addSeparator();
    menuView->addAction(actionTimezones);
    menuView->addAction(actionAlarms);
    menuView->addAction(actionAddons);
    menuView->addSeparator();
    menuView->addAction(actionNotes);
    menuView->addAction(actionTodoManager);
    menuView->addSeparator();
    menuView->addAction(actionSynchronization);
    menuView->addAction(actionScreensaver);

    // The display options and sounds; Show splitters goes in the Timezones submenu instead, and
    // the Alarms submenu gets no entries here.
    menuOptions->addAction(actionShowSeconds);
    menuOptions->addAction(actionUse12HourFormat);
    menuOptions->addAction(actionShowDate);
    menuOptions->addAction(actionShowDayOfWeek);
    menuOptions->addAction(actionShowLeadingZero);
    menuOptions->addAction(actionShowSystemUpTime);
    menuOptions->addSeparator();
    menuOptions->addAction(actionBlinkingTimeSeparator);
    menuOptions->addAction(actionDropShadow);
    menuOptions->addAction(actionShowReflection);
    menuOptions->addAction(actionUnderwaterEffect);
    menuOptions->addSeparator();
    menuOptions->addAction(menuAnimationEffect->menuAction());
    menuOptions->addSeparator();
    menuOptions->addAction(actionPlayTicTac);
    menuOptions->addAction(actionPlayCuckooEveryHour);
    menuOptions->addSeparator();
    menuOptions->addAction(menuTimezonesOptions->menuAction());
    menuOptions->addAction(menuAlarmsOptions->menuAction());
    menuTimezonesOptions->addAction(actionShowSplitters);

    // Language is a submenu of Preferences, ahead of the two startup options.
    menuPreferences->addAction(menuLanguage->menuAction());
    menuPreferences->addSeparator();
    menuPreferences->addAction(actionLaunchOnStartup);
    menuPreferences->addAction(actionCheckForUpdates);

    menuHelp->addAction(actionOnlineHelp);
    menuHelp->addAction(actionReportBug);
    menuHelp->addSeparator();
    menuHelp->addAction(actionAbout);
}

// Each text is looked up in the ZcMainWindow translation context at call time, so a call after a
// new translator is installed refreshes every text and tooltip.
void ZcMainWindow::retranslateActions()
{
    actionAbout->setText(QCoreApplication::translate("ZcMainWindow", "About..."));
    actionReportBug->setText(QCoreApplication::translate("ZcMainWindow", "Report a bug"));
    actionOnlineHelp->setText(QCoreApplication::translate("ZcMainWindow", "Online help..."));
    actionOnlineHelp->setToolTip(QCoreApplication::translate("ZcMainWindow", "Open help online"));
    actionAlarms->setText(QCoreApplication::translate("ZcMainWindow", "Alarms"));
    actionAlarms->setShortcut(QKeySequence(QCoreApplication::translate("ZcMainWindow", "Alt+3")));
    actionExit->setText(QCoreApplication::translate("ZcMainWindow", "Exit"));
    actionApplication->setText(QCoreApplication::translate("ZcMainWindow", "Application settings..."));
    actionApplication->setToolTip(QCoreApplication::translate("ZcMainWindow", "Application settings"));
    actionApplication->setShortcut(QKeySequence(QCoreApplication::translate("ZcMainWindow", "Alt+7")));
    actionSynchronization->setText(QCoreApplication::translate("ZcMainWindow", "Synchronization"));
    actionSynchronization->setToolTip(QCoreApplication::translate("ZcMainWindow", "Clock synchronization"));
    actionSynchronization->setShortcut(QKeySequence(QCoreApplication::translate("ZcMainWindow", "Alt+8")));
    actionScreensaver->setText(QCoreApplication::translate("ZcMainWindow", "Screensaver"));
    actionScreensaver->setShortcut(QKeySequence(QCoreApplication::translate("ZcMainWindow", "Alt+9")));
    actionClose->setText(QCoreApplication::translate("ZcMainWindow", "Close"));
    actionSaveSettings->setText(QCoreApplication::translate("ZcMainWindow", "Save settings"));
    actionClock->setText(QCoreApplication::translate("ZcMainWindow", "Clock settings..."));
    actionClock->setToolTip(QCoreApplication::translate("ZcMainWindow", "Clock settings"));
    actionClock->setShortcut(QKeySequence(QCoreApplication::translate("ZcMainWindow", "Alt+1")));
    actionTimezones->setText(QCoreApplication::translate("ZcMainWindow", "Timezones"));
    actionTimezones->setShortcut(QKeySequence(QCoreApplication::translate("ZcMainWindow", "Alt+2")));
    actionAddons->setText(QCoreApplication::translate("ZcMainWindow", "Add-ons"));
    actionAddons->setToolTip(QCoreApplication::translate("ZcMainWindow", "Add-ons"));
    actionAddons->setShortcut(QKeySequence(QCoreApplication::translate("ZcMainWindow", "Alt+4")));
    actionShowSeconds->setText(QCoreApplication::translate("ZcMainWindow", "Show seconds"));
    actionUse12HourFormat->setText(QCoreApplication::translate("ZcMainWindow", "Use 12 hour time format"));
    actionShowDate->setText(QCoreApplication::translate("ZcMainWindow", "Show date"));
    actionShowDayOfWeek->setText(QCoreApplication::translate("ZcMainWindow", "Show day of week"));
    actionBlinkingTimeSeparator->setText(QCoreApplication::translate("ZcMainWindow", "Blinking time separator"));
    actionDropShadow->setText(QCoreApplication::translate("ZcMainWindow", "Drop shadow"));
    actionShowReflection->setText(QCoreApplication::translate("ZcMainWindow", "Show reflection"));
    actionUnderwaterEffect->setText(QCoreApplication::translate("ZcMainWindow", "Underwater effect"));
    actionPlayTicTac->setText(QCoreApplication::translate("ZcMainWindow", "Play tic-tac"));
    actionPlayCuckooEveryHour->setText(QCoreApplication::translate("ZcMainWindow", "Play cuckoo every hour"));
    actionShowLeadingZero->setText(QCoreApplication::translate("ZcMainWindow", "Show leading zero"));
    actionShowSystemUpTime->setText(QCoreApplication::translate("ZcMainWindow", "Show system up time"));
    actionShowSplitters->setText(QCoreApplication::translate("ZcMainWindow", "Show splitters"));
    actionLaunchOnStartup->setText(QCoreApplication::translate("ZcMainWindow", "Launch on startup"));
    actionCheckForUpdates->setText(QCoreApplication::translate("ZcMainWindow", "Check for updates"));
    actionTodoManager->setText(QCoreApplication::translate("ZcMainWindow", "Todo manager"));
    actionTodoManager->setShortcut(QKeySequence(QCoreApplication::translate("ZcMainWindow", "Alt+6")));
    actionNotes->setText(QCoreApplication::translate("ZcMainWindow", "Notes"));
    actionNotes->setShortcut(QKeySequence(QCoreApplication::translate("ZcMainWindow", "Alt+5")));
    // Menu titles follow the action texts, so one call covers both.
    retranslateMenus();
}

// Only titles change here; the entries of the menus filled at run time (effect names, languages,
// skins) keep their texts.
void ZcMainWindow::retranslateMenus()
{
    menuFile->setTitle(QCoreApplication::translate("ZcMainWindow", "File"));
    menuView->setTitle(QCoreApplication::translate("ZcMainWindow", "View"));
    menuOptions->setTitle(QCoreApplication::translate("ZcMainWindow", "Options"));
    menuAnimationEffect->setTitle(QCoreApplication::translate("ZcMainWindow", "Animation effect"));
    menuTimezonesOptions->setTitle(QCoreApplication::translate("ZcMainWindow", "Timezones"));
    menuAlarmsOptions->setTitle(QCoreApplication::translate("ZcMainWindow", "Alarms"));
    menuSkins->setTitle(QCoreApplication::translate("ZcMainWindow", "Skins"));
    menuPreferences->setTitle(QCoreApplication::translate("ZcMainWindow", "Preferences"));
    menuLanguage->setTitle(QCoreApplication::translate("ZcMainWindow", "Language"));
    menuHelp->setTitle(QCoreApplication::translate("ZcMainWindow", "Help"));
}

}
