// The real program started on folders of its own that a tool, an older build
// or a start under sudo left in a state it must mend or refuse: it mends what
// is the user's and starts the taskbar clock, refuses only what is another
// user's and says which, and rings a one-off alarm and goes on; a data folder
// of another user is neither read nor written, and the start ends.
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
#include <QDirIterator>
#include <QDjango.h>
#include <QProcess>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QtCrypto>
#include <QtTest>

#include <climits>
#include <csignal>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The alarm is due at least this long after it is written, and longer when a
// start takes long on this machine now: the program has read it by then.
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
    JournalOfAnotherUser,
    OpenRuntimeFolder,
    RuntimeFolderOfAnotherUser,
    RuntimeFolderOfAnotherUserInOwnBase,
    RuntimeBaseOfAnotherUser,
    DataFolderOfAnotherUser,
    DataFolderOfAnotherUserWithRuntimeDir,
    OwnDataFolderInAnotherUsersFolder,
    DataFolderLinkedThroughAnotherUsersFolder,
    StartInUserNamespace,
    StartInMappedRange,
    HomeUnderRootGroupFolder,
    HomeUnderOthersOpenFolderInNamespace
};

// One of the machine's other users, for whom a start as root is made.
const uid_t kUser = 65534;
// The user a start by root runs as where the folders must be another's than
// root's; not the overflow user a user namespace shows.
const uid_t kProgramUser = 4711;
// A third user, whose folders a user namespace shows as the overflow user's.
const uid_t kNeighbour = 4713;

// Gives the folder and everything in it to uid, links as they are.
bool handOver(const QString& folder, uid_t uid)
{
    bool ok = ::lchown(QFile::encodeName(folder).constData(), uid, uid) == 0;
    QDirIterator it(folder, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        ok = ::lchown(QFile::encodeName(it.next()).constData(), uid, uid) == 0 && ok;
    return ok;
}

// What starts the program in a user namespace of its own (as `prefix` does,
// when given), or nothing when none can be made here.
QStringList userNamespace(const QStringList& prefix)
{
    for (const QStringList& options : {QStringList{"-U", "--map-current-user"}, QStringList{"-r"}}) {
        QStringList command = prefix + QStringList{"unshare"} + options + QStringList{"--"};
        QProcess trial;
        trial.start(command.first(), command.mid(1) + QStringList{"true"});
        if (trial.waitForFinished(kStartWaitMs) && trial.exitStatus() == QProcess::NormalExit && trial.exitCode() == 0)
            return command;
    }
    return QStringList();
}

// Lets the program, held in a user namespace of its own, go on once this
// process has written its maps as a rootless container tool does: root inside
// is the program's user, 1-65536 a range of subordinate ids. False when
// this machine takes no such map.
bool mapRange(QProcess* held)
{
    const QByteArray proc = "/proc/" + QByteArray::number(held->processId());
    auto userNamespaceOf = [](const QByteArray& process) {
        char target[64] = {};
        const ssize_t size = ::readlink((process + "/ns/user").constData(), target, sizeof target - 1);
        return size > 0 ? QByteArray(target, int(size)) : QByteArray();
    };
    const QByteArray own = userNamespaceOf("/proc/self");
    if (!TestSupport::waitFor(
            [&] {
                const QByteArray its = userNamespaceOf(proc);
                return held->state() != QProcess::Running || (!its.isEmpty() && its != own);
            },
            kStartWaitMs)
        || held->state() != QProcess::Running)
        return false;
    const QByteArray map = "0 " + QByteArray::number(kProgramUser) + " 1\n1 100000 65536\n";
    for (const char* kind : {"/uid_map", "/gid_map"}) {
        // A map is taken in one write.
        const int fd = ::open((proc + kind).constData(), O_WRONLY | O_CLOEXEC);
        const bool written = fd >= 0 && ::write(fd, map.constData(), size_t(map.size())) == map.size();
        if (fd >= 0)
            ::close(fd);
        if (!written)
            return false;
    }
    return held->write("go\n") == 3;
}

QString dataFolder() { return QDir::homePath() + QStringLiteral("/.Quillet"); }

// The record's name, as the program makes it of this machine's name.
QString recordPath(const QString& folder = dataFolder())
{
    char name[HOST_NAME_MAX + 1] = {};
    QByteArray tag = ::gethostname(name, sizeof name - 1) == 0 && name[0] ? QByteArray(name) : "localhost";
    for (char& c : tag) {
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.'))
            c = '_';
    }
    if (tag.startsWith('.'))
        tag[0] = '_';
    return folder + QStringLiteral("/runtime-") + QString::fromLatin1(tag.left(64));
}

// The runtime folder the program's record names; empty when there is none.
QString recordedFolder(const QString& folder = dataFolder())
{
    QFile record(recordPath(folder));
    struct stat st = {};
    if (::lstat(QFile::encodeName(record.fileName()).constData(), &st) != 0 || !S_ISREG(st.st_mode)
        || !record.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(record.read(4096)).trimmed();
}

QString userName(uid_t uid)
{
    const struct passwd* entry = ::getpwuid(uid);
    return entry ? QString::fromLocal8Bit(entry->pw_name) : QString::number(uid);
}

// The other user's home and runtime folder.
QString userHome() { return QDir::homePath() + QStringLiteral("/user"); }
QString userRuntime() { return QDir::homePath() + QStringLiteral("/userrun"); }

QString runtimeBase() { return QDir::homePath() + QStringLiteral("/runtime"); }

// The folder of another user the data folder links to.
QString othersFolder() { return QDir::homePath() + QStringLiteral("/others/quillet"); }

// What is in a folder: each entry's name, owner, mode, size and change time.
QStringList contentsOf(const QString& folder)
{
    QStringList entries;
    for (const QString& name : QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot)) {
        struct stat st = {};
        ::lstat(QFile::encodeName(folder + '/' + name).constData(), &st);
        entries << QStringLiteral("%1 %2 %3 %4 %5.%6")
                       .arg(name)
                       .arg(st.st_uid)
                       .arg(st.st_mode, 0, 8)
                       .arg(st.st_size)
                       .arg(st.st_ctim.tv_sec)
                       .arg(st.st_ctim.tv_nsec);
    }
    return entries;
}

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
    return runtimeFolder().isEmpty() ? QString() : runtimeFolderPath();
}

// The companion's window in the clock block of the program's session, once
// a picture was published; 0 before.
WindowMessages::WindowHandle shownClockWindow()
{
    ZcSharedMemory block(ClockHook::kBlockName);
    if (!block.attach() || !block.lock())
        return 0;
    const ZsClockHookHeader* header = ClockHook::header(block.data(), block.size());
    const bool ready = header && header->ready != 0 && header->clockWidth > 0;
    const WindowMessages::WindowHandle window = ready ? ClockHook::clockWindow(block.data(), block.size()) : 0;
    block.unlock();
    return window;
}

bool clockShown()
{
    return shownClockWindow() != 0;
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
    void secondStartBesideARefusedFolder_data();
    void secondStartBesideARefusedFolder();
    void secondStartAfterTheRuntimeFolderWasRemoved_data();
    void secondStartAfterTheRuntimeFolderWasRemoved();
    void companionAfterTheRuntimeFolderWasRemoved();
    void rootStartWithTheUsersHome_data();
    void rootStartWithTheUsersHome();
    void rootStartWithTheUsersSettingsFolder_data();
    void rootStartWithTheUsersSettingsFolder();

private:
    QProcess* start(const QProcessEnvironment& env);
    // The program started as another user (by root).
    QProcess* startAs(uid_t uid, const QProcessEnvironment& env);
    // The program started through a command: `prefix` then the program.
    QProcess* startThrough(const QStringList& prefix, const QProcessEnvironment& env);
    // The program started without a runtime base, waited for until its clock
    // shows (*window, the companion's window; 0 when it did not). This process
    // then looks where the program records its folder, and records nothing.
    QProcess* startRecorded(const QProcessEnvironment& env, WindowMessages::WindowHandle* window);
    // How long a start of the program takes now, tried in a home of its own.
    qint64 startMs();
    // Writes a one-off alarm whose popup says `title`, due leadSecs from now.
    bool writeAlarm(const QString& title, int leadSecs);
    // The text the program has written on its error channel so far.
    QByteArray said(QProcess* process);
    // The folders of /tmp the program made (named by records), removed at cleanup.
    void forgetTemporaryFolder();
    // The user's home and runtime folder, his; he reaches them through this
    // test's home and the folder above it, given its mode back at cleanup.
    void makeUserFolders();

    QCA::Initializer m_crypto;
    QList<QProcess*> m_processes;
    QHash<QProcess*, QByteArray> m_said;
    QStringList m_temporaryFolders;
    QByteArray m_runtime;
    QByteArray m_scratch;
    mode_t m_scratchMode = 0;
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
    ::chmod(QFile::encodeName(QDir::homePath()).constData(), 0700);
    for (const char* name : {"dots", "elsewhere", "runtime", "fresh-look", "others", "measure", "user", "userrun"}) {
        const QString path = QDir::homePath() + '/' + QLatin1String(name);
        ::chmod(QFile::encodeName(path).constData(), 0700);
        ::chmod(QFile::encodeName(path + "/quillet").constData(), 0700);
        QDir(path).removeRecursively();
    }
    qputenv("XDG_RUNTIME_DIR", m_runtime);
    if (!m_scratch.isEmpty())
        ::chmod(m_scratch.constData(), m_scratchMode);
    m_scratch.clear();
}

void TestOwnFolders::makeUserFolders()
{
    for (const QString& folder : {userHome(), userRuntime()}) {
        QVERIFY(::mkdir(QFile::encodeName(folder).constData(), 0700) == 0);
        QVERIFY(::chown(QFile::encodeName(folder).constData(), kUser, kUser) == 0);
    }
    QVERIFY(::chmod(QFile::encodeName(QDir::homePath()).constData(), 0711) == 0);
    const QByteArray scratch = QFile::encodeName(QFileInfo(QDir::homePath()).path());
    m_scratchMode = statOf(QFile::decodeName(scratch)).st_mode & 07777;
    m_scratch = scratch;
    QVERIFY(::chmod(scratch.constData(), m_scratchMode | 0011) == 0);
}

void TestOwnFolders::cleanup()
{
    TestSupport::endProcesses(&m_processes);
    m_said.clear();
    forgetTemporaryFolder();
    QSqlDatabase::database(QSqlDatabase::defaultConnection, false).close();
    qputenv("XDG_RUNTIME_DIR", m_runtime);
    setRuntimeRecordWritable(true);
}

void TestOwnFolders::cleanupTestCase()
{
    ZcTimeSource::reset();
    for (const QString& folder : qAsConst(m_temporaryFolders))
        QDir(folder).removeRecursively();
}

void TestOwnFolders::forgetTemporaryFolder()
{
    for (const QString& data : {dataFolder(), userHome() + QStringLiteral("/.Quillet")}) {
        const QString folder = recordedFolder(data);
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

QProcess* TestOwnFolders::startAs(uid_t uid, const QProcessEnvironment& env)
{
    auto* p = new QProcess;
    m_processes << p;
    p->setProcessEnvironment(env);
    p->setWorkingDirectory(TestSupport::binDir());
    const QString id = QString::number(uid);
    p->start(QStringLiteral("setpriv"), {"--reuid=" + id, "--regid=" + id, QStringLiteral("--clear-groups"),
                                          QStringLiteral("--"), TestSupport::binDir() + QStringLiteral("/QuilletApp")});
    return p;
}

QProcess* TestOwnFolders::startThrough(const QStringList& prefix, const QProcessEnvironment& env)
{
    auto* p = new QProcess;
    m_processes << p;
    p->setProcessEnvironment(env);
    p->setWorkingDirectory(TestSupport::binDir());
    p->start(prefix.first(), prefix.mid(1) + QStringList{TestSupport::binDir() + QStringLiteral("/QuilletApp")});
    return p;
}

QProcess* TestOwnFolders::startRecorded(const QProcessEnvironment& env, WindowMessages::WindowHandle* window)
{
    QProcess* program = start(env);
    qunsetenv("XDG_RUNTIME_DIR");
    setRuntimeRecordWritable(false);
    *window = 0;
    TestSupport::waitFor(
        [&] {
            const QString folder = recordedFolder();
            *window = !folder.isEmpty() && lookedUpAfresh() == folder ? shownClockWindow() : 0;
            return *window != 0;
        },
        kStartWaitMs);
    return program;
}

qint64 TestOwnFolders::startMs()
{
    const QString home = QDir::homePath() + QStringLiteral("/measure");
    QDir(home).removeRecursively();
    if (!QDir().mkpath(home + QStringLiteral("/runtime")))
        return -1;
    ::chmod(QFile::encodeName(home + QStringLiteral("/runtime")).constData(), 0700);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home);
    env.insert("XDG_RUNTIME_DIR", home + QStringLiteral("/runtime"));
    env.insert("QUILLET_QUIT_WHEN_STARTED", "1");
    QElapsedTimer clock;
    clock.start();
    QProcess* p = start(env);
    if (!p->waitForFinished(kStartWaitMs) || p->exitCode() != 0)
        return -1;
    return clock.elapsed();
}

QByteArray TestOwnFolders::said(QProcess* process)
{
    QByteArray& all = m_said[process];
    all += process->readAllStandardError();
    return all;
}

bool TestOwnFolders::writeAlarm(const QString& title, int leadSecs)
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
    const QDateTime due = now.addSecs(leadSecs).addMSecs(-now.time().msec());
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
        {"journal of another user", ZeTrouble::JournalOfAnotherUser},
        {"own runtime folder 0755", ZeTrouble::OpenRuntimeFolder},
        {"runtime folder of another user", ZeTrouble::RuntimeFolderOfAnotherUser},
        {"runtime folder of another user in an own base", ZeTrouble::RuntimeFolderOfAnotherUserInOwnBase},
        {"runtime base of another user", ZeTrouble::RuntimeBaseOfAnotherUser},
        {"data folder of another user", ZeTrouble::DataFolderOfAnotherUser},
        {"data folder of another user, runtime base set", ZeTrouble::DataFolderOfAnotherUserWithRuntimeDir},
        {"own data folder in another user's folder", ZeTrouble::OwnDataFolderInAnotherUsersFolder},
        {"data folder linked through another user's open folder", ZeTrouble::DataFolderLinkedThroughAnotherUsersFolder},
        {"start in a user namespace", ZeTrouble::StartInUserNamespace},
        {"home under root:root 0775", ZeTrouble::HomeUnderRootGroupFolder},
    };
    // QUILLET_ROW_SHARD "k/n" keeps every n-th row from the k-th, so that
    // parts of this long table run side by side.
    const QList<QByteArray> shard = qgetenv("QUILLET_ROW_SHARD").split('/');
    const int part = shard.size() == 2 ? shard.at(0).toInt() : 0;
    const int parts = shard.size() == 2 ? qMax(1, shard.at(1).toInt()) : 1;
    int index = 0;
    const auto add = [&](const QByteArray& name, ZeTrouble trouble, bool withDatabase) {
        if (index++ % parts == part)
            QTest::newRow(name.constData()) << trouble << withDatabase;
    };
    for (const auto& row : troubles) {
        add(QByteArray(row.name) + ", first start", row.trouble, false);
        add(QByteArray(row.name) + ", start with a database", row.trouble, true);
    }
    // Whose the folders on the way are, seen from a user namespace: a database changes nothing there.
    add("start in a user namespace mapping a range of ids", ZeTrouble::StartInMappedRange, false);
    add("home under another user's 0775 folder, in a user namespace", ZeTrouble::HomeUnderOthersOpenFolderInNamespace,
        false);
}

void TestOwnFolders::startOnFolderTrouble()
{
    QFETCH(ZeTrouble, trouble);
    QFETCH(bool, withDatabase);
    const bool dataInHisFolder = trouble == ZeTrouble::OwnDataFolderInAnotherUsersFolder;
    // His folder holds a link to a folder of the user's: he may swap the link.
    const bool linkInHisFolder = trouble == ZeTrouble::DataFolderLinkedThroughAnotherUsersFolder;
    const bool dataRefused = trouble == ZeTrouble::DataFolderOfAnotherUser
        || trouble == ZeTrouble::DataFolderOfAnotherUserWithRuntimeDir || dataInHisFolder || linkInHisFolder;
    const bool ofAnotherUser = trouble == ZeTrouble::RecordOfAnotherOwner || trouble == ZeTrouble::JournalOfAnotherUser
        || trouble == ZeTrouble::RuntimeFolderOfAnotherUser || trouble == ZeTrouble::RuntimeFolderOfAnotherUserInOwnBase
        || trouble == ZeTrouble::RuntimeBaseOfAnotherUser || dataRefused;
    if (ofAnotherUser && ::geteuid() != 0)
        QSKIP("a file of another user needs root to make");
    const bool inMappedRange = trouble == ZeTrouble::StartInMappedRange;
    // Seen from a user namespace, his folder is shown as the overflow user's.
    const bool homeRefused = trouble == ZeTrouble::HomeUnderOthersOpenFolderInNamespace;
    // The system's folders on the way are another's than the program's: it
    // runs as a user of its own when this runs as root.
    const bool asOtherUser = ::geteuid() == 0
        && (trouble == ZeTrouble::StartInUserNamespace || trouble == ZeTrouble::HomeUnderRootGroupFolder
            || inMappedRange || homeRefused);
    if (trouble == ZeTrouble::HomeUnderRootGroupFolder && ::geteuid() != 0)
        QSKIP("a folder of root's group needs root to make");
    if ((inMappedRange || homeRefused) && ::geteuid() != 0)
        QSKIP("a map of a range of ids, or a folder of another user, needs root to make");
    const uid_t programUid = asOtherUser ? kProgramUser : ::getuid();
    QStringList wrapper;
    if (asOtherUser) {
        const QString id = QString::number(kProgramUser);
        wrapper = QStringList{"setpriv", "--reuid=" + id, "--regid=" + id, "--clear-groups", "--"};
    }
    if (trouble == ZeTrouble::StartInUserNamespace || inMappedRange || homeRefused) {
        const QStringList prefix = wrapper;
        wrapper = userNamespace(prefix);
        if (wrapper.isEmpty())
            QSKIP("no user namespace can be made here (unshare -U --map-current-user, unshare -r)");
        // Held until this process has written its maps.
        if (inMappedRange)
            wrapper = prefix + QStringList{"unshare", "-U", "--", "sh", "-c", "read -r go && exec \"$0\""};
    }
    const bool underRuntimeDir = trouble == ZeTrouble::OpenRuntimeFolder
        || trouble == ZeTrouble::RuntimeFolderOfAnotherUser || trouble == ZeTrouble::RuntimeFolderOfAnotherUserInOwnBase
        || trouble == ZeTrouble::RuntimeBaseOfAnotherUser || trouble == ZeTrouble::DataFolderOfAnotherUserWithRuntimeDir;
    // Another user's base is passed over: the folder is named by the record.
    const bool recorded = !underRuntimeDir || trouble == ZeTrouble::RuntimeBaseOfAnotherUser;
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
    } else if (dataRefused) {
        // A folder of another user, open to all, linked in as the data folder.
        QVERIFY(QDir().mkpath(othersFolder()));
        QVERIFY(::chmod(QFile::encodeName(othersFolder()).constData(), 0777) == 0);
        // Or a folder of the user's inside his: he may swap it.
        QString target = dataInHisFolder ? othersFolder() + QStringLiteral("/mine") : othersFolder();
        if (dataInHisFolder)
            QVERIFY(::mkdir(QFile::encodeName(target).constData(), 0700) == 0);
        if (linkInHisFolder) {
            QVERIFY(QDir().mkpath(linkedTo));
            QVERIFY(QFile::setPermissions(linkedTo, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
            target = othersFolder() + QStringLiteral("/hop");
            QVERIFY(QFile::link(linkedTo, target));
        }
        QVERIFY(QFile::link(target, dataFolder()));
    } else {
        QVERIFY(::mkdir(QFile::encodeName(dataFolder()).constData(), 0700) == 0);
    }

    if (withDatabase && !dataRefused) {
        // An earlier start, ended, left its database and its folders.
        QProcessEnvironment quick = env;
        quick.insert("QUILLET_QUIT_WHEN_STARTED", "1");
        QProcess* earlier = start(quick);
        QVERIFY(earlier->waitForFinished(kStartWaitMs));
        QCOMPARE(earlier->exitCode(), 0);
        forgetTemporaryFolder();
    }
    const qint64 startTook = startMs();
    QVERIFY(startTook >= 0);
    const int leadSecs = qMax<int>(kAlarmLeadSecs, int(3 * startTook / 1000) + 5);
    const QString title = QString::fromLatin1(QTest::currentDataTag());
    if (dataRefused) {
        if (withDatabase) {
            // His database, with a one-off of his due soon.
            QVERIFY(writeAlarm(title, leadSecs));
            const QByteArray database = QFile::encodeName(ZcDataFolder::databaseFile());
            if (!dataInHisFolder && !linkInHisFolder)
                QVERIFY(::chown(database.constData(), 65534, 65534) == 0 && ::chmod(database.constData(), 0666) == 0);
        }
        QVERIFY(::chown(QFile::encodeName(othersFolder()).constData(), 65534, 65534) == 0);
    } else {
        QVERIFY(writeAlarm(title, leadSecs));
    }

    const QString record = recordPath();
    const QString journal = ZcDataFolder::databaseFile() + QStringLiteral("-journal");
    const QString elsewhere = QDir::homePath() + QStringLiteral("/elsewhere/record");
    const QByteArray elsewhereBytes("not a folder of ours\n");
    if (!dataRefused)
        QFile::remove(record);
    switch (trouble) {
    case ZeTrouble::LinkedDataFolder:
    case ZeTrouble::DataFolderOfAnotherUser:
    case ZeTrouble::DataFolderOfAnotherUserWithRuntimeDir:
    case ZeTrouble::OwnDataFolderInAnotherUsersFolder:
    case ZeTrouble::DataFolderLinkedThroughAnotherUsersFolder:
    case ZeTrouble::StartInUserNamespace:
    case ZeTrouble::StartInMappedRange:
    case ZeTrouble::HomeUnderRootGroupFolder:
    case ZeTrouble::HomeUnderOthersOpenFolderInNamespace:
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
    case ZeTrouble::JournalOfAnotherUser: {
        // Left beside the user's database by a start under sudo that ended.
        QFile his(journal);
        QVERIFY(his.open(QIODevice::WriteOnly) && his.write(QByteArray(512, '\0')) == 512);
        his.close();
        QVERIFY(::chown(QFile::encodeName(journal).constData(), 65534, 65534) == 0);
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
    case ZeTrouble::RuntimeFolderOfAnotherUserInOwnBase:
        // Left by a start under sudo -E in the user's private base.
        QVERIFY(QDir(runtimeFolder).removeRecursively());
        QVERIFY(::mkdir(QFile::encodeName(runtimeFolder).constData(), 0700) == 0);
        QVERIFY(::chown(QFile::encodeName(runtimeFolder).constData(), 65534, 65534) == 0);
        break;
    case ZeTrouble::RuntimeBaseOfAnotherUser:
        // The base of another user, as sudo -E keeps it.
        QVERIFY(QDir(runtimeFolder).removeRecursively());
        QVERIFY(::chown(QFile::encodeName(runtimeBase()).constData(), 65534, 65534) == 0);
        break;
    }
    if (underRuntimeDir && !recorded)
        QFile::remove(record);
    const QStringList othersBefore = contentsOf(othersFolder());
    // The home is the program's; the folder it lies in root's, 0775 (root's
    // group may write to it) or reached through, or the third user's, 0775.
    const QByteArray scratch = QFile::encodeName(QFileInfo(QDir::homePath()).path());
    const struct stat scratchBefore = statOf(QFile::decodeName(scratch));
    const mode_t scratchMode = scratchBefore.st_mode & 07777;
    const auto restoreHome = qScopeGuard([&] {
        if (asOtherUser) {
            ::chown(scratch.constData(), scratchBefore.st_uid, scratchBefore.st_gid);
            ::chmod(scratch.constData(), scratchMode);
            handOver(QDir::homePath(), ::getuid());
        }
    });
    if (asOtherUser) {
        env.insert("XDG_CONFIG_HOME", QDir::homePath() + QStringLiteral("/.config"));
        QVERIFY(handOver(QDir::homePath(), kProgramUser));
        const bool open = trouble == ZeTrouble::HomeUnderRootGroupFolder || homeRefused;
        const uid_t scratchOwner = homeRefused ? kNeighbour : 0;
        QVERIFY(::chown(scratch.constData(), scratchOwner, scratchOwner) == 0
                && ::chmod(scratch.constData(), open ? 0775 : scratchMode | 0011) == 0);
    }
    const QStringList linkedBefore = contentsOf(linkedTo);
    const QStringList dataBefore = contentsOf(dataFolder());

    QProcess* program = wrapper.isEmpty() ? start(env) : startThrough(wrapper, env);
    QVERIFY(program->waitForStarted(kStartWaitMs));
    if (inMappedRange && !mapRange(program))
        QSKIP("no range of ids can be mapped into a user namespace here");
    const QByteArray rang = "Notification: " + title.toUtf8() + ": rang";
    const QByteArray folderNotice = "Notification: Error: The folder \"";

    if (homeRefused) {
        // Told, and the start ends: nothing is read or written in the data folder.
        const auto ended = [&] { return said(program).contains(rang) || program->state() != QProcess::Running; };
        QVERIFY2(TestSupport::waitFor(ended, leadSecs * 1000 + kRingWaitMs), said(program).constData());
        QVERIFY2(!said(program).contains(rang), said(program).constData());
        QCOMPARE(program->exitCode(), 1);
        const QByteArray told = "Notification: Error: Other users may change the folder \"" + scratch + "\".";
        QVERIFY2(said(program).contains(told), said(program).constData());
        QCOMPARE(contentsOf(dataFolder()), dataBefore);
        return;
    }

    if (dataRefused) {
        // Told, and the start ends: nothing of his is read, nothing is left there.
        QVERIFY2(program->waitForFinished(kStartWaitMs + kRingWaitMs), said(program).constData());
        QCOMPARE(program->exitCode(), 1);
        const QByteArray told = folderNotice + QFile::encodeName(QFileInfo(othersFolder()).canonicalFilePath())
            + "\" belongs to the user \"" + userName(kUser).toLocal8Bit()
            + "\". Quillet does not read or store its data there and ends.";
        QVERIFY2(said(program).contains(told), said(program).constData());
        QVERIFY2(!said(program).contains(rang), said(program).constData());
        QCOMPARE(contentsOf(othersFolder()), othersBefore);
        QCOMPARE(statOf(othersFolder()).st_mode & 07777, mode_t(0777));
        QVERIFY(QFileInfo(dataFolder()).isSymLink());
        QCOMPARE(contentsOf(linkedTo), linkedBefore);
        return;
    }

    QVERIFY2(TestSupport::waitFor([&] { return said(program).contains(rang) || program->state() != QProcess::Running; },
                                  leadSecs * 1000 + kRingWaitMs),
             said(program).constData());
    QVERIFY2(said(program).contains(rang), said(program).constData());
    // It goes on after the ring.
    QTest::qWait(1000);
    QCOMPARE(program->state(), QProcess::Running);

    if (refused) {
        const QByteArray told = folderNotice + QFile::encodeName(runtimeFolder) + "\" belongs to another user.";
        QVERIFY2(said(program).contains(told), said(program).constData());
        QCOMPARE(statOf(runtimeFolder).st_uid, uid_t(65534));
        QCOMPARE(statOf(runtimeFolder).st_mode & 07777, mode_t(0700));
    } else {
        QVERIFY2(!said(program).contains(folderNotice), said(program).constData());
        QVERIFY2(!said(program).contains("taskbar clock could not be started"), said(program).constData());
        // Without a base the program's folder is the one its record names: a
        // fresh look would make a new one when that is gone.
        const QString folder = recorded ? recordedFolder() : lookedUpAfresh();
        QVERIFY2(!folder.isEmpty(), qPrintable(runtimeFolderPath()));
        QVERIFY2(QFileInfo(folder).isDir(),
                 qPrintable(QStringLiteral("the program's runtime folder %1 is gone").arg(folder)));
        // This process looks there too, for the clock's block.
        // A look of root's would judge the program's record another user's.
        if (recorded && !asOtherUser)
            QCOMPARE(lookedUpAfresh(), folder);
        QCOMPARE(statOf(folder).st_uid, programUid);
        QCOMPARE(statOf(folder).st_mode & 07777, mode_t(0700));
        if (!asOtherUser)
            QVERIFY2(TestSupport::waitFor(clockShown, kStartWaitMs), "the taskbar clock did not show");
    }
    if (trouble == ZeTrouble::JournalOfAnotherUser) {
        // The user's database is used; his journal alone is kept aside, unused.
        QVERIFY2(!said(program).contains("Notification: Error: The database"), said(program).constData());
        const QString database = QFileInfo(ZcDataFolder::databaseFile()).fileName();
        const QDir folder(dataFolder());
        const QDir::Filters all = QDir::AllEntries | QDir::System | QDir::Hidden;
        QCOMPARE(folder.entryList({database + ".damaged-*"}, all), QStringList());
        const QStringList kept = folder.entryList({database + "-journal.damaged-*"}, all);
        QCOMPARE(kept.size(), 1);
        const struct stat aside = statOf(dataFolder() + '/' + kept.first());
        QCOMPARE(aside.st_uid, uid_t(65534));
        QCOMPARE(aside.st_size, off_t(512));
    }
    if (trouble == ZeTrouble::RuntimeFolderOfAnotherUserInOwnBase) {
        // His folder kept aside unopened, the user's own made anew.
        QCOMPARE(lookedUpAfresh(), runtimeFolder);
        const QStringList kept = QDir(runtimeBase()).entryList({"quillet.damaged-*"}, QDir::AllEntries | QDir::Hidden);
        QCOMPARE(kept.size(), 1);
        const struct stat aside = statOf(runtimeBase() + '/' + kept.first());
        QVERIFY(S_ISDIR(aside.st_mode));
        QCOMPARE(aside.st_uid, uid_t(65534));
    }
    if (trouble == ZeTrouble::RuntimeBaseOfAnotherUser) {
        // Nothing made in his base.
        QVERIFY(recordedFolder().startsWith(QStringLiteral("/tmp/quillet-")));
        QCOMPARE(QDir(runtimeBase()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList());
    }

    if (!recorded) {
        QVERIFY(!QFileInfo::exists(record));
    } else {
        // A regular file of the user's names the folder; what was there before is kept aside, unopened.
        forgetTemporaryFolder();
        const struct stat now = statOf(record);
        QVERIFY(S_ISREG(now.st_mode));
        QCOMPARE(now.st_uid, programUid);
        QCOMPARE(now.st_mode & 077, mode_t(0));
        const QStringList kept = QDir(dataFolder()).entryList({QFileInfo(record).fileName() + ".damaged-*"},
                                                              QDir::AllEntries | QDir::System | QDir::Hidden);
        if (trouble == ZeTrouble::LinkedDataFolder || trouble == ZeTrouble::RuntimeBaseOfAnotherUser
            || trouble == ZeTrouble::JournalOfAnotherUser || trouble == ZeTrouble::StartInUserNamespace
            || inMappedRange || trouble == ZeTrouble::HomeUnderRootGroupFolder) {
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

void TestOwnFolders::secondStartBesideARefusedFolder_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QByteArray>("folderNotice");
    QTest::addColumn<QByteArray>("runningNotice");
    QTest::newRow("English") << QString() << QByteArray("Notification: Error: The folder")
                             << QByteArray("Notification: Quillet: Quillet is already running.");
    QTest::newRow("stored German") << QStringLiteral("Deutsch")
                                   << QByteArray("gehört einem anderen Benutzer. Die Taskleistenuhr")
                                   << QByteArray("Quillet läuft bereits.");
}

// With its runtime folder refused, the program still runs once: a second
// start says so and ends, and the first goes on. Both speak the stored
// language.
void TestOwnFolders::secondStartBesideARefusedFolder()
{
    QFETCH(QString, language);
    QFETCH(QByteArray, folderNotice);
    QFETCH(QByteArray, runningNotice);
    if (!language.isEmpty()) {
        QVERIFY(QDir().mkpath(dataFolder()));
        ZcXmlSerializer settings(QStringLiteral("QuilletSettings"));
        settings.beginGroup(QStringLiteral("Application"));
        settings.setValue(QStringLiteral("Language"), language);
        QVERIFY(settings.save(ZcDataFolder::settingsFile(), true));
    }
    const QString refused = TestSupport::refusedRuntimeFolder(runtimeBase());
    QVERIFY(!refused.isEmpty());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_RUNTIME_DIR", runtimeBase());
    QProcess* first = start(env);
    QVERIFY2(TestSupport::waitFor([&] { return said(first).contains(folderNotice); }, kStartWaitMs),
             said(first).constData());

    QProcess* second = start(env);
    QVERIFY(second->waitForFinished(kStartWaitMs));
    QCOMPARE(second->exitCode(), 0);
    QVERIFY2(said(second).contains(runningNotice), said(second).constData());
    QCOMPARE(first->state(), QProcess::Running);
}

void TestOwnFolders::secondStartAfterTheRuntimeFolderWasRemoved_data()
{
    QTest::addColumn<bool>("removed");
    QTest::addColumn<QStringList>("through");
    QTest::newRow("the runtime folder removed") << true << QStringList();
    // Another uid inside: the recorded folder is not one of its own.
    QTest::newRow("from a user namespace") << false
                                           << QStringList{"unshare", "-U", "--map-user=4711", "--map-group=4711", "--"};
}

// A cleaner of /tmp took the running program's runtime folder, or a second
// start cannot use it: the second start still finds the program running,
// says so and ends, and leaves the record as it was.
void TestOwnFolders::secondStartAfterTheRuntimeFolderWasRemoved()
{
    QFETCH(bool, removed);
    QFETCH(QStringList, through);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("XDG_RUNTIME_DIR");
    WindowMessages::WindowHandle window = 0;
    QProcess* first = startRecorded(env, &window);
    QVERIFY2(window != 0, said(first).constData());
    const QString folder = recordedFolder();
    forgetTemporaryFolder();
    if (removed)
        QVERIFY(QDir(folder).removeRecursively());
    const QStringList record = contentsOf(dataFolder()).filter(QStringLiteral("runtime-"));

    QProcess* second = through.isEmpty() ? start(env) : startThrough(through, env);
    QVERIFY2(second->waitForFinished(kStartWaitMs), said(second).constData());
    forgetTemporaryFolder();
    QCOMPARE(second->exitCode(), 0);
    QVERIFY2(said(second).contains("Notification: Quillet: Quillet is already running."), said(second).constData());
    QCOMPARE(first->state(), QProcess::Running);
    if (!removed)
        QCOMPARE(contentsOf(dataFolder()).filter(QStringLiteral("runtime-")), record);
}

// A cleaner of /tmp took the running program's runtime folder, then the
// taskbar companion ended: a new one finds the program and draws the clock,
// and the user is told nothing.
void TestOwnFolders::companionAfterTheRuntimeFolderWasRemoved()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("XDG_RUNTIME_DIR");
    WindowMessages::WindowHandle window = 0;
    QProcess* program = startRecorded(env, &window);
    QVERIFY2(window != 0, said(program).constData());
    forgetTemporaryFolder();
    QVERIFY(QDir(recordedFolder()).removeRecursively());
    // A window's handle is its owner's pid times 1024 and a number.
    const pid_t companion = pid_t(window >> 10);
    QCOMPARE(::kill(companion, SIGKILL), 0);

    WindowMessages::WindowHandle again = 0;
    QVERIFY2(TestSupport::waitFor(
                 [&] {
                     again = shownClockWindow();
                     return again != 0 && again != window;
                 },
                 kStartWaitMs),
             said(program).constData());
    forgetTemporaryFolder();
    QCOMPARE(program->state(), QProcess::Running);
    QVERIFY2(!said(program).contains("Notification: Error:"), said(program).constData());
}

void TestOwnFolders::rootStartWithTheUsersHome_data()
{
    QTest::addColumn<bool>("withRuntimeDir");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QByteArray>("told");
    const QByteArray english = "Notification: Error: The folder \"%1\" belongs to the user \"%2\".";
    QTest::newRow("sudo keeping HOME") << false << QString() << english;
    QTest::newRow("sudo -E, the user's runtime folder kept") << true << QString() << english;
    // Told in the language the user stored.
    QTest::newRow("sudo keeping HOME, German stored")
        << false << QStringLiteral("Deutsch") << QByteArray("Notification: Fehler: Der Ordner „%1“ gehört dem Benutzer „%2“.");
}

// Root started the program with the user's HOME: refused, telling whose the
// home is, and nothing is made in the user's folders; the user's start after
// it runs.
void TestOwnFolders::rootStartWithTheUsersHome()
{
    QFETCH(bool, withRuntimeDir);
    QFETCH(QString, language);
    QFETCH(QByteArray, told);
    if (::geteuid() != 0)
        QSKIP("a start as root needs root");
    if (QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())
        QSKIP("setpriv is needed to start as the user");
    makeUserFolders();
    if (QTest::currentTestFailed())
        return;
    const QString usersData = userHome() + QStringLiteral("/.Quillet");
    if (!language.isEmpty()) {
        QVERIFY(::mkdir(QFile::encodeName(usersData).constData(), 0700) == 0);
        ZcXmlSerializer settings(QStringLiteral("QuilletSettings"));
        settings.beginGroup(QStringLiteral("Application"));
        settings.setValue(QStringLiteral("Language"), language);
        QVERIFY(settings.save(usersData + ZcDataFolder::settingsFile().mid(dataFolder().size()), true));
        QVERIFY(handOver(usersData, kUser));
    }
    const QStringList before = contentsOf(userHome());
    const QStringList dataBefore = contentsOf(usersData);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", userHome());
    env.insert("XDG_CONFIG_HOME", userHome() + QStringLiteral("/.config"));
    if (withRuntimeDir)
        env.insert("XDG_RUNTIME_DIR", userRuntime());
    else
        env.remove("XDG_RUNTIME_DIR");
    QProcess* root = start(env);
    QVERIFY2(root->waitForFinished(kStartWaitMs), said(root).constData());
    QCOMPARE(root->exitCode(), 1);
    // The first of his folders on the way is named.
    told.replace("%1", QFile::encodeName(language.isEmpty() ? userHome() : usersData))
        .replace("%2", userName(kUser).toLocal8Bit());
    QVERIFY2(said(root).contains(told), said(root).constData());
    QCOMPARE(contentsOf(userHome()), before);
    QCOMPARE(contentsOf(usersData), dataBefore);
    QCOMPARE(contentsOf(userRuntime()), QStringList());

    env.insert("QUILLET_QUIT_WHEN_STARTED", "1");
    QProcess* user = startAs(kUser, env);
    QVERIFY2(user->waitForFinished(kStartWaitMs), said(user).constData());
    forgetTemporaryFolder();
    QVERIFY2(!said(user).contains("Notification: Error:"), said(user).constData());
    QCOMPARE(user->exitCode(), 0);
    QCOMPARE(statOf(userHome() + QStringLiteral("/.Quillet")).st_uid, kUser);
}

void TestOwnFolders::rootStartWithTheUsersSettingsFolder_data()
{
    QTest::addColumn<bool>("withSettings");
    QTest::newRow("sudo -E, no settings folder yet") << false;
    QTest::newRow("sudo -E, the user's settings there") << true;
}

// Root started the program in a home of root's but with the user's
// XDG_CONFIG_HOME: refused, telling whose the folder is, and nothing of
// root's is left in the user's folders; the user's start after it reads and
// saves its settings.
void TestOwnFolders::rootStartWithTheUsersSettingsFolder()
{
    QFETCH(bool, withSettings);
    if (::geteuid() != 0)
        QSKIP("a start as root needs root");
    if (QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())
        QSKIP("setpriv is needed to start as the user");
    makeUserFolders();
    if (QTest::currentTestFailed())
        return;
    const QString config = userHome() + QStringLiteral("/.config");
    const QString settings = config + QStringLiteral("/Quillet/registry.ini");
    const QByteArray stored = "[HKEY_CURRENT_USER\\Software\\Kept]\nmark=sz:the user's\n";
    if (withSettings) {
        QVERIFY(QDir().mkpath(QFileInfo(settings).path()));
        QFile file(settings);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(stored) == stored.size());
        file.close();
        QVERIFY(handOver(config, kUser));
    }
    const QStringList folders{userHome(), config, config + QStringLiteral("/Quillet")};
    QList<QStringList> before;
    for (const QString& folder : folders)
        before << contentsOf(folder);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", QDir::homePath());
    env.insert("XDG_CONFIG_HOME", config);
    QVERIFY(::mkdir(QFile::encodeName(runtimeBase()).constData(), 0700) == 0);
    env.insert("XDG_RUNTIME_DIR", runtimeBase());
    env.insert("QUILLET_QUIT_WHEN_STARTED", "1");
    QProcess* root = start(env);
    QVERIFY2(root->waitForFinished(kStartWaitMs), said(root).constData());
    for (int i = 0; i < folders.size(); ++i)
        QCOMPARE(contentsOf(folders.at(i)), before.at(i));
    QCOMPARE(root->exitCode(), 1);
    const QByteArray told = "\" belongs to the user \"" + userName(kUser).toLocal8Bit() + "\".";
    QVERIFY2(said(root).contains("Notification: Error: The folder \"" + QFile::encodeName(folders.at(withSettings ? 2 : 0))
                                 + told),
             said(root).constData());

    env.insert("HOME", userHome());
    env.insert("XDG_RUNTIME_DIR", userRuntime());
    QProcess* user = startAs(kUser, env);
    QVERIFY2(user->waitForFinished(kStartWaitMs), said(user).constData());
    QVERIFY2(!said(user).contains("Notification: Error:"), said(user).constData());
    QCOMPARE(user->exitCode(), 0);
    const struct stat saved = statOf(settings);
    QVERIFY(S_ISREG(saved.st_mode));
    QCOMPARE(saved.st_uid, kUser);
    QFile file(settings);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY2(bytes.contains("hookpath="), bytes.constData());
    if (withSettings)
        QVERIFY2(bytes.startsWith(stored), bytes.constData());
}

QTEST_GUILESS_MAIN(TestOwnFolders)
#include "tst_ownfolders.moc"
