/*
 * Checks whole clock frames as a fake hook receives them, at fixed times with one small skin. The
 * skin is built once for the whole test case. Each test then gets a fresh clock and hook, both
 * freed in cleanup, with the clock attached to the hook and its timer held. Frames are made only
 * when a test calls frameTick or wake. The tests compare a first frame with a golden image, check
 * that a later tick in the same second sends only the changed rectangles, and check that the
 * digits are right across the hour.
 */
#include "hourpanewidgetprobe.h"

#include <QPainter>
#include <QtTest>

using namespace WindowMessages;
using namespace ClockHook;

// Whole clock frames of a small skin at a fixed time, locale and the generated
// fonts, as the hook receives them.
class TstHourpaneFrame : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void goldenFrame();
    void nextFrameInTheSameSecond();
    void digitsAcrossTheHour_data();
    void digitsAcrossTheHour();

private:
    // m_skin lives for the whole test case; m_clock and m_hook are replaced for each test.
    ZcHourpaneWidget* m_clock = nullptr;
    FakeHook* m_hook = nullptr;
    ZcHourpaneSkin* m_skin = nullptr;
};

void TstHourpaneFrame::initTestCase()
{
    HourpaneTest::prepare();
    m_skin = HourpaneTest::makeSkin();
}

void TstHourpaneFrame::init()
{
    // The time is fixed before the clock is created, so its frames show 10:08:42 until a test
    // moves the time.
    ZcTimeSource::setFixed(QDateTime(QDate(2024, 5, 17), QTime(10, 8, 42)));
    m_clock = HourpaneWidgetProbe::create();
    m_clock->setSkin(m_skin);
    m_hook = new FakeHook;
    m_hook->clock = m_clock;
    // The hook is created for a height of 40, the same height goodFrame checks, and attaching must
    // answer zero.
    QVERIFY(m_hook->create(40));
    QCOMPARE(m_hook->attach(m_clock), LResult(0));
    HourpaneWidgetProbe::holdTimer(m_clock);
}

void TstHourpaneFrame::cleanup()
{
    HourpaneWidgetProbe::destroy(m_clock);
    m_clock = nullptr;
    delete m_hook;
    m_hook = nullptr;
}

void TstHourpaneFrame::goldenFrame()
{
    HourpaneWidgetProbe::frameTick(m_clock);
    const QImage frame = m_clock->frame().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(frame.height(), 40);
    // The first frame is published whole.
    QCOMPARE(m_hook->picture, m_clock->frame());

    const QString path = TestSupport::fixture(QStringLiteral("clock/golden/hourpane-h40.png"));
    const QImage golden = QImage(path).convertToFormat(QImage::Format_ARGB32);
    // On a mismatch the actual frame is saved in the home directory, where it can be compared with
    // the golden file or take its place.
    if (golden != frame) {
        const QString actual = QDir::home().filePath(QStringLiteral("hourpane-h40.png"));
        frame.save(actual);
        QFAIL(qPrintable(QStringLiteral("the frame differs from %1; it was saved as %2").arg(path, actual)));
    }
}

void TstHourpaneFrame::nextFrameInTheSameSecond()
{
    m_clock->skinInstance()->setBlinkingTimeSeparator(true);
    HourpaneWidgetProbe::frameTick(m_clock);
    // The copy keeps the first frame so it can be compared after the next tick.
    const QImage first = m_clock->frame().copy();
    m_hook->events.clear();

    // Later in the same second the separators are off: only what changed is sent.
    ZcTimeSource::setFixed(QDateTime(QDate(2024, 5, 17), QTime(10, 8, 42, 600)));
    HourpaneWidgetProbe::frameTick(m_clock);
    const QImage second = m_clock->frame();
    QVERIFY(second != first);
    const QVector<QRect> painted = m_hook->paintedRects();
    QVERIFY(!painted.isEmpty());
    // The answered repaints stand for the ping.
    QCOMPARE(m_hook->count(WM_CLOCKHOOK_PING), 0);

    QRegion changed;
    int area = 0;
    for (const QRect& r : painted) {
        changed += r;
        area += r.width() * r.height();
    }
    // Overlapping rectangles are counted twice, so the area is an upper bound. For a clock of 200
    // by 40, the painted area must stay under 1000 pixels.
    QVERIFY2(area * 8 < second.width() * second.height(), "a small part of the clock");
    // Every pixel that differs between the two frames must lie inside the painted region, or the
    // taskbar would keep a stale pixel.
    for (int y = 0; y < second.height(); ++y)
        for (int x = 0; x < second.width(); ++x)
            if (first.pixel(x, y) != second.pixel(x, y))
                QVERIFY2(changed.contains(QPoint(x, y)), qPrintable(QStringLiteral("pixel %1, %2").arg(x).arg(y)));
    QCOMPARE(m_hook->picture, second);
    m_clock->skinInstance()->setBlinkingTimeSeparator(false);
}

void TstHourpaneFrame::digitsAcrossTheHour_data()
{
    QTest::addColumn<bool>("seconds");
    QTest::addColumn<QList<QTime>>("wakes");

    // Each wake a little later in its second than the one before, as timers run.
    QTest::newRow("seconds") << true
                             << QList<QTime>{QTime(9, 59, 59, 5), QTime(10, 0, 0, 6), QTime(10, 0, 1, 7)};
    QTest::newRow("minutes") << false << QList<QTime>{QTime(10, 0, 0, 6), QTime(10, 1, 0, 9)};
}

// Frames a second or a minute apart across 09:59:59 -> 10:00:00: the taskbar
// shows what a fresh clock draws at each wake, every digit right.
void TstHourpaneFrame::digitsAcrossTheHour()
{
    QFETCH(bool, seconds);
    QFETCH(QList<QTime>, wakes);

    const QDate day(2024, 5, 17);
    m_clock->skinInstance()->setShowSeconds(seconds);
    // The clock is sized at 09:59:58.004, before the first wake.
    ZcTimeSource::setFixed(QDateTime(day, QTime(9, 59, 58, 4)));
    m_clock->updateSkinWidth();

    for (const QTime& wake : wakes) {
        const QDateTime t(day, wake);
        ZcTimeSource::setFixed(t);
        HourpaneWidgetProbe::wake(m_clock);

        // Each wake is compared with a new skin and instance, so the expected image carries no
        // state from earlier frames.
        QScopedPointer<ZcHourpaneSkin> fresh(HourpaneTest::makeSkin());
        ZcHourpaneSkinInstance options(fresh.data());
        options.setHeight(40);
        options.setShowSeconds(seconds);
        options.updateSize();
        QImage expected(options.size(), QImage::Format_ARGB32_Premultiplied);
        // The expected image starts fully transparent, like the clock's own premultiplied frame.
        expected.fill(0);
        QPainter painter(&expected);
        options.draw(QVariant(t), &painter, false, false);
        painter.end();
        QVERIFY2(m_hook->picture == expected, qPrintable(wake.toString(QStringLiteral("hh:mm:ss.zzz"))));
    }
    m_clock->skinInstance()->setShowSeconds(true);
}

QTEST_MAIN(TstHourpaneFrame)
#include "tst_hourpaneframe.moc"
