/*
 * Tests calendar options against the add-ons loaded from the build and a calendar widget attached
 * to them. One test checks the defaults, width clamping, the per-slot instances, live updates and
 * a slot refresh; the other, driven by data rows, checks how setSlotByName handles known, unknown,
 * empty and hidden names.
 */
#include "zcaddonmanager.h"
#include "zccalendaroptions.h"
#include "zccalendarwidget.h"
#include "zihourpaneaddon.h"

#include <QSignalSpy>
#include <QTest>

// The calendar options with no window: the built add-ons beside the test,
// a popup of their own.
class TestCalendarOptions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void popupTakesTheOptionsAndFollowsThem();
    void storedName_data();
    void storedName();
};

namespace {
const QString kStarWheel = QStringLiteral("Star Wheel");
const QString kRamGauge = QStringLiteral("RAM Gauge");
}

void TestCalendarOptions::initTestCase()
{
    ZcAddonManager::instance()->loadAddons();
    // Both named add-ons are used below, so at least two must load.
    QVERIFY(ZcAddonManager::instance()->calendarAddons().size() >= 2);
}

void TestCalendarOptions::popupTakesTheOptionsAndFollowsThem()
{
    ZcCalendarOptions options;
    // Only the bottom default is among the built add-ons.
    QVERIFY(!options.slotAddon(ZcCalendarOptions::TopSlot));
    QVERIFY(!options.isSlotShown(ZcCalendarOptions::TopSlot));
    QCOMPARE(options.shownAddon(ZcCalendarOptions::BottomSlot), options.addonNamed(kStarWheel));
    QCOMPARE(options.width(), 250);
    // 9999 is capped at 500, and 0 reads back as 250.
    options.setWidth(9999);
    QCOMPARE(options.width(), 500);
    options.setWidth(0);
    QCOMPARE(options.width(), 250);
    options.setWidth(320);
    options.setColorsInverted(true);
    ZiHourpaneAddon* gauge = options.addonNamed(kRamGauge);
    QVERIFY(gauge);
    options.setSlotAddon(ZcCalendarOptions::TopSlot, gauge);
    // The gauge is chosen for the top slot, but the slot is still hidden, so nothing is shown
    // there until setSlotShown.
    QVERIFY(!options.shownAddon(ZcCalendarOptions::TopSlot));
    options.setSlotShown(ZcCalendarOptions::TopSlot, true);

    ZcCalendarWidget calendar;
    options.setCalendar(&calendar);
    QCOMPARE(calendar.calendarWidth(), 320);
    QVERIFY(calendar.colorsInverted());
    // Each slot gets an instance of its own.
    QVERIFY(calendar.topAddon() && calendar.topAddon() != gauge);
    QCOMPARE(calendar.topAddon()->name(), kRamGauge);
    QVERIFY(!calendar.middleAddon());
    QVERIFY(calendar.bottomAddon());
    QCOMPARE(calendar.bottomAddon()->name(), kStarWheel);

    // Later changes reach the popup at once.
    options.setWidth(400);
    QCOMPARE(calendar.calendarWidth(), 400);
    options.setColorsInverted(false);
    QVERIFY(!calendar.colorsInverted());
    options.setSlotShown(ZcCalendarOptions::BottomSlot, false);
    QVERIFY(!calendar.bottomAddon());
    options.setSlotAddon(ZcCalendarOptions::MiddleSlot, options.addonNamed(kStarWheel));
    // The middle slot now has an add-on but stays hidden, so the popup shows nothing there until
    // it is shown.
    QVERIFY(!calendar.middleAddon());
    options.setSlotShown(ZcCalendarOptions::MiddleSlot, true);
    QVERIFY(calendar.middleAddon());
    QCOMPARE(calendar.middleAddon()->name(), kStarWheel);

    // A skin change makes fresh instances of the shown slots only.
    QSignalSpy refreshed(&options, &ZcCalendarOptions::slotsRefreshed);
    const ZiHourpaneAddon* top = calendar.topAddon();
    options.refreshSlots();
    QCOMPARE(refreshed.count(), 1);
    QVERIFY(calendar.topAddon() && calendar.topAddon() != top);
    QCOMPARE(calendar.topAddon()->name(), kRamGauge);
    // The bottom slot, hidden earlier, stays empty after the refresh.
    QVERIFY(!calendar.bottomAddon());
}

// A stored name shows its add-on; an unknown one empties and hides the slot.
// A hidden slot keeps its add-on, and so its name is stored and shows it again.
void TestCalendarOptions::storedName_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("shownBefore");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("after");
    // For "known", an empty hidden slot takes RAM Gauge from the stored name and becomes shown,
    // because the check below expects a slot to be shown exactly when after is not empty. For
    // "unknown", Round Dial is not a loaded add-on, so a shown Star Wheel slot ends empty and
    // hidden.
    QTest::newRow("known") << QString() << false << kRamGauge << kRamGauge;
    QTest::newRow("unknown") << kStarWheel << true << QStringLiteral("Round Dial") << QString();
    QTest::newRow("empty") << kStarWheel << true << QString() << QString();
    QTest::newRow("hidden one again") << kStarWheel << false << kStarWheel << kStarWheel;
}

void TestCalendarOptions::storedName()
{
    QFETCH(QString, before);
    QFETCH(bool, shownBefore);
    QFETCH(QString, stored);
    QFETCH(QString, after);
    ZcCalendarOptions options;
    const ZcCalendarOptions::ZeSlot slot = ZcCalendarOptions::MiddleSlot;
    options.setSlotAddon(slot, options.addonNamed(before));
    options.setSlotShown(slot, shownBefore);
    ZcCalendarWidget calendar;
    options.setCalendar(&calendar);
    // The spy is attached after setup, so it sees only what setSlotByName emits.
    QSignalSpy changed(&options, &ZcCalendarOptions::slotChanged);

    options.setSlotByName(slot, stored);
    QCOMPARE(options.slotAddon(slot), options.addonNamed(after));
    QCOMPARE(options.isSlotShown(slot), !after.isEmpty());
    QCOMPARE(calendar.middleAddon() ? calendar.middleAddon()->name() : QString(), after);
    QVERIFY(!changed.isEmpty());
    // The last emission names the middle slot, the one that was set by name.
    QCOMPARE(changed.last().at(0).value<ZcCalendarOptions::ZeSlot>(), slot);
}

QTEST_MAIN(TestCalendarOptions)
#include "tst_calendaroptions.moc"
