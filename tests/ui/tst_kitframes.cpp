/*
 * Renders four widgets into images and checks pixels and geometry: the pixel size the font preview
 * frame chooses, how the image preview frame anchors, cuts, fades and frames its picture, the
 * titled panel's layout, and the toggle button's size and paint. Test pictures encode each pixel's
 * own coordinates in its colour, so one rendered pixel shows which part of the source landed
 * there. Rendering goes into white with only DrawChildren, so any pixel still white was left
 * unpainted by the widget.
 */
#include "zcfancytitledwidget.h"
#include "zcfancytogglebutton.h"
#include "zcfontpreviewframe.h"
#include "zcimagepreviewframe.h"

#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QToolBar>
#include <QtTest>

namespace {
// A picture whose pixel at (x, y) tells its place: red 6x, green 8y.
QPixmap coordinatePicture(int width, int height)
{
    // Red 6x and green 8y stay within 255 up to x = 42 and y = 31; the pictures used here are at
    // most 40 x 30.
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(6 * x, 8 * y, 77));
    }
    return QPixmap::fromImage(image);
}

// The widget painted over white, without its window background.
QImage renderOverWhite(QWidget* widget)
{
    // DrawWindowBackground is left out of the flags, so the white fill survives wherever the
    // widget paints nothing.
    QImage image(widget->size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}
}

// The preview frames, the titled panel and the toggle button.
class TestKitFrames : public QObject
{
    Q_OBJECT
private slots:
    // Registers the kitimages resource before any widget that draws from it is built.
    void initTestCase() { Q_INIT_RESOURCE(kitimages); }
    void fontPreviewFitsFrame_data();
    void fontPreviewFitsFrame();
    void imagePreviewAnchors_data();
    void imagePreviewAnchors();
    void imagePreviewOpacity_data();
    void imagePreviewOpacity();
    void imagePreviewUnframed();
    void titledWidgetLayout();
    void toggleButtonTexts();
};

void TestKitFrames::fontPreviewFitsFrame_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("small square") << QSize(20, 20);
    QTest::newRow("wide and low") << QSize(600, 30);
    QTest::newRow("narrow and high") << QSize(120, 300);
    QTest::newRow("tiny") << QSize(5, 5);
}

void TestKitFrames::fontPreviewFitsFrame()
{
    QFETCH(QSize, size);
    ZcFontPreviewFrame frame;
    // Stays -1 until the frame is shown and sized, so the test waits with QTRY_VERIFY for a
    // positive value.
    QCOMPARE(frame.pixelSize(), -1);
    frame.resize(size);
    frame.show();
    QTRY_VERIFY(frame.pixelSize() > 0);
    const int chosen = frame.pixelSize();
    const QString sample = QStringLiteral("1234567890:.-ABC");
    // Measures the sample string in Arial at a given pixel size with the frame's metrics, so the
    // test can check the frame's choice against the same widths.
    auto textWidth = [&](int pixels) {
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(pixels);
        return QFontMetrics(font, &frame).horizontalAdvance(sample);
    };
    // The largest size whose text fits the width below the height limit
    // (1 when not even that fits).
    if (chosen > 1) {
        // Both limits keep a 12-pixel margin, and both bounds are strict.
        QVERIFY(chosen < size.height() - 12);
        QVERIFY(textWidth(chosen) < size.width() - 12);
    }
    // Maximality: one pixel more must break either the height limit or the width limit.
    QVERIFY(chosen + 1 >= size.height() - 12 || textWidth(chosen + 1) >= size.width() - 12);
    // At 600 x 30 the height governs: 18 would equal 30 - 12, so 17 is the largest size allowed.
    if (size == QSize(600, 30))
        QCOMPARE(chosen, 17);
    // 20 x 20 leaves 8 pixels of height, so the size must be at most 7.
    if (size == QSize(20, 20))
        QVERIFY(chosen <= 7);
}

void TestKitFrames::imagePreviewAnchors_data()
{
    QTest::addColumn<int>("anchor");
    QTest::addColumn<QPoint>("source");
    // A 40 x 30 picture in a 20 x 16 frame: 16 x 12 of it shows at (2, 2).
    QTest::newRow("0 top left") << 0 << QPoint(0, 0);
    // Anchor offsets are the picture size minus the whole frame size, not minus the visible part:
    // right is 40 − 20 = 20, bottom 30 − 16 = 14, and the centres are half of those, 10 and 7.
    QTest::newRow("1 top centre") << 1 << QPoint(10, 0);
    QTest::newRow("2 top right") << 2 << QPoint(20, 0);
    QTest::newRow("3 centre left") << 3 << QPoint(0, 7);
    QTest::newRow("4 centre") << 4 << QPoint(10, 7);
    QTest::newRow("5 centre right") << 5 << QPoint(20, 7);
    QTest::newRow("6 bottom left") << 6 << QPoint(0, 14);
    QTest::newRow("7 bottom centre") << 7 << QPoint(10, 14);
    QTest::newRow("8 bottom right") << 8 << QPoint(20, 14);
    // Values outside 0 to 8 fall back to the top-left offset.
    QTest::newRow("9 reads as top left") << 9 << QPoint(0, 0);
    QTest::newRow("-1 reads as top left") << -1 << QPoint(0, 0);
}

void TestKitFrames::imagePreviewAnchors()
{
    QFETCH(int, anchor);
    QFETCH(QPoint, source);
    ZcImagePreviewFrame frame;
    frame.resize(20, 16);
    frame.setPixmap(coordinatePicture(40, 30));
    frame.setFramed(true);
    frame.setAnchor(anchor);
    const QImage image = renderOverWhite(&frame);
    // Frame pixel (2,2) holds the source pixel at the anchor offset, and (17,13) holds the one 15
    // right and 11 down: the last visible pixel.
    QCOMPARE(image.pixel(2, 2), qRgb(6 * source.x(), 8 * source.y(), 77));
    QCOMPARE(image.pixel(2 + 15, 2 + 11), qRgb(6 * (source.x() + 15), 8 * (source.y() + 11), 77));
    // Cut to 16 x 12 inside a frame line: nothing of the picture beyond.
    QCOMPARE(image.pixel(2 + 16, 2 + 5), qRgb(255, 255, 255));
    QCOMPARE(image.pixel(2, 2 + 12), qRgb(255, 255, 255));
    // A black frame line runs along the edges, seen at the right edge and at the corner.
    QCOMPARE(image.pixel(19, 7), qRgb(0, 0, 0));
    QCOMPARE(image.pixel(0, 0), qRgb(0, 0, 0));
}

void TestKitFrames::imagePreviewOpacity_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<double>("opacity");
    QTest::newRow("255 opaque") << 255 << 1.0;
    QTest::newRow("0 opaque too") << 0 << 1.0;
    // Above 0, opacity is (255 − value)/255, so 128 gives 127/255; 0 is treated like 255. At 128
    // the expected red is about 227 and green about 128.
    QTest::newRow("128 about half") << 128 << 127 / 255.0;
    QTest::newRow("254 almost invisible") << 254 << 1 / 255.0;
}

void TestKitFrames::imagePreviewOpacity()
{
    QFETCH(int, value);
    QFETCH(double, opacity);
    QPixmap red(10, 10);
    red.fill(QColor(200, 0, 0));
    ZcImagePreviewFrame frame;
    frame.resize(30, 30);
    frame.setPixmap(red);
    frame.setFramed(true);
    frame.setOpacityValue(value);
    // The expected colour is red blended over white: red 200·o + 255·(1 − o), green 255·(1 − o),
    // within 2 for rounding.
    const QColor pixel = renderOverWhite(&frame).pixel(frame.width() / 2 - 2, 5);
    QVERIFY2(qAbs(pixel.red() - (200 * opacity + 255 * (1 - opacity))) <= 2, qPrintable(pixel.name()));
    QVERIFY2(qAbs(pixel.green() - 255 * (1 - opacity)) <= 2, qPrintable(pixel.name()));
}

void TestKitFrames::imagePreviewUnframed()
{
    ZcImagePreviewFrame frame;
    frame.resize(30, 20);
    // As constructed: nothing but the base frame (none), not even a line.
    QImage image = renderOverWhite(&frame);
    QCOMPARE(image.pixel(0, 0), qRgb(255, 255, 255));
    frame.setFramed(true);
    QCOMPARE(renderOverWhite(&frame).pixel(29, 19), qRgb(0, 0, 0));

    // Unframed: at its own size, centred at the top, uncut.
    frame.setFramed(false);
    frame.setPixmap(coordinatePicture(10, 24));
    image = renderOverWhite(&frame);
    // Centred across the width: (30 − 10)/2 = 10, so frame column 10 shows picture column 0 and
    // column 9 stays white.
    QCOMPARE(image.pixel(10, 0), qRgb(0, 0, 77));
    // Not scaled to the 20-pixel height: frame pixel (19,19) holds picture pixel (9,19).
    QCOMPARE(image.pixel(19, 19), qRgb(6 * 9, 8 * 19, 77));
    QCOMPARE(image.pixel(9, 0), qRgb(255, 255, 255));
}

void TestKitFrames::titledWidgetLayout()
{
    // The panel must contain a tool bar holding a bold, non-empty title with a 10-pixel left
    // margin, and a layout of two items, the bar first, with no margins or spacing.
    ZcFancyTitledWidget panel;
    auto* bar = panel.findChild<QToolBar*>();
    QVERIFY(bar);
    auto* title = bar->findChild<QLabel*>();
    QVERIFY(title);
    QVERIFY(title->font().bold());
    QVERIFY(!title->text().isEmpty());
    QCOMPARE(title->contentsMargins(), QMargins(10, 0, 0, 0));
    auto* layout = panel.layout();
    QCOMPARE(layout->count(), 2);
    QCOMPARE(layout->itemAt(0)->widget(), bar);
    QCOMPARE(layout->contentsMargins(), QMargins(0, 0, 0, 0));
    QCOMPARE(layout->spacing(), 0);
}

void TestKitFrames::toggleButtonTexts()
{
    ZcFancyToggleButton button(42, QStringLiteral("A rather long caption that cannot fit"));
    QVERIFY(button.isCheckable());
    QCOMPARE(button.focusPolicy(), Qt::NoFocus);
    const QSize text = button.fontMetrics().size(Qt::TextSingleLine, QStringLiteral("A rather long caption that cannot fit"));
    // Width is the caption's single-line width plus 26, height its text height plus 4.
    QCOMPARE(button.sizeHint(), QSize(text.width() + 26, text.height() + 4));

    // Narrow: the caption is elided within the room right of x = 22.
    button.resize(90, 24);
    // Lists each column in [from, to) holding at least one pixel of exactly the given colour,
    // stopping at the first hit in each column.
    auto inkColumns = [&](const QImage& image, QRgb colour, int from, int to) {
        QList<int> columns;
        for (int x = from; x < to; ++x) {
            for (int y = 0; y < image.height(); ++y) {
                if (image.pixel(x, y) == colour) {
                    columns << x;
                    break;
                }
            }
        }
        return columns;
    };
    QImage image(button.size(), QImage::Format_RGB32);
    // A blue fill, so the button's own white and black ink cannot be confused with the background.
    image.fill(QColor(0, 0, 255));
    button.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    // The border pictures: a dark number strip, a light body.
    QVERIFY(QColor(image.pixel(10, 3)).value() < 100);
    QVERIFY(QColor(image.pixel(button.width() - 4, 3)).value() > 200);
    const QList<int> black = inkColumns(image, qRgb(0, 0, 0), 0, button.width());
    QVERIFY(!black.isEmpty());
    // The black caption ink starts at or right of x = 22 and ends before the last column, so
    // elision keeps it inside.
    QVERIFY(black.first() >= 22);
    QVERIFY(black.last() < button.width() - 1);
    // The number is white and centred on x = 10.
    const QList<int> white = inkColumns(image, qRgb(255, 255, 255), 0, 20);
    QVERIFY(!white.isEmpty());
    // The midpoint of the white ink within the first 20 columns lies within 1.5 pixels of x = 10.
    QVERIFY(qAbs((white.first() + white.last()) / 2.0 - 10) <= 1.5);

    // Checked: both texts white, no black caption.
    button.setChecked(true);
    image.fill(QColor(0, 0, 255));
    button.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    // Checked, the body turns darker: its value drops below 160, where it was above 200.
    QVERIFY(QColor(image.pixel(button.width() - 4, 3)).value() < 160);
    // From x = 22 on, the caption has no black ink left but some white.
    QVERIFY(inkColumns(image, qRgb(0, 0, 0), 22, button.width()).isEmpty());
    QVERIFY(!inkColumns(image, qRgb(255, 255, 255), 22, button.width()).isEmpty());
}

QTEST_MAIN(TestKitFrames)
#include "tst_kitframes.moc"
