/*
 * Tests how an hourpane skin draws its frames. Each test uses a FramedSkin that init recreates at
 * height 40, or a local skin with the same settings. drawFrame paints one frame into a cleared
 * image, and the test checks the returned rectangles, the pixels and the skin's background cache.
 * Incremental frames are compared with the first frame of a fresh skin. The tests also check that
 * every changed pixel lies in a reported rectangle, and they cover each background kind, the frame
 * types, brush stamps and uptime mode. cleanup resets the time source, because uptime fixes it and
 * the setting would otherwise carry over to later tests.
 */
#include "shellhelpers.h"
#include "zctimesource.h"
#include "testsupport.h"
#include "zcglfont.h"
#include "zchourpaneskin.h"

#include <QDir>
#include <QLocale>
#include <QPainter>
#include <QtTest>

namespace {

// Gives the frame type, which only a skin file sets.
class FramedSkin : public ZcHourpaneSkin
{
public:
    // Writes the base class's protected member directly; frame and plainFrameAsTheOutline call it
    // before their first draw.
    void setFrameType(int type) { m_frameType = type; }
};

QImage transparentImage(const QSize& size)
{
    // Premultiplied ARGB filled with transparent, so any pixel the skin leaves untouched reads as
    // alpha 0, which several tests check at the clock's corners.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// One clock frame as the clock widget makes it: a cleared image, a fresh painter.
QList<QRect> drawFrame(ZcHourpaneSkin* skin, const QDateTime& t, QImage* frame = nullptr)
{
    // A new image on every call means nothing from the previous frame survives; whatever the skin
    // does not repaint or report stays transparent.
    QImage image = transparentImage(QSize(skin->width(), skin->height()));
    QPainter painter(&image);
    const QList<QRect> rects = skin->draw(t, &painter, false, false);
    // Ends painting before the image is handed out, so the returned copy holds the finished frame.
    painter.end();
    if (frame)
        *frame = image;
    return rects;
}

QDateTime at(int h, int m, int s, int ms, const QDate& day = QDate(2024, 3, 9))
{
    // Every test time defaults to one fixed day; laterFramesReportOnlyChanges passes the following
    // day to cross midnight.
    return QDateTime(day, QTime(h, m, s, ms));
}

QImage cacheImage(const ZcHourpaneSkin& skin)
{
    // Converts the cache pixmap to non-premultiplied ARGB32, so pixel() returns straight colours
    // that compare directly with qRgb values.
    return skin.backgroundCache().toImage().convertToFormat(QImage::Format_ARGB32);
}

quint64 fixedUptime()
{
    // 3 days are 259200000 ms, 1 h 2 min 3 s are 3723000 ms, plus 400 ms gives 262923400 ms;
    // uptime expects the day count 3 and the time texts around 01:02:03 with 400 ms.
    return 3ull * 86400000ull + ((1 * 60 + 2) * 60 + 3) * 1000ull + 400;
}

} // namespace

class TestSkinDraw : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void timeTexts_data();
    void timeTexts();
    void laterFramesReportOnlyChanges();
    void framesMatchAFreshSkin();
    void changedPixelsAreReported_data();
    void changedPixelsAreReported();
    void underwaterKeepsTheBackground();
    void withoutBackgroundReportedOnce();
    void solidBackgroundIsCached();
    void backgroundAroundTimeOnly();
    void timeAreaMask_data();
    void timeAreaMask();
    void applyTimeAreaMask();
    void pictureBackground_data();
    void pictureBackground();
    void frame_data();
    void frame();
    void plainFrameAsTheOutline_data();
    void plainFrameAsTheOutline();
    void brushStamps();
    void uptime();

private:
    // Recreated before every test function by init, so settings made in one test never reach
    // another.
    QScopedPointer<FramedSkin> m_skin;
};

void TestSkinDraw::initTestCase()
{
    // Fixture fonts and the C locale make text sizes and formatting independent of the machine
    // that runs the tests.
    QVERIFY(TestSupport::useFixtureFonts());
    QLocale::setDefault(QLocale::c());
}

void TestSkinDraw::init()
{
    m_skin.reset(new FramedSkin);
    m_skin->setHeight(40);
    // The skin derives its width from the height; a zero width would make every later image empty.
    QVERIFY(m_skin->width() > 0);
}

void TestSkinDraw::cleanup()
{
    // Undoes setFixed and setFixedUptime from uptime, so later tests use the normal time source
    // again.
    ZcTimeSource::reset();
}

void TestSkinDraw::timeTexts_data()
{
    // Each row sets the three format flags and a time at 250 ms, and lists the texts expected one
    // second before, at, and one second after that time.
    QTest::addColumn<bool>("twelveHour");
    QTest::addColumn<bool>("seconds");
    QTest::addColumn<bool>("leadingZero");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QStringList>("texts"); // previous, current, next

    QTest::newRow("12 h, no leading zero") << true << true << false << QTime(13, 5, 9, 250)
                                           << QStringList{"1:05:08", "1:05:09", "1:05:10"};
    QTest::newRow("12 h, leading zero") << true << true << true << QTime(13, 5, 9, 250)
                                        << QStringList{"01:05:08", "01:05:09", "01:05:10"};
    // Without seconds, one second before 23:59:59 is still 23:59, and one second after it rolls
    // over to 00:00.
    QTest::newRow("midnight wraps") << false << false << true << QTime(23, 59, 59, 250)
                                    << QStringList{"23:59", "23:59", "00:00"};
    QTest::newRow("24 h with seconds") << false << true << true << QTime(9, 0, 0, 250)
                                       << QStringList{"08:59:59", "09:00:00", "09:00:01"};
}

// The three time texts reach the time painter: the frame's time rectangles
// and picture are those of paintTime with the expected texts.
void TestSkinDraw::timeTexts()
{
    QFETCH(bool, twelveHour);
    QFETCH(bool, seconds);
    QFETCH(bool, leadingZero);
    QFETCH(QTime, time);
    QFETCH(QStringList, texts);

    // reference is configured identically but never draws a frame; it only renders paintTime with
    // the expected texts, so its picture is what m_skin's should be.
    ZcHourpaneSkin reference;
    for (ZcHourpaneSkin* skin : {static_cast<ZcHourpaneSkin*>(m_skin.data()), &reference}) {
        skin->setShowDayOfWeek(false);
        skin->setShowDate(false);
        skin->setUse12HourFormat(twelveHour);
        skin->setShowSeconds(seconds);
        skin->setShowLeadingZero(leadingZero);
        skin->setAnimationEffect(2);
        // Moving the height away and back makes the skin measure again with the new format
        // settings, as configure does in changedPixelsAreReported.
        skin->setHeight(39);
        skin->setHeight(40);
    }
    const QList<QRect> rects = drawFrame(m_skin.data(), QDateTime(QDate(2024, 3, 9), time));

    // Day of week and date are hidden, so a non-zero weekday size can only come from the AM/PM
    // marker in 12-hour mode.
    const bool weekday = m_skin->weekdaySize() != QSize(0, 0); // the AM/PM marker
    // Places the time right-aligned: width, minus the 8-pixel margin, minus the marker and its
    // 2-pixel gap when present, minus the time width.
    const int pos = m_skin->width() - 8 - m_skin->weekdaySize().width() - (weekday ? 2 : 0)
        - m_skin->timeSize().width();
    QImage scratch = transparentImage(QSize(reference.width(), reference.height()));
    QPainter painter(&scratch);
    // The 250 ms passed here matches the milliseconds of the drawn frame, so animation effect 2 is
    // at the same phase in both pictures.
    const QList<QRect> expected = reference.paintTime(&painter, pos, texts.at(0), texts.at(1), texts.at(2), 250);
    painter.end();
    QVERIFY(!expected.isEmpty());
    // A first frame without a background starts with the whole-clock rectangle, then the marker's
    // rectangle if present, so the time rectangles start at index 2 or 1.
    QCOMPARE(rects.mid(weekday ? 2 : 1, expected.size()), expected);
    QCOMPARE(m_skin->timePicture().toImage(), reference.timePicture().toImage());
}

// The first frame reports the clock and every element; a second frame of the
// same second nothing; later frames what changed since the last one.
void TestSkinDraw::laterFramesReportOnlyChanges()
{
    const int w = m_skin->width();
    const int h = m_skin->height();
    const QList<QRect> first = drawFrame(m_skin.data(), at(12, 34, 56, 100));
    // On the first frame four rectangles: the whole clock, the weekday, one time rectangle, and
    // the date, in that order.
    QCOMPARE(first.size(), 4);
    QCOMPARE(first.at(0), QRect(0, 0, w, h));                                             // no background
    // The weekday is right-aligned at the top, 8 pixels from the right edge.
    QCOMPARE(first.at(1), QRect(QPoint(w - 8 - m_skin->weekdaySize().width(), 0), m_skin->weekdaySize()));
    QCOMPARE(first.at(3), QRect(QPoint(8, 0), m_skin->dateSize()));                       // the first element
    const QRect digit = first.at(2);
    // Only the height of the time rectangle is fixed; its width and position depend on which
    // digits it covers.
    QVERIFY(digit.height() == m_skin->timeSize().height());

    // Later in the same second the digit is drawn as before: nothing is reported.
    QVERIFY(drawFrame(m_skin.data(), at(12, 34, 56, 300)).isEmpty());
    // Going from :56 to :57 changes only the last second digit, so the single rectangle equals the
    // one from the first frame.
    QCOMPARE(drawFrame(m_skin.data(), at(12, 34, 57, 50)), QList<QRect>{digit});
    // Two seconds on, only the last digit changed since the last frame; the
    // next minute changes the last minute digit and both second digits.
    QCOMPARE(drawFrame(m_skin.data(), at(12, 34, 59, 50)), QList<QRect>{digit});
    // Going from 34:59 to 35:00 gives three rectangles, one per changed digit group as the comment
    // above says.
    QCOMPARE(drawFrame(m_skin.data(), at(12, 35, 0, 50)).size(), 3);
    // A new day: the weekday and the date follow.
    const QList<QRect> midnight = drawFrame(m_skin.data(), at(0, 0, 0, 10, QDate(2024, 3, 10)));
    // contains() is used rather than an exact list, because the time rectangles at midnight are
    // also part of the frame.
    QVERIFY(midnight.contains(first.at(1)));
    QVERIFY(midnight.contains(first.at(3)));
}

// However the frames were cached, each one looks like the first frame of a
// fresh skin at the same time.
void TestSkinDraw::framesMatchAFreshSkin()
{
    // A gradient background, a reflection and animation effect 2 together exercise every cache the
    // incremental path keeps.
    m_skin->setBackgroundType(2);
    m_skin->setShowReflection(true);
    m_skin->setAnimationEffect(2);
    // The times include 340 and 900 ms inside one second, so animation frames between second
    // changes are compared too.
    const QDateTime times[] = {at(12, 34, 56, 100), at(12, 34, 56, 340), at(12, 34, 56, 900), at(12, 34, 57, 20),
                               at(12, 34, 59, 500), at(12, 35, 0, 40)};
    for (const QDateTime& t : times) {
        QImage incremental;
        drawFrame(m_skin.data(), t, &incremental);
        // A fresh skin draws each time only once, as its first frame, so it builds everything
        // without reusing earlier work.
        FramedSkin fresh;
        fresh.setBackgroundType(2);
        fresh.setShowReflection(true);
        fresh.setAnimationEffect(2);
        fresh.setHeight(40);
        QImage expected;
        drawFrame(&fresh, t, &expected);
        // Exact image equality; the failure message names the frame's time.
        QVERIFY2(incremental == expected, qPrintable(t.toString(QStringLiteral("hh:mm:ss.zzz"))));
    }
}

// The taskbar keeps only the reported rectangles of a frame: every pixel that
// differs from the frame before must lie in one of them.
void TestSkinDraw::changedPixelsAreReported_data()
{
    // The rows cover 4 shapes, each with 12 effects times 2 blink settings plus 3 special rows,
    // and one minutes-only row except for two-row: 28 + 28 + 27 + 28 = 111 rows.
    QTest::addColumn<int>("width");  // 0: a horizontal clock of height 40
    QTest::addColumn<int>("layout"); // of the time element
    QTest::addColumn<bool>("seconds");
    QTest::addColumn<bool>("blinking");
    QTest::addColumn<int>("effect");
    QTest::addColumn<bool>("underwater");
    QTest::addColumn<bool>("reflection");

    struct Shape
    {
        const char* name;
        int width;
        int layout;
    };
    const Shape shapes[] = {{"horizontal", 0, ZcHourpaneSkin::SingleRowTimeLayout},
                            {"vertical row", 130, ZcHourpaneSkin::SingleRowTimeLayout},
                            {"vertical two rows", 90, ZcHourpaneSkin::TwoRowTimeLayout},
                            {"vertical stacked", 50, ZcHourpaneSkin::StackedTimeLayout}};
    for (const Shape& shape : shapes) {
        for (int effect = 0; effect <= 11; ++effect) {
            for (bool blinking : {false, true})
                QTest::addRow("%s, effect %d%s", shape.name, effect, blinking ? ", blinking" : "")
                    << shape.width << shape.layout << true << blinking << effect << false << false;
        }
        // changedPixelsAreReported verifies that the skin picks the row's layout; according to the
        // comment, the two-row layout needs seconds, so a minutes-only row would not get it.
        if (shape.layout != ZcHourpaneSkin::TwoRowTimeLayout) // needs seconds
            QTest::addRow("%s, minutes only, blinking", shape.name)
                << shape.width << shape.layout << false << true << 2 << false << false;
        QTest::addRow("%s, underwater", shape.name)
            << shape.width << shape.layout << true << true << 0 << true << false;
        QTest::addRow("%s, reflection", shape.name)
            << shape.width << shape.layout << true << true << 5 << false << true;
        QTest::addRow("%s, underwater and reflection", shape.name)
            << shape.width << shape.layout << true << false << 9 << true << true;
    }
}

void TestSkinDraw::changedPixelsAreReported()
{
    QFETCH(int, width);
    QFETCH(int, layout);
    QFETCH(bool, seconds);
    QFETCH(bool, blinking);
    QFETCH(int, effect);
    QFETCH(bool, underwater);
    QFETCH(bool, reflection);

    // Shared by m_skin and each fresh skin so both get the same settings; blink is a separate
    // argument because the last frame turns blinking off on m_skin alone.
    auto configure = [&](ZcHourpaneSkin* skin, bool blink) {
        skin->setBackgroundType(1);
        skin->setSolidColor(QColor(30, 60, 90));
        skin->setShowSeconds(seconds);
        skin->setBlinkingTimeSeparator(blink);
        skin->setAnimationEffect(effect);
        skin->setUnderwaterEffect(underwater);
        skin->setShowReflection(reflection);
        // A positive width selects orientation 2 with a 400-pixel height; width 0 keeps the
        // default orientation at height 40.
        if (width > 0) {
            skin->setOrientation(2);
            skin->setWidth(width);
            skin->setHeight(400);
        } else {
            skin->setHeight(39); // measures again
            skin->setHeight(40);
        }
    };
    configure(m_skin.data(), blinking);
    QCOMPARE(m_skin->timeLayout(), layout);

    // 40 ms frames through the end of a minute; then frames a second apart, a
    // minute apart and after a clock jump, each checked against a fresh skin;
    // last, blinking switched off while the separators are hidden.
    QList<QDateTime> times;
    // Starting at 12:59:58.000 and stepping 40 ms up to 13:00:00.360 gives (60400 - 58000) / 40 =
    // 60 frames across a minute and an hour change.
    for (int ms = 58000; ms < 60400; ms += 40)
        times.append(at(12, 59, 0, 0).addMSecs(ms));
    const QList<QDateTime> apart{at(13, 0, 1, 5), at(13, 0, 2, 3), at(13, 1, 2, 10), at(17, 42, 10, 20),
                                 at(17, 42, 11, 600)};
    // The final time is 40 ms after the last apart time, so it differs only in the blinking
    // setting and sub-second phase.
    times << apart << at(17, 42, 11, 640);

    QImage before;
    // The baseline frame is drawn 40 ms before the first checked time, so the first diff covers a
    // real step and not the initial full paint.
    drawFrame(m_skin.data(), times.first().addMSecs(-40), &before);
    for (const QDateTime& t : qAsConst(times)) {
        // Times in the list are distinct, so only the final entry matches.
        const bool last = t == times.last();
        if (last)
            m_skin->setBlinkingTimeSeparator(false);
        QImage after;
        const QList<QRect> rects = drawFrame(m_skin.data(), t, &after);
        QRegion reported;
        for (const QRect& r : rects)
            reported += r;
        const QString when = t.toString(QStringLiteral("hh:mm:ss.zzz"));
        // Reads both images row by row as 32-bit pixels; any pixel that differs and lies outside
        // the union of reported rectangles fails the test at once, naming the time and the
        // position.
        for (int y = 0; y < after.height(); ++y) {
            const QRgb* a = reinterpret_cast<const QRgb*>(before.constScanLine(y));
            const QRgb* b = reinterpret_cast<const QRgb*>(after.constScanLine(y));
            for (int x = 0; x < after.width(); ++x) {
                if (a[x] != b[x] && !reported.contains(QPoint(x, y)))
                    QFAIL(qPrintable(
                        QStringLiteral("%1: pixel %2, %3 changed outside the reported rectangles").arg(when).arg(x).arg(y)));
            }
        }
        // Only the apart frames and the last are checked against a fresh skin; the 40 ms run is
        // checked only for reported changes.
        if (apart.contains(t) || last) {
            ZcHourpaneSkin fresh;
            // blinking && !last gives the fresh skin the same blink state m_skin has at that
            // moment, after the setter at 298.
            configure(&fresh, blinking && !last);
            QImage expected;
            drawFrame(&fresh, t, &expected);
            QVERIFY2(after == expected, qPrintable(when + QStringLiteral(" differs from a fresh skin")));
        }
        // The next diff is against the frame just drawn, as the taskbar would hold it.
        before = after;
    }
}

// The rippled time is drawn over the skin's background, not in a box of its own.
void TestSkinDraw::underwaterKeepsTheBackground()
{
    m_skin->setBackgroundType(1);
    m_skin->setSolidColor(QColor(30, 60, 90));
    // Hiding date and weekday, then moving the height away and back, leaves the time alone in the
    // clock and measured for that layout.
    m_skin->setShowDate(false);
    m_skin->setShowDayOfWeek(false);
    m_skin->setHeight(39);
    m_skin->setHeight(40);
    QImage plain;
    drawFrame(m_skin.data(), at(12, 34, 56, 100), &plain);
    m_skin->setUnderwaterEffect(true);
    QImage rippled;
    drawFrame(m_skin.data(), at(12, 34, 56, 100), &rippled);

    // Along the time element's top row no digit is drawn: the background shows.
    const QSize ts = m_skin->timeSize();
    // The time element's left edge as this test places it, with two 8-pixel offsets from the right
    // edge; y0 centres it vertically.
    const int x0 = m_skin->width() - 8 - 8 - ts.width();
    const int y0 = (m_skin->height() - ts.height()) / 2;
    // The plain frame shows the solid colour at the time element's top-left pixel, so that row is
    // background, not digit.
    QCOMPARE(plain.pixel(x0, y0), qRgb(30, 60, 90));
    // Every pixel of that row must be the same with the ripple, so the effect draws no box behind
    // the time.
    for (int x = x0; x < x0 + ts.width(); ++x)
        QCOMPARE(rippled.pixel(x, y0), plain.pixel(x, y0));
}

void TestSkinDraw::withoutBackgroundReportedOnce()
{
    const QRect whole(0, 0, m_skin->width(), m_skin->height());
    QVERIFY(drawFrame(m_skin.data(), at(8, 0, 0, 0)).contains(whole));
    // With no background the cache is a 1 x 1 pixmap, so the whole-clock rectangle is reported
    // only on the first frame.
    QCOMPARE(m_skin->backgroundCache().size(), QSize(1, 1));
    QVERIFY(!drawFrame(m_skin.data(), at(8, 0, 0, 200)).contains(whole));

    // After the height changes to 41 the whole rectangle is reported again, with the new height.
    m_skin->setHeight(41); // a size change drops the cache
    QVERIFY(drawFrame(m_skin.data(), at(8, 0, 0, 400)).contains(QRect(0, 0, m_skin->width(), 41)));
}

// A solid fill covers the inner rectangle; it is rendered once and copied.
void TestSkinDraw::solidBackgroundIsCached()
{
    m_skin->setBackgroundType(1);
    m_skin->setSolidColor(QColor(10, 20, 30));
    const int w = m_skin->width();
    const int h = m_skin->height();
    QImage frame;
    QVERIFY(drawFrame(m_skin.data(), at(8, 0, 0, 0), &frame).contains(QRect(0, 0, w, h)));
    // An unchanged cache key after the second frame shows the background pixmap was not rendered
    // again.
    const qint64 cacheKey = m_skin->backgroundCache().cacheKey();
    QVERIFY(!drawFrame(m_skin.data(), at(8, 0, 0, 200), &frame).contains(QRect(0, 0, w, h)));
    QCOMPARE(m_skin->backgroundCache().cacheKey(), cacheKey);

    const QImage cache = cacheImage(*m_skin);
    // The fill starts two pixels in: (2, 2) and (w - 3, h - 3) carry the colour, while (1, 1) and
    // (w - 2, h - 2) stay transparent.
    QCOMPARE(cache.pixel(2, 2), qRgb(10, 20, 30));
    QCOMPARE(cache.pixel(w - 3, h - 3), qRgb(10, 20, 30));
    QCOMPARE(qAlpha(cache.pixel(1, 1)), 0);
    QCOMPARE(qAlpha(cache.pixel(w - 2, h - 2)), 0);
    QCOMPARE(frame.pixel(2, 2), qRgb(10, 20, 30)); // copied into the frame

    // Changing the colour must drop the cache: the next frame reports the whole clock again and
    // the cache holds the new colour.
    m_skin->setSolidColor(QColor(1, 2, 3)); // a background setter drops the cache
    QVERIFY(drawFrame(m_skin.data(), at(8, 0, 0, 400)).contains(QRect(0, 0, w, h)));
    QCOMPARE(cacheImage(*m_skin).pixel(2, 2), qRgb(1, 2, 3));
}

// Only around the time: opaque in the middle of the time area, fading to its
// edges, transparent outside.
void TestSkinDraw::backgroundAroundTimeOnly()
{
    m_skin->setBackgroundType(1);
    m_skin->setSolidColor(Qt::red);
    m_skin->setBackgroundFillOnlyTimeArea(true);
    drawFrame(m_skin.data(), at(8, 0, 0, 0));

    const QSize ts = m_skin->timeSize();
    // The time starts at w - 8 - weekday width - 2 - time width; the area reaches 10 pixels beyond
    // it on each side, hence the 12 and the +20 in both sizes.
    const QRect area(m_skin->width() - 8 - m_skin->weekdaySize().width() - ts.width() - 12,
                     (m_skin->height() - ts.height()) / 2 - 10, ts.width() + 20, ts.height() + 20);
    QCOMPARE(m_skin->timeAreaMask().size(), area.size());
    const QImage cache = cacheImage(*m_skin);
    const QPoint middle = area.center();
    QCOMPARE(cache.pixel(middle), qRgb(255, 0, 0));
    QCOMPARE(qAlpha(cache.pixel(area.left() - 1, middle.y())), 0);
    QCOMPARE(qAlpha(cache.pixel(area.right() + 1, middle.y())), 0);
    // The area's own left column is transparent like the pixel outside it, and three pixels in the
    // alpha is partial, neither 0 nor 255.
    QCOMPARE(qAlpha(cache.pixel(area.left(), middle.y())), 0);
    const int nearEdge = qAlpha(cache.pixel(area.left() + 3, middle.y()));
    QVERIFY(nearEdge > 0 && nearEdge < 255);
}

void TestSkinDraw::timeAreaMask_data()
{
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<int>("alpha");

    // 8 x 8: the fade spans 2 pixels on each side.
    QTest::newRow("corner") << QPoint(0, 0) << 0;
    QTest::newRow("first column") << QPoint(0, 4) << 0;
    QTest::newRow("left") << QPoint(1, 4) << 127;
    QTest::newRow("left top") << QPoint(1, 1) << 63;
    QTest::newRow("inside") << QPoint(3, 4) << 255;
    // The right side is narrower: column 7 gets 127 and column 6 is already full, as is row 6 at
    // the bottom.
    QTest::newRow("last column") << QPoint(7, 4) << 127;
    QTest::newRow("right bottom") << QPoint(7, 7) << 63;
    QTest::newRow("bottom") << QPoint(4, 6) << 255; // 8 - 6 = 2 is the edge: full
    QTest::newRow("right edge row") << QPoint(6, 4) << 255;
}

void TestSkinDraw::timeAreaMask()
{
    QFETCH(QPoint, pixel);
    QFETCH(int, alpha);

    // Called directly with an 8 x 8 size, without drawing a frame.
    m_skin->buildTimeAreaMask(8, 8);
    const QImage& mask = m_skin->timeAreaMask();
    QCOMPARE(mask.size(), QSize(8, 8));
    QCOMPARE(qAlpha(mask.pixel(pixel)), alpha);
    // The RGB channels are zero; only alpha carries the mask.
    QCOMPARE(mask.pixel(pixel) & 0xffffff, 0u);
}

// Only alpha changes, multiplied by the mask inside the area and 0 outside.
void TestSkinDraw::applyTimeAreaMask()
{
    QImage image(6, 4, QImage::Format_ARGB32);
    image.fill(qRgba(10, 20, 30, 200));
    QImage mask(3, 2, QImage::Format_ARGB32);
    mask.fill(qRgba(0, 0, 0, 255));
    mask.setPixel(0, 0, qRgba(0, 0, 0, 100));
    // The 3 x 2 mask is placed at (2, 1), so image pixel (2, 1) reads mask pixel (0, 0), whose
    // alpha is 100.
    const QRect area(2, 1, 3, 2);

    const QImage result = ZcHourpaneSkin::applyTimeAreaMask(image, mask, area);
    // 100 / 255 x 200 / 255 x 255 is 78.43, truncated to 78; the colour channels stay unchanged.
    QCOMPARE(result.pixel(2, 1), qRgba(10, 20, 30, int(100 / 255.0 * 200 / 255.0 * 255.0)));
    // Pixel (3, 2) reads mask pixel (1, 1) with alpha 255, so its alpha 200 stays.
    QCOMPARE(result.pixel(3, 2), qRgba(10, 20, 30, 200));
    // Pixels (0, 0) and (5, 1) lie outside the area and lose all alpha, while their colour is
    // kept.
    QCOMPARE(result.pixel(0, 0), qRgba(10, 20, 30, 0));
    QCOMPARE(result.pixel(5, 1), qRgba(10, 20, 30, 0));
}

void TestSkinDraw::pictureBackground_data()
{
    QTest::addColumn<int>("imageAlpha");
    QTest::addColumn<int>("alpha");

    QTest::newRow("255 is opaque") << 255 << 255;
    // An image alpha of 0 is treated like 255, not as invisible; 128 ends as 127 after scaling.
    QTest::newRow("0 is opaque") << 0 << 255;
    QTest::newRow("128 is 127/255") << 128 << 127;
}

// Anchor 4 (centre) copies the middle of a larger picture, unscaled.
void TestSkinDraw::pictureBackground()
{
    QFETCH(int, imageAlpha);
    QFETCH(int, alpha);

    // The inner width, two pixels in on each side as solidBackgroundIsCached shows; the source is
    // 104 pixels wider than that and 100 pixels high.
    const int tw = m_skin->width() - 4;
    QImage source(tw + 104, 100, QImage::Format_ARGB32);
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x)
            source.setPixel(x, y, qRgb(x % 256, y, 7));
    m_skin->setBackgroundType(3);
    m_skin->setBackgroundImage(QPixmap::fromImage(source));
    m_skin->setBackgroundImageAnchor(4);
    m_skin->setBackgroundImageAlpha(imageAlpha);
    drawFrame(m_skin.data(), at(8, 0, 0, 0));

    const QImage cache = cacheImage(*m_skin);
    const QRgb corner = cache.pixel(2, 2);
    QVERIFY(qAbs(qAlpha(corner) - alpha) <= 1);
    // Colours pass through premultiplication at partial opacity: allow 2.
    QVERIFY(qAbs(qRed(corner) - 52) <= 2);
    // At height 40 the inner height is 36, so y is offset by (100 - 36) / 2 = 32: green 32.
    QVERIFY(qAbs(qGreen(corner) - 32) <= 2);
    // The bottom inner row h - 3 = 37 is 35 rows below row 2, so green is 32 + 35 = 67.
    QVERIFY(qAbs(qGreen(cache.pixel(2, m_skin->height() - 3)) - (32 + 35)) <= 2);
    QCOMPARE(qAlpha(cache.pixel(1, 1)), 0);
}

void TestSkinDraw::frame_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("lightTopLeft");
    QTest::addColumn<bool>("lightBottomRight");

    // Type 1 draws all four sides dark, type 2 lightens the bottom and right, type 3 the top and
    // left; light is the frame colour lightened to 150 %.
    QTest::newRow("rectangle") << 1 << false << false;
    QTest::newRow("raised") << 2 << false << true;
    QTest::newRow("sunken") << 3 << true << false;
}

void TestSkinDraw::frame()
{
    QFETCH(int, type);
    QFETCH(bool, lightTopLeft);
    QFETCH(bool, lightBottomRight);

    m_skin->setFrameType(type);
    m_skin->setFrameColor(QColor(50, 60, 70));
    const QColor dark(50, 60, 70);
    const QColor light = dark.lighter(150);
    QImage frame;
    drawFrame(m_skin.data(), at(8, 0, 0, 0), &frame);
    // The frame rectangle (2, 2, w - 3, h - 3) ends at column 2 + (w - 3) - 1 = w - 2 and row h -
    // 2.
    const int right = m_skin->width() - 2; // frame rectangle (2, 2, w - 3, h - 3)
    const int bottom = m_skin->height() - 2;

    QCOMPARE(QColor(frame.pixel(10, 2)), lightTopLeft ? light : dark);
    QCOMPARE(QColor(frame.pixel(2, 10)), lightTopLeft ? light : dark);
    QCOMPARE(QColor(frame.pixel(right, 10)), lightBottomRight ? light : dark);
    QCOMPARE(QColor(frame.pixel(10, bottom)), lightBottomRight ? light : dark);
    // The pixels just beyond the frame, and (1, 1) before it, remain transparent.
    QCOMPARE(qAlpha(frame.pixel(right + 1, bottom + 1)), 0);
    QCOMPARE(qAlpha(frame.pixel(1, 1)), 0);
}

// The plain frame is filled, not stroked: the pixels of the stroked outline,
// each blended once, over any background.
void TestSkinDraw::plainFrameAsTheOutline_data()
{
    QTest::addColumn<QColor>("color");
    QTest::addColumn<bool>("solidBackground");

    QTest::newRow("opaque, no background") << QColor(50, 60, 70) << false;
    QTest::newRow("opaque, on a background") << QColor(50, 60, 70) << true;
    QTest::newRow("translucent, no background") << QColor(200, 10, 90, 128) << false;
    QTest::newRow("translucent, on a background") << QColor(200, 10, 90, 128) << true;
    // Alpha 3 over a background is included to check that even a very faint frame matches the
    // stroked outline pixel for pixel.
    QTest::newRow("faint, on a background") << QColor(255, 255, 255, 3) << true;
}

void TestSkinDraw::plainFrameAsTheOutline()
{
    QFETCH(QColor, color);
    QFETCH(bool, solidBackground);

    m_skin->setFrameType(ZcHourpaneSkin::PlainFrame);
    if (solidBackground) {
        m_skin->setBackgroundType(ZcHourpaneSkin::SolidBackground);
        m_skin->setSolidColor(QColor(20, 120, 220, 200));
    }
    m_skin->setFrameColor(color);
    QImage filled;
    drawFrame(m_skin.data(), at(8, 0, 0, 0), &filled);

    // With a fully transparent frame colour the same draw gives the picture without a frame, onto
    // which the outline is then stroked.
    m_skin->setFrameColor(Qt::transparent);
    QImage stroked;
    drawFrame(m_skin.data(), at(8, 0, 0, 0), &stroked);
    const QRect r(2, 2, m_skin->width() - 3, m_skin->height() - 3);
    QPainter painter(&stroked);
    painter.setClipRect(r);
    painter.setPen(color);
    painter.setBrush(Qt::NoBrush);
    // A one-pixel pen along r's outermost pixels, clipped to r, marks each edge pixel once, which
    // the filled frame must match exactly.
    painter.drawRect(r.x(), r.y(), r.width() - 1, r.height() - 1);
    painter.end();

    QCOMPARE(filled, stroked);
    // A non-zero corner shows the frame was drawn at all, so the comparison is not between two
    // empty images.
    QVERIFY(filled.pixel(r.topLeft()) != 0);
}

// Stamps around the clock's centre; a single-colour stamp is not taken for
// a gradient to black of the same start colour.
void TestSkinDraw::brushStamps()
{
    ZcAdobeBrush::ZsBrush brush;
    brush.width = 2;
    brush.height = 2;
    // A 2 x 2 sample fully set, so each stamp is a solid square in its colour.
    brush.data = QByteArray(4, char(255));
    ZsBrushLocation plain;
    plain.position = QPoint(-30, -10);
    plain.size = 10;
    plain.startColor = Qt::red;
    // The copy keeps the red start colour, so the black end colour is the only difference between
    // the two stamps.
    ZsBrushLocation toBlack = plain;
    toBlack.position = QPoint(20, -10);
    toBlack.endColor = Qt::black;

    m_skin->setBackgroundBrush(brush);
    m_skin->setBackgroundBrushLocations({plain, toBlack});
    m_skin->setBackgroundBrushActive(true);
    const QImage& stamps = m_skin->brushImage();
    // The stamp image is as large as the clock; positions are offsets from its centre.
    QCOMPARE(stamps.size(), QSize(m_skin->width(), m_skin->height()));
    const QPoint centre(m_skin->width() / 2, m_skin->height() / 2);
    // Offset (5, 8) inside the 10-pixel stamp at (-30, -10) is pure red, with no gradient applied.
    QCOMPARE(stamps.pixel(centre + QPoint(-30 + 5, -10 + 8)), qRgb(255, 0, 0));
    // The same offset in the stamp with a black end colour has red below 100, because 8 of 10
    // pixels down lies near the black end.
    QVERIFY(qRed(stamps.pixel(centre + QPoint(20 + 5, -10 + 8))) < 100); // near the black end
    QCOMPARE(qAlpha(stamps.pixel(centre)), 0);

    // The background shows the stamps although its type is "none".
    const QList<QRect> rects = drawFrame(m_skin.data(), at(8, 0, 0, 0));
    QVERIFY(rects.contains(QRect(0, 0, m_skin->width(), m_skin->height())));
    // centre + (-25, -2) is the same point as at 591, now read from the background cache.
    QCOMPARE(cacheImage(*m_skin).pixel(centre + QPoint(-25, -2)), qRgb(255, 0, 0));
}

// Uptime mode shows the machine's uptime: the time texts, "UP"/"TIME" and
// the day count.
void TestSkinDraw::uptime()
{
    // Fixing the clock time and the uptime makes the texts depend only on fixedUptime.
    ZcTimeSource::setFixed(at(17, 45, 0, 0));
    ZcTimeSource::setFixedUptime(fixedUptime());
    m_skin->setShowUpTime(true);
    // updateSize measures again after switching to uptime mode, before the first frame is drawn.
    m_skin->updateSize();
    drawFrame(m_skin.data(), at(17, 45, 0, 0));
    QCOMPARE(m_skin->weekdayKey(), QStringLiteral("UPTIME"));
    // fixedUptime holds three whole days, which gives the date key 3DAYS.
    QCOMPARE(m_skin->dateKey(), QStringLiteral("3DAYS"));

    ZcHourpaneSkin reference;
    reference.setHeight(40);
    QImage scratch = transparentImage(QSize(reference.width(), reference.height()));
    QPainter painter(&scratch);
    // Only the time picture is compared, not where it lies, so position 0 is enough; the texts are
    // one second before, at and after 01:02:03, with 400 ms.
    reference.paintTime(&painter, 0, QStringLiteral("01:02:02"), QStringLiteral("01:02:03"),
                        QStringLiteral("01:02:04"), 400);
    painter.end();
    QCOMPARE(m_skin->timePicture().toImage(), reference.timePicture().toImage());
}

QTEST_MAIN(TestSkinDraw)
#include "tst_skindraw.moc"
