/*
 * Exercises ZcFlickCharm on a 200-item list by handing synthetic wheel and mouse events straight
 * to its eventFilter, and by stepping its animation one hand-made timer event at a time instead of
 * waiting on a real timer. init builds a fresh list scrolled to offset 500 before every test
 * function, and cleanup deletes both widgets afterwards, so each test starts from the same
 * position with the charm idle. The boolean from eventFilter shows whether the charm consumed an
 * event. CountingList records which presses and releases the view itself finally received.
 */
#include "zcflickcharm.h"

#include <QApplication>
#include <QListWidget>
#include <QScrollBar>
#include <QTimerEvent>
#include <QWheelEvent>
#include <QtTest>

namespace {

// Counts the presses and releases that reach the view itself.
class CountingList : public QListWidget
{
public:
    // Raised in the overrides below; tests expect 0 while the charm holds an event back and 1 once
    // it has been replayed to the view.
    int presses = 0;
    int releases = 0;
    // Viewport position of the latest press that reached the view, compared with where the
    // replayed click was aimed.
    QPoint lastPress;

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        ++presses;
        lastPress = event->pos();
        // Forwarding to the base class keeps normal item selection working, so currentRow shows
        // which row a replayed click selected.
        QListWidget::mousePressEvent(event);
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        ++releases;
        QListWidget::mouseReleaseEvent(event);
    }
};

}

class TestFlickCharm : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void wheelGlides_data();
    void wheelGlides();
    void secondWheelStepReplacesSpeed();
    void clickPassesThroughOnce();
    void passThrough_data();
    void passThrough();
    void dragThenGlide();
    void pressDuringGlideHalts();
    void activateOnNonScrollArea();

private:
    // Scroll position in pixels: activateOn sets per-pixel scrolling (checked in
    // activateOnNonScrollArea), so each tick's movement can be compared exactly.
    int offset() const { return m_list->verticalScrollBar()->value(); }
    // One tick of the charm, as its timer would deliver it.
    void tick()
    {
        // Sent synchronously, so the scroll bar has already moved by the time sendEvent returns.
        QTimerEvent event(0);
        QApplication::sendEvent(m_charm, &event);
    }
    bool wheel(int delta, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        const QPoint pos(20, 20);
        // Only the vertical angle delta is set; 120 is one standard notch, and a positive delta
        // lowers the offset in these tests.
        QWheelEvent event(pos, m_list->viewport()->mapToGlobal(pos), QPoint(), QPoint(0, delta), Qt::NoButton,
                          modifiers, Qt::NoScrollPhase, false);
        // Calls the filter directly instead of posting the event, so the result is the charm's own
        // decision to consume or pass on.
        return m_charm->eventFilter(m_list->viewport(), &event);
    }
    bool mouse(QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons, const QPoint& pos,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QMouseEvent event(type, pos, m_list->viewport()->mapToGlobal(pos), button, buttons, modifiers);
        // Same direct call for mouse events; the buttons argument is the button state after the
        // event, so a release passes NoButton.
        return m_charm->eventFilter(m_list->viewport(), &event);
    }

    CountingList* m_list = nullptr;
    ZcFlickCharm* m_charm = nullptr;
};

void TestFlickCharm::init()
{
    m_list = new CountingList;
    for (int i = 0; i < 200; ++i)
        m_list->addItem(QStringLiteral("Item %1").arg(i));
    m_list->resize(200, 300);
    m_charm = new ZcFlickCharm;
    m_charm->activateOn(m_list);
    m_list->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_list));
    // With 200 rows in a 300-pixel-high view the range must exceed 1000, so glides of 276 pixels
    // from 500 stay clear of both ends.
    QVERIFY(m_list->verticalScrollBar()->maximum() > 1000);
    // Start mid-range so that movement in either direction shows.
    m_list->verticalScrollBar()->setValue(500);
}

void TestFlickCharm::cleanup()
{
    delete m_charm;
    delete m_list;
}

void TestFlickCharm::wheelGlides_data()
{
    QTest::addColumn<int>("delta");
    QTest::addColumn<int>("distance");
    QTest::addColumn<int>("ticks");
    // A notch moves 23 pixels on the first tick and one less on each tick after it: 23 + 22 + … +
    // 1 + 0 = 276 over 24 ticks. The offset moves opposite to the delta's sign.
    QTest::newRow("up one step") << 120 << -276 << 24;
    QTest::newRow("down one step") << -120 << 276 << 24;
    // A delta of 7 is still consumed and starts the timer but moves nothing; one extra tick ends
    // it.
    QTest::newRow("tiny delta") << 7 << 0 << 1;
}

void TestFlickCharm::wheelGlides()
{
    QFETCH(int, delta);
    QFETCH(int, distance);
    QFETCH(int, ticks);
    // The charm must swallow the wheel event and start its timer.
    QVERIFY(wheel(delta));
    QVERIFY(m_charm->isTicking());
    tick();
    // The first-tick speed of 23 is only checked for rows that actually move.
    if (distance != 0)
        QCOMPARE(offset(), 500 + (delta > 0 ? -23 : 23));
    for (int i = 1; i < ticks; ++i)
        tick();
    QCOMPARE(offset(), 500 + distance);
    // The timer survives the last tick (the one that moves 0 pixels) and stops on the next one,
    // with the offset unchanged.
    QVERIFY(m_charm->isTicking());
    tick();
    QVERIFY(!m_charm->isTicking());
    QCOMPARE(offset(), 500 + distance);
}

void TestFlickCharm::secondWheelStepReplacesSpeed()
{
    QVERIFY(wheel(120));
    for (int i = 0; i < 10; ++i)
        tick();
    const int before = offset();
    QVERIFY(wheel(120));
    tick();
    // After 10 ticks the remaining speed would be 13; seeing 23 shows the new notch resets the
    // speed rather than adding to it.
    QCOMPARE(offset(), before - 23);
}

void TestFlickCharm::clickPassesThroughOnce()
{
    // Aim at the centre of row 30 so that the replayed click can be checked by the row it selects.
    const QPoint pos = m_list->visualItemRect(m_list->item(30)).center();
    QTest::mousePress(m_list->viewport(), Qt::LeftButton, {}, pos);
    // QTest sends the event to the viewport, where the installed filter holds the press back; the
    // view has seen nothing yet.
    QCOMPARE(m_list->presses, 0);
    QTest::mouseRelease(m_list->viewport(), Qt::LeftButton, {}, pos);
    QCOMPARE(m_list->releases, 0);
    // Only once posted events are processed do the held press and release reach the view, once
    // each, at the original position, with no scrolling.
    QCoreApplication::processEvents();
    QCOMPARE(m_list->presses, 1);
    QCOMPARE(m_list->releases, 1);
    QCOMPARE(m_list->lastPress, pos);
    QCOMPARE(m_list->currentRow(), 30);
    QCOMPARE(offset(), 500);
}

void TestFlickCharm::passThrough_data()
{
    // Each row is an event the charm must leave alone: another button, two buttons, a modifier
    // held, a move with a modifier, and a release with no gesture under way.
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("right press") << int(QEvent::MouseButtonPress) << int(Qt::RightButton) << int(Qt::RightButton)
                                 << 0;
    QTest::newRow("two buttons") << int(QEvent::MouseButtonPress) << int(Qt::LeftButton)
                                 << int(Qt::LeftButton | Qt::RightButton) << 0;
    QTest::newRow("ctrl press") << int(QEvent::MouseButtonPress) << int(Qt::LeftButton) << int(Qt::LeftButton)
                                << int(Qt::ControlModifier);
    QTest::newRow("shift move") << int(QEvent::MouseMove) << int(Qt::NoButton) << int(Qt::LeftButton)
                                << int(Qt::ShiftModifier);
    QTest::newRow("idle release") << int(QEvent::MouseButtonRelease) << int(Qt::LeftButton) << 0
                                  << 0;
}

void TestFlickCharm::passThrough()
{
    QFETCH(int, type);
    QFETCH(int, button);
    QFETCH(int, buttons);
    QFETCH(int, modifiers);
    // false means the event went on to the view untouched.
    QVERIFY(!mouse(QEvent::Type(type), Qt::MouseButton(button), Qt::MouseButtons(buttons), QPoint(30, 30),
                   Qt::KeyboardModifiers(modifiers)));
    // An Alt-modified wheel step passes through as well.
    QVERIFY(!wheel(120, Qt::AltModifier));
    // Still idle: a later plain press starts a gesture.
    QVERIFY(mouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, QPoint(30, 30)));
}

void TestFlickCharm::dragThenGlide()
{
    QVERIFY(mouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, QPoint(50, 200)));
    QVERIFY(mouse(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, QPoint(50, 200)));
    QVERIFY(m_charm->isTicking());
    tick();
    QVERIFY(mouse(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, QPoint(50, 150)));
    // Moving the pointer 50 pixels up scrolls the content by the same 50: 500 + 50 = 550.
    QCOMPARE(offset(), 550);
    tick();
    // Dragged far beyond the top: the scroll bar stops at its end.
    QVERIFY(mouse(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, QPoint(50, 100)));
    QCOMPARE(offset(), 600);
    tick();
    // The release follows a tick that measured a 50-pixel step, and that becomes the glide's
    // speed.
    QVERIFY(mouse(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, QPoint(50, 100)));
    // The last tick measured 50 pixels upwards: the glide goes on at 49, 48 ...
    tick();
    QCOMPARE(offset(), 649);
    tick();
    QCOMPARE(offset(), 697);

    // Second part: reset to 500 and drag downwards, thousands of pixels past the top.
    m_list->verticalScrollBar()->setValue(500);
    QVERIFY(mouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, QPoint(50, 50)));
    QVERIFY(mouse(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, QPoint(50, 60)));
    // The move would need an offset far below zero, and the result sits at the scroll bar's
    // minimum of 0.
    QVERIFY(mouse(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, QPoint(50, 5000)));
    QCOMPARE(offset(), 0);
}

void TestFlickCharm::pressDuringGlideHalts()
{
    QVERIFY(wheel(-120));
    tick();
    const int stopped = offset();
    // Unlike the idle case in passThrough, a right-button press during a glide is consumed and
    // stops the motion.
    QVERIFY(mouse(QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, QPoint(40, 40)));
    tick();
    QCOMPARE(offset(), stopped);
    // A release after the halt delivers no click.
    QVERIFY(mouse(QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, QPoint(40, 40)));
    QCoreApplication::processEvents();
    // Neither the halting press nor its release is replayed to the view.
    QCOMPARE(m_list->presses, 0);

    // Halted, then moved: dragging from the halting press.
    QVERIFY(wheel(-120));
    tick();
    const int base = offset();
    // base is read after one tick; ending at exactly base + 20 shows that the halted glide adds
    // nothing to the 20-pixel drag.
    QVERIFY(mouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, QPoint(40, 100)));
    QVERIFY(mouse(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, QPoint(40, 100)));
    QVERIFY(mouse(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, QPoint(40, 80)));
    QCOMPARE(offset(), base + 20);
}

void TestFlickCharm::activateOnNonScrollArea()
{
    QWidget plain;
    QTest::ignoreMessage(QtWarningMsg, "ZcFlickCharm only works on QAbstractScrollArea (and derived classes)");
    QTest::ignoreMessage(QtWarningMsg, "or QWebView (and derived classes)");
    // A plain widget only triggers the two warnings above and is not counted.
    m_charm->activateOn(&plain);
    QCOMPARE(m_charm->activeCount(), 1);
    // The list was already activated in init, and activating it again leaves the count at 1.
    m_charm->activateOn(m_list);
    QCOMPARE(m_charm->activeCount(), 1);
    QCOMPARE(m_list->verticalScrollMode(), QAbstractItemView::ScrollPerPixel);
}

QTEST_MAIN(TestFlickCharm)
#include "tst_flickcharm.moc"
