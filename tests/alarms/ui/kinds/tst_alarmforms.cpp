/*
 * Checks that each alarm kind's options form, created from a type number, loads a kind's values
 * into its editors and stores them into a fresh copy whose serialized bytes match the original
 * exactly. The helper encodes a kind inside an Alarm group, and those bytes are what every
 * comparison uses. The other tests drive single editors (a month change clamping the day, a
 * language change relabelling weekday names) and check the factory's bounds and which kinds have
 * icons.
 */
#include "../../testalarmkit.h"
#include "alarmoptions.h"
#include "registeralarmkinds.h"
#include "testsupport.h"
#include "zaalarm.h"
#include "zaalarmform.h"
#include "zcalarmmanager.h"
#include "zcxmlserializer.h"

#include <QComboBox>
#include <QSpinBox>
#include <QtTest>

#include <memory>

namespace {

// The kind's stored document, plain.
QByteArray stored(ZaAlarm* kind)
{
    ZcXmlSerializer document(QStringLiteral("AlarmData"));
    document.beginGroup(QStringLiteral("Alarm"));
    kind->serialize(&document);
    QByteArray bytes;
    document.encode(bytes, false);
    return bytes;
}

}

// The options forms: built on demand, they carry a kind's values through
// their editors and back without changing a stored byte.
class TestAlarmForms : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void roundTrip_data();
    void roundTrip();
    void editedValuesReachTheKind();
    void iconsAndUnknownType();
    void dayNamesFollowTheLanguage();
};

void TestAlarmForms::initTestCase()
{
    TestSupport::initResources();
    // Descriptions are compared as English text, such as 10:00 AM below, so the default locale is
    // fixed before any form is built.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    registerAlarmKinds(ZcAlarmManager::instance());
}

void TestAlarmForms::roundTrip_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("options");

    // Rows sit near their editors' edges (minute 59, day 31, a step of 99, 99999 minutes, a
    // two-line description), so any value an editor clamps or trims would change the stored bytes.
    QTest::newRow("once") << 1 << "Date=2011-05-10;Time=08:00:30;AutoDelete=true";
    QTest::newRow("hourly") << 2 << "MinutesAfter=59;LimitTime=true;BeginTime=09:00;EndTime=17:00";
    QTest::newRow("daily") << 3 << "Time=07:00;WeekButton1=true;WeekButton7=true";
    QTest::newRow("weekly") << 4 << "Time=10:00;DayOfWeek=6";
    QTest::newRow("monthly") << 5 << "Time=09:00;DayOfMonth=31";
    QTest::newRow("yearly, leap day") << 6 << "Time=10:00;Day=29;Month=1";
    QTest::newRow("periodic") << 7 << "Step=99;LimitTime=false;BeginTime=07:00;EndTime=22:00";
    QTest::newRow("event") << 8 << "Date=2026-05-04;Time=09:30;Description=Bring the card\nand the cake";
    QTest::newRow("reminder") << 9 << "Minutes=99999;Description=Tea;StartDateTime=2011-05-10T10:00:00;Processed=true";
    QTest::newRow("birthday") << 10 << "Date=1969-12-24;Email=someone@example.com";
}

void TestAlarmForms::roundTrip()
{
    QFETCH(int, type);
    QFETCH(QString, options);

    std::unique_ptr<ZaAlarm> kind(ZcAlarmManager::instance()->alarmPrototype(type)->clone());
    kind->setDefaults();
    QString error;
    QVERIFY2(applyAlarmOptions(kind.get(), parseOptions(options), &error), qPrintable(error));
    const QByteArray before = stored(kind.get());

    std::unique_ptr<ZaAlarmForm> form(ZaAlarmForm::create(type));
    QVERIFY(form);
    form->load(kind.get());
    // The target is a bare clone with no setDefaults, so every value in its stored bytes must come
    // from the form's store.
    std::unique_ptr<ZaAlarm> back(ZcAlarmManager::instance()->alarmPrototype(type)->clone());
    form->store(back.get());
    // The reminder's start and state are not on its form.
    if (type == ZaAlarm::Reminder) {
        // Without these two copies the row whose type equals ZaAlarm::Reminder would differ in its
        // start time and processed flag, which no editor sets.
        back->setData(QStringLiteral("date-time"), kind->data(QStringLiteral("date-time")));
        back->setData(QStringLiteral("processed"), kind->data(QStringLiteral("processed")));
    }
    QCOMPARE(stored(back.get()), before);
}

void TestAlarmForms::editedValuesReachTheKind()
{
    std::unique_ptr<ZaAlarm> yearly(ZcAlarmManager::instance()->alarmPrototype(ZaAlarm::AnnualyAlarm)->clone());
    QVERIFY(applyAlarmOptions(yearly.get(), {{"Time", "10:00"}, {"Day", "31"}, {"Month", "0"}}));
    std::unique_ptr<ZaAlarmForm> form(ZaAlarmForm::create(ZaAlarm::AnnualyAlarm));
    form->load(yearly.get());
    // February: the day's limit follows the month.
    form->findChild<QComboBox*>()->setCurrentIndex(1);
    // The kind was loaded with day 31; picking the second month entry clamps the spin box to 29,
    // and the stored description then reads Day: 29 with Month: February.
    QCOMPARE(form->findChild<QSpinBox*>()->value(), 29);
    form->store(yearly.get());
    QCOMPARE(yearly->description(), QStringLiteral("Time: 10:00 AM Day: 29 Month: February"));
}

void TestAlarmForms::iconsAndUnknownType()
{
    for (int type = ZaAlarm::OnceAlarm; type <= ZaAlarm::Birthday; ++type) {
        std::unique_ptr<ZaAlarm> kind(ZcAlarmManager::instance()->alarmPrototype(type)->clone());
        const bool hasIcon = type >= ZaAlarm::Event;
        QCOMPARE(!kind->icon().isNull(), hasIcon);
    }
    // 0 and 11 lie just outside the 1 to 10 used by the round-trip rows, and the factory returns
    // null for both.
    QVERIFY(!ZaAlarmForm::create(0));
    QVERIFY(!ZaAlarmForm::create(11));
}

void TestAlarmForms::dayNamesFollowTheLanguage()
{
    std::unique_ptr<ZaAlarm> weekly(ZcAlarmManager::instance()->alarmPrototype(ZaAlarm::WeeklyAlarm)->clone());
    QVERIFY(applyAlarmOptions(weekly.get(), {{"DayOfWeek", "6"}}));
    std::unique_ptr<ZaAlarmForm> form(ZaAlarmForm::create(ZaAlarm::WeeklyAlarm));
    form->load(weekly.get());
    // German is the default only while the LanguageChange event is delivered, so the combo box
    // relabels then; the description stored later under English still ends in Sunday, so
    // relabelling kept the selected day.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(form.get(), &change);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QCOMPARE(form->findChild<QComboBox*>()->currentText(), QStringLiteral("Sonntag"));
    form->store(weekly.get());
    QVERIFY(weekly->description().endsWith(QStringLiteral("Sunday")));
}

QTEST_MAIN(TestAlarmForms)
#include "tst_alarmforms.moc"
