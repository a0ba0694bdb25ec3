#include "hourpanewidgetprobe.h"
#include "registry.h"
#include "shellhelpers.h"
#include "builtinnames.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QGuiApplication>
#include <QMenu>
#include <QScopeGuard>
#include <QScreen>
#include <QThread>
#include <QtTest>

using namespace WindowMessages;
using namespace ClockHook;

Q_DECLARE_METATYPE(QVector<QRect>)

// The clock widget's side of the hook protocol, against a hook in this process.
class TstHourpaneWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void attachWithoutBlock();
    void pingWhileDetached();
    void attach_data();
    void attach();
    void sizeQuestion_data();
    void sizeQuestion();
    void firstFrameAtOnce();
    void nextWake_data();
    void nextWake();
    void restingClockSendsOnlyChanges();
    void lateRepaintAnswerNeedsNoPing();
    void rectanglesAreRepainted();
    void nestedSizeQuestion_data();
    void nestedSizeQuestion();
    void wrongPingAnswerRestarts_data();
    void wrongPingAnswerRestarts();
    void lostHookToldOnce_data();
    void lostHookToldOnce();
    void hookEndedByItselfIsRestarted();
    void clockWindowMustBeLive_data();
    void clockWindowMustBeLive();
    void mergeDirtyRects_data();
    void mergeDirtyRects();
    void joinCloseRects_data();
    void joinCloseRects();
    void goneHookCaughtAtOnce();
    void tallRectangleInBands_data();
    void tallRectangleInBands();
    void hoverLight();
    void clicks();
    void contextMenuBesideTheStrip_data();
    void contextMenuBesideTheStrip();
    void contextMenuChangeDrawsAFrame();
    void noSizeIsPublishedWithoutASkin();
    void ownSkinGoesWithTheWidget();
    void hookIgnoringTerminateIsKilled();

private:
    // Attaches the widget horizontally at the height and holds its timer.
    void attachAt(int height);

    ZcHourpaneWidget* m_clock = nullptr;
    FakeHook* m_hook = nullptr;
    ZcHourpaneSkin* m_skin = nullptr;
};

void TstHourpaneWidget::initTestCase()
{
    HourpaneTest::prepare();
    m_skin = HourpaneTest::makeSkin();
}

void TstHourpaneWidget::init()
{
    m_clock = HourpaneWidgetProbe::create();
    QVERIFY(m_clock->nativeHandle() != 0);
    m_clock->setSkin(m_skin);
    m_hook = new FakeHook;
    m_hook->clock = m_clock;
}

void TstHourpaneWidget::cleanup()
{
    ZcTimeSource::setFixed(HourpaneTest::fixedTime());
    HourpaneWidgetProbe::destroy(m_clock);
    m_clock = nullptr;
    delete m_hook;
    m_hook = nullptr;
}

void TstHourpaneWidget::attachAt(int height)
{
    QVERIFY(m_hook->create(height));
    QCOMPARE(m_hook->attach(m_clock), LResult(0));
    QVERIFY(m_clock->isAttached());
    HourpaneWidgetProbe::holdTimer(m_clock);
}

void TstHourpaneWidget::attachWithoutBlock()
{
    QCOMPARE(m_hook->attach(m_clock), LResult(1));
    QVERIFY(!m_clock->isAttached());
    // Detached, the other messages do nothing.
    QCOMPARE(sendMessage(m_clock->nativeHandle(), WM_CLOCKHOOK_HSIZE, 1), LResult(0));
    QCOMPARE(sendMessage(m_clock->nativeHandle(), WM_CLOCKHOOK_HOVER, 1), LResult(0));
    QVERIFY(!m_clock->hover());
    // Unknown messages are left alone (answered 0 by the mailbox).
    QCOMPARE(sendMessage(m_clock->nativeHandle(), WM_USER + 1), LResult(0));
}

void TstHourpaneWidget::pingWhileDetached()
{
    QCOMPARE(sendMessage(m_clock->nativeHandle(), WM_CLOCKHOOK_PING), kPingAnswer);
    attachAt(40);
    QCOMPARE(sendMessage(m_clock->nativeHandle(), WM_CLOCKHOOK_PING), kPingAnswer);
}

void TstHourpaneWidget::attach_data()
{
    QTest::addColumn<WParam>("wParam");
    QTest::addColumn<int>("clockHeight");
    QTest::addColumn<int>("clockWidth");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("length"); // the instance's height (horizontal) or width (vertical)

    QTest::newRow("horizontal, 30 high") << WParam(0) << 30 << 0 << 1 << 30;
    QTest::newRow("horizontal, 40 high") << WParam(0) << 40 << 0 << 1 << 40;
    QTest::newRow("vertical, 90 wide") << WParam(1) << 0 << 90 << 2 << 90;
    // Thickness outside 1..4096 is not taken: the first height (38) stays.
    QTest::newRow("height 0") << WParam(0) << 0 << 0 << 1 << 38;
    QTest::newRow("height -5") << WParam(0) << -5 << 0 << 1 << 38;
    QTest::newRow("height 5000") << WParam(0) << 5000 << 0 << 1 << 38;
}

void TstHourpaneWidget::attach()
{
    QFETCH(WParam, wParam);
    QFETCH(int, clockHeight);
    QFETCH(int, clockWidth);
    QFETCH(int, orientation);
    QFETCH(int, length);

    QSignalSpy widthSpy(m_clock, &ZcHourpaneWidget::clockWidthUpdated);
    QSignalSpy heightSpy(m_clock, &ZcHourpaneWidget::clockHeightUpdated);
    QVERIFY(m_hook->create(clockHeight, clockWidth));
    QCOMPARE(m_hook->attach(m_clock, wParam), LResult(0));
    QVERIFY(m_clock->isAttached());

    ZcHourpaneSkinInstance* options = m_clock->skinInstance();
    QCOMPARE(options->orientation(), orientation);
    QCOMPARE(orientation == 1 ? options->height() : options->width(), length);
    const QSize size = m_clock->clockSize();
    QCOMPARE(orientation == 1 ? size.height() : size.width(), length);
    QVERIFY(size.width() > 0 && size.height() > 0);
    QCOMPARE(m_clock->frame().size(), size);
    QCOMPARE(m_clock->frame().format(), QImage::Format_ARGB32_Premultiplied);

    // The clock's size is in the block, the taskbar was laid out again and
    // nothing was drawn yet.
    const ZsClockHookHeader h = m_hook->header();
    QCOMPARE(QSize(h.clockWidth, h.clockHeight), size);
    QCOMPARE(m_hook->relayouts, 2);
    QCOMPARE(widthSpy.count(), h.clockWidth != clockWidth ? 1 : 0);
    QCOMPARE(heightSpy.count(), h.clockHeight != clockHeight ? 1 : 0);
    QVERIFY(m_hook->events.isEmpty());
}

void TstHourpaneWidget::sizeQuestion_data()
{
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<WParam>("wParam");
    QTest::addColumn<int>("thickness"); // written by the hook before asking
    QTest::addColumn<bool>("answered"); // a size, a new measure and a frame

    QTest::newRow("same height") << true << WParam(0) << 40 << false;
    QTest::newRow("same height, forced") << true << WParam(1) << 40 << true;
    QTest::newRow("height 0") << true << WParam(0) << 0 << false;
    QTest::newRow("height 5000") << true << WParam(0) << 5000 << false;
    QTest::newRow("height 5000, forced") << true << WParam(1) << 5000 << true;
    QTest::newRow("new height") << true << WParam(0) << 30 << true;
    QTest::newRow("vertical, new width") << false << WParam(0) << 100 << true;
}

void TstHourpaneWidget::sizeQuestion()
{
    QFETCH(bool, horizontal);
    QFETCH(WParam, wParam);
    QFETCH(int, thickness);
    QFETCH(bool, answered);

    attachAt(40);
    const QSize before = m_clock->clockSize();
    if (horizontal)
        m_hook->setThickness(thickness, before.width());
    else
        m_hook->setThickness(before.height(), thickness);
    m_hook->relayouts = 0;

    const LResult answer =
        sendMessage(m_clock->nativeHandle(), horizontal ? WM_CLOCKHOOK_HSIZE : WM_CLOCKHOOK_VSIZE, wParam);
    const QSize after = m_clock->clockSize();
    const bool known = thickness >= 1 && thickness <= 4096;
    if (!answered) {
        QCOMPARE(answer, LResult(0));
        QCOMPARE(after, before);
        QVERIFY(m_hook->events.isEmpty());
        return;
    }
    QCOMPARE(answer, LResult(horizontal ? after.width() : after.height()));
    ZcHourpaneSkinInstance* options = m_clock->skinInstance();
    QCOMPARE(options->orientation(), horizontal ? 1 : 2);
    QCOMPARE(horizontal ? after.height() : after.width(), known ? thickness : 40);
    QCOMPARE(m_clock->frame().size(), after);
    // The size stands in the block again and a frame was drawn at once.
    const ZsClockHookHeader h = m_hook->header();
    QCOMPARE(QSize(h.clockWidth, h.clockHeight), after);
    QVERIFY(m_hook->count(WM_PAINT) > 0);
    QCOMPARE(m_hook->picture, m_clock->frame());
}

// The hook's attach draws the first frame at once, not a frame interval later.
void TstHourpaneWidget::firstFrameAtOnce()
{
    QVERIFY(m_hook->create(40));
    QCOMPARE(m_hook->attach(m_clock), LResult(0));
    QTimer& timer = HourpaneWidgetProbe::clockTimer(m_clock);
    QVERIFY(timer.isActive());
    QVERIFY(timer.isSingleShot());
    QCOMPARE(timer.timerType(), Qt::PreciseTimer);
    QCOMPARE(timer.interval(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(m_hook->count(WM_PAINT) > 0, 200);
    QCOMPARE(m_hook->picture, m_clock->frame());
    // Then it waits for the next second.
    QVERIFY(timer.isActive());
    QVERIFY(timer.interval() <= 1000);
}

void TstHourpaneWidget::nextWake_data()
{
    QTest::addColumn<bool>("seconds");
    QTest::addColumn<bool>("blinking");
    QTest::addColumn<int>("effect");
    QTest::addColumn<bool>("underwater");
    QTest::addColumn<int>("msec"); // of the time of the frame
    QTest::addColumn<int>("wake"); // ms to the next wake; 0: the liveness ping's, about a second

    QTest::newRow("seconds") << true << false << 0 << false << 300 << 700;
    QTest::newRow("blinking, shown") << true << true << 0 << false << 300 << 201;
    QTest::newRow("blinking, hidden") << true << true << 0 << false << 700 << 300;
    QTest::newRow("blinking, minutes") << false << true << 0 << false << 100 << 401;
    QTest::newRow("animation") << true << false << 2 << false << 300 << 40;
    QTest::newRow("underwater") << false << false << 0 << true << 300 << 40;
    QTest::newRow("minutes: the ping comes first") << false << false << 0 << false << 300 << 0;
}

// After a frame the timer wakes at the next step of the picture.
void TstHourpaneWidget::nextWake()
{
    QFETCH(bool, seconds);
    QFETCH(bool, blinking);
    QFETCH(int, effect);
    QFETCH(bool, underwater);
    QFETCH(int, msec);
    QFETCH(int, wake);

    attachAt(40);
    ZcHourpaneSkinInstance* options = m_clock->skinInstance();
    options->setShowSeconds(seconds);
    options->setBlinkingTimeSeparator(blinking);
    options->setAnimationEffect(effect);
    options->setUnderwaterEffect(underwater);
    ZcTimeSource::setFixed(QDateTime(QDate(2024, 5, 17), QTime(10, 8, 42, msec)));
    m_clock->updateSkinWidth();
    QVERIFY(m_hook->count(WM_PAINT) > 0);

    const int next = HourpaneWidgetProbe::nextWakeIn(m_clock);
    if (wake > 0)
        QCOMPARE(next, wake);
    else
        QVERIFY2(next > 900 && next <= 1000, qPrintable(QString::number(next)));
    options->setAnimationEffect(0);
    options->setUnderwaterEffect(false);
    options->setBlinkingTimeSeparator(false);
    options->setShowSeconds(true);
}

// At rest a wake draws only when the picture can have changed, publishes only
// the pixels that changed, and otherwise sends at most the ping of a second.
// A hook that answers a repaint a little late, as the companion process may
// on a busy machine: the repaint on its way stands for the liveness ping,
// and its answer is read at the next wake.
void TstHourpaneWidget::lateRepaintAnswerNeedsNoPing()
{
    QThread thread;
    thread.start();
    QObject* context = new QObject;
    context->moveToThread(&thread);
    QAtomicInt pings;
    QAtomicInt paintDelayMs;
    ZcMailbox* late = nullptr;
    QMetaObject::invokeMethod(
        context,
        [&] {
            late = new ZcMailbox(QStringLiteral("TrayClockWClass"));
            late->setHandler([&](const ZsWindowMessage& m, LResult* result) {
                if (m.message == WM_CLOCKHOOK_PING) {
                    pings.ref();
                    *result = kPingAnswer;
                    return true;
                }
                if (m.message != WM_PAINT)
                    return false;
                QThread::msleep(ulong(paintDelayMs.loadAcquire()));
                *result = 1;
                return true;
            });
        },
        Qt::BlockingQueuedConnection);
    const auto stopHook = qScopeGuard([&] {
        QMetaObject::invokeMethod(context, [&] { delete late; }, Qt::BlockingQueuedConnection);
        context->deleteLater();
        thread.quit();
        thread.wait();
    });

    attachAt(40);
    m_hook->setWindowInBlock(late->handle());
    // A repaint answered at once, read at the next wake: the hook was heard.
    ZcTimeSource::advance(1000);
    HourpaneWidgetProbe::frameTick(m_clock);
    QTest::qWait(50);
    HourpaneWidgetProbe::wake(m_clock);
    QVERIFY(m_clock->isAttached());

    // A second later the next repaint is answered late: no ping behind it.
    QTest::qWait(1000);
    pings.storeRelease(0);
    paintDelayMs.storeRelease(200);
    ZcTimeSource::advance(1000);
    HourpaneWidgetProbe::frameTick(m_clock);
    QCOMPARE(pings.loadAcquire(), 0);
    QTest::qWait(300);
    HourpaneWidgetProbe::wake(m_clock);
    QCOMPARE(pings.loadAcquire(), 0);
    QVERIFY(m_clock->isAttached());
}

void TstHourpaneWidget::restingClockSendsOnlyChanges()
{
    attachAt(40);
    ZcHourpaneSkinInstance* options = m_clock->skinInstance();
    options->setShowSeconds(false);
    ZcTimeSource::setFixed(QDateTime(QDate(2024, 5, 17), QTime(10, 8, 42)));
    m_clock->updateSkinWidth();
    QCOMPARE(m_hook->picture, m_clock->frame());

    // Within the minute: nothing while the hook heard from the clock lately,
    // then the ping alone.
    m_hook->events.clear();
    ZcTimeSource::advance(1000);
    HourpaneWidgetProbe::wake(m_clock);
    QVERIFY(m_hook->events.isEmpty());
    HourpaneWidgetProbe::ageAnswer(m_clock);
    HourpaneWidgetProbe::wake(m_clock);
    QCOMPARE(m_hook->events.size(), 1);
    QCOMPARE(m_hook->events.at(0).message, unsigned(WM_CLOCKHOOK_PING));

    // A frame whose pixels did not change sends nothing.
    m_hook->events.clear();
    HourpaneWidgetProbe::frameTick(m_clock);
    QVERIFY(m_hook->events.isEmpty());

    // The next minute: only the changed digits, and the answered repaint
    // stands for the ping.
    ZcTimeSource::setFixed(QDateTime(QDate(2024, 5, 17), QTime(10, 9, 0, 2)));
    HourpaneWidgetProbe::wake(m_clock);
    const QVector<QRect> painted = m_hook->paintedRects();
    QVERIFY(!painted.isEmpty());
    QCOMPARE(m_hook->count(WM_CLOCKHOOK_PING), 0);
    int area = 0;
    for (const QRect& r : painted)
        area += r.width() * r.height();
    QVERIFY2(area * 8 < m_clock->frame().width() * m_clock->frame().height(), "a small part of the clock");
    QCOMPARE(m_hook->picture, m_clock->frame());

    // A clock jump shows at the next wake.
    m_hook->events.clear();
    ZcTimeSource::setFixed(QDateTime(QDate(2024, 5, 18), QTime(15, 42, 0, 500)));
    HourpaneWidgetProbe::wake(m_clock);
    QVERIFY(m_hook->count(WM_PAINT) > 0);
    QCOMPARE(m_hook->picture, m_clock->frame());
    options->setShowSeconds(true);
}

void TstHourpaneWidget::rectanglesAreRepainted()
{
    attachAt(40);
    QImage& frame = HourpaneWidgetProbe::frame(m_clock);
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            frame.setPixel(x, y, qPremultiply(qRgba(x * 3, y * 5, 77, x % 3 ? 255 : 100)));
    const QVector<QRect> rects{QRect(0, 0, 10, 10), QRect(20, 5, 7, 30), QRect(frame.width() - 4, 0, 4, 40)};
    HourpaneWidgetProbe::publish(m_clock, rects);

    // The repaints were answered: no ping is needed.
    QCOMPARE(m_hook->events.size(), 3);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(m_hook->events.at(i).message, unsigned(WM_PAINT));
        QCOMPARE(m_hook->events.at(i).rect, rects.at(i));
        QVERIFY(m_hook->events.at(i).pixelsMatch);
    }
    const ZsClockHookHeader h = m_hook->header();
    QCOMPARE(h.depth, 32);
    QCOMPARE(h.alpha, 255);
    QCOMPARE(int(h.ready), 1);

    // No rectangle: nothing is sent.
    m_hook->events.clear();
    HourpaneWidgetProbe::publish(m_clock, {});
    QVERIFY(m_hook->events.isEmpty());
}

void TstHourpaneWidget::nestedSizeQuestion_data()
{
    QTest::addColumn<int>("newHeight");
    QTest::addColumn<bool>("outerGoesOn");

    // The frame was replaced by one of another size: the rest is dropped.
    QTest::newRow("new size") << 30 << false;
    // The same size: the frame in progress is still the clock's picture.
    QTest::newRow("same size") << 40 << true;
}

void TstHourpaneWidget::nestedSizeQuestion()
{
    QFETCH(int, newHeight);
    QFETCH(bool, outerGoesOn);

    attachAt(40);
    const QSize before = m_clock->clockSize();
    const QVector<QRect> outer{QRect(0, 0, 5, 5), QRect(10, 0, 5, 5), QRect(20, 0, 5, 5)};
    LResult nestedAnswer = -1;
    m_hook->onPaint = [&](int index) {
        if (index != 0)
            return;
        m_hook->setThickness(newHeight, before.width());
        nestedAnswer = sendMessage(m_clock->nativeHandle(), WM_CLOCKHOOK_HSIZE, 1);
    };
    HourpaneWidgetProbe::publish(m_clock, outer);
    m_hook->onPaint = nullptr;

    QCOMPARE(nestedAnswer, LResult(m_clock->clockSize().width()));
    QCOMPARE(m_clock->clockSize().height(), newHeight);
    const QVector<QRect> painted = m_hook->paintedRects();
    QCOMPARE(painted.first(), outer.at(0));
    // The nested frame published its own rectangles, answered: no ping.
    QVERIFY(painted.size() > 1);
    QCOMPARE(m_hook->count(WM_CLOCKHOOK_PING), 0);
    QCOMPARE(painted.contains(outer.at(1)), outerGoesOn);
    QCOMPARE(painted.contains(outer.at(2)), outerGoesOn);
    if (outerGoesOn)
        QCOMPARE(painted.mid(painted.size() - 2), outer.mid(1));
    for (const FakeHook::ZsEvent& e : qAsConst(m_hook->events))
        if (e.message == WM_PAINT)
            QVERIFY(e.pixelsMatch);
}

void TstHourpaneWidget::wrongPingAnswerRestarts_data()
{
    QTest::addColumn<LResult>("answer");
    QTest::addColumn<bool>("windowGone");

    QTest::newRow("answer 0") << LResult(0) << false;
    QTest::newRow("answer 776") << LResult(776) << false;
    QTest::newRow("window gone") << kPingAnswer << true;
}

void TstHourpaneWidget::wrongPingAnswerRestarts()
{
    QFETCH(LResult, answer);
    QFETCH(bool, windowGone);

    // A hook whose repaints tell nothing: the pings keep it.
    m_hook->paintAnswer = 0;
    attachAt(40);
    HourpaneWidgetProbe::frameTick(m_clock);
    QCOMPARE(m_hook->count(WM_CLOCKHOOK_PING), 1);
    QVERIFY(m_clock->isAttached());
    QVERIFY(!HourpaneWidgetProbe::restoreTimer(m_clock).isActive());

    m_hook->pingAnswer = answer;
    if (windowGone)
        m_hook->setWindowInBlock(0x7fff0001);
    HourpaneWidgetProbe::ageAnswer(m_clock);
    HourpaneWidgetProbe::frameTick(m_clock);
    QVERIFY(!m_clock->isAttached());
    QTimer& restore = HourpaneWidgetProbe::restoreTimer(m_clock);
    QVERIFY(restore.isActive());
    QCOMPARE(restore.interval(), 1000);
    QVERIFY(!restore.isSingleShot());

    // Detached, a tick draws nothing.
    const int events = m_hook->events.size();
    HourpaneWidgetProbe::frameTick(m_clock);
    QCOMPARE(m_hook->events.size(), events);

    // A second later the hook is started again: its folder is written first
    // (the hook process itself does not exist beside this test).
    const QString key = BuiltinNames::registryKey();
    Registry::removeValue(Registry::CurrentUser, key, "hookpath");
    QTRY_VERIFY_WITH_TIMEOUT(Registry::contains(Registry::CurrentUser, key, "hookpath"), 3000);
    QString expected = QCoreApplication::applicationDirPath() + "/x64";
    expected.replace('/', '\\');
    QCOMPARE(Registry::value(Registry::CurrentUser, key, "hookpath").toString(), expected);
    QVERIFY(restore.isActive());

    // The hook's attach ends the restoring.
    m_hook->setWindowInBlock(m_hook->window.handle());
    m_hook->pingAnswer = kPingAnswer;
    QCOMPARE(m_hook->attach(m_clock), LResult(0));
    QVERIFY(!restore.isActive());
}

void TstHourpaneWidget::lostHookToldOnce_data()
{
    QTest::addColumn<QByteArray>("script"); // none: the program is gone
    QTest::addColumn<int>("toldAt");        // the attempt that tells the loss

    QTest::newRow("program gone") << QByteArray() << 5;
    QTest::newRow("ends at once") << QByteArray("#!/bin/sh\nexit 1\n") << 5;
    // Each started one gets ten attempts to attach, then is ended.
    QTest::newRow("never attaches") << QByteArray("#!/bin/sh\nexec sleep 600\n") << 11;
}

// A hook lost after the start that cannot be started again is told once as
// one that could not start, however long the attempts go on; its return is
// told once, and a new loss is told again.
void TstHourpaneWidget::lostHookToldOnce()
{
    QFETCH(QByteArray, script);
    QFETCH(int, toldAt);

    QTemporaryDir dir;
    const QString hook = dir.filePath("hook");
    if (!script.isEmpty()) {
        QFile file(hook);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(script) == script.size());
        file.close();
        QVERIFY(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    }
    ZcHourpaneWidget::setHookProgram(hook);
    const auto plain = qScopeGuard([] { ZcHourpaneWidget::setHookProgram(QString()); });
    QProcess& process = HourpaneWidgetProbe::process(m_clock);
    QSignalSpy failed(m_clock, &ZcHourpaneWidget::startFailed);
    QSignalSpy returned(m_clock, &ZcHourpaneWidget::clockReturned);
    const auto lose = [&] {
        m_hook->setWindowInBlock(0x7fff0001);
        HourpaneWidgetProbe::ageAnswer(m_clock);
        HourpaneWidgetProbe::frameTick(m_clock);
        QVERIFY(!m_clock->isAttached());
    };
    // The attempts of the restore timer, each waiting for a hook that ends at once.
    const auto attempts = [&](int count) {
        for (int i = 0; i < count; ++i) {
            HourpaneWidgetProbe::restoreTick(m_clock);
            if (script.startsWith("#!/bin/sh\nexit"))
                process.waitForFinished(30000);
        }
    };

    attachAt(40);
    lose();
    attempts(toldAt - 1);
    QCOMPARE(failed.count(), 0);
    attempts(1);
    QCOMPARE(failed.count(), 1);
    attempts(25);
    QCOMPARE(failed.count(), 1);
    QVERIFY(HourpaneWidgetProbe::restoreTimer(m_clock).isActive());
    QCOMPARE(returned.count(), 0);

    m_hook->setWindowInBlock(m_hook->window.handle());
    QCOMPARE(m_hook->attach(m_clock), LResult(0));
    QCOMPARE(returned.count(), 1);
    QVERIFY(!HourpaneWidgetProbe::restoreTimer(m_clock).isActive());

    ZcHourpaneWidget::setHookProgram(dir.filePath("gone"));
    lose();
    attempts(5);
    QCOMPARE(failed.count(), 2);
    QCOMPARE(returned.count(), 1);
}

// A hook that ends by itself, before or after its attach, is started again.
void TstHourpaneWidget::hookEndedByItselfIsRestarted()
{
    QTemporaryDir dir;
    const QString hook = dir.filePath("hook");
    QFile file(hook);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write("#!/bin/sh\nexit 1\n") > 0);
    file.close();
    QVERIFY(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    ZcHourpaneWidget::setHookProgram(hook);
    const auto plain = qScopeGuard([] { ZcHourpaneWidget::setHookProgram(QString()); });
    QProcess& process = HourpaneWidgetProbe::process(m_clock);

    QVERIFY(m_clock->startClock());
    QVERIFY(process.waitForFinished(30000));
    QTimer& restore = HourpaneWidgetProbe::restoreTimer(m_clock);
    QVERIFY(restore.isActive());

    attachAt(40);
    QVERIFY(!restore.isActive());
    QVERIFY(m_clock->startClock());
    QVERIFY(process.waitForFinished(30000));
    QVERIFY(!m_clock->isAttached());
    QVERIFY(restore.isActive());
}

void TstHourpaneWidget::clockWindowMustBeLive_data()
{
    QTest::addColumn<int>("window");
    QTest::newRow("no window") << 0;
    QTest::newRow("no such window") << 1;
    QTest::newRow("the clock widget itself") << 2;
}

void TstHourpaneWidget::clockWindowMustBeLive()
{
    QFETCH(int, window);

    attachAt(40);
    const WindowHandle handles[] = {0, WindowHandle((99999u << 10) | 5), m_clock->nativeHandle()};
    m_hook->setWindowInBlock(handles[window]);
    HourpaneWidgetProbe::frameTick(m_clock);
    QVERIFY(m_hook->events.isEmpty());
    QVERIFY(!m_clock->isAttached());
    QVERIFY(HourpaneWidgetProbe::restoreTimer(m_clock).isActive());
}

void TstHourpaneWidget::mergeDirtyRects_data()
{
    QTest::addColumn<QVector<QRect>>("input");
    QTest::addColumn<QVector<QRect>>("merged");

    const QRect a(0, 0, 100, 40);
    const QRect b(10, 10, 5, 5);
    const QRect c(200, 0, 10, 10);
    const QRect overlap(90, 30, 30, 30);
    const QRect edge(0, 0, 100, 1); // on A's border, inside it

    QTest::newRow("[A, B in A]") << QVector<QRect>{a, b} << QVector<QRect>{a};
    QTest::newRow("[B in A, A]") << QVector<QRect>{b, a} << QVector<QRect>{a};
    QTest::newRow("[A, A]") << QVector<QRect>{a, a} << QVector<QRect>{a};
    QTest::newRow("[A, null]") << QVector<QRect>{a, QRect()} << QVector<QRect>{a};
    QTest::newRow("[null, A]") << QVector<QRect>{QRect(), a} << QVector<QRect>{a};
    QTest::newRow("[null]: one stays as it is") << QVector<QRect>{QRect()} << QVector<QRect>{QRect()};
    QTest::newRow("[null, null]") << QVector<QRect>{QRect(), QRect()} << QVector<QRect>{};
    QTest::newRow("empty") << QVector<QRect>{} << QVector<QRect>{};
    QTest::newRow("disjoint stay in order") << QVector<QRect>{c, a} << QVector<QRect>{c, a};
    QTest::newRow("overlapping stay") << QVector<QRect>{a, overlap} << QVector<QRect>{a, overlap};
    QTest::newRow("border included") << QVector<QRect>{edge, a} << QVector<QRect>{a};
    QTest::newRow("[B, C, A, B]") << QVector<QRect>{b, c, a, b} << QVector<QRect>{c, a};
    QTest::newRow("[A, B, A]: the first A stays") << QVector<QRect>{a, b, a} << QVector<QRect>{a};
}

void TstHourpaneWidget::mergeDirtyRects()
{
    QFETCH(QVector<QRect>, input);
    QFETCH(QVector<QRect>, merged);

    ZcHourpaneWidget::mergeDirtyRects(input);
    QCOMPARE(input, merged);
}

void TstHourpaneWidget::joinCloseRects_data()
{
    QTest::addColumn<QVector<QRect>>("input");
    QTest::addColumn<QVector<QRect>>("joined");

    const QRect tens(40, 10, 8, 14);
    const QRect ones(49, 10, 8, 14);
    const QRect far(2, 0, 3, 40);
    QTest::newRow("neighbouring digits") << QVector<QRect>{tens, ones} << QVector<QRect>{QRect(40, 10, 17, 14)};
    QTest::newRow("far apart stay") << QVector<QRect>{far, ones} << QVector<QRect>{far, ones};
    QTest::newRow("one stays") << QVector<QRect>{far} << QVector<QRect>{far};
    QTest::newRow("empty") << QVector<QRect>{} << QVector<QRect>{};
}

void TstHourpaneWidget::joinCloseRects()
{
    QFETCH(QVector<QRect>, input);
    QFETCH(QVector<QRect>, joined);

    ZcHourpaneWidget::joinCloseRects(input);
    QCOMPARE(input, joined);
}

// Repaints are not waited for; one that cannot be delivered makes the clock
// ping at once, and the hook that is gone is started again a second later.
void TstHourpaneWidget::goneHookCaughtAtOnce()
{
    attachAt(40);
    HourpaneWidgetProbe::frameTick(m_clock);
    QVERIFY(m_clock->isAttached());
    m_hook->events.clear();
    m_hook->setWindowInBlock(0x7fff0001);
    ZcTimeSource::advance(1000);
    HourpaneWidgetProbe::wake(m_clock);
    QVERIFY(!m_clock->isAttached());
    QVERIFY(HourpaneWidgetProbe::restoreTimer(m_clock).isActive());
    QVERIFY(m_hook->events.isEmpty());
}

void TstHourpaneWidget::tallRectangleInBands_data()
{
    QTest::addColumn<QSize>("frameSize");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QVector<QRect>>("bands");

    // 4096 * 4 bytes a row: 512 rows fit the pixel area.
    QTest::newRow("4096 x 600") << QSize(4096, 600) << QRect(0, 0, 4096, 600)
                                << QVector<QRect>{QRect(0, 0, 4096, 512), QRect(0, 512, 4096, 88)};
    QTest::newRow("exactly two bands") << QSize(4096, 1100) << QRect(0, 76, 4096, 1024)
                                       << QVector<QRect>{QRect(0, 76, 4096, 512), QRect(0, 588, 4096, 512)};
    QTest::newRow("fits as it is") << QSize(4096, 600) << QRect(0, 0, 4096, 512)
                                   << QVector<QRect>{QRect(0, 0, 4096, 512)};
    // Outside the frame is nothing to publish.
    QTest::newRow("clipped to the frame") << QSize(100, 40) << QRect(-10, -10, 30, 100)
                                          << QVector<QRect>{QRect(0, 0, 20, 40)};
    QTest::newRow("outside the frame") << QSize(100, 40) << QRect(100, 0, 10, 10) << QVector<QRect>{};
}

void TstHourpaneWidget::tallRectangleInBands()
{
    QFETCH(QSize, frameSize);
    QFETCH(QRect, rect);
    QFETCH(QVector<QRect>, bands);

    attachAt(40);
    QImage& frame = HourpaneWidgetProbe::frame(m_clock);
    frame = QImage(frameSize, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < frame.height(); ++y) {
        quint32* line = reinterpret_cast<quint32*>(frame.scanLine(y));
        for (int x = 0; x < frame.width(); ++x)
            line[x] = 0xff000000u | quint32(x * 7919 + y * 104729);
    }
    const WindowHandle window = m_hook->windowInBlock();
    HourpaneWidgetProbe::publish(m_clock, {rect});

    QCOMPARE(m_hook->paintedRects(), bands);
    for (const FakeHook::ZsEvent& e : qAsConst(m_hook->events))
        if (e.message == WM_PAINT)
            QVERIFY(e.pixelsMatch);
    // Nothing was written over the clock window's handle.
    QCOMPARE(m_hook->windowInBlock(), window);
    QCOMPARE(m_hook->count(WM_CLOCKHOOK_PING), 0);
}

void TstHourpaneWidget::hoverLight()
{
    attachAt(40);
    HourpaneWidgetProbe::frameTick(m_clock);
    const QSize size = m_clock->clockSize();
    const QImage light(QStringLiteral(":/Images/Light.png"));
    QVERIFY(!light.isNull());
    const QVector<QRect> lightRects{QRect(2, 0, 3, size.height()), QRect(size.width() - 4, 0, 3, size.height()),
                                    QRect((size.width() - light.width()) / 2, size.height() - light.height(),
                                          light.width(), light.height())};
    // The repainted rectangles of one frame; each lies in a place of the light.
    auto framePainted = [&] {
        m_hook->events.clear();
        HourpaneWidgetProbe::frameTick(m_clock);
        const QVector<QRect> painted = m_hook->paintedRects();
        for (const QRect& r : painted) {
            bool inLight = false;
            for (const QRect& place : lightRects)
                inLight = inLight || place.contains(r);
            if (!inLight)
                return QVector<QRect>{QRect()};
        }
        return painted;
    };
    QCOMPARE(framePainted(), QVector<QRect>{});

    QCOMPARE(sendMessage(m_clock->nativeHandle(), WM_CLOCKHOOK_HOVER, 1), LResult(0));
    QVERIFY(m_clock->hover());
    const QImage unlit = m_clock->frame();
    QVERIFY(!framePainted().isEmpty());
    QVERIFY(m_clock->frame() != unlit);
    QCOMPARE(m_hook->picture, m_clock->frame());
    QCOMPARE(framePainted(), QVector<QRect>{}); // while it stays on, nothing changes

    QCOMPARE(sendMessage(m_clock->nativeHandle(), WM_CLOCKHOOK_HOVER, 0), LResult(0));
    QVERIFY(!m_clock->hover());
    QVERIFY(!framePainted().isEmpty()); // once, without the light
    QCOMPARE(m_clock->frame(), unlit);
    QCOMPARE(m_hook->picture, unlit);
    QCOMPARE(framePainted(), QVector<QRect>{});
}

void TstHourpaneWidget::clicks()
{
    QMenu menu;
    menu.addAction(QStringLiteral("Exit"));
    QWidget popup;
    m_clock->setContextMenu(&menu);
    m_clock->setPopup(&popup);

    // Detached, clicks are ignored.
    sendMessage(m_clock->nativeHandle(), WM_CLOCKHOOK_RBUTTON, 0, packPoint(QPoint(100, 100)));
    sendMessage(m_clock->nativeHandle(), WM_CLOCKHOOK_LBUTTON, 0, packPoint(QPoint(100, 100)));
    QVERIFY(!menu.isVisible());
    QVERIFY(!popup.isVisible());

    attachAt(40);
    // A point left of and above the screen: both coordinates are signed.
    QCOMPARE(sendMessage(m_clock->nativeHandle(), WM_CLOCKHOOK_RBUTTON, 0, packPoint(QPoint(-7, -9))),
             LResult(0));
    QVERIFY(menu.isVisible());
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QVERIFY2(menu.pos().x() < screen.center().x() && menu.pos().y() < screen.center().y(),
             qPrintable(QStringLiteral("menu at %1, %2").arg(menu.pos().x()).arg(menu.pos().y())));
    menu.hide();

    QCOMPARE(sendMessage(m_clock->nativeHandle(), WM_CLOCKHOOK_RBUTTON, 0, packPoint(QPoint(150, 120))),
             LResult(0));
    QVERIFY(menu.isVisible());
    // The strip is at the bottom: the menu opens just above the point.
    const QPoint opened = menu.pos();
    QCOMPARE(menu.geometry().bottomLeft(), QPoint(150, 119));
    // Open already: nothing happens.
    sendMessage(m_clock->nativeHandle(), WM_CLOCKHOOK_RBUTTON, 0, packPoint(QPoint(60, 70)));
    QCOMPARE(menu.pos(), opened);
    menu.hide();

    QCOMPARE(sendMessage(m_clock->nativeHandle(), WM_CLOCKHOOK_LBUTTON, 0, packPoint(QPoint(10, 10))), LResult(0));
    QVERIFY(popup.isVisible());
    popup.hide();

    m_clock->setContextMenu(nullptr);
    m_clock->setPopup(nullptr);
    sendMessage(m_clock->nativeHandle(), WM_CLOCKHOOK_RBUTTON, 0, packPoint(QPoint(150, 120)));
    sendMessage(m_clock->nativeHandle(), WM_CLOCKHOOK_LBUTTON, 0, packPoint(QPoint(150, 120)));
    QVERIFY(!menu.isVisible());
    QVERIFY(!popup.isVisible());

    // Without a popup a click asks for one; the one given shows at once, and
    // later clicks ask no more.
    int asked = 0;
    const QMetaObject::Connection wanted = connect(m_clock, &ZcHourpaneWidget::popupWanted, this, [&] {
        ++asked;
        m_clock->setPopup(&popup);
    });
    sendMessage(m_clock->nativeHandle(), WM_CLOCKHOOK_LBUTTON, 0, packPoint(QPoint(150, 120)));
    QCOMPARE(asked, 1);
    QVERIFY(popup.isVisible());
    popup.hide();
    sendMessage(m_clock->nativeHandle(), WM_CLOCKHOOK_LBUTTON, 0, packPoint(QPoint(150, 120)));
    QCOMPARE(asked, 1);
    QVERIFY(popup.isVisible());
    popup.hide();
    disconnect(wanted);
    m_clock->setPopup(nullptr);
}

void TstHourpaneWidget::contextMenuBesideTheStrip_data()
{
    QTest::addColumn<QRect>("strip");
    QTest::addColumn<int>("edge");
    QTest::addColumn<QPoint>("click");

    const QRect s = QGuiApplication::primaryScreen()->geometry();
    const QRect bottom(s.left(), s.bottom() - 39, s.width(), 40);
    const QRect top(s.left(), s.top(), s.width(), 40);
    const int bottomRow = bottom.center().y();
    const int topRow = top.center().y();
    QTest::newRow("bottom strip") << bottom << int(Qt::AlignBottom) << QPoint(s.center().x(), bottomRow);
    QTest::newRow("bottom strip, right end") << bottom << int(Qt::AlignBottom) << QPoint(s.right() - 5, bottomRow);
    QTest::newRow("bottom strip, lowest row") << bottom << int(Qt::AlignBottom) << QPoint(s.left() + 3, s.bottom());
    QTest::newRow("top strip") << top << int(Qt::AlignTop) << QPoint(s.center().x(), topRow);
    QTest::newRow("top strip, right end") << top << int(Qt::AlignTop) << QPoint(s.right() - 5, topRow);
    QTest::newRow("top strip, highest row") << top << int(Qt::AlignTop) << QPoint(s.left() + 3, s.top());
}

// A menu of the clock's length opens beside the point clicked, on the side
// away from the strip, whole on the screen above or below the strip: the
// pointer lies in none of its entries, so a second click takes none.
void TstHourpaneWidget::contextMenuBesideTheStrip()
{
    QFETCH(QRect, strip);
    QFETCH(int, edge);
    QFETCH(QPoint, click);
    QVERIFY(publishTaskbarRecord(strip, Qt::Alignment(edge)));
    const auto cleared = qScopeGuard([] { clearTaskbarRecord(); });
    // Laid out as the clock's menu: groups of entries, Exit last.
    QMenu menu;
    for (int entries : {3, 4, 4, 2, 1}) {
        for (int i = 0; i < entries; ++i)
            menu.addAction(QStringLiteral("Entry %1").arg(menu.actions().size()));
        menu.addSeparator();
    }
    menu.addAction(QStringLiteral("Exit"));
    m_clock->setContextMenu(&menu);
    attachAt(40);

    sendMessage(m_clock->nativeHandle(), WM_CLOCKHOOK_RBUTTON, 0, packPoint(click));
    QVERIFY(menu.isVisible());
    const QRect shown = menu.geometry();
    const QString where = QStringLiteral("menu at %1,%2 %3x%4")
                              .arg(shown.x())
                              .arg(shown.y())
                              .arg(shown.width())
                              .arg(shown.height());
    QVERIFY2(!shown.contains(click), qPrintable(where));
    if (edge == Qt::AlignBottom)
        QVERIFY2(shown.bottom() < strip.top(), qPrintable(where));
    else
        QVERIFY2(shown.top() > strip.bottom(), qPrintable(where));
    QVERIFY2(QGuiApplication::primaryScreen()->geometry().contains(shown), qPrintable(where));
    for (QAction* action : menu.actions()) {
        const QRect entry(menu.mapToGlobal(menu.actionGeometry(action).topLeft()), menu.actionGeometry(action).size());
        QVERIFY2(!entry.contains(click), qPrintable(action->text() + QStringLiteral(" under the pointer, ") + where));
    }
    menu.hide();
    m_clock->setContextMenu(nullptr);
}

void TstHourpaneWidget::contextMenuChangeDrawsAFrame()
{
    attachAt(40);
    QMenu menu;
    m_clock->setContextMenu(&menu);
    QVERIFY(m_hook->count(WM_PAINT) > 0);
    const int events = m_hook->events.size();
    m_clock->setContextMenu(&menu);
    QCOMPARE(m_hook->events.size(), events);
    QCOMPARE(m_clock->contextMenu(), &menu);
    m_clock->setContextMenu(nullptr);
}

void TstHourpaneWidget::noSizeIsPublishedWithoutASkin()
{
    attachAt(40);
    const ZsClockHookHeader before = m_hook->header();
    QVERIFY(before.clockWidth > 0);

    // An unknown skin leaves the clock without a size: the block keeps its values.
    m_clock->setSkin(QStringLiteral("No such skin"));
    QVERIFY(!m_clock->skin());
    QVERIFY(!m_clock->clockSize().isValid());
    QVERIFY(!m_clock->publishClockSize());
    const ZsClockHookHeader after = m_hook->header();
    QCOMPARE(after.clockWidth, before.clockWidth);
    QCOMPARE(after.clockHeight, before.clockHeight);
    HourpaneWidgetProbe::frameTick(m_clock);
    QVERIFY(m_hook->paintedRects().isEmpty());
    QCOMPARE(sendMessage(m_clock->nativeHandle(), WM_CLOCKHOOK_HSIZE, 1), LResult(0));

    m_clock->setSkin(m_skin);
    QCOMPARE(m_clock->clockSize().height(), 40);
}

// The skin a widget starts with is its own, also once another replaced it;
// a skin it was given is not.
void TstHourpaneWidget::ownSkinGoesWithTheWidget()
{
    ZcHourpaneWidget* widget = HourpaneWidgetProbe::create();
    const QPointer<ZcHourpaneSkin> own = widget->skin();
    QVERIFY(own);
    const QPointer<ZcHourpaneSkin> given = m_skin;
    widget->setSkin(m_skin);
    HourpaneWidgetProbe::destroy(widget);
    QVERIFY(!own);
    QVERIFY(given);
}

void TstHourpaneWidget::hookIgnoringTerminateIsKilled()
{
    QTemporaryDir dir;
    const QString hook = dir.filePath("hung-hook");
    QFile script(hook);
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\ntrap '' TERM\ntouch \"$0.ready\"\nwhile :; do sleep 1; done\n");
    script.close();
    QVERIFY(script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    ZcHourpaneWidget::setHookProgram(hook);

    QProcess& process = HourpaneWidgetProbe::process(m_clock);
    QVERIFY(m_clock->startClock());
    const qint64 first = process.processId();
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(hook + ".ready"), 5000);
    QElapsedTimer clock;
    clock.start();
    // Each restart asks it to end; it does not, so no new one is started.
    QVERIFY(!m_clock->startClock());
    QTest::qWait(1000);
    QVERIFY(!m_clock->startClock());
    QCOMPARE(process.processId(), first);
    QCOMPARE(process.state(), QProcess::Running);

    // Five seconds after the first refusal it is killed and a new one started.
    bool restarted = false;
    while (!restarted && clock.elapsed() < 15000) {
        QTest::qWait(500);
        restarted = m_clock->startClock();
    }
    QVERIFY(restarted);
    QVERIFY2(clock.elapsed() >= 5000, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(process.processId() != first);

    process.kill();
    QVERIFY(process.waitForFinished(5000));
    ZcHourpaneWidget::setHookProgram(QString());
}

QTEST_MAIN(TstHourpaneWidget)
#include "tst_hourpanewidget.moc"
