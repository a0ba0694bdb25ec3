/*
 * Checks the ZcImageCropFrame crop widget from the outside: a picture fixes the frame size with a
 * 2-pixel margin on each side, anchors and setCropRect animate the selection, repaints emit
 * cropChanged, and mouse drags move or resize the selection inside the picture. Selections are
 * compared in frame coordinates, while setCropRect and the reported rect use picture coordinates,
 * so the two differ by the margin. Every test builds its own frame, and the place helper jumps the
 * animation to its end so drag tests start from a known selection.
 */
#include "mouse.h"
#include "testsupport.h"
#include "zcimagecropframe.h"

#include <QPropertyAnimation>
#include <QSignalSpy>
#include <QtTest>

class TestImageCropFrame : public QObject
{
    Q_OBJECT
private slots:
    void pictureSetsFrameAndSquare();
    // QtTest runs each test with the matching _data slot, once per row added there.
    void anchors_data();
    void anchors();
    void rectClearsReport();
    void cornerDrags_data();
    void cornerDrags();
    void moveStaysInside();
    void hoverZones_data();
    void hoverZones();
    void noPictureReportsNothing();

private:
    // Only the size matters, since the tests compare sizes and never pixel contents.
    static QPixmap picture(int w, int h)
    {
        QPixmap pixmap(w, h);
        pixmap.fill(Qt::darkCyan);
        return pixmap;
    }
    // Puts the selection at a frame rectangle at once.
    static void place(ZcImageCropFrame& frame, const QRect& rect)
    {
        // setCropRect takes picture coordinates, so the frame rectangle is moved back by the
        // margin before it is set.
        frame.setCropRect(rect.translated(-ZcImageCropFrame::Margin, -ZcImageCropFrame::Margin));
        // Jumping to the end sets the final selection without running an event loop; drag and
        // hover tests depend on this.
        frame.animation()->setCurrentTime(frame.animation()->duration());
        // A failure here only returns from the helper, so the calling test keeps running but is
        // still recorded as failed.
        QCOMPARE(frame.selection(), rect);
    }
};

// With ratio 1 the first selection is the largest square at the picture's top left: 600 x 600 at
// (2, 2), and the frame is fixed at 804 x 604.
void TestImageCropFrame::pictureSetsFrameAndSquare()
{
    ZcImageCropFrame frame;
    frame.setAspectRatio(1.0);
    frame.setPixmap(picture(800, 600));
    QCOMPARE(frame.size(), QSize(804, 604));
    QCOMPARE(frame.minimumSize(), QSize(804, 604));
    QCOMPARE(frame.maximumSize(), QSize(804, 604));
    QCOMPARE(frame.selection(), QRect(2, 2, 600, 600));
    QCOMPARE(frame.aspectRatio(), 1.0);
    QCOMPARE(frame.pixmapWidth(), 800);
    QCOMPARE(frame.pixmapHeight(), 600);
}

void TestImageCropFrame::anchors_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<int>("anchor");
    QTest::addColumn<QRect>("selection");

    // Ids follow a keypad grid, 1 top left to 9 bottom right. Centre square: x = 2 + (800 - 400) /
    // 2 = 202, y = 2 + (600 - 400) / 2 = 102.
    QTest::newRow("centre, square") << 1.0 << 5 << QRect(202, 102, 400, 400);
    QTest::newRow("bottom right, square") << 1.0 << 9 << QRect(402, 202, 400, 400);
    QTest::newRow("top centre, square") << 1.0 << 2 << QRect(202, 2, 400, 400);
    // Ratios -1 and 0 both give a free 400 x 300 selection.
    QTest::newRow("top left, free") << -1.0 << 1 << QRect(2, 2, 400, 300);
    QTest::newRow("middle right, free") << 0.0 << 6 << QRect(402, 152, 400, 300);
    QTest::newRow("bottom left, free") << -1.0 << 7 << QRect(2, 302, 400, 300);
    // Id 10 still emits anchorChanged once but leaves an empty selection.
    QTest::newRow("unknown id") << 1.0 << 10 << QRect();
}

void TestImageCropFrame::anchors()
{
    QFETCH(double, ratio);
    QFETCH(int, anchor);
    QFETCH(QRect, selection);

    ZcImageCropFrame frame;
    frame.setAspectRatio(ratio);
    frame.setPixmap(picture(800, 600));
    frame.show();
    QSignalSpy anchors(&frame, &ZcImageCropFrame::anchorChanged);
    QSignalSpy crops(&frame, &ZcImageCropFrame::cropChanged);

    frame.setCropAnchor(anchor);
    QCOMPARE(anchors.count(), 1);
    QCOMPARE(anchors.at(0).at(0).toInt(), anchor);
    QCOMPARE(frame.animation()->duration(), 300);
    QCOMPARE(frame.animation()->easingCurve().type(), QEasingCurve::InOutQuad);
    // Waits in the event loop until the 300 ms animation has finished.
    QTRY_COMPARE(frame.animation()->state(), QAbstractAnimation::Stopped);
    QCOMPARE(frame.selection(), selection);

    // cropChanged is sent from painting, so a repaint is needed before checking the spy.
    frame.repaint();
    QVERIFY(!crops.isEmpty());
    // The second argument is the selection in picture coordinates, the first the cropped pixmap,
    // clipped to the picture.
    const QRect reported = crops.last().at(1).toRect();
    QCOMPARE(reported, selection.translated(-2, -2));
    const QPixmap cropped = crops.last().at(0).value<QPixmap>();
    QCOMPARE(cropped.size(), selection.translated(-2, -2).intersected(QRect(0, 0, 800, 600)).size());
}

void TestImageCropFrame::rectClearsReport()
{
    ZcImageCropFrame frame;
    frame.setAspectRatio(1.0);
    frame.setPixmap(picture(400, 300));
    frame.show();
    QSignalSpy anchors(&frame, &ZcImageCropFrame::anchorChanged);
    QSignalSpy crops(&frame, &ZcImageCropFrame::cropChanged);

    // A second move stops the first and starts from where the selection is.
    frame.setCropAnchor(5);
    // Sent before the anchor animation has advanced, so the new animation starts from the first
    // square, 300 x 300 at (2, 2).
    frame.setCropRect(QRect(10, 20, 100, 100));
    QCOMPARE(frame.animation()->startValue().toRect(), QRect(2, 2, 300, 300));
    QTRY_COMPARE(frame.selection(), QRect(12, 22, 100, 100));
    // setCropRect does not emit anchorChanged.
    QCOMPARE(anchors.count(), 1);
    frame.repaint();
    // After setCropRect the reported rect is null, while the pixmap still has the selection's 100
    // x 100 size.
    QVERIFY(crops.last().at(1).toRect().isNull());
    QCOMPARE(crops.last().at(0).value<QPixmap>().size(), QSize(100, 100));
}

void TestImageCropFrame::cornerDrags_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QRect>("start");
    QTest::addColumn<QPoint>("corner");
    QTest::addColumn<QPoint>("delta");
    QTest::addColumn<QRect>("expected");

    // Limits traced from s: dragging bottom right by 900 stops at right 801, so width = 801 - 100
    // + 1 = 702; dragging top left right by 400 keeps the minimum width of 50, so left = 299 - 49
    // = 250.
    const QRect s(100, 100, 200, 200); // right 299, bottom 299
    // Free ratio: the minimum (50 x 50) and the picture area (2..801, 2..601) stop the edges.
    QTest::newRow("bottom right grows") << -1.0 << s << QPoint(299, 299) << QPoint(30, 10) << QRect(100, 100, 230, 210);
    QTest::newRow("bottom right at minimum") << -1.0 << s << QPoint(299, 299) << QPoint(-190, -300)
                                             << QRect(100, 100, 50, 50);
    QTest::newRow("bottom right at edge") << -1.0 << s << QPoint(299, 299) << QPoint(900, 900)
                                          << QRect(100, 100, 702, 502);
    QTest::newRow("top left at edge") << -1.0 << s << QPoint(100, 100) << QPoint(-500, -40)
                                      << QRect(2, 60, 298, 240);
    QTest::newRow("top left at minimum") << -1.0 << s << QPoint(100, 100) << QPoint(400, 10)
                                         << QRect(250, 110, 50, 190);
    QTest::newRow("top right") << -1.0 << s << QPoint(299, 100) << QPoint(20, -30) << QRect(100, 70, 220, 230);
    QTest::newRow("bottom left") << -1.0 << s << QPoint(100, 299) << QPoint(-20, 30) << QRect(80, 100, 220, 230);
    QTest::newRow("bottom left at edges") << -1.0 << s << QPoint(100, 299) << QPoint(-300, 500)
                                          << QRect(2, 100, 298, 502);
    // Ratio 1: the larger move wins and the other side follows every limit.
    QTest::newRow("square, bottom right") << 1.0 << s << QPoint(299, 299) << QPoint(40, 10) << QRect(100, 100, 240, 240);
    // Width alone would reach 600, but the bottom edge at 601 allows only 502, so both sides
    // become 502.
    QTest::newRow("square, bottom right at bottom") << 1.0 << s << QPoint(299, 299) << QPoint(400, 0)
                                                    << QRect(100, 100, 502, 502);
    QTest::newRow("square, top left at minimum") << 1.0 << s << QPoint(100, 100) << QPoint(300, 300)
                                                 << QRect(250, 250, 50, 50);
    // The vertical move of 30 is larger, so both sides grow by 30 and the top moves up to 70.
    QTest::newRow("square, top right") << 1.0 << s << QPoint(299, 100) << QPoint(10, -30) << QRect(100, 70, 230, 230);
    QTest::newRow("square, bottom left") << 1.0 << s << QPoint(100, 299) << QPoint(-30, 10) << QRect(70, 100, 230, 230);
}

void TestImageCropFrame::cornerDrags()
{
    QFETCH(double, ratio);
    QFETCH(QRect, start);
    QFETCH(QPoint, corner);
    QFETCH(QPoint, delta);
    QFETCH(QRect, expected);

    // Both buttons must drag the same way, and after release the frame returns to OutsideZone.
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        ZcImageCropFrame frame;
        frame.setAspectRatio(ratio);
        frame.setPixmap(picture(800, 600));
        place(frame, start);
        dragMouse(&frame, corner, corner + delta, button);
        QCOMPARE(frame.selection(), expected);
        QCOMPARE(frame.dragMode(), ZcImageCropFrame::OutsideZone);
    }
}

void TestImageCropFrame::moveStaysInside()
{
    ZcImageCropFrame frame;
    // No ratio is set, so the selection moves without changing its 200 x 100 size.
    frame.setPixmap(picture(800, 600));
    place(frame, QRect(100, 100, 200, 100));
    dragMouse(&frame, QPoint(150, 150), QPoint(190, 130));
    QCOMPARE(frame.selection(), QRect(140, 80, 200, 100));
    // The move is clamped: left stops at 2 and bottom at 601, so top = 601 - 100 + 1 = 502.
    dragMouse(&frame, QPoint(200, 100), QPoint(-500, 2000));
    QCOMPARE(frame.selection(), QRect(2, 502, 200, 100));
    // The press at (50, 550) is inside (2, 502, 200, 100); the right edge then stops at 801, so x
    // = 602.
    dragMouse(&frame, QPoint(50, 550), QPoint(5000, -50));
    QCOMPARE(frame.selection(), QRect(602, 2, 200, 100));

    // A press outside the selection starts nothing.
    dragMouse(&frame, QPoint(100, 400), QPoint(300, 500));
    QCOMPARE(frame.selection(), QRect(602, 2, 200, 100));
}

void TestImageCropFrame::hoverZones_data()
{
    QTest::addColumn<QRect>("selection");
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<int>("zone");
    QTest::addColumn<int>("cursor");

    const QRect s(100, 100, 200, 200);
    // Zone ids: 0 outside, 1 inside, 2 to 5 the corners. (295, 299) is 4 pixels in from the corner
    // and still counts as the corner.
    QTest::newRow("bottom right") << s << QPoint(295, 299) << 2 << int(Qt::SizeFDiagCursor);
    QTest::newRow("top left") << s << QPoint(104, 104) << 3 << int(Qt::SizeFDiagCursor);
    QTest::newRow("top right") << s << QPoint(299, 100) << 4 << int(Qt::SizeBDiagCursor);
    QTest::newRow("bottom left") << s << QPoint(100, 295) << 5 << int(Qt::SizeBDiagCursor);
    QTest::newRow("inside") << s << QPoint(105, 200) << 1 << int(Qt::SizeAllCursor);
    // One pixel left of the selection is already outside.
    QTest::newRow("outside") << s << QPoint(99, 200) << 0 << int(Qt::ArrowCursor);
    // Corners overlap on a small selection: the first zone in test order wins.
    QTest::newRow("small: bottom right first") << QRect(100, 100, 8, 8) << QPoint(103, 103) << 2
                                               << int(Qt::SizeFDiagCursor);
    QTest::newRow("small: top left before top right") << QRect(100, 100, 8, 20) << QPoint(103, 101) << 3
                                                      << int(Qt::SizeFDiagCursor);
}

void TestImageCropFrame::hoverZones()
{
    QFETCH(QRect, selection);
    QFETCH(QPoint, pos);
    QFETCH(int, zone);
    QFETCH(int, cursor);

    ZcImageCropFrame frame;
    frame.setPixmap(picture(800, 600));
    place(frame, selection);
    // A move with no button pressed sets the hover zone and cursor without changing the selection.
    sendMouse(&frame, QEvent::MouseMove, pos);
    QCOMPARE(int(frame.hoverZone()), zone);
    QCOMPARE(int(frame.cursor().shape()), cursor);
}

void TestImageCropFrame::noPictureReportsNothing()
{
    ZcImageCropFrame frame;
    QSignalSpy crops(&frame, &ZcImageCropFrame::cropChanged);
    frame.resize(100, 100);
    frame.show();
    // Without a picture, painting emits no crop; the defaults are free ratio and a 50 x 50
    // minimum.
    frame.repaint();
    QVERIFY(crops.isEmpty());
    QCOMPARE(frame.aspectRatio(), -1.0);
    QCOMPARE(frame.minimumCropSize(), QSize(50, 50));
}

// Creates the application object and runs the private slots as tests.
QTEST_MAIN(TestImageCropFrame)
#include "tst_imagecropframe.moc"
