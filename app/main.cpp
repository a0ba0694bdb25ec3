#include "alarmtasks.h"
#include "alarmtasksui.h"
#include "builtinnames.h"
#include "database.h"
#include "fontteardown.h"
#include "installalarmsui.h"
#include "processheap.h"
#include "registeralarmkinds.h"
#include "registry.h"
#include "runtimefolder.h"
#include "shellhelpers.h"
#include "systemtimezone.h"
#include "zcaddonmanager.h"
#include "zcadobebrush.h"
#include "zcalarmmanager.h"
#include "zcalarmmanagercalendarsource.h"
#include "zccalendarpopup.h"
#include "zccalendarwidget.h"
#include "zcclockmenu.h"
#include "zcclockskin.h"
#include "zcdatafolder.h"
#include "zcgadgetmanager.h"
#include "zchourpaneskininstance.h"
#include "zchourpanewidget.h"
#include "zcmainwindow.h"
#include "zcnotemanager.h"
#include "zclanguages.h"
#include "zcnotificationqueue.h"
#include "zcpathjobs.h"
#include "zcorganizerui.h"
#include "zcquitprocessor.h"
#include "zcsavemonitor.h"
#include "zcsavenotice.h"
#include "zcclocksounds.h"
#include "zcsettingsdocument.h"
#include "zcsingleapplication.h"
#include "zcterminationsignals.h"
#include "zcskinmanager.h"
#include "zcsoundcopy.h"
#include "zctimesyncschedule.h"
#include "zctimezone.h"
#include "zctodomanager.h"
#include "zcxmlserializer.h"

#include <QColor>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QIcon>
#include <QLibraryInfo>
#include <QTimer>
#include <QTranslator>

#include <memory>
#include <QtCrypto>
#include <QDjango.h>

#include <cstdio>

namespace {

// One problem found at start, told to the user.
void reportProblem(const QString& text)
{
    ZcNotificationQueue::instance()->post(QCoreApplication::translate("Database", "Error"), text, QIcon(),
                                          QColor(204, 102, 102), false, true);
}

// A runtime folder that could not be had: the one at fault is named.
void reportRuntimeFolder()
{
    switch (runtimeFolderProblem()) {
    case RuntimeFolderProblem::None:
        return;
    case RuntimeFolderProblem::OtherUser:
        reportProblem(QCoreApplication::translate("Database", "The folder \"%1\" belongs to another user. The taskbar clock and messages between windows will not work.")
                          .arg(QDir::toNativeSeparators(runtimeFolderPath())));
        return;
    case RuntimeFolderProblem::NotMade:
        reportProblem(QCoreApplication::translate("Database", "The folder \"%1\" could not be made, written or made private. The taskbar clock and messages between windows will not work.")
                          .arg(QDir::toNativeSeparators(runtimeFolderPath())));
        return;
    }
}

// How long a start that found the program running shows its notice.
const int kAlreadyRunningNoticeMs = 4000;

// Another instance runs: this start says so, naming its display when that
// is another, before it ends, with 0.
int tellAlreadyRunning(ZcSingleApplication* app)
{
    const QString product = BuiltinNames::productName();
    const QString display = app->runningDisplay();
    const QString text = display.isEmpty() || display == qEnvironmentVariable("DISPLAY")
        ? QCoreApplication::translate("Database", "%1 is already running.").arg(product)
        : QCoreApplication::translate("Database", "%1 is already running on the display %2.").arg(product, display);
    ZcNotificationQueue::instance()->post(product, text, QIcon(), QColor(), false, false);
    QTimer::singleShot(kAlreadyRunningNoticeMs, app, &QCoreApplication::quit);
    app->exec();
    return 0;
}

// The longest the alarms and the notes list wait for the first clock frame.
const int kDataLoadWaitMs = 1000;

// What the user is told about the database found at start.
void reportDatabaseStatus(ZeDatabaseStatus status, const QString& keptAside)
{
    switch (status) {
    case ZeDatabaseStatus::Opened:
        return;
    case ZeDatabaseStatus::Recovered:
        reportProblem(QCoreApplication::translate("Database", "The database was damaged. It was kept as \"%1\" and a new one was started.")
                          .arg(QDir::toNativeSeparators(keptAside)));
        return;
    case ZeDatabaseStatus::Replaced:
        reportProblem(QCoreApplication::translate("Database", "The database could not be read. It was kept as \"%1\" and a new one was started.")
                          .arg(QDir::toNativeSeparators(keptAside)));
        return;
    case ZeDatabaseStatus::Failed:
        reportProblem(QCoreApplication::translate("Database", "Can't open the database. Alarms, notes and to-dos will not be saved."));
        return;
    }
}

// A registry file that cannot be read is kept aside before anything reads
// or writes a value; the values start from their defaults. False when the
// file is readable or missing; *kept is its new path, empty when it could
// not be moved (it is then never written over).
bool keepUnreadableRegistryAside(QString* kept)
{
    kept->clear();
    if (Registry::fileState() != Registry::FileUnreadable)
        return false;
    const QString file = Registry::filePath();
    *kept = ZcDataFolder::keepAside(file);
    if (kept->isEmpty())
        qWarning("Cannot keep the registry file %s aside", qPrintable(file));
    else
        qWarning("The registry file %s could not be read; it was kept as %s", qPrintable(file), qPrintable(*kept));
    return true;
}

void reportUnreadableRegistry(const QString& kept)
{
    if (kept.isEmpty())
        reportProblem(QCoreApplication::translate("Database", "The language, logon and screen saver choices could not be read from \"%1\"; the defaults are used.")
                          .arg(QDir::toNativeSeparators(Registry::filePath())));
    else
        reportProblem(QCoreApplication::translate("Database", "The language, logon and screen saver choices could not be read. They were kept as \"%1\"; the defaults are used.")
                          .arg(QDir::toNativeSeparators(kept)));
}

// Stored files that could not be read, kept aside, and what was left out.
void reportStoredProblems(const ZcSettingsDocument& settings)
{
    if (!settings.keptAsidePath().isEmpty())
        reportProblem(QCoreApplication::translate("Database", "The settings could not be read. They were kept as \"%1\"; the defaults are used.")
                          .arg(QDir::toNativeSeparators(settings.keptAsidePath())));
    const QString gadgets = ZcGadgetManager::instance()->keptAsidePath();
    if (!gadgets.isEmpty())
        reportProblem(QCoreApplication::translate("Database", "The sticky notes could not be read. They were kept as \"%1\".")
                          .arg(QDir::toNativeSeparators(gadgets)));
    if (settings.timezonesLeftOut())
        reportProblem(QCoreApplication::translate("Database", "The settings held more than %1 time zones; the first %1 were kept.")
                          .arg(ZcHourpaneSkinInstance::MaximumTimezones));
    if (settings.serversLeftOut())
        reportProblem(QCoreApplication::translate("Database", "The settings held more than %1 NTP servers; the first %1 were kept.")
                          .arg(int(ZcTimeSyncSchedule::MaximumServers)));
    const ZcClockSkin* skin = settings.clockSkin();
    if (!skin->notRead().isEmpty())
        reportProblem(QCoreApplication::translate("Database", "The skin \"%1\" was not found or could not be read; the skin \"Default\" is used.")
                          .arg(skin->notRead()));
    if (!skin->drawnWithoutBrush().isEmpty())
        reportProblem(QCoreApplication::translate("Database", "The brush of the skin \"%1\" is too large; the skin is drawn without it.")
                          .arg(skin->drawnWithoutBrush()));
}

// The data folder, or the settings folder, leads to another user's folder,
// or one others may write to: nothing is read from it or stored there. The
// user is told and this start ends, with 1.
const int kRefusedNoticeMs = 4000;

int refuseDataFolder(QApplication* app, const QString& folder, const QString& owner)
{
    const QString shown = QDir::toNativeSeparators(folder);
    const QString product = BuiltinNames::productName();
    if (owner.isEmpty())
        reportProblem(QCoreApplication::translate("Database", "Other users may change the folder \"%1\". %2 does not read or store its data there and ends. Have it made writable by its owner alone (chmod go-w), or keep the data elsewhere.")
                          .arg(shown, product));
    else
        reportProblem(QCoreApplication::translate("Database", "The folder \"%1\" belongs to the user \"%2\". %3 does not read or store its data there and ends. Start %3 as that user, or have the folder given back to you (chown) or moved away.")
                          .arg(shown, owner, product));
    QTimer::singleShot(kRefusedNoticeMs, app, &QCoreApplication::quit);
    app->exec();
    return 1;
}

// Start-up measurement: once the event loop has turned a few times in a
// row with nothing else to do, announces `quiet` on the error channel and
// quits.
void quitWhenQuiet(QCoreApplication* app, const char* quiet)
{
    const int quietTurns = 3;
    const qint64 quietTurnMs = 5;
    auto* turns = new QTimer(app);
    turns->setInterval(0);
    auto since = std::make_shared<QElapsedTimer>();
    auto quietInRow = std::make_shared<int>(0);
    since->start();
    QObject::connect(turns, &QTimer::timeout, app, [app, quiet, since, quietInRow] {
        *quietInRow = since->restart() < quietTurnMs ? *quietInRow + 1 : 0;
        if (*quietInRow < quietTurns)
            return;
        std::fputs(quiet, stderr);
        std::fflush(stderr);
        app->quit();
    });
    turns->start();
}

} // namespace

int main(int argc, char** argv)
{
    // The session's end may ask at any moment of start-up: keep the request
    // from the start and act on it once the event loop can end cleanly.
    ZcTerminationSignals::catchSignals();
    // Local times are made with the zone read once, not a look at the zone
    // file each; the clock and the alarm tick follow a new one.
    keepSystemTimeZone();
    Q_INIT_RESOURCE(images);
    Q_INIT_RESOURCE(settingsimages);
    Q_INIT_RESOURCE(organizerimages);

    // Every window is drawn by the raster engine alone: none loads a GL
    // integration (or the GL drivers it would map).
    QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets);
    ZcSingleApplication app(ZcSingleApplication::GuardLater, argc, argv);
    // The session's end asks politely: quit so the clock is stopped.
    ZcTerminationSignals termination;
    QObject::connect(&termination, &ZcTerminationSignals::terminationRequested, &app, &QCoreApplication::quit);
    // Resource folders (Skins, Fonts, Languages ...) are opened by relative
    // path: work in the program's folder wherever it was started from.
    QDir::setCurrent(QCoreApplication::applicationDirPath());

    if (relaunchUnelevated())
        return 0;
    // The helper that makes the children of path jobs: in the program's
    // folder and zone, which its children inherit.
    ZcPathJobs::startHelper();
    // The documents' cipher is set up while this is the only thread of ours.
    QCA::Initializer crypto(QCA::Practical, 64);
    ZcXmlSerializer::setUpCipher();

    // Only the copy that runs makes and records a runtime folder.
    setRuntimeRecordWritable(false);
    // Whose the data folder is, is judged before anything is made anywhere;
    // every notice of the start is in the stored language.
    QString foreignDataFolder;
    QString foreignOwner;
    const bool dataRefused = ZcDataFolder::ofAnotherUser(&foreignDataFolder, &foreignOwner);
    // The settings folder is judged alike (a start under sudo that kept XDG_CONFIG_HOME).
    const bool settingsRefused = !dataRefused
        && ZcDataFolder::ofAnotherUser(QFileInfo(Registry::filePath()).absolutePath(), &foreignDataFolder, &foreignOwner);
    // Refused for another user's data folder: told in the language he stored.
    const QString language
        = dataRefused ? ZcSettingsDocument::ownersLanguage() : ZcSettingsDocument::storedLanguage(true);
    QTranslator* startLanguage = ZcLanguages::installTranslation(language, &app);
    if (dataRefused || settingsRefused)
        return refuseDataFolder(&app, foreignDataFolder, foreignOwner);
    app.startGuard();
    if (app.isRunning()) {
        // One without its taskbar clock is reached through its window.
        if (app.isMessageWanted())
            app.sendMessage(QStringLiteral("show"));
        return tellAlreadyRunning(&app);
    }
    setRuntimeRecordWritable(true);
    // Every save that cannot store its file is told, once per store.
    QObject::connect(ZcSaveMonitor::instance(), &ZcSaveMonitor::saveFailed, &app, &ZcSaveNotice::post);
    QString registryKept;
    const bool registryUnreadable = keepUnreadableRegistryAside(&registryKept);

    registerBrushMetaTypes();

    // The program's folder first; Qt's own plug-in folder after it, where the
    // SQLite driver and the media back-ends live on this platform.
    QCoreApplication::setLibraryPaths({QCoreApplication::applicationDirPath(),
                                       QLibraryInfo::location(QLibraryInfo::PluginsPath)});
    QApplication::setQuitOnLastWindowClosed(false);

    ZcSkinManager::instance()->setRootFolder(QStringLiteral("Skins"));
    ZcSkinManager::instance()->setBrowseFolder(QStringLiteral("Skins"));
    // The clock's companion starts once the skins are known: its own start-up
    // runs beside the rest of ours, and its attach is answered once the event
    // loop runs, with the stored skin and options. The window tries again
    // (and tells the user) when it did not start.
    ZcHourpaneWidget::instance()->setSkin(QStringLiteral("Default"));
    ZcHourpaneWidget::instance()->startClock();

    ZcTimeZone::initializeTimeZones();

    ZcDataFolder::create();
    reportRuntimeFolder();
    // Sound copies a run that ended without its clean-up (a crash) left.
    ZcSoundCopy::removeLeftCopies();
    QString keptAside;
    QString unmovedSideFile;
    const ZeDatabaseStatus databaseStatus
        = openDefaultDatabase(ZcDataFolder::databaseFile(), &keptAside, nullptr, &unmovedSideFile);
    QSqlDatabase db = QSqlDatabase::database(QSqlDatabase::defaultConnection, false);
    reportDatabaseStatus(databaseStatus, keptAside);
    if (!unmovedSideFile.isEmpty())
        reportProblem(QCoreApplication::translate("Database", "The file \"%1\" of the user \"%2\" lies beside the database and could not be moved aside. Alarms, notes and to-dos will not be saved.")
                          .arg(QDir::toNativeSeparators(unmovedSideFile), ZcDataFolder::ownerName(unmovedSideFile)));
    QDjango::setDatabase(db);

    // The note editor, its questions and the sticky notes, before the notes
    // and gadgets are read.
    ZcOrganizerUi::install();
    registerAlarmKinds(ZcAlarmManager::instance());
    registerAlarmTasks(ZcAlarmManager::instance());
    installAlarmsUi(ZcAlarmManager::instance());
    registerAlarmTaskUi();
    // Leaving is not held up by a walk over every alarm.
    ZcAlarmManager::instance()->setLeaveRequested(&ZcTerminationSignals::isRequested);
    // The calendar popup lists the alarm manager's upcoming alarms and birthdays.
    ZcAlarmManagerCalendarSource calendarAlarms;
    ZcCalendarWidget::setDefaultAlarmSource(&calendarAlarms);
    // The to-dos page reads the day's to-dos as it is made.
    ZcTodoManager::instance();
    ZcGadgetManager::instance()->loadGadgets();
    ZcAddonManager::instance()->loadAddons();

    int result = 0;
    {
        ZcQuitProcessor quitProcessor;
        // The settings are read before any window: the clock, the alarm
        // engine and the windows take what they need from them.
        ZcSettingsDocument settings(ZcHourpaneWidget::instance());
        // No sound file is read before the clock shows.
        settings.sounds()->setTicTacHeld(true);
        settings.loadSettings();
        // The settings' own language holder has taken over.
        delete startLanguage;
        settings.loadScreensaverSettings();
        ZcMainWindow window(&settings);
        ZcClockMenu clockMenu(&window, ZcHourpaneWidget::instance());
        ZcCalendarPopup calendarPopup(&window, ZcHourpaneWidget::instance());
        app.setActivationWindow(&window, true);
        // Without the taskbar clock a later start brings the window forward;
        // once it is back, a later start sends nothing.
        QObject::connect(&window, &ZcMainWindow::clockUnavailable, &app, [&app] { app.setMessageWanted(true); });
        QObject::connect(&window, &ZcMainWindow::clockAvailable, &app, [&app] { app.setMessageWanted(false); });
        QObject::connect(&app, &ZcSingleApplication::messageReceived, &window, &ZcMainWindow::showWithoutClock);
        if (registryUnreadable)
            reportUnreadableRegistry(registryKept);
        reportStoredProblems(settings);

        // The tic-tac starts, and the alarms and the notes list are read, once
        // the first clock frame is out, or after a while when no clock shows:
        // the frame does not wait for them.
        ZcNoteManager* notes = ZcNoteManager::instance();
        ZcClockSounds* sounds = settings.sounds();
        auto loadData = [notes, sounds, loaded = std::make_shared<bool>(false)] {
            if (*loaded)
                return;
            *loaded = true;
            sounds->setTicTacHeld(false);
            // A request to leave ends the reads: nothing is written from a part.
            ZcAlarmManager::instance()->loadAlarms();
            notes->loadEntries(&ZcTerminationSignals::isRequested);
            // The last of the start-up's work: the pages its reads cached and
            // the memory its threads freed go back.
            releaseDatabaseMemory();
            giveBackFreedHeap();
        };
        QObject::connect(ZcHourpaneWidget::instance(), &ZcHourpaneWidget::firstFramePublished, notes, loadData,
                         Qt::QueuedConnection);
        QTimer::singleShot(kDataLoadWaitMs, notes, loadData);

        // Start-up measurement: leave as soon as the event loop runs.
        // With "settings" the settings window is shown first ("notes": on the
        // notes page); the request and the end of the work it brought are
        // announced on the error channel.
        if (qEnvironmentVariableIsSet("QUILLET_QUIT_WHEN_STARTED")) {
            // The stored data are read as a start that runs on reads them.
            loadData();
            const QString shown = qEnvironmentVariable("QUILLET_QUIT_WHEN_STARTED");
            if (shown == QLatin1String("settings") || shown == QLatin1String("notes")) {
                std::fputs("settings window asked\n", stderr);
                std::fflush(stderr);
                if (shown == QLatin1String("notes"))
                    window.on_actionNotes_triggered();
                else
                    window.on_actionClock_triggered();
                quitWhenQuiet(&app, "settings window shown\n");
            } else {
                QTimer::singleShot(0, &app, &QCoreApplication::quit);
            }
        }

        // A request seen before the loop ran (by a nested loop of start-up)
        // was lost on quit(): leave through the loop, which stops the clock.
        if (ZcTerminationSignals::isRequested())
            QTimer::singleShot(0, &app, &QCoreApplication::quit);
        result = app.exec();
    }
    db = QSqlDatabase();
    // A clean close lets the next start skip the database's full check.
    closeDefaultDatabase();
    lightenFontTeardown();
    return result;
}
