// The three add-on plug-ins through the interface, as the host sees them:
// sizes, signs, gauge bars from fixture load files, instances and fonts.
#include "testsupport.h"
#include "zcglfont.h"
#include "zczodiacsign.h"
#include "zihourpaneaddon.h"

#include <QPainter>
#include <QPluginLoader>
#include <QtTest>

#include <memory>

namespace {

// A null result means the library did not load or its root object is not a ZiHourpaneAddon.
// Loading the same file twice hands back the same root object, which interfaceAnswers checks.
ZiHourpaneAddon* rootAddon(const QString& file)
{
    QPluginLoader loader(TestSupport::binDir() + QStringLiteral("/Addons/") + file);
    return qobject_cast<ZiHourpaneAddon*>(loader.instance());
}

// Rows inside the gauge's outline (y 2 .. H - 3) holding `color` in column x.
int coloredRows(const QImage& image, int x, const QColor& color)
{
    // Colours are compared whole, alpha included. For a 30-pixel image the loop scans rows 2 to
    // 27, which is 26 rows.
    int rows = 0;
    for (int y = 2; y < image.height() - 2; ++y)
        rows += QColor::fromRgba(image.pixel(x, y)) == color;
    return rows;
}

}

class TestAddons : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void interfaceAnswers_data();
    void interfaceAnswers();
    void signs_data();
    void signs();
    void starwheelSizes_data();
    void starwheelSizes();
    void starwheelPicture();
    void gaugeSizes_data();
    void gaugeSizes();
    void gaugeBars();
    void instancesAreIndependent();
    void updateFlagComesDueWithoutATimer();
    void fontRegistryStaysSeparate();

private:
    ZcGlFont* m_font10 = nullptr;
    ZcGlFont* m_font14 = nullptr;
};

void TestAddons::initTestCase()
{
    // The fixture fonts must be in place before the relative .xbf paths below are opened.
    QVERIFY(TestSupport::useFixtureFonts());
    m_font10 = new ZcGlFont(QStringLiteral("Fonts/Arial10.xbf"), this);
    m_font14 = new ZcGlFont(QStringLiteral("Fonts/Arial14.xbf"), this);
    // A size above zero for both fonts shows that both files loaded.
    QVERIFY(m_font10->size() > 0 && m_font14->size() > 0);
}

void TestAddons::interfaceAnswers_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::newRow("star wheel") << "Starwheel.addon" << "Star Wheel" << "Shows zodiac sign for current date";
    QTest::newRow("load gauge") << "Loadgauge.addon" << "Load Gauge"
                                << "Shows different statistics of workstation Load Gauge";
    QTest::newRow("ram gauge") << "Ramgauge.addon" << "RAM Gauge"
                               << "Shows different statistics of workstation RAM Gauge";
}

void TestAddons::interfaceAnswers()
{
    QFETCH(QString, file);
    QFETCH(QString, name);
    QFETCH(QString, description);
    ZiHourpaneAddon* addon = rootAddon(file);
    QVERIFY(addon);
    QCOMPARE(addon->name(), name);
    QCOMPARE(addon->description(), description);
    QVERIFY(addon->isForTray());
    QVERIFY(addon->isForCalendar());
    QVERIFY(!addon->isSettingsExists());
    QVERIFY(addon->contextMenuActions().isEmpty());
    // The same root object for a second load of the same library.
    QCOMPARE(rootAddon(file), addon);

    // createInstance hands over a new object that the test owns; unique_ptr deletes it at the end
    // of the row.
    std::unique_ptr<ZiHourpaneAddon> fresh(addon->createInstance());
    // Painting before any height has been given yields a null image.
    QVERIFY(fresh->paint(false).isNull()); // no size yet
    fresh->setFonts(m_font10, m_font10, m_font10);
    fresh->setPalette(Qt::white, Qt::white, Qt::white, Qt::black);
    // Placement 1, direction 1: only the height counts.
    fresh->setWidth(40);
    fresh->setSize(QSize(200, 200));
    QVERIFY(!fresh->size().isValid());
    fresh->setHeight(20);
    QCOMPARE(fresh->size().height(), 20);
    const QSize tray = fresh->size();
    // Under placement 3 the paint must be the tray size and fully transparent; it is compared with
    // an image filled with 0.
    fresh->setPlacement(ZiHourpaneAddon::ZePlacement(3));
    const QImage& blank = fresh->paint(true);
    QCOMPARE(blank.size(), tray);
    QImage clear(tray, QImage::Format_ARGB32_Premultiplied);
    clear.fill(0);
    QCOMPARE(blank, clear);
    // In calendar placement setHeight(10) leaves the size at the tray size, so here the height is
    // ignored.
    fresh->setPlacement(ZiHourpaneAddon::CalendarPlacement);
    fresh->setHeight(10);
    QCOMPARE(fresh->size(), tray);
}

void TestAddons::signs_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("sign");
    // Rows sit on both sides of each sign boundary tested, plus the leap day 29 February.
    QTest::newRow("1 Jan") << QDate(2024, 1, 1) << "Capricorn";
    QTest::newRow("10 Jan") << QDate(2024, 1, 10) << "Capricorn";
    QTest::newRow("19 Jan") << QDate(2023, 1, 19) << "Capricorn";
    QTest::newRow("20 Jan") << QDate(2023, 1, 20) << "Aquarius";
    QTest::newRow("19 Feb") << QDate(2023, 2, 19) << "Aquarius";
    QTest::newRow("20 Feb") << QDate(2023, 2, 20) << "Pisces";
    QTest::newRow("29 Feb") << QDate(2024, 2, 29) << "Pisces";
    QTest::newRow("20 Mar") << QDate(2023, 3, 20) << "Pisces";
    QTest::newRow("21 Mar") << QDate(2023, 3, 21) << "Aries";
    QTest::newRow("1 Apr") << QDate(2024, 4, 1) << "Aries";
    QTest::newRow("21 Dec") << QDate(2023, 12, 21) << "Sagittarius";
    QTest::newRow("22 Dec") << QDate(2023, 12, 22) << "Capricorn";
    QTest::newRow("31 Dec") << QDate(2023, 12, 31) << "Capricorn";
}

void TestAddons::signs()
{
    QFETCH(QDate, date);
    QFETCH(QString, sign);
    QCOMPARE(ZcZodiacSign::instance()->signForDate(QDateTime(date, QTime(0, 0)))->name, sign);
}

void TestAddons::starwheelSizes_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("given");
    QTest::addColumn<QSize>("size");
    QTest::newRow("height 40") << 1 << 40 << QSize(40, 40);
    QTest::newRow("height 60") << 1 << 60 << QSize(52, 60);
    QTest::newRow("height 24") << 1 << 24 << QSize(24, 24);
    QTest::newRow("height 200") << 1 << 200 << QSize(130, 200);
    QTest::newRow("width 100") << 2 << 100 << QSize(100, 0); // height: 92 + fs + 2
}

void TestAddons::starwheelSizes()
{
    QFETCH(int, direction);
    QFETCH(int, given);
    QFETCH(QSize, size);
    std::unique_ptr<ZiHourpaneAddon> addon(rootAddon("Starwheel.addon")->createInstance());
    addon->setFonts(m_font14, m_font10, m_font14);
    addon->setDirection(ZiHourpaneAddon::ZeDirection(direction));
    if (direction == 1) {
        addon->setHeight(given);
        QCOMPARE(addon->size(), size);
    } else {
        addon->setWidth(given);
        QCOMPARE(addon->size(), QSize(100, 92 + m_font10->size() + 2));
    }
    std::unique_ptr<ZiHourpaneAddon> calendar(addon->createInstance());
    calendar->setPlacement(ZiHourpaneAddon::CalendarPlacement);
    calendar->setSize(QSize(200, 50));
    // In calendar placement the star wheel keeps 42 by 42, whatever size it is given.
    QCOMPARE(calendar->size(), QSize(42, 42));
}

void TestAddons::starwheelPicture()
{
    // At 40 the picture fills the image; at 200 the name sits above it.
    std::unique_ptr<ZiHourpaneAddon> addon(rootAddon("Starwheel.addon")->createInstance());
    // The fixed date is set through the QObject property, so the sign, and with it the picture,
    // does not depend on the day the test runs.
    auto* object = dynamic_cast<QObject*>(addon.get());
    object->setProperty("fixedDate", QDate(2024, 1, 10));
    addon->setFonts(m_font14, m_font10, m_font14);
    addon->setPalette(Qt::red, Qt::white, Qt::white, Qt::black);
    addon->setHeight(40);
    const QImage small = addon->paint(false);
    QCOMPARE(small.size(), QSize(40, 40));
    // The centre pixel of the 40 by 40 image must be opaque, which shows the picture fills it.
    QVERIFY(qAlpha(small.pixel(20, 20)) == 255);
    QVERIFY(!addon->isUpdateRequied());

    addon->setHeight(200);
    const QImage large = addon->paint(false);
    const int fs = m_font10->size();
    // The picture: 128 - fs square from y fs + 37; above it only the name's band.
    QCOMPARE(qAlpha(large.pixel(65, fs + 37 + (128 - fs) / 2)), 255);
    // The band from y 35 to 35 + fs must hold strongly red, opaque pixels, since red is the first
    // palette colour and draws the name.
    int redInBand = 0;
    for (int y = 35; y < 35 + fs; ++y)
        for (int x = 0; x < 130; ++x)
            redInBand += QColor::fromRgba(large.pixel(x, y)).red() > 200 && qAlpha(large.pixel(x, y)) > 200;
    QVERIFY(redInBand > 0);
    // Every pixel above y 35 must stay fully transparent.
    for (int y = 0; y < 35; ++y)
        for (int x = 0; x < 130; ++x)
            QCOMPARE(qAlpha(large.pixel(x, y)), 0);
}

void TestAddons::gaugeSizes_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("load") << "Loadgauge.addon";
    QTest::newRow("ram") << "Ramgauge.addon";
}

void TestAddons::gaugeSizes()
{
    QFETCH(QString, file);
    std::unique_ptr<ZiHourpaneAddon> addon(rootAddon(file)->createInstance());
    addon->setFonts(m_font10, m_font10, m_font14);
    // The expected gauge width is the width of "100%" in the large font plus 14 pixels.
    const int g = m_font14->textWidth(QStringLiteral("100%")) + 14;
    addon->setHeight(40);
    // A height of 40 is capped at 30, while a height of 20 is kept.
    QCOMPARE(addon->size(), QSize(g, 30));
    addon->setHeight(20);
    QCOMPARE(addon->size(), QSize(g, 20));

    std::unique_ptr<ZiHourpaneAddon> vertical(addon->createInstance());
    vertical->setFonts(m_font10, m_font10, m_font14);
    vertical->setDirection(ZiHourpaneAddon::VerticalDirection);
    vertical->setWidth(60);
    // Vertically the given width of 60 is used and the height is 30.
    QCOMPARE(vertical->size(), QSize(60, 30));

    std::unique_ptr<ZiHourpaneAddon> calendar(addon->createInstance());
    calendar->setFonts(m_font10, m_font10, m_font14);
    calendar->setPlacement(ZiHourpaneAddon::CalendarPlacement);
    calendar->setSize(QSize(250, 80));
    // In calendar placement the given 250 by 80 is ignored in favour of the tray size.
    QCOMPARE(calendar->size(), QSize(g, 30));
}

void TestAddons::gaugeBars()
{
    const QString fixtures = TestSupport::fixture(QStringLiteral("addons/fixtures/"));
    // These variables point the gauges at fixture files in place of the live system statistics.
    qputenv("QUILLET_PROC_MEMINFO", (fixtures + "meminfo").toLocal8Bit());
    qputenv("QUILLET_PROC_STAT", (fixtures + "stat-before").toLocal8Bit());
    const QColor primary(255, 255, 255);
    for (const char* file : {"Ramgauge.addon", "Loadgauge.addon"}) {
        std::unique_ptr<ZiHourpaneAddon> addon(rootAddon(QString::fromLatin1(file))->createInstance());
        addon->setFonts(m_font10, m_font10, m_font10);
        addon->setPalette(primary, primary, primary, QColor(0, 0, 0, 255));
        addon->setHeight(30);
        // In the taskbar the block fills the image: its right edge is the width.
        const int right = addon->size().width();
        QImage image = addon->paint(false);
        if (QByteArray(file) == "Loadgauge.addon") {
            // The first sample has nothing to compare with.
            QCOMPARE(coloredRows(image, right - 7, primary), 0);
            // The second statistics file is put in place, then the test waits up to 3 seconds for
            // the add-on to ask for a repaint.
            qputenv("QUILLET_PROC_STAT", (fixtures + "stat-after").toLocal8Bit());
            QTRY_VERIFY_WITH_TIMEOUT(addon->isUpdateRequied(), 3000);
            image = addon->paint(false);
        }
        // 37 % of 24 rows: a bar 8 high ending above the bottom margin.
        QCOMPARE(coloredRows(image, right - 7, primary), 8);
        // Row 26 coloured and row 18 clear put the 8-row bar at the bottom, filling rows 19 to 26.
        QCOMPARE(QColor::fromRgba(image.pixel(right - 7, 26)), primary);
        QCOMPARE(qAlpha(image.pixel(right - 7, 18)), 0);
        // The outline: 11 wide, from y 1 to H - 2; with a shadow a second one right and below.
        QCOMPARE(QColor::fromRgba(image.pixel(right - 12, 1)), primary);
        // Without a shadow the last column is transparent at y 2; painting with a shadow makes it
        // opaque.
        QCOMPARE(qAlpha(image.pixel(right - 1, 2)), 0);
        const QImage shadowed = addon->paint(true);
        QCOMPARE(qAlpha(shadowed.pixel(right - 1, 2)), 255);
    }
}

void TestAddons::instancesAreIndependent()
{
    // Two instances from one root keep their own update flags; painting one clears only its own
    // flag, and deleting it leaves the other and the root usable.
    ZiHourpaneAddon* root = rootAddon("Ramgauge.addon");
    std::unique_ptr<ZiHourpaneAddon> a(root->createInstance());
    std::unique_ptr<ZiHourpaneAddon> b(root->createInstance());
    a->setFonts(m_font10, m_font10, m_font10);
    b->setFonts(m_font10, m_font10, m_font10);
    a->setHeight(30);
    b->setHeight(30);
    QVERIFY(a->isUpdateRequied() && b->isUpdateRequied());
    a->paint(false);
    QVERIFY(!a->isUpdateRequied());
    QVERIFY(b->isUpdateRequied());
    a.reset();
    QCOMPARE(b->paint(false).size(), b->size());
    QCOMPARE(root->name(), QStringLiteral("RAM Gauge"));
}

// The flag comes due once an interval has passed, read from the clock: no
// timer of the add-on has to fire, so an idle add-on wakes nothing.
void TestAddons::updateFlagComesDueWithoutATimer()
{
    std::unique_ptr<ZiHourpaneAddon> gauge(rootAddon("Ramgauge.addon")->createInstance());
    gauge->setFonts(m_font10, m_font10, m_font10);
    gauge->setHeight(30);
    gauge->paint(false);
    QVERIFY(!gauge->isUpdateRequied());
    // After 1.1 seconds of sleep the flag must be due again without the event loop having run.
    QTest::qSleep(1100);
    QVERIFY(gauge->isUpdateRequied());
    gauge->paint(false);
    QVERIFY(!gauge->isUpdateRequied());
}

void TestAddons::fontRegistryStaysSeparate()
{
    // A font without glyphs borrows them from the registry, the host's only.
    ZcGlFont empty;
    // The host font is registered in slot 0; a font without glyphs then measures with it, giving
    // more than 64 pixels for "Sagittarius".
    ZcGlFont::registerFont(0, m_font14);
    const int hostWidth = empty.textWidth(QStringLiteral("Sagittarius"));
    QVERIFY(hostWidth > 64);
    std::unique_ptr<ZiHourpaneAddon> addon(rootAddon("Starwheel.addon")->createInstance());
    addon->setFonts(&empty, &empty, &empty);
    addon->setHeight(72);
    QCOMPARE(addon->size().width(), 64);
    ZcGlFont::registerFont(0, nullptr);
}

QTEST_MAIN(TestAddons)
#include "tst_addons.moc"
