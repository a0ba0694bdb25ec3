// The clock's start check names what is missing and where it was looked for.
#include "testsupport.h"
#include "runtimefolder.h"
#include "zcadobebrush.h"
#include "zcclockresources.h"
#include "zcsharedmemory.h"
#include "zcskinmanager.h"
#include "zsclockhookheader.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtCrypto>
#include <QtTest>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

using ZeProblem = ZcClockResources::ZeProblem;

// Each slot repairs or breaks one resource in a temporary program folder and then reads what
// ZcClockResources::check reports.
class TestClockResources : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void eachMissingResourceIsNamed();
    void settingsKeyMissing();
    void sharedBlockOfAnotherUser();

private:
    // Copies only the plain files of one folder level. It stops at the first copy that fails;
    // QFile::copy also fails when the target already exists.
    static bool copyFolder(const QString& from, const QString& to);
    // Keeps the QCA library initialized for as long as the test object lives.
    QCA::Initializer m_crypto;
    // An empty temporary folder that stands in as the program folder; initTestCase makes it the
    // current directory.
    QTemporaryDir m_program;
};

bool TestClockResources::copyFolder(const QString& from, const QString& to)
{
    if (!QDir().mkpath(to))
        return false;
    for (const QFileInfo& entry : QDir(from).entryInfoList(QDir::Files))
        if (!QFile::copy(entry.absoluteFilePath(), to + '/' + entry.fileName()))
            return false;
    return true;
}

void TestClockResources::initTestCase()
{
    QVERIFY(m_program.isValid());
    registerBrushMetaTypes();
    // Relative names such as "Skins" now resolve inside the temporary folder, which is why the
    // expected paths start with its path.
    QVERIFY(QDir::setCurrent(m_program.path()));
}

// One program folder, repaired step by step: each step's check names the next gap.
void TestClockResources::eachMissingResourceIsNamed()
{
    const QString dir = m_program.path();
    ZcClockResources::ZsResult result = ZcClockResources::check(QStringLiteral("Default"));
    // In an empty folder the first gap named is Arial30.xbf, so that font is checked before
    // Arial10.xbf.
    QCOMPARE(int(result.problem), int(ZeProblem::FontMissing));
    QCOMPARE(result.path, dir + "/Fonts/Arial30.xbf");

    QVERIFY(copyFolder(TestSupport::binDir() + "/Fonts", dir + "/Fonts"));
    // With the full font set copied and one file removed, the check passes the fonts that are
    // present and names only the missing one.
    QFile::remove(dir + "/Fonts/Arial10.xbf");
    result = ZcClockResources::check(QStringLiteral("Default"));
    QCOMPARE(int(result.problem), int(ZeProblem::FontMissing));
    QCOMPARE(result.path, dir + "/Fonts/Arial10.xbf");

    QVERIFY(QFile::copy(TestSupport::binDir() + "/Fonts/Arial10.xbf", dir + "/Fonts/Arial10.xbf"));
    // The root is given as a relative name while no such folder exists yet. The result carries the
    // absolute folder path.
    ZcSkinManager::instance()->setRootFolder(QStringLiteral("Skins"));
    result = ZcClockResources::check(QStringLiteral("Default"));
    QCOMPARE(int(result.problem), int(ZeProblem::SkinsFolderMissing));
    QCOMPARE(result.path, dir + "/Skins");

    // An empty skin file is no skin.
    QVERIFY(QDir().mkpath(dir + "/Skins"));
    QFile empty(dir + "/Skins/Default.skin");
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.close();
    // The root is set again now that the folder exists. A zero-byte Default.skin still gives
    // SkinMissing, with both the skin name and the folder that was searched.
    ZcSkinManager::instance()->setRootFolder(QStringLiteral("Skins"));
    result = ZcClockResources::check(QStringLiteral("Default"));
    QCOMPARE(int(result.problem), int(ZeProblem::SkinMissing));
    QCOMPARE(result.name, QStringLiteral("Default"));
    QCOMPARE(result.path, dir + "/Skins");

    // With no skin to look for, fonts and key are enough.
    QVERIFY(ZcClockResources::check(QString()).ok());

    QVERIFY(QFile::remove(dir + "/Skins/Default.skin"));
    QVERIFY(QFile::copy(TestSupport::binDir() + "/Skins/Default.skin", dir + "/Skins/Default.skin"));
    // The root points at the build's skin folder and then back at the program folder, so the final
    // check must find the copied Default.skin there.
    ZcSkinManager::instance()->setRootFolder(TestSupport::binDir() + "/Skins");
    ZcSkinManager::instance()->setRootFolder(dir + "/Skins");
    result = ZcClockResources::check(QStringLiteral("Default"));
    QCOMPARE(int(result.problem), int(ZeProblem::None));
}

// The key is read once per process: a child without key or quillet.ini answers.
void TestClockResources::settingsKeyMissing()
{
    // A process that carries the child marker never starts another child.
    if (qEnvironmentVariableIsSet("QUILLET_RESOURCES_CHILD"))
        QSKIP("child");
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The child starts without the settings key. Because the key is read only once per process,
    // this case needs a fresh process.
    env.remove(QStringLiteral("QUILLET_SETTINGS_KEY"));
    env.insert(QStringLiteral("QUILLET_RESOURCES_CHILD"), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    // Runs this same binary again with no arguments. main sees the marker, runs one check and
    // prints its result.
    child.start(QCoreApplication::applicationFilePath(), QStringList());
    QVERIFY(child.waitForFinished(20000));
    const QByteArray out = child.readAllStandardOutput().trimmed();
    // The expected output is the problem number, a space, and the path of quillet.ini beside the
    // executable. trimmed() drops the trailing newline that printf adds.
    QCOMPARE(out, QByteArray::number(int(ZeProblem::SettingsKeyMissing)) + ' '
                      + QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("quillet.ini")).toUtf8());
}

// A block name another user took: the check takes a new tag for the session
// and passes; only when no new tag can be kept is the user told.
void TestClockResources::sharedBlockOfAnotherUser()
{
    // fchown to another user's id is only allowed for root.
    if (::geteuid() != 0)
        QSKIP("changing a segment's owner needs root");
    const QString name = QString::fromWCharArray(ClockHook::kBlockName);
    const QByteArray segment = ZcSharedMemory::segmentName(name);
    // O_EXCL makes the open fail if the segment already exists, so the test never takes over a
    // live block.
    const int fd = ::shm_open(segment.constData(), O_RDWR | O_CREAT | O_EXCL, 0644);
    QVERIFY(fd >= 0);
    // The segment now belongs to a different user id, so it counts as taken by another user.
    QCOMPARE(::fchown(fd, 65534, 65534), 0);
    ::close(fd);
    // The segment is unlinked when the function leaves, including when a QCOMPARE fails and
    // returns early.
    auto unlinkTaken = qScopeGuard([&segment] { ::shm_unlink(segment.constData()); });

    // The new tag cannot be written: its temporary file's place is taken.
    const QByteArray blocker = QFile::encodeName(runtimeFolder()) + "/shared-memory-tag." + QByteArray::number(::getpid());
    // A directory with the per-process name sits where the new tag's temporary file would go, so
    // the tag cannot be saved during the next check.
    QCOMPARE(::mkdir(blocker.constData(), 0700), 0);
    ZcClockResources::ZsResult result = ZcClockResources::check(QString());
    ::rmdir(blocker.constData());
    QCOMPARE(int(result.problem), int(ZeProblem::SharedBlockTaken));
    QCOMPARE(result.name, name);
    // The tag was not kept, so the name still maps to the segment that was taken.
    QCOMPARE(ZcSharedMemory::segmentName(name), segment);

    // The second check can keep a new tag: it passes, the name maps to a different segment, and
    // that segment exists and is not another user's.
    result = ZcClockResources::check(QString());
    QCOMPARE(int(result.problem), int(ZeProblem::None));
    QVERIFY(ZcSharedMemory::segmentName(name) != segment);
    QVERIFY(!ZcSharedMemory::takenByAnotherUser(ClockHook::kBlockName));
    QVERIFY(QFileInfo::exists(QFile::decodeName("/dev/shm" + segment)));
}

// The application object is built in both modes. The child branch prints "<problem> <path>" and
// returns 0 without running any test slot.
int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (qEnvironmentVariableIsSet("QUILLET_RESOURCES_CHILD")) {
        const ZcClockResources::ZsResult result = ZcClockResources::check(QString());
        std::printf("%d %s\n", int(result.problem), qPrintable(result.path));
        return 0;
    }
    TestClockResources test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_clockresources.moc"
