// The real program started on folders of its own that a tool, an older build
// or a start under sudo left in a state it must mend or refuse: it mends what
// is the user's and starts the taskbar clock, refuses only what is another
// user's and says which, and in every case rings a one-off alarm and goes on.
#include "alarmoptions.h"
#include "alarmtasks.h"
#include "processwait.h"
#include "refusedruntime.h"
#include "registeralarmkinds.h"
#include "runtimefolder.h"
#include "testsupport.h"
#include "zaalarm.h"
#include "zatask.h"
#include "zcalarminstance.h"
#include "zcalarmmanager.h"
#include "zcdatafolder.h"
#include "zcsharedmemory.h"
#include "zctimesource.h"
#include "zcxmlserializer.h"
#include "zsclockhookheader.h"

#include <QDir>
#include <QDjango.h>
#include <QProcess>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QtCrypto>
#include <QtTest>

#include <climits>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The alarm is due this long after it is written: the program has started
// and read it by then, even on a loaded machine.
const int kAlarmLeadSecs = 15;
// How long after its time the alarm may ring.
const int kRingWaitMs = 90000;
const int kStartWaitMs = 60000;

enum class ZeTrouble {
    LinkedDataFolder,
    RecordFifo,
    RecordLink,
    RecordFolder,
    RecordOfAnotherOwner,
    OpenRuntimeFolder,
    RuntimeFolderOfAnotherUser
};

QString dataFolder() { return QDir::homePath() + QStringLiteral("/.Quillet"); }

// The record's name, as the program makes it of this machine's name.
QString recordPath()
{
    char name[HOST_NAME_MAX + 1] = {};
    QByteArray tag = ::gethostname(name, sizeof name - 1) == 0 && name[0] ? QByteArray(name) : "localhost";
    for (char& c : tag) {
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.'))
            c = '_';
    }
    if (tag.startsWith('.'))
        tag[0] = '_';
    return dataFolder() + QStringLiteral("/runtime-") + QString::fromLatin1(tag.left(64));
}

QString runtimeBase() { return QDir::homePath() + QStringLiteral("/runtime"); }

struct stat statOf(const QString& path)
{
    struct stat st = {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        st.st_mode = 0;
    return st;
}

// The program's runtime folder as this process finds it now (what it found
// at an earlier look is not kept).
QString lookedUpAfresh()
{
    const bool set = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
    const QByteArray value = qgetenv("XDG_RUNTIME_DIR");
    const QString elsewhere = QDir::homePath() + QStringLiteral("/fresh-look");
    QDir().mkpath(elsewhere);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(elsewhere));
    runtimeFolder();
    if (set)
        qputenv("XDG_RUNTIME_DIR", value);
    else
        qunsetenv("XDG_RUNTIME_DIR");
    return runtimeFolder();
}

// The clock block of the program's session holds a published picture.
bool clockShown()
{
    ZcSharedMemory block(ClockHook::kBlockName);
    if (!block.attach() || !block.lock())
        return false;
    const ZsClockHookHeader* header = ClockHook::header(block.data(), block.size());
    const bool ready = header && header->ready != 0 && header->clockWidth > 0;
    block.unlock();
    return ready;
}

} // namespace

Q_DECLARE_METATYPE(ZeTrouble)

class TestOwnFolders : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void startOnFolderTrouble_data();
    void startOnFolderTrouble();
    void secondStartBesideARefusedFolder();

private:
    QProcess* start(const QProcessEnvironment& env);
    // Writes a one-off alarm whose popup says `title`, due kAlarmLeadSecs from now.
    bool writeAlarm(const QString& title);
    // The text the program has written on its error channel so far.
    QByteArray said(QProcess* process);
    // The folders of /tmp the program made (named by records), removed at cleanup.
    void forgetTemporaryFolder();

    QCA::Initializer m_crypto;
    QList<QProcess*> m_processes;
    QHash<QProcess*, QByteArray> m_said;
    QStringList m_temporaryFolders;
    QByteArray m_runtime;
};

void TestOwnFolders::initTestCase()
{
    m_runtime = qgetenv("XDG_RUNTIME_DIR");
    QVERIFY(ZcXmlSerializer::setUpCipher());
}

void TestOwnFolders::init()
{
    QFile::remove(dataFolder()); // a link
    QDir(dataFolder()).removeRecursively();
    for (const char* name : {"dots", "elsewhere", "runtime", "fresh-look"}) {
        const QString path = QDir::homePath() + '/' + QLatin1String(name);
        ::chmod(QFile::encodeName(path).constData(), 0700);
        ::chmod(QFile::encodeName(path + "/quillet").constData(), 0700);
        QDir(path).removeRecursively();
    }
    qputenv("XDG_RUNTIME_DIR", m_runtime);
}

void TestOwnFolders::cleanup()
{
    for (QProcess* p : qAsConst(m_processes)) {
        if (p->state() != QProcess::NotRunning) {
            p->terminate();
            if (!p->waitForFinished(15000))
                p->kill();
            p->waitForFinished(5000);
        }
        delete p;
    }
    m_processes.clear();
    m_said.clear();
    forgetTemporaryFolder();
    QSqlDatabase::database(QSqlDatabase::defaultConnection, false).close();
    qputenv("XDG_RUNTIME_DIR", m_runtime);
}

void TestOwnFolders::cleanupTestCase()
{
    ZcTimeSource::reset();
    for (const QString& folder : qAsConst(m_temporaryFolders))
        QDir(folder).removeRecursively();
}

void TestOwnFolders::forgetTemporaryFolder()
{
    QFile record(recordPath());
    if (statOf(record.fileName()).st_mode && S_ISREG(statOf(record.fileName()).st_mode) && record.open(QIODevice::ReadOnly)) {
        const QString folder = QString::fromUtf8(record.read(4096)).trimmed();
        if (folder.startsWith(QStringLiteral("/tmp/quillet-")) && !m_temporaryFolders.contains(folder))
            m_temporaryFolders << folder;
    }
}

QProcess* TestOwnFolders::start(const QProcessEnvironment& env)
{
    auto* p = new QProcess;
    m_processes << p;
    p->setProcessEnvironment(env);
    p->setWorkingDirectory(TestSupport::binDir());
    p->start(TestSupport::binDir() + QStringLiteral("/QuilletApp"), QStringList());
    return p;
}

QByteArray TestOwnFolders::said(QProcess* process)
{
    QByteArray& all = m_said[process];
    all += process->readAllStandardError();
    return all;
}

bool TestOwnFolders::writeAlarm(const QString& title)
{
    QSqlDatabase db = QSqlDatabase::database(QSqlDatabase::defaultConnection, false);
    if (!db.isValid())
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    db.close();
    db.setDatabaseName(ZcDataFolder::databaseFile());
    if (!db.open())
        return false;
    QDjango::setDatabase(db);
    static bool registered = false;
    if (!registered) {
        registerAlarmKinds(ZcAlarmManager::instance());
        registerAlarmTasks(ZcAlarmManager::instance());
        registered = true;
    }
    const QDjangoMetaModel model = QDjango::registerModel<ZcAlarmInstance>();
    if (!db.tables().contains(model.table()) && !model.createTable())
        return false;
    const QDateTime now = QDateTime::currentDateTime();
    const QDateTime due = now.addSecs(kAlarmLeadSecs).addMSecs(-now.time().msec());
    // This process's own alarm engine never sees it due.
    ZcTimeSource::setFixed(due.addDays(-1));
    ZcAlarmInstance* instance = ZcAlarmManager::instance()->createAlarm(title, ZaAlarm::OnceAlarm);
    if (!applyAlarmOptions(instance->alarm(), {{"Date", due.date().toString(Qt::ISODate)},
                                               {"Time", due.time().toString(Qt::ISODate)}}))
        return false;
    ZaTask* popup = instance->addTask(ZaTask::PopupBoxTask);
    popup->setParameter("TITLE", title);
    popup->setParameter("MESSAGE", QStringLiteral("rang"));
    const bool saved = instance->save();
    db.close();
    return saved;
}

void TestOwnFolders::startOnFolderTrouble_data()
{
    QTest::addColumn<ZeTrouble>("trouble");
    QTest::addColumn<bool>("withDatabase");
    const struct {
        const char* name;
        ZeTrouble trouble;
    } troubles[] = {
        {"data folder linked in", ZeTrouble::LinkedDataFolder},
        {"record a FIFO", ZeTrouble::RecordFifo},
        {"record a link", ZeTrouble::RecordLink},
        {"record a folder", ZeTrouble::RecordFolder},
        {"record of another owner", ZeTrouble::RecordOfAnotherOwner},
        {"own runtime folder 0755", ZeTrouble::OpenRuntimeFolder},
        {"runtime folder of another user", ZeTrouble::RuntimeFolderOfAnotherUser},
    };
    for (const auto& row : troubles) {
        QTest::addRow("%s, first start", row.name) << row.trouble << false;
        QTest::addRow("%s, start with a database", row.name) << row.trouble << true;
    }
}

void TestOwnFolders::startOnFolderTrouble()
{
    QFETCH(ZeTrouble, trouble);
    QFETCH(bool, withDatabase);
    const bool ofAnotherUser =
        trouble == ZeTrouble::RecordOfAnotherOwner || trouble == ZeTrouble::RuntimeFolderOfAnotherUser;
    if (ofAnotherUser && ::geteuid() != 0)
        QSKIP("a file of another user needs root to make");
    const bool underRuntimeDir =
        trouble == ZeTrouble::OpenRuntimeFolder || trouble == ZeTrouble::RuntimeFolderOfAnotherUser;
    const bool refused = trouble == ZeTrouble::RuntimeFolderOfAnotherUser;
    const QString runtimeFolder = runtimeBase() + QStringLiteral("/quillet");

    // This process looks where the program does.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (underRuntimeDir) {
        QVERIFY(QDir().mkpath(runtimeBase()));
        QVERIFY(QFile::setPermissions(runtimeBase(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        env.insert("XDG_RUNTIME_DIR", runtimeBase());
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeBase()));
    } else {
        env.remove("XDG_RUNTIME_DIR");
        qunsetenv("XDG_RUNTIME_DIR");
    }
    const QString linkedTo = QDir::homePath() + QStringLiteral("/dots/quillet");
    if (trouble == ZeTrouble::LinkedDataFolder) {
        QVERIFY(QDir().mkpath(linkedTo));
        QVERIFY(QFile::setPermissions(linkedTo, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QVERIFY(QFile::link(linkedTo, dataFolder()));
    } else {
        QVERIFY(::mkdir(QFile::encodeName(dataFolder()).constData(), 0700) == 0);
    }

    if (withDatabase) {
        // An earlier start, ended, left its database and its folders.
        QProcessEnvironment quick = env;
        quick.insert("QUILLET_QUIT_WHEN_STARTED", "1");
        QProcess* earlier = start(quick);
        QVERIFY(earlier->waitForFinished(kStartWaitMs));
        QCOMPARE(earlier->exitCode(), 0);
        forgetTemporaryFolder();
    }
    const QString title = QString::fromLatin1(QTest::currentDataTag());
    QVERIFY(writeAlarm(title));

    const QString record = recordPath();
    const QString elsewhere = QDir::homePath() + QStringLiteral("/elsewhere/record");
    const QByteArray elsewhereBytes("not a folder of ours\n");
    QFile::remove(record);
    switch (trouble) {
    case ZeTrouble::LinkedDataFolder:
        break;
    case ZeTrouble::RecordFifo:
        QVERIFY(::mkfifo(QFile::encodeName(record).constData(), 0644) == 0);
        break;
    case ZeTrouble::RecordLink: {
        QVERIFY(QDir().mkpath(QFileInfo(elsewhere).path()));
        QFile target(elsewhere);
        QVERIFY(target.open(QIODevice::WriteOnly) && target.write(elsewhereBytes) == elsewhereBytes.size());
        target.close();
        QVERIFY(QFile::setPermissions(elsewhere, QFile::Permissions(0x6444)));
        QVERIFY(QFile::link(elsewhere, record));
        break;
    }
    case ZeTrouble::RecordFolder:
        QVERIFY(QDir().mkpath(record));
        break;
    case ZeTrouble::RecordOfAnotherOwner: {
        // Left by a start under sudo that kept HOME.
        QFile root(record);
        QVERIFY(root.open(QIODevice::WriteOnly) && root.write("/tmp/quillet-0-rootsX\n") > 0);
        root.close();
        QVERIFY(::chown(QFile::encodeName(record).constData(), 65534, 65534) == 0);
        break;
    }
    case ZeTrouble::OpenRuntimeFolder:
        QVERIFY(QDir().mkpath(runtimeFolder));
        QVERIFY(::chmod(QFile::encodeName(runtimeFolder).constData(), 0755) == 0);
        break;
    case ZeTrouble::RuntimeFolderOfAnotherUser:
        QVERIFY(QDir(runtimeFolder).removeRecursively());
        QCOMPARE(TestSupport::refusedRuntimeFolder(runtimeBase()), runtimeFolder);
        break;
    }
    if (underRuntimeDir)
        QFile::remove(record);

    QProcess* program = start(env);
    QVERIFY(program->waitForStarted(kStartWaitMs));
    const QByteArray rang = "Notification: " + title.toUtf8() + ": rang";
    QVERIFY2(TestSupport::waitFor([&] { return said(program).contains(rang) || program->state() != QProcess::Running; },
                                  kAlarmLeadSecs * 1000 + kRingWaitMs),
             said(program).constData());
    QVERIFY2(said(program).contains(rang), said(program).constData());
    // It goes on after the ring.
    QTest::qWait(1000);
    QCOMPARE(program->state(), QProcess::Running);

    const QByteArray folderNotice = "Notification: Error: The folder \"";
    if (refused) {
        const QByteArray told = folderNotice + QFile::encodeName(runtimeFolder) + "\" belongs to another user.";
        QVERIFY2(said(program).contains(told), said(program).constData());
        QCOMPARE(statOf(runtimeFolder).st_uid, uid_t(65534));
        QCOMPARE(statOf(runtimeFolder).st_mode & 07777, mode_t(0700));
    } else {
        QVERIFY2(!said(program).contains(folderNotice), said(program).constData());
        QVERIFY2(!said(program).contains("taskbar clock could not be started"), said(program).constData());
        const QString folder = lookedUpAfresh();
        QVERIFY2(!folder.isEmpty(), qPrintable(runtimeFolderPath()));
        QCOMPARE(statOf(folder).st_uid, ::getuid());
        QCOMPARE(statOf(folder).st_mode & 07777, mode_t(0700));
        QVERIFY2(TestSupport::waitFor(clockShown, kStartWaitMs), "the taskbar clock did not show");
    }

    if (underRuntimeDir) {
        QVERIFY(!QFileInfo::exists(record));
    } else {
        // A regular file of the user's names the folder; what was there before is kept aside, unopened.
        forgetTemporaryFolder();
        const struct stat now = statOf(record);
        QVERIFY(S_ISREG(now.st_mode));
        QCOMPARE(now.st_uid, ::getuid());
        QCOMPARE(now.st_mode & 077, mode_t(0));
        const QStringList kept = QDir(dataFolder()).entryList({QFileInfo(record).fileName() + ".damaged-*"},
                                                              QDir::AllEntries | QDir::System | QDir::Hidden);
        if (trouble == ZeTrouble::LinkedDataFolder) {
            QVERIFY2(kept.isEmpty(), qPrintable(kept.join(' ')));
        } else {
            QCOMPARE(kept.size(), 1);
            const struct stat aside = statOf(dataFolder() + '/' + kept.first());
            switch (trouble) {
            case ZeTrouble::RecordFifo:
                QVERIFY(S_ISFIFO(aside.st_mode));
                break;
            case ZeTrouble::RecordLink: {
                QVERIFY(S_ISLNK(aside.st_mode));
                QFile target(elsewhere);
                QVERIFY(target.open(QIODevice::ReadOnly));
                QCOMPARE(target.readAll(), elsewhereBytes);
                QCOMPARE(statOf(elsewhere).st_mode & 07777, mode_t(0644));
                break;
            }
            case ZeTrouble::RecordFolder:
                QVERIFY(S_ISDIR(aside.st_mode));
                break;
            default:
                QVERIFY(S_ISREG(aside.st_mode));
                QCOMPARE(aside.st_uid, uid_t(65534));
                break;
            }
        }
    }
    if (trouble == ZeTrouble::LinkedDataFolder) {
        // Used as it is: still a link, its folder holds the data.
        QVERIFY(QFileInfo(dataFolder()).isSymLink());
        QCOMPARE(statOf(linkedTo).st_mode & 07777, mode_t(0700));
        QVERIFY(QFileInfo(linkedTo + "/database-b2180.data").isFile());
    }

    program->terminate();
    QVERIFY(program->waitForFinished(kStartWaitMs));
    QCOMPARE(program->exitCode(), 0);
}

// With its runtime folder refused, the program still runs once: a second
// start says so and ends, and the first goes on.
void TestOwnFolders::secondStartBesideARefusedFolder()
{
    const QString refused = TestSupport::refusedRuntimeFolder(runtimeBase());
    QVERIFY(!refused.isEmpty());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_RUNTIME_DIR", runtimeBase());
    QProcess* first = start(env);
    QVERIFY2(TestSupport::waitFor([&] { return said(first).contains("Notification: Error: The folder"); },
                                  kStartWaitMs),
             said(first).constData());

    QProcess* second = start(env);
    QVERIFY(second->waitForFinished(kStartWaitMs));
    QCOMPARE(second->exitCode(), 0);
    QVERIFY2(said(second).contains("Notification: Quillet: Quillet is already running."), said(second).constData());
    QCOMPARE(first->state(), QProcess::Running);
}

QTEST_GUILESS_MAIN(TestOwnFolders)
#include "tst_ownfolders.moc"
