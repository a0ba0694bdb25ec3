/*
 * Checks the panel colour functions: fixed constants, the light, dark and edge colours derived
 * from a settable base, colour mixing, the label palette, greyscale conversion, and the three
 * gradient painters with their QPixmapCache keys. The base colour is global state shared by every
 * test, so cleanup puts back 0x666666 after each one. Changing the base has to repaint open
 * windows once, while an invalid or unchanged colour must cause no update. Gradient cache keys
 * combine span size, clip size and the base colour's rgb, so changing the base gives new keys.
 */
#include "panelcolors.h"

#include <QPainter>
#include <QPixmapCache>
#include <QWidget>
#include <QtTest>

class TestPanelColors : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void constants();
    void derived_data();
    void derived();
    void derivedMatchIntegerFormulas();
    void mix_data();
    void mix();
    void labelPalette();
    void setBaseColorRepaintsOnChange();
    void greyscale_data();
    void greyscale();
    void gradientsGoThroughCache_data();
    void gradientsGoThroughCache();
    void gradientDirections();
};

static QColor hsv(const QColor& color)
{
    return color.toHsv();
}

void TestPanelColors::cleanup()
{
    // Restores the initial base so that no test leaks its colour into the next.
    setPanelBaseColor(QColor(0x666666));
}

void TestPanelColors::constants()
{
    QCOMPARE(panelNavigationHeight(), 24);
    QCOMPARE(panelFontPointSize(), 7.5);
    QCOMPARE(panelForegroundColor(), QColor(Qt::white));
    QCOMPARE(panelBaseColor().rgba(), qRgba(102, 102, 102, 255));
    QVERIFY(panelPixmapCacheEnabled());
}

void TestPanelColors::derived_data()
{
    QTest::addColumn<QColor>("base");
    QTest::addColumn<QColor>("light");
    QTest::addColumn<QColor>("dark");
    QTest::addColumn<QColor>("edge");

    // For grey 102: light 102 × 1.16 = 118, dark 102 × 0.70 = 71, edge 102 / 2 = 51, each
    // truncated.
    QTest::newRow("initial #666666") << QColor(0x666666) << QColor(118, 118, 118) << QColor(71, 71, 71)
                                     << QColor(51, 51, 51);
    // 25 x 1.16 is 28.999... in double precision but 29 through a float.
    QTest::newRow("value 25") << QColor(25, 25, 25) << QColor(29, 29, 29) << QColor(17, 17, 17)
                              << QColor(12, 12, 12);
    QTest::newRow("value 90") << QColor(90, 90, 90) << QColor(104, 104, 104) << QColor(63, 63, 63)
                              << QColor(45, 45, 45);
    // 220 × 1.16 = 255.2 is capped at 255.
    QTest::newRow("value 220 caps light") << QColor(220, 220, 220) << QColor(255, 255, 255)
                                          << QColor(154, 154, 154) << QColor(110, 110, 110);
    // The base's alpha does not carry over: light and dark come out opaque.
    QTest::newRow("half transparent base") << QColor(102, 102, 102, 128) << QColor(118, 118, 118)
                                           << QColor(71, 71, 71) << QColor(51, 51, 51);
    // Value 100 gives 116, 70 and 50; the dark colour's saturation 240 × 1.10 = 264 caps at 255,
    // and the hue stays 200.
    QTest::newRow("coloured") << QColor::fromHsv(200, 240, 100) << QColor::fromHsv(200, 240, 116)
                              << QColor::fromHsv(200, 255, 70) << QColor::fromHsv(200, 240, 50);
}

void TestPanelColors::derived()
{
    QFETCH(QColor, base);
    QFETCH(QColor, light);
    QFETCH(QColor, dark);
    QFETCH(QColor, edge);
    setPanelBaseColor(base);
    QCOMPARE(panelBaseColor(), base);
    QCOMPARE(hsv(panelLightColor()), hsv(light));
    QCOMPARE(hsv(panelDarkColor()), hsv(dark));
    QCOMPARE(hsv(panelEdgeColor()), hsv(edge));
    // Light must also match in exact RGBA, including full opacity.
    QCOMPARE(panelLightColor().rgba(), light.rgba());
    QCOMPARE(panelDarkColor().alpha(), 255);
}

void TestPanelColors::derivedMatchIntegerFormulas()
{
    // Sweeps values 0 to 255 with saturation equal to value, checking each formula in integer
    // arithmetic: x = 200 gives light value 232, dark value 140 with saturation 220, edge value
    // 100.
    for (int x = 0; x <= 255; ++x) {
        setPanelBaseColor(QColor::fromHsv(120, x, x));
        const QColor light = panelLightColor(), dark = panelDarkColor(), edge = panelEdgeColor();
        const QString at = QString::number(x);
        QVERIFY2(light.value() == qMin(255, x * 116 / 100) && light.saturation() == x, qPrintable(at));
        QVERIFY2(dark.value() == x * 70 / 100 && dark.saturation() == qMin(255, x * 110 / 100), qPrintable(at));
        QVERIFY2(edge.value() == x / 2 && edge.saturation() == x, qPrintable(at));
        // At x = 0 the colour is black with zero saturation and no defined hue, so the hue is
        // skipped there.
        QVERIFY2(light.hue() == 120 || x == 0, qPrintable(at));
    }
}

void TestPanelColors::mix_data()
{
    QTest::addColumn<QColor>("first");
    QTest::addColumn<QColor>("second");
    QTest::addColumn<int>("percent");
    QTest::addColumn<QColor>("expected");

    // Per channel, first × percent / 100 plus second × (100 − percent) / 100: 102 × 25 / 100 = 25
    // and 244 × 75 / 100 = 183, giving 208.
    QTest::newRow("menu colour") << QColor(102, 102, 102) << QColor(244, 244, 244) << 25 << QColor(208, 208, 208);
    QTest::newRow("all first") << QColor(10, 20, 30, 128) << QColor(200, 210, 220) << 100
                               << QColor(10, 20, 30, 128);
    // Alpha is taken from the first colour, even at 0 percent.
    QTest::newRow("all second, first's alpha") << QColor(10, 20, 30, 128) << QColor(200, 210, 220) << 0
                                               << QColor(200, 210, 220, 128);
    // Each quotient truncates on its own: 50 + 49 rather than 100.
    QTest::newRow("separate truncation") << QColor(101, 0, 0) << QColor(99, 0, 0) << 50 << QColor(99, 0, 0);
}

void TestPanelColors::mix()
{
    QFETCH(QColor, first);
    QFETCH(QColor, second);
    QFETCH(int, percent);
    QFETCH(QColor, expected);
    const QColor mixed = panelMixColors(first, second, percent);
    QCOMPARE(mixed.rgba(), expected.rgba());
    // The result must also be an RGB-spec colour.
    QCOMPARE(mixed.spec(), QColor::Rgb);
}

void TestPanelColors::labelPalette()
{
    QPalette palette;
    palette.setColor(QPalette::Disabled, QPalette::Text, Qt::red);
    const QPalette label = panelLabelPalette(palette);
    QCOMPARE(label.color(QPalette::Active, QPalette::Text), QColor(Qt::white));
    QCOMPARE(label.color(QPalette::Active, QPalette::WindowText), QColor(Qt::white));
    // Inactive text becomes mid grey (127,127,127) in both roles.
    QCOMPARE(label.color(QPalette::Inactive, QPalette::Text).rgb(), qRgb(127, 127, 127));
    QCOMPARE(label.color(QPalette::Inactive, QPalette::WindowText).rgb(), qRgb(127, 127, 127));
    // Disabled entries pass through unchanged from the input palette.
    QCOMPARE(label.color(QPalette::Disabled, QPalette::Text), QColor(Qt::red));
}

void TestPanelColors::setBaseColorRepaintsOnChange()
{
    // Counts UpdateRequest events reaching the window and never stops any event.
    struct Counter : QObject {
        int updates = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::UpdateRequest)
                ++updates;
            return false;
        }
    } counter;
    QWidget window;
    window.resize(50, 50);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Flushes the paint requests caused by showing, before counting starts.
    QCoreApplication::processEvents();
    window.installEventFilter(&counter);

    // An invalid colour is ignored, and setting the unchanged base posts no update.
    setPanelBaseColor(QColor());
    setPanelBaseColor(QColor(0x666666));
    // Delivers posted update requests now, so the count includes them.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(counter.updates, 0);
    QCOMPARE(panelBaseColor(), QColor(0x666666));

    setPanelBaseColor(QColor(0x336699));
    QCoreApplication::sendPostedEvents();
    // One real change gives exactly one update request for the window.
    QCOMPARE(counter.updates, 1);
    QCOMPARE(panelBaseColor(), QColor(0x336699));
}

void TestPanelColors::greyscale_data()
{
    QTest::addColumn<bool>("keepAlpha");
    QTest::newRow("keep alpha") << true;
    QTest::newRow("opaque") << false;
}

void TestPanelColors::greyscale()
{
    QFETCH(bool, keepAlpha);
    // A null image gives a null result.
    QVERIFY(greyscaleImage(QImage(), keepAlpha).isNull());

    QImage image(3, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(255, 0, 0, 255));
    // Half-transparent and fully transparent pixels show whether alpha is kept or forced to 255.
    image.setPixel(1, 0, qRgba(0, 200, 100, 64));
    image.setPixel(2, 0, qRgba(0, 0, 0, 0));
    const QImage grey = greyscaleImage(image, keepAlpha);
    QCOMPARE(grey.format(), keepAlpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    QCOMPARE(grey.size(), image.size());
    for (int x = 0; x < 3; ++x) {
        const QRgb in = image.pixel(x, 0);
        const int g = qGray(in);
        // Each pixel becomes qGray of its input in all three channels.
        QCOMPARE(grey.pixel(x, 0), qRgba(g, g, g, keepAlpha ? qAlpha(in) : 255));
    }
}

void TestPanelColors::gradientsGoThroughCache_data()
{
    QTest::addColumn<int>("painter");
    QTest::newRow("vertical") << 0;
    QTest::newRow("horizontal") << 1;
    QTest::newRow("menu") << 2;
}

void TestPanelColors::gradientsGoThroughCache()
{
    QFETCH(int, painter);
    typedef void (*Paint)(QPainter*, const QRect&, const QRect&);
    const Paint paints[] = {paintVerticalPanelGradient, paintHorizontalPanelGradient, paintMenuPanelGradient};
    const Paint paint = paints[painter];

    auto render = [&](const QRect& span, const QRect& clip) {
        QImage image(100, 24, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter p(&image);
        paint(&p, span, clip);
        return image;
    };
    const QRect span(0, 0, 100, 24);
    // An empty cache, so the first paint has to create the entry.
    QPixmapCache::clear();

    // The key holds the colour's rgb() as a signed number: 0xff666666.
    const QImage first = render(span, span);
    QPixmap cached;
    // After the name come the span's width and height, then the clip's, then the base rgb.
    QVERIFY(QPixmapCache::find("mh_toolbar 100 24 100 24 -10066330", &cached));
    QCOMPARE(cached.size(), span.size());
    // The first paint shows exactly the cached pixmap.
    QCOMPARE(first, cached.toImage().convertToFormat(QImage::Format_ARGB32));
    // The second call paints directly: the same picture (blending straight
    // into the target may round a step apart).
    const QImage second = render(span, span);
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 100; ++x) {
            const QRgb a = first.pixel(x, y), b = second.pixel(x, y);
            // Channels within 1 of the first paint, and fully opaque.
            QVERIFY(qAbs(qRed(a) - qRed(b)) <= 1 && qAbs(qGreen(a) - qGreen(b)) <= 1 && qAbs(qBlue(a) - qBlue(b)) <= 1
                    && qAlpha(b) == 255);
        }

    // A part of the span: drawn at the clip's top-left corner, nothing outside.
    const QRect clip(20, 0, 60, 24);
    const QImage part = render(span, clip);
    // A 60-wide clip is cached separately under its own size.
    QVERIFY(QPixmapCache::find("mh_toolbar 100 24 60 24 -10066330", &cached));
    QCOMPARE(cached.size(), clip.size());
    // Columns 19 and 80 lie outside the clip (20 to 79) and stay transparent.
    QCOMPARE(qAlpha(part.pixel(19, 5)), 0);
    QCOMPARE(qAlpha(part.pixel(80, 5)), 0);
    QCOMPARE(part.copy(clip), cached.toImage().convertToFormat(QImage::Format_ARGB32));

    // Keys follow the base colour.
    setPanelBaseColor(QColor(0x336699));
    render(span, span);
    // The new base's rgb replaces −10066330 at the end of the key.
    QVERIFY(QPixmapCache::find(QString("mh_toolbar 100 24 100 24 %1").arg(int(QColor(0x336699).rgb())), &cached));
}

void TestPanelColors::gradientDirections()
{
    const QRect r(0, 0, 100, 24);
    auto render = [&](void (*paint)(QPainter*, const QRect&, const QRect&)) {
        QImage image(r.size(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter p(&image);
        paint(&p, r, r);
        return image;
    };
    // The gradients here are grey, so checking red within 2 and full opacity is enough.
    auto near = [](QRgb pixel, int grey) { return qAbs(qRed(pixel) - grey) <= 2 && qAlpha(pixel) == 255; };

    // Dark at the left, light at the right, a light column one pixel inside.
    const QImage vertical = render(paintVerticalPanelGradient);
    // For base 0x666666, the left edge is near the dark 71 and the right edge near the light 118.
    QVERIFY(near(vertical.pixel(0, 12), 71));
    QVERIFY(near(vertical.pixel(99, 12), 118));
    // Column 98 is more than 20 brighter than column 99.
    QVERIFY(qRed(vertical.pixel(98, 12)) > qRed(vertical.pixel(99, 12)) + 20);

    // Lighter at the top than at the bottom.
    const QImage horizontal = render(paintHorizontalPanelGradient);
    QVERIFY(qRed(horizontal.pixel(50, 0)) > qRed(horizontal.pixel(50, 23)) + 30);

    // From the menu colour lighter by 112 down to the menu colour.
    const QImage menu = render(paintMenuPanelGradient);
    // The bottom is near the menu colour 208 (base mixed with 244 at 25 percent), and the top near
    // 208 × 112 / 100 = 232.
    QVERIFY(near(menu.pixel(50, 23), 208));
    QVERIFY(near(menu.pixel(50, 0), 208 * 112 / 100));
}

QTEST_MAIN(TestPanelColors)
#include "tst_panelcolors.moc"
