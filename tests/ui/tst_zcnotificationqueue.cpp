/*
 * Exercises the process-wide notification queue and its popup widgets: where a posted notice rests
 * and stacks, how notices wait when the screen is full, how alike waiting notices fold into one
 * with a count, how the waiting list is bounded, and how popups are sized, coloured and hidden by
 * timer or mouse. Tests never wait on real timers: tick() calls the queue's timer slot directly,
 * and toRest() ends a popup's running slide step at once. Popups are found as top-level
 * ZcNotificationWidget windows, and MouseHook::inject feeds mouse messages as if they came from
 * the system hook. cleanup() closes and deletes every popup and clears the taskbar record, so each
 * test starts with an empty screen.
 */
#include "mousehook.h"
#include "shellhelpers.h"
#include "testsupport.h"
#include "zcnotificationqueue.h"
#include "zcnotificationwidget.h"

#include <QApplication>
#include <algorithm>
#include <QPointer>
#include <QScreen>
#include <QSet>
#include <QTimeLine>
#include <QtTest>

// The queue is the process-wide one; each test drives its tick by hand and
// leaves no popup behind.
class TestNotificationQueue : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void postRestsAboveTaskbar_data();
    void postRestsAboveTaskbar();
    void stacksAboveMostRecent();
    void floodWaitsForRoom();
    void foldsWaitingOfOneKind();
    void waitingIsBounded();
    void restsWithNothingToShow();
    void identicalFoldWithCount_data();
    void identicalFoldWithCount();
    void foldingKeepsPostingOrder();
    void freedRoomGoesToOneThatFits();
    void balloonColour_data();
    void balloonColour();
    void timedHideOnlyWithoutFlags_data();
    void timedHideOnlyWithoutFlags();
    void hookEventsHide_data();
    void hookEventsHide();
    void mouseOverWhileRisingSinksFromRest();
    void popupDeletedDuringForwarding();
    void width_data();
    void width();
    void iconWiderThanTextArea_data();
    void iconWiderThanTextArea();
    void longTextStaysOnScreen_data();
    void longTextStaysOnScreen();

private:
    // Helpers are static; a QVERIFY that fails inside a void helper marks the test failed but
    // returns only from the helper, so the test function carries on.
    static QList<ZcNotificationWidget*> popups();
    static void tick();
    static int fillScreen();
    static int visibleCount();
    static void toRest(ZcNotificationWidget* popup);
    static QTimeLine* timeLine(ZcNotificationWidget* popup);
    static ZcNotificationWidget* postAndShow(const QString& text, bool hideOnMouseOver = false,
                                             bool hideOnClick = false);
    // Available geometry of the primary screen: the area every resting popup must fit within.
    static QRect screen() { return QGuiApplication::primaryScreen()->availableGeometry(); }
};

QList<ZcNotificationWidget*> TestNotificationQueue::popups()
{
    QList<ZcNotificationWidget*> result;
    // Counts every notification window, shown or not; the order is whatever Qt lists, so tests
    // sort by stackOffset when order matters.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* popup = qobject_cast<ZcNotificationWidget*>(window))
            result.append(popup);
    }
    return result;
}

// Notices that stay until clicked fill the screen, and the last one waits.
// Returns how many are shown; 0 when the screen did not fill.
int TestNotificationQueue::fillScreen()
{
    // Each newly shown popup is brought to rest exactly once, before the next post is ticked.
    QSet<ZcNotificationWidget*> rested;
    // Bounded at 100 posts; a screen that never fills returns 0, which callers reject.
    for (int i = 0; i < 100; ++i) {
        const int before = visibleCount();
        // Click-to-hide notices get no hide timer, so they stay while the screen fills.
        ZcNotificationQueue::instance()->post(QString("Reminder %1").arg(i), "Stays until clicked", QIcon(), QColor(),
                                              false, true);
        tick();
        // A tick that shows nothing new means this post waits, so the count before it is the
        // number the screen holds; for example, if five are shown and the sixth stays hidden, the
        // result is 5.
        if (visibleCount() == before)
            return before;
        for (ZcNotificationWidget* popup : popups()) {
            if (popup->isVisible() && !rested.contains(popup))
                toRest(popup);
            rested.insert(popup);
        }
    }
    return 0;
}

int TestNotificationQueue::visibleCount()
{
    const QList<ZcNotificationWidget*> all = popups();
    return int(std::count_if(all.begin(), all.end(), [](QWidget* w) { return w->isVisible(); }));
}

void TestNotificationQueue::tick()
{
    // The direct connection runs the slot synchronously in this thread; invokeMethod returns false
    // if the slot does not exist, failing the test.
    QVERIFY(QMetaObject::invokeMethod(ZcNotificationQueue::instance(), "onQueueTimerTimeout", Qt::DirectConnection));
}

// Ends the running step of the slide at once (at rest after appearing, closed
// after disappearing).
void TestNotificationQueue::toRest(ZcNotificationWidget* popup)
{
    // Feeds the slide the end value of its time line.
    QVERIFY(QMetaObject::invokeMethod(popup, "valueChanged", Qt::DirectConnection, Q_ARG(qreal, 1.0)));
}

QTimeLine* TestNotificationQueue::timeLine(ZcNotificationWidget* popup)
{
    // The popup's slide animation.
    return popup->findChild<QTimeLine*>();
}

// Returns the first window that was not present before the post, after ending its slide; nullptr
// when the post produced no new window.
ZcNotificationWidget* TestNotificationQueue::postAndShow(const QString& text, bool hideOnMouseOver, bool hideOnClick)
{
    const QList<ZcNotificationWidget*> before = popups();
    ZcNotificationQueue::instance()->post("Title", text, QIcon(), QColor(), hideOnMouseOver, hideOnClick);
    tick();
    for (ZcNotificationWidget* popup : popups()) {
        if (!before.contains(popup)) {
            toRest(popup);
            return popup;
        }
    }
    return nullptr;
}

void TestNotificationQueue::initTestCase()
{
    TestSupport::initResources();
    QVERIFY(ZcNotificationQueue::instance());
    // Exactly one mouse hook must be installed once the queue exists.
    QCOMPARE(MouseHook::installedCount(), 1);
}

void TestNotificationQueue::cleanup()
{
    // Closing and ticking can bring waiting notices onto the screen, so this repeats, up to 200
    // rounds, until no window is left; flushing DeferredDelete removes the closed ones from the
    // top-level list.
    for (int round = 0; round < 200 && !popups().isEmpty(); ++round) {
        for (ZcNotificationWidget* popup : popups())
            popup->close();
        tick();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QVERIFY(popups().isEmpty());
    // Undoes any taskbar record published by postRestsAboveTaskbar.
    clearTaskbarRecord();
}

void TestNotificationQueue::postRestsAboveTaskbar_data()
{
    QTest::addColumn<QRect>("bar");
    QTest::addColumn<int>("edge");
    QTest::addColumn<QPoint>("corner"); // bottom-right pixel of the work area

    const QRect s = screen();
    // The bottom bar occupies the 48 rows up to s.bottom(), so the corner is the row just above
    // it; with a bottom of 1079 the bar spans 1032..1079 and the corner y is 1031. The right bar
    // is 60 wide; a top bar leaves the bottom-right corner as it is.
    QTest::newRow("bottom") << QRect(s.left(), s.bottom() - 47, s.width(), 48) << int(Qt::AlignBottom)
                            << QPoint(s.right(), s.bottom() - 48);
    QTest::newRow("right") << QRect(s.right() - 59, s.top(), 60, s.height()) << int(Qt::AlignRight)
                           << QPoint(s.right() - 60, s.bottom());
    QTest::newRow("top") << QRect(s.left(), s.top(), s.width(), 30) << int(Qt::AlignTop) << s.bottomRight();
}

void TestNotificationQueue::postRestsAboveTaskbar()
{
    QFETCH(QRect, bar);
    QFETCH(int, edge);
    QFETCH(QPoint, corner);
    QVERIFY(publishTaskbarRecord(bar, Qt::Alignment(edge)));

    // Before any tick, posting alone creates the popup as a hidden tooltip-style window.
    ZcNotificationQueue::instance()->post("Title", "Text", QIcon(), QColor(), false, false);
    QCOMPARE(popups().size(), 1);
    ZcNotificationWidget* popup = popups().first();
    QVERIFY(!popup->isVisible());
    QVERIFY(popup->isWindow());
    QVERIFY(popup->windowFlags() & Qt::ToolTip);

    tick();
    QVERIFY(popup->isVisible());
    QCOMPARE(popup->stackOffset(), 0);
    QCOMPARE(popup->windowOpacity(), 0.0);
    // The first tick shows it fully transparent, 10 pixels left of the corner, with its top 10
    // pixels above the corner's row.
    QCOMPARE(popup->pos(), QPoint(corner.x() - popup->width() - 10, corner.y() - 10));

    toRest(popup);
    QCOMPARE(popup->windowOpacity(), 1.0);
    // At rest it has risen by its own height and is opaque; for example, with corner (1919, 1031)
    // and a 350x100 popup it moves from (1559, 1021) to (1559, 921).
    QCOMPARE(popup->pos(), QPoint(corner.x() - popup->width() - 10, corner.y() - popup->height() - 10));
    QCOMPARE(timeLine(popup)->state(), QTimeLine::NotRunning);
}

void TestNotificationQueue::stacksAboveMostRecent()
{
    // One popup per tick, each 10 pixels above the most recently shown one.
    auto* queue = ZcNotificationQueue::instance();
    for (int i = 0; i < 3; ++i)
        queue->post("Title", QString("Text %1").arg(i), QIcon(), QColor(), false, false);
    // Only the next one to show is a window while they wait.
    QCOMPARE(queue->waitingCount(), 3);
    // Three notices wait, yet only one window exists: the one next in line.
    QCOMPARE(popups().size(), 1);
    tick();
    QCOMPARE(queue->waitingCount(), 2);
    QList<ZcNotificationWidget*> all = popups();
    QCOMPARE(int(std::count_if(all.begin(), all.end(), [](QWidget* w) { return w->isVisible(); })), 1);
    tick();
    tick();
    all = popups();
    QCOMPARE(all.size(), 3);

    QList<ZcNotificationWidget*> shown = all;
    // Sorted bottom to top.
    std::sort(shown.begin(), shown.end(), [](auto* a, auto* b) { return a->stackOffset() < b->stackOffset(); });
    for (ZcNotificationWidget* popup : shown)
        toRest(popup);
    QCOMPARE(shown[0]->stackOffset(), 0);
    // Each popup's offset is the previous offset plus that popup's height and a 10-pixel gap; with
    // heights of 100 the offsets are 0, 110 and 220.
    QCOMPARE(shown[1]->stackOffset(), shown[0]->height() + 10);
    QCOMPARE(shown[2]->stackOffset(), shown[1]->stackOffset() + shown[1]->height() + 10);
    // A larger offset means a smaller y on screen.
    QCOMPARE(shown[1]->y() + shown[1]->height() + 10, shown[0]->y());

    // The lower ones go: the upper one stays, and a new one still goes above it.
    shown[0]->close();
    shown[1]->close();
    // The tick lets the queue drop the closed ones; the deferred deletes then remove their
    // windows.
    tick();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(popups().size(), 1);
    const int top = shown[2]->stackOffset();
    ZcNotificationWidget* next = postAndShow("Text next");
    QVERIFY(next);
    // The new popup goes above the highest remaining one, not into the space freed at the bottom.
    QCOMPARE(next->stackOffset(), top + shown[2]->height() + 10);

    // All gone: the next one rests at the bottom again.
    cleanup();
    ZcNotificationWidget* last = postAndShow("Text last");
    QVERIFY(last);
    QCOMPARE(last->stackOffset(), 0);
}

// More notices than the screen holds: the shown ones rest on the screen, apart,
// and the rest wait for the room the ones that go leave.
void TestNotificationQueue::floodWaitsForRoom()
{
    // Click-to-hide, so none leaves on a timer during the test.
    const int posted = 30;
    for (int i = 0; i < posted; ++i)
        ZcNotificationQueue::instance()->post("Title", QString("Text %1").arg(i), QIcon(), QColor(), false, true);
    QSet<ZcNotificationWidget*> rested;
    // Rests each newly visible popup once, then returns the visible popups only if every one lies
    // inside the screen and no two overlap; otherwise it returns an empty list, which the size
    // checks reject.
    const auto shownRestApart = [this, &rested] {
        QList<ZcNotificationWidget*> shown;
        for (ZcNotificationWidget* popup : popups()) {
            if (!popup->isVisible())
                continue;
            if (!rested.contains(popup))
                toRest(popup);
            rested.insert(popup);
            shown << popup;
        }
        for (ZcNotificationWidget* popup : shown) {
            if (!screen().contains(popup->geometry()))
                return QList<ZcNotificationWidget*>();
            for (ZcNotificationWidget* other : shown) {
                if (other != popup && other->geometry().intersects(popup->geometry()))
                    return QList<ZcNotificationWidget*>();
            }
        }
        return shown;
    };
    for (int i = 0; i < posted; ++i)
        tick();
    QList<ZcNotificationWidget*> shown = shownRestApart();
    // At least two shown and fewer than posted: the screen filled and some notices still wait.
    QVERIFY(shown.size() >= 2);
    QVERIFY(shown.size() < posted);

    // The lowest goes: one that waited takes its place, and no other.
    std::sort(shown.begin(), shown.end(), [](auto* a, auto* b) { return a->stackOffset() < b->stackOffset(); });
    const int before = shown.size();
    shown.first()->close();
    tick();
    tick();
    shown = shownRestApart();
    // Exactly one waiting notice filled the freed place: the count is unchanged after two ticks.
    QCOMPARE(shown.size(), before);
}

// With no room on the screen, notices of one kind that wait are folded into
// one that says how many there were; none is a window before it is shown.
void TestNotificationQueue::foldsWaitingOfOneKind()
{
    auto* queue = ZcNotificationQueue::instance();
    const int shown = fillScreen();
    QVERIFY(shown > 0);

    const QString title = "Can't play sound";
    const int posted = 500;
    for (int i = 0; i < posted; ++i) {
        // The same title with different paths, ticking on every tenth post (50 ticks in all) while
        // the screen stays full.
        queue->post(title, QString("The alarm's sound /mnt/share/%1.mp3 cannot be played.\n"
                                   "The file system /mnt/share does not answer.").arg(i),
                    QIcon(), QColor(204, 102, 102), false, false);
        if (i % 10 == 0)
            tick();
        // Waiting notices never become windows: at most the one next in line is added to those
        // shown.
        QVERIFY2(popups().size() <= shown + 1, qPrintable(QString::number(popups().size())));
    }
    QCOMPARE(visibleCount(), shown);

    // Room again: the kind's notices come, few, and together tell them all.
    QStringList told;
    for (int round = 0; round < 200; ++round) {
        // Read before this round's closes, so the popups shown by the final tick are still noted
        // before the loop ends.
        const bool last = queue->waitingCount() == 0;
        for (ZcNotificationWidget* popup : popups()) {
            if (!popup->isVisible())
                continue;
            if (popup->title() == title) {
                toRest(popup);
                QVERIFY(screen().contains(popup->geometry()));
                told << popup->text();
            }
            // Every visible popup is closed, reminders included, to make room for the waiting
            // ones.
            popup->close();
        }
        if (last)
            break;
        tick();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QCOMPARE(queue->waitingCount(), 0);
    QVERIFY2(told.size() <= 3, qPrintable(told.join("\n--\n")));
    int count = 0;
    // MultilineOption lets ^ and $ match at line breaks, so the count line is found inside the
    // popup's text.
    const QRegularExpression more("^(\\d+) more like this:$", QRegularExpression::MultilineOption);
    for (const QString& text : told) {
        QVERIFY(text.startsWith("The alarm's sound /mnt/share/"));
        const QRegularExpressionMatch match = more.match(text);
        // Each popup tells itself plus its count; for example, a text with a "498 more like this:"
        // line counts 499, and the sum over all popups must be 500.
        count += 1 + (match.hasMatch() ? match.captured(1).toInt() : 0);
        // A bounded number of the folded ones is listed by their first lines.
        if (match.hasMatch()) {
            // The popup's own text accounts for one occurrence, so between one and three folded
            // notices are listed.
            QVERIFY(text.count("cannot be played.") <= 4);
            QVERIFY(text.count("cannot be played.") >= 2);
        }
    }
    QCOMPARE(count, posted);
}

// Notices of many kinds that find no room: the waiting ones stay bounded, the
// newest are kept.
void TestNotificationQueue::waitingIsBounded()
{
    const int shown = fillScreen();
    QVERIFY(shown > 0);
    for (int i = 0; i < 1000; ++i) {
        // Each title is distinct, so nothing folds and only the bound limits the waiting list.
        ZcNotificationQueue::instance()->post(QString("Kind %1").arg(i), "Text", QIcon(), QColor(), false, false);
        if (i % 10 == 0)
            tick();
    }
    QVERIFY(ZcNotificationQueue::instance()->waitingCount() <= 64);
    // Still only one window beyond those shown.
    QCOMPARE(popups().size(), shown + 1);
    for (ZcNotificationWidget* popup : popups())
        popup->close();
    tick();
    QStringList titles;
    for (ZcNotificationWidget* popup : popups()) {
        if (popup->isVisible())
            titles << popup->title();
    }
    // Closing everything lets one waiting notice show; it must come from the newest posts, since
    // "Kind 9" covers 900 to 999 and a kept tail of at most 64 out of 1000 lies within 936 to 999.
    QVERIFY2(titles.size() == 1 && titles.first().startsWith("Kind 9"), qPrintable(titles.join(", ")));
}

// The queue's timer runs only while a notice is pending or shown.
void TestNotificationQueue::restsWithNothingToShow()
{
    // The queue's own timer, the one that calls onQueueTimerTimeout.
    const QTimer* timer = ZcNotificationQueue::instance()->findChild<QTimer*>();
    QVERIFY(timer);
    tick();
    // A tick with nothing pending or shown stops the timer.
    QVERIFY(!timer->isActive());
    ZcNotificationWidget* popup = postAndShow("Text");
    QVERIFY(popup);
    QVERIFY(timer->isActive());
    popup->close();
    tick();
    QVERIFY(!timer->isActive());
}

void TestNotificationQueue::identicalFoldWithCount_data()
{
    QTest::addColumn<int>("apart"); // posted one a tick first
    QTest::addColumn<int>("together"); // then posted at once
    QTest::addColumn<int>("shown");
    // 30 posted at once fold into 3 popups; four posted a tick apart each show alone; three shown
    // one by one plus five at once make 4 popups, the last telling five.
    QTest::newRow("30 at once") << 0 << 30 << 3;
    QTest::newRow("reminder one a tick") << 4 << 0 << 4;
    QTest::newRow("three shown, five more") << 3 << 5 << 4;
}

// Identical notices beyond a few are folded, never dropped: the popups
// together tell every one.
void TestNotificationQueue::identicalFoldWithCount()
{
    QFETCH(int, apart);
    QFETCH(int, together);
    QFETCH(int, shown);
    auto* queue = ZcNotificationQueue::instance();
    const auto post = [queue] { queue->post("Reminder", "1 minute elapsed", QIcon(), QColor(), false, true); };
    for (int i = 0; i < apart; ++i) {
        post();
        tick();
    }
    for (int i = 0; i < together; ++i)
        post();
    // Ticks until nothing waits, at most 100 times.
    for (int i = 0; i < 100 && queue->waitingCount() > 0; ++i)
        tick();
    QCOMPARE(queue->waitingCount(), 0);

    int told = 0;
    // Alike ones are counted, with nothing to list after a colon.
    const QRegularExpression more("^1 minute elapsed\\n(\\d+) more like this$");
    for (ZcNotificationWidget* popup : popups()) {
        QVERIFY(popup->isVisible());
        const QRegularExpressionMatch match = more.match(popup->text());
        QVERIFY2(popup->text() == "1 minute elapsed" || match.hasMatch(), qPrintable(popup->text()));
        told += 1 + (match.hasMatch() ? match.captured(1).toInt() : 0);
    }
    QCOMPARE(popups().size(), shown);
    QCOMPARE(told, apart + together);
}

// Identical notices, one of another kind, identical ones again: each shows
// after those posted before it, the later ones folded apart from the earlier.
void TestNotificationQueue::foldingKeepsPostingOrder()
{
    auto* queue = ZcNotificationQueue::instance();
    const auto post = [queue](const QString& title) {
        queue->post(title, "1 minute elapsed", QIcon(), QColor(), false, true);
    };
    for (int i = 0; i < 31; ++i)
        post("Reminder");
    post("Other");
    for (int i = 0; i < 31; ++i)
        post("Reminder");

    // Each shown one is noted and goes, so the next has room.
    QStringList order;
    int told = 0;
    const QRegularExpression more("\\n(\\d+) more like this");
    // Each round shows what fits, notes it and closes it, until nothing waits and no window is
    // left.
    for (int round = 0; round < 100 && (queue->waitingCount() > 0 || !popups().isEmpty()); ++round) {
        tick();
        for (ZcNotificationWidget* popup : popups()) {
            if (!popup->isVisible())
                continue;
            const QRegularExpressionMatch match = more.match(popup->text());
            const int count = 1 + (match.hasMatch() ? match.captured(1).toInt() : 0);
            if (popup->title() == "Other") {
                // Records how many reminders had been told when the other kind shows; 31 means no
                // later reminder was folded into the earlier batch.
                order << QStringLiteral("Other after %1").arg(told);
            } else {
                told += count;
            }
            popup->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QCOMPARE(queue->waitingCount(), 0);
    QCOMPARE(order, QStringList{"Other after 31"});
    QCOMPARE(told, 62);
}

// A notice that goes leaves room that the oldest waiting one, taller, does
// not fit: the next waiting one that fits takes it, and the taller one waits
// on for more room.
void TestNotificationQueue::freedRoomGoesToOneThatFits()
{
    auto* queue = ZcNotificationQueue::instance();
    const int shown = fillScreen();
    QVERIFY(shown > 1);
    // The visible popup with the smallest offset, that is, the one at the bottom of the stack.
    const auto lowest = [] {
        ZcNotificationWidget* low = nullptr;
        for (ZcNotificationWidget* popup : popups()) {
            if (popup->isVisible() && (!low || popup->stackOffset() < low->stackOffset()))
                low = popup;
        }
        return low;
    };
    // The reminder that waits takes the first room, as high as its own.
    lowest()->close();
    tick();
    QCOMPARE(visibleCount(), shown);
    QCOMPARE(queue->waitingCount(), 0);

    // Four lines make this notice taller than the reminders; the short one has the same text as a
    // reminder.
    queue->post("Tall", "Line 1\nLine 2\nLine 3\nLine 4", QIcon(), QColor(), false, true);
    queue->post("Short", "Stays until clicked", QIcon(), QColor(), false, true);
    tick();
    // The screen is full, so both wait.
    QCOMPARE(queue->waitingCount(), 2);
    const int freed = lowest()->stackOffset();
    lowest()->close();
    tick();
    QStringList titles;
    for (ZcNotificationWidget* popup : popups()) {
        if (popup->isVisible() && popup->stackOffset() == freed)
            titles << popup->title();
    }
    // Only the short notice took the freed place; the tall one is still waiting.
    QCOMPARE(titles, QStringList{"Short"});
    QCOMPARE(queue->waitingCount(), 1);
}

void TestNotificationQueue::balloonColour_data()
{
    QTest::addColumn<QColor>("posted");
    QTest::addColumn<QColor>("expected");
    // An invalid colour selects the default balloon colour.
    QTest::newRow("invalid gives default") << QColor() << QColor(102, 221, 102);
    QTest::newRow("error") << QColor(204, 102, 102) << QColor(204, 102, 102);
}

void TestNotificationQueue::balloonColour()
{
    QFETCH(QColor, posted);
    QFETCH(QColor, expected);
    ZcNotificationQueue::instance()->post("Title", "Text", QIcon(), posted, false, false);
    ZcNotificationWidget* popup = popups().value(0);
    QVERIFY(popup);
    const QImage image = popup->grab().toImage();
    // Inside the pointer under the balloon.
    QCOMPARE(image.pixelColor(popup->width() / 2, popup->height() - 5).rgb(), expected.rgb());
}

void TestNotificationQueue::timedHideOnlyWithoutFlags_data()
{
    QTest::addColumn<bool>("hideOnMouseOver");
    QTest::addColumn<bool>("hideOnClick");
    QTest::newRow("neither") << false << false;
    QTest::newRow("mouse over") << true << false;
    QTest::newRow("click") << false << true;
    QTest::newRow("both") << true << true;
}

void TestNotificationQueue::timedHideOnlyWithoutFlags()
{
    QFETCH(bool, hideOnMouseOver);
    QFETCH(bool, hideOnClick);
    const bool timed = !hideOnMouseOver && !hideOnClick;

    ZcNotificationWidget* popup = postAndShow("Text", hideOnMouseOver, hideOnClick);
    QVERIFY(popup);
    QTimer* hideTimer = popup->findChild<QTimer*>();
    QVERIFY(hideTimer);
    // The hide timer runs only when the popup hides neither on mouse-over nor on click.
    QCOMPARE(hideTimer->isActive(), timed);
    if (!timed)
        return;
    QCOMPARE(hideTimer->interval(), 2000);

    // Expiry starts the slide down from the resting place; its end closes.
    const QPoint rest = popup->pos();
    // Emits the timer's timeout signal directly instead of waiting 2000 ms.
    QVERIFY(QMetaObject::invokeMethod(hideTimer, "timeout", Qt::DirectConnection));
    QCOMPARE(timeLine(popup)->state(), QTimeLine::Running);
    // The slide has just started, so the popup is still at its resting place and opaque.
    QCOMPARE(popup->pos(), rest);
    QCOMPARE(popup->windowOpacity(), 1.0);
    toRest(popup);
    QVERIFY(!popup->isVisible());
    QCOMPARE(popup->windowOpacity(), 0.0);

    // The QPointer becomes null once the widget is deleted; the tick lets the queue release it and
    // the flush runs the pending delete.
    QPointer<ZcNotificationWidget> guard(popup);
    tick();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(guard.isNull());
}

void TestNotificationQueue::hookEventsHide_data()
{
    QTest::addColumn<bool>("hideOnMouseOver");
    QTest::addColumn<bool>("hideOnClick");
    QTest::addColumn<unsigned>("message");
    QTest::addColumn<QString>("where");
    QTest::addColumn<bool>("hides");

    const unsigned move = MouseHook::WM_MOUSEMOVE, left = MouseHook::WM_LBUTTONDOWN,
                   right = MouseHook::WM_RBUTTONDOWN;
    QTest::newRow("move, mouse-over popup") << true << false << move << "body" << true;
    QTest::newRow("move, plain popup") << false << false << move << "body" << false;
    QTest::newRow("move, click popup") << false << true << move << "body" << false;
    QTest::newRow("left press, click popup") << false << true << left << "body" << true;
    QTest::newRow("right press, click popup") << false << true << right << "body" << true;
    QTest::newRow("press, plain popup") << false << false << left << "body" << false;
    QTest::newRow("press, mouse-over popup") << true << false << right << "body" << false;
    QTest::newRow("press elsewhere, click popup") << false << true << left << "outside" << false;
    // A press on the close button hides even a popup without flags; the move injected before it
    // checks that hovering the button starts no slide.
    QTest::newRow("press on close button, plain popup") << false << false << right << "close" << true;
    QTest::newRow("release, click popup") << false << true << unsigned(MouseHook::WM_LBUTTONUP) << "body" << false;
}

void TestNotificationQueue::hookEventsHide()
{
    QFETCH(bool, hideOnMouseOver);
    QFETCH(bool, hideOnClick);
    QFETCH(unsigned, message);
    QFETCH(QString, where);
    QFETCH(bool, hides);

    ZcNotificationWidget* popup = postAndShow("Text", hideOnMouseOver, hideOnClick);
    QVERIFY(popup);
    const QRect frame = popup->geometry();
    // A third of the way across and 25 pixels above the bottom edge: inside the body.
    QPoint point = frame.topLeft() + QPoint(frame.width() / 3, frame.height() - 25);
    if (where == "outside") {
        // 5 pixels above and left of the frame: outside it.
        point = frame.topLeft() - QPoint(5, 5);
    } else if (where == "close") {
        // The close button sits in the top-right corner, 4 pixels in.
        point = frame.topRight() + QPoint(-4 - 8, 4 + 8);
        MouseHook::inject(MouseHook::WM_MOUSEMOVE, point);
        QCOMPARE(timeLine(popup)->state(), QTimeLine::NotRunning);
    }

    MouseHook::inject(message, point);
    QCOMPARE(timeLine(popup)->state() == QTimeLine::Running, hides);
    // Hiding starts from the resting place; no jump happens when the message arrives.
    QCOMPARE(popup->pos(), frame.topLeft());
    if (hides) {
        toRest(popup);
        QVERIFY(!popup->isVisible());
    }
}

void TestNotificationQueue::mouseOverWhileRisingSinksFromRest()
{
    ZcNotificationQueue::instance()->post("Title", "Text", QIcon(), QColor(), true, false);
    ZcNotificationWidget* popup = popups().value(0);
    QVERIFY(popup);
    // After the tick the popup is rising from its start position at opacity 0.
    tick();
    const QPoint start = popup->pos();
    QCOMPARE(popup->windowOpacity(), 0.0);

    // The pointer lands inside the rising popup; because it hides on mouse-over, a hide slide
    // starts at once.
    MouseHook::inject(MouseHook::WM_MOUSEMOVE, start + QPoint(20, 5));
    QCOMPARE(timeLine(popup)->state(), QTimeLine::Running);
    // The first step of the restarted time line puts it at rest, opaque.
    QVERIFY(QMetaObject::invokeMethod(popup, "valueChanged", Qt::DirectConnection, Q_ARG(qreal, 0.0)));
    // The hide slide starts from the resting place, one popup height above the start position.
    QCOMPARE(popup->pos(), start - QPoint(0, popup->height()));
    QCOMPARE(popup->windowOpacity(), 1.0);
    toRest(popup);
    QVERIFY(!popup->isVisible());
}

void TestNotificationQueue::popupDeletedDuringForwarding()
{
    ZcNotificationWidget* lower = postAndShow("Lower");
    ZcNotificationWidget* upper = postAndShow("Upper");
    QVERIFY(lower && upper);

    // A handler of the lower popup's press deletes the upper one while the
    // hook still walks its copy of the shown list.
    struct Deleter : QObject {
        // A QPointer, so that isNull() shows the deletion.
        QPointer<QWidget> victim;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::MouseButtonPress)
                delete victim.data();
            return false;
        }
    } deleter;
    deleter.victim = upper;
    lower->installEventFilter(&deleter);

    MouseHook::inject(MouseHook::WM_LBUTTONDOWN, lower->geometry().center());
    QVERIFY(deleter.victim.isNull());
    // A further message makes the hook walk the shown popups again after the deletion.
    MouseHook::inject(MouseHook::WM_MOUSEMOVE, lower->geometry().center());
    lower->removeEventFilter(&deleter);

    // The queue drops the deleted popup; the next one goes above the lower.
    tick();
    QCOMPARE(popups().size(), 1);
    ZcNotificationWidget* next = postAndShow("Next");
    QVERIFY(next);
    // The deleted popup holds no place: the next one stacks directly above the lower one.
    QCOMPARE(next->stackOffset(), lower->height() + 10);
}

void TestNotificationQueue::width_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("extra"); // over the title's width, 0 for the minimum width

    QTest::newRow("empty") << QString() << 0;
    QTest::newRow("short") << QString("Reminder") << 0;
    QTest::newRow("long") << QString("A title far too long for the three hundred and fifty pixels of a popup")
                          << 36;
}

void TestNotificationQueue::width()
{
    QFETCH(QString, title);
    QFETCH(int, extra);
    ZcNotificationWidget popup;
    popup.setTitle(title);
    QFont bold = popup.font();
    bold.setBold(true);
    // A long title widens the popup to the bold title's width plus 36 (a 400-pixel title gives
    // 436); otherwise the width is the 350 minimum.
    const int expected = extra ? QFontMetrics(bold).horizontalAdvance(title) + extra : 350;
    // Guards that the long row really exceeds the minimum, so it tests widening.
    QVERIFY(expected >= 350);
    QCOMPARE(popup.width(), expected);
    QCOMPARE(popup.preferredSize().width(), expected);
}

void TestNotificationQueue::iconWiderThanTextArea_data()
{
    QTest::addColumn<int>("extent");
    QTest::newRow("48") << 48;
    // 350 - 20 - 330 leaves a text area of zero; 400 leaves a negative one.
    QTest::newRow("330 leaves zero width") << 330;
    QTest::newRow("400 leaves negative width") << 400;
}

void TestNotificationQueue::iconWiderThanTextArea()
{
    QFETCH(int, extent);
    ZcNotificationWidget popup;
    QPixmap picture(extent, extent);
    picture.fill(Qt::blue);
    const QIcon icon(picture);
    QCOMPARE(ZcNotificationWidget::iconExtent(icon), extent);
    popup.setIcon(icon);
    popup.setText(QString("word ").repeated(40));

    const QFontMetrics text(popup.font());
    QFont bold = popup.font();
    bold.setBold(true);
    // Header height is the bold line height plus 8, at least 16; for example, a bold height of 15
    // gives 23.
    const int header = qMax(16, QFontMetrics(bold).height() + 8);
    const int area = 350 - 20 - extent;
    // Estimated line count is the text's total advance divided by the area, plus one; an area of
    // zero or less counts as one line, so nothing divides by zero.
    const int lines = area > 0 ? text.horizontalAdvance(popup.text()) / area + 1 : 1;
    // Height is header, the taller of text and icon, then 8 and 22; for example, with header 23,
    // three 15-pixel lines (45) against a 48-pixel icon, it is 23 + 48 + 30 = 101.
    QCOMPARE(popup.size(), QSize(350, header + qMax(lines * text.height(), extent) + 8 + 22));
    // Painting must succeed even when the text area has no width.
    QVERIFY(!popup.grab().isNull());
}

void TestNotificationQueue::longTextStaysOnScreen_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    // A single unbroken word of 100,000 characters.
    const QString name(100000, QLatin1Char('s'));
    QTest::newRow("a name of 100,000 characters") << QString("Error")
                                                  << QString("The skin \"%1\" cannot be read.").arg(name);
    QTest::newRow("100,000 characters in words") << QString("Error") << QString("word ").repeated(20000);
    QTest::newRow("a thousand lines") << QString("Error") << QString("line\n").repeated(1000);
    QTest::newRow("a title of 100,000 characters") << name << QString("Text");
}

// Whatever it is told, a notice rests whole on the screen, its text wrapped
// within a bounded height.
void TestNotificationQueue::longTextStaysOnScreen()
{
    QFETCH(QString, title);
    QFETCH(QString, text);
    const QList<ZcNotificationWidget*> before = popups();
    ZcNotificationQueue::instance()->post(title, text, QIcon(), QColor(), false, false);
    tick();
    ZcNotificationWidget* popup = nullptr;
    for (ZcNotificationWidget* each : popups()) {
        // Keeps the last window that was not present before the post.
        if (!before.contains(each))
            popup = each;
    }
    QVERIFY(popup);
    toRest(popup);
    const QRect shown = popup->frameGeometry();
    // The frame geometry, frame included, must lie inside the available screen area.
    QVERIFY2(screen().contains(shown),
             qPrintable(QString("%1,%2 %3x%4").arg(shown.x()).arg(shown.y()).arg(shown.width()).arg(shown.height())));
    // Whatever the text, the height stays within 20 lines of the popup's font.
    QVERIFY2(popup->height() <= 20 * popup->fontMetrics().height(), qPrintable(QString::number(popup->height())));
    // The stored text is kept whole, even though the display is bounded.
    QCOMPARE(popup->text(), text);
    QVERIFY(!popup->grab().isNull());
}

QTEST_MAIN(TestNotificationQueue)
#include "tst_zcnotificationqueue.moc"
