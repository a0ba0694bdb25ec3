#include "testbrush.h"
#include "testsupport.h"
#include "zcadobedrawingframe.h"
#include "zchourpaneskin.h"

#include <QApplication>
#include <QSignalSpy>
#include <QtTest>

using Location = ZcAdobeDrawingFrame::ZsLocation;

namespace {

// Counts the stamp images the frame renders.
class CountingFrame : public ZcAdobeDrawingFrame
{
public:
    mutable int renders = 0;

protected:
    QImage renderStamp(const Location& location) const override
    {
        ++renders;
        return ZcAdobeDrawingFrame::renderStamp(location);
    }
};

Location stamp(const QPoint& position, int size, int angle, const QColor& start, const QColor& end = QColor())
{
    Location location;
    location.position = position;
    location.size = size;
    location.angle = angle;
    location.startColor = start;
    location.endColor = end;
    return location;
}

// The largest difference of one channel of one pixel of two images of one size.
int largestDifference(const QImage& a, const QImage& b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = qMax(largest, qMax(qMax(qAbs(qRed(p) - qRed(q)), qAbs(qGreen(p) - qGreen(q))),
                                         qMax(qAbs(qBlue(p) - qBlue(q)), qAbs(qAlpha(p) - qAlpha(q)))));
        }
    }
    return largest;
}

bool sameLocation(const Location& a, const Location& b)
{
    return a.position == b.position && a.size == b.size && a.angle == b.angle && a.startColor == b.startColor
        && a.endColor == b.endColor;
}

} // namespace

// Every mouse event but enter and leave goes through the window system
// interface of the frame's window, as the platform delivers it.
class TestDrawingFrame : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void stampingPress_data();
    void stampingPress();
    void sameStampsRenderedOncePerComposite();
    void selection_data();
    void selection();
    void drag_data();
    void drag();
    void removeCurrent();
    void paintsTheSelectedStampOnTop();
    void compositeMatchesTheClockDrawing_data();
    void compositeMatchesTheClockDrawing();

private:
    void showFrame(const QSize& size);
    void enter() { send(QEvent::Enter); }
    void leave() { send(QEvent::Leave); }
    void send(QEvent::Type type);
    // A move to where the mouse already is reaches no widget.
    void move(const QPoint& at) { QTest::mouseMove(m_frame->windowHandle(), at); }
    void press(const QPoint& at) { QTest::mousePress(m_frame->windowHandle(), Qt::LeftButton, Qt::NoModifier, at); }
    void release(const QPoint& at)
    {
        QTest::mouseRelease(m_frame->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    }
    // Stamps the frame's settings with the preview centred on at.
    void stampAt(const QPoint& at);
    // Stamps a location as the user would: its settings, then a press.
    void place(const Location& location);

    QScopedPointer<CountingFrame> m_frame;
};

void TestDrawingFrame::init()
{
    m_frame.reset(new CountingFrame);
    m_frame->setBrush(testBrush());
    m_frame->setStartColor(QColor(200, 40, 40));
    m_frame->setStampSize(20);
}

void TestDrawingFrame::cleanup()
{
    m_frame.reset();
}

void TestDrawingFrame::showFrame(const QSize& size)
{
    m_frame->setWindowFlags(Qt::FramelessWindowHint);
    m_frame->resize(size);
    m_frame->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_frame.data()));
}

void TestDrawingFrame::send(QEvent::Type type)
{
    QEvent event(type);
    QApplication::sendEvent(m_frame.data(), &event);
}

void TestDrawingFrame::stampAt(const QPoint& at)
{
    enter();
    move(at);
    press(at);
    release(at);
    leave();
}

void TestDrawingFrame::place(const Location& location)
{
    m_frame->setStartColor(location.startColor);
    m_frame->setEndColor(location.endColor);
    m_frame->setStampSize(location.size);
    m_frame->setAngle(location.angle);
    const QPoint centre(m_frame->width() / 2, m_frame->height() / 2);
    stampAt(centre + location.position + QPoint(location.size / 2, location.size / 2));
}

// The preview follows the mouse centred on it; only a press inside, after a
// move, with a brush, adds a stamp.
void TestDrawingFrame::stampingPress_data()
{
    QTest::addColumn<bool>("withBrush");
    QTest::addColumn<bool>("moved");
    QTest::addColumn<bool>("leftFirst");
    QTest::addColumn<int>("stamps");

    QTest::newRow("inside after a move") << true << true << false << 1;
    QTest::newRow("without a brush") << false << true << false << 0;
    QTest::newRow("no move since entering") << true << false << false << 0;
    QTest::newRow("after leaving") << true << true << true << 0;
}

void TestDrawingFrame::stampingPress()
{
    QFETCH(bool, withBrush);
    QFETCH(bool, moved);
    QFETCH(bool, leftFirst);
    QFETCH(int, stamps);

    if (!withBrush)
        m_frame->setBrush(ZcAdobeBrush::ZsBrush());
    m_frame->setAngle(30);
    m_frame->setEndColor(Qt::blue);
    showFrame(QSize(200, 100));
    QSignalSpy drawings(m_frame.data(), &ZcAdobeDrawingFrame::drawingChanged);
    enter();
    if (moved)
        move(QPoint(120, 80));
    if (leftFirst)
        leave();
    press(QPoint(120, 80));
    release(QPoint(120, 80));

    QCOMPARE(m_frame->locations().size(), stamps);
    QCOMPARE(drawings.size(), stamps);
    if (stamps == 1) {
        QVERIFY(sameLocation(m_frame->locations().first(), stamp(QPoint(10, 20), 20, 30, QColor(200, 40, 40), Qt::blue)));
        QCOMPARE(drawings.first().first().value<QImage>().size(), QSize(200, 100));
    }
}

// The preview is rendered once per entry of the mouse; a composite renders
// each distinct combination of colours, size and angle once.
void TestDrawingFrame::sameStampsRenderedOncePerComposite()
{
    showFrame(QSize(200, 100));
    enter();
    for (const QPoint& at : {QPoint(30, 30), QPoint(60, 30), QPoint(90, 40)})
        move(at);
    QCOMPARE(m_frame->renders, 1);
    press(QPoint(90, 40));
    release(QPoint(90, 40));
    leave();

    m_frame->renders = 0;
    stampAt(QPoint(150, 60));
    QCOMPARE(m_frame->locations().size(), 2);
    QCOMPARE(m_frame->renders, 1 + 1); // the preview, one stamp for both

    m_frame->setAngle(45);
    m_frame->renders = 0;
    stampAt(QPoint(40, 70));
    QCOMPARE(m_frame->locations().size(), 3);
    QCOMPARE(m_frame->renders, 1 + 2);
}

// A press on a stamp selects it and takes it out of the drawing; a press on
// empty space, or a change of mode, clears the selection and the drawing holds
// the stamp again.
void TestDrawingFrame::selection_data()
{
    QTest::addColumn<bool>("byMode");
    QTest::newRow("press on empty space") << false;
    QTest::newRow("stamping mode again") << true;
}

void TestDrawingFrame::selection()
{
    QFETCH(bool, byMode);

    showFrame(QSize(200, 100));
    place(stamp(QPoint(-60, -30), 24, 15, QColor(10, 120, 200), QColor(250, 250, 0, 128)));
    place(stamp(QPoint(20, 0), 16, 0, QColor(0, 160, 0)));
    QSignalSpy drawings(m_frame.data(), &ZcAdobeDrawingFrame::drawingChanged);
    QSignalSpy selections(m_frame.data(), &ZcAdobeDrawingFrame::selectionChanged);
    m_frame->setMode(ZcAdobeDrawingFrame::EditingMode);
    QCOMPARE(drawings.size(), 0);
    const QPoint onFirst(100 - 60 + 12, 50 - 30 + 12);
    enter();
    move(onFirst);
    press(onFirst);
    release(onFirst);

    QCOMPARE(m_frame->currentIndex(), 0);
    QCOMPARE(selections.size(), 1);
    const QList<QVariant> settings = selections.first();
    QCOMPARE(settings.at(0).value<QColor>(), QColor(10, 120, 200));
    QCOMPARE(settings.at(1).value<QColor>(), QColor(250, 250, 0, 128));
    QCOMPARE(settings.at(2).toInt(), 24);
    QCOMPARE(settings.at(3).toInt(), 15);
    QCOMPARE(drawings.size(), 1);
    const QImage withoutFirst = drawings.takeFirst().first().value<QImage>();
    QCOMPARE(qAlpha(withoutFirst.pixel(onFirst)), 0);
    QVERIFY(qAlpha(withoutFirst.pixel(100 + 28, 50 + 8)) > 0);

    if (byMode) {
        m_frame->setMode(ZcAdobeDrawingFrame::StampingMode);
    } else {
        move(QPoint(190, 90));
        press(QPoint(190, 90));
        release(QPoint(190, 90));
    }
    QCOMPARE(m_frame->currentIndex(), -1);
    QCOMPARE(selections.size(), 1);
    QCOMPARE(drawings.size(), 1);
    QVERIFY(qAlpha(drawings.first().first().value<QImage>().pixel(onFirst)) > 0);
    QCOMPARE(m_frame->locations().size(), 2);
}

// Dragging the selected stamp moves it; a drag that ends where it started, or
// a press without a move, leaves it and tells nothing.
void TestDrawingFrame::drag_data()
{
    QTest::addColumn<QList<QPoint>>("path"); // mouse moves after the press, from it
    QTest::addColumn<int>("finished");
    QTest::addColumn<QPoint>("position");

    QTest::newRow("moved") << QList<QPoint>{QPoint(10, 4), QPoint(30, -10)} << 1 << QPoint(-10 + 30, -10 - 10);
    QTest::newRow("back where it started") << QList<QPoint>{QPoint(30, -10), QPoint(0, 0)} << 0 << QPoint(-10, -10);
    QTest::newRow("no move") << QList<QPoint>{} << 0 << QPoint(-10, -10);
}

void TestDrawingFrame::drag()
{
    QFETCH(QList<QPoint>, path);
    QFETCH(int, finished);
    QFETCH(QPoint, position);

    showFrame(QSize(200, 100));
    place(stamp(QPoint(-10, -10), 20, 0, Qt::red));
    m_frame->setMode(ZcAdobeDrawingFrame::EditingMode);
    QSignalSpy finishes(m_frame.data(), &ZcAdobeDrawingFrame::dragAndDropFinished);
    const QPoint start(100 - 10 + 5, 50 - 10 + 7);
    enter();
    move(start);
    press(start);
    for (const QPoint& step : path)
        move(start + step);
    const QPoint end = start + (path.isEmpty() ? QPoint() : path.last());
    release(end);

    QCOMPARE(finishes.size(), finished);
    QCOMPARE(m_frame->locations().first().position, position);
    QCOMPARE(m_frame->currentIndex(), 0);
}

// The selected stamp goes and the next one takes its index; a press where the
// removed one was selects nothing. Without a selection nothing happens.
void TestDrawingFrame::removeCurrent()
{
    showFrame(QSize(200, 100));
    place(stamp(QPoint(-40, -10), 20, 0, Qt::red));
    place(stamp(QPoint(20, -10), 20, 0, Qt::blue));
    m_frame->setMode(ZcAdobeDrawingFrame::EditingMode);
    QSignalSpy drawings(m_frame.data(), &ZcAdobeDrawingFrame::drawingChanged);
    QSignalSpy selections(m_frame.data(), &ZcAdobeDrawingFrame::selectionChanged);

    m_frame->removeCurrent();
    QCOMPARE(m_frame->locations().size(), 2);
    QCOMPARE(drawings.size(), 0);

    const QPoint onFirst(100 - 30, 50);
    enter();
    move(onFirst);
    press(onFirst);
    release(onFirst);
    QCOMPARE(selections.size(), 1);
    drawings.clear();
    m_frame->removeCurrent();
    QCOMPARE(m_frame->locations().size(), 1);
    QCOMPARE(m_frame->locations().first().startColor, QColor(Qt::blue));
    QCOMPARE(m_frame->currentIndex(), -1);
    QCOMPARE(drawings.size(), 1);
    QCOMPARE(qAlpha(drawings.first().first().value<QImage>().pixel(onFirst)), 0);

    press(onFirst);
    release(onFirst);
    QCOMPARE(selections.size(), 1);
    QCOMPARE(m_frame->currentIndex(), -1);
}

// Though the drawing leaves the selected stamp out, the frame shows it, with
// its outline one pixel outside its square.
void TestDrawingFrame::paintsTheSelectedStampOnTop()
{
    ZcAdobeBrush::ZsBrush solid;
    solid.width = 2;
    solid.height = 2;
    solid.data = QByteArray(4, char(255));
    m_frame->setBrush(solid);
    showFrame(QSize(200, 100));
    place(stamp(QPoint(-10, -10), 20, 0, QColor(0, 200, 0)));
    m_frame->setMode(ZcAdobeDrawingFrame::EditingMode);
    enter();
    move(QPoint(95, 45));
    press(QPoint(95, 45));
    release(QPoint(95, 45));
    leave();

    const QImage shot = m_frame->grab().toImage();
    QCOMPARE(QColor(shot.pixel(95, 45)), QColor(0, 200, 0));
    QCOMPARE(QColor(shot.pixel(89, 45)), QColor(0, 0, 200));
    QCOMPARE(QColor(shot.pixel(89 + 22, 55)), QColor(0, 0, 200));
}

// The frame's drawing of placed stamps is the clock's own drawing of the same
// stamps, pixel for pixel: stamps that share a rendered image only where they
// look alike.
void TestDrawingFrame::compositeMatchesTheClockDrawing_data()
{
    QTest::addColumn<QList<Location>>("stamps");
    // The clock keeps its stamps unpremultiplied, which rounds where they overlap.
    QTest::addColumn<int>("tolerance");

    const QColor red(220, 30, 30);
    QTest::newRow("one colour, a gradient, rotated")
        << QList<Location>{stamp(QPoint(-40, -12), 20, 0, red), stamp(QPoint(0, -14), 18, 0, red, QColor(0, 0, 255, 90)),
                           stamp(QPoint(24, -10), 16, 60, QColor(20, 180, 20))} << 0;
    QTest::newRow("overlapping") << QList<Location>{stamp(QPoint(-12, -12), 24, 0, red),
                                                    stamp(QPoint(-4, -8), 16, 200, QColor(0, 0, 255, 140))} << 1;
    QTest::newRow("one colour beside a gradient to black")
        << QList<Location>{stamp(QPoint(-30, -10), 20, 0, red), stamp(QPoint(10, -10), 20, 0, red, Qt::black)} << 0;
    QTest::newRow("alpha apart") << QList<Location>{stamp(QPoint(-30, -10), 20, 0, red),
                                                    stamp(QPoint(10, -10), 20, 0, QColor(220, 30, 30, 100))} << 0;
    QTest::newRow("size and angle that run together")
        << QList<Location>{stamp(QPoint(-30, -6), 12, 3, red), stamp(QPoint(10, -6), 1, 23, red)} << 0;
}

void TestDrawingFrame::compositeMatchesTheClockDrawing()
{
    QFETCH(QList<Location>, stamps);
    QFETCH(int, tolerance);

    QVERIFY(TestSupport::useFixtureFonts());
    ZcHourpaneSkin skin;
    skin.setHeight(40);
    skin.setBackgroundBrush(testBrush());
    skin.setBackgroundBrushLocations(stamps);
    skin.setBackgroundBrushActive(true);
    const QImage clock = skin.brushImage();
    QVERIFY(!clock.isNull());

    showFrame(clock.size());
    QSignalSpy drawings(m_frame.data(), &ZcAdobeDrawingFrame::drawingChanged);
    for (const Location& location : stamps)
        place(location);
    QCOMPARE(m_frame->locations().size(), stamps.size());
    for (int i = 0; i < stamps.size(); ++i)
        QVERIFY2(sameLocation(m_frame->locations().at(i), stamps.at(i)), qPrintable(QString::number(i)));
    QCOMPARE(drawings.size(), stamps.size());
    const QImage drawing = drawings.last().first().value<QImage>();
    QCOMPARE(drawing.size(), clock.size());
    const int difference = largestDifference(drawing, clock.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    QVERIFY2(difference <= tolerance, qPrintable(QStringLiteral("differs by %1").arg(difference)));
}

QTEST_MAIN(TestDrawingFrame)
#include "tst_drawingframe.moc"
