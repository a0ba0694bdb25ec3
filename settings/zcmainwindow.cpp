#include "zcmainwindow.h"

#include "builtinnames.h"
#include "formhelpers.h"
#include "zcaboutdialog.h"
#include "zcactiongroup.h"
#include "zcalarmoptions.h"
#include "zcalarmswidget.h"
#include "zcaddonmanager.h"
#include "zcaddonspage.h"
#include "zcaddonstreemodel.h"
#include "zcapplicationpage.h"
#include "zcaddonstreeview.h"
#include "zccalendaroptions.h"
#include "zccalendarwidget.h"
#include "zcfancytabwidget.h"
#include "zcgroupbox.h"
#include "zchourpaneskininstance.h"
#include "zchourpanewidget.h"
#include "zcmainwindowform.h"
#include "zcnoteswidget.h"
#include "zcnotificationqueue.h"
#include "zcskinselectionwidget.h"
#include "zcsmartpopupmenu.h"
#include "zctimezonestreemodel.h"
#include "zctimezonestreeview.h"
#include "zcscreensaveroptions.h"
#include "zcsyncpage.h"
#include "zctimesyncschedule.h"
#include "zctodoswidget.h"
#include "zcvolumeslider.h"
#include "zihourpaneaddon.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QMessageBox>
#include <QTimer>
#include <QToolBar>
#include <QTranslator>
#include <QUrl>

namespace {

// A tool bar of 48-pixel icons with their texts below, for a page's top.
QToolBar* pageToolBar(const QList<QAction*>& actions)
{
    QToolBar* bar = new QToolBar();
    bar->setIconSize(QSize(48, 48));
    bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    for (QAction* action : actions) {
        if (action)
            bar->addAction(action);
        else
            bar->addSeparator();
    }
    return bar;
}

}

ZcMainWindow::ZcMainWindow(QWidget* parent)
    : QMainWindow(parent),
      ui(new Ui::ZcMainWindow),
      clockWidget(ZcHourpaneWidget::instance()),
      skinInstance(clockWidget->skinInstance()),
      animationEffectsActionGroup(new ZcActionGroup(this)),
      languageActionGroup(new ZcActionGroup(this)),
      skinsActionGroup(new ZcActionGroup(this))
{
    // The companion starts first (unless the program started it already):
    // its own start-up runs beside the window's, and its attach is answered
    // once the event loop runs, with the skin and options the settings gave.
    // Tried again below if it failed.
    if (!clockWidget->isRunning()) {
        clockWidget->setSkin(QStringLiteral("Default"));
        clockWidget->startClock();
    }

    // What the clock, its menu and the stored options need comes first; the
    // pages are built when the window is first shown (or a page is asked
    // for), the calendar popup when the clock is first clicked.
    ui->setupActions(this);
    initHub();
    createTrayMenu();
    loadSettings();
    connect(clockWidget, &ZcHourpaneWidget::popupWanted, this, [this] { calendar(); });
    loadScreensaverSettings();

    if (!clockWidget->isRunning() && !clockWidget->startClock()) {
        QString text = tr("Can't start tray clock. Please try to reinstall Quillet.");
        const QString problem = clockWidget->startProblemText();
        if (!problem.isEmpty())
            text += QStringLiteral("\n\n") + problem;
        QMessageBox::critical(nullptr, tr("Error"), text);
        exiting = true;
        // exit() before the event loop runs would be lost: queue the quit.
        QMetaObject::invokeMethod(qApp, "quit", Qt::QueuedConnection);
    }
}

ZcMainWindow::~ZcMainWindow()
{
    releaseSounds();
    delete ui;
    if (clockWidget->contextMenu() == trayMenu)
        clockWidget->setContextMenu(nullptr);
    if (clockWidget->popup() == calendarWidget)
        clockWidget->setPopup(nullptr);
    delete calendarWidget;
}

QString ZcMainWindow::currentSkin() const
{
    return traySkinChoice.skin();
}

QString ZcMainWindow::currentSkinFolder() const
{
    return traySkinChoice.skinFolder();
}

void ZcMainWindow::showSkinFolder(const QString& folder)
{
    if (ui->traySkinsWidget)
        ui->traySkinsWidget->setDirectory(folder, false);
    else
        traySkinChoice.setFolder(folder);
}

void ZcMainWindow::chooseSkin(const QString& name)
{
    if (ui->traySkinsWidget)
        ui->traySkinsWidget->setCurrentSkin(name);
    else
        traySkinChoice.choose(name);
}

QMenu* ZcMainWindow::clockMenu() const
{
    return trayMenu;
}

void ZcMainWindow::initHub()
{
    alarmOptions = new ZcAlarmOptions(this);
    connect(alarmOptions, &ZcAlarmOptions::saveSettings, this, &ZcMainWindow::saveSettings);
    ui->menuAlarmsOptions->addAction(alarmOptions->disableAlarmsAction());
    ui->menuAlarmsOptions->addAction(alarmOptions->showSkippedAlarmsAction());

    for (int i = 0; i <= 3; ++i)
        dateFormats.insert(i, i);
    animationEffects.insert(0, 0);
    for (int i = 1; i <= 9; ++i)
        animationEffects.insert(i, i + 1);
    connectDisplayOptions();
    initSounds();
    buildAnimationEffectsMenu();
    connect(animationEffectsActionGroup, &QActionGroup::triggered, this,
            &ZcMainWindow::onAnimationEffectsActionGroupTriggered);

    buildLanguageList();
    connect(languageActionGroup, &QActionGroup::triggered, this, &ZcMainWindow::onLanguageActionGroupTriggered);
    calendarOptions = new ZcCalendarOptions(this);
    timeSync = new ZcTimeSyncSchedule(this);
    connect(timeSync, &ZcTimeSyncSchedule::synchronizeFinished, this, [](bool synchronized) {
        if (synchronized)
            return;
        ZcNotificationQueue::instance()->post(QCoreApplication::translate("ZcSyncPage", "Can't synchronize"),
                                              QCoreApplication::translate("ZcSyncPage", "Can't perform synchronization with NTP server"),
                                              QIcon(), QColor(204, 102, 102), false, false);
    });
    applicationPage = new ZcApplicationPage(this);
    applicationPage->bind(ui);
    connect(applicationPage, &ZcApplicationPage::saveRequested, this, &ZcMainWindow::saveSettings);
    screensaverOptions = new ZcScreensaverOptions(this);
    initScreensaverOptions();
    showSkinFolder(QStringLiteral("Skins"));
    buildSkinsMenu();
    connect(skinsActionGroup, &QActionGroup::triggered, this, &ZcMainWindow::onSkinsActionGroupTriggered);

    mainIcon = iconFromFiles(QStringLiteral(":/Images/MainIcon_16.png"), QStringLiteral(":/Images/MainIcon_48.png"));
    setWindowIcon(mainIcon);
    setWindowTitle(BuiltinNames::productName() + QLatin1Char(' ') + QStringLiteral("2010.1"));
}

void ZcMainWindow::buildPages()
{
    if (ui->hasPages())
        return;
    // The controls take the options as they stand: nothing to save.
    const bool loading = settingsLoading;
    settingsLoading = true;
    ui->setupPages(this);
    connectDisplayBoxes();
    connectSoundControls();

    static_cast<QBoxLayout*>(ui->timezonesTab->layout())
        ->insertWidget(0, pageToolBar({ui->actionTimezoneAdd, ui->actionTimezoneRemove, nullptr,
                                       ui->actionTimezoneSettings, nullptr, ui->actionTimezoneMoveUp,
                                       ui->actionTimezoneMoveDown}));
    alarmsWidget = new ZcAlarmsWidget(alarmOptions);
    static_cast<QBoxLayout*>(ui->alarmsTab->layout())->insertWidget(0, alarmsWidget);
    static_cast<QBoxLayout*>(ui->addonsTab->layout())
        ->insertWidget(0,
                       pageToolBar({ui->actionAddonActivateCurrent, ui->actionAddonDeactivateCurrent, nullptr,
                                    ui->actionAddonSettings, nullptr, ui->actionAddonMoveUp, ui->actionAddonMoveDown}),
                       0, Qt::AlignTop);
    trayAddonsTreeView = new ZcAddonsTreeView();
    trayAddonsTreeView->setRootIsDecorated(false);
    trayAddonsTreeView->setIndentation(0);
    trayAddonsTreeView->setAllColumnsShowFocus(true);
    trayAddonsTreeView->setExpandsOnDoubleClick(false);
    trayAddonsTreeView->setAlternatingRowColors(true);
    // Its addonAcivated and addonDeactivated reach the add-ons page's slots here.
    static_cast<QBoxLayout*>(ui->addonsTab->layout())->insertWidget(1, trayAddonsTreeView);
    addonsTreeModel = new ZcAddonsTreeModel();
    trayAddonsTreeView->setModel(addonsTreeModel);
    trayAddonsTreeView->setActiveColumnWidth(50);
    trayAddonsTreeView->setIconSize(QSize(16, 16));
    trayAddonsTreeView->expandAll();

    showLanguages();
    addonsPage = new ZcAddonsPage(ui, trayAddonsTreeView, addonsTreeModel, clockWidget, calendarOptions, this);
    connect(addonsPage, &ZcAddonsPage::saveRequested, this, &ZcMainWindow::saveSettings);
    syncPage = new ZcSyncPage(ui, timeSync, this);
    connect(syncPage, &ZcSyncPage::saveRequested, this, &ZcMainWindow::saveSettings);
    applicationPage->bind(ui);
    ui->traySkinsWidget->setRootDirectory(QStringLiteral("Skins"));
    ui->traySkinsWidget->setChoice(&traySkinChoice);
    initScreensaverPage();
    showClockOptions();
    initTimezonesPage();
    ui->trayTimezonesTreeView->expandAll();
    ui->timezonesSettingsGroupBox->setCollapsed(timezonesCollapsed);
    settingsLoading = loading;
}

void ZcMainWindow::buildOrganizerPages()
{
    if (notesWidget)
        return;
    buildPages();
    notesWidget = new ZcNotesWidget();
    connect(notesWidget, &ZcNotesWidget::saveSettings, this, &ZcMainWindow::saveSettings);
    static_cast<QBoxLayout*>(ui->notesTab->layout())->insertWidget(0, notesWidget);
    todosWidget = new ZcTodosWidget();
    connect(todosWidget, &ZcTodosWidget::saveSettings, this, &ZcMainWindow::saveSettings);
    static_cast<QBoxLayout*>(ui->todosTab->layout())->insertWidget(0, todosWidget);
    // The clock menu's "Add" ends with the notes page's two entries.
    addMenu->addAction(notesWidget->addNoteAction());
    addMenu->addAction(notesWidget->addDiaryEntryAction());
}

ZcCalendarWidget* ZcMainWindow::calendar()
{
    if (calendarWidget)
        return calendarWidget;
    calendarWidget = new ZcCalendarWidget();
    calendarOptions->setCalendar(calendarWidget);
    clockWidget->setPopup(calendarWidget);
    connect(calendarWidget, &ZcCalendarWidget::clockSettingsRequied, this, [this] { on_actionClock_triggered(); });
    connect(calendarWidget, &ZcCalendarWidget::addTimezoneRequied, this, [this] { on_actionTimezoneAdd_triggered(); });
    // The pages that answer are built when first asked.
    connect(calendarWidget, &ZcCalendarWidget::addNoteRequied, this, [this] {
        buildOrganizerPages();
        notesWidget->on_actionAddNote_triggered();
    });
    connect(calendarWidget, &ZcCalendarWidget::addDiaryEntryRequied, this, [this] {
        buildOrganizerPages();
        notesWidget->on_actionAddDiaryEntry_triggered();
    });
    connect(calendarWidget, &ZcCalendarWidget::addAlarmRequied, this, [this] {
        buildPages();
        alarmsWidget->on_actionAlarmAdd_triggered();
    });
    connect(calendarWidget, &ZcCalendarWidget::addBirthdayRequied, this, [this] {
        buildPages();
        alarmsWidget->on_actionBirthdayAdd_triggered();
    });
    return calendarWidget;
}

void ZcMainWindow::setVisible(bool visible)
{
    // Every page is whole before the window shows.
    if (visible)
        buildOrganizerPages();
    QMainWindow::setVisible(visible);
    // Hidden, the window gives back its native window and the picture of its
    // contents (megabytes shared with the display server); showing it again
    // makes them anew. Once the hiding's events are through.
    if (!visible && testAttribute(Qt::WA_WState_Created)) {
        QTimer::singleShot(0, this, [this] {
            if (!isVisible() && testAttribute(Qt::WA_WState_Created))
                destroy();
        });
    }
}

void ZcMainWindow::showClockOptions()
{
    setDateFormatIndex(dateFormats.key(skinInstance->dateFormat(), 0));
    setAnimationEffectIndex(animationEffects.key(skinInstance->animationEffect(), 0));
}

void ZcMainWindow::showPage(ZePage page)
{
    buildPages();
    if (!isVisible() || isMinimized()) {
        showNormal();
        activateWindow();
    }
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
    // The synchronisation page fetches the server time again when it opens.
    if (index == SynchronizePage)
        syncPage->refreshNtpTime();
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

void ZcMainWindow::on_actionSaveSettings_triggered(bool)
{
    if (!settingsLoading)
        saveSettings();
    if (screensaverOptions->isLoaded())
        saveScreensaverSettings();
}

void ZcMainWindow::on_actionClose_triggered(bool)
{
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
        QCoreApplication::exit(0);
        event->accept();
        return;
    }
    hide();
    event->ignore();
}

void ZcMainWindow::moveEvent(QMoveEvent*)
{
    if (!settingsLoading)
        saveSettings();
}

void ZcMainWindow::resizeEvent(QResizeEvent*)
{
    if (!settingsLoading)
        saveSettings();
}

void ZcMainWindow::changeEvent(QEvent* event)
{
    if (event->type() != QEvent::LanguageChange) {
        QWidget::changeEvent(event);
        return;
    }
    ui->retranslateActions();
    ui->menuAnimationEffect->clear();
    buildAnimationEffectsMenu();
    retranslateTrayMenu();
    alarmOptions->retranslate();
    if (!ui->hasPages())
        return;
    // The two combo boxes are refilled with the same choices: nothing to apply or save.
    const int dateFormat = ui->trayDateFormatComboBox->currentIndex();
    const int animationEffect = ui->trayAnimationEffectComboBox->currentIndex();
    {
        const QSignalBlocker dateFormatBlocker(ui->trayDateFormatComboBox);
        const QSignalBlocker animationEffectBlocker(ui->trayAnimationEffectComboBox);
        ui->retranslatePages();
        ui->trayDateFormatComboBox->setCurrentIndex(dateFormat);
        ui->trayAnimationEffectComboBox->setCurrentIndex(animationEffect);
    }
    addonsTreeModel->retranslateUi();
    timezonesTreeModel->retranslateUi();
}
