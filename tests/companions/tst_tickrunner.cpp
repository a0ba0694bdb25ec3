/*
 * Tests the Tickrunner companion, started with the decimal mailbox handle of a FakeClock in this
 * process. FakeClock plays the program's side: it records every message sent to its mailbox,
 * answers attach, size and ping messages, and reads and writes the shared block. Each case starts
 * the companion, waits for the expected messages, then checks the block header, the taskbar
 * geometry, the windows found by class, the runtime folder file, and the exit code. init makes a
 * fresh FakeClock for each case, and cleanup ends any running companion before deleting both.
 */
#include "clockhookblock.h"
#include "runtimefolder.h"
#include "shellhelpers.h"
#include "smalldisk.h"
#include "testsupport.h"
#include "windowmessages.h"
#include "zcsharedmemory.h"
#include "zsclockhookheader.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

using namespace WindowMessages;
using namespace ClockHook;

namespace {

// The program's side of the hook protocol, as far as the companion needs it.
class FakeClock
{
public:
    FakeClock()
    {
        // Every message reaching the mailbox goes through handle, which appends it to received.
        mailbox.setHandler([this](const ZsWindowMessage& m, LResult* r) { return handle(m, r); });
    }

    int count(unsigned message) const
    {
        int n = 0;
        for (const ZsWindowMessage& m : received)
            n += m.message == message;
        return n;
    }

    // Returns an all-zero message when none of that kind arrived.
    ZsWindowMessage last(unsigned message) const
    {
        for (int i = received.size() - 1; i >= 0; --i)
            if (received.at(i).message == message)
                return received.at(i);
        return ZsWindowMessage{0, 0, 0, 0};
    }

    ZsClockHookHeader header() { return copyClockHookHeader(block); }

    // Publishes the clock's size and each rectangle of frame with its repaint,
    // then pings, as the program's frame does. Returns the ping's answer.
    LResult publish(const QImage& frame, const QVector<QRect>& rects)
    {
        // The window is read from the block under its lock. The lock is dropped before each
        // message is sent, so the block is not held while the companion handles it.
        WindowHandle window = 0;
        if (block.lock()) {
            ZsClockHookHeader* h = ClockHook::header(block.data(), block.size());
            h->clockWidth = frame.width();
            h->clockHeight = frame.height();
            window = clockWindow(block.data(), block.size());
            block.unlock();
        }
        for (const QRect& rect : rects) {
            if (block.lock()) {
                publishRect(block.data(), block.size(), frame, rect);
                block.unlock();
            }
            invalidateRect(window, rect, false);
            // A non-zero answer to a repaint counts in answeredPaints.
            if (sendMessage(window, WM_PAINT) != 0)
                ++answeredPaints;
        }
        return sendMessage(window, WM_CLOCKHOOK_PING);
    }

    ZcMailbox mailbox;
    ZcSharedMemory block{kBlockName};
    int answeredPaints = 0; // repaints the companion answered non-zero, a sign of life
    QVector<ZsWindowMessage> received;
    // When set, the attach message is answered with 1.
    bool refuseAttach = false;
    // Set to 0 to make pings go unanswered.
    LResult pingAnswer = kPingAnswer;
    LResult clockLength = 96; // answered to size questions
    // The block as the attach message found it.
    WindowHandle windowAtAttach = 0;
    ZsClockHookHeader headerAtAttach{};

private:
    // Every message is reported as handled. Only attach, size and ping messages set an answer.
    bool handle(const ZsWindowMessage& m, LResult* result)
    {
        received.append(m);
        switch (m.message) {
        case WM_CLOCKHOOK_ATTACH:
            // The attach fails if the companion's block cannot be opened, and is then answered
            // with 1, like a refusal.
            if (refuseAttach || !block.attach()) {
                *result = 1;
                return true;
            }
            windowAtAttach = clockWindow(block.data(), block.size());
            headerAtAttach = header();
            return true;
        case WM_CLOCKHOOK_HSIZE:
        case WM_CLOCKHOOK_VSIZE:
            *result = clockLength;
            return true;
        case WM_CLOCKHOOK_PING:
            *result = pingAnswer;
            return true;
        default:
            return true;
        }
    }
};

// Opening the block by name succeeds only while it exists. Cases use this to check that the
// companion removed it.
bool blockExists()
{
    ZcSharedMemory probe(kBlockName);
    return probe.attach();
}

}

class TstTickrunner : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void attach_data();
    void attach();
    void paintsClicksHoverAndSizes();
    void endRemovesBlockAndWindows_data();
    void endRemovesBlockAndWindows();
    void endsWhenClockStopsAnswering_data();
    void endsWhenClockStopsAnswering();
    void failedStart_data();
    void failedStart();

private:
    void start(const QStringList& arguments);
    bool waitForEnd();

    FakeClock* m_clock = nullptr;
    QProcess* m_process = nullptr;
    // Holds the script and snapshot files of paintsClicksHoverAndSizes.
    QTemporaryDir m_dir;
};

void TstTickrunner::init()
{
    m_clock = new FakeClock;
    QVERIFY(m_clock->mailbox.isValid());
}

void TstTickrunner::cleanup()
{
    // The companion is ended while the clock keeps answering, so it is not stuck waiting on a
    // message.
    if (m_process && m_process->state() != QProcess::NotRunning) {
        m_process->terminate();
        waitForEnd();
    }
    delete m_process;
    m_process = nullptr;
    delete m_clock;
    m_clock = nullptr;
}

void TstTickrunner::start(const QStringList& arguments)
{
    m_process = new QProcess;
    m_process->setProcessChannelMode(QProcess::ForwardedChannels);
    m_process->start(TestSupport::binDir() + "/x64/Tickrunner", arguments);
    QVERIFY(m_process->waitForStarted(10000));
}

// Keeps serving the fake clock while the companion ends.
bool TstTickrunner::waitForEnd()
{
    // Waits in 20 ms steps for up to 10 s. qWait processes events, so the mailbox keeps being
    // served.
    QDeadlineTimer deadline(10000);
    while (m_process->state() != QProcess::NotRunning && !deadline.hasExpired())
        QTest::qWait(20);
    return m_process->state() == QProcess::NotRunning;
}

void TstTickrunner::attach_data()
{
    QTest::addColumn<QString>("edge");
    QTest::addColumn<int>("thickness");
    QTest::addColumn<int>("alignment");

    // With no options, the companion is expected at the bottom edge with a thickness of 40.
    QTest::newRow("bottom by default") << QString() << 40 << int(Qt::AlignBottom);
    QTest::newRow("top") << "top" << 32 << int(Qt::AlignTop);
    QTest::newRow("left") << "left" << 60 << int(Qt::AlignLeft);
    QTest::newRow("right") << "right" << 48 << int(Qt::AlignRight);
}

void TstTickrunner::attach()
{
    QFETCH(QString, edge);
    QFETCH(int, thickness);
    QFETCH(int, alignment);

    // The mailbox handle always goes first, in decimal.
    QStringList arguments{QString::number(m_clock->mailbox.handle())};
    if (!edge.isEmpty())
        arguments << "--edge" << edge << "--thickness" << QString::number(thickness);
    start(arguments);
    QTRY_COMPARE_WITH_TIMEOUT(m_clock->count(WM_CLOCKHOOK_ATTACH), 1, 10000);

    const bool horizontal = alignment == Qt::AlignBottom || alignment == Qt::AlignTop;
    // wParam is 0 for a top or bottom edge and 1 for a left or right one.
    QCOMPARE(m_clock->last(WM_CLOCKHOOK_ATTACH).wParam, WParam(horizontal ? 0 : 1));
    QVERIFY(m_clock->windowAtAttach != 0);
    QCOMPARE(m_clock->windowAtAttach, findWindow("TrayClockWClass"));
    const ZsClockHookHeader& h = m_clock->headerAtAttach;
    // The thickness is written as the clock's height for horizontal edges and as its width for
    // vertical ones.
    QCOMPARE(horizontal ? h.clockHeight : h.clockWidth, thickness);
    // Nothing is ready before any frame is published.
    QCOMPARE(int(h.ready), 0);

    // The first size question forces an answer.
    const unsigned question = horizontal ? WM_CLOCKHOOK_HSIZE : WM_CLOCKHOOK_VSIZE;
    QTRY_COMPARE_WITH_TIMEOUT(m_clock->count(question), 1, 10000);
    // The first question carries 1; later ones carry 0.
    QCOMPARE(m_clock->last(question).wParam, WParam(1));
    QCOMPARE(m_clock->count(horizontal ? WM_CLOCKHOOK_VSIZE : WM_CLOCKHOOK_HSIZE), 0);

    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Qt's bottom() is inclusive: on a 1080-high screen with thickness 40, the strip starts at
    // 1079 - 40 + 1 = 1040.
    QRect expected(screen.left(), screen.bottom() - thickness + 1, screen.width(), thickness);
    if (alignment == Qt::AlignTop)
        expected = QRect(screen.left(), screen.top(), screen.width(), thickness);
    else if (alignment == Qt::AlignLeft)
        expected = QRect(screen.left(), screen.top(), thickness, screen.height());
    else if (alignment == Qt::AlignRight)
        expected = QRect(screen.right() - thickness + 1, screen.top(), thickness, screen.height());
    const ZsTaskbarGeometry taskbar = taskbarGeometry();
    QCOMPARE(taskbar.rect, expected);
    QCOMPARE(int(taskbar.edge), alignment);
}

void TstTickrunner::paintsClicksHoverAndSizes()
{
    const QString snapshot = m_dir.filePath("clock.png");
    QFile script(m_dir.filePath("road.script"));
    QVERIFY(script.open(QIODevice::WriteOnly));
    // Each step waits until its time, counted from the first size answer.
    script.write("# times from the first size answer\n"
                 "1200 snapshot " + snapshot.toLocal8Bit() + "\n"
                 "1300 click right 25 -7\n"
                 "1400 click left\n"
                 "1500 hover on\n"
                 "1600 hover off\n"
                 "1700 thickness 30\n");
    script.close();
    start({QString::number(m_clock->mailbox.handle()), "--script", script.fileName()});
    QTRY_COMPARE_WITH_TIMEOUT(m_clock->count(WM_CLOCKHOOK_HSIZE), 1, 10000);

    // A frame in three bands, with transparent and half-transparent pixels.
    QImage frame(96, 40, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            frame.setPixel(x, y, x % 7 == 0 ? 0u : qPremultiply(qRgba(x * 2, y * 6, 200, x < 48 ? 255 : 128)));
    // The three bands cover 10 + 20 + 10 = 40 rows, the whole frame.
    QCOMPARE(m_clock->publish(frame, {QRect(0, 0, 96, 10), QRect(0, 10, 96, 20), QRect(0, 30, 96, 10)}),
             kPingAnswer);
    QCOMPARE(m_clock->answeredPaints, 3);
    const ZsClockHookHeader h = m_clock->header();
    // The header keeps the last rectangle published, the third band.
    QCOMPARE(QRect(h.left, h.top, h.width, h.height), QRect(0, 30, 96, 10));
    QCOMPARE(h.depth, 32);
    QCOMPARE(h.alpha, 255);
    QCOMPARE(int(h.ready), 1);

    QImage saved;
    QTRY_VERIFY_WITH_TIMEOUT(saved.load(snapshot) && saved.size() == frame.size(), 10000);
    // Both images are converted to one format, because the loaded snapshot's format may differ.
    QCOMPARE(saved.convertToFormat(QImage::Format_ARGB32), frame.convertToFormat(QImage::Format_ARGB32));

    // A press given as a screen point arrives as is, y sign-extended.
    QTRY_COMPARE_WITH_TIMEOUT(m_clock->count(WM_CLOCKHOOK_RBUTTON), 1, 10000);
    const LParam right = m_clock->last(WM_CLOCKHOOK_RBUTTON).lParam;
    // x 25 fills the low 16 bits, and -7 is 0xFFF9 in the next 16.
    QCOMPARE(right, LParam(25 | (0xFFF9ll << 16)));
    QCOMPARE(unpackPoint(right), QPoint(25, -7));

    // A press on the strip arrives at the clock area's centre in screen coordinates.
    QTRY_COMPARE_WITH_TIMEOUT(m_clock->count(WM_CLOCKHOOK_LBUTTON), 1, 10000);
    const QRect strip = taskbarGeometry().rect;
    // The clock area is the strip's rightmost 96 pixels, the size answer. Its centre is 48 in from
    // that area's left and 20 down, half of the 40-pixel thickness.
    QCOMPARE(unpackPoint(m_clock->last(WM_CLOCKHOOK_LBUTTON).lParam),
             QPoint(strip.left() + strip.width() - 96 + 48, strip.top() + 20));

    QTRY_COMPARE_WITH_TIMEOUT(m_clock->count(WM_CLOCKHOOK_HOVER), 2, 10000);
    QVector<WParam> hover;
    for (const ZsWindowMessage& m : qAsConst(m_clock->received))
        if (m.message == WM_CLOCKHOOK_HOVER)
            hover << m.wParam;
    // Hover on, then off, arrive in this order.
    QCOMPARE(hover, QVector<WParam>({1, 0}));

    // A new thickness is written to the block and asked about.
    QTRY_COMPARE_WITH_TIMEOUT(m_clock->count(WM_CLOCKHOOK_HSIZE), 2, 10000);
    QCOMPARE(m_clock->last(WM_CLOCKHOOK_HSIZE).wParam, WParam(0));
    QCOMPARE(m_clock->header().clockHeight, 30);
    // The taskbar geometry follows the new thickness of 30.
    QCOMPARE(taskbarGeometry().rect.height(), 30);

    // So is the taskbar's re-layout.
    const WindowHandle taskbar = findWindow("Shell_TrayWnd");
    QVERIFY(taskbar != 0);
    // Moving and resizing the taskbar window must bring a further horizontal size question.
    sendMessage(taskbar, WM_MOVE);
    sendMessage(taskbar, WM_SIZE);
    QTRY_VERIFY_WITH_TIMEOUT(m_clock->count(WM_CLOCKHOOK_HSIZE) >= 3, 10000);
    QCOMPARE(m_clock->last(WM_CLOCKHOOK_HSIZE).wParam, WParam(0));
    QCOMPARE(m_process->state(), QProcess::Running);
}

void TstTickrunner::endRemovesBlockAndWindows_data()
{
    QTest::addColumn<QString>("windowClass");
    // An empty class ends the companion with terminate. The other rows send WM_CLOSE to the window
    // of that class.
    QTest::newRow("SIGTERM") << QString();
    QTest::newRow("close message to the clock window") << "TrayClockWClass";
    QTest::newRow("close message to the taskbar") << "Shell_TrayWnd";
}

void TstTickrunner::endRemovesBlockAndWindows()
{
    QFETCH(QString, windowClass);

    start({QString::number(m_clock->mailbox.handle())});
    QTRY_COMPARE_WITH_TIMEOUT(m_clock->count(WM_CLOCKHOOK_HSIZE), 1, 10000);
    QVERIFY(blockExists());
    // The companion's taskbar file must exist while it runs and be gone after it ends.
    QVERIFY(QFile::exists(runtimeFolder() + "/taskbar"));

    if (windowClass.isEmpty())
        m_process->terminate();
    else
        sendMessage(findWindow(windowClass), WM_CLOSE);
    QVERIFY(waitForEnd());
    QCOMPARE(m_process->exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_process->exitCode(), 0);
    QVERIFY(!blockExists());
    QCOMPARE(findWindow("TrayClockWClass"), WindowHandle(0));
    QCOMPARE(findWindow("Shell_TrayWnd"), WindowHandle(0));
    QVERIFY(!QFile::exists(runtimeFolder() + "/taskbar"));
}

void TstTickrunner::endsWhenClockStopsAnswering_data()
{
    QTest::addColumn<bool>("windowGone");
    QTest::newRow("clock window gone") << true;
    QTest::newRow("ping not answered") << false;
}

void TstTickrunner::endsWhenClockStopsAnswering()
{
    QFETCH(bool, windowGone);

    // The watch interval is set to 200 so that pings come soon.
    start({QString::number(m_clock->mailbox.handle()), "--watch-interval", "200"});
    QTRY_COMPARE_WITH_TIMEOUT(m_clock->count(WM_CLOCKHOOK_HSIZE), 1, 10000);
    // A quiet clock that answers its pings keeps the companion running.
    QTRY_VERIFY_WITH_TIMEOUT(m_clock->count(WM_CLOCKHOOK_PING) >= 2, 10000);
    QCOMPARE(m_process->state(), QProcess::Running);

    if (windowGone) {
        // Destroying the FakeClock takes its mailbox with it. waitForEnd does not use m_clock, and
        // cleanup deletes the null pointer harmlessly.
        delete m_clock;
        m_clock = nullptr;
    } else {
        // The clock stays, but its ping now answers 0 instead of kPingAnswer.
        m_clock->pingAnswer = 0;
    }
    QVERIFY(waitForEnd());
    QCOMPARE(m_process->exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_process->exitCode(), 0);
    QVERIFY(!blockExists());
}

// How full /dev/shm is: not, no bytes left, no names left.
enum class ZeFull { No, Bytes, Names };
// Registers ZeFull with Qt's meta-type system so that it can serve as a test data column.
Q_DECLARE_METATYPE(ZeFull)

void TstTickrunner::failedStart_data()
{
    QTest::addColumn<QString>("handle");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<bool>("refuse");
    QTest::addColumn<ZeFull>("sharedMemoryFull");
    QTest::addColumn<int>("exitCode");

    // An empty handle means the FakeClock's mailbox. The rows expect exit code 1 for a refused or
    // missing clock, 2 for bad arguments, and kNoRoomExitCode when shared memory has no room.
    QTest::newRow("attach refused") << QString() << QStringList() << true << ZeFull::No << 1;
    // A decimal handle for which this row expects no window.
    QTest::newRow("no such window") << "1023" << QStringList() << false << ZeFull::No << 1;
    QTest::newRow("handle not decimal") << "0x10" << QStringList() << false << ZeFull::No << 2;
    QTest::newRow("unknown edge") << QString() << QStringList{"--edge", "middle"} << false << ZeFull::No << 2;
    QTest::newRow("unreadable script") << QString() << QStringList{"--script", "/nonexistent/road.script"} << false
                                       << ZeFull::No << 2;
    QTest::newRow("/dev/shm full") << QString() << QStringList() << false << ZeFull::Bytes << kNoRoomExitCode;
    QTest::newRow("/dev/shm out of names") << QString() << QStringList() << false << ZeFull::Names
                                           << kNoRoomExitCode;
}

void TstTickrunner::failedStart()
{
    QFETCH(QString, handle);
    QFETCH(QStringList, options);
    QFETCH(bool, refuse);
    QFETCH(ZeFull, sharedMemoryFull);
    QFETCH(int, exitCode);

    const QString shm = QString::fromLatin1(SmallDisk::SharedMemory);
    const SmallDisk::Scope mounted(shm);
    if (sharedMemoryFull != ZeFull::No) {
        SKIP_WITHOUT_SMALL_DISK();
        const bool names = sharedMemoryFull == ZeFull::Names;
        // A 1 MiB disk is mounted over /dev/shm, limited to 16 names for the Names row, then
        // filled.
        QVERIFY(SmallDisk::mount(shm, 1024 * 1024, names ? 16 : 0));
        QVERIFY(names ? SmallDisk::fillNames(shm) : SmallDisk::fill(shm));
    }
    m_clock->refuseAttach = refuse;
    start(QStringList{handle.isEmpty() ? QString::number(m_clock->mailbox.handle()) : handle} + options);
    QVERIFY(waitForEnd());
    QCOMPARE(m_process->exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_process->exitCode(), exitCode);
    QVERIFY(!blockExists());
    QCOMPARE(findWindow("TrayClockWClass"), WindowHandle(0));
    if (sharedMemoryFull != ZeFull::No) {
        // Without room for its block, the companion never sends attach and leaves nothing beside
        // the filler.
        QCOMPARE(m_clock->count(WM_CLOCKHOOK_ATTACH), 0);
        QCOMPARE(SmallDisk::entries(shm), QStringList{"filler"});
    }
}

QTEST_MAIN(TstTickrunner)
#include "tst_tickrunner.moc"
