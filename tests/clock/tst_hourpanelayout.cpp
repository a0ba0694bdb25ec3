/*
 * Tests how the clock skin picks fonts and lays out and sizes its parts. The expected numbers
 * follow from the fixture font metrics listed above the class, which initTestCase verifies first.
 * Each test builds a fresh skin, sets its display options, then calls configure to set the
 * orientation and cross-axis extent. The tests then read back fonts, layout codes, sizes, formats
 * or cell widths. Orientation 1 is fixed by its height, 2 by its width, and anything else yields
 * no size.
 */
#include "hourpaneskinprobe.h"
#include "testsupport.h"

#include <QDir>
#include <QLocale>
#include <QtTest>

#include <memory>
#include <vector>

// The numbers below are those of the generated fonts in the C locale:
//   time 30 px: line 30, digits 17, ":" 8      time mini 18 px: line 18, digits 10, ":" 5
//   small 14 px: line 14, digits 8, ":" and "." 4, widest short month 31 ("MAR"), day 33 ("MON")
//   small mini 10 px: line 10, digits 6, ":" 3, month 22, day 23
// initTestCase checks them first, so a change of the fonts shows there.
class TestHourpaneLayout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void horizontalTime_data();
    void horizontalTime();
    void verticalTime_data();
    void verticalTime();
    void clockSize_data();
    void clockSize();
    void smallFontsByHeight_data();
    void smallFontsByHeight();
    void timezoneColumns();
    void addonsAreSizedByTheClock();
    void timeFormat_data();
    void timeFormat();
    void timeCellWidth();

private:
    static void configure(ZcHourpaneSkin* skin, int orientation, int cross);
};

void TestHourpaneLayout::initTestCase()
{
    // The fixture fonts and the C locale make every width below fixed. For example, "MAR" is the
    // widest short month at 31.
    QVERIFY(TestSupport::useFixtureFonts());
    QLocale::setDefault(QLocale::c());

    ZcHourpaneSkin skin;
    const struct
    {
        ZcGlFont* font;
        int size;
        int digit;
        int separator;
    } fonts[] = {{skin.font(), 30, 17, 8}, {skin.miniFont(), 18, 10, 5}, {skin.smallFont(), 14, 8, 4},
                 {skin.smallMiniFont(), 10, 6, 3}};
    // Each font must match the table: its size, widest digit and ":" width.
    for (const auto& f : fonts) {
        QCOMPARE(f.font->size(), f.size);
        QCOMPARE(skin.widestDigitWidth(f.font), f.digit);
        QCOMPARE(f.font->textWidth(QStringLiteral(":")), f.separator);
    }
    QCOMPARE(skin.monthWidth(skin.smallFont()), 31);
    QCOMPARE(skin.dayWidth(skin.smallFont()), 33);
    QCOMPARE(skin.monthWidth(skin.smallMiniFont()), 22);
    QCOMPARE(skin.dayWidth(skin.smallMiniFont()), 23);
    // Measuring a null font gives 0, not a crash.
    QCOMPARE(skin.widestDigitWidth(nullptr), 0);
}

// Height before width on a horizontal clock; the skin instance does the same.
void TestHourpaneLayout::configure(ZcHourpaneSkin* skin, int orientation, int cross)
{
    // The orientation is set before the cross size. Orientation 2 takes a width and every other
    // value takes a height.
    skin->setOrientation(orientation);
    if (orientation == 2)
        skin->setWidth(cross);
    else
        skin->setHeight(cross);
}

void TestHourpaneLayout::horizontalTime_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("seconds");
    QTest::addColumn<int>("fontSize");
    QTest::addColumn<QSize>("size");

    // Five widest digits, the widest first hour digit, two separators.
    QTest::newRow("32 keeps the time font") << 32 << true << 30 << QSize(118, 31);
    QTest::newRow("31 takes the mini font") << 31 << true << 18 << QSize(70, 19);
    // Without seconds: 3 x 17 + 17 + 8 = 76, or 3 x 10 + 10 + 5 = 45 in the mini font.
    QTest::newRow("no seconds") << 40 << false << 30 << QSize(76, 31);
    QTest::newRow("no seconds, mini") << 20 << false << 18 << QSize(45, 19);
}

void TestHourpaneLayout::horizontalTime()
{
    QFETCH(int, height);
    QFETCH(bool, seconds);
    QFETCH(int, fontSize);
    QFETCH(QSize, size);

    ZcHourpaneSkin skin;
    skin.setShowSeconds(seconds);
    configure(&skin, 1, height);
    QCOMPARE(skin.timeFontInUse()->size(), fontSize);
    QCOMPARE(skin.timeLayout(), 3);
    QCOMPARE(skin.timeSize(), size);

    // Measured by the widest form: no leading zero changes nothing.
    skin.setShowLeadingZero(false);
    // The size is measured again after the option change and must stay the same.
    skin.updateSize();
    QCOMPARE(skin.timeSize(), size);
}

void TestHourpaneLayout::verticalTime_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("seconds");
    QTest::addColumn<int>("fontSize");
    QTest::addColumn<int>("layout");
    QTest::addColumn<QSize>("size");

    // Layout 3 is one row and needs the full 118. Layout 2 is two rows as wide as "hh:mm" (76).
    // Layout 1 is stacked, two widest digits wide, 2 x 17 = 34.
    QTest::newRow("one row") << 118 << true << 30 << 3 << QSize(118, 30);
    QTest::newRow("two rows below one row") << 117 << true << 30 << 2 << QSize(76, 61);
    QTest::newRow("two rows at their width") << 76 << true << 30 << 2 << QSize(76, 61);
    QTest::newRow("stacked") << 75 << true << 30 << 1 << QSize(34, 111);
    QTest::newRow("stacked at its width") << 34 << true << 30 << 1 << QSize(34, 111);
    // Below 34, the mini font stacks at 2 x 10 = 20. It keeps this width even when the clock is
    // only 10 wide.
    QTest::newRow("stacked mini") << 33 << true << 18 << 1 << QSize(20, 69);
    QTest::newRow("mini wider than the clock") << 10 << true << 18 << 1 << QSize(20, 69);
    QTest::newRow("no seconds, one row") << 76 << false << 30 << 3 << QSize(76, 30);
    QTest::newRow("no seconds, stacked") << 75 << false << 30 << 1 << QSize(34, 71);
    QTest::newRow("no seconds, stacked mini") << 33 << false << 18 << 1 << QSize(20, 44);
}

void TestHourpaneLayout::verticalTime()
{
    QFETCH(int, width);
    QFETCH(bool, seconds);
    QFETCH(int, fontSize);
    QFETCH(int, layout);
    QFETCH(QSize, size);

    ZcHourpaneSkin skin;
    skin.setShowSeconds(seconds);
    configure(&skin, 2, width);
    QCOMPARE(skin.timeFontInUse()->size(), fontSize);
    QCOMPARE(skin.timeLayout(), layout);
    QCOMPARE(skin.timeSize(), size);
}

void TestHourpaneLayout::clockSize_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("cross");
    QTest::addColumn<bool>("date");
    QTest::addColumn<bool>("weekday");
    QTest::addColumn<bool>("hours12");
    QTest::addColumn<bool>("uptime");
    QTest::addColumn<QStringList>("zones");
    QTest::addColumn<int>("addons");
    QTest::addColumn<QSize>("size");

    const QStringList none;
    const QStringList two{QStringLiteral("Berlin"), QStringLiteral("washington dc")};

    // Horizontal, 40 high: date 55, time 118, weekday 33, margins 16, gaps 2 + 2.
    QTest::newRow("h defaults") << 1 << 40 << true << true << false << false << none << 0 << QSize(226, 40);
    QTest::newRow("h no date: 8 after the time") << 1 << 40 << false << true << false << false << none << 0 << QSize(177, 40);
    QTest::newRow("h no weekday") << 1 << 40 << true << false << false << false << none << 0 << QSize(191, 40);
    // Time alone: 118 + 16 + 8 = 142.
    QTest::newRow("h time alone") << 1 << 40 << false << false << false << false << none << 0 << QSize(142, 40);
    // Columns 99 (time text) and 120 ("WASHINGTON DC"), 8 between, 8 before.
    QTest::newRow("h zones") << 1 << 40 << true << true << false << false << two << 0 << QSize(461, 40);
    QTest::newRow("h zones, no date") << 1 << 40 << false << true << false << false << two << 0 << QSize(412, 40);
    // Add-ons are given 36 and answer 72 x 36.
    QTest::newRow("h one add-on") << 1 << 40 << true << true << false << false << none << 1 << QSize(306, 40);
    QTest::newRow("h two add-ons") << 1 << 40 << true << true << false << false << none << 2 << QSize(386, 40);
    QTest::newRow("h zones and add-on") << 1 << 40 << true << true << false << false << two << 1 << QSize(541, 40);
    // "UP"/"TIME" 34 wide, "DAYS" 37.
    QTest::newRow("h uptime") << 1 << 40 << true << true << false << true << none << 0 << QSize(209, 40);
    QTest::newRow("h 12-hour two rows fit") << 1 << 40 << true << true << true << false << none << 0 << QSize(226, 40);
    // Two rows of 14 + 5 exceed 32: weekday and date in the small mini font.
    QTest::newRow("h 12-hour, 32 high") << 1 << 32 << true << true << true << false << none << 0 << QSize(201, 32);
    QTest::newRow("h 31 high") << 1 << 31 << true << true << false << false << none << 0 << QSize(163, 31);

    // Vertical, 118 wide: date 29, time 30, weekday 14.
    QTest::newRow("v defaults") << 2 << 118 << true << true << false << false << none << 0 << QSize(118, 93);
    QTest::newRow("v zones, two rows") << 2 << 118 << true << true << false << false << two << 0 << QSize(118, 167);
    QTest::newRow("v zones, mini two rows") << 2 << 80 << true << true << false << false << two << 0 << QSize(80, 182);
    QTest::newRow("v zones, three rows") << 2 << 60 << true << true << false << false << two << 0 << QSize(60, 254);
    // Given 114, the add-on answers 114 x 57.
    QTest::newRow("v add-on") << 2 << 118 << true << true << false << false << none << 1 << QSize(118, 158);
    QTest::newRow("v narrow") << 2 << 30 << true << true << false << false << none << 0 << QSize(30, 120);

    // Orientation 3 is neither horizontal nor vertical, so the clock is 0 x 0 whatever it holds.
    QTest::newRow("no orientation") << 3 << 40 << true << true << false << false << two << 1 << QSize(0, 0);

    // The companion shows at most 4096 along the clock. Beyond, a label is
    // cut to the room left, then the last lines go (36 columns of 99 and
    // 108 entries of 37 fit); what still does not fit is cut at the start.
    QStringList many;
    for (int i = 0; i < 600; ++i)
        many << QStringLiteral("Z%1").arg(i);
    const QStringList longLabel{QStringLiteral("Far away ").repeated(222) + QStringLiteral("XY")};
    QTest::newRow("h 2000-character label") << 1 << 40 << true << true << false << false << longLabel << 0 << QSize(4096, 40);
    // 226 + 36 x (99 + 8) = 4078. A 37th column would pass 4096.
    QTest::newRow("h 600 zones") << 1 << 40 << true << true << false << false << many << 0 << QSize(4078, 40);
    // 93 + 108 x 37 = 4089.
    QTest::newRow("v 600 zones") << 2 << 118 << true << true << false << false << many << 0 << QSize(118, 4089);
    // 226 + 60 x 80 = 5026 is over 4096, so the width stays at the cap.
    QTest::newRow("h 60 add-ons") << 1 << 40 << true << true << false << false << none << 60 << QSize(4096, 40);
    QTest::newRow("h label and add-ons") << 1 << 40 << true << true << false << false << longLabel << 3 << QSize(4096, 40);
}

void TestHourpaneLayout::clockSize()
{
    QFETCH(int, orientation);
    QFETCH(int, cross);
    QFETCH(bool, date);
    QFETCH(bool, weekday);
    QFETCH(bool, hours12);
    QFETCH(bool, uptime);
    QFETCH(QStringList, zones);
    QFETCH(int, addons);
    QFETCH(QSize, size);

    ZcHourpaneSkin skin;
    skin.setShowDate(date);
    skin.setShowDayOfWeek(weekday);
    skin.setUse12HourFormat(hours12);
    skin.setShowUpTime(uptime);
    QList<ZsTimezoneEntry> entries;
    // Every zone gets offset 1, since only the labels affect the size.
    for (const QString& label : zones)
        entries << ZsTimezoneEntry(label, 1);
    skin.setTimezones(entries);
    // The unique_ptrs own the fake add-ons. The skin receives only the raw pointers.
    std::vector<std::unique_ptr<FakeAddon>> fakes;
    QList<ZiHourpaneAddon*> list;
    for (int i = 0; i < addons; ++i) {
        fakes.emplace_back(new FakeAddon(QStringLiteral("addon%1").arg(i)));
        list << fakes.back().get();
    }
    skin.setAddons(list);
    configure(&skin, orientation, cross);

    QCOMPARE(skin.calculateSize(), size);
    // The computed size and the stored clock size must agree.
    QCOMPARE(skin.clockSize(), size);
    // The clock's extent along its axis is its width when horizontal and its height when vertical.
    if (orientation == 1)
        QCOMPARE(skin.width(), size.width());
    else if (orientation == 2)
        QCOMPARE(skin.height(), size.height());
}

void TestHourpaneLayout::smallFontsByHeight_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("hours12");
    QTest::addColumn<bool>("uptime");
    QTest::addColumn<int>("weekdayFont");
    QTest::addColumn<int>("dateFont");

    // A 12-hour clock stacks two small rows. Two 14 px rows fit at height 33, and at 32 both the
    // weekday and date fonts drop to the mini size.
    QTest::newRow("two rows fit at 33") << 33 << true << false << 14 << 14;
    QTest::newRow("two rows do not fit at 32") << 32 << true << false << 10 << 10;
    QTest::newRow("one weekday row fits at 18") << 18 << false << false << 14 << 10;
    QTest::newRow("one weekday row does not fit at 17") << 17 << false << false << 10 << 10;
    // The uptime label has two lines but is chosen for one row.
    QTest::newRow("uptime label at 18") << 18 << false << true << 14 << 10;
}

void TestHourpaneLayout::smallFontsByHeight()
{
    QFETCH(int, height);
    QFETCH(bool, hours12);
    QFETCH(bool, uptime);
    QFETCH(int, weekdayFont);
    QFETCH(int, dateFont);

    ZcHourpaneSkin skin;
    skin.setUse12HourFormat(hours12);
    skin.setShowDayOfWeek(!uptime);
    skin.setShowUpTime(uptime);
    skin.setTimezones({ZsTimezoneEntry(QStringLiteral("Oslo"), 1)});
    configure(&skin, 1, height);
    QCOMPARE(skin.weekdayFontInUse()->size(), weekdayFont);
    QCOMPARE(skin.dateFontInUse()->size(), dateFont);
    // The zone font always follows the date font's size.
    QCOMPARE(skin.timezoneFontInUse()->size(), dateFont);
    // The weekday part always takes the clock's full height, whichever font it uses.
    QCOMPARE(skin.weekdaySize().height(), height);
}

void TestHourpaneLayout::timezoneColumns()
{
    ZcHourpaneSkin skin;
    // "Berlin" appears twice. The width map keeps one key, but both entries take a column.
    skin.setTimezones({ZsTimezoneEntry(QStringLiteral("Berlin"), 1), ZsTimezoneEntry(QStringLiteral("washington dc"), 2),
                       ZsTimezoneEntry(QStringLiteral("Berlin"), 3)});
    configure(&skin, 1, 40);

    // Keyed by the label as stored; a label is measured as it is painted, upper-cased.
    QMap<QString, int> expected;
    expected.insert(QStringLiteral("Berlin"), 99);
    expected.insert(QStringLiteral("washington dc"), 120);
    QCOMPARE(skin.timezoneColumnWidths(), expected);
    // 99 + 8 + 120 + 8 + 99: three columns with a gap of 8 after each.
    QCOMPARE(skin.timezoneSize(), QSize(99 + 8 + 120 + 8 + 99, 40));

    // Rebuilt by every horizontal measuring; the vertical one sets the row count.
    skin.setTimezones({ZsTimezoneEntry(QStringLiteral("Oslo"), 1)});
    skin.updateSize();
    QCOMPARE(skin.timezoneColumnWidths().keys(), QStringList{QStringLiteral("Oslo")});
    configure(&skin, 2, 60);
    QVERIFY(skin.timezoneThreeRows());
    // At width 60 the zones take three rows of the 10 px mini font plus 2: 3 x 10 + 2 = 32.
    QCOMPARE(skin.timezoneSize(), QSize(60, 3 * 10 + 2));
    skin.setWidth(118);
    // Setting the width lays out again. At 118 the zones no longer need three rows.
    QVERIFY(!skin.timezoneThreeRows());

    skin.setTimezones({});
    skin.updateSize();
    // With no zones, the zone part takes no room.
    QCOMPARE(skin.timezoneSize(), QSize(0, 0));
}

void TestHourpaneLayout::addonsAreSizedByTheClock()
{
    ProbeSkin skin;
    skin.setFrameType(1);
    FakeAddon addon;
    skin.setAddons({&addon});
    configure(&skin, 1, 40);
    // Height 40 less the frame's two insets of 2 and 4.
    QCOMPARE(addon.size(), QSize(64, 32));
    QCOMPARE(skin.addonSize(), QSize(64, 40));

    configure(&skin, 2, 100);
    QCOMPARE(addon.size(), QSize(92, 46));
    QCOMPARE(skin.addonSize(), QSize(100, 46));
}

void TestHourpaneLayout::timeFormat_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("cross");
    QTest::addColumn<bool>("leadingZero");
    QTest::addColumn<bool>("seconds");
    QTest::addColumn<bool>("hours12");
    QTest::addColumn<QString>("format");

    QTest::newRow("leading zero") << 1 << 40 << true << true << false << "hh:mm:ss";
    QTest::newRow("no leading zero") << 1 << 40 << false << true << false << "h:mm:ss";
    QTest::newRow("no seconds") << 1 << 40 << true << false << false << "hh:mm";
    // In 12-hour mode the format ends in " AP".
    QTest::newRow("12-hour") << 1 << 40 << false << true << true << "h:mm:ss AP";
    QTest::newRow("vertical one row") << 2 << 118 << false << true << false << "h:mm:ss";
    // The positional layouts need a two-digit hour.
    QTest::newRow("vertical two rows") << 2 << 117 << false << true << false << "hh:mm:ss";
    QTest::newRow("vertical stacked") << 2 << 75 << false << false << true << "hh:mm AP";
}

void TestHourpaneLayout::timeFormat()
{
    QFETCH(int, orientation);
    QFETCH(int, cross);
    QFETCH(bool, leadingZero);
    QFETCH(bool, seconds);
    QFETCH(bool, hours12);
    QFETCH(QString, format);

    ZcHourpaneSkin skin;
    skin.setShowLeadingZero(leadingZero);
    skin.setShowSeconds(seconds);
    skin.setUse12HourFormat(hours12);
    configure(&skin, orientation, cross);
    QCOMPARE(skin.timeFormat(), format);

    // A custom separator replaces every ':' in the format.
    skin.setTimeSeparator(QStringLiteral("."));
    QCOMPARE(skin.timeFormat(), QString(format).replace(QLatin1Char(':'), QLatin1Char('.')));
}

void TestHourpaneLayout::timeCellWidth()
{
    ZcHourpaneSkin skin;
    // Before the first layout there is no width to divide, so the result is 0.
    QCOMPARE(skin.timeCellWidth(QStringLiteral("12:34:56")), 0); // never measured

    configure(&skin, 1, 40);
    // The time width less its two separators, divided among the digit cells: (118 - 16) / 6 = 17.
    // With a one-digit hour there are 5 cells, so 102 / 5 = 20.
    QCOMPARE(skin.timeCellWidth(QStringLiteral("12:34:56")), (118 - 2 * 8) / 6);
    QCOMPARE(skin.timeCellWidth(QStringLiteral("9:59:59")), (118 - 2 * 8) / 5);
    // A text without cells divides nothing.
    QCOMPARE(skin.timeCellWidth(QString()), 0);
    // With no digit cells, the result is 0 instead of a division by zero.
    QCOMPARE(skin.timeCellWidth(QStringLiteral("::")), 0);

    configure(&skin, 2, 117);
    // Two rows: 76 less one separator, over 4 digits, gives 17. Stacked: 34 over 2 digits also
    // gives 17.
    QCOMPARE(skin.timeCellWidth(QStringLiteral("12:34:56")), (76 - 8) / 4);
    skin.setWidth(75);
    QCOMPARE(skin.timeCellWidth(QStringLiteral("12:34:56")), 34 / 2);
}

QTEST_MAIN(TestHourpaneLayout)
#include "tst_hourpanelayout.moc"
