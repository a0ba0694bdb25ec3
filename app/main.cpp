#include "builtinnames.h"
#include "database.h"
#include "shellhelpers.h"
#include "zcaddonmanager.h"
#include "zcadobebrush.h"
#include "zcalarmmanager.h"
#include "zcdatafolder.h"
#include "zcgadgetmanager.h"
#include "zcmainwindow.h"
#include "zcnotemanager.h"
#include "zcnotificationqueue.h"
#include "zcquitprocessor.h"
#include "zcsingleapplication.h"
#include "zcterminationsignals.h"
#include "zcskinmanager.h"
#include "zctimezone.h"
#include "zctimesource.h"
#include "zctodomanager.h"

#include <QColor>
#include <QDate>
#include <QIcon>
#include <QLibraryInfo>
#include <QTimer>
#include <QtCrypto>
#include <QDjango.h>

int main(int argc, char** argv)
{
    Q_INIT_RESOURCE(images);

    ZcSingleApplication app(argc, argv);

    if (relaunchUnelevated())
        return 0;
    if (app.isRunning())
        return 0;

    registerBrushMetaTypes();

    // The program's folder first; Qt's own plug-in folder after it, where the
    // SQLite driver and the media back-ends live on this platform.
    QCoreApplication::setLibraryPaths({QCoreApplication::applicationDirPath(),
                                       QLibraryInfo::location(QLibraryInfo::PluginsPath)});
    QApplication::setQuitOnLastWindowClosed(false);
    QCA::Initializer crypto(QCA::Practical, 64);

    ZcSkinManager::instance()->setRootFolder(QStringLiteral("Skins"));
    ZcSkinManager::instance()->setBrowseFolder(QStringLiteral("Skins"));

    ZcTimeZone::initializeTimeZones();

    ZcDataFolder::create();
    const ZeDatabaseStatus databaseStatus = openDefaultDatabase(ZcDataFolder::databaseFile());
    QSqlDatabase db = QSqlDatabase::database(QSqlDatabase::defaultConnection, false);
    if (databaseStatus == ZeDatabaseStatus::Failed)
        ZcNotificationQueue::instance()->post(QCoreApplication::translate("Database", "Error"),
                                              QCoreApplication::translate("Database",
                                                  "Can't open the database. Alarms, notes and to-dos will not be saved."),
                                              QIcon(), QColor(204, 102, 102), false, true);
    QDjango::setDatabase(db);

    ZcAlarmManager::instance()->loadAlarms();
    ZcNoteManager::instance()->loadEntries();
    ZcTodoManager::instance()->loadTodos(ZcTimeSource::today());
    ZcGadgetManager::instance()->loadGadgets();
    ZcAddonManager::instance()->loadAddons();

    int result = 0;
    {
        ZcQuitProcessor quitProcessor;
        // The session's end asks politely: quit so the clock is stopped.
        ZcTerminationSignals termination;
        QObject::connect(&termination, &ZcTerminationSignals::terminationRequested, &app, &QCoreApplication::quit);
        ZcMainWindow window;
        app.setActivationWindow(&window, true);

        // Start-up measurement: leave as soon as the event loop runs.
        if (qEnvironmentVariableIsSet("QUILLET_QUIT_WHEN_STARTED"))
            QTimer::singleShot(0, &app, &QCoreApplication::quit);

        result = app.exec();
    }
    db = QSqlDatabase();
    return result;
}
