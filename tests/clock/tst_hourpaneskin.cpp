/*
 * Exercises ZcHourpaneSkin and ZcHourpaneSkinInstance under QtTest. ProbeSkin exposes the skin's
 * picture caches as bits, so each setter is checked for which caches it clears and whether
 * repeating the same value is ignored. FakeAddon records, as log strings and font slots, what the
 * skin tells its add-ons about fonts, palette, direction and size. The font tests track fonts
 * through QPointer to check that the skin deletes only fonts handed to it, never the shared
 * defaults, and that add-ons are moved off a font before it is destroyed. The instance tests check
 * that its setters only store values, that apply() copies them to the bound skin, that
 * updateSize() takes the measured size back, and how its timezone list handles duplicates, missing
 * labels and moves at the ends.
 */
#include "hourpaneskinprobe.h"
#include "testsupport.h"
#include "zchourpaneskininstance.h"

#include <QDir>
#include <QLinearGradient>
#include <QLocale>
#include <QPainter>
#include <QtTest>

#include <functional>

using SkinChange = std::function<void(ZcHourpaneSkin*)>;
// Registering the callable type lets a data row carry a setter call in a QTest column, which
// settersDropTheirCaches then fetches with QFETCH and runs against a ProbeSkin.
Q_DECLARE_METATYPE(SkinChange)

namespace {

// A skin of another class, for the instance's binding.
class OtherSkin : public ZaBaseSkin
{
public:
    // Every override returns an empty, zero or failing result; clockSkinBinding uses this skin
    // only to check that binding a non-hourpane skin leaves clockSkin() null.
    QSize size() const override { return QSize(1, 1); }
    QPoint offset() override { return QPoint(); }
    QPoint offset(int) override { return QPoint(); }
    bool load(const QString&, bool) override { return false; }
    bool save(const QString&) override { return false; }
    QList<QRect> draw(const QVariant&, QPainter*, bool, bool) override { return {}; }
};

// Builds a fresh heap font from a file under Fonts/, resolved against the working directory; the
// ownership tests watch these through QPointer to see exactly when a skin deletes them.
ZcGlFont* loadFont(const QString& name)
{
    return new ZcGlFont(QStringLiteral("Fonts/") + name);
}

// Flattens the instance's timezone list into "label=id" strings in list order, so one QCOMPARE
// checks both order and content; an entry labelled Oslo with zone id 3 gives "Oslo=3".
QStringList labels(const ZcHourpaneSkinInstance& instance)
{
    QStringList result;
    for (const ZsTimezoneEntry& entry : instance.timezones())
        result << QStringLiteral("%1=%2").arg(entry.label).arg(entry.zone.id());
    return result;
}

} // namespace

// QTest runs the private slots in declaration order; the group up to destroyedSkinFreesOwnedFonts
// covers the skin itself, and the group from timezoneEntry on covers ZsTimezoneEntry and the
// instance that configures a skin.
class TestHourpaneSkin : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void newSkin();
    void sharedFontsAreMadeOnce();
    void settersDropTheirCaches_data();
    void settersDropTheirCaches();
    void heightSetsInsetsAndAddonHeights_data();
    void heightSetsInsetsAndAddonHeights();
    void unchangedHeightTouchesNothing();
    void verticalHeightBecomesLength();
    void orientationTellsAddons();
    void addonsAreToldOnlyOnChange();
    void addonColoursReachAddons();
    void replacedOwnedFontIsHandedOverFirst_data();
    void replacedOwnedFontIsHandedOverFirst();
    void sharedFontsSurvive();
    void fontsInUseNeverDangle();
    void destroyedSkinFreesOwnedFonts();

    void timezoneEntry();
    void newInstance();
    void timezoneList();
    void clockSkinBinding();
    void applyPushesEveryOption();
    void repeatedApplyKeepsCaches();
    void updateSizeTakesTheClockSize();
};

// Runs once before any other slot: the fixture fonts must be in place and Fonts/Arial30.xbf must
// be reachable from the working directory, since loadFont reads from there; the C locale keeps any
// locale-dependent text identical on every machine.
void TestHourpaneSkin::initTestCase()
{
    QVERIFY(TestSupport::useFixtureFonts());
    QVERIFY(QFile::exists(QStringLiteral("Fonts/Arial30.xbf")));
    QLocale::setDefault(QLocale::c());
}

// Pins the defaults of a fresh skin: height and width are -1 until set, so every measured size is
// still invalid and no time font is in use yet; size() mirrors clockSize() and offset() is the
// origin.
void TestHourpaneSkin::newSkin()
{
    ZcHourpaneSkin skin;
    QCOMPARE(skin.height(), -1);
    QCOMPARE(skin.width(), -1);
    QCOMPARE(skin.orientation(), 1);
    QCOMPARE(skin.backgroundType(), 0);
    QCOMPARE(skin.frameType(), 0);
    QCOMPARE(skin.horizontalMargin(), 2);
    QCOMPARE(skin.verticalMargin(), 2);
    QVERIFY(!skin.clockSize().isValid());
    QVERIFY(!skin.timeSize().isValid());
    QVERIFY(!skin.addonSize().isValid());
    QCOMPARE(skin.timeLayout(), 3);
    QVERIFY(!skin.timeFontInUse());
    QCOMPARE(skin.timeSeparator(), QStringLiteral(":"));
    QCOMPARE(skin.dateSeparator(), QStringLiteral("."));
    QCOMPARE(skin.solidColor(), QColor(50, 50, 50));
    QCOMPARE(skin.gradientColor1(), QColor(20, 20, 20));
    QCOMPARE(skin.gradientColor2(), QColor(100, 100, 100));
    QCOMPARE(skin.frameColor(), QColor(50, 50, 50));
    QCOMPARE(skin.advancedGradient().type(), QGradient::LinearGradient);
    QCOMPARE(skin.backgroundImageAlpha(), 255);
    for (const QColor& colour : {skin.fontColor(), skin.smallFontColor(), skin.timezoneNameColor(),
                                 skin.timezoneTimeColor(), skin.timezoneSplitterColor(), skin.addonPrimaryColor(),
                                 skin.addonSecondaryColor(), skin.addonAdditionalColor()})
        QCOMPARE(colour, QColor(Qt::white));
    QVERIFY(skin.fontAllowDropShadow());
    QVERIFY(skin.showSeconds() && skin.showDayOfWeek() && skin.showDate() && skin.showLeadingZero()
            && skin.dropShadow() && skin.showSplitter());
    QVERIFY(!skin.use12HourFormat() && !skin.showUpTime() && !skin.blinkingTimeSeparator()
            && !skin.showReflection() && !skin.underwaterEffect());
    QCOMPARE(skin.size(), skin.clockSize());
    QCOMPARE(skin.offset(), QPoint());

    // The five roles in the shared fonts of their sizes.
    QCOMPARE(skin.font()->size(), 30);
    QCOMPARE(skin.miniFont()->size(), 18);
    QCOMPARE(skin.smallFont()->size(), 14);
    QCOMPARE(skin.smallMiniFont()->size(), 10);
    // The add-on role starts out as the very same font object as the small mini role, compared by
    // pointer rather than by size.
    QCOMPARE(skin.addonFont(), skin.smallMiniFont());
}

// Two independent skins hand out identical pointers for every role, so the default fonts are made
// once and shared; sharedFontsSurvive and destroyedSkinFreesOwnedFonts rely on a skin never
// deleting these.
void TestHourpaneSkin::sharedFontsAreMadeOnce()
{
    ZcHourpaneSkin first;
    ZcHourpaneSkin second;
    QCOMPARE(second.font(), first.font());
    QCOMPARE(second.miniFont(), first.miniFont());
    QCOMPARE(second.smallFont(), first.smallFont());
    QCOMPARE(second.smallMiniFont(), first.smallMiniFont());
    QCOMPARE(second.addonFont(), first.addonFont());
}

// Each row names a setter call, the ProbeSkin cache bits it must clear, and whether a repeat with
// the same value is recognised as no change and keeps every cache.
void TestHourpaneSkin::settersDropTheirCaches_data()
{
    QTest::addColumn<SkinChange>("change");
    QTest::addColumn<int>("dropped");
    QTest::addColumn<bool>("compares");

    using P = ProbeSkin;
    const QColor red(Qt::red);
    // Wraps QTest::newRow so each row stays on one line; the lambda captures nothing and only
    // streams the three values in column order.
    auto row = [](const char* name, SkinChange change, int dropped, bool compares) {
        QTest::newRow(name) << change << dropped << compares;
    };
    row("backgroundFillOnlyTimeArea", [](ZcHourpaneSkin* s) { s->setBackgroundFillOnlyTimeArea(true); }, P::Background, true);
    row("backgroundType", [](ZcHourpaneSkin* s) { s->setBackgroundType(1); }, P::Background, true);
    row("solidColor", [red](ZcHourpaneSkin* s) { s->setSolidColor(red); }, P::Background, true);
    row("gradientColor1", [red](ZcHourpaneSkin* s) { s->setGradientColor1(red); }, P::Background, true);
    row("gradientColor2", [red](ZcHourpaneSkin* s) { s->setGradientColor2(red); }, P::Background, true);
    row("gradientDirection", [](ZcHourpaneSkin* s) { s->setGradientDirection(2); }, P::Background, true);
    // A default gradient, an empty pixmap, a default brush and an empty location list are not
    // compared, so setting them a second time clears Background again.
    row("advancedGradient", [](ZcHourpaneSkin* s) { s->setAdvancedGradient(QLinearGradient()); }, P::Background, false);
    row("backgroundImage", [](ZcHourpaneSkin* s) { s->setBackgroundImage(QPixmap()); }, P::Background, false);
    row("backgroundImageAlpha", [](ZcHourpaneSkin* s) { s->setBackgroundImageAlpha(10); }, P::Background, true);
    row("backgroundImageAnchor", [](ZcHourpaneSkin* s) { s->setBackgroundImageAnchor(4); }, P::Background, true);
    row("backgroundBrushActive", [](ZcHourpaneSkin* s) { s->setBackgroundBrushActive(true); }, P::Background, true);
    row("backgroundBrush", [](ZcHourpaneSkin* s) { s->setBackgroundBrush(ZcAdobeBrush::ZsBrush()); }, P::Background, false);
    row("backgroundBrushLocations", [](ZcHourpaneSkin* s) { s->setBackgroundBrushLocations({}); }, P::Background, false);
    // A dropped mask of 0 means the setter clears no cache at all, as for frameColor, dateFormat,
    // showDayOfWeek, blinkingTimeSeparator and animationEffect.
    row("frameColor", [red](ZcHourpaneSkin* s) { s->setFrameColor(red); }, 0, false);
    // Font setters are given nullptr, which restores the role's shared default; they never
    // compare, so a repeat clears the same bits again.
    row("font", [](ZcHourpaneSkin* s) { s->setFont(nullptr); }, P::Time, false);
    // One font role can feed several pictures: miniFont also clears Addon, and smallMiniFont
    // clears Weekday, Date and Addon together.
    row("miniFont", [](ZcHourpaneSkin* s) { s->setMiniFont(nullptr); }, P::Time | P::Addon, false);
    row("fontColor", [red](ZcHourpaneSkin* s) { s->setFontColor(red); }, P::Time, true);
    row("fontAllowDropShadow", [](ZcHourpaneSkin* s) { s->setFontAllowDropShadow(false); }, P::Time, true);
    row("smallFont", [](ZcHourpaneSkin* s) { s->setSmallFont(nullptr); }, P::Weekday | P::Date, false);
    row("smallMiniFont", [](ZcHourpaneSkin* s) { s->setSmallMiniFont(nullptr); }, P::Weekday | P::Date | P::Addon, false);
    row("smallFontColor", [red](ZcHourpaneSkin* s) { s->setSmallFontColor(red); }, P::Weekday | P::Date, true);
    row("timeSeparator", [](ZcHourpaneSkin* s) { s->setTimeSeparator(QStringLiteral(".")); }, P::Time, true);
    row("dateFormat", [](ZcHourpaneSkin* s) { s->setDateFormat(2); }, 0, false);
    row("use12HourFormat", [](ZcHourpaneSkin* s) { s->setUse12HourFormat(true); }, P::Time | P::Weekday, true);
    row("showUpTime", [](ZcHourpaneSkin* s) { s->setShowUpTime(true); }, P::Time, true);
    row("showSeconds", [](ZcHourpaneSkin* s) { s->setShowSeconds(false); }, P::Time, true);
    row("showDayOfWeek", [](ZcHourpaneSkin* s) { s->setShowDayOfWeek(false); }, 0, true);
    row("showDate", [](ZcHourpaneSkin* s) { s->setShowDate(false); }, P::Date, true);
    row("showLeadingZero", [](ZcHourpaneSkin* s) { s->setShowLeadingZero(false); }, P::Time, true);
    // The shadow touches every text picture, so five bits go at once while Background stays
    // filled.
    row("dropShadow", [](ZcHourpaneSkin* s) { s->setDropShadow(false); },
        P::Time | P::Date | P::Weekday | P::Timezone | P::Addon, true);
    row("blinkingTimeSeparator", [](ZcHourpaneSkin* s) { s->setBlinkingTimeSeparator(true); }, 0, false);
    row("showReflection", [](ZcHourpaneSkin* s) { s->setShowReflection(true); }, P::Background, true);
    row("underwaterEffect", [](ZcHourpaneSkin* s) { s->setUnderwaterEffect(true); }, P::Time | P::Background, true);
    row("showSplitter", [](ZcHourpaneSkin* s) { s->setShowSplitter(false); }, P::Timezone, true);
    row("animationEffect", [](ZcHourpaneSkin* s) { s->setAnimationEffect(4); }, 0, false);
    row("timezones", [](ZcHourpaneSkin* s) { s->setTimezones({ZsTimezoneEntry(QStringLiteral("Oslo"), 3)}); },
        P::Timezone, true);
    row("timezoneNameColor", [red](ZcHourpaneSkin* s) { s->setTimezoneNameColor(red); }, P::Timezone, true);
    row("timezoneTimeColor", [red](ZcHourpaneSkin* s) { s->setTimezoneTimeColor(red); }, P::Timezone, true);
    row("timezoneSplitterColor", [red](ZcHourpaneSkin* s) { s->setTimezoneSplitterColor(red); }, P::Timezone, true);
    row("addonFont", [](ZcHourpaneSkin* s) { s->setAddonFont(nullptr); }, P::Addon, false);
    row("addonPrimaryColor", [red](ZcHourpaneSkin* s) { s->setAddonPrimaryColor(red); }, P::Addon, true);
    row("addonSecondaryColor", [red](ZcHourpaneSkin* s) { s->setAddonSecondaryColor(red); }, P::Addon, true);
    row("addonAdditionalColor", [red](ZcHourpaneSkin* s) { s->setAddonAdditionalColor(red); }, P::Addon, true);
    // Size changes measure again, which drops every picture.
    row("height", [](ZcHourpaneSkin* s) { s->setHeight(40); }, P::All, true);
    // Orientation, like height, triggers a new measurement and so clears P::All.
    row("orientation", [](ZcHourpaneSkin* s) { s->setOrientation(2); }, P::All, true);
}

// Fills every cache, applies the change and expects only the row's bits cleared: with dropped
// P::Time, cachesLeft must equal All without Time. It then refills and repeats the same change;
// comparing rows keep All, the others clear the same bits again.
void TestHourpaneSkin::settersDropTheirCaches()
{
    QFETCH(SkinChange, change);
    QFETCH(int, dropped);
    QFETCH(bool, compares);

    ProbeSkin skin;
    skin.fillCaches();
    change(&skin);
    QCOMPARE(skin.cachesLeft(), ProbeSkin::All & ~dropped);

    // The same value again.
    skin.fillCaches();
    change(&skin);
    QCOMPARE(skin.cachesLeft(), compares ? int(ProbeSkin::All) : ProbeSkin::All & ~dropped);
}

// Rows trace the vertical inset against height: at 28 the margin is 0 and at 29 it becomes 2.
// Unframed, add-ons get the height less 4 (28 to 24, 29 to 25); framed, it is less 4 at 28 but
// less 8 from 29 up (29 to 21, 40 to 32).
void TestHourpaneSkin::heightSetsInsetsAndAddonHeights_data()
{
    QTest::addColumn<int>("frameType");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("margin");
    QTest::addColumn<int>("addonHeight");

    QTest::newRow("no frame, 28") << 0 << 28 << 0 << 24;
    QTest::newRow("no frame, 29") << 0 << 29 << 2 << 25;
    QTest::newRow("frame, 28") << 1 << 28 << 0 << 24;
    QTest::newRow("frame, 29") << 1 << 29 << 2 << 21;
    QTest::newRow("frame, 40") << 1 << 40 << 2 << 32;
}

// The frame type is set before the add-ons and the height, and the log from setAddons is cleared,
// so only the messages caused by setHeight are checked; every "height" entry must carry the row's
// value.
void TestHourpaneSkin::heightSetsInsetsAndAddonHeights()
{
    QFETCH(int, frameType);
    QFETCH(int, height);
    QFETCH(int, margin);
    QFETCH(int, addonHeight);

    ProbeSkin skin;
    skin.setFrameType(frameType);
    FakeAddon addon;
    skin.setAddons({&addon});
    addon.log.clear();

    skin.setHeight(height);
    QCOMPARE(skin.verticalMargin(), margin);
    QCOMPARE(skin.horizontalMargin(), 2);
    QCOMPARE(skin.height(), height);
    QCOMPARE(skin.clockSize(), QSize(skin.width(), height));
    const QStringList heights = addon.log.filter(QStringLiteral("height"));
    QVERIFY(!heights.isEmpty());
    for (const QString& entry : heights)
        QCOMPARE(entry, QStringLiteral("height %1").arg(addonHeight));
}

// A second setHeight with the same value must be a no-op: the add-on hears nothing, all filled
// caches stay, and the measured clock size is unchanged.
void TestHourpaneSkin::unchangedHeightTouchesNothing()
{
    ProbeSkin skin;
    FakeAddon addon;
    skin.setAddons({&addon});
    skin.setHeight(40);
    const QSize size = skin.clockSize();
    addon.log.clear();
    skin.fillCaches();

    skin.setHeight(40);
    QVERIFY(addon.log.isEmpty());
    QCOMPARE(skin.cachesLeft(), int(ProbeSkin::All));
    QCOMPARE(skin.clockSize(), size);
}

// For orientation 2 the given height is not kept: height() reports the measured clockSize height
// instead, while the width of 118 stays. With a width of 28 the horizontal margin drops to 0, just
// as a horizontal height of 28 gave a vertical margin of 0.
void TestHourpaneSkin::verticalHeightBecomesLength()
{
    ZcHourpaneSkin skin;
    skin.setOrientation(2);
    skin.setWidth(118);
    skin.setHeight(100);
    QVERIFY(skin.height() != 100);
    QCOMPARE(skin.height(), skin.clockSize().height());
    QCOMPARE(skin.width(), 118);
    // The margin of a vertical clock follows the width.
    skin.setWidth(28);
    QCOMPARE(skin.horizontalMargin(), 0);
    QCOMPARE(skin.verticalMargin(), 2);
}

void TestHourpaneSkin::orientationTellsAddons()
{
    ProbeSkin skin;
    skin.setFrameType(1);
    skin.setHeight(40);
    FakeAddon addon;
    skin.setAddons({&addon});
    addon.log.clear();

    // Read before the switch, because the width sent to add-ons is the old horizontal length less
    // the frame allowance of 8; the height of 40 arrives as 32 by the same allowance.
    const int lengthBefore = skin.width();
    skin.setOrientation(2);
    // Direction first, then both dimensions less the frame allowances, then the measuring.
    QCOMPARE(addon.log.mid(0, 3), QStringList({QStringLiteral("direction 2"),
                                               QStringLiteral("width %1").arg(lengthBefore - 8),
                                               QStringLiteral("height 32")}));
    // Only the presence of the fonts message is checked, not where it falls after the first three
    // entries.
    QVERIFY(addon.log.contains(QStringLiteral("fonts")));
}

// A new add-on list sends each add-on fonts, a palette, direction, width and height, in that
// order; unframed at height 40 the allowance is 4, giving height 36 and the width less 4. The
// palette's second entry follows addonSecondaryColor, as addonColoursReachAddons shows.
void TestHourpaneSkin::addonsAreToldOnlyOnChange()
{
    ZcHourpaneSkin skin;
    skin.setHeight(40);
    const int width = skin.width();
    FakeAddon first(QStringLiteral("first"));
    FakeAddon second(QStringLiteral("second"));
    const QList<ZiHourpaneAddon*> list{&first, &second};
    skin.setAddons(list);
    const QStringList expected{QStringLiteral("fonts"), QStringLiteral("palette #ffffffff #ffffffff #ffffffff #ff000000"),
                               QStringLiteral("direction 1"), QStringLiteral("width %1").arg(width - 4),
                               QStringLiteral("height 36")};
    QCOMPARE(first.log, expected);
    QCOMPARE(second.log, expected);
    // Slots 0, 1 and 2 hold the small, small mini and add-on fonts, the same order the role column
    // of replacedOwnedFontIsHandedOverFirst indexes.
    QCOMPARE(first.fonts[0].data(), skin.smallFont());
    QCOMPARE(first.fonts[1].data(), skin.smallMiniFont());
    QCOMPARE(first.fonts[2].data(), skin.addonFont());

    first.log.clear();
    second.log.clear();
    // An equal list, even a freshly built QList, tells nobody; the same add-ons in another order
    // count as a change, and both are told everything again.
    skin.setAddons(QList<ZiHourpaneAddon*>{&first, &second});
    QVERIFY(first.log.isEmpty());
    QVERIFY(second.log.isEmpty());

    skin.setAddons({&second, &first});
    QCOMPARE(first.log, expected);
    QCOMPARE(second.log, expected);
}

// Changing one add-on colour sends only a new palette, with #ff010203 for QColor(1, 2, 3) in the
// second slot, and clears only the Addon cache; the same colour again sends nothing.
void TestHourpaneSkin::addonColoursReachAddons()
{
    ProbeSkin skin;
    FakeAddon addon;
    skin.setAddons({&addon});
    addon.log.clear();
    skin.fillCaches();

    skin.setAddonSecondaryColor(QColor(1, 2, 3));
    QCOMPARE(addon.log, QStringList{QStringLiteral("palette #ffffffff #ff010203 #ffffffff #ff000000")});
    QCOMPARE(skin.cachesLeft(), ProbeSkin::All & ~ProbeSkin::Addon);

    addon.log.clear();
    skin.setAddonSecondaryColor(QColor(1, 2, 3));
    QVERIFY(addon.log.isEmpty());
}

void TestHourpaneSkin::replacedOwnedFontIsHandedOverFirst_data()
{
    QTest::addColumn<int>("role"); // 0 small, 1 small mini, 2 add-on: the add-on's font slots
    QTest::newRow("small") << 0;
    QTest::newRow("small mini") << 1;
    QTest::newRow("add-on") << 2;
}

// When a skin-owned font is replaced, the add-on must already point elsewhere before the old font
// is destroyed; the destroyed handler records whether the add-on still held it at that instant.
void TestHourpaneSkin::replacedOwnedFontIsHandedOverFirst()
{
    QFETCH(int, role);
    const std::function<void(ZcHourpaneSkin*, ZcGlFont*)> setters[] = {
        [](ZcHourpaneSkin* s, ZcGlFont* f) { s->setSmallFont(f); },
        [](ZcHourpaneSkin* s, ZcGlFont* f) { s->setSmallMiniFont(f); },
        [](ZcHourpaneSkin* s, ZcGlFont* f) { s->setAddonFont(f); },
    };
    const std::function<ZcGlFont*(const ZcHourpaneSkin&)> getters[] = {
        [](const ZcHourpaneSkin& s) { return s.smallFont(); },
        [](const ZcHourpaneSkin& s) { return s.smallMiniFont(); },
        [](const ZcHourpaneSkin& s) { return s.addonFont(); },
    };

    ZcHourpaneSkin skin;
    // Remembered before the swap, because setting nullptr later must restore exactly this shared
    // default for the role.
    ZcGlFont* const shared = getters[role](skin);
    QPointer<ZcGlFont> owned = loadFont(QStringLiteral("Arial8.xbf"));
    // Handing the font to the skin makes the skin responsible for it: the later nullptr setter
    // deletes it, which owned.isNull() confirms.
    setters[role](&skin, owned);
    QCOMPARE(getters[role](skin), owned.data());

    FakeAddon addon;
    skin.setAddons({&addon});
    QCOMPARE(addon.fonts[role].data(), owned.data());

    bool heldWhenDestroyed = true;
    // Runs during the delete inside the nullptr setter, so it sees the add-on's slot at the moment
    // of destruction, not after the setter returns.
    connect(owned.data(), &QObject::destroyed, this,
            [&] { heldWhenDestroyed = addon.fonts[role].data() == static_cast<QObject*>(owned.data()); });
    setters[role](&skin, nullptr);
    QVERIFY(owned.isNull());
    QVERIFY(!heldWhenDestroyed);
    QCOMPARE(getters[role](skin), shared);
    QCOMPARE(addon.fonts[role].data(), shared);
}

// Setting a role to a shared font, whether its own default or another role's, and then to nullptr
// must delete neither; each role falls back to its own shared default.
void TestHourpaneSkin::sharedFontsSurvive()
{
    ZcHourpaneSkin skin;
    QPointer<ZcGlFont> time = skin.font();
    QPointer<ZcGlFont> small = skin.smallFont();
    skin.setFont(time);
    skin.setFont(nullptr);
    // A shared font of another role is not the skin's to destroy either.
    skin.setSmallFont(skin.miniFont());
    skin.setSmallFont(nullptr);
    QVERIFY(!time.isNull());
    QVERIFY(!small.isNull());
    QCOMPARE(skin.font(), time.data());
    QCOMPARE(skin.smallFont(), small.data());
}

void TestHourpaneSkin::fontsInUseNeverDangle()
{
    ZcHourpaneSkin skin;
    QPointer<ZcGlFont> owned = loadFont(QStringLiteral("Arial30.xbf"));
    // A new skin has no time font in use (see newSkin); setHeight after setFont makes the owned
    // font the one in use.
    skin.setFont(owned);
    skin.setHeight(40);
    QCOMPARE(skin.timeFontInUse(), owned.data());

    ZcGlFont* const replacement = loadFont(QStringLiteral("Arial30.xbf"));
    // Replacing an owned font deletes the old one and moves timeFontInUse to the replacement in
    // the same call, so it never refers to a freed font.
    skin.setFont(replacement);
    QVERIFY(owned.isNull());
    QCOMPARE(skin.timeFontInUse(), replacement);
}

void TestHourpaneSkin::destroyedSkinFreesOwnedFonts()
{
    QPointer<ZcGlFont> owned = loadFont(QStringLiteral("Arial14.xbf"));
    QPointer<ZcGlFont> shared;
    QPointer<ZcGlFont> sharedSmall;
    FakeAddon addon;
    {
        // Leaving this scope destroys the skin: the owned small font must be deleted with it,
        // while the shared time font stays for other skins.
        ZcHourpaneSkin skin;
        shared = skin.font();
        sharedSmall = skin.smallFont();
        skin.setSmallFont(owned);
        skin.setAddons({&addon});
        QCOMPARE(addon.fonts[0].data(), owned.data());
    }
    QVERIFY(owned.isNull());
    QVERIFY(!shared.isNull());
    // The add-on outlives the skin and is left with the shared font.
    QCOMPARE(addon.fonts[0].data(), sharedSmall.data());
}

// A default entry has an empty label and zone id 0. A copy gets its own zone object with no parent
// yet compares equal; equality is case-sensitive on the label and also checks the zone id, and
// conversion through a pair round-trips.
void TestHourpaneSkin::timezoneEntry()
{
    const ZsTimezoneEntry plain;
    QCOMPARE(plain.label, QString());
    QCOMPARE(plain.zone.id(), 0);

    const ZsTimezoneEntry original(QStringLiteral("Oslo"), 7);
    const ZsTimezoneEntry copy = original;
    QCOMPARE(copy.zone.id(), 7);
    QVERIFY(&copy.zone != &original.zone);
    QVERIFY(!copy.zone.parent());
    QVERIFY(copy == original);
    QVERIFY(ZsTimezoneEntry(QStringLiteral("a"), 1) != ZsTimezoneEntry(QStringLiteral("A"), 1));
    QVERIFY(ZsTimezoneEntry(QStringLiteral("a"), 1) != ZsTimezoneEntry(QStringLiteral("a"), 2));
    QCOMPARE(ZsTimezoneEntry(qMakePair(QStringLiteral("x"), 5)).toPair(), qMakePair(QStringLiteral("x"), 5));

    const QList<ZsTimezoneEntry> one{ZsTimezoneEntry(QStringLiteral("a"), 1)};
    QList<ZsTimezoneEntry> two = one;
    QVERIFY(one == two);
    two.append(ZsTimezoneEntry(QStringLiteral("b"), 1));
    QVERIFY(one != two);
}

// A fresh instance with no skin starts at height 38 and width 0, orientation 1, date format 0, no
// animation and no timezones, with display flags that match the skin defaults pinned in newSkin.
void TestHourpaneSkin::newInstance()
{
    ZcHourpaneSkinInstance instance(nullptr);
    QCOMPARE(instance.height(), 38);
    QCOMPARE(instance.width(), 0);
    QCOMPARE(instance.orientation(), 1);
    QCOMPARE(instance.dateFormat(), 0);
    QVERIFY(instance.showSeconds() && instance.showDayOfWeek() && instance.showDate()
            && instance.showLeadingZero() && instance.dropShadow() && instance.showSplitter());
    QVERIFY(!instance.use12HourFormat() && !instance.showUpTime() && !instance.blinkingTimeSeparator()
            && !instance.showReflection() && !instance.underwaterEffect());
    QCOMPARE(instance.animationEffect(), 0);
    QCOMPARE(instance.timezoneCount(), 0);
}

void TestHourpaneSkin::timezoneList()
{
    ZcHourpaneSkinInstance instance(nullptr);
    const QString a = QStringLiteral("A");
    const QString b = QStringLiteral("B");
    const QString c = QStringLiteral("C");
    instance.addTimezone(a, 1);
    instance.addTimezone(qMakePair(b, 2));
    instance.addTimezone(a, 3);
    instance.addTimezone(c, 4);
    // Duplicate labels are allowed and keep insertion order, so "A" sits at both index 0 and index
    // 2.
    QCOMPARE(labels(instance), QStringList({"A=1", "B=2", "A=3", "C=4"}));

    // Lookups act on the first match; a missing label has a neutral answer.
    QCOMPARE(instance.indexOfTimezone(a), 0);
    QCOMPARE(instance.indexOfTimezone(c), 3);
    // Labels match case-sensitively, so "a" is not found even though "A" is.
    QCOMPARE(instance.indexOfTimezone(QStringLiteral("a")), -1);
    QCOMPARE(instance.timezone(a).id(), 1);
    // A missing label gives zone id -1 from timezone(), but an empty label paired with 0 from
    // timezoneEntry().
    QCOMPARE(instance.timezone(QStringLiteral("none")).id(), -1);
    QCOMPARE(instance.timezoneEntry(b), qMakePair(b, 2));
    QCOMPARE(instance.timezoneEntry(QStringLiteral("none")), qMakePair(QString(), 0));
    // timezoneLabel works by index; -1 and 4, one past the last of four entries, both give an
    // empty string.
    QCOMPARE(instance.timezoneLabel(1), b);
    QCOMPARE(instance.timezoneLabel(-1), QString());
    QCOMPARE(instance.timezoneLabel(4), QString());
    // The move checks use the first match, so A counts as the top entry even though a second A
    // sits at index 2.
    QVERIFY(!instance.canMoveTimezoneUp(a));
    QVERIFY(instance.canMoveTimezoneDown(a));
    QVERIFY(instance.canMoveTimezoneUp(c));
    QVERIFY(!instance.canMoveTimezoneDown(c));
    QVERIFY(!instance.canMoveTimezoneUp(QStringLiteral("none")));
    QVERIFY(!instance.canMoveTimezoneDown(QStringLiteral("none")));

    // Moves clamp at the ends; a missing label moves nothing.
    instance.moveTimezoneUp(a);
    instance.moveTimezoneDown(c);
    instance.moveTimezoneUp(QStringLiteral("none"));
    instance.moveTimezoneDown(QStringLiteral("none"));
    QCOMPARE(labels(instance), QStringList({"A=1", "B=2", "A=3", "C=4"}));
    // Only the first A moves: it swaps with B, leaving the A with id 3 at index 2.
    instance.moveTimezoneDown(a);
    QCOMPARE(labels(instance), QStringList({"B=2", "A=1", "A=3", "C=4"}));
    // C swaps with the entry directly above it, which is now the second A.
    instance.moveTimezoneUp(c);
    QCOMPARE(labels(instance), QStringList({"B=2", "A=1", "C=4", "A=3"}));

    // Only the first A (id 1) is removed, leaving A=3 in place; removing a missing label changes
    // nothing.
    instance.removeTimezone(a);
    instance.removeTimezone(QStringLiteral("none"));
    QCOMPARE(labels(instance), QStringList({"B=2", "C=4", "A=3"}));
}

// clockSkin() returns the bound skin only when it is a ZcHourpaneSkin; binding OtherSkin leaves it
// null.
void TestHourpaneSkin::clockSkinBinding()
{
    OtherSkin other;
    ZcHourpaneSkin skin;
    ZcHourpaneSkinInstance instance(nullptr);
    QVERIFY(!instance.clockSkin());
    instance.setSkin(&other);
    QVERIFY(!instance.clockSkin());

    // Without a clock skin the instance keeps its own size.
    instance.setWidth(7);
    // With no clock skin, neither updateSize nor apply touches the width of 7 or the default
    // height of 38.
    instance.updateSize();
    instance.apply();
    QCOMPARE(instance.width(), 7);
    QCOMPARE(instance.height(), 38);

    instance.setSkin(&skin);
    QCOMPARE(instance.clockSkin(), &skin);
}

// Every option is set on the instance to a non-default value, so each check on the skin after
// apply() proves that one option was copied over.
void TestHourpaneSkin::applyPushesEveryOption()
{
    ZcHourpaneSkin skin;
    ZcHourpaneSkinInstance instance(&skin);
    instance.setOrientation(2);
    instance.setWidth(118);
    instance.setHeight(50);
    instance.setDateFormat(3);
    instance.setUse12HourFormat(true);
    instance.setShowUpTime(true);
    instance.setShowSeconds(false);
    instance.setShowDayOfWeek(false);
    instance.setShowDate(false);
    instance.setShowLeadingZero(false);
    instance.setDropShadow(false);
    instance.setBlinkingTimeSeparator(true);
    instance.setShowReflection(true);
    instance.setUnderwaterEffect(true);
    instance.setShowSplitter(false);
    instance.setAnimationEffect(7);
    instance.addTimezone(QStringLiteral("Oslo"), 3);

    // Setters only store.
    QCOMPARE(skin.orientation(), 1);
    QVERIFY(skin.showSeconds());

    instance.apply();
    QCOMPARE(skin.orientation(), 2);
    QCOMPARE(skin.width(), 118);
    QCOMPARE(skin.dateFormat(), 3);
    QVERIFY(skin.use12HourFormat() && skin.showUpTime() && skin.blinkingTimeSeparator() && skin.showReflection()
            && skin.underwaterEffect());
    QVERIFY(!skin.showSeconds() && !skin.showDayOfWeek() && !skin.showDate() && !skin.showLeadingZero()
            && !skin.dropShadow() && !skin.showSplitter());
    QCOMPARE(skin.animationEffect(), 7);
    QCOMPARE(skin.timezones(), instance.timezones());
    // The skin's add-on list is still empty after apply, so none of the add-on messages from the
    // earlier tests take part here.
    QVERIFY(skin.addons().isEmpty());
    // A vertical clock's height is its length, measured with the options above.
    QCOMPARE(skin.height(), skin.clockSize().height());
}

// Repeated apply() with unchanged values must keep all caches, since the skin's setters compare
// values; one changed option, showSplitter, clears only the Timezone bit, matching its row in
// settersDropTheirCaches.
void TestHourpaneSkin::repeatedApplyKeepsCaches()
{
    ProbeSkin skin;
    ZcHourpaneSkinInstance instance(&skin);
    instance.addTimezone(QStringLiteral("Oslo"), 3);
    instance.setHeight(40);
    instance.updateSize();
    // The first frame's apply takes the measured width over.
    instance.apply();
    QCOMPARE(skin.width(), instance.width());
    skin.fillCaches();

    instance.apply();
    instance.apply();
    QCOMPARE(skin.cachesLeft(), int(ProbeSkin::All));

    instance.setShowSplitter(false);
    instance.apply();
    QCOMPARE(skin.cachesLeft(), ProbeSkin::All & ~ProbeSkin::Timezone);
}

// updateSize copies the skin's measured size into the instance: horizontally the height stays 40
// and the width becomes the measured length, so the instance's size equals skin.size().
void TestHourpaneSkin::updateSizeTakesTheClockSize()
{
    ZcHourpaneSkin skin;
    ZcHourpaneSkinInstance instance(&skin);
    instance.setHeight(40);
    instance.updateSize();
    QCOMPARE(instance.height(), 40);
    QVERIFY(instance.width() > 0);
    QCOMPARE(QSize(instance.width(), instance.height()), skin.size());

    // Vertical: the width stays the taskbar's and the height becomes the length.
    instance.setOrientation(2);
    instance.setWidth(118);
    instance.updateSize();
    QCOMPARE(instance.width(), 118);
    QCOMPARE(QSize(instance.width(), instance.height()), skin.size());
    // A second updateSize with nothing changed must leave the skin's size exactly as it was.
    const QSize size = skin.size();
    instance.updateSize();
    QCOMPARE(skin.size(), size);
}

// QTEST_MAIN supplies main and the application object QtTest needs; the moc include provides the
// meta-object for the Q_OBJECT class declared in this .cpp file.
QTEST_MAIN(TestHourpaneSkin)
#include "tst_hourpaneskin.moc"
