// Runs the real program from the build's program folder in a fresh HOME.
#include "builtinnames.h"
#include "refusedruntime.h"
#include "registry.h"
#include "runtimefolder.h"
#include "smalldisk.h"
#include "testsupport.h"
#include "zcsharedmemory.h"
#include "zcxmlserializer.h"
#include "zsclockhookheader.h"

#include <QBuffer>
#include <QColor>
#include <QCryptographicHash>
#include <QPoint>
#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QProcess>
#include <QScopeGuard>
#include <QSqlError>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtCrypto>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

QString dataFolder() { return QDir::homePath() + "/.Quillet"; }
QString settingsFile() { return dataFolder() + "/global-b2180.data"; }
QString gadgetsFile() { return dataFolder() + "/gadgets-b2180.data"; }

QByteArray settingsKey() { return QByteArray::fromHex(qgetenv("QUILLET_SETTINGS_KEY")); }

QByteArray encrypt(const QByteArray& plain)
{
    QCA::Cipher cipher(QStringLiteral("aes128"), QCA::Cipher::CBC, QCA::Cipher::PKCS7, QCA::Encode,
                       QCA::SymmetricKey(settingsKey()), QCA::InitializationVector(settingsKey()));
    return cipher.process(plain).toByteArray();
}

// An encrypted document whose few compressed bytes inflate to about
// 64 MB of text; its length field claims 1 KB.
QByteArray compressedBomb(const QByteArray& root)
{
    QByteArray text = "<!DOCTYPE " + root + "><" + root + "><Default>";
    text += QByteArray(64 * 1024 * 1024, ' ');
    text += "</Default></" + root + ">";
    QByteArray compressed = qCompress(text, 9);
    compressed.replace(0, 4, QByteArray::fromHex("00000400"));
    return encrypt(compressed);
}

QByteArray junk(int size, int seed)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 7919 + seed) % 251);
    return bytes;
}

// A stored variant header: type id and null flag.
QByteArray variantHead(quint32 type)
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    s << type << qint8(0);
    return bytes;
}

// A task record of one parameter whose value is the raw variant bytes.
QByteArray taskRecord(const QByteArray& value)
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    s.setVersion(QDataStream::Qt_4_6);
    s << quint32(1) << QStringLiteral("TITLE");
    return bytes + value;
}

QByteArray tasksDocument(const QByteArray& record)
{
    ZcXmlSerializer document(QStringLiteral("TasksData"));
    document.beginGroup(QStringLiteral("Tasks"));
    document.setValue(QStringLiteral("TasksCount"), 1);
    document.beginSection(QStringLiteral("Task1"));
    document.setValue(QStringLiteral("Type"), 12);  // a popup
    document.setValue(QStringLiteral("Data"), record);
    QByteArray out;
    document.encode(out, true);
    return out;
}

// The alarm document with one raw value under "Alarm".
QByteArray alarmDocument(const QByteArray& key, const QByteArray& rawValue)
{
    const QByteArray text = "<!DOCTYPE AlarmData><AlarmData><Default/><Alarm><IsAvatar>"
        + QByteArray::fromHex("000000010001").toBase64() + "</IsAvatar><" + key + ">" + rawValue.toBase64() + "</"
        + key + "></Alarm></AlarmData>";
    return encrypt(qCompress(text, 9));
}

QByteArray emptyDocument(const QString& root)
{
    ZcXmlSerializer document(root);
    QByteArray out;
    document.encode(out, true);
    return out;
}

QByteArray smallPng()
{
    QImage image(2, 2, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// A PNG whose header claims w x h pixels (one empty data block).
QByteArray claimedPng(int w, int h)
{
    return QByteArray::fromBase64(TestSupport::claimedPicture(w, h)).mid(4 + 1 + 4);
}

struct AlarmRow {
    QString name;
    int type;
    QByteArray alarmData;
    QByteArray tasksData;
    QByteArray remindersData;
};

}  // namespace

class TestStartup : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void firstStartCreatesDatabase();
    void secondInstanceExitsAtOnce_data();
    void secondInstanceExitsAtOnce();
    void elevatedStartRelaunchesAndExits();
    void quitLeavesWithZero();
    void damagedDatabaseIsKeptAside();
    void linkedDatabaseIsKeptAside_data();
    void linkedDatabaseIsKeptAside();
    void terminateStopsTheClock();
    void terminateDuringStartEndsCleanly_data();
    void terminateDuringStartEndsCleanly();
    void terminateDuringTheReadLeavesSoon();
    void startedElsewhereWorksInItsFolder();
    void restingProgramMapsNoSoundSystem();
    void hostileStoredData_data();
    void hostileStoredData();
    void heavyBrushSkin_data();
    void heavyBrushSkin();
    void listsOverTheirBoundAreToldOnce();
    void refusedRuntimeFolderIsReported();
    void dataFolderIsPrivate();
    void sharedMemoryOfAnotherUser();
    void sharedMemoryTakenBetweenStarts();
    void sharedMemoryFull();
    void hostileAddon();
    void startOnAFullOrReadOnlyHome_data();
    void startOnAFullOrReadOnlyHome();
    void unreadableRegistryIsKeptAside_data();
    void unreadableRegistryIsKeptAside();

private:
    QProcess* start(const QProcessEnvironment& env, const QString& folder = QString());
    static bool waitFor(const std::function<bool()>& condition, int ms);
    // The program's error channel goes to *log when given.
    void startQuickly(const QString& folder, const QString& told, int cpuMsecs = 2000, QByteArray* log = nullptr);
    QString databaseFile() const { return QDir::homePath() + "/.Quillet/database-b2180.data"; }

    QList<QProcess*> m_processes;
    QCA::Initializer m_crypto;
};

void TestStartup::init()
{
    QDir(QDir::homePath() + "/.Quillet").removeRecursively();
}

void TestStartup::cleanup()
{
    for (QProcess* p : qAsConst(m_processes)) {
        if (p->state() != QProcess::NotRunning) {
            p->terminate();
            if (!p->waitForFinished(5000))
                p->kill();
            p->waitForFinished(2000);
        }
        delete p;
    }
    m_processes.clear();
}

Q_DECLARE_METATYPE(AlarmRow)

QProcess* TestStartup::start(const QProcessEnvironment& env, const QString& folder)
{
    auto* p = new QProcess;
    m_processes << p;
    p->setProcessEnvironment(env);
    p->setWorkingDirectory(folder.isEmpty() ? TestSupport::binDir() : folder);
    p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p->start(TestSupport::binDir() + "/QuilletApp", QStringList());
    return p;
}

bool TestStartup::waitFor(const std::function<bool()>& condition, int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > ms)
            return false;
        QTest::qWait(20);
    }
    return true;
}

void TestStartup::firstStartCreatesDatabase()
{
    QProcess* first = start(QProcessEnvironment::systemEnvironment());
    QVERIFY(first->waitForStarted());
    QVERIFY2(waitFor([this] { return QFileInfo(databaseFile()).size() > 0; }, 15000), "no database file");

    QFile db(databaseFile());
    QVERIFY(db.open(QIODevice::ReadOnly));
    QCOMPARE(db.read(16), QByteArray("SQLite format 3\0", 16));
    const QStringList names = QDir(QDir::homePath() + "/.Quillet").entryList(QDir::Files);
    for (const QString& name : names)
        QVERIFY2(!name.contains('\\'), qPrintable(name));

    QTest::qWait(500);
    QCOMPARE(first->state(), QProcess::Running);
}

void TestStartup::secondInstanceExitsAtOnce_data()
{
    QTest::addColumn<QString>("firstDisplay");
    QTest::addColumn<QString>("secondDisplay");
    QTest::addColumn<QByteArray>("told");
    QTest::newRow("same display") << QString() << QString()
                                  << QByteArray("Notification: Quillet: Quillet is already running.");
    QTest::newRow("another display") << ":91" << ":92"
                                     << QByteArray("Notification: Quillet: Quillet is already running on the display :91.");
}

// One copy runs per data folder: a second start, on whatever display, says
// where it runs and ends.
void TestStartup::secondInstanceExitsAtOnce()
{
    QFETCH(QString, firstDisplay);
    QFETCH(QString, secondDisplay);
    QFETCH(QByteArray, told);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!firstDisplay.isEmpty())
        env.insert("DISPLAY", firstDisplay);
    QProcess* first = start(env);
    QVERIFY(waitFor([this] { return QFileInfo(databaseFile()).size() > 0; }, 15000));

    // It says so before it ends.
    auto* second = new QProcess;
    m_processes << second;
    if (!secondDisplay.isEmpty())
        env.insert("DISPLAY", secondDisplay);
    second->setProcessEnvironment(env);
    second->setWorkingDirectory(TestSupport::binDir());
    second->start(TestSupport::binDir() + "/QuilletApp", QStringList());
    QVERIFY(second->waitForFinished(30000));
    QCOMPARE(second->exitStatus(), QProcess::NormalExit);
    QCOMPARE(second->exitCode(), 0);
    const QByteArray said = second->readAllStandardError();
    QVERIFY2(said.contains(told), said.constData());

    QTest::qWait(300);
    QCOMPARE(first->state(), QProcess::Running);
}

void TestStartup::elevatedStartRelaunchesAndExits()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QUILLET_SIMULATE_ELEVATED", "1");
    QProcess* elevated = start(env);
    QVERIFY(elevated->waitForFinished(10000));
    QCOMPARE(elevated->exitCode(), 0);
    QVERIFY(!QFileInfo::exists(QDir::homePath() + "/.Quillet"));
}

void TestStartup::quitLeavesWithZero()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QUILLET_QUIT_WHEN_STARTED", "1");
    QProcess* p = start(env);
    QVERIFY(p->waitForFinished(15000));
    QCOMPARE(p->exitStatus(), QProcess::NormalExit);
    QCOMPARE(p->exitCode(), 0);
    QVERIFY(QFileInfo(databaseFile()).size() > 0);
    // A clean close leaves the stamp that spares the next start the full check.
    QVERIFY(QFileInfo(databaseFile() + "-closed").isFile());
}

void TestStartup::damagedDatabaseIsKeptAside()
{
    QVERIFY(QDir().mkpath(QDir::homePath() + "/.Quillet"));
    QFile damaged(databaseFile());
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    QByteArray junk(8192, '\0');
    for (int i = 0; i < junk.size(); ++i)
        junk[i] = char((i * 7919 + 13) % 251);
    damaged.write(junk);
    damaged.close();

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QUILLET_QUIT_WHEN_STARTED", "1");
    QProcess* p = start(env);
    QVERIFY(p->waitForFinished(15000));
    QCOMPARE(p->exitCode(), 0);

    const QStringList kept = QDir(QDir::homePath() + "/.Quillet").entryList({"database-b2180.data.damaged-*"});
    QCOMPARE(kept.size(), 1);
    QFile keptFile(QDir::homePath() + "/.Quillet/" + kept.first());
    QVERIFY(keptFile.open(QIODevice::ReadOnly));
    QCOMPARE(keptFile.readAll(), junk);
    QFile fresh(databaseFile());
    QVERIFY(fresh.open(QIODevice::ReadOnly));
    QCOMPARE(fresh.read(16), QByteArray("SQLite format 3\0", 16));
}

void TestStartup::linkedDatabaseIsKeptAside_data()
{
    QTest::addColumn<QString>("target");
    QTest::newRow("link to a device") << "device";
    QTest::newRow("link to a file elsewhere") << "file";
}

// A database that is a link to a device or to a file elsewhere: the user is
// told and the program starts on a fresh database; nothing is written
// through the link, and what it names keeps its mode.
void TestStartup::linkedDatabaseIsKeptAside()
{
    QFETCH(QString, target);
    const QString elsewhere = QDir::homePath() + "/elsewhere";
    const auto removeElsewhere = qScopeGuard([&elsewhere] { QDir(elsewhere).removeRecursively(); });
    QVERIFY(QDir().mkpath(elsewhere));
    QVERIFY(QDir().mkpath(dataFolder()));
    QString linked = elsewhere + "/own.data";
    const QByteArray bytes("the user's own file\n");
    if (target == "device") {
        // A null device of its own where one can be made: a start that follows
        // the link must not change the machine's /dev/null.
        linked = elsewhere + "/null";
        if (::mknod(QFile::encodeName(linked).constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
            linked = "/dev/null";
    } else {
        QFile own(linked);
        QVERIFY(own.open(QIODevice::WriteOnly) && own.write(bytes) == bytes.size());
    }
    if (linked != "/dev/null")
        QVERIFY(::chmod(QFile::encodeName(linked).constData(), 0644) == 0);
    struct stat before = {};
    QCOMPARE(::stat(QFile::encodeName(linked).constData(), &before), 0);
    QVERIFY(QFile::link(linked, databaseFile()));

    startQuickly(TestSupport::binDir(),
                 "The database could not be read. It was kept as \"" + databaseFile() + ".damaged-");
    if (QTest::currentTestFailed())
        return;
    const QStringList kept = QDir(dataFolder()).entryList({"database-b2180.data.damaged-*"}, QDir::AllEntries | QDir::System);
    QCOMPARE(kept.size(), 1);
    QCOMPARE(QFile::symLinkTarget(dataFolder() + "/" + kept.first()), linked);
    struct stat after = {};
    QCOMPARE(::stat(QFile::encodeName(linked).constData(), &after), 0);
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(qint64(after.st_size), qint64(before.st_size));
    if (target == "file") {
        QFile own(linked);
        QVERIFY(own.open(QIODevice::ReadOnly));
        QCOMPARE(own.readAll(), bytes);
    }
    QFile fresh(databaseFile());
    QVERIFY(!QFileInfo(databaseFile()).isSymLink());
    QVERIFY(fresh.open(QIODevice::ReadOnly));
    QCOMPARE(fresh.read(16), QByteArray("SQLite format 3\0", 16));
}

void TestStartup::terminateStopsTheClock()
{
    const QString block = "/dev/shm" + ZcSharedMemory::segmentName("Hourpane_ClockHook_SharedData");
    QProcess* p = start(QProcessEnvironment::systemEnvironment());
    QVERIFY2(waitFor([&] { return QFileInfo::exists(block); }, 15000), "the companion never created its block");

    p->terminate();
    QVERIFY(p->waitForFinished(15000));
    QCOMPARE(p->exitStatus(), QProcess::NormalExit);
    QCOMPARE(p->exitCode(), 0);
    QVERIFY2(waitFor([&] { return !QFileInfo::exists(block); }, 5000), "the companion's block was left behind");
    QVERIFY(QFileInfo(databaseFile() + "-closed").isFile());
}

namespace {

// The bytes the process read so far, from /proc; -1 once it is gone.
qint64 bytesRead(qint64 pid)
{
    QFile io(QStringLiteral("/proc/%1/io").arg(pid));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : io.readAll().split('\n')) {
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    }
    return -1;
}

// The signals the process catches, from /proc.
quint64 caughtSignals(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("SigCgt:"))
            return line.mid(7).trimmed().toULongLong(nullptr, 16);
    }
    return 0;
}

}

void TestStartup::terminateDuringStartEndsCleanly_data()
{
    QTest::addColumn<int>("delay");
    QTest::newRow("at once") << 0;
    QTest::newRow("20 ms") << 20;
    QTest::newRow("80 ms") << 80;
    QTest::newRow("200 ms") << 200;
    QTest::newRow("500 ms") << 500;
}

void TestStartup::terminateDuringStartEndsCleanly()
{
    QFETCH(int, delay);
    const QString block = "/dev/shm" + ZcSharedMemory::segmentName("Hourpane_ClockHook_SharedData");
    QProcess* p = start(QProcessEnvironment::systemEnvironment());
    QVERIFY(p->waitForStarted());
    const quint64 sigterm = quint64(1) << (SIGTERM - 1);
    QVERIFY2(waitFor([&] { return (caughtSignals(p->processId()) & sigterm) != 0; }, 15000),
             "SIGTERM is never caught");
    if (delay > 0)
        QThread::msleep(delay);
    p->terminate();
    QVERIFY2(p->waitForFinished(15000), "the request was lost");
    QCOMPARE(p->exitStatus(), QProcess::NormalExit);
    QCOMPARE(p->exitCode(), 0);
    QVERIFY2(waitFor([&] { return !QFileInfo::exists(block); }, 5000), "the companion's block was left behind");
}

// Asked to leave while the notes are read after start, the program stops
// reading: it reads a small part of the database after the request, where
// it used to read on to the end. Nothing stored is lost.
void TestStartup::terminateDuringTheReadLeavesSoon()
{
    QProcessEnvironment quick = QProcessEnvironment::systemEnvironment();
    quick.insert("QUILLET_QUIT_WHEN_STARTED", "1");
    QProcess* first = start(quick);
    QVERIFY(first->waitForFinished(15000));
    QCOMPARE(first->exitCode(), 0);
    const int stored = 20000;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "fixture");
        db.setDatabaseName(databaseFile());
        QVERIFY(db.open());
        QVERIFY(db.transaction());
        QSqlQuery insert(db);
        insert.prepare("INSERT INTO zcnote (parent, title, dateTime, text, excerpt, tags, imagesData, pinToDesktop, "
                       "isDiaryEntry) VALUES (-1, ?, '2024-01-01T08:00:00', ?, 'excerpt', 'tag', '', 0, 0)");
        const QString text = QString(4000, 'x');
        for (int i = 0; i < stored; ++i) {
            insert.addBindValue(QString::number(i));
            insert.addBindValue(text);
            QVERIFY2(insert.exec(), qPrintable(insert.lastError().text()));
        }
        QVERIFY(db.commit());
        db.close();
    }
    QSqlDatabase::removeDatabase("fixture");
    // A start that checks the changed file through and closes it cleanly, so
    // the measured start reads only the list.
    QProcess* second = start(quick);
    QVERIFY(second->waitForFinished(60000));
    QCOMPARE(second->exitCode(), 0);
    const qint64 size = QFileInfo(databaseFile()).size();

    QProcess* p = start(QProcessEnvironment::systemEnvironment());
    QVERIFY(p->waitForStarted());
    const qint64 pid = p->processId();
    QVERIFY2(waitFor([&] { return bytesRead(pid) > size / 10; }, 30000), "the notes were never read");
    const qint64 atRequest = bytesRead(pid);
    if (atRequest > size * 3 / 4)
        QSKIP("the read was almost over before the request could be sent");
    p->terminate();
    qint64 last = atRequest;
    QElapsedTimer leaving;
    leaving.start();
    while (!p->waitForFinished(1) && leaving.elapsed() < 15000)
        last = qMax(last, bytesRead(pid));
    QCOMPARE(p->state(), QProcess::NotRunning);
    QCOMPARE(p->exitStatus(), QProcess::NormalExit);
    QCOMPARE(p->exitCode(), 0);
    QVERIFY2(last - atRequest < size / 5, qPrintable(QString("%1 of %2 bytes read after the request")
                                                         .arg(last - atRequest)
                                                         .arg(size)));

    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "check");
        db.setDatabaseName(databaseFile());
        QVERIFY(db.open());
        QSqlQuery count("SELECT COUNT(*) FROM zcnote", db);
        QVERIFY(count.next());
        QCOMPARE(count.value(0).toInt(), stored);
    }
    QSqlDatabase::removeDatabase("check");
}

void TestStartup::startedElsewhereWorksInItsFolder()
{
    // Skins/, Fonts/ and Languages/ are found from the program's folder, not
    // from the folder the program was started in.
    const QString block = "/dev/shm" + ZcSharedMemory::segmentName("Hourpane_ClockHook_SharedData");
    QProcess* p = start(QProcessEnvironment::systemEnvironment(), QDir::homePath());
    QVERIFY2(waitFor([&] { return QFileInfo::exists(block); }, 15000), "the clock did not start");
    p->terminate();
    QVERIFY(p->waitForFinished(15000));
    QCOMPARE(p->exitCode(), 0);
}

// The sound module and the libraries it links are loaded when a sound first
// needs them, never for the clock alone.
void TestStartup::restingProgramMapsNoSoundSystem()
{
    const QString block = "/dev/shm" + ZcSharedMemory::segmentName("Hourpane_ClockHook_SharedData");
    QProcess* p = start(QProcessEnvironment::systemEnvironment());
    QVERIFY2(waitFor([&] { return QFileInfo::exists(block); }, 15000), "the clock did not start");
    // The pages completed after the first frame are built by then.
    QTest::qWait(2000);
    QFile maps(QStringLiteral("/proc/%1/maps").arg(p->processId()));
    QVERIFY(maps.open(QIODevice::ReadOnly));
    const QByteArray mapped = maps.readAll();
    QVERIFY(mapped.contains("QuilletApp"));
    QVERIFY(!mapped.contains("phonon"));
    QVERIFY(!mapped.contains("libpulse"));
    p->terminate();
    QVERIFY(p->waitForFinished(15000));
    QCOMPARE(p->exitCode(), 0);
}

void TestStartup::hostileStoredData_data()
{
    QTest::addColumn<QList<AlarmRow>>("alarms");
    QTest::addColumn<QByteArray>("notePictures");
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QByteArray>("gadgets");
    QTest::addColumn<QString>("told");  // part of the notification; empty: none

    const QByteArray daily = emptyDocument("AlarmData");
    const QByteArray noTasks = emptyDocument("TasksData");
    const QByteArray noReminders = emptyDocument("RemindersData");
    const QList<AlarmRow> none;

    QByteArray hugeList = variantHead(9);  // a list claiming 0x10000000 entries
    hugeList += QByteArray::fromHex("10000000");
    QTest::newRow("task value: list of 0x10000000")
        << QList<AlarmRow>{{"list", 3, daily, tasksDocument(taskRecord(hugeList)), noReminders}} << QByteArray()
        << QByteArray() << QByteArray() << "\"list\"";
    QByteArray hugeStrings = variantHead(11);
    hugeStrings += QByteArray::fromHex("10000000");
    QTest::newRow("task value: string list of 0x10000000")
        << QList<AlarmRow>{{"strings", 3, daily, tasksDocument(taskRecord(hugeStrings)), noReminders}}
        << QByteArray() << QByteArray() << QByteArray() << "\"strings\"";
    QTest::newRow("task value: 24000x24000 picture")
        << QList<AlarmRow>{{"picture", 3, daily,
                            tasksDocument(taskRecord(QByteArray::fromBase64(TestSupport::claimedPicture(24000, 24000)))),
                            noReminders}}
        << QByteArray() << QByteArray() << QByteArray() << "\"picture\"";

    // An avatar icon entry: picture, file name, size, then mode 7 (out of range) and state.
    QByteArray icon = variantHead(69);
    {
        QDataStream s(&icon, QIODevice::WriteOnly | QIODevice::Append);
        s.setVersion(QDataStream::Qt_4_6);
        s << QStringLiteral("QPixmapIconEngine") << qint32(1) << qint32(1);
        s.writeRawData(smallPng().constData(), smallPng().size());
        s << QString() << QSize(2, 2) << quint32(7) << quint32(0);
    }
    QTest::newRow("birthday avatar: icon mode out of range")
        << QList<AlarmRow>{{"birthday", 10, alarmDocument("Avatar", icon), noTasks, noReminders}} << QByteArray()
        << QByteArray() << QByteArray() << "\"birthday\"";
    QTest::newRow("alarm row: compressed 1000x")
        << QList<AlarmRow>{{"bomb", 3, compressedBomb("AlarmData"), compressedBomb("TasksData"),
                            compressedBomb("RemindersData")}}
        << QByteArray() << QByteArray() << QByteArray() << "\"bomb\"";
    QTest::newRow("alarm row: damaged")
        << QList<AlarmRow>{{"damaged", 3, junk(256, 3), noTasks, noReminders}} << QByteArray() << QByteArray()
        << QByteArray() << "\"damaged\"";
    QTest::newRow("alarm row: unknown kind")
        << QList<AlarmRow>{{"unknown", 99, daily, noTasks, noReminders}} << QByteArray() << QByteArray()
        << QByteArray() << "\"unknown\"";
    QTest::newRow("alarm row: no documents")
        << QList<AlarmRow>{{"bare", 3, QByteArray(), QByteArray(), QByteArray()}} << QByteArray() << QByteArray()
        << QByteArray() << "\"bare\"";

    QByteArray pictures;
    {
        QDataStream s(&pictures, QIODevice::WriteOnly);
        s.setVersion(QDataStream::Qt_4_6);
        s << qint32(2) << QStringLiteral("a") << claimedPng(9999, 9999) << QStringLiteral("b")
          << claimedPng(9999, 9999);
    }
    QTest::newRow("note: two 9999x9999 pictures") << none << pictures << QByteArray() << QByteArray() << QString();

    QTest::newRow("settings: compressed 1000x")
        << none << QByteArray() << compressedBomb("QuilletSettings") << QByteArray() << "The settings could not be read";
    QTest::newRow("settings: damaged")
        << none << QByteArray() << junk(4096, 5) << QByteArray() << "The settings could not be read";
    QTest::newRow("gadgets: compressed 1000x")
        << none << QByteArray() << QByteArray() << compressedBomb("GadgetDatabase")
        << "The sticky notes could not be read";
}

// Each input starts the program in under 2 s and 150 MB, the user is told
// what could not be read, and the stored bytes are still there.
void TestStartup::hostileStoredData()
{
    QFETCH(QList<AlarmRow>, alarms);
    QFETCH(QByteArray, notePictures);
    QFETCH(QByteArray, settings);
    QFETCH(QByteArray, gadgets);
    QFETCH(QString, told);
    QVERIFY(!settingsKey().isEmpty());

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QUILLET_QUIT_WHEN_STARTED", "1");
    // A first start makes the database.
    QProcess* first = start(env);
    QVERIFY(first->waitForFinished(15000));
    QCOMPARE(first->exitCode(), 0);
    QFile::remove(settingsFile());
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "fixture");
        db.setDatabaseName(databaseFile());
        QVERIFY(db.open());
        for (const AlarmRow& row : alarms) {
            QSqlQuery insert(db);
            insert.prepare("INSERT INTO zcalarminstance (a_name, b_type, c_alarmData, d_createTime, f_snoozeTime, "
                           "g_isActive, h_tasksData, i_remindersData, j_parent) "
                           "VALUES (?, ?, ?, '2024-01-01T08:00:00', 0, 1, ?, ?, -1)");
            insert.addBindValue(row.name);
            insert.addBindValue(row.type);
            insert.addBindValue(row.alarmData);
            insert.addBindValue(row.tasksData);
            insert.addBindValue(row.remindersData);
            QVERIFY2(insert.exec(), qPrintable(insert.lastError().text()));
        }
        if (!notePictures.isEmpty()) {
            QSqlQuery insert(db);
            insert.prepare("INSERT INTO zcnote (parent, title, dateTime, text, excerpt, tags, imagesData, "
                           "pinToDesktop, isDiaryEntry) VALUES (-1, 'pictures', '2024-01-01T08:00:00', '', '', '', ?, 0, 0)");
            insert.addBindValue(notePictures);
            QVERIFY2(insert.exec(), qPrintable(insert.lastError().text()));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase("fixture");
    auto writeFile = [](const QString& path, const QByteArray& bytes) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    };
    if (!settings.isEmpty())
        QVERIFY(writeFile(settingsFile(), settings));
    if (!gadgets.isEmpty())
        QVERIFY(writeFile(gadgetsFile(), gadgets));

    startQuickly(TestSupport::binDir(), told);
    if (QTest::currentTestFailed())
        return;

    // The stored bytes are untouched: in place, or kept aside.
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "check");
        db.setDatabaseName(databaseFile());
        QVERIFY(db.open());
        for (const AlarmRow& row : alarms) {
            QSqlQuery stored(db);
            stored.prepare("SELECT c_alarmData, h_tasksData, i_remindersData FROM zcalarminstance WHERE a_name = ?");
            stored.addBindValue(row.name);
            QVERIFY(stored.exec() && stored.next());
            QCOMPARE(stored.value(0).toByteArray(), row.alarmData);
            QCOMPARE(stored.value(1).toByteArray(), row.tasksData);
            QCOMPARE(stored.value(2).toByteArray(), row.remindersData);
        }
        if (!notePictures.isEmpty()) {
            QSqlQuery stored("SELECT imagesData FROM zcnote WHERE title = 'pictures'", db);
            QVERIFY(stored.next());
            QCOMPARE(stored.value(0).toByteArray(), notePictures);
        }
        db.close();
    }
    QSqlDatabase::removeDatabase("check");
    auto keptAside = [](const QString& file) {
        const QStringList kept = QDir(dataFolder()).entryList({QFileInfo(file).fileName() + ".damaged-*"});
        QFile keptFile(dataFolder() + "/" + kept.value(0));
        return kept.size() == 1 && keptFile.open(QIODevice::ReadOnly) ? keptFile.readAll() : QByteArray();
    };
    if (!settings.isEmpty())
        QCOMPARE(keptAside(settingsFile()), settings);
    if (!gadgets.isEmpty())
        QCOMPARE(keptAside(gadgetsFile()), gadgets);
}

// Starts the program from folder, lets it quit as soon as it runs, and checks
// it took less processor time than `cpuMsecs` and under 150 MB and told the
// user what was expected.
void TestStartup::startQuickly(const QString& folder, const QString& told, int cpuMsecs, QByteArray* log)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QUILLET_QUIT_WHEN_STARTED", "1");
    auto* p = new QProcess;
    m_processes << p;
    p->setProcessEnvironment(env);
    p->setWorkingDirectory(folder);
    const qint64 cpuBefore = TestSupport::childrenCpuMsecs();
    p->start(folder + "/QuilletApp", QStringList());
    // A start takes a second or two, much longer on a loaded machine.
    QVERIFY(p->waitForFinished(60000));
    const qint64 cpu = TestSupport::childrenCpuMsecs() - cpuBefore;
    const QByteArray read = p->readAllStandardError();
    if (log)
        *log = read;
    QCOMPARE(p->exitStatus(), QProcess::NormalExit);
    QCOMPARE(p->exitCode(), 0);
    QVERIFY2(cpu < cpuMsecs, qPrintable(QString("%1 ms of processor time").arg(cpu)));
    struct rusage usage = {};
    getrusage(RUSAGE_CHILDREN, &usage);
    QVERIFY2(usage.ru_maxrss < 150 * 1024, qPrintable(QString("%1 KB").arg(usage.ru_maxrss)));
    if (!told.isEmpty())
        QVERIFY2(read.contains("Notification: ") && read.contains(told.toUtf8()), read.constData());
}

void TestStartup::heavyBrushSkin_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<QString>("told");
    // Its text exceeds what a skin may hold: it is not listed at all.
    QTest::newRow("5000 x 5000 brush, 1,024 stamps") << 5000 << "The skin \"Heavy\" was not found or could not be read";
    QTest::newRow("3000 x 3000 brush, 1,024 stamps") << 3000 << "The brush of the skin \"Heavy\" is too large";
}

// A skin of a few compressed bytes whose brush would take minutes to draw,
// chosen in the settings: the program starts at once and names it.
void TestStartup::heavyBrushSkin()
{
    QFETCH(int, side);
    QFETCH(QString, told);

    // The program's folder, with the skin among its skins.
    const QString folder = TestSupport::programFolder(QStringLiteral("Skins"));
    QVERIFY(!folder.isEmpty());
    QVERIFY(QFile::link(TestSupport::binDir() + "/Skins/Default.skin", folder + "/Skins/Default.skin"));

    ZcXmlSerializer skin(QStringLiteral("VarnethTraySkin"));
    skin.beginGroup(QStringLiteral("Info"));
    skin.setValue(QStringLiteral("Name"), QStringLiteral("Heavy"));
    skin.beginGroup(QStringLiteral("TraySkin"));
    skin.setValue(QStringLiteral("BackgroundBrushActive"), true);
    QByteArray brush = variantHead(127);
    {
        QDataStream s(&brush, QIODevice::WriteOnly | QIODevice::Append);
        s.setVersion(QDataStream::Qt_4_6);
        s << QByteArray("ZcAdobeBrush::ZsBrush", 22) << qint32(side) << qint32(side)
          << QByteArray(side * side, '\x80');
    }
    QByteArray text;
    QVERIFY(skin.encode(text, false));
    QByteArray locations;
    for (int i = 0; i < 1024; ++i) {
        QByteArray location = variantHead(127);
        QDataStream s(&location, QIODevice::WriteOnly | QIODevice::Append);
        s.setVersion(QDataStream::Qt_4_6);
        s << QByteArray("ZcAdobeDrawingFrame::ZsLocation", 32) << QPoint(i % 40, 0) << qint32(8) << qint32(0)
          << QColor(Qt::red) << QColor(Qt::blue);
        locations += "<BackgroundBrushLocation" + QByteArray::number(i) + ">" + location.toBase64()
            + "</BackgroundBrushLocation" + QByteArray::number(i) + ">";
    }
    text.replace("</TraySkin>", "<BackgroundBrush>" + brush.toBase64() + "</BackgroundBrush><BackgroundBrushLocationsCount>"
                     + (variantHead(2) + QByteArray::fromHex("00000400")).toBase64()
                     + "</BackgroundBrushLocationsCount>" + locations + "</TraySkin>");
    QFile file(folder + "/Skins/Heavy.skin");
    QVERIFY(file.open(QIODevice::WriteOnly));
    const QByteArray stored = encrypt(qCompress(text, 9));
    QVERIFY(stored.size() < 100 * 1024);
    file.write(stored);
    file.close();

    ZcXmlSerializer settings(QStringLiteral("QuilletSettings"));
    settings.beginGroup(QStringLiteral("Clock"));
    settings.setValue(QStringLiteral("Skin"), QStringLiteral("Heavy"));
    QVERIFY(QDir().mkpath(dataFolder()));
    QVERIFY(settings.save(settingsFile(), true));

    // Reading and refusing the brush costs a few seconds at most; drawing it, minutes.
    startQuickly(folder, told, 10000);
    QFile kept(folder + "/Skins/Heavy.skin");
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), stored);
}

// Settings with more time-zone lines and NTP servers than the lists hold:
// the first start keeps what fits and tells each once; the next has nothing
// to tell.
void TestStartup::listsOverTheirBoundAreToldOnce()
{
    ZcXmlSerializer settings(QStringLiteral("QuilletSettings"));
    settings.beginGroup(QStringLiteral("Timezones"));
    settings.setValue(QStringLiteral("TimezonesCount"), 257);
    for (int i = 0; i < 257; ++i) {
        settings.setValue(QStringLiteral("TimezoneName%1").arg(i), QStringLiteral("Zone %1").arg(i));
        settings.setValue(QStringLiteral("TimezoneValue%1").arg(i), 1 + i % 50);
    }
    settings.beginGroup(QStringLiteral("Sync"));
    QStringList servers;
    for (int i = 0; i < 65; ++i)
        servers << QStringLiteral("s%1.example").arg(i) << QStringLiteral("123");
    settings.setValue(QStringLiteral("NtpServers"), servers);
    QVERIFY(QDir().mkpath(dataFolder()));
    QVERIFY(settings.save(settingsFile(), true));

    const QByteArray clocks = "Notification: Error: The settings held more than 256 time zones; the first 256 were kept.";
    const QByteArray ntp = "Notification: Error: The settings held more than 64 NTP servers; the first 64 were kept.";
    QByteArray log;
    startQuickly(TestSupport::binDir(), QString::fromLatin1(clocks), 4000, &log);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(log.count(clocks), 1);
    QCOMPARE(log.count(ntp), 1);
    startQuickly(TestSupport::binDir(), QString(), 4000, &log);
    QVERIFY2(!log.contains("The settings held more than"), log.constData());
}

// A runtime folder open to others (or another user's) is not used, and the
// user is told, not only the log.
// A runtime folder that cannot be had is told, naming it; the program goes on.
void TestStartup::refusedRuntimeFolderIsReported()
{
    const QString runtime = QDir::homePath() + "/runtime";
    const QString refused = TestSupport::refusedRuntimeFolder(runtime);
    QVERIFY(!refused.isEmpty());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_RUNTIME_DIR", runtime);
    env.insert("QUILLET_QUIT_WHEN_STARTED", "1");
    auto* p = new QProcess;
    m_processes << p;
    p->setProcessEnvironment(env);
    p->setWorkingDirectory(TestSupport::binDir());
    p->start(TestSupport::binDir() + "/QuilletApp", QStringList());
    QByteArray log;
    const QByteArray told = "Notification: Error: The folder \"" + QFile::encodeName(refused) + "\" "
        + (::geteuid() == 0 ? "belongs to another user." : "could not be made, written or made private.");
    QVERIFY2(waitFor([&] { return (log += p->readAllStandardError()).contains(told); }, 30000), log.constData());
    QVERIFY(p->waitForFinished(30000));
    QCOMPARE(p->exitCode(), 0);
}

// The data folder and every file the program writes in it are the user's
// alone; a folder made open by an older version is tightened at start.
void TestStartup::dataFolderIsPrivate()
{
    QVERIFY(QDir().mkpath(dataFolder()));
    QVERIFY(QFile::setPermissions(dataFolder(), QFile::Permissions(0x7755)));
    QFile old(settingsFile());
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write(emptyDocument("QuilletSettings"));
    old.close();
    QVERIFY(QFile::setPermissions(settingsFile(), QFile::Permissions(0x6644)));

    QProcess* p = start(QProcessEnvironment::systemEnvironment());
    QVERIFY(waitFor([this] { return QFileInfo(databaseFile()).size() > 0; }, 15000));
    QTest::qWait(1500);  // the settings are written once the window has shown
    p->terminate();
    QVERIFY(p->waitForFinished(15000));

    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
        | QFile::WriteOther | QFile::ExeOther;
    QCOMPARE(QFileInfo(dataFolder()).permissions() & others, QFile::Permissions());
    const QFileInfoList files = QDir(dataFolder()).entryInfoList(QDir::Files | QDir::Hidden);
    QVERIFY(files.size() >= 2);
    for (const QFileInfo& file : files)
        QVERIFY2((file.permissions() & others) == 0, qPrintable(file.fileName()));
}

// Another user who made beforehand every shared object whose name he can
// know does not keep the clock from starting.
void TestStartup::sharedMemoryOfAnotherUser()
{
    if (::geteuid() != 0)
        QSKIP("objects of another user need root");
    const QByteArray base = "/Hourpane_ClockHook_SharedData";
    const QByteArray uid = QByteArray::number(::getuid());
    const QByteArray session = QCryptographicHash::hash(runtimeFolder().toUtf8(), QCryptographicHash::Sha1).toHex();
    QList<QByteArray> names = {base, base + "." + uid};
    for (int digits : {8, 12, 16, 40})
        names << base + "." + uid + "." + session.left(digits);
    auto unlinkAll = qScopeGuard([&names] {
        for (const QByteArray& name : qAsConst(names))
            ::shm_unlink(name.constData());
    });
    for (const QByteArray& name : qAsConst(names)) {
        const int fd = ::shm_open(name.constData(), O_RDWR | O_CREAT | O_EXCL, 0600);
        QVERIFY2(fd >= 0, name.constData());
        const bool taken = ::ftruncate(fd, 4096) == 0 && ::fchown(fd, 65534, 65534) == 0;
        ::close(fd);
        QVERIFY(taken);
    }

    QProcess* p = start(QProcessEnvironment::systemEnvironment());
    const QString block = "/dev/shm" + ZcSharedMemory::segmentName("Hourpane_ClockHook_SharedData");
    QVERIFY2(waitFor([&] { return QFileInfo(block).isFile() && QFileInfo(block).ownerId() == ::getuid(); }, 15000),
             "the clock did not start");
    p->terminate();
    QVERIFY(p->waitForFinished(15000));
    QCOMPARE(p->exitCode(), 0);
}

namespace {

// The clock block of the session's current tag is ours and holds a published
// picture: the clock shows.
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

}

// Another user who saw the names of one start in /dev/shm takes them while
// the program is stopped: the next start takes a new tag and the clock shows,
// and his objects are left as they are.
void TestStartup::sharedMemoryTakenBetweenStarts()
{
    if (::geteuid() != 0)
        QSKIP("objects of another user need root");
    const QString blockName = QString::fromWCharArray(ClockHook::kBlockName);
    QProcess* p = start(QProcessEnvironment::systemEnvironment());
    QVERIFY2(waitFor(clockShown, 15000), "the clock did not show at the first start");
    const QByteArray seen = ZcSharedMemory::segmentName(blockName);
    p->terminate();
    QVERIFY(p->waitForFinished(15000));
    QCOMPARE(p->exitCode(), 0);

    // The names he can derive from the one he saw, made the way he would:
    // the block at its full size readable by all, the rest private to him.
    const QByteArray suffix = seen.mid(seen.indexOf('.'));
    const QList<QPair<QByteArray, mode_t>> taken = {
        {"/" + blockName.toUtf8() + suffix, 0644},
        {"/" + blockName.toUtf8() + "_MUTEX" + suffix, 0600},
        {"/DesktopGadget_note1" + suffix, 0600},
    };
    auto unlinkAll = qScopeGuard([&taken] {
        for (const auto& name : taken)
            ::shm_unlink(name.first.constData());
    });
    const off_t attackSize = 8392704;
    for (const auto& name : taken) {
        const int fd = ::shm_open(name.first.constData(), O_RDWR | O_CREAT | O_EXCL, name.second);
        QVERIFY2(fd >= 0, name.first.constData());
        const bool made = ::fchmod(fd, name.second) == 0 && ::ftruncate(fd, attackSize) == 0
            && ::fchown(fd, 65534, 65534) == 0;
        ::close(fd);
        QVERIFY(made);
    }

    p = start(QProcessEnvironment::systemEnvironment());
    QVERIFY2(waitFor(clockShown, 15000), "the clock did not show at the second start");
    const QByteArray fresh = ZcSharedMemory::segmentName(blockName);
    QVERIFY(fresh != seen);
    for (const auto& name : taken) {
        struct stat st;
        QVERIFY2(::stat(("/dev/shm" + name.first).constData(), &st) == 0, name.first.constData());
        QCOMPARE(st.st_uid, uid_t(65534));
        QCOMPARE(st.st_size, attackSize);
        QCOMPARE(st.st_mode & 0777, name.second);
    }
    p->terminate();
    QVERIFY(p->waitForFinished(15000));
    QCOMPARE(p->exitCode(), 0);
    QVERIFY2(waitFor([&] { return !QFileInfo::exists("/dev/shm" + fresh); }, 5000), "the new block was left behind");
    QVERIFY(QFileInfo::exists("/dev/shm" + taken.first().first));
}

// Another user filled /dev/shm: the companion finds no room for the clock
// block. Neither process ends by a signal, the user is told, and nothing of
// the program's stays in /dev/shm.
void TestStartup::sharedMemoryFull()
{
    SKIP_WITHOUT_SMALL_DISK();
    const QString shm = QString::fromLatin1(SmallDisk::SharedMemory);
    const SmallDisk::Scope mounted(shm);
    // The programs end before their disk goes.
    const auto stop = qScopeGuard([this] { cleanup(); });
    QVERIFY(SmallDisk::mount(shm, 32 * 1024 * 1024));
    QVERIFY(SmallDisk::fill(shm));

    auto* p = new QProcess;
    m_processes << p;
    p->setWorkingDirectory(TestSupport::binDir());
    p->start(TestSupport::binDir() + "/QuilletApp", QStringList());
    // Said only when the companion ended by itself with its code for no room.
    const QByteArray told = "Cannot start the taskbar clock: There is no room in \"/dev/shm\" for the shared clock "
                            "block \"Hourpane_ClockHook_SharedData\".";
    QByteArray log;
    QVERIFY2(waitFor([&] { return (log += p->readAllStandardError()).contains(told); }, 15000), log.constData());
    QCOMPARE(p->state(), QProcess::Running);

    p->terminate();
    QVERIFY(p->waitForFinished(15000));
    QCOMPARE(p->exitStatus(), QProcess::NormalExit);
    QCOMPARE(p->exitCode(), 0);
    QCOMPARE(SmallDisk::entries(shm), QStringList{"filler"});
}

// An active add-on whose every picture is 20000 pixels a side: the program
// stays small, says so once and still ends when asked.
void TestStartup::hostileAddon()
{
    const QString folder = TestSupport::programFolder(QStringLiteral("Addons"));
    QVERIFY(!folder.isEmpty());
    const QString addon = folder + "/Addons/Hostile.addon";
    QVERIFY(QFile::copy(QCoreApplication::applicationDirPath() + "/../clock/testaddons/Hostile.addon", addon));
    QVERIFY(QFile::setPermissions(addon, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    ZcXmlSerializer settings(QStringLiteral("QuilletSettings"));
    settings.beginGroup(QStringLiteral("Addons"));
    settings.setValue(QStringLiteral("AddonsOrder"), QStringLiteral("Hostile-:-1"));
    QVERIFY(QDir().mkpath(dataFolder()));
    QVERIFY(settings.save(settingsFile(), true));

    auto* p = new QProcess;
    m_processes << p;
    p->setWorkingDirectory(folder);
    p->start(folder + "/QuilletApp", QStringList());
    const QString block = "/dev/shm" + ZcSharedMemory::segmentName("Hourpane_ClockHook_SharedData");
    QVERIFY2(waitFor([&] { return QFileInfo::exists(block); }, 15000), "the clock did not start");
    // Three seconds of frames (five a second at least), stopped early once too large.
    const qint64 limitKb = 150 * 1024;
    qint64 peak = 0;
    waitFor([&] { return (peak = TestSupport::memoryKiB(QString::number(p->processId()), "VmHWM")) > limitKb; }, 3000);
    QVERIFY2(peak > 0 && peak < limitKb, qPrintable(QString("%1 KB").arg(peak)));

    p->terminate();
    QVERIFY2(p->waitForFinished(10000), "the request to end was not heard");
    QCOMPARE(p->exitStatus(), QProcess::NormalExit);
    QCOMPARE(p->exitCode(), 0);
    QCOMPARE(p->readAllStandardError().count("Add-on \"Hostile\" drew a 20000x20000 picture"), 1);
}

void TestStartup::startOnAFullOrReadOnlyHome_data()
{
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("full 1 MB disk") << false;
    QTest::newRow("read-only") << true;
}

// A user's HOME on a full disk, or read-only, with the registry stand-in of
// 200 entries whose "hookpath" the start rewrites: the program runs on, each
// file keeps its bytes, and the user hears once of each store it could not
// write (on a read-only disk the database's clean-close stamp cannot go).
void TestStartup::startOnAFullOrReadOnlyHome()
{
    QFETCH(bool, readOnly);
    SKIP_WITHOUT_SMALL_DISK();
    const QString home = QDir::homePath() + "/user";
    const SmallDisk::Scope mounted(home);
    // The programs end before their disk goes.
    const auto stop = qScopeGuard([this] { cleanup(); });
    QVERIFY(SmallDisk::mount(home, 1024 * 1024));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home);
    env.insert("XDG_CONFIG_HOME", home + "/.config");
    const QString registry = home + "/.config/Quillet/registry.ini";
    const QString database = home + "/.Quillet/database-b2180.data";

    // A first start and a clean close leave the data folder and the stamp.
    QProcessEnvironment once = env;
    once.insert("QUILLET_QUIT_WHEN_STARTED", "1");
    QProcess* first = start(once);
    QVERIFY(first->waitForFinished(15000));
    QCOMPARE(first->exitCode(), 0);
    QVERIFY(QFileInfo::exists(database + "-closed"));
    qputenv("QUILLET_REGISTRY_FILE", QFile::encodeName(registry));
    const QString key = BuiltinNames::registryKey();
    QVERIFY(Registry::setValue(Registry::CurrentUser, key, "hookpath", "C:\\Elsewhere\\x64"));
    for (int i = 1; i < 200; ++i)
        QVERIFY(Registry::setValue(Registry::CurrentUser, key + "\\Kept", QString("entry%1").arg(i), QString(40, 'k')));
    qunsetenv("QUILLET_REGISTRY_FILE");
    QVERIFY(readOnly ? SmallDisk::readOnly(home) : SmallDisk::fill(home));
    const auto files = [&home] {
        QMap<QString, QByteArray> bytes;
        QDirIterator it(home, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            // The database's clean-close stamp goes at every open, by design.
            if (file.fileName() != home + "/filler" && !file.fileName().endsWith("-closed")
                && file.open(QIODevice::ReadOnly))
                bytes.insert(file.fileName(), file.readAll());
        }
        return bytes;
    };
    const QMap<QString, QByteArray> before = files();
    QVERIFY(before.value(registry).size() > 10000);
    // The files whose bytes differ from before, or that came or went.
    const auto changed = [&] {
        const QMap<QString, QByteArray> now = files();
        QStringList names;
        for (const QString& name : before.keys() + now.keys())
            if (before.value(name, "-") != now.value(name, "-") && !names.contains(name))
                names << name;
        return names;
    };

    auto* p = new QProcess;
    m_processes << p;
    p->setProcessEnvironment(env);
    p->setWorkingDirectory(TestSupport::binDir());
    p->start(TestSupport::binDir() + "/QuilletApp", QStringList());
    const QString reason = QString::fromLocal8Bit(std::strerror(readOnly ? EROFS : ENOSPC));
    QStringList expected{"The language, logon and screen saver choices could not be saved to \"" + registry + "\": " + reason};
    if (readOnly)
        expected << "Alarms, notes and to-dos could not be saved to \"" + database + "\": " + reason;
    QByteArray log;
    const auto notices = [&] {
        log += p->readAllStandardError();
        QStringList lines;
        for (const QByteArray& line : log.split('\n'))
            if (line.startsWith("Notification: Error: "))
                lines << QString::fromUtf8(line);
        return lines;
    };
    const auto told = [&](const QString& text) { return notices().filter(text).size(); };
    QVERIFY2(waitFor([&] { return told(expected.last()) > 0 && told(expected.first()) > 0; }, 15000), log.constData());
    // Time for more notices, if there were any.
    QTest::qWait(1000);
    QCOMPARE(p->state(), QProcess::Running);
    for (const QString& text : expected)
        QCOMPARE(told(text), 1);
    QVERIFY2(notices().size() == expected.size(), qPrintable(notices().join('\n')));
    QVERIFY2(changed().isEmpty(), qPrintable(changed().join(' ')));

    p->terminate();
    QVERIFY(p->waitForFinished(15000));
    QCOMPARE(p->exitCode(), 0);
    QCOMPARE(changed(), QStringList());
}


void TestStartup::unreadableRegistryIsKeptAside_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("link to /dev/zero") << "zero";
    QTest::newRow("3 GiB") << "huge";
}

// A registry file that cannot be read holds up no start and is not read:
// it is kept aside as it is, and the user is told where.
void TestStartup::unreadableRegistryIsKeptAside()
{
    QFETCH(QString, kind);
    const QString registry = Registry::filePath();
    const QString folder = QFileInfo(registry).absolutePath();
    QDir(folder).removeRecursively();
    QVERIFY(QDir().mkpath(folder));
    const auto removeAll = qScopeGuard([&folder] { QDir(folder).removeRecursively(); });
    // A FIFO without a writer: a start that opened it would wait there.
    if (kind == "fifo") {
        QCOMPARE(::mkfifo(QFile::encodeName(registry).constData(), 0600), 0);
    } else if (kind == "zero") {
        QVERIFY(QFile::link("/dev/zero", registry));
    } else {
        QFile file(registry);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write("[HKEY_CURRENT_USER\\Software\\Maker\\Product]\nlanguage=int:1049\n") > 0);
        QVERIFY(file.resize(qint64(3) << 30));
    }

    startQuickly(TestSupport::binDir(), "The language, logon and screen saver choices could not be read. They were kept as \""
                                            + registry + ".damaged-");
    if (QTest::currentTestFailed())
        return;
    const QStringList kept = QDir(folder).entryList({"registry.ini.damaged-*"}, QDir::AllEntries | QDir::System);
    QCOMPARE(kept.size(), 1);
    const QString keptPath = folder + "/" + kept.first();
    struct stat st = {};
    QCOMPARE(::lstat(QFile::encodeName(keptPath).constData(), &st), 0);
    if (kind == "fifo")
        QVERIFY(S_ISFIFO(st.st_mode));
    else if (kind == "zero")
        QCOMPARE(QFileInfo(keptPath).symLinkTarget(), QString("/dev/zero"));
    else
        QCOMPARE(qint64(st.st_size), qint64(3) << 30);
    // What is in its place is the program's own.
    QVERIFY(!QFileInfo::exists(registry) || (QFileInfo(registry).isFile() && !QFileInfo(registry).isSymLink()));
}

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
