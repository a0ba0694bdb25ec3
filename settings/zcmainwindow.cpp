/*
 * Builds and runs the settings main window. The constructor wires the menu actions, fills the
 * animation, language and skin menus, registers the settings pages and restores or records the
 * geometry. The page widgets are made later by buildPages, on the first show or page request. Menu
 * check marks mirror the option objects through showOptionActions, which sets them with the
 * actions' signals blocked. The window also tracks the clock widget: a failed start posts a
 * notification and shows this window, and the clock's return clears that state. Close only hides
 * the window, Exit quits, and a hidden window gives its native window back after the event loop
 * turns.
 */
#include "zcmainwindow.h"

#include "builtinnames.h"
#include "formhelpers.h"
#include "windowowner.h"
#include "zcaboutdialog.h"
#include "zcactiongroup.h"
#include "zcaddonspage.h"
#include "zcalarmoptions.h"
#include "zcalarmspage.h"
#include "zcapplicationoptions.h"
#include "zcapplicationpage.h"
#include "zcclockoptions.h"
#include "zcclockpage.h"
#include "zcclockpageform.h"
#include "zcclockskin.h"
#include "zcclocksounds.h"
#include "zcfancytabwidget.h"
#include "zchourpanewidget.h"
#include "zclanguages.h"
#include "zcmainwindowform.h"
#include "zcnotespage.h"
#include "zcnotificationqueue.h"
#include "zcscreensaveroptions.h"
#include "zcscreensaverpage.h"
#include "zcsettingsdocument.h"
#include "zcskinmanager.h"
#include "zcsyncpage.h"
#include "zctimesyncschedule.h"
#include "zctimezonespage.h"
#include "zctodospage.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDialog>
#include <QFileInfo>
#include <QMenu>
#include <QSignalBlocker>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>

namespace {

using Form = Ui::ZcMainWindow;

// The menus' entry of each display option.
const struct {
    ZcClockOptions::ZeOption option;
    // A pointer to the Form member holding the action, read through each window's own form with
    // ui->*action.
    QAction* Form::*action;
} kOptionActions[] = {
    {ZcClockOptions::ShowSeconds, &Form::actionShowSeconds},
    {ZcClockOptions::Use12HourFormat, &Form::actionUse12HourFormat},
    {ZcClockOptions::ShowDate, &Form::actionShowDate},
    {ZcClockOptions::ShowDayOfWeek, &Form::actionShowDayOfWeek},
    {ZcClockOptions::ShowLeadingZero, &Form::actionShowLeadingZero},
    {ZcClockOptions::ShowUpTime, &Form::actionShowSystemUpTime},
    {ZcClockOptions::BlinkingTimeSeparator, &Form::actionBlinkingTimeSeparator},
    {ZcClockOptions::DropShadow, &Form::actionDropShadow},
    {ZcClockOptions::ShowReflection, &Form::actionShowReflection},
    {ZcClockOptions::UnderwaterEffect, &Form::actionUnderwaterEffect},
    {ZcClockOptions::ShowSplitter, &Form::actionShowSplitters},
};

// With the action's signals blocked, setting the check mark emits no toggled or changed signal
// while the menus mirror the options.
void setChecked(QAction* action, bool on)
{
    const QSignalBlocker blocker(action);
    action->setChecked(on);
}

}

ZcMainWindow::ZcMainWindow(ZcSettingsDocument* settings, QWidget* parent)
    : QMainWindow(parent),
      ui(new Ui::ZcMainWindow),
      m_settings(settings),
      clockWidget(ZcHourpaneWidget::instance()),
      animationEffectsActionGroup(new ZcActionGroup(this)),
      languageActionGroup(new ZcActionGroup(this)),
      skinsActionGroup(new ZcActionGroup(this))
{
    // The actions and menus come first; the pages' widgets are built when
    // the window is first shown (or a page is asked for).
    ui->setupActions(this);
    connectActions();
    // These two actions come from the alarm options and are only added to this menu, not created
    // here.
    ui->menuAlarmsOptions->addAction(settings->alarmOptions()->disableAlarmsAction());
    ui->menuAlarmsOptions->addAction(settings->alarmOptions()->showSkippedAlarmsAction());
    buildAnimationEffectsMenu();
    buildLanguageMenu();
    buildSkinsMenu();
    connectOptionActions();

    // The pages in tab order.
    addPage(new ZcClockPage(settings->clockOptions(), settings->clockSkin(), settings->sounds(), this));
    addPage(new ZcTimezonesPage(settings->clockOptions(), this));
    addPage(new ZcAlarmsPage(settings->alarmOptions(), this));
    addPage(new ZcAddonsPage(clockWidget, settings, this));
    addPage(new ZcNotesPage(settings, this));
    addPage(new ZcTodosPage(settings, this));
    addPage(new ZcApplicationPage(settings->applicationOptions(), settings->languages(), settings->calendarOptions(),
                                  this));
    addPage(new ZcSyncPage(settings->timeSync(), this));
    addPage(new ZcScreensaverPage(settings, this));

    mainIcon = iconFromFiles(QStringLiteral(":/Images/MainIcon_16.png"), QStringLiteral(":/Images/MainIcon_48.png"));
    setWindowIcon(mainIcon);
    setWindowTitle(BuiltinNames::productName() + QLatin1Char(' ') + QStringLiteral("2010.1"));
    // Without a valid stored geometry the window keeps its default size and is marked to grow to
    // its pages' size hint when first shown.
    if (settings->windowGeometry().isValid())
        setGeometry(settings->windowGeometry());
    else
        m_growToPages = true;
    // Written back at once, so a first start stores the default geometry even before any move or
    // resize.
    settings->setWindowGeometry(geometry());

    ZcTimeSyncSchedule* timeSync = settings->timeSync();
    // Only failed synchronizations are reported. The schedule's own problem text is preferred,
    // with a generic message when it is empty.
    connect(timeSync, &ZcTimeSyncSchedule::synchronizeFinished, this, [timeSync](bool synchronized) {
        if (synchronized)
            return;
        QString text = timeSync->problem();
        if (text.isEmpty())
            text = QCoreApplication::translate("ZcSyncPage", "Can't perform synchronization with NTP server");
        ZcNotificationQueue::instance()->post(QCoreApplication::translate("ZcSyncPage", "Can't synchronize"), text,
                                              QIcon(), QColor(204, 102, 102), false, false);
    });

    // The companion tells its failure once it ran: told as a failed start.
    // A start that fails here is told once the loop runs, the window whole.
    connect(clockWidget, &ZcHourpaneWidget::startFailed, this, &ZcMainWindow::clockCannotStart, Qt::QueuedConnection);
    connect(clockWidget, &ZcHourpaneWidget::clockReturned, this, &ZcMainWindow::clockCameBack, Qt::QueuedConnection);
    // An already running clock is left alone; startClock is only tried when the clock is not
    // running.
    if (!clockWidget->isRunning() && !clockWidget->startClock())
        QMetaObject::invokeMethod(this, &ZcMainWindow::clockCannotStart, Qt::QueuedConnection);
}

// Told without a modal box and never a reason to leave: the alarms, notes
// and windows go on without the clock. Without its menu this window is the
// way in, so it shows.
void ZcMainWindow::clockCannotStart()
{
    // Once Exit has been chosen, a late failure is neither reported nor allowed to show the
    // window.
    if (exiting)
        return;
    // A hook that is still being started again does not hide the way in.
    m_withoutClock = true;
    QString text = tr("The taskbar clock could not be started. Alarms, notes and to-dos work without it.");
    const QString problem = clockWidget->startProblemText();
    if (!problem.isEmpty())
        text += QStringLiteral("\n") + problem;
    ZcNotificationQueue::instance()->post(tr("Error"), text, QIcon(), QColor(204, 102, 102), false, true);
    emit clockUnavailable();
    showWithoutClock();
}

void ZcMainWindow::clockCameBack()
{
    // Only a return after a reported failure emits clockAvailable, so each clockAvailable follows
    // a clockUnavailable.
    if (!m_withoutClock)
        return;
    m_withoutClock = false;
    emit clockAvailable();
}

void ZcMainWindow::showWithoutClock()
{
    // Goes on only when not exiting and either a failure was reported or the clock is not running.
    if (exiting || (!m_withoutClock && clockWidget->isRunning()))
        return;
    buildPages();
    if (!isVisible() || isMinimized())
        showNormal();
    raise();
    activateWindow();
}

ZcMainWindow::~ZcMainWindow()
{
    delete ui;
}

void ZcMainWindow::addPage(ZaSettingsPage* page)
{
    // The page's tab is added later, in buildPages, in the order recorded here.
    m_pages.append(page);
}

void ZcMainWindow::connectActions()
{
    // Each entry pairs a form action with its slot; they are connected one by one through member
    // pointers in the loop below.
    const struct {
        QAction* Form::*action;
        void (ZcMainWindow::*slot)(bool);
    } commands[] = {
        {&Form::actionClock, &ZcMainWindow::on_actionClock_triggered},
        {&Form::actionTimezones, &ZcMainWindow::on_actionTimezones_triggered},
        {&Form::actionAlarms, &ZcMainWindow::on_actionAlarms_triggered},
        {&Form::actionAddons, &ZcMainWindow::on_actionAddons_triggered},
        {&Form::actionNotes, &ZcMainWindow::on_actionNotes_triggered},
        {&Form::actionTodoManager, &ZcMainWindow::on_actionTodoManager_triggered},
        {&Form::actionApplication, &ZcMainWindow::on_actionApplication_triggered},
        {&Form::actionSynchronization, &ZcMainWindow::on_actionSynchronization_triggered},
        {&Form::actionScreensaver, &ZcMainWindow::on_actionScreensaver_triggered},
        {&Form::actionOnlineHelp, &ZcMainWindow::on_actionOnlineHelp_triggered},
        {&Form::actionReportBug, &ZcMainWindow::on_actionReportBug_triggered},
        {&Form::actionAbout, &ZcMainWindow::on_actionAbout_triggered},
        {&Form::actionSaveSettings, &ZcMainWindow::on_actionSaveSettings_triggered},
        {&Form::actionClose, &ZcMainWindow::on_actionClose_triggered},
        {&Form::actionExit, &ZcMainWindow::on_actionExit_triggered},
    };
    // ui->*command.action reads the action out of this window's form, and the slot receives the
    // triggered flag.
    for (const auto& command : commands)
        connect(ui->*command.action, &QAction::triggered, this, command.slot);
    connect(animationEffectsActionGroup, &QActionGroup::triggered, this,
            &ZcMainWindow::onAnimationEffectsActionGroupTriggered);
    connect(languageActionGroup, &QActionGroup::triggered, this, &ZcMainWindow::onLanguageActionGroupTriggered);
    connect(skinsActionGroup, &QActionGroup::triggered, this, &ZcMainWindow::onSkinsActionGroupTriggered);
}

void ZcMainWindow::connectOptionActions()
{
    ZcClockOptions* clock = m_settings->clockOptions();
    for (const auto& entry : kOptionActions) {
        const ZcClockOptions::ZeOption option = entry.option;
        // The option is captured by value, so each action sets only its own option. The options
        // object is the context, so the connection ends when that object is destroyed.
        connect(ui->*entry.action, &QAction::triggered, clock, [clock, option](bool on) { clock->setOption(option, on); });
    }
    // Any option change, from the menu or a page, re-mirrors every check mark.
    connect(clock, &ZcClockOptions::optionChanged, this, &ZcMainWindow::showOptionActions);
    connect(clock, &ZcClockOptions::animationEffectChanged, this,
            [this](int index) { animationEffectsActionGroup->setCheckedByData(index, true); });
    ZcClockSounds* sounds = m_settings->sounds();
    connect(ui->actionPlayTicTac, &QAction::triggered, sounds, &ZcClockSounds::setTicTacOn);
    connect(ui->actionPlayCuckooEveryHour, &QAction::triggered, sounds, &ZcClockSounds::setCuckooOn);
    connect(sounds, &ZcClockSounds::changed, this, &ZcMainWindow::showOptionActions);
    connect(sounds, &ZcClockSounds::ticTacFailed, this, [](const QString& problem) {
        QString text = tr("The tic-tac cannot be heard: the sound output failed.");
        if (!problem.isEmpty())
            text += QStringLiteral("\n") + problem;
        ZcNotificationQueue::instance()->post(tr("Can't play tic-tac"), text, QIcon(), QColor(204, 102, 102), false,
                                              false);
    });
    ZcApplicationOptions* application = m_settings->applicationOptions();
    connect(ui->actionLaunchOnStartup, &QAction::triggered, application, &ZcApplicationOptions::setLaunchOnStartup);
    connect(ui->actionCheckForUpdates, &QAction::triggered, application, &ZcApplicationOptions::setCheckUpdatesDaily);
    connect(application, &ZcApplicationOptions::launchOnStartupChanged, this, &ZcMainWindow::showOptionActions);
    connect(application, &ZcApplicationOptions::checkUpdatesDailyChanged, this, &ZcMainWindow::showOptionActions);
    connect(m_settings->languages(), &ZcLanguages::currentIndexChanged, this,
            [this](int index) { languageActionGroup->setCheckedByData(index, true); });
    // Matches on the action's visible text rather than its folder, so every skin action with that
    // name is checked in turn.
    connect(m_settings->clockSkin(), &ZcClockSkin::skinChanged, this, [this](const QString& name) {
        for (QAction* action : skinsActionGroup->actions()) {
            if (action->text() == name)
                action->setChecked(true);
        }
    });
    // Sets the initial check marks once every connection is in place.
    showOptionActions();
}

void ZcMainWindow::showOptionActions()
{
    for (const auto& entry : kOptionActions)
        setChecked(ui->*entry.action, m_settings->clockOptions()->option(entry.option));
    setChecked(ui->actionPlayTicTac, m_settings->sounds()->isTicTacOn());
    setChecked(ui->actionPlayCuckooEveryHour, m_settings->sounds()->isCuckooOn());
    setChecked(ui->actionLaunchOnStartup, m_settings->applicationOptions()->launchesOnStartup());
    setChecked(ui->actionCheckForUpdates, m_settings->applicationOptions()->checksUpdatesDaily());
}

void ZcMainWindow::buildAnimationEffectsMenu()
{
    // QStringList::value gives an empty string for an index past the list, so a missing name
    // yields an action with no text instead of a crash.
    const QStringList names = Ui::ZcClockPage::animationEffectNames();
    const int current = m_settings->clockOptions()->animationEffectIndex();
    for (int index = 0; index < ZcClockOptions::AnimationEffectCount; ++index) {
        QAction* action = ui->menuAnimationEffect->addAction(names.value(index));
        action->setCheckable(true);
        action->setData(index);
        action->setChecked(index == current);
        animationEffectsActionGroup->addAction(action);
    }
}

void ZcMainWindow::buildLanguageMenu()
{
    const ZcLanguages* languages = m_settings->languages();
    for (int index = 0; index < languages->count(); ++index) {
        QAction* action = ui->menuLanguage->addAction(languages->name(index));
        action->setCheckable(true);
        action->setData(index);
        action->setChecked(index == languages->currentIndex());
        languageActionGroup->addAction(action);
    }
}

void ZcMainWindow::buildSkinsMenu()
{
    ZcSkinManager* catalogue = ZcSkinManager::instance();
    const QString root = catalogue->rootFolder();
    const QString currentName = clockWidget->skinName();
    // Skins under the root folder go into a submenu named after their path relative to the root.
    // For example, with root /skins, a skin at /skins/Retro/a.skin has folder /skins/Retro, which
    // is cut to /Retro and then stripped to Retro, so it lands in menuRetro. A skin directly in
    // the root ends with an empty folder and stays in the top menu.
    for (const ZsSkinInfo& info : catalogue->skins()) {
        QString folder = QFileInfo(info.path).absolutePath();
        QMenu* menu = ui->menuSkins;
        // A skin outside the root keeps its absolute folder and goes into the top menu, with that
        // absolute folder as its data.
        if (!root.isEmpty() && folder.startsWith(root)) {
            folder = folder.mid(root.size());
            while (folder.startsWith(QLatin1Char('/')))
                folder.remove(0, 1);
            if (!folder.isEmpty()) {
                const QString menuName = QStringLiteral("menu") + folder;
                // Looks only at direct child menus, so a later skin from the same folder reuses
                // the submenu made for the first one.
                menu = ui->menuSkins->findChild<QMenu*>(menuName, Qt::FindDirectChildrenOnly);
                if (!menu) {
                    menu = new QMenu(folder, ui->menuSkins);
                    menu->setObjectName(menuName);
                    ui->menuSkins->addMenu(menu);
                }
            }
        }
        QAction* action = menu->addAction(info.name);
        action->setCheckable(true);
        // The folder travels with the action and is passed to choose with the skin name when the
        // action is triggered.
        action->setData(folder);
        action->setChecked(info.name == currentName);
        skinsActionGroup->addAction(action);
    }
}

void ZcMainWindow::onAnimationEffectsActionGroupTriggered(QAction* action)
{
    if (action)
        m_settings->clockOptions()->setAnimationEffectIndex(action->data().toInt());
}

void ZcMainWindow::onLanguageActionGroupTriggered(QAction* action)
{
    if (action)
        m_settings->languages()->setCurrentIndex(action->data().toInt());
}

void ZcMainWindow::onSkinsActionGroupTriggered(QAction* action)
{
    if (action)
        m_settings->clockSkin()->choose(action->data().toString(), action->text());
}

void ZcMainWindow::buildPages()
{
    // hasPages makes this idempotent: setVisible, showPage and showWithoutClock all call it, and
    // only the first call builds.
    if (ui->hasPages())
        return;
    ui->setupStack(this);
    // Tabs start with empty text; retranslatePages sets the titles right after.
    for (ZaSettingsPage* page : qAsConst(m_pages))
        ui->mainTabWidget->addTab(page->widget(), page->icon(), QString());
    retranslatePages();
    ui->mainTabWidget->setCurrentIndex(0);
    // Connected only after the first tab has been made current, so building the tabs never calls a
    // page's shown().
    connect(ui->mainTabWidget, &ZcFancyTabWidget::currentChanged, this, &ZcMainWindow::on_mainTabWidget_currentChanged);
}

void ZcMainWindow::retranslatePages()
{
    for (ZaSettingsPage* page : qAsConst(m_pages)) {
        // Unbuilt pages are skipped. Tab titles need the stack, so without pages only the first
        // loop runs.
        if (page->isBuilt())
            page->retranslate();
    }
    if (!ui->hasPages())
        return;
    // Tab index and page index agree because buildPages added the tabs in m_pages order.
    for (int index = 0; index < m_pages.size(); ++index)
        ui->mainTabWidget->setTabText(index, m_pages.at(index)->title());
}

void ZcMainWindow::setVisible(bool visible)
{
    // Every page is whole before the window shows, and the window (a stored
    // geometry too) fits the screens at hand before its picture is made.
    // Without a stored size it first takes what its pages need unscrolled,
    // where the screen has the room.
    if (visible) {
        buildPages();
        if (!isVisible()) {
            // A native window made while hidden (a submenu of the window's
            // menus opened from the clock's menu makes it) has no frame yet:
            // a move would put its client area where the frame belongs. Made
            // anew at the show, its frame goes where the fit puts it.
            if (testAttribute(Qt::WA_WState_Created))
                destroy();
            // This only grows the window: expandedTo takes the larger value in each dimension, so
            // 640×480 against a hint of 800×400 gives 800×480.
            if (m_growToPages)
                resize(size().expandedTo(sizeHint()));
            // Cleared even when no growth was needed, so only the first show ever grows the
            // window.
            m_growToPages = false;
            fitWindowToScreens(this);
        }
    }
    // Read before the base call changes visibility, so this is true only when the window goes from
    // hidden to shown.
    const bool showing = visible && !isVisible();
    QMainWindow::setVisible(visible);
    // Dialogs that show already are tied once the window manager has the window.
    if (showing && windowHandle())
        windowHandle()->installEventFilter(this);
    // Hidden, the window gives back its native window and the picture of its
    // contents (megabytes shared with the display server); showing it again
    // makes them anew. Once the hiding's events are through.
    if (!visible && testAttribute(Qt::WA_WState_Created)) {
        QTimer::singleShot(0, this, [this] {
            // Checked again because the window may be shown again before the timer fires, and its
            // native window must then stay.
            if (!isVisible() && testAttribute(Qt::WA_WState_Created))
                destroy();
        });
    }
}

bool ZcMainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Only the first exposure after a show is handled; the filter then removes itself until the
    // next show installs it again.
    if (event->type() == QEvent::Expose && watched == windowHandle() && windowHandle()->isExposed()) {
        windowHandle()->removeEventFilter(this);
        // The frame is the window system's now, no longer a guess.
        fitWindowToScreens(this);
        keepDialogsAbove();
    }
    return QMainWindow::eventFilter(watched, event);
}

void ZcMainWindow::keepDialogsAbove()
{
    QWidget* modal = QApplication::activeModalWidget();
    bool modalTied = false;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<QDialog*>(top);
        // Only visible dialogs whose parent belongs to this window are tied to it; other top-level
        // widgets are left alone.
        if (!dialog || !dialog->isVisible() || !dialog->parentWidget() || dialog->parentWidget()->window() != this)
            continue;
        if (QWindow* handle = dialog->windowHandle())
            handle->setTransientParent(windowHandle());
        setWindowOwner(dialog->winId(), winId());
        dialog->raise();
        // Records whether the active modal dialog is one of the dialogs tied here, so only such a
        // dialog gets the focus back.
        modalTied = modalTied || dialog == modal;
    }
    // The keyboard goes where it is taken.
    if (modalTied)
        modal->activateWindow();
}

void ZcMainWindow::showPage(ZePage page)
{
    buildPages();
    // showNormal also restores a minimized window. An already visible window is not activated, and
    // it only switches tabs.
    if (!isVisible() || isMinimized()) {
        showNormal();
        activateWindow();
    }
    // The ZePage value is used directly as the tab index.
    ui->mainTabWidget->setCurrentIndex(page);
}

void ZcMainWindow::on_actionClock_triggered(bool)
{
    showPage(ClockPage);
}

void ZcMainWindow::on_actionTimezones_triggered(bool)
{
    showPage(TimezonesPage);
}

void ZcMainWindow::on_actionAlarms_triggered(bool)
{
    showPage(AlarmsPage);
}

void ZcMainWindow::on_actionAddons_triggered(bool)
{
    showPage(AddonsPage);
}

void ZcMainWindow::on_actionNotes_triggered(bool)
{
    showPage(NotesPage);
}

void ZcMainWindow::on_actionTodoManager_triggered(bool)
{
    showPage(TodosPage);
}

void ZcMainWindow::on_actionApplication_triggered(bool)
{
    showPage(ApplicationPage);
}

void ZcMainWindow::on_actionSynchronization_triggered(bool)
{
    showPage(SynchronizePage);
}

void ZcMainWindow::on_actionScreensaver_triggered(bool)
{
    showPage(ScreensaverPage);
}

void ZcMainWindow::on_mainTabWidget_currentChanged(int index)
{
    // QVector::value returns null for an index out of range, such as -1 from a tab widget with no
    // tabs, so no page is told it is shown.
    if (ZaSettingsPage* shown = m_pages.value(index))
        shown->shown();
}

void ZcMainWindow::on_actionOnlineHelp_triggered(bool)
{
    QDesktopServices::openUrl(QUrl(BuiltinNames::helpAddress()));
}

void ZcMainWindow::on_actionReportBug_triggered(bool)
{
    QDesktopServices::openUrl(QUrl(BuiltinNames::bugReportAddress()));
}

void ZcMainWindow::on_actionAbout_triggered(bool)
{
    ZcAboutDialog dialog(this);
    dialog.exec();
}

void ZcMainWindow::saveSettings()
{
    m_settings->setWindowGeometry(geometry());
    m_settings->saveSettings();
}

void ZcMainWindow::on_actionSaveSettings_triggered(bool)
{
    saveSettings();
    // Screensaver settings are written only when they have been loaded.
    if (m_settings->screensaverOptions()->isLoaded())
        m_settings->saveScreensaverSettings();
}

void ZcMainWindow::on_actionClose_triggered(bool)
{
    // Posted rather than closed directly, so closeEvent runs from the event loop after the menu
    // action returns.
    QCoreApplication::postEvent(this, new QCloseEvent);
}

void ZcMainWindow::on_actionExit_triggered(bool)
{
    exiting = true;
    QCoreApplication::postEvent(this, new QCloseEvent);
}

void ZcMainWindow::closeEvent(QCloseEvent* event)
{
    if (exiting) {
        // Exit ends the event loop with code 0 and accepts the close.
        QCoreApplication::exit(0);
        event->accept();
        return;
    }
    // Ignoring the event keeps the window object alive, so a plain close only hides the window.
    hide();
    event->ignore();
}

void ZcMainWindow::moveEvent(QMoveEvent*)
{
    // Every move and resize saves the whole settings document, not only the geometry.
    saveSettings();
}

void ZcMainWindow::resizeEvent(QResizeEvent*)
{
    saveSettings();
}

void ZcMainWindow::changeEvent(QEvent* event)
{
    if (event->type() != QEvent::LanguageChange) {
        QWidget::changeEvent(event);
        return;
    }
    ui->retranslateActions();
    // The effect names come from animationEffectNames when the menu is built, so the menu is
    // cleared and rebuilt in the new language; the language and skin menus are not rebuilt.
    ui->menuAnimationEffect->clear();
    buildAnimationEffectsMenu();
    m_settings->alarmOptions()->retranslate();
    retranslatePages();
}
