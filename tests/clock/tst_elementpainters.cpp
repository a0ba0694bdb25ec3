/*
 * Tests the hour-pane skin's element painters for weekday, date, time zones and add-ons. Each
 * paint call draws onto a fresh frame and returns the rectangles it redrew. It also stores a text
 * key and a cached picture, and an unchanged key means an empty result. Tests set options, call
 * updateSize, paint, then compare the key, the rectangles at x = Pos and the cached picture with
 * one drawn by the same font. Helpers supply add-ons that count their paints, a translator that
 * marks texts, and a zone key built like the clock's.
 */
#include "addonstub.h"
#include "testsupport.h"
#include "zcglfont.h"
#include "zchourpaneskin.h"
#include "zctimezone.h"

#include <QDir>
#include <QLocale>
#include <QPainter>
#include <QTranslator>
#include <QtTest>

#include <functional>

namespace {

// The x position handed to every painter; the expected rectangles start at this x.
const int Pos = 20;
// The alignment the tests use when drawing expected texts: centred both ways, as the skin is
// expected to draw them.
const int Flags = Qt::AlignHCenter | Qt::AlignVCenter;

// A taskbar add-on with a square picture of its height in its own colour
// that counts its paints; its update flag and size are set by the test.
class CountingAddon : public AddonStub
{
public:
    CountingAddon(const QString& name, const QColor& color)
        : AddonStub(name)
        , m_color(color)
    {
    }

    ZiHourpaneAddon* createInstance() const override { return new CountingAddon(m_name, m_color); }
    void setDirection(ZeDirection) override {}
    // The picture is square: a height of 40 gives a 40 x 40 picture.
    void setHeight(int height) override { m_size = QSize(height, height); }
    void setWidth(int width) override { m_size = QSize(width, width); }
    void setFonts(ZcGlFont*, ZcGlFont*, ZcGlFont*) override {}
    void setPalette(const QColor&, const QColor&, const QColor&, const QColor&) override {}
    const QImage& paint(bool) override
    {
        ++paints;
        // A valid pictureSize overrides the reported size, so a test can return a picture larger
        // than its slot. Otherwise the picture follows the last setHeight, setWidth or resize.
        m_image = QImage(pictureSize.isValid() ? pictureSize : m_size, QImage::Format_ARGB32_Premultiplied);
        m_image.fill(m_color);
        // The flag falls back to alwaysUpdate after each paint, so setting update alone asks for
        // exactly one repaint.
        update = alwaysUpdate;
        return m_image;
    }
    bool isUpdateRequied() const override { return update; }

    void resize(const QSize& size) { m_size = size; }

    int paints = 0;
    bool update = false;
    bool alwaysUpdate = false;
    // The picture's size when it is not the size the add-on reports.
    QSize pictureSize;

private:
    QColor m_color;
};

// Translates the clock's texts into lower case with a mark, while installed.
class MarkingTranslator : public QTranslator
{
public:
    // With nothing loaded the base class would report itself empty; this translator has no file
    // and still translates.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* = nullptr, int = -1) const override
    {
        // Only texts in the skin's context are changed. An empty result lets every other text keep
        // its source, so "PM" becomes "pm*" while locale day names stay as they are.
        if (qstrcmp(context, "ZcHourpaneSkin") != 0)
            return QString();
        return QString::fromLatin1(sourceText).toLower() + QLatin1Char('*');
    }
};

QImage transparentImage(const QSize& size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// One painter call on a fresh frame.
QList<QRect> onFrame(const std::function<QList<QRect>(QPainter*)>& call)
{
    // A new transparent 800 x 400 frame for each call, so nothing drawn before can affect the
    // result. Tests read only the returned rectangles and the skin's cached pictures.
    QImage frame = transparentImage(QSize(800, 400));
    QPainter painter(&frame);
    return call(&painter);
}

QImage picture(const QPixmap& pixmap)
{
    // Converted to the same format as transparentImage, so QImage comparisons match pixel for
    // pixel.
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The zone texts of the key, built the way the clock shows them.
QString zoneKey(const QList<ZsTimezoneEntry>& entries)
{
    // Each entry adds the upper-cased label, the zone id and the zone's current time as "dd MMM
    // hh:mm" upper-cased in the default locale. For example, "tokyo" with id 1 gives a key that
    // starts with "TOKYO1".
    QString key;
    for (const ZsTimezoneEntry& entry : entries)
        key += entry.label.toUpper() + QString::number(entry.zone.id())
            + QLocale().toString(entry.zone.currentDateTime(), QStringLiteral("dd MMM hh:mm")).toUpper();
    return key;
}

} // namespace

class TestElementPainters : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void weekday_data();
    void weekday();
    void weekdayRepaintsOnKeyChange();
    void date_data();
    void date();
    void dateRepaintsOnKeyChange();
    void translatedTextsRepaint_data();
    void translatedTextsRepaint();
    void timezones();
    void timezoneLabelCutOnNarrowClock();
    void timezoneLabelCutToItsColumn();
    void splitterOnlyBetweenZones();
    void addons();
    void addonSizeChange();
    void oversizedAddonPicture_data();
    void oversizedAddonPicture();

private:
    // Rebuilt in init, so no key or cached picture carries over from one test to the next.
    QScopedPointer<ZcHourpaneSkin> m_skin;
};

void TestElementPainters::initTestCase()
{
    QVERIFY(TestSupport::useFixtureFonts());
    // Zones are set up once, before any test builds a ZsTimezoneEntry.
    ZcTimeZone::initializeTimeZones();
}

void TestElementPainters::init()
{
    // The C locale keeps day and month names in English. Tests that switch locale rely on cleanup
    // to restore it.
    QLocale::setDefault(QLocale::c());
    m_skin.reset(new ZcHourpaneSkin);
    // Every test uses a 40-pixel clock height; element sizes are derived from it.
    m_skin->setHeight(40);
}

void TestElementPainters::cleanup()
{
    QLocale::setDefault(QLocale::c());
}

void TestElementPainters::weekday_data()
{
    QTest::addColumn<bool>("twelveHour");
    QTest::addColumn<bool>("dayOfWeek");
    QTest::addColumn<bool>("upTime");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QString>("line1");
    QTest::addColumn<QString>("line2");

    // 9 March 2024 is a Saturday.
    QTest::newRow("marker and day, noon") << true << true << false << QTime(12, 30) << "PM"
                                          << "SAT";
    QTest::newRow("marker and day, night") << true << true << false << QTime(0, 30) << "AM"
                                           << "SAT";
    QTest::newRow("day alone") << false << true << false << QTime(12, 30) << "SAT" << QString();
    QTest::newRow("marker alone") << true << false << false << QTime(23, 59) << "PM" << QString();
    // Uptime replaces both marker and day with "UP" over "TIME", whatever the time.
    QTest::newRow("uptime") << true << true << true << QTime(1, 2) << "UP"
                            << "TIME";
    // With no option on there is no element: no rectangle and an empty key.
    QTest::newRow("nothing") << false << false << false << QTime(1, 2) << QString() << QString();
}

// The texts by the options, in the two-line layout or one line filling the element.
void TestElementPainters::weekday()
{
    QFETCH(bool, twelveHour);
    QFETCH(bool, dayOfWeek);
    QFETCH(bool, upTime);
    QFETCH(QTime, time);
    QFETCH(QString, line1);
    QFETCH(QString, line2);

    m_skin->setUse12HourFormat(twelveHour);
    m_skin->setShowDayOfWeek(dayOfWeek);
    m_skin->setShowUpTime(upTime);
    // Sizes are recomputed after the options change, so weekdaySize reflects them.
    m_skin->updateSize();
    const QDateTime t(QDate(2024, 3, 9), time);
    const QList<QRect> rects = onFrame([&](QPainter* p) { return m_skin->paintWeekday(p, t, Pos); });
    if (line1.isEmpty()) {
        QVERIFY(rects.isEmpty());
        QVERIFY(m_skin->weekdayKey().isEmpty());
        return;
    }
    const QSize size = m_skin->weekdaySize();
    // Exactly one rectangle, at (Pos, 0), with the element's size.
    QCOMPARE(rects, QList<QRect>{QRect(QPoint(Pos, 0), size)});
    // The key is the two lines joined, for example "PM" and "SAT" give "PMSAT".
    QCOMPARE(m_skin->weekdayKey(), line1 + line2);

    ZcGlFont* font = m_skin->weekdayFontInUse();
    QImage expected = transparentImage(size);
    QPainter painter(&expected);
    // A single line fills the whole element. With two lines, the first ends at the middle (top =
    // h/2 - font size) and the second starts one pixel below it. For h = 40 and a 12-pixel font
    // that puts the first at y 8 and the second at y 21.
    if (line2.isEmpty()) {
        font->drawText(&painter, 0, 0, size.width(), size.height(), Flags, line1, Qt::white, true);
    } else {
        font->drawText(&painter, 0, size.height() / 2 - font->size(), size.width(), font->size(), Flags, line1,
                       Qt::white, true);
        font->drawText(&painter, 0, size.height() / 2 + 1, size.width(), font->size(), Flags, line2, Qt::white, true);
    }
    painter.end();
    QCOMPARE(picture(m_skin->weekdayPicture()), expected);
}

void TestElementPainters::weekdayRepaintsOnKeyChange()
{
    m_skin->setUse12HourFormat(true);
    m_skin->updateSize();
    const QDate day(2024, 3, 9);
    auto paintAt = [&](const QDateTime& t) {
        return onFrame([&](QPainter* p) { return m_skin->paintWeekday(p, t, Pos); });
    };

    QCOMPARE(paintAt(QDateTime(day, QTime(10, 0))).size(), 1);
    // The pixmap's cache key shows whether the picture was rebuilt or left as it was.
    const qint64 cacheKey = m_skin->weekdayPicture().cacheKey();
    // At 11:59:59 it is still AM on a Saturday, so the key is the same: nothing is reported and
    // the pixmap is untouched.
    QVERIFY(paintAt(QDateTime(day, QTime(11, 59, 59))).isEmpty());
    QCOMPARE(m_skin->weekdayPicture().cacheKey(), cacheKey);
    QCOMPARE(paintAt(QDateTime(day, QTime(12, 0))).size(), 1); // AM -> PM
    QCOMPARE(m_skin->weekdayKey(), QStringLiteral("PMSAT"));
    // The next day is a Sunday, so the same hour repaints.
    QCOMPARE(paintAt(QDateTime(day.addDays(1), QTime(12, 0))).size(), 1);
    QCOMPARE(m_skin->weekdayKey(), QStringLiteral("PMSUN"));

    // A dropped key repaints although nothing changed.
    m_skin->setSmallFontColor(Qt::red);
    QCOMPARE(paintAt(QDateTime(day.addDays(1), QTime(12, 0))).size(), 1);
    // So does a change of the locale.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QCOMPARE(paintAt(QDateTime(day.addDays(1), QTime(12, 0))).size(), 1);
    QCOMPARE(m_skin->weekdayKey(), QStringLiteral("PMSO"));
}

void TestElementPainters::date_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<bool>("leadingZero");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("key");

    const QDate march5(2024, 3, 5);
    // Date keys join the element's two lines without a separator, for example "05 MAR" and "2024".
    // leadingZero chooses between "05" and "5".
    QTest::newRow("0, day month over year") << 0 << true << "C" << march5 << "05 MAR2024";
    // The German rows expect the month upper-cased and without a dot.
    QTest::newRow("0, month with a dot") << 0 << false << "de_DE" << QDate(2024, 1, 5) << "5 JAN2024";
    QTest::newRow("1, day over month") << 1 << false << "C" << march5 << "5MAR";
    QTest::newRow("1, month with a dot") << 1 << true << "de_DE" << QDate(2024, 10, 5) << "05OKT";
    // Format 2 is day.month over the year, and leadingZero pads both the day and the month: "5.3"
    // against "05.03".
    QTest::newRow("2, no leading zeros") << 2 << false << "C" << march5 << "5.32024";
    QTest::newRow("2, leading zeros") << 2 << true << "C" << march5 << "05.032024";
    QTest::newRow("3, day over month number") << 3 << true << "C" << march5 << "0503";
}

void TestElementPainters::date()
{
    QFETCH(int, format);
    QFETCH(bool, leadingZero);
    QFETCH(QString, locale);
    QFETCH(QDate, date);
    QFETCH(QString, key);

    QLocale::setDefault(QLocale(locale));
    m_skin->setDateFormat(format);
    m_skin->setShowLeadingZero(leadingZero);
    m_skin->updateSize();
    // Painted at 8:00. The days argument of 0 only matters in uptime mode.
    const QList<QRect> rects =
        onFrame([&](QPainter* p) { return m_skin->paintDate(p, QDateTime(date, QTime(8, 0)), 0, Pos); });
    QCOMPARE(rects, QList<QRect>{QRect(QPoint(Pos, 0), m_skin->dateSize())});
    QCOMPARE(m_skin->dateKey(), key);
}

void TestElementPainters::dateRepaintsOnKeyChange()
{
    const QDate day(2024, 3, 5);
    auto paintAt = [&](const QDateTime& t, int days) {
        return onFrame([&](QPainter* p) { return m_skin->paintDate(p, t, days, Pos); });
    };
    QCOMPARE(paintAt(QDateTime(day, QTime(0, 0)), 0).size(), 1);
    // Later on the same day the key is unchanged, so nothing is repainted. The next midnight
    // repaints, and the default leading zero shows in "06".
    QVERIFY(paintAt(QDateTime(day, QTime(23, 59, 59)), 0).isEmpty());
    QCOMPARE(paintAt(QDateTime(day.addDays(1), QTime(0, 0)), 0).size(), 1);
    QCOMPARE(m_skin->dateKey(), QStringLiteral("06 MAR2024"));

    // Uptime: the day count over "DAYS", the date ignored.
    m_skin->setShowUpTime(true);
    m_skin->updateSize();
    // In uptime mode the date may be invalid: only the day count goes into the key, so 12 days
    // give "12DAYS".
    QCOMPARE(paintAt(QDateTime(QDate(), QTime(1, 0)), 12).size(), 1);
    QCOMPARE(m_skin->dateKey(), QStringLiteral("12DAYS"));
    // A later hour with the same count reports nothing; a new count repaints.
    QVERIFY(paintAt(QDateTime(QDate(), QTime(2, 0)), 12).isEmpty());
    QCOMPARE(paintAt(QDateTime(QDate(), QTime(2, 0)), 13).size(), 1);

    // Without the date option there is no element.
    m_skin->setShowUpTime(false);
    // With showDate off, even a new day produces no rectangle.
    m_skin->setShowDate(false);
    m_skin->updateSize();
    QVERIFY(paintAt(QDateTime(day, QTime(0, 0)), 0).isEmpty());
}

void TestElementPainters::translatedTextsRepaint_data()
{
    QTest::addColumn<bool>("upTime");
    QTest::addColumn<bool>("date"); // the date element, else the weekday element
    QTest::addColumn<QString>("translatedKey");

    // Only texts passed through translation get the mark. The locale's day name "SAT" and the day
    // count "3" stay as they are.
    QTest::newRow("AM/PM marker") << false << false << "pm*SAT";
    QTest::newRow("uptime label") << true << false << "up*time*";
    QTest::newRow("uptime days") << true << true << "3days*";
}

// A translator installed or removed while the clock runs shows at the next
// frame: the key is the texts, not what they were made from.
void TestElementPainters::translatedTextsRepaint()
{
    QFETCH(bool, upTime);
    QFETCH(bool, date);
    QFETCH(QString, translatedKey);

    m_skin->setUse12HourFormat(true);
    m_skin->setShowUpTime(upTime);
    m_skin->updateSize();
    // 13:05 falls in the PM half, so the marker is "PM".
    const QDateTime t(QDate(2024, 3, 9), QTime(13, 5));
    auto paint = [&]() {
        return onFrame([&](QPainter* p) {
            return date ? m_skin->paintDate(p, t, 3, Pos) : m_skin->paintWeekday(p, t, Pos);
        });
    };
    auto key = [&]() { return date ? m_skin->dateKey() : m_skin->weekdayKey(); };

    QCOMPARE(paint().size(), 1);
    const QString untranslated = key();
    // A second paint with nothing changed reports nothing; this is the baseline for the translator
    // steps.
    QVERIFY(paint().isEmpty());

    MarkingTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // Installing the translator is the only change, and it must be enough to repaint, because the
    // key holds the translated texts.
    QCOMPARE(paint().size(), 1);
    QCOMPARE(key(), translatedKey);
    QVERIFY(paint().isEmpty());

    QCoreApplication::removeTranslator(&translator);
    // Removing the translator brings back the first key and repaints once more.
    QCOMPARE(paint().size(), 1);
    QCOMPARE(key(), untranslated);
}

// The key holds the upper-cased labels, zone ids and zone times; within one
// minute the element is not reported again.
void TestElementPainters::timezones()
{
    const QList<ZsTimezoneEntry> entries{ZsTimezoneEntry(QStringLiteral("tokyo"), 1),
                                         ZsTimezoneEntry(QStringLiteral("Home"), 0)};
    m_skin->setTimezones(entries);
    m_skin->updateSize();
    QVERIFY(m_skin->timezoneSize().width() > 0);

    // Up to three attempts, because a minute boundary between building the expected key and
    // painting would change the zone times.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const QString before = zoneKey(entries);
        const QList<QRect> first = onFrame([&](QPainter* p) { return m_skin->paintTimezones(p, Pos); });
        const QList<QRect> second = onFrame([&](QPainter* p) { return m_skin->paintTimezones(p, Pos); });
        if (zoneKey(entries) != before)
            continue; // a minute passed meanwhile
        QCOMPARE(m_skin->timezoneKey(), before);
        QVERIFY(before.startsWith(QLatin1String("TOKYO1")));
        QVERIFY(second.isEmpty());
        // Only the first attempt is sure to start from a key that differs. On a retry, the first
        // paint can fall in the same minute as the previous attempt's second paint and report
        // nothing.
        if (attempt == 0)
            QCOMPARE(first, QList<QRect>{QRect(QPoint(Pos, 0), m_skin->timezoneSize())});
        // A changed option drops the key: the element is painted again.
        m_skin->setTimezoneNameColor(attempt % 2 ? Qt::white : Qt::yellow);
        // One rectangle even though the minute has not changed.
        QCOMPARE(onFrame([&](QPainter* p) { return m_skin->paintTimezones(p, Pos); }).size(), 1);
        return;
    }
    QFAIL("the minute kept changing");
}

// A vertical clock narrower than a label and its insets shows the label's
// first three characters.
void TestElementPainters::timezoneLabelCutOnNarrowClock()
{
    // The QVERIFY below confirms the case applies: the upper-cased label plus both margins must be
    // wider than the 60-pixel clock, or the test would prove nothing.
    m_skin->setOrientation(2);
    m_skin->setWidth(60);
    m_skin->setShowSplitter(false);
    m_skin->setTimezones({ZsTimezoneEntry(QStringLiteral("international"), 1)});
    m_skin->updateSize();
    ZcGlFont* font = m_skin->timezoneFontInUse();
    QVERIFY(font->textWidth(QStringLiteral("INTERNATIONAL")) + 2 * m_skin->horizontalMargin() > 60);

    onFrame([&](QPainter* p) { return m_skin->paintTimezones(p, Pos); });
    const QSize size = m_skin->timezoneSize();
    QImage expected = transparentImage(size);
    QPainter painter(&expected);
    // Only the label row is compared, because the time drawn below it changes from minute to
    // minute. The label is upper-cased, so its first three characters are "INT".
    font->drawText(&painter, 0, 0, size.width(), font->size(), Flags, QStringLiteral("INT"), Qt::white, true);
    painter.end();
    const QRect labelRow(0, 0, size.width(), font->size());
    QCOMPARE(picture(m_skin->timezonePicture()).copy(labelRow), expected.copy(labelRow));
}

// A label too long for the clock keeps the start that fits its column, with
// "..." after it.
void TestElementPainters::timezoneLabelCutToItsColumn()
{
    m_skin->setOrientation(1);
    m_skin->setShowSplitter(false);
    // A label of 2000 characters, far wider than any column.
    m_skin->setTimezones({ZsTimezoneEntry(QString(2000, QLatin1Char('w')), 1)});
    m_skin->updateSize();
    ZcGlFont* font = m_skin->timezoneFontInUse();
    const int column = m_skin->timezoneSize().width();
    // A sanity bound on the column width, so kept stays a sensible count.
    QVERIFY(column < 4096);
    // The number of 'W' characters that fit in front of "...", rounded down. For example, a
    // 200-pixel column, a 15-pixel "..." and 12-pixel characters keep (200 - 15) / 12 = 15.
    const int kept = (column - font->textWidth(QStringLiteral("..."))) / font->charWidth(QLatin1Char('W'));

    onFrame([&](QPainter* p) { return m_skin->paintTimezones(p, Pos); });
    const QSize size = m_skin->timezoneSize();
    // The label ends at the element's middle line (top = h/2 - font size), with the time below it.
    const int top = size.height() / 2 - font->size();
    QImage expected = transparentImage(size);
    QPainter painter(&expected);
    font->drawText(&painter, 0, top, column, font->size(), Flags, QString(kept, QLatin1Char('W')) + QStringLiteral("..."),
                   Qt::white, true);
    painter.end();
    const QRect labelRow(0, top, size.width(), font->size());
    QCOMPARE(picture(m_skin->timezonePicture()).copy(labelRow), expected.copy(labelRow));
}

// A splitter follows every entry, so with one zone none is visible.
void TestElementPainters::splitterOnlyBetweenZones()
{
    // Each call sets the zones and the splitter option, recomputes the size and returns the
    // freshly painted picture.
    auto paintWith = [this](bool splitter, int zones) {
        QList<ZsTimezoneEntry> entries;
        for (int i = 0; i < zones; ++i)
            entries << ZsTimezoneEntry(QStringLiteral("Z%1").arg(i), 1);
        m_skin->setTimezones(entries);
        m_skin->setShowSplitter(splitter);
        m_skin->updateSize();
        onFrame([&](QPainter* p) { return m_skin->paintTimezones(p, Pos); });
        return picture(m_skin->timezonePicture());
    };
    // All four pictures must come from the same minute, because the zone times are part of each
    // picture.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const QString minute = QTime::currentTime().toString(QStringLiteral("hh:mm"));
        const QImage oneWith = paintWith(true, 1);
        const QImage oneWithout = paintWith(false, 1);
        const QImage twoWith = paintWith(true, 2);
        const QImage twoWithout = paintWith(false, 2);
        if (QTime::currentTime().toString(QStringLiteral("hh:mm")) != minute)
            continue;
        // With one zone the splitter option changes nothing; with two zones it does.
        QCOMPARE(oneWith, oneWithout);
        QVERIFY(twoWith != twoWithout);
        return;
    }
    QFAIL("the minute kept changing");
}

// Add-ons are painted only when they ask for it or have no stored picture,
// and only those are reported.
void TestElementPainters::addons()
{
    CountingAddon red(QStringLiteral("red"), Qt::red);
    CountingAddon blue(QStringLiteral("blue"), Qt::blue);
    m_skin->setAddons({&red, &blue});
    m_skin->updateSize();
    const QSize element = m_skin->addonSize();
    // The skin has already sized the add-on through setHeight, so red and blue share this square
    // size.
    const QSize s = red.size();
    QVERIFY(!s.isEmpty());
    // The pictures are centred vertically in the element.
    const int top = (element.height() - s.height()) / 2;
    auto frame = [this] { return onFrame([&](QPainter* p) { return m_skin->paintAddons(p, Pos); }); };

    // The second add-on follows an 8-pixel gap. With 20 x 20 pictures the rectangles start at x =
    // Pos and x = Pos + 28.
    QCOMPARE(frame(), (QList<QRect>{QRect(Pos, top, s.width(), s.height()),
                                    QRect(Pos + s.width() + 8, top, s.width(), s.height())}));
    QCOMPARE(red.paints, 1);
    QCOMPARE(blue.paints, 1);
    // The key holds each add-on's name, width and height, for example "red2020blue2020".
    QCOMPARE(m_skin->addonKey(), QStringLiteral("red%1%2blue%1%2").arg(s.width()).arg(s.height()));
    QCOMPARE(m_skin->addonPictures().size(), 2);
    const QImage both = picture(m_skin->addonPicture());
    // The pixels are read in picture coordinates, which start at 0, not at Pos: (1, top + 1) falls
    // inside red, and s.width() + 9 falls inside blue past the gap.
    QCOMPARE(QColor(both.pixel(1, top + 1)), QColor(Qt::red));
    QCOMPARE(QColor(both.pixel(s.width() + 9, top + 1)), QColor(Qt::blue));

    // Both add-ons have stored pictures and neither asks for an update, so nothing is painted or
    // reported.
    QVERIFY(frame().isEmpty());
    QCOMPARE(red.paints + blue.paints, 2);

    blue.update = true;
    // Only blue is painted and reported. It draws the same colour again, so the combined picture
    // is unchanged.
    QCOMPARE(frame(), QList<QRect>{QRect(Pos + s.width() + 8, top, s.width(), s.height())});
    QCOMPARE(red.paints, 1);
    QCOMPARE(blue.paints, 2);
    QCOMPARE(picture(m_skin->addonPicture()), both);

    // One that always asks is painted and reported in every frame.
    red.alwaysUpdate = red.update = true;
    for (int i = 0; i < 3; ++i)
        QCOMPARE(frame(), QList<QRect>{QRect(Pos, top, s.width(), s.height())});
    QCOMPARE(red.paints, 4);
    QCOMPARE(blue.paints, 2);
}

// A changed size changes the key: the element is built again from the
// stored pictures, nobody is asked to paint.
void TestElementPainters::addonSizeChange()
{
    CountingAddon red(QStringLiteral("red"), Qt::red);
    CountingAddon blue(QStringLiteral("blue"), Qt::blue);
    m_skin->setAddons({&red, &blue});
    m_skin->updateSize();
    auto frame = [this] { return onFrame([&](QPainter* p) { return m_skin->paintAddons(p, Pos); }); };
    frame();
    const QString key = m_skin->addonKey();

    // The reported size changes but the update flag does not. The key changes, yet nothing is
    // reported and no add-on is painted.
    red.resize(QSize(10, 10));
    QVERIFY(frame().isEmpty());
    QVERIFY(m_skin->addonKey() != key);
    QCOMPARE(red.paints, 1);
    QCOMPARE(blue.paints, 1);
    // The blue picture moved left: the red one is now 10 pixels wide.
    const QImage element = picture(m_skin->addonPicture());
    const int top = (m_skin->addonSize().height() - blue.size().height()) / 2;
    // Red is now 10 pixels wide, so x = 10 + 8 + 1 falls inside blue after the 8-pixel gap.
    QCOMPARE(QColor(element.pixel(10 + 8 + 1, top + 1)), QColor(Qt::blue));
}

void TestElementPainters::oversizedAddonPicture_data()
{
    QTest::addColumn<int>("extra"); // pixels beyond the reported size, each way
    QTest::addColumn<bool>("drawn");
    // These rows put the limit between 4 and 5 extra pixels each way.
    QTest::newRow("its size") << 0 << true;
    QTest::newRow("a few pixels more") << 4 << true;
    QTest::newRow("five pixels more") << 5 << false;
    QTest::newRow("400 pixels more") << 400 << false;
}

// A picture larger than the add-on's slot is neither converted nor drawn, in
// no frame, and is logged once.
void TestElementPainters::oversizedAddonPicture()
{
    QFETCH(int, extra);
    QFETCH(bool, drawn);
    // The names carry the row's value, so each row's add-ons are distinct and the log check can
    // look for the exact quoted name.
    CountingAddon red(QStringLiteral("red%1").arg(extra), Qt::red);
    CountingAddon blue(QStringLiteral("blue%1").arg(extra), Qt::blue);
    m_skin->setAddons({&red, &blue});
    m_skin->updateSize();
    const QSize s = red.size();
    red.pictureSize = s + QSize(extra, extra);
    red.alwaysUpdate = red.update = true;

    // Static, because only a lambda that captures nothing can convert to the QtMessageHandler
    // function pointer.
    static QStringList logged;
    logged.clear();
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
        logged << text;
    });
    for (int i = 0; i < 3; ++i)
        onFrame([&](QPainter* p) { return m_skin->paintAddons(p, Pos); });
    // The previous handler is restored before any QCOMPARE can return early.
    qInstallMessageHandler(previous);

    // Red is asked to paint in each of the three frames, whether or not its picture is then used.
    QCOMPARE(red.paints, 3);
    const QImage element = picture(m_skin->addonPicture());
    const int top = (element.height() - s.height()) / 2;
    QCOMPARE(QColor(element.pixel(1, top + 1)) == QColor(Qt::red), drawn);
    // Blue stays in place after red's slot even when red's picture is dropped.
    QCOMPARE(QColor(element.pixel(s.width() + 9, top + 1)), QColor(Qt::blue));
    if (drawn) {
        QVERIFY(logged.isEmpty());
    } else {
        QCOMPARE(logged.size(), 1);
        QVERIFY2(logged.first().contains(QStringLiteral("\"red%1\"").arg(extra)), qPrintable(logged.first()));
        // A dropped picture leaves a null entry under the add-on's name.
        QVERIFY(m_skin->addonPictures().value(red.name()).isNull());
    }
}

QTEST_MAIN(TestElementPainters)
#include "tst_elementpainters.moc"
