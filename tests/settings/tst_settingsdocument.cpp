// The main settings document and the pages, without a settings window: each
// holder's change is saved, a page shows its holder and changes it.
#include "testsupport.h"
#include "toldsaves.h"
#include "zcalarmoptions.h"
#include "zcapplicationoptions.h"
#include "zccalendaroptions.h"
#include "zcclockoptions.h"
#include "zcclockpage.h"
#include "zcclockpageform.h"
#include "zcclockskin.h"
#include "zcclocksounds.h"
#include "zcdatafolder.h"
#include "zcgroupbox.h"
#include "zchourpaneskin.h"
#include "zchourpaneskininstance.h"
#include "zchourpanewidget.h"
#include "zclanguages.h"
#include "zcscreensaveroptions.h"
#include "zcsettingsdocument.h"
#include "zcskinmanager.h"
#include "zctimesyncschedule.h"
#include "zctimezone.h"
#include "zctimezonespage.h"
#include "zctimezonespageform.h"
#include "zctimezonestreeview.h"
#include "zcxmlserializer.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QStandardItemModel>
#include <QtCrypto>
#include <QtTest>

#include <climits>
#include <functional>

namespace {

using Change = std::function<void(ZcSettingsDocument&)>;

// The value stored under group/key, or an invalid one.
QVariant stored(const QString& group, const QString& key)
{
    // Reads the file from disk afresh on each call, so a check sees what the document has saved so
    // far and not what its holders hold in memory.
    ZcXmlSerializer document(QStringLiteral("QuilletSettings"));
    // No file, or one that does not load, gives an invalid QVariant; an absent key is expected to
    // give one as well, which firstRunWritesNothingUntilAChange relies on for Geometry.
    if (!document.load(ZcDataFolder::settingsFile(), true))
        return QVariant();
    document.beginGroup(group);
    return document.value(key);
}

// Writes a settings file by hand through the same serializer and path the document reads, so a
// test can start from stored values of its choosing, including wrong types and values out of
// range.
void writeDocument(const std::function<void(ZcXmlSerializer&)>& fill)
{
    // The data folder may not exist yet; the save below needs it.
    QVERIFY(ZcDataFolder::create());
    ZcXmlSerializer document(QStringLiteral("QuilletSettings"));
    fill(document);
    QVERIFY(document.save(ZcDataFolder::settingsFile(), true));
}

QString storedDocument()
{
    // A copy kept in the home folder, outside the settings file that cleanup removes after every
    // test, so storedTypes can read one document in each of its rows.
    return QDir::home().filePath(QStringLiteral("stored.data"));
}

}

// Lets the Change column hold a std::function inside the QVariant that the Qt Test data table
// uses; QFETCH(Change, ...) needs the same registration.
Q_DECLARE_METATYPE(Change)

class TestSettingsDocument : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void firstRunWritesNothingUntilAChange();
    void holderChangeIsSaved_data();
    void holderChangeIsSaved();
    void readBackIntoANewDocument();
    void storedTypes_data();
    void storedTypes();
    void untrustedValuesTakeDefaults();
    void storedWindowPlace_data();
    void storedWindowPlace();
    void damagedDocumentStartsAsFirstRun();
    void listsOverTheirBoundKeepWhatFits_data();
    void listsOverTheirBoundKeepWhatFits();
    void saveBeyondTheReadBoundKeepsTheFile();
    void clockPageShowsAndChangesItsHolder();
    void timezonesPageFollowsTheLines();

private:
    // Keeps QCA initialized for as long as the test object lives, which covers every test function
    // and row.
    QCA::Initializer m_crypto;
};

void TestSettingsDocument::initTestCase()
{
    // Done once, before any test builds a document.
    ZcTimeZone::initializeTimeZones();
    // The skin root set next is a relative path, so the current folder is set first;
    // untrustedValuesTakeDefaults expects the skin folder to read back as this same Skins.
    QDir::setCurrent(TestSupport::binDir());
    ZcSkinManager::instance()->setRootFolder(QStringLiteral("Skins"));
    // Every document here is built on this one shared hourpane widget, so tests that add time-zone
    // lines to it clear them again before they end.
    ZcHourpaneWidget::instance()->setSkin(QStringLiteral("Default"));
}

void TestSettingsDocument::cleanup()
{
    // Each test then starts with no settings file, which several tests assert right after
    // loadSettings.
    QFile::remove(ZcDataFolder::settingsFile());
}

void TestSettingsDocument::firstRunWritesNothingUntilAChange()
{
    // isLoading holds from construction until loadSettings returns.
    ZcSettingsDocument settings(ZcHourpaneWidget::instance());
    QVERIFY(settings.isLoading());
    settings.loadSettings();
    QVERIFY(!settings.isLoading());
    // No damaged file was put aside, since there was no file at all.
    QVERIFY(settings.keptAsidePath().isEmpty());
    // With nothing stored, the default list of seven servers is taken.
    QCOMPARE(settings.timeSync()->servers()->rowCount(), 7);
    // Loading defaults writes nothing: the file appears only once a holder changes.
    QVERIFY(!QFile::exists(ZcDataFolder::settingsFile()));
    // No window, no place of one.
    settings.clockOptions()->setOption(ZcClockOptions::ShowSeconds, !settings.clockOptions()->option(ZcClockOptions::ShowSeconds));
    // Flipping ShowSeconds is a real change whatever its default, and that change alone creates
    // the file.
    QVERIFY(QFile::exists(ZcDataFolder::settingsFile()));
    QVERIFY(!stored(QStringLiteral("Default"), QStringLiteral("Geometry")).isValid());
}

// Whatever changes a holder, the document saves at once: no window relays it.
void TestSettingsDocument::holderChangeIsSaved_data()
{
    // Each row gives where the change should land, the value expected there and the change itself,
    // run against a freshly loaded document.
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<Change>("change");
    QTest::newRow("display option") << "Clock" << "ShowUpTime" << QVariant(true) << Change([](ZcSettingsDocument& s) {
        s.clockOptions()->setOption(ZcClockOptions::ShowUpTime, true);
    });
    QTest::newRow("date format") << "Clock" << "DateFormat" << QVariant(3)
                                 << Change([](ZcSettingsDocument& s) { s.clockOptions()->setDateFormatIndex(3); });
    QTest::newRow("animation effect") << "Clock" << "AnimationEffect" << QVariant(9)
                                      << Change([](ZcSettingsDocument& s) { s.clockOptions()->setAnimationEffectIndex(9); });
    // The line goes to the shared widget's skin instance, which is emptied after every row.
    QTest::newRow("time-zone line") << "Timezones" << "TimezoneName0" << QVariant("Tokyo")
                                    << Change([](ZcSettingsDocument& s) { s.clockOptions()->addTimezone({"Tokyo", 70}); });
    QTest::newRow("tic-tac volume") << "Clock" << "TicTacVolume" << QVariant(0.5)
                                    << Change([](ZcSettingsDocument& s) { s.sounds()->setTicTacVolume(0.5); });
    QTest::newRow("cuckoo volume") << "Clock" << "CuckooVolume" << QVariant(0.25)
                                   << Change([](ZcSettingsDocument& s) { s.sounds()->setCuckooVolume(0.25); });
    QTest::newRow("alarms disabled") << "Alarms" << "DisableAlarms" << QVariant(true)
                                     << Change([](ZcSettingsDocument& s) { s.alarmOptions()->changeAlarmsDisabled(true); });
    QTest::newRow("calendar width") << "Application" << "CalendarWidth" << QVariant(300)
                                    << Change([](ZcSettingsDocument& s) { s.calendarOptions()->setWidth(300); });
    QTest::newRow("language") << "Application" << "Language" << QVariant("Deutsch") << Change([](ZcSettingsDocument& s) {
        s.languages()->setCurrentIndex(s.languages()->indexOf(QStringLiteral("Deutsch")));
    });
    QTest::newRow("sync interval") << "Sync" << "AutoSynchronizeTime" << QVariant(45)
                                   << Change([](ZcSettingsDocument& s) { s.timeSync()->setMinutes(45); });
    // This row's expected value is left invalid: the test then checks the first entry of the
    // stored server list instead, since that key holds a list of strings.
    QTest::newRow("server renamed") << "Sync" << "NtpServers" << QVariant() << Change([](ZcSettingsDocument& s) {
        s.timeSync()->servers()->item(0)->setText(QStringLiteral("renamed.example"));
    });
    QTest::newRow("screensaver on") << "Screensaver" << "EnableScreensaver" << QVariant(true)
                                    << Change([](ZcSettingsDocument& s) { s.screensaverOptions()->setEnabled(true); });
}

void TestSettingsDocument::holderChangeIsSaved()
{
    QFETCH(QString, group);
    QFETCH(QString, key);
    QFETCH(QVariant, value);
    QFETCH(Change, change);
    {
        // Scoped so the document is gone before the shared widget's lines are cleared below.
        ZcSettingsDocument settings(ZcHourpaneWidget::instance());
        settings.loadSettings();
        // Loading alone must not write the file, so the file seen next can only come from the
        // change.
        QVERIFY(!QFile::exists(ZcDataFolder::settingsFile()));
        change(settings);
        QVERIFY(QFile::exists(ZcDataFolder::settingsFile()));
        // An invalid expected value selects the list check; index 0 is the first host, as the
        // stored list alternates host and port.
        if (value.isValid())
            QCOMPARE(stored(group, key), value);
        else
            QCOMPARE(stored(group, key).toStringList().value(0), QStringLiteral("renamed.example"));
        // Back to English for the next row.
        settings.languages()->setCurrentIndex(0);
        settings.screensaverOptions()->setEnabled(false);
    }
    // Time-zone lines live in the shared widget's skin instance, so the Tokyo row's line would
    // otherwise show up in later rows; removing index 0 until none remain empties it.
    ZcHourpaneSkinInstance* lines = ZcHourpaneWidget::instance()->skinInstance();
    while (lines->timezoneCount() > 0)
        lines->removeTimezoneAt(0);
}

// A document read at start gives its holders the stored values.
void TestSettingsDocument::readBackIntoANewDocument()
{
    {
        // The first document only writes; leaving the scope destroys it before a second one reads
        // the same file.
        ZcSettingsDocument settings(ZcHourpaneWidget::instance());
        settings.loadSettings();
        settings.setWindowGeometry(QRect(10, 20, 700, 600));
        settings.calendarOptions()->setColorsInverted(true);
        settings.timeSync()->setAutomatic(true);
    }
    ZcSettingsDocument settings(ZcHourpaneWidget::instance());
    settings.loadSettings();
    // The geometry comes back exactly: 10, 20 with 700 by 600 lies within the bounds
    // storedWindowPlace checks.
    QCOMPARE(settings.windowGeometry(), QRect(10, 20, 700, 600));
    QVERIFY(settings.calendarOptions()->colorsInverted());
    QVERIFY(settings.timeSync()->isAutomatic());
    settings.timeSync()->setAutomatic(false);
}

void TestSettingsDocument::storedTypes_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("type");
    // Each row holds the group, the key and the QVariant type name that key must load as.
    const char* const rows[][3] = {
        {"Default", "Geometry", "QRect"},
        {"Clock", "ShowSeconds", "bool"}, {"Clock", "Use12HourFormat", "bool"}, {"Clock", "ShowDate", "bool"},
        {"Clock", "DateFormat", "int"}, {"Clock", "ShowDayOfWeek", "bool"}, {"Clock", "ShowLeadingZero", "bool"},
        {"Clock", "ShowUpTime", "bool"}, {"Clock", "BlinkingTimeSeparator", "bool"}, {"Clock", "DropShadow", "bool"},
        {"Clock", "ShowReflection", "bool"}, {"Clock", "UnderwaterEffect", "bool"},
        {"Clock", "AnimationEffect", "int"},
        {"Clock", "BackgroundSolidColor", "QColor"}, {"Clock", "BackgroundGradientStartColor", "QColor"},
        {"Clock", "BackgroundGradientEndColor", "QColor"}, {"Clock", "FrameColor", "QColor"},
        {"Clock", "TimePrimaryColor", "QColor"}, {"Clock", "TimeSecondaryColor", "QColor"},
        {"Clock", "TimezoneNameColor", "QColor"}, {"Clock", "TimezoneTimeColor", "QColor"},
        {"Clock", "TimezoneSplitterColor", "QColor"}, {"Clock", "AddonPrimaryColor", "QColor"},
        {"Clock", "AddonSecondaryColor", "QColor"}, {"Clock", "AddonSpecialColor", "QColor"},
        {"Clock", "PlayTicTac", "bool"}, {"Clock", "TicTac", "QString"}, {"Clock", "TicTacVolume", "double"},
        {"Clock", "PlayCuckoo", "bool"}, {"Clock", "Cuckoo", "QString"}, {"Clock", "CuckooVolume", "double"},
        {"Clock", "SkinPath", "QString"}, {"Clock", "Skin", "QString"},
        {"Timezones", "TimezonesSettingsCollapsed", "bool"}, {"Timezones", "ShowSplitter", "bool"},
        {"Timezones", "TimezonesCount", "int"}, {"Timezones", "TimezoneName0", "QString"},
        {"Timezones", "TimezoneValue0", "int"},
        {"Alarms", "AlarmSettingsCollapsed", "bool"}, {"Alarms", "DisableAlarms", "bool"},
        {"Alarms", "ShowSkippedAlarms", "bool"}, {"Alarms", "EventRemind", "bool"},
        {"Alarms", "EventRemindMinutes", "int"}, {"Alarms", "BirthdayRemindTwoWeeks", "bool"},
        {"Alarms", "BirthdayRemindTwoDays", "bool"},
        {"Addons", "AddonsOrder", "QString"},
        {"Application", "LaunchOnStartup", "bool"}, {"Application", "CheckUpdatesDaily", "bool"},
        {"Application", "Language", "QString"}, {"Application", "CalendarWidth", "int"},
        {"Application", "CalendarInvertColors", "bool"},
        {"Sync", "AutoSynchronize", "bool"}, {"Sync", "AutoSynchronizeTime", "int"},
        {"Sync", "NtpServers", "QStringList"}, {"Sync", "CurrentNtpServer", "int"},
        {"Screensaver", "EnableScreensaver", "bool"},
    };
    // The key is the row name, so a failing row names its key at once.
    for (const auto& row : rows)
        QTest::newRow(row[1]) << row[0] << row[1] << row[2];

    // One document for every row.
    ZcSettingsDocument settings(ZcHourpaneWidget::instance());
    // The document is built once here, not per row: the rows only read the copy made below.
    settings.loadSettings();
    // Setting a geometry and adding one time-zone line makes Geometry, TimezoneName0 and
    // TimezoneValue0 exist in the file.
    settings.setWindowGeometry(QRect(1, 2, 700, 600));
    settings.clockOptions()->addTimezone({QStringLiteral("Home"), 5});
    // QFile::rename does not replace an existing file, so an old copy is removed first.
    QFile::remove(storedDocument());
    // Moving the file off the settings path keeps it from the cleanup that runs after each row.
    QVERIFY(QFile::rename(ZcDataFolder::settingsFile(), storedDocument()));
    // The line is removed only after the move, so the copy keeps it while the shared widget loses
    // it again.
    settings.clockOptions()->removeTimezone(0);
}

void TestSettingsDocument::storedTypes()
{
    QFETCH(QString, group);
    QFETCH(QString, key);
    QFETCH(QString, type);
    ZcXmlSerializer document(QStringLiteral("QuilletSettings"));
    // Loaded anew in each row from the copy in the home folder.
    QVERIFY(document.load(storedDocument(), true));
    document.beginGroup(group);
    // typeName gives the loaded QVariant's own type, so a bool written out as text would show here
    // as QString rather than bool.
    QCOMPARE(QString::fromLatin1(document.value(key).typeName()), type);
}

void TestSettingsDocument::untrustedValuesTakeDefaults()
{
    // Each value below has the wrong type, lies out of range, or names something that does not
    // exist; the document must take its default for each and not apply it.
    writeDocument([](ZcXmlSerializer& document) {
        // A zero-size rect must read back as no geometry at all.
        document.setValue(QStringLiteral("Geometry"), QRect(0, 0, 0, 0));
        document.beginGroup(QStringLiteral("Clock"));
        // ShowSeconds stored as the text yes, not a bool, must read as false.
        document.setValue(QStringLiteral("ShowSeconds"), QStringLiteral("yes"));
        document.setValue(QStringLiteral("DateFormat"), 7);
        document.setValue(QStringLiteral("AnimationEffect"), -1);
        // A volume of 4.5 and a NaN volume both read back as 0.0 below.
        document.setValue(QStringLiteral("TicTacVolume"), 4.5);
        document.setValue(QStringLiteral("CuckooVolume"), qQNaN());
        // A skin path climbing out of its folder is refused; the skin folder stays Skins.
        document.setValue(QStringLiteral("SkinPath"), QStringLiteral("../../etc"));
        document.setValue(QStringLiteral("Skin"), QStringLiteral("No such skin"));
        // A colour stored as a string, not a QColor, must leave the skin's font colour as it was,
        // compared with the value taken before loading.
        document.setValue(QStringLiteral("TimePrimaryColor"), QStringLiteral("#ff0000"));
        document.beginGroup(QStringLiteral("Timezones"));
        // A hundred million lines claimed are not read: no lines are taken.
        document.setValue(QStringLiteral("TimezonesCount"), 100000000);
        document.beginGroup(QStringLiteral("Alarms"));
        // The text false is not a bool either, so the option keeps the value it has without this
        // entry, which the check below expects to be true.
        document.setValue(QStringLiteral("ShowSkippedAlarms"), QStringLiteral("false"));
        document.beginGroup(QStringLiteral("Application"));
        // A width of 9999 is refused and falls back to 250.
        document.setValue(QStringLiteral("CalendarWidth"), 9999);
        document.setValue(QStringLiteral("Language"), QStringLiteral("Klingon"));
        document.beginGroup(QStringLiteral("Sync"));
        // Three entries make one host-and-port pair, a.example with 123, plus one host left
        // without a port, so one server row is expected; CurrentNtpServer 5 then points past it
        // and falls back to 0.
        document.setValue(QStringLiteral("NtpServers"), QStringList({"a.example", "123", "lonely.example"}));
        document.setValue(QStringLiteral("CurrentNtpServer"), 5);
    });
    ZcHourpaneSkin* skin = ZcSkinManager::instance()->skin(QStringLiteral("Default"), false);
    QVERIFY(skin);
    // The Default skin's font colour is taken before the document loads, to compare with
    // afterwards.
    const QColor before = skin->fontColor();
    ZcSettingsDocument settings(ZcHourpaneWidget::instance());
    settings.loadSettings();
    QVERIFY(!settings.windowGeometry().isValid());
    QVERIFY(!settings.clockOptions()->option(ZcClockOptions::ShowSeconds));
    QCOMPARE(settings.clockOptions()->dateFormatIndex(), 0);
    QCOMPARE(settings.clockOptions()->animationEffectIndex(), 0);
    QCOMPARE(settings.sounds()->ticTacVolume(), 0.0);
    QCOMPARE(settings.sounds()->cuckooVolume(), 0.0);
    QCOMPARE(settings.clockSkin()->skinFolder(), QStringLiteral("Skins"));
    QCOMPARE(settings.clockSkin()->skin(), QStringLiteral("Default"));
    // notRead keeps the skin name that could not be used, while the skin in use falls back to
    // Default on both the holder and the shared widget.
    QCOMPARE(settings.clockSkin()->notRead(), QStringLiteral("No such skin"));
    QCOMPARE(ZcHourpaneWidget::instance()->skinName(), QStringLiteral("Default"));
    QCOMPARE(skin->fontColor(), before);
    QCOMPARE(settings.clockOptions()->timezones().size(), 0);
    QVERIFY(settings.alarmOptions()->isShowSkippedAlarms());
    QCOMPARE(settings.calendarOptions()->width(), 250);
    QCOMPARE(settings.languages()->currentIndex(), 0);
    // A host without its port is dropped; an absent interval is raised to 1.
    QCOMPARE(settings.timeSync()->servers()->rowCount(), 1);
    QCOMPARE(settings.timeSync()->currentServer(), 0);
    QCOMPARE(settings.timeSync()->minutes(), 1);
}

void TestSettingsDocument::storedWindowPlace_data()
{
    // Each row is a stored place and whether loading should take it as the window geometry.
    QTest::addColumn<QRect>("place");
    QTest::addColumn<bool>("taken");
    // QRect(x, y, w, h) cannot build these rows: setCoords sets the corners directly, and QRect
    // derives width as right - left + 1, which for the far corners is 4,000,000,001, past INT_MAX.
    const auto corners = [](int left, int top, int right, int bottom) {
        QRect rect;
        rect.setCoords(left, top, right, bottom);
        return rect;
    };
    QTest::newRow("on a screen") << QRect(-1200, 40, 640, 480) << true;
    // The bound is inclusive: x at -16384 and a width and height of 16384 are still taken, while
    // 16385 is refused in the next two rows.
    QTest::newRow("largest") << QRect(-16384, 16384, 16384, 16384) << true;
    QTest::newRow("too wide") << QRect(0, 0, 16385, 480) << false;
    QTest::newRow("too far") << QRect(16385, 0, 640, 480) << false;
    QTest::newRow("far corners") << corners(-2000000000, -2000000000, 2000000000, 2000000000) << false;
    // Here width is (INT_MIN + 639) - INT_MIN + 1 = 640, an ordinary size, yet the left edge lies
    // far out of bounds.
    QTest::newRow("at the far left") << corners(INT_MIN, 0, INT_MIN + 639, 479) << false;
    // The right corner lies 4,000,000,000 to the left of the left one, so the derived width is
    // negative and also out of int range.
    QTest::newRow("reversed corners") << corners(2000000000, 0, -2000000000, 479) << false;
}

// A stored window place is taken only within bounds, whatever its corners.
void TestSettingsDocument::storedWindowPlace()
{
    QFETCH(QRect, place);
    QFETCH(bool, taken);
    // place is captured by reference; the lambda runs at once inside writeDocument, while the
    // fetched value is still in scope.
    writeDocument([&place](ZcXmlSerializer& document) { document.setValue(QStringLiteral("Geometry"), place); });
    ZcSettingsDocument settings(ZcHourpaneWidget::instance());
    settings.loadSettings();
    // A refused place reads back as a null QRect, not one clipped to the bound.
    QCOMPARE(settings.windowGeometry(), taken ? place : QRect());
}

void TestSettingsDocument::damagedDocumentStartsAsFirstRun()
{
    // The folder is made first so the file can be opened for writing.
    QVERIFY(ZcDataFolder::create());
    QFile file(ZcDataFolder::settingsFile());
    QVERIFY(file.open(QIODevice::WriteOnly));
    // A thousand repeated bytes that the serializer cannot load as a document.
    file.write(QByteArray(1000, '\x5a'));
    file.close();
    ZcSettingsDocument settings(ZcHourpaneWidget::instance());
    settings.loadSettings();
    QVERIFY(!settings.isLoading());
    // The unreadable file is kept aside under a path the document reports, and a file exists
    // there.
    QVERIFY(!settings.keptAsidePath().isEmpty());
    QVERIFY(QFile::exists(settings.keptAsidePath()));
    QCOMPARE(settings.timeSync()->servers()->rowCount(), 7);
    // The defaults are in force: seven servers, the first holding port 123 under Qt::UserRole.
    QCOMPARE(settings.timeSync()->servers()->item(0)->data(Qt::UserRole).toInt(), 123);
}

void TestSettingsDocument::listsOverTheirBoundKeepWhatFits_data()
{
    // current is the zero-based CurrentNtpServer stored; currentAfter is what it must read back
    // as.
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("currentAfter");
    QTest::newRow("current server among the first 64") << 40 << 40;
    // Index 64 is the 65th server, one past the 64 kept, so the current server falls back to 0.
    QTest::newRow("current server the 65th") << 64 << 0;
}

// 257 time-zone lines and 65 servers stored: the first 256 and 64 are kept,
// the document holds them from then on (so the next start has nothing to
// tell), and the holders take no more.
void TestSettingsDocument::listsOverTheirBoundKeepWhatFits()
{
    QFETCH(int, current);
    QFETCH(int, currentAfter);
    // The guard empties the shared widget's lines on every way out, including the early returns
    // below.
    const auto clearLines = qScopeGuard([] {
        ZcHourpaneSkinInstance* lines = ZcHourpaneWidget::instance()->skinInstance();
        while (lines->timezoneCount() > 0)
            lines->removeTimezoneAt(0);
    });
    writeDocument([current](ZcXmlSerializer& document) {
        document.beginGroup(QStringLiteral("Timezones"));
        // One line over the 256 that are kept.
        document.setValue(QStringLiteral("TimezonesCount"), 257);
        for (int i = 0; i < 257; ++i) {
            document.setValue(QStringLiteral("TimezoneName%1").arg(i), QStringLiteral("Zone %1").arg(i));
            // Values run 1 to 50 over and over; index 255 gets 1 + 255 % 50 = 6, which check
            // compares with the last kept line.
            document.setValue(QStringLiteral("TimezoneValue%1").arg(i), 1 + i % 50);
        }
        document.beginGroup(QStringLiteral("Sync"));
        QStringList servers;
        for (int i = 0; i < 65; ++i)
            servers << QStringLiteral("s%1.example").arg(i) << QStringLiteral("123");
        document.setValue(QStringLiteral("NtpServers"), servers);
        document.setValue(QStringLiteral("CurrentNtpServer"), current);
    });
    // Checks the holders and the file on disk alike: 256 lines, 64 servers ending at s63.example,
    // and 128 stored strings, twice 64.
    const auto check = [currentAfter](ZcSettingsDocument& settings) {
        const QList<ZsTimezoneEntry>& lines = settings.clockOptions()->timezones();
        QCOMPARE(lines.size(), 256);
        QCOMPARE(lines.last().toPair(), qMakePair(QStringLiteral("Zone 255"), 1 + 255 % 50));
        const QStandardItemModel* servers = settings.timeSync()->servers();
        QCOMPARE(servers->rowCount(), 64);
        QCOMPARE(servers->item(63)->text(), QStringLiteral("s63.example"));
        QCOMPARE(settings.timeSync()->currentServer(), currentAfter);
        QCOMPARE(stored(QStringLiteral("Timezones"), QStringLiteral("TimezonesCount")).toInt(), 256);
        QCOMPARE(stored(QStringLiteral("Sync"), QStringLiteral("NtpServers")).toStringList().size(), 128);
        QCOMPARE(stored(QStringLiteral("Sync"), QStringLiteral("CurrentNtpServer")).toInt(), currentAfter);
    };
    {
        ZcSettingsDocument settings(ZcHourpaneWidget::instance());
        settings.loadSettings();
        // Both flags are set on this first load, since the stored lists had to be cut.
        QVERIFY(settings.timezonesLeftOut());
        QVERIFY(settings.serversLeftOut());
        check(settings);
        // A failing QCOMPARE inside check returns only from the lambda, so the test has to stop
        // here itself.
        if (QTest::currentTestFailed())
            return;
        // A full list takes no more, and the document holds what it would read.
        QVERIFY(!settings.clockOptions()->addTimezone({QStringLiteral("One more"), 5}));
        QVERIFY(!settings.timeSync()->addServer(QStringLiteral("more.example"), 123));
        // An explicit save after the refused adds must leave the same cut-down content.
        settings.saveSettings();
        check(settings);
        if (QTest::currentTestFailed())
            return;
    }
    ZcSettingsDocument again(ZcHourpaneWidget::instance());
    again.loadSettings();
    // The file now holds lists within their bounds, so the next load cuts nothing and both flags
    // are clear.
    QVERIFY(!again.timezonesLeftOut());
    QVERIFY(!again.serversLeftOut());
    check(again);
}

// A document larger than its reader takes is not written: the old file stays
// byte for byte, the user is told, and the settings read back as they were.
void TestSettingsDocument::saveBeyondTheReadBoundKeepsTheFile()
{
    ZcSettingsDocument settings(ZcHourpaneWidget::instance());
    settings.loadSettings();
    // A real change first, so the file exists and its bytes can serve as the baseline.
    settings.timeSync()->setMinutes(45);
    QFile file(ZcDataFolder::settingsFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();

    // Built before the oversize change so it records the notice that change gives.
    ToldSaves saves;
    // 1.7 million characters: more than 4 MiB once streamed and written as text.
    QStandardItem* first = settings.timeSync()->servers()->item(0);
    // The first host is kept to be put back at the end.
    const QString host = first->text();
    // Changing the item's text is enough to start a save; no save call is made.
    first->setText(QString(1700000, QLatin1Char('n')));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
    file.close();
    QCOMPARE(saves.told, QStringList{ToldSaves::line(ZcSaveMonitor::SettingsStore, ZcDataFolder::settingsFile(),
                                                     "the document would be larger than the 4 MiB that can be read back")});
    {
        ZcSettingsDocument reread(ZcHourpaneWidget::instance());
        reread.loadSettings();
        // An empty kept-aside path shows the file still loads as a document and is not treated as
        // damaged.
        QVERIFY(reread.keptAsidePath().isEmpty());
        QCOMPARE(reread.timeSync()->minutes(), 45);
        QCOMPARE(reread.timeSync()->servers()->item(0)->text(), host);
    }
    // Back within the bound, it is written again.
    first->setText(host);
    // stored reads the disk, so finding the restored host there proves a new write took place.
    QCOMPARE(stored(QStringLiteral("Sync"), QStringLiteral("NtpServers")).toStringList().value(0), host);
    settings.timeSync()->setMinutes(1);
}

// The Clock page, built without a window: its boxes show the holders and change them.
void TestSettingsDocument::clockPageShowsAndChangesItsHolder()
{
    ZcSettingsDocument settings(ZcHourpaneWidget::instance());
    settings.loadSettings();
    ZcClockOptions* options = settings.clockOptions();
    // The starting value is taken so the test holds whatever ShowSeconds defaults to, and it is
    // put back below.
    const bool seconds = options->option(ZcClockOptions::ShowSeconds);
    ZcClockPage page(options, settings.clockSkin(), settings.sounds());
    Ui::ZcClockPage& form = *page.form();
    // The page builds nothing at construction; its form's widgets are used only after widget()
    // returns one.
    QVERIFY(!page.isBuilt());
    QVERIFY(page.widget());
    QCOMPARE(form.trayShowSecondsCheckBox->isChecked(), seconds);
    // Showing the holders' values in the form writes no file.
    QVERIFY(!QFile::exists(ZcDataFolder::settingsFile()));

    // toggle acts on the box as a user would: the holder follows and the change is written to the
    // file.
    form.trayShowSecondsCheckBox->toggle();
    QCOMPARE(options->option(ZcClockOptions::ShowSeconds), !seconds);
    QCOMPARE(stored(QStringLiteral("Clock"), QStringLiteral("ShowSeconds")).toBool(), !seconds);
    // The other way round, a holder change updates the box.
    options->setOption(ZcClockOptions::ShowSeconds, seconds);
    QCOMPARE(form.trayShowSecondsCheckBox->isChecked(), seconds);

    options->setOption(ZcClockOptions::ShowDate, false);
    // With ShowDate off, the date format box is disabled.
    QVERIFY(!form.trayDateFormatComboBox->isEnabled());
    // Choosing an effect in its combo box sets the holder's index.
    form.trayAnimationEffectComboBox->setCurrentIndex(4);
    QCOMPARE(options->animationEffectIndex(), 4);
    // The sounds holder and the cuckoo box follow each other in both directions.
    settings.sounds()->setCuckooOn(true);
    QVERIFY(form.playCuckooCheckBox->isChecked());
    form.playCuckooCheckBox->setChecked(false);
    QVERIFY(!settings.sounds()->isCuckooOn());
    options->setAnimationEffectIndex(0);
    options->setOption(ZcClockOptions::ShowDate, true);
}

// The Time-zones page follows the lines however they change, and acts on the chosen row.
void TestSettingsDocument::timezonesPageFollowsTheLines()
{
    ZcSettingsDocument settings(ZcHourpaneWidget::instance());
    settings.loadSettings();
    ZcClockOptions* options = settings.clockOptions();
    ZcTimezonesPage page(options);
    Ui::ZcTimezonesPage& form = *page.form();
    // Called to build the form; its actions and view are read only after it.
    page.widget();
    // With no lines there is no chosen row, so Remove is off.
    QVERIFY(!form.actionTimezoneRemove->isEnabled());
    options->addTimezone({QStringLiteral("Tokyo"), 70});
    options->addTimezone({QStringLiteral("Paris"), 30});
    QAbstractItemModel* lines = form.trayTimezonesTreeView->model();
    QCOMPARE(lines->rowCount(), 2);
    // The line added last becomes the view's current row, index 1.
    QCOMPARE(form.trayTimezonesTreeView->currentIndex().row(), 1);
    QVERIFY(form.actionTimezoneMoveUp->isEnabled());
    // Move Up acts on that row, putting Paris first in the holder and, through the save, in the
    // file.
    form.actionTimezoneMoveUp->trigger();
    QCOMPARE(options->timezones().at(0).label, QStringLiteral("Paris"));
    QCOMPARE(stored(QStringLiteral("Timezones"), QStringLiteral("TimezoneName0")).toString(), QStringLiteral("Paris"));
    // Remove acts on the current row as well, leaving one line in both the holder and the view's
    // model.
    form.actionTimezoneRemove->trigger();
    QCOMPARE(options->timezones().size(), 1);
    QCOMPARE(lines->rowCount(), 1);
    // A fold is kept for the next save, and not saved alone.
    form.timezonesSettingsGroupBox->setCollapsed(true);
    QVERIFY(options->isTimezonesCollapsed());
    QVERIFY(!stored(QStringLiteral("Timezones"), QStringLiteral("TimezonesSettingsCollapsed")).toBool());
    // The remaining line is removed so the shared widget carries none into later tests.
    options->removeTimezone(0);
}

QTEST_MAIN(TestSettingsDocument)
#include "tst_settingsdocument.moc"
