// The main settings document and the pages, without a settings window: each
// holder's change is saved, a page shows its holder and changes it.
#include "testsupport.h"
#include "zcalarmoptions.h"
#include "zcapplicationoptions.h"
#include "zccalendaroptions.h"
#include "zcclockoptions.h"
#include "zcclockpage.h"
#include "zcclockpageform.h"
#include "zcclocksounds.h"
#include "zcdatafolder.h"
#include "zcgroupbox.h"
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
#include <QStandardItemModel>
#include <QtCrypto>
#include <QtTest>

#include <functional>

namespace {

using Change = std::function<void(ZcSettingsDocument&)>;

// The value stored under group/key, or an invalid one.
QVariant stored(const QString& group, const QString& key)
{
    ZcXmlSerializer document(QStringLiteral("QuilletSettings"));
    if (!document.load(ZcDataFolder::settingsFile(), true))
        return QVariant();
    document.beginGroup(group);
    return document.value(key);
}

}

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
    void clockPageShowsAndChangesItsHolder();
    void timezonesPageFollowsTheLines();

private:
    QCA::Initializer m_crypto;
};

void TestSettingsDocument::initTestCase()
{
    ZcTimeZone::initializeTimeZones();
    QDir::setCurrent(TestSupport::binDir());
    ZcSkinManager::instance()->setRootFolder(QStringLiteral("Skins"));
    ZcHourpaneWidget::instance()->setSkin(QStringLiteral("Default"));
}

void TestSettingsDocument::cleanup()
{
    QFile::remove(ZcDataFolder::settingsFile());
}

void TestSettingsDocument::firstRunWritesNothingUntilAChange()
{
    ZcSettingsDocument settings(ZcHourpaneWidget::instance());
    QVERIFY(settings.isLoading());
    settings.loadSettings();
    QVERIFY(!settings.isLoading());
    QVERIFY(settings.keptAsidePath().isEmpty());
    QCOMPARE(settings.timeSync()->servers()->rowCount(), 7);
    QVERIFY(!QFile::exists(ZcDataFolder::settingsFile()));
    // No window, no place of one.
    settings.clockOptions()->setOption(ZcClockOptions::ShowSeconds, !settings.clockOptions()->option(ZcClockOptions::ShowSeconds));
    QVERIFY(QFile::exists(ZcDataFolder::settingsFile()));
    QVERIFY(!stored(QStringLiteral("Default"), QStringLiteral("Geometry")).isValid());
}

// Whatever changes a holder, the document saves at once: no window relays it.
void TestSettingsDocument::holderChangeIsSaved_data()
{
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
        ZcSettingsDocument settings(ZcHourpaneWidget::instance());
        settings.loadSettings();
        QVERIFY(!QFile::exists(ZcDataFolder::settingsFile()));
        change(settings);
        QVERIFY(QFile::exists(ZcDataFolder::settingsFile()));
        if (value.isValid())
            QCOMPARE(stored(group, key), value);
        else
            QCOMPARE(stored(group, key).toStringList().value(0), QStringLiteral("renamed.example"));
        // Back to English for the next row.
        settings.languages()->setCurrentIndex(0);
        settings.screensaverOptions()->setEnabled(false);
    }
    ZcHourpaneSkinInstance* lines = ZcHourpaneWidget::instance()->skinInstance();
    while (lines->timezoneCount() > 0)
        lines->removeTimezoneAt(0);
}

// A document read at start gives its holders the stored values.
void TestSettingsDocument::readBackIntoANewDocument()
{
    {
        ZcSettingsDocument settings(ZcHourpaneWidget::instance());
        settings.loadSettings();
        settings.setWindowGeometry(QRect(10, 20, 700, 600));
        settings.calendarOptions()->setColorsInverted(true);
        settings.timeSync()->setAutomatic(true);
    }
    ZcSettingsDocument settings(ZcHourpaneWidget::instance());
    settings.loadSettings();
    QCOMPARE(settings.windowGeometry(), QRect(10, 20, 700, 600));
    QVERIFY(settings.calendarOptions()->colorsInverted());
    QVERIFY(settings.timeSync()->isAutomatic());
    settings.timeSync()->setAutomatic(false);
}

// The Clock page, built without a window: its boxes show the holders and change them.
void TestSettingsDocument::clockPageShowsAndChangesItsHolder()
{
    ZcSettingsDocument settings(ZcHourpaneWidget::instance());
    settings.loadSettings();
    ZcClockOptions* options = settings.clockOptions();
    const bool seconds = options->option(ZcClockOptions::ShowSeconds);
    Ui::ZcClockPage form;
    ZcClockPage page(&form, options, settings.clockSkin(), settings.sounds());
    QVERIFY(!page.isBuilt());
    QVERIFY(page.widget());
    QCOMPARE(form.trayShowSecondsCheckBox->isChecked(), seconds);
    QVERIFY(!QFile::exists(ZcDataFolder::settingsFile()));

    form.trayShowSecondsCheckBox->toggle();
    QCOMPARE(options->option(ZcClockOptions::ShowSeconds), !seconds);
    QCOMPARE(stored(QStringLiteral("Clock"), QStringLiteral("ShowSeconds")).toBool(), !seconds);
    options->setOption(ZcClockOptions::ShowSeconds, seconds);
    QCOMPARE(form.trayShowSecondsCheckBox->isChecked(), seconds);

    options->setOption(ZcClockOptions::ShowDate, false);
    QVERIFY(!form.trayDateFormatComboBox->isEnabled());
    form.trayAnimationEffectComboBox->setCurrentIndex(4);
    QCOMPARE(options->animationEffectIndex(), 4);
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
    Ui::ZcTimezonesPage form;
    ZcTimezonesPage page(&form, options);
    page.widget();
    QVERIFY(!form.actionTimezoneRemove->isEnabled());
    options->addTimezone({QStringLiteral("Tokyo"), 70});
    options->addTimezone({QStringLiteral("Paris"), 30});
    QAbstractItemModel* lines = form.trayTimezonesTreeView->model();
    QCOMPARE(lines->rowCount(), 2);
    QCOMPARE(form.trayTimezonesTreeView->currentIndex().row(), 1);
    QVERIFY(form.actionTimezoneMoveUp->isEnabled());
    form.actionTimezoneMoveUp->trigger();
    QCOMPARE(options->timezones().at(0).label, QStringLiteral("Paris"));
    QCOMPARE(stored(QStringLiteral("Timezones"), QStringLiteral("TimezoneName0")).toString(), QStringLiteral("Paris"));
    form.actionTimezoneRemove->trigger();
    QCOMPARE(options->timezones().size(), 1);
    QCOMPARE(lines->rowCount(), 1);
    // A fold is kept for the next save, and not saved alone.
    form.timezonesSettingsGroupBox->setCollapsed(true);
    QVERIFY(options->isTimezonesCollapsed());
    QVERIFY(!stored(QStringLiteral("Timezones"), QStringLiteral("TimezonesSettingsCollapsed")).toBool());
    options->removeTimezone(0);
}

QTEST_MAIN(TestSettingsDocument)
#include "tst_settingsdocument.moc"
