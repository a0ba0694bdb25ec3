// A pinned note on a real X display: it comes back at its place after the
// program ends and after it is killed. Runs the program from the build's
// program folder in a fresh HOME under a private Xvfb.
#include "smalldisk.h"
#include "processwait.h"
#include "testsupport.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QtTest>

#include <functional>

#include <sys/stat.h>
#include <unistd.h>

using TestSupport::waitFor;

// Runs the real program under a private Xvfb and reads back the places of its note windows with
// xdotool; notepinpeer pins notes before each start.
class TestStickyNoteX11 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void pinRestartKillRestart();
    void fullSharedMemoryKeepsPinnedNotes_data();
    void fullSharedMemoryKeepsPinnedNotes();

private:
    // The program's output; its error channel into *log when asked.
    QString run(const QString& program, const QStringList& args, int* exitCode = nullptr, QString* log = nullptr);
    // keepLog keeps standard error readable through readAllStandardError; otherwise it is
    // forwarded to the test's own. The test owns the returned process and hands it to stop.
    QProcess* startProgram(bool keepLog = false);
    // kill sends SIGKILL, which gives the program no chance to save anything; otherwise SIGTERM.
    void stop(QProcess* program, bool kill);
    // Places (x, y) of visible windows of the note's size.
    QList<QPoint> notePlaces();

    // The Xvfb server, started in initTestCase and ended in cleanupTestCase.
    QProcess m_server;
    // The environment whose DISPLAY points at m_server; every process the test starts gets it.
    // fullSharedMemoryKeepsPinnedNotes may change it and puts it back.
    QProcessEnvironment m_env;
    QString m_xdotool;
};

void TestStickyNoteX11::initTestCase()
{
    const QString xvfb = QStandardPaths::findExecutable("Xvfb");
    m_xdotool = QStandardPaths::findExecutable("xdotool");
    // Both tools are needed: Xvfb for the display, xdotool to find and move windows.
    if (xvfb.isEmpty() || m_xdotool.isEmpty())
        QSKIP("Xvfb or xdotool missing");
    m_env = TestSupport::startXvfb(m_server);
    // DISPLAY is present only once the server came up.
    QVERIFY(m_env.contains("DISPLAY"));
}

void TestStickyNoteX11::cleanupTestCase()
{
    // After a skip the server never started, so there is nothing to end.
    if (m_server.state() != QProcess::NotRunning) {
        m_server.terminate();
        m_server.waitForFinished(5000);
    }
}

QString TestStickyNoteX11::run(const QString& program, const QStringList& args, int* exitCode, QString* log)
{
    return TestSupport::runOutput(m_env, program, args, exitCode, log);
}

QProcess* TestStickyNoteX11::startProgram(bool keepLog)
{
    QProcess* program = new QProcess(this);
    program->setProcessEnvironment(m_env);
    program->setWorkingDirectory(TestSupport::binDir());
    // Standard output is always captured; standard error is captured only when keepLog asks for
    // it.
    program->setProcessChannelMode(keepLog ? QProcess::SeparateChannels : QProcess::ForwardedErrorChannel);
    program->start(TestSupport::binDir() + "/QuilletApp", QStringList());
    program->waitForStarted(5000);
    return program;
}

void TestStickyNoteX11::stop(QProcess* program, bool kill)
{
    if (kill)
        program->kill();
    else
        program->terminate();
    // A loaded machine may take long; one that does not end is said so, not left behind.
    if (!program->waitForFinished(TestSupport::kProgramWaitMsecs)) {
        qWarning("QuilletApp did not end within %d ms: killed", TestSupport::kProgramWaitMsecs);
        program->kill();
        program->waitForFinished(10000);
    }
    delete program;
}

QList<QPoint> TestStickyNoteX11::notePlaces()
{
    QList<QPoint> places;
    // Visible windows whose class matches either pattern, one id per output line.
    const QStringList ids = run(m_xdotool, {"search", "--onlyvisible", "--class", "QuilletApp|notepinpeer"})
                                .split('\n', Qt::SkipEmptyParts);
    static const QRegularExpression position("Position: (\\d+),(\\d+)");
    static const QRegularExpression geometry("Geometry: (\\d+)x(\\d+)");
    for (const QString& id : ids) {
        const QString text = run(m_xdotool, {"getwindowgeometry", id});
        const auto p = position.match(text);
        const auto g = geometry.match(text);
        // Only windows 300 wide and 318 or 278 high count as notes; other windows of either
        // program are left out.
        if (p.hasMatch() && g.hasMatch() && g.captured(1) == "300" && (g.captured(2) == "318" || g.captured(2) == "278"))
            places << QPoint(p.captured(1).toInt(), p.captured(2).toInt());
    }
    return places;
}

void TestStickyNoteX11::pinRestartKillRestart()
{
    QPoint place(400, 300);
    int exitCode = -1;
    // Pins one note at 400,300; it must end with code 0 and leave the gadgets file in HOME.
    run(QCoreApplication::applicationDirPath() + "/notepinpeer", {"400", "300"}, &exitCode);
    QCOMPARE(exitCode, 0);
    QVERIFY(QFile::exists(QDir::homePath() + "/.Quillet/gadgets-b2180.data"));

    QList<QPoint> seen;
    // Keeps what was seen for describe, and asks for exactly one note, at the expected place.
    const auto backAtItsPlace = [&] {
        seen = notePlaces();
        return seen == QList<QPoint>({place});
    };
    const auto describe = [&](const char* when) {
        QStringList places;
        for (const QPoint& p : qAsConst(seen))
            places << QStringLiteral("%1,%2").arg(p.x()).arg(p.y());
        return QStringLiteral("%1; notes seen at: %2").arg(when, places.join(' ')).toLocal8Bit();
    };

    QProcess* program = startProgram();
    QVERIFY2(waitFor(backAtItsPlace, 40000), describe("not back after pinning").constData());
    // Dragged by the mouse to another place, which is kept from then on.
    QTest::qWait(1000);
    // The press at 550,450 falls inside the note (400..700 by 300..618); the drag ends at 650,500,
    // moving the note by 100,50 to 500,350.
    run(m_xdotool, {"mousemove", "550", "450", "mousedown", "1", "mousemove", "600", "480", "mousemove", "650",
                    "500", "mouseup", "1"});
    place = QPoint(500, 350);
    QVERIFY2(waitFor(backAtItsPlace, 10000), describe("not dragged").constData());
    stop(program, false);
    // The windows must be gone before the next start, or the old ones would be counted.
    QVERIFY(waitFor([&] { return notePlaces().isEmpty(); }, 15000));

    program = startProgram();
    QVERIFY2(waitFor(backAtItsPlace, 40000), describe("not back after Exit").constData());
    // After a SIGKILL only what was stored before can bring the note back at 500,350.
    stop(program, true);

    program = startProgram();
    QVERIFY2(waitFor(backAtItsPlace, 40000), describe("not back after kill -9").constData());
    // A picture of the desktop for whoever looks, once the fade-in is over.
    QTest::qWait(1500);
    // A picture of the whole display, saved to desktop.png in HOME.
    run("/usr/bin/import", {"-window", "root", QDir::homePath() + "/desktop.png"});
    // Kept outside HOME only when QUILLET_KEEP_SCREENSHOT names a file.
    if (qEnvironmentVariableIsSet("QUILLET_KEEP_SCREENSHOT"))
        QFile::copy(QDir::homePath() + "/desktop.png", qEnvironmentVariable("QUILLET_KEEP_SCREENSHOT"));
    stop(program, false);
}

// How the notes' shared blocks are kept from being made: no bytes or no names left on /dev/shm, or
// a runtime folder owned by another user.
enum class ZeBlocked { NoBytes, NoNames, FolderTaken };
Q_DECLARE_METATYPE(ZeBlocked)

void TestStickyNoteX11::fullSharedMemoryKeepsPinnedNotes_data()
{
    QTest::addColumn<ZeBlocked>("blocked");
    QTest::addColumn<QString>("toldOfTwo");
    QTest::addColumn<QString>("toldOfThird");

    // The notice expected once for the two notes pinned before the way was blocked.
    const QString noRoomTwo = "Notification: Error: These sticky notes cannot be shown: \"first\", \"second\". There "
                              "is no room in \"/dev/shm\" for their shared blocks. They stay pinned and show at the "
                              "next start with room.";
    // Only the start of the notice for the third note, matched with contains.
    const QString noRoomThird = "Notification: Error: The sticky note \"third\" cannot be shown: there is no room in "
                                "\"/dev/shm\"";
    QTest::newRow("/dev/shm full") << ZeBlocked::NoBytes << noRoomTwo << noRoomThird;
    QTest::newRow("/dev/shm out of names") << ZeBlocked::NoNames << noRoomTwo << noRoomThird;
    // The same path the FolderTaken row creates and puts into XDG_RUNTIME_DIR.
    const QString folder = QDir::homePath() + QStringLiteral("/open-runtime/quillet");
    QTest::newRow("runtime folder of another user")
        << ZeBlocked::FolderTaken
        << "Notification: Error: These sticky notes cannot be shown: \"first\", \"second\". The folder \"" + folder
            + "\" belongs to another user or is open to others. They stay pinned and show at the next start that can "
              "make their blocks."
        << "Notification: Error: The sticky note \"third\" cannot be shown: the folder \"" + folder
            + "\" belongs to another user";
}

// Another user filled /dev/shm, or the runtime folder belongs to another
// user: the two notes pinned before cannot be shown, and
// neither can a third pinned meanwhile. The user is told which and why; the
// start with the way free shows all three, the two at their places.
void TestStickyNoteX11::fullSharedMemoryKeepsPinnedNotes()
{
    QFETCH(ZeBlocked, blocked);
    QFETCH(QString, toldOfTwo);
    QFETCH(QString, toldOfThird);
    SKIP_WITHOUT_SMALL_DISK();
    const QString shm = QString::fromLatin1(SmallDisk::SharedMemory);
    const SmallDisk::Scope mounted(shm);
    const QProcessEnvironment environment = m_env;
    // The FolderTaken row changes XDG_RUNTIME_DIR in m_env; the copy is put back however the test
    // ends.
    const auto restore = qScopeGuard([&] { m_env = environment; });
    if (blocked != ZeBlocked::FolderTaken)
        QVERIFY(SmallDisk::mount(shm, 32 * 1024 * 1024, blocked == ZeBlocked::NoNames ? 64 : 0));
    // Starts from no pinned notes, so only the ones pinned below are counted.
    QDir(QDir::homePath() + "/.Quillet").removeRecursively();
    const QString peer = QCoreApplication::applicationDirPath() + "/notepinpeer";
    const QList<QPoint> places = {QPoint(200, 150), QPoint(600, 150)};
    int exitCode = -1;
    // Both notes are pinned while the way is still free.
    run(peer, {"200", "150", "first"}, &exitCode);
    QCOMPARE(exitCode, 0);
    run(peer, {"600", "150", "second"}, &exitCode);
    QCOMPARE(exitCode, 0);

    switch (blocked) {
    case ZeBlocked::NoBytes:
        QVERIFY(SmallDisk::fill(shm));
        break;
    case ZeBlocked::NoNames:
        QVERIFY(SmallDisk::fillNames(shm));
        break;
    case ZeBlocked::FolderTaken: {
        // Made by "nobody" in a runtime folder open to all.
        const QString base = QDir::homePath() + QStringLiteral("/open-runtime");
        const QByteArray folder = QFile::encodeName(base + QStringLiteral("/quillet"));
        // The base folder gets every permission flag, for every class of user.
        QVERIFY(QDir().mkpath(base) && QFile::setPermissions(base, QFile::Permissions(0x7777)));
        // chmod after mkdir so the mode is 0777 whatever the umask; owner and group become 65534.
        QVERIFY(::mkdir(folder.constData(), 0777) == 0 && ::chmod(folder.constData(), 0777) == 0
                && ::chown(folder.constData(), 65534, 65534) == 0);
        // The program looks for its folder under this base.
        m_env.insert("XDG_RUNTIME_DIR", base);
        break;
    }
    }
    // The programs end before their disk goes.
    QProcess* program = nullptr;
    const auto stopProgram = qScopeGuard([&] {
        if (program)
            stop(program, false);
    });
    // Standard error is kept, so the notices can be read.
    program = startProgram(true);
    QString log;
    // Each read drains standard error, so the text is added up across the polls.
    QVERIFY2(waitFor([&] {
                 return (log += QString::fromLocal8Bit(program->readAllStandardError())).contains(toldOfTwo);
             }, 40000),
             qPrintable(log));
    // Time for more notices or notes, if there were any.
    QTest::qWait(1000);
    log += QString::fromLocal8Bit(program->readAllStandardError());
    // One notice names both notes; none is repeated.
    QCOMPARE(log.count("Notification: Error: These sticky notes"), 1);
    // Neither note shows while the way is blocked.
    QVERIFY(notePlaces().isEmpty());
    stop(program, false);
    // Already stopped: the scope guard must not stop it again.
    program = nullptr;

    QString peerLog;
    run(peer, {"400", "400", "third"}, &exitCode, &peerLog);
    QCOMPARE(exitCode, 4); // pinned, not shown
    QVERIFY2(peerLog.contains(toldOfThird), qPrintable(peerLog));

    // Frees the way: the original environment, or the small disk released.
    if (blocked == ZeBlocked::FolderTaken)
        m_env = environment;
    else
        QVERIFY(SmallDisk::release(shm));
    program = startProgram();
    QList<QPoint> seen;
    const auto allShown = [&] {
        seen = notePlaces();
        // Three notes, the two pinned first at their own places; where the third shows is not
        // checked.
        return seen.size() == 3 && seen.contains(places.first()) && seen.contains(places.last());
    };
    QVERIFY2(waitFor(allShown, 40000), qPrintable(QStringLiteral("%1 notes seen").arg(seen.size())));
}

QTEST_MAIN(TestStickyNoteX11)
#include "tst_stickynote_x11.moc"
