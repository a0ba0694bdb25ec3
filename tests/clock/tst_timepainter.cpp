#include "testsupport.h"
#include "zcglfont.h"
#include "zchourpaneskin.h"

#include <QDir>
#include <QEasingCurve>
#include <QLocale>
#include <QPainter>
#include <QtTest>

// Frame texts of the tests: 12:34:56 turning into 12:34:57, so only the last
// digit (index 7) changes.
namespace {

const QString Previous = QStringLiteral("12:34:55");
const QString Current = QStringLiteral("12:34:56");
const QString Next = QStringLiteral("12:34:57");
const int Pos = 10;

struct Glyph
{
    QChar ch;
    int dy;
    int alpha;
};

QImage transparentImage(const QSize& size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// Paints one call of paintTime onto a fresh frame of the clock's size.
QList<QRect> paint(ZcHourpaneSkin* skin, const QString& previous, const QString& current, const QString& next,
                   int msec, QImage* frame = nullptr)
{
    QImage image = transparentImage(QSize(qMax(skin->width(), 1) + 200, qMax(skin->height(), 1) + 200));
    QPainter painter(&image);
    const QList<QRect> rects = skin->paintTime(&painter, Pos, previous, current, next, msec);
    painter.end();
    if (frame)
        *frame = image;
    return rects;
}

// The element as one fresh repaint of current shows it.
QImage freshPicture(ZcHourpaneSkin* skin, const QString& current)
{
    skin->setFontColor(Qt::red); // drops the time picture
    skin->setFontColor(Qt::white);
    paint(skin, current, current, current, 0);
    return skin->timePicture().toImage();
}

int opaquePixels(const QImage& image, const QRect& area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                ++count;
    return count;
}

} // namespace

Q_DECLARE_METATYPE(QList<Glyph>)

class TestTimePainter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void effects_data();
    void effects();
    void unchangedStartIsKept();
    void minuteWithoutSeconds();
    void blinkingSeparators_data();
    void blinkingSeparators();
    void longerNextTextDoesNotAnimate();
    void stackedLayout();
    void twoRowLayoutSkipsSecondSeparator();
    void underwaterAndReflection_data();
    void underwaterAndReflection();
    void textWithoutCells();
    void reflectionImage();
    void underwaterImage_data();
    void underwaterImage();

private:
    ZcHourpaneSkin* m_skin = nullptr;
    QScopedPointer<ZcHourpaneSkin> m_owner;
};

void TestTimePainter::initTestCase()
{
    QVERIFY(TestSupport::useFixtureFonts());
    QLocale::setDefault(QLocale::c());
}

void TestTimePainter::init()
{
    m_owner.reset(new ZcHourpaneSkin);
    m_skin = m_owner.data();
    m_skin->setHeight(40);
    QVERIFY(m_skin->timeFontInUse());
    QCOMPARE(m_skin->timeFontInUse()->size(), 30);
    QCOMPARE(m_skin->timeSize().height(), 31);
}

void TestTimePainter::effects_data()
{
    QTest::addColumn<int>("effect");
    QTest::addColumn<int>("msec");
    QTest::addColumn<QList<Glyph>>("glyphs"); // drawn in the changing cell
    QTest::addColumn<int>("rectTop");         // of the reported rectangle
    QTest::addColumn<int>("rectHeight");      // 0: nothing reported

    const int size = 30;
    const int cellHeight = 31;
    auto eased = [size](QEasingCurve::Type type, int msec) {
        QEasingCurve curve(type);
        curve.setPeriod(1000.0);
        return int(curve.valueForProgress(msec / 1000.0) * size);
    };
    const QChar now('6');
    const QChar then('7');

    QTest::newRow("none") << 0 << 500 << QList<Glyph>{{now, 0, 255}} << 0 << cellHeight;
    QTest::newRow("blink, shown") << 1 << 500 << QList<Glyph>{{now, 0, 255}} << 0 << cellHeight;
    QTest::newRow("blink, hidden") << 1 << 501 << QList<Glyph>{} << 0 << cellHeight;
    QTest::newRow("slide up, half") << 2 << 500 << QList<Glyph>{{now, -15, 255}, {then, 15, 255}} << 0
                                    << cellHeight + size + 1;
    QTest::newRow("slide down, half") << 3 << 500 << QList<Glyph>{{now, 15, 255}, {then, -15, 255}} << -size
                                      << cellHeight + size + 1;
    QTest::newRow("slide up, start") << 2 << 0 << QList<Glyph>{{now, 0, 255}, {then, size, 255}} << 0
                                     << cellHeight + size + 1;
    QTest::newRow("intersect, start") << 4 << 0 << QList<Glyph>{{now, 0, 255}, {then, 0, 0}} << 0 << cellHeight;
    QTest::newRow("intersect, end") << 4 << 999 << QList<Glyph>{{now, 0, 1}, {then, 0, 254}} << 0 << cellHeight;
    const struct
    {
        const char* name;
        int effect;
        QEasingCurve::Type type;
        int msec;
        bool up;
    } curves[] = {{"bounce up", 5, QEasingCurve::OutBounce, 300, true},
                  {"bounce down", 6, QEasingCurve::OutBounce, 700, false},
                  {"back up", 7, QEasingCurve::OutBack, 200, true},
                  {"back down", 8, QEasingCurve::OutBack, 800, false},
                  {"elastic up", 9, QEasingCurve::InElastic, 990, true},
                  {"elastic down", 10, QEasingCurve::InElastic, 995, false}};
    for (const auto& c : curves) {
        const int offset = eased(c.type, c.msec);
        const QList<Glyph> glyphs = c.up ? QList<Glyph>{{now, -offset, 255}, {then, size - offset, 255}}
                                         : QList<Glyph>{{now, offset, 255}, {then, offset - size, 255}};
        QTest::newRow(c.name) << c.effect << c.msec << glyphs << (c.up ? 0 : -size) << cellHeight + size + 1;
    }
    QTest::newRow("unknown effect hides") << 11 << 500 << QList<Glyph>{} << 0 << cellHeight;
}

// The changing last digit moves, fades or blinks by the effect; the rest of
// the text is drawn as it is.
void TestTimePainter::effects()
{
    QFETCH(int, effect);
    QFETCH(int, msec);
    QFETCH(QList<Glyph>, glyphs);
    QFETCH(int, rectTop);
    QFETCH(int, rectHeight);

    m_skin->setAnimationEffect(effect);
    const QList<QRect> rects = paint(m_skin, Previous, Current, Next, msec);

    ZcGlFont* font = m_skin->timeFontInUse();
    const QSize ts = m_skin->timeSize();
    const int cell = m_skin->timeCellWidth(Current);
    const int sw = font->charWidth(QLatin1Char(':'));
    const int x7 = 5 * cell + 2 * sw;
    const int X = Pos;
    const int Y = (m_skin->height() - ts.height()) / 2;

    QImage expected = transparentImage(ts);
    QPainter painter(&expected);
    painter.setClipRect(QRect(x7, 0, ts.width(), font->size() + 1));
    for (const Glyph& g : glyphs) {
        QColor color = Qt::white;
        color.setAlpha(g.alpha);
        font->drawText(&painter, x7, g.dy, cell, font->size(), Qt::AlignHCenter | Qt::AlignVCenter, QString(g.ch),
                       color, true);
    }
    painter.end();
    const QRect changing(x7, 0, ts.width() - x7, ts.height());
    QVERIFY(changing.width() >= cell);
    const QImage picture = m_skin->timePicture().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(picture.copy(changing), expected.copy(changing));
    QVERIFY(opaquePixels(picture, QRect(0, 0, x7, ts.height())) > 0); // the unchanged digits are there

    if (rectHeight == 0) {
        QVERIFY(rects.isEmpty());
    } else {
        QCOMPARE(rects.size(), 1);
        QCOMPARE(rects.first(), QRect(X + x7, Y + rectTop, cell + 1, rectHeight));
    }
}

// Within a second only the characters from the first changing one are
// painted again; the start is copied from the previous frame.
// The start that the last frame drew as it is now is copied; anything else is
// drawn and reported, however far apart the frames are.
void TestTimePainter::unchangedStartIsKept()
{
    ZcHourpaneSkin other;
    other.setHeight(40);
    const int cell = m_skin->timeCellWidth(Current);

    paint(m_skin, Previous, Current, Next, 100);
    // Later in the same second nothing new is drawn.
    QVERIFY(paint(m_skin, Previous, Current, Next, 300).isEmpty());
    QCOMPARE(m_skin->timePicture().toImage(), freshPicture(&other, Current));

    // After a clock jump, at a higher msec: the changed hour digits are drawn
    // and reported, the rest is kept.
    const QList<QRect> rects =
        paint(m_skin, QStringLiteral("99:34:55"), QStringLiteral("99:34:56"), QStringLiteral("99:34:57"), 500);
    QCOMPARE(rects.size(), 2);
    QCOMPARE(rects.at(0).x(), Pos);
    QCOMPARE(rects.at(1).x(), Pos + cell);
    QCOMPARE(m_skin->timePicture().toImage(), freshPicture(&other, QStringLiteral("99:34:56")));
    QCOMPARE(m_skin->lastMsec(), 500);
}

// 12:59 without seconds: nothing moves during 12:59:00..58; during 12:59:59
// the second hour digit and both minute digits slide.
void TestTimePainter::minuteWithoutSeconds()
{
    m_skin->setShowSeconds(false);
    m_skin->updateSize();
    m_skin->setAnimationEffect(2);
    const QString t1259 = QStringLiteral("12:59");

    paint(m_skin, t1259, t1259, t1259, 100);
    const QImage first = m_skin->timePicture().toImage();
    QVERIFY(paint(m_skin, t1259, t1259, t1259, 300).isEmpty());
    QCOMPARE(m_skin->timePicture().toImage(), first);

    const QList<QRect> rects = paint(m_skin, t1259, t1259, QStringLiteral("13:00"), 400);
    const int cell = m_skin->timeCellWidth(t1259);
    const int sw = m_skin->timeFontInUse()->charWidth(QLatin1Char(':'));
    QCOMPARE(rects.size(), 3);
    QCOMPARE(rects.at(0).x(), Pos + cell);
    QCOMPARE(rects.at(1).x(), Pos + 2 * cell + sw);
    QCOMPARE(rects.at(2).x(), Pos + 3 * cell + sw);
}

void TestTimePainter::blinkingSeparators_data()
{
    QTest::addColumn<int>("effect");
    QTest::addColumn<int>("msec");
    QTest::addColumn<bool>("visible");

    QTest::newRow("none, 0") << 0 << 0 << true;
    QTest::newRow("none, 500") << 0 << 500 << true;
    QTest::newRow("none, 501") << 0 << 501 << false;
    QTest::newRow("slide, 999") << 2 << 999 << false;
    QTest::newRow("intersect, 250") << 4 << 250 << true;
}

// Separators blink in every frame whatever the effect, and are reported
// every frame, also when the start of the picture could be copied.
void TestTimePainter::blinkingSeparators()
{
    QFETCH(int, effect);
    QFETCH(int, msec);
    QFETCH(bool, visible);

    m_skin->setBlinkingTimeSeparator(true);
    m_skin->setAnimationEffect(effect);
    const QString same = Current;
    paint(m_skin, same, same, same, qMax(msec - 1, 0));
    const QList<QRect> rects = paint(m_skin, same, same, same, msec);

    const int cell = m_skin->timeCellWidth(same);
    const int sw = m_skin->timeFontInUse()->charWidth(QLatin1Char(':'));
    const int Y = (m_skin->height() - m_skin->timeSize().height()) / 2;
    const QList<QRect> expected{QRect(Pos + 2 * cell, Y, sw + 1, 31), QRect(Pos + 4 * cell + sw, Y, sw + 1, 31)};
    QCOMPARE(rects, expected);

    const QImage picture = m_skin->timePicture().toImage();
    const QRect separator(2 * cell + 2, 0, sw - 4, m_skin->timeSize().height());
    QCOMPARE(opaquePixels(picture, separator) > 0, visible);
}

// 9:59:59 followed by 10:00:00: the texts differ in length, nothing slides.
void TestTimePainter::longerNextTextDoesNotAnimate()
{
    m_skin->setAnimationEffect(2);
    const QList<QRect> rects =
        paint(m_skin, QStringLiteral("9:59:58"), QStringLiteral("9:59:59"), QStringLiteral("10:00:00"), 500);
    QVERIFY(!rects.isEmpty());
    for (const QRect& r : rects)
        QCOMPARE(r.height(), 31); // one cell, no sliding area

    ZcHourpaneSkin other;
    other.setHeight(40);
    QCOMPARE(m_skin->timePicture().toImage(), freshPicture(&other, QStringLiteral("9:59:59")));
}

// Stacked layout: separators are drawn turned and report a rectangle only
// while they blink.
void TestTimePainter::stackedLayout()
{
    m_skin->setOrientation(2);
    m_skin->setWidth(40);
    QCOMPARE(m_skin->timeLayout(), int(ZcHourpaneSkin::StackedTimeLayout));
    ZcGlFont* font = m_skin->timeFontInUse();
    const int size = font->size();
    const int sw = font->charWidth(QLatin1Char(':'));
    const QSize ts = m_skin->timeSize();
    const int X = (m_skin->width() - ts.width()) / 2;

    QList<QRect> rects = paint(m_skin, Previous, Current, Next, 100);
    QCOMPARE(rects.size(), 1); // the last digit only

    m_skin->setBlinkingTimeSeparator(true);
    rects = paint(m_skin, Current, Current, Current, 200);
    QCOMPARE(rects.size(), 2);
    const int sx = (ts.width() - size) / 2;

    // The turned separator is what drawChar paints at -90 degrees.
    QImage expected = transparentImage(ts);
    QPainter painter(&expected);
    painter.setClipRect(QRect(sx, sw + 1, ts.width(), size + 1));
    font->drawChar(&painter, sx, size + 1, QLatin1Char(':'), Qt::white, true, -90.0);
    painter.end();
    const QRect area(0, size + 1, ts.width(), sw);
    QCOMPARE(m_skin->timePicture().toImage().copy(area), expected.copy(area));

    // Each rectangle holds its turned separator, shadow included, and no more
    // than the separator's row.
    QVERIFY(opaquePixels(expected, expected.rect()) > 0);
    for (int y = 0; y < ts.height(); ++y)
        for (int x = 0; x < ts.width(); ++x)
            if (qAlpha(expected.pixel(x, y)) != 0)
                QVERIFY(rects.at(0).contains(X + x, Pos + y));
    QVERIFY(QRect(X + sx, Pos + sw + 1, ts.width() - sx, size + 1).contains(rects.at(0)));
    QCOMPARE(rects.at(1), rects.at(0).translated(0, sw + size + 2));
}

// Two rows ("hh:mm" over "ss"): the second separator is never drawn.
void TestTimePainter::twoRowLayoutSkipsSecondSeparator()
{
    m_skin->setOrientation(2);
    m_skin->setWidth(80);
    QCOMPARE(m_skin->timeLayout(), int(ZcHourpaneSkin::TwoRowTimeLayout));

    ZcHourpaneSkin other;
    other.setOrientation(2);
    other.setWidth(80);
    const QImage withSeparator = freshPicture(m_skin, Current);
    const QImage withOther = freshPicture(&other, QStringLiteral("12:34#56"));
    QCOMPARE(withSeparator, withOther);
    QVERIFY(opaquePixels(withSeparator, withSeparator.rect()) > 0);
}

void TestTimePainter::underwaterAndReflection_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("cross");
    QTest::addColumn<bool>("underwater");
    QTest::addColumn<int>("parts"); // reflection parts, 0 without reflection

    QTest::newRow("underwater") << 1 << 40 << true << 0;
    QTest::newRow("underwater, reflection") << 1 << 40 << true << 1;
    QTest::newRow("reflection, horizontal") << 1 << 40 << false << 1;
    QTest::newRow("reflection, one row") << 2 << 200 << false << 1;
    QTest::newRow("reflection, two rows") << 2 << 80 << false << 2;
    QTest::newRow("reflection, stacked") << 2 << 40 << false << 3;
}

// The ripple reports the whole element; the reflection one rectangle per part.
void TestTimePainter::underwaterAndReflection()
{
    QFETCH(int, orientation);
    QFETCH(int, cross);
    QFETCH(bool, underwater);
    QFETCH(int, parts);

    m_skin->setOrientation(orientation);
    if (orientation == 1)
        m_skin->setHeight(cross);
    else
        m_skin->setWidth(cross);
    m_skin->setUnderwaterEffect(underwater);
    m_skin->setShowReflection(parts > 0);

    QImage frame;
    const QList<QRect> rects = paint(m_skin, Previous, Current, Next, 250, &frame);
    ZcGlFont* font = m_skin->timeFontInUse();
    const QSize ts = m_skin->timeSize();
    const int size = font->size();
    const int sw = font->charWidth(QLatin1Char(':'));
    const int X = orientation == 1 ? Pos : (m_skin->width() - ts.width()) / 2;
    const int Y = orientation == 1 ? (m_skin->height() - ts.height()) / 2 : Pos;
    const int d = 2 * size - font->baseline() - font->textHeight(QStringLiteral(":1234567890"));

    QList<QRect> reflection;
    if (parts == 1)
        reflection << QRect(X, Y + d, ts.width(), ts.height());
    else if (parts == 2)
        reflection << QRect(X, Y + d, ts.width(), size) << QRect(X, Y + size + 1 + d, ts.width(), size);
    else if (parts == 3)
        reflection << QRect(X, Y + d, ts.width(), size) << QRect(X, Y + size + sw + 3 + d, ts.width(), size)
                   << QRect(X, Y + 2 * size + 2 * sw + 5 + d, ts.width(), size);
    // First the element (the whole of it with the ripple, else the changing
    // last digit), then the reflection's parts.
    QCOMPARE(rects.size(), 1 + reflection.size());
    QCOMPARE(rects.mid(1), reflection);
    if (underwater)
        QCOMPARE(rects.first(), QRect(X, Y, ts.width() + 2, ts.height() + 2));
    else
        QCOMPARE(rects.first().height(), size + 1);
    QCOMPARE(m_skin->timePicture().size(), ts);
    QVERIFY(opaquePixels(frame, QRect(QPoint(X, Y), ts)) > 0);

    // The next frame of the same second reports the reflection again, and
    // the element only with the ripple: its digits are drawn as before.
    const QList<QRect> again = paint(m_skin, Previous, Current, Next, 300);
    QCOMPARE(again.size(), (underwater ? 1 : 0) + reflection.size());
    QCOMPARE(again.mid(again.size() - reflection.size()), reflection);
}

// A text of separators only has no cells to share the width; nothing divides by zero.
void TestTimePainter::textWithoutCells()
{
    m_skin->setAnimationEffect(2);
    paint(m_skin, QString(), QString(), QString(), 100);
    paint(m_skin, QStringLiteral("::"), QStringLiteral("::"), QStringLiteral("::"), 200);
    QCOMPARE(m_skin->timePicture().size(), m_skin->timeSize());
}

// Mirrored copy whose alpha starts at 80/255 of the image's in each band and
// fades to nothing.
void TestTimePainter::reflectionImage()
{
    QImage source(4, 10, QImage::Format_ARGB32_Premultiplied);
    source.fill(Qt::white);
    for (int x = 0; x < 4; ++x)
        source.setPixel(x, 9, qRgba(0, 0, 255, 255));

    const QImage one = ZcHourpaneSkin::reflectionImage(source, 1, 1, 1);
    QCOMPARE(one.size(), source.size());
    QCOMPARE(qAlpha(one.pixel(0, 0)) > 70 && qAlpha(one.pixel(0, 0)) <= 80, true);
    QVERIFY(qBlue(one.pixel(0, 0)) > 0 && qRed(one.pixel(0, 0)) == 0); // the bottom row, now on top
    for (int y = 1; y < 10; ++y)
        QVERIFY(qAlpha(one.pixel(1, y)) < qAlpha(one.pixel(1, y - 1)));
    QVERIFY(qAlpha(one.pixel(0, 9)) < 10);

    const QImage two = ZcHourpaneSkin::reflectionImage(source, 2, 1, 1);
    QVERIFY(qAlpha(two.pixel(0, 5)) > qAlpha(two.pixel(0, 4))); // the second band starts again

    const QImage plain = ZcHourpaneSkin::reflectionImage(source, 1, 0, 0);
    QCOMPARE(plain, source);
    QCOMPARE(ZcHourpaneSkin::reflectionImage(source, 1, 2, 0), source.mirrored(true, false));
}

void TestTimePainter::underwaterImage_data()
{
    // 16 x 16 pixels, phase 0: the shifts of rows (and columns) 0..4 are
    // 1, 2, 1, 0, 0 (the sine at 0, 1/4, 1/2, 3/4 and 1 period, rounded down
    // after adding 1; a whole period lands just below 0).
    QTest::addColumn<QPoint>("target");
    QTest::addColumn<QPoint>("source");

    QTest::newRow("top rows keep the source") << QPoint(0, 0) << QPoint(0, 0);
    QTest::newRow("column 0 takes row 0, shifted") << QPoint(0, 1) << QPoint(0, 0);
    QTest::newRow("column 3 keeps its rows, row 1 moves by 2") << QPoint(3, 1) << QPoint(1, 1);
    QTest::newRow("row 2 moves by 1") << QPoint(3, 2) << QPoint(2, 2);
    QTest::newRow("column 0, row 3 unmoved") << QPoint(0, 4) << QPoint(0, 3);
    QTest::newRow("column 1 moves down by 2") << QPoint(1, 3) << QPoint(1, 1);
    QTest::newRow("column 4 unmoved, row 6 by 1") << QPoint(4, 6) << QPoint(3, 6);
}

void TestTimePainter::underwaterImage()
{
    QFETCH(QPoint, target);
    QFETCH(QPoint, source);

    QImage image(16, 16, QImage::Format_ARGB32);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            image.setPixel(x, y, qRgba(x * 10, y * 10, 0, 255));
    const QImage rippled = ZcHourpaneSkin::underwaterImage(image, 2, 0.0);
    QCOMPARE(rippled.size(), image.size());
    QCOMPARE(QColor(rippled.pixel(target)), QColor(image.pixel(source)));
}

QTEST_MAIN(TestTimePainter)
#include "tst_timepainter.moc"
