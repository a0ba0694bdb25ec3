// The real program's memory under a dead share: 40 alarms ring every minute,
// each playing its own sound on a share whose every look-up waits a minute
// (the helper stuckfs). Prints the program's resident memory every few
// minutes and the growth from the 10th minute to the end (aim: within 2 MB
// at 2 hours). Real time: a run takes as long as it measures.
// Usage: bench_deadshare [minutes] [alarms] [print every N minutes] [share's wait in seconds]
#include "alarmoptions.h"
#include "alarmtasks.h"
#include "benchprocess.h"
#include "database.h"
#include "registeralarmkinds.h"
#include "stuckmount.h"
#include "zaalarm.h"
#include "zatask.h"
#include "zcalarminstance.h"
#include "zcalarmmanager.h"
#include "zcdatafolder.h"
#include "zctimesource.h"
#include "zcxmlserializer.h"

#include <QCoreApplication>
#include <QDir>
#include <QDjango.h>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <QtCrypto>

namespace {

// The VmRSS value is in kB, so "VmRSS: 51200 kB" gives 50.0 MB; -1 when no such line is found.
double residentMb(qint64 pid)
{
    const QByteArray status = BenchProcess::readFile(QStringLiteral("/proc/%1/status").arg(pid));
    for (const QByteArray& line : status.split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return -1;
}

// Alarms every minute, each playing its own file under `share`, stored in
// the database the program made in `home`.
bool storeAlarms(const QString& home, const QString& share, int count)
{
    // HOME is switched only while the database is opened, so ZcDataFolder resolves the database
    // the first start made in the temporary home.
    const QByteArray savedHome = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(home));
    const bool opened = openDefaultDatabase(ZcDataFolder::databaseFile()) == ZeDatabaseStatus::Opened;
    qputenv("HOME", savedHome);
    if (!opened)
        return false;
    QDjango::setDatabase(QSqlDatabase::database(QSqlDatabase::defaultConnection, false));
    ZcAlarmManager* alarms = ZcAlarmManager::instance();
    registerAlarmKinds(alarms);
    registerAlarmTasks(alarms);
    const QDateTime now = ZcTimeSource::now();
    for (int i = 0; i < count; ++i) {
        ZcAlarmInstance* instance = alarms->createAlarm(QStringLiteral("share %1").arg(i), ZaAlarm::PeriodicAlarm);
        // A failed option or save returns at once, leaving the alarms saved so far in the
        // database.
        if (!applyAlarmOptions(instance->alarm(), {{"Step", "1"}, {"LimitTime", "false"}}))
            return false;
        ZaTask* task = instance->addTask(ZaTask::PlaySoundTask);
        task->setParameter(QStringLiteral("TYPE"), QStringLiteral("custom"));
        // A separate file per alarm, so every ring is its own look-up on the stuck share.
        task->setParameter(QStringLiteral("CUSTOM"), share + QStringLiteral("/sound-%1.ogg").arg(i));
        instance->setE_lastActive(now);
        if (!instance->save())
            return false;
    }
    return true;
}

}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCA::Initializer crypto;
    // At least 11 minutes, because growth is measured from minute 10 and needs a later sample.
    const int minutes = argc > 1 ? qMax(11, atoi(argv[1])) : 120;
    const int count = argc > 2 ? qMax(1, atoi(argv[2])) : 40;
    const int every = argc > 3 ? qMax(1, atoi(argv[3])) : 5;
    const int wait = argc > 4 ? qMax(1, atoi(argv[4])) : 60;
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QString binDir = QStringLiteral(QUILLET_BIN_DIR);

    QTemporaryDir home;
    // The child's config and data must follow the temporary HOME, so the XDG variables are
    // dropped.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home.path());
    env.remove("XDG_CONFIG_HOME");
    env.remove("XDG_DATA_HOME");
    if (!env.contains("DISPLAY"))
        env.insert("QT_QPA_PLATFORM", "offscreen");
    // The documents of the database use the program's own key.
    if (!qEnvironmentVariableIsSet("QUILLET_SETTINGS_KEY")) {
        const QSettings ini(binDir + "/quillet.ini", QSettings::IniFormat);
        qputenv("QUILLET_SETTINGS_KEY", ini.value(QStringLiteral("Crypto/SettingsKey")).toString().toLatin1());
    }
    env.insert("QUILLET_SETTINGS_KEY", qEnvironmentVariable("QUILLET_SETTINGS_KEY"));
    if (!ZcXmlSerializer::setUpCipher()) {
        err << "bench_deadshare: no key for the program's documents\n";
        return 1;
    }

    const QString source = home.filePath(QStringLiteral("source"));
    QDir().mkpath(source);
    TestSupport::StuckMount mount(QStringLiteral(STUCKFS_HELPER), source, home.filePath(QStringLiteral("share")),
                                  wait);
    if (!mount.unavailable().isEmpty()) {
        err << "bench_deadshare: " << mount.unavailable() << "\n";
        return 1;
    }

    // A first start makes the data folder and the database.
    QProcess first;
    QProcessEnvironment firstEnv = env;
    // This first run builds the data folder and database, then exits; storeAlarms fills that
    // database only after the run has finished with code 0.
    firstEnv.insert("QUILLET_QUIT_WHEN_STARTED", "1");
    first.setProcessEnvironment(firstEnv);
    first.setWorkingDirectory(binDir);
    first.start(binDir + "/QuilletApp", QStringList());
    if (!first.waitForFinished(60000) || first.exitCode() != 0
        || !storeAlarms(home.path(), home.filePath(QStringLiteral("share")), count)) {
        err << "bench_deadshare: cannot make the program's database\n";
        return 1;
    }
    // The connection is closed, so this process no longer holds the database open while the
    // program runs.
    QSqlDatabase::database(QSqlDatabase::defaultConnection, false).close();

    QProcess program;
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(binDir);
    // Program stdout goes to this terminal, while stderr goes to program.log inside the temporary
    // home, which is removed with it.
    program.setProcessChannelMode(QProcess::ForwardedOutputChannel);
    program.setStandardErrorFile(home.filePath(QStringLiteral("program.log")));
    program.start(binDir + "/QuilletApp", QStringList());
    if (!program.waitForStarted()) {
        err << "bench_deadshare: the program did not start\n";
        return 1;
    }
    const qint64 pid = program.processId();
    out << count << " alarms a minute on a share that waits " << wait << " s, " << minutes << " minutes\n";
    out.flush();
    double atTen = -1;
    double last = -1;
    for (int minute = 1; minute <= minutes; ++minute) {
        // Each wait lasts up to 60 s and so paces the loop at one minute; a true result means the
        // program ended early.
        if (program.waitForFinished(60000)) {
            err << "bench_deadshare: the program ended at minute " << minute << "\n";
            return 1;
        }
        last = residentMb(pid);
        if (minute == 10)
            atTen = last;
        // Minute 10 is always printed because it is the reference for the growth.
        if (minute % every == 0 || minute == 10) {
            out << "minute " << minute << ": resident " << QString::number(last, 'f', 1) << " MB\n";
            out.flush();
        }
    }
    out << "growth from minute 10 to minute " << minutes << ": " << QString::number(last - atTen, 'f', 2)
        << " MB\n";
    // terminate asks the program to quit; kill follows only if it is still running after 10 s.
    program.terminate();
    if (!program.waitForFinished(10000))
        program.kill();
    program.waitForFinished(5000);
    return 0;
}
