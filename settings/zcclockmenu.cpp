/*
 * Builds the clock's tray context menu from the settings window's shared actions plus submenus it
 * makes itself: More settings, Add, Remind me in and Quick options. The submenus and the tray menu
 * are made without parents and deleted in the destructor, while the window's actions stay the
 * window's. The Add menu gets its alarm entries at once and its note entries the first time it
 * opens. A LanguageChange on the tray menu, seen through the event filter, makes retranslate
 * refresh the texts this class set.
 */
#include "zcclockmenu.h"

#include "builtinnames.h"
#include "zcalarmmanager.h"
#include "zcalarmspage.h"
#include "zcalarmswidget.h"
#include "zchourpanewidget.h"
#include "zclazyiconengine.h"
#include "zcmainwindow.h"
#include "zcmainwindowform.h"
#include "zcnotespage.h"
#include "zcnoteswidget.h"
#include "zcsmartpopupmenu.h"
#include "zctimesource.h"
#include "zctimezonespage.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QMenu>

namespace {

// The quick reminders, in menu order.
struct ZsQuickReminder {
    // Minutes from now until the reminder fires.
    int minutes;
    // The strings are only marked for translation; they are translated when used, through text(),
    // in the language current at that time.
    const char* caption;
    const char* title;
    const char* message;
};

// A reminder's position in this array is its menu action's index; remindMe and retranslate both
// look entries up by it.
const ZsQuickReminder kQuickReminders[] = {
    {1, QT_TRANSLATE_NOOP("ZcMainWindow", "1 minute"), QT_TRANSLATE_NOOP("ZcMainWindow", "1 minute elapsed"),
     QT_TRANSLATE_NOOP("ZcMainWindow", "You have asked to remind after 1 minute. It's time.")},
    {5, QT_TRANSLATE_NOOP("ZcMainWindow", "5 minutes"), QT_TRANSLATE_NOOP("ZcMainWindow", "5 minutes elapsed"),
     QT_TRANSLATE_NOOP("ZcMainWindow", "You have asked to remind after 5 minutes. It's time.")},
    {10, QT_TRANSLATE_NOOP("ZcMainWindow", "10 minutes"), QT_TRANSLATE_NOOP("ZcMainWindow", "10 minutes elapsed"),
     QT_TRANSLATE_NOOP("ZcMainWindow", "You have asked to remind after 10 minutes. It's time.")},
    {15, QT_TRANSLATE_NOOP("ZcMainWindow", "15 minutes"), QT_TRANSLATE_NOOP("ZcMainWindow", "15 minutes elapsed"),
     QT_TRANSLATE_NOOP("ZcMainWindow", "You have asked to remind after 15 minutes. It's time.")},
    {30, QT_TRANSLATE_NOOP("ZcMainWindow", "30 minutes"), QT_TRANSLATE_NOOP("ZcMainWindow", "30 minutes elapsed"),
     QT_TRANSLATE_NOOP("ZcMainWindow", "You have asked to remind after 30 minutes. It's time.")},
    {60, QT_TRANSLATE_NOOP("ZcMainWindow", "1 hour"), QT_TRANSLATE_NOOP("ZcMainWindow", "1 hour elapsed"),
     QT_TRANSLATE_NOOP("ZcMainWindow", "You have asked to remind after 1 hour. It's time.")},
};

// The menu's texts are the settings window's.
QString text(const char* source)
{
    // The context must match the one given to QT_TRANSLATE_NOOP, otherwise no translation is
    // found.
    return QCoreApplication::translate("ZcMainWindow", source);
}

}

ZcClockMenu::ZcClockMenu(ZcMainWindow* window, ZcHourpaneWidget* clock, QObject* parent)
    : QObject(parent), m_window(window), m_clock(clock)
{
    const Ui::ZcMainWindow* ui = window->actions();
    moreSettingsMenu = new QMenu(QCoreApplication::translate("ZcMainWindow", "More settings"));
    moreSettingsMenu->addAction(ui->actionAddons);
    moreSettingsMenu->addAction(ui->actionSynchronization);
    moreSettingsMenu->addAction(ui->actionScreensaver);

    buildAddMenu();

    remindMeMenu = new QMenu(QCoreApplication::translate("ZcMainWindow", "Remind me in"));
    remindMeMenu->setIcon(ZcLazyIconEngine::icon(QStringLiteral(":/Images/ReminderIcon_16.png")));
    // Six, the number of entries in kQuickReminders; each action captures its own index.
    for (int i = 0; i < 6; ++i) {
        QAction* action = remindMeMenu->addAction(text(kQuickReminders[i].caption));
        connect(action, &QAction::triggered, this, [this, i] { remindMe(i); });
        remindMeActions.append(action);
    }

    quickOptionsMenu = new QMenu(QCoreApplication::translate("ZcMainWindow", "Quick options"));
    quickOptionsMenu->addActions({ui->actionShowSeconds, ui->actionUse12HourFormat, ui->actionShowDate,
                                  ui->actionShowDayOfWeek, ui->actionShowLeadingZero, ui->actionShowSystemUpTime});
    quickOptionsMenu->addSeparator();
    quickOptionsMenu->addActions({ui->actionBlinkingTimeSeparator, ui->actionDropShadow, ui->actionShowReflection,
                                  ui->actionUnderwaterEffect});
    quickOptionsMenu->addSeparator();
    quickOptionsMenu->addActions({ui->actionPlayTicTac, ui->actionPlayCuckooEveryHour});

    trayMenu = new ZcSmartPopupMenu(nullptr);
    trayMenu->addAction(ui->actionClock);
    trayMenu->addAction(ui->actionApplication);
    trayMenu->addMenu(moreSettingsMenu);
    trayMenu->addSeparator();
    trayMenu->addAction(ui->actionTimezones);
    trayMenu->addAction(ui->actionAlarms);
    trayMenu->addAction(ui->actionNotes);
    trayMenu->addAction(ui->actionTodoManager);
    trayMenu->addSeparator();
    trayMenu->addMenu(quickOptionsMenu);
    trayMenu->addMenu(ui->menuAnimationEffect);
    trayMenu->addMenu(ui->menuSkins);
    trayMenu->addMenu(ui->menuLanguage);
    trayMenu->addSeparator();
    trayMenu->addMenu(addMenu);
    trayMenu->addMenu(remindMeMenu);
    trayMenu->addSeparator();
    trayMenu->addAction(ui->actionAbout);
    trayMenu->addSeparator();
    trayMenu->addAction(ui->actionExit);
    trayMenu->setTitle(BuiltinNames::productName());
    // Marks the Clock action as the tray menu's default.
    trayMenu->setDefaultAction(ui->actionClock);
    // The filter only watches for LanguageChange; events still pass on.
    trayMenu->installEventFilter(this);

    m_clock->setContextMenu(trayMenu);
}

ZcClockMenu::~ZcClockMenu()
{
    // Detaches only if the clock still holds this menu, so a replacement menu is not cleared.
    if (m_clock->contextMenu() == trayMenu)
        m_clock->setContextMenu(nullptr);
    delete trayMenu;
    delete moreSettingsMenu;
    delete quickOptionsMenu;
    delete addMenu;
    delete remindMeMenu;
}

QMenu* ZcClockMenu::menu() const
{
    return trayMenu;
}

void ZcClockMenu::buildAddMenu()
{
    addMenu = new QMenu(QCoreApplication::translate("ZcMainWindow", "Add"));
    addMenu->setIcon(ZcLazyIconEngine::icon(QStringLiteral(":/Images/AddIcon_16.png")));
    addTimezoneAction = addMenu->addAction(ZcLazyIconEngine::icon(QStringLiteral(":/Images/TimezoneIcon_16.png")),
                                           QCoreApplication::translate("ZcMainWindow", "Add timezone..."));
    addTimezoneAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+Alt+Z")));
    addMenu->addSeparator();
    // Getting the page as the connection's context builds it now; the lambda fetches it again when
    // triggered.
    connect(addTimezoneAction, &QAction::triggered, m_window->page<ZcTimezonesPage>(),
            [this] { m_window->page<ZcTimezonesPage>()->on_actionTimezoneAdd_triggered(); });
    // The alarms page opens its dialog; it is built when first asked.
    const struct {
        ZcAlarmsWidget::ZeAlarmTab tab;
        void (ZcAlarmsWidget::*slot)(bool);
    } alarmKinds[] = {
        {ZcAlarmsWidget::AlarmsTab, &ZcAlarmsWidget::on_actionAlarmAdd_triggered},
        {ZcAlarmsWidget::EventsTab, &ZcAlarmsWidget::on_actionEventAdd_triggered},
        {ZcAlarmsWidget::RemindersTab, &ZcAlarmsWidget::on_actionReminderAdd_triggered},
        {ZcAlarmsWidget::BirthdaysTab, &ZcAlarmsWidget::on_actionBirthdayAdd_triggered},
    };
    for (const auto& kind : alarmKinds) {
        // The actions have this object as parent, so they live as long as the menu builder.
        QAction* action = ZcAlarmsWidget::makeAddAction(kind.tab, this);
        // The member-function pointer is copied so the lambda captures it by value; kind is gone
        // after the loop.
        const auto slot = kind.slot;
        connect(action, &QAction::triggered, m_window->page<ZcAlarmsPage>(),
                [this, slot] { (m_window->page<ZcAlarmsPage>()->alarmsWidget()->*slot)(false); });
        addMenu->addAction(action);
        alarmAddActions.append(action);
    }
    // The alarms entry, first in alarmKinds, is the default.
    addMenu->setDefaultAction(alarmAddActions.first());
    addMenu->addSeparator();
    // Note entries need the notes page, so they are added when the Add menu first opens; the flag
    // in addNoteEntries keeps them from being added twice.
    connect(addMenu, &QMenu::aboutToShow, this, &ZcClockMenu::addNoteEntries);
}

void ZcClockMenu::addNoteEntries()
{
    if (noteEntriesAdded)
        return;
    noteEntriesAdded = true;
    ZcNotesWidget* notes = m_window->page<ZcNotesPage>()->notesWidget();
    addMenu->addAction(notes->addNoteAction());
    addMenu->addAction(notes->addDiaryEntryAction());
}

bool ZcClockMenu::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == trayMenu && event->type() == QEvent::LanguageChange)
        retranslate();
    return QObject::eventFilter(watched, event);
}

void ZcClockMenu::retranslate()
{
    moreSettingsMenu->setTitle(QCoreApplication::translate("ZcMainWindow", "More settings"));
    addMenu->setTitle(QCoreApplication::translate("ZcMainWindow", "Add"));
    addTimezoneAction->setText(QCoreApplication::translate("ZcMainWindow", "Add timezone..."));
    remindMeMenu->setTitle(QCoreApplication::translate("ZcMainWindow", "Remind me in"));
    for (int i = 0; i < remindMeActions.size(); ++i)
        remindMeActions.at(i)->setText(text(kQuickReminders[i].caption));
    quickOptionsMenu->setTitle(QCoreApplication::translate("ZcMainWindow", "Options"));
    // Each action's list position is passed back as its tab, which follows the order they were
    // appended in alarmKinds.
    for (int tab = ZcAlarmsWidget::AlarmsTab; tab < alarmAddActions.size(); ++tab)
        ZcAlarmsWidget::retranslateAddAction(alarmAddActions.at(tab), ZcAlarmsWidget::ZeAlarmTab(tab));
}

void ZcClockMenu::remindMe(int entry)
{
    const ZsQuickReminder& reminder = kQuickReminders[entry];
    // From the moment: a local time could read as the other pass of a repeated hour.
    const QDateTime start = ZcTimeSource::localAt(ZcTimeSource::currentMSecsSinceEpoch());
    // Title and message are translated now, so the reminder carries the language current when it
    // was asked for.
    ZcAlarmManager::instance()->remindMe(start, reminder.minutes, text(reminder.title), text(reminder.message));
}
