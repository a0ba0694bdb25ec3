/*
 * Tests the mouse hook: procedures installed into it, events injected directly, events from the
 * test's own Qt window, and, under Xvfb, clicks that a separate hookpeer process reports. Each
 * procedure logs into s_calls with its own index as proc, so the order and number of calls can be
 * checked. The procedures can remove handles by position in s_handles, which lets a test remove
 * procedures while a call is going on. cleanup removes every stored handle, so init can require
 * that no procedure is installed when each test starts.
 */
#include "mousehook.h"
#include "testsupport.h"

#include <QMouseEvent>
#include <QProcess>
#include <QStandardPaths>
#include <QWidget>
#include <QWindow>
#include <QtTest>

using namespace MouseHook;

namespace {

// One logged procedure call; proc is the index the procedure reports for itself, not its handle.
struct Call {
    int proc;
    int code;
    unsigned message;
    QPoint pt;
};

QVector<Call> s_calls;
// Indexed by position so a procedure can remove another one, or itself, while it is being called;
// unused slots stay 0.
HookHandle s_handles[3];

long record(int proc, int code, unsigned message, const ZsMouseRecord* data)
{
    s_calls.append(Call{proc, code, message, data->pt});
    return 0;
}

long recordingProc(int code, unsigned message, const ZsMouseRecord* data)
{
    return record(0, code, message, data);
}

// In removalInsideCallback this runs first, so it removes third before third's turn in the same
// delivery.
long removesThird(int code, unsigned message, const ZsMouseRecord* data)
{
    MouseHook::remove(s_handles[2]);
    return record(0, code, message, data);
}

// Still logs the event it is handling, even though it has just removed its own handle.
long removesItself(int code, unsigned message, const ZsMouseRecord* data)
{
    MouseHook::remove(s_handles[1]);
    return record(1, code, message, data);
}

long third(int code, unsigned message, const ZsMouseRecord* data)
{
    return record(2, code, message, data);
}

// The message codes only, in call order, so whole sequences can be compared.
QVector<unsigned> messages()
{
    QVector<unsigned> result;
    for (const Call& call : qAsConst(s_calls))
        result.append(call.message);
    return result;
}

} // namespace

class TestMouseHook : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void injectedEventsReachEveryProcedure();
    void removalInsideCallback();
    void eventsOfOwnWindows();
    void rawButtonsOnX11();
};

void TestMouseHook::init()
{
    s_calls.clear();
    // Fails if an earlier test left a procedure installed, which would add calls to this test's
    // log.
    QCOMPARE(installedCount(), 0);
}

void TestMouseHook::cleanup()
{
    // Slots may still be 0 here; remove(0) returns false, so this does no harm.
    for (HookHandle& handle : s_handles) {
        remove(handle);
        handle = 0;
    }
}

void TestMouseHook::injectedEventsReachEveryProcedure()
{
    // A null procedure is refused with handle 0.
    QCOMPARE(install(nullptr), HookHandle(0));
    s_handles[0] = install(recordingProc);
    s_handles[1] = install(third);
    QVERIFY(s_handles[0] != 0 && s_handles[1] != 0 && s_handles[0] != s_handles[1]);
    QCOMPARE(installedCount(), 2);

    // Negative and large coordinates pass through unchanged, and the procedures run in install
    // order: recordingProc as 0, then third as 2.
    inject(WM_RBUTTONDOWN, QPoint(-5, 1200));
    QCOMPARE(s_calls.size(), 2);
    for (const Call& call : qAsConst(s_calls)) {
        QCOMPARE(call.code, 0);
        QCOMPARE(call.message, unsigned(WM_RBUTTONDOWN));
        QCOMPARE(call.pt, QPoint(-5, 1200));
    }
    QCOMPARE(s_calls[0].proc, 0);
    QCOMPARE(s_calls[1].proc, 2);

    QVERIFY(remove(s_handles[0]));
    // A handle removes only once, and removing it again returns false.
    QVERIFY(!remove(s_handles[0]));
    QVERIFY(!remove(HookHandle(0)));
    s_calls.clear();
    inject(WM_MOUSEMOVE, QPoint(1, 2));
    QCOMPARE(s_calls.size(), 1);
    QCOMPARE(s_calls[0].proc, 2);
}

void TestMouseHook::removalInsideCallback()
{
    s_handles[0] = install(removesThird);
    s_handles[1] = install(removesItself);
    s_handles[2] = install(third);

    // Trace: removesThird logs 0 and removes third; removesItself logs 1 and removes itself; only
    // removesThird is left, so the count is 1.
    inject(WM_LBUTTONDOWN, QPoint(3, 4));
    // The third was removed by the first before its turn.
    QCOMPARE(s_calls.size(), 2);
    QCOMPARE(s_calls[0].proc, 0);
    QCOMPARE(s_calls[1].proc, 1);
    QCOMPARE(installedCount(), 1);

    s_calls.clear();
    inject(WM_LBUTTONUP, QPoint(3, 4));
    QCOMPARE(s_calls.size(), 1);
    QCOMPARE(s_calls[0].proc, 0);
}

void TestMouseHook::eventsOfOwnWindows()
{
    QWidget widget(nullptr, Qt::FramelessWindowHint);
    widget.setGeometry(100, 200, 200, 100);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    QWindow* window = widget.windowHandle();
    const QPoint local(10, 20);
    const QPoint global = widget.mapToGlobal(local);

    s_handles[0] = install(recordingProc);
    QTest::mouseMove(window, local);
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, local);
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, local);
    QTest::mousePress(window, Qt::RightButton, Qt::NoModifier, local);
    QTest::mouseRelease(window, Qt::RightButton, Qt::NoModifier, local);
    QTest::mousePress(window, Qt::MiddleButton, Qt::NoModifier, local);
    QTest::mouseRelease(window, Qt::MiddleButton, Qt::NoModifier, local);
    // Procedures run from the event loop, after the event's delivery.
    QTRY_COMPARE(messages().size(), 5);
    QCOMPARE(messages(), QVector<unsigned>({WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_RBUTTONDOWN,
                                            WM_RBUTTONUP}));
    // Each point is a global screen position: local (10, 20) mapped through the widget placed at
    // (100, 200).
    for (const Call& call : qAsConst(s_calls))
        QCOMPARE(call.pt, global);

    // Events that a procedure posts itself are no input: no feedback loop.
    s_calls.clear();
    QCoreApplication::postEvent(&widget, new QMouseEvent(QEvent::MouseMove, local, global, Qt::NoButton,
                                                         Qt::NoButton, Qt::NoModifier));
    QCoreApplication::postEvent(&widget, new QMouseEvent(QEvent::MouseButtonPress, local, global,
                                                         Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
    // Gives the event loop time to deliver the posted events before checking that nothing was
    // logged.
    QTest::qWait(50);
    QVERIFY(s_calls.isEmpty());

    // Nothing arrives once removed.
    remove(s_handles[0]);
    // Set to 0 so cleanup does not remove this handle a second time.
    s_handles[0] = 0;
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, local);
    QTest::qWait(50);
    QVERIFY(s_calls.isEmpty());
}

void TestMouseHook::rawButtonsOnX11()
{
    const QString xvfb = QStandardPaths::findExecutable("Xvfb");
    const QString xdotool = QStandardPaths::findExecutable("xdotool");
    if (xvfb.isEmpty() || xdotool.isEmpty())
        QSKIP("Xvfb or xdotool missing");

    QProcess server;
    const QProcessEnvironment environment = TestSupport::startXvfb(server, "800x600x24");
    QVERIFY(environment.contains("DISPLAY"));
    QProcess peer;
    peer.setProcessEnvironment(environment);
    peer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    peer.start(QCoreApplication::applicationDirPath() + "/hookpeer", QStringList());
    // The peer prints "ready" once it is listening; the test waits up to 10 s for it.
    QTRY_VERIFY_WITH_TIMEOUT(peer.canReadLine(), 10000);
    QCOMPARE(peer.readLine().trimmed(), QByteArray("ready"));

    // Runs xdotool on the Xvfb display and succeeds only if it exits with 0 within 10 s.
    auto click = [&](int x, int y, int button) {
        QProcess tool;
        tool.setProcessEnvironment(environment);
        tool.start(xdotool, {"mousemove", QString::number(x), QString::number(y), "click", QString::number(button)});
        return tool.waitForFinished(10000) && tool.exitCode() == 0;
    };
    // Reads up to count lines within 10 s, then waits another 300 ms and keeps any extra lines, so
    // a duplicate report fails the comparison.
    auto lines = [&](int count) {
        QStringList result;
        QElapsedTimer clock;
        clock.start();
        while (result.size() < count && clock.elapsed() < 10000) {
            if (peer.canReadLine())
                result.append(QString::fromLatin1(peer.readLine()).trimmed());
            else
                peer.waitForReadyRead(100);
        }
        peer.waitForReadyRead(300); // nothing more may come
        while (peer.canReadLine())
            result.append(QString::fromLatin1(peer.readLine()).trimmed());
        return result;
    };

    // Outside our window: seen through the raw events of the root window.
    QVERIFY(click(500, 400, 1));
    // Each line is a message code and the x y position; one click must produce exactly these two
    // lines.
    QCOMPARE(lines(2), QStringList({"513 500 400", "514 500 400"}));
    // Inside it: seen once, although both roads report it.
    QVERIFY(click(50, 60, 3));
    QCOMPARE(lines(2), QStringList({"516 50 60", "517 50 60"}));

    peer.closeWriteChannel();
    // The peer is expected to exit once its input is closed.
    QVERIFY(peer.waitForFinished(10000));
    server.terminate();
    QVERIFY(server.waitForFinished(10000));
}

QTEST_MAIN(TestMouseHook)
#include "tst_mousehook.moc"
