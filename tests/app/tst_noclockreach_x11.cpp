// The real program on a private Xvfb with a runtime folder it cannot make, so
// that its taskbar clock cannot start: the settings window shows at start;
// closed, it comes back when the program is started again, and its Exit ends
// the program. With the clock running, a later start shows no window. A
// clock lost after the start whose companion cannot be started again is
// handled the same way until the companion is back.
#include "builtinnames.h"
#include "processwait.h"
#include "testsupport.h"
#include "xdesktop.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QtTest>

#include <csignal>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

using TestSupport::waitFor;

namespace {

const int kShowWaitMs = 60000;
const int kEndWaitMs = 60000;

QString runtimeBase() { return QDir::homePath() + QStringLiteral("/runtime"); }

// Sets or clears the immutable flag of a folder (root only).
bool setImmutable(const QString& folder, bool on)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
}

// A private runtime base of the user's in which nothing can be made, root
// included; false when none could be laid out.
bool lockRuntimeBase()
{
    const QString base = runtimeBase();
    if (!QDir().mkpath(base) || ::chmod(QFile::encodeName(base).constData(), 0700) != 0)
        return false;
    if (::geteuid() == 0)
        return setImmutable(base, true);
    return ::chmod(QFile::encodeName(base).constData(), 0500) == 0;
}

void unlockRuntimeBase()
{
    if (::geteuid() == 0)
        setImmutable(runtimeBase(), false);
    ::chmod(QFile::encodeName(runtimeBase()).constData(), 0700);
}

// Whether the running program noted in its single-instance lock that a later
// start is to bring its window forward.
bool messageWanted(const QProcessEnvironment& env)
{
    const QDir data(env.value("HOME") + QStringLiteral("/.Quillet"));
    for (const QString& name : data.entryList({QStringLiteral("single-*.lock")}, QDir::Files)) {
        QFile lock(data.filePath(name));
        if (lock.open(QIODevice::ReadOnly) && lock.read(4096).split('\n').contains("show"))
            return true;
    }
    return false;
}

enum ZeClock { ClockCannotStart, ClockRuns, ClockLost };

} // namespace

class TestNoClockReachX11 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void settingsWindowWithoutClock_data();
    void settingsWindowWithoutClock();

private:
    QProcess* start(const QProcessEnvironment& env, const QString& folder);
    // The visible settings windows.
    QStringList settingsWindows() const;
    // Closes the settings window as its frame's close does (Alt+F4 of the
    // window manager); false when it stayed.
    bool closeWindow(const QString& id) const;
    // Clicks File in the window's menu bar and chooses its last entry, Exit,
    // with the keys; false when the program did not end.
    bool chooseExit(const QString& id, QProcess* program) const;
    // Ends the taskbar companion; false when it had no strip to find it by.
    bool endCompanion() const;

    TestSupport::XDesktop m_desktop;
    QList<QProcess*> m_processes;
};

void TestNoClockReachX11::initTestCase()
{
    if (!TestSupport::XDesktop::toolsPresent())
        QSKIP("Xvfb or xdotool missing");
    QVERIFY2(m_desktop.start(), "no Xvfb or window manager");
}

void TestNoClockReachX11::cleanup()
{
    TestSupport::endProcesses(&m_processes);
    unlockRuntimeBase();
    QDir(runtimeBase()).removeRecursively();
}

QProcess* TestNoClockReachX11::start(const QProcessEnvironment& env, const QString& folder)
{
    auto* p = new QProcess;
    m_processes << p;
    p->setProcessEnvironment(env);
    p->setWorkingDirectory(folder);
    p->setProcessChannelMode(QProcess::ForwardedChannels);
    p->start(folder + QStringLiteral("/QuilletApp"), QStringList());
    return p;
}

bool TestNoClockReachX11::endCompanion() const
{
    const QString strip = m_desktop.windows({"--name", "^Tickrunner$"}).value(0);
    const pid_t pid = strip.isEmpty() ? 0 : pid_t(m_desktop.xdotool({"getwindowpid", strip}).trimmed().toInt());
    return pid > 0 && ::kill(pid, SIGKILL) == 0;
}

QStringList TestNoClockReachX11::settingsWindows() const
{
    const QString title = BuiltinNames::productName() + QStringLiteral(" 2010.1");
    return m_desktop.windows({"--name", QStringLiteral("^%1$").arg(QRegularExpression::escape(title))});
}

bool TestNoClockReachX11::closeWindow(const QString& id) const
{
    for (int attempt = 0; attempt < 4; ++attempt) {
        m_desktop.xdotool({"windowactivate", id});
        if (!m_desktop.waitForFocus(id))
            continue;
        m_desktop.xdotool({"key", "alt+F4"});
        if (waitFor([&] { return !settingsWindows().contains(id); }, 10000))
            return true;
    }
    return false;
}

bool TestNoClockReachX11::chooseExit(const QString& id, QProcess* program) const
{
    for (int attempt = 0; attempt < 4; ++attempt) {
        if (attempt > 0) {
            qInfo("the File menu gave no Exit: tried again");
            m_desktop.xdotool({"key", "Escape", "Escape"});
            QTest::qWait(1000);
        }
        m_desktop.xdotool({"windowactivate", id});
        if (!m_desktop.waitForFocus(id))
            continue;
        const QStringList before = m_desktop.windows({"--class", "QuilletApp"});
        const auto menuShown = [&] {
            QStringList shown = m_desktop.windows({"--class", "QuilletApp"});
            for (const QString& each : before)
                shown.removeAll(each);
            return !shown.isEmpty();
        };
        // File is the first entry of the menu bar, at the window's top left.
        m_desktop.xdotool({"mousemove", "--window", id, "15", "10", "click", "1"});
        if (!waitFor(menuShown, 10000))
            continue;
        QTest::qWait(500);
        // Save settings, Close, Exit.
        m_desktop.xdotool({"key", "Down", "Down", "Down", "Return"});
        if (program->waitForFinished(20000))
            return true;
    }
    return false;
}

void TestNoClockReachX11::settingsWindowWithoutClock_data()
{
    QTest::addColumn<int>("clock");
    QTest::newRow("clock cannot start") << int(ClockCannotStart);
    QTest::newRow("clock runs") << int(ClockRuns);
    // Its program moved away (an upgrade in progress), the companion ended.
    QTest::newRow("clock lost after the start") << int(ClockLost);
}

void TestNoClockReachX11::settingsWindowWithoutClock()
{
    QFETCH(int, clock);
    QProcessEnvironment env = m_desktop.environment();
    if (clock == ClockCannotStart) {
        if (!lockRuntimeBase())
            QSKIP("no runtime folder that cannot be made could be laid out here");
        env.insert("XDG_RUNTIME_DIR", runtimeBase());
    }
    // The companion's program is this test's to move.
    QString folder = TestSupport::binDir();
    if (clock == ClockLost)
        folder = TestSupport::programFolder(QStringLiteral("x64"), {QStringLiteral("Tickrunner")});
    QVERIFY(!folder.isEmpty());
    const QString companion = folder + QStringLiteral("/x64/Tickrunner");

    QProcess* first = start(env, folder);
    QVERIFY(first->waitForStarted(kShowWaitMs));
    QString window;
    if (clock != ClockCannotStart) {
        QVERIFY2(m_desktop.clockMenuShows(), "the clock's menu did not open");
        QVERIFY(settingsWindows().isEmpty());
    }
    if (clock == ClockLost) {
        QVERIFY(QFile::rename(companion, companion + QStringLiteral(".moved")));
        QVERIFY2(endCompanion(), "no companion to end");
    }
    if (clock != ClockRuns) {
        QVERIFY2(waitFor([&] { return !(window = settingsWindows().value(0)).isEmpty(); }, kShowWaitMs),
                 "no settings window showed without the clock");
        QVERIFY2(closeWindow(window), "the settings window did not close");
        QVERIFY(TestSupport::XDesktop::stillRunning(*first));
    }

    // A later start says the program runs and ends; without the clock the
    // first one's window comes back.
    QProcess* second = start(env, folder);
    QVERIFY(second->waitForFinished(kEndWaitMs));
    QCOMPARE(second->exitCode(), 0);
    QVERIFY(TestSupport::XDesktop::stillRunning(*first));
    if (clock == ClockRuns) {
        QTest::qWait(2000);
        QVERIFY(settingsWindows().isEmpty());
        return;
    }
    QVERIFY2(waitFor([&] { return !(window = settingsWindows().value(0)).isEmpty(); }, kShowWaitMs),
             "a later start did not bring the settings window back");

    if (clock == ClockLost) {
        // The companion back, the clock returns and a later start sends nothing.
        QVERIFY(messageWanted(env));
        QVERIFY(QFile::rename(companion + QStringLiteral(".moved"), companion));
        QVERIFY2(m_desktop.clockMenuShows(), "the clock did not come back");
        QVERIFY2(waitFor([&] { return !messageWanted(env); }, kShowWaitMs), "the note for a later start stayed");
    }

    QVERIFY2(chooseExit(window, first), "Exit of the File menu did not end the program");
    QCOMPARE(first->exitStatus(), QProcess::NormalExit);
    QCOMPARE(first->exitCode(), 0);
}

QTEST_MAIN(TestNoClockReachX11)
#include "tst_noclockreach_x11.moc"
