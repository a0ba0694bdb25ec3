// The calendar popup lists the alarm manager's upcoming alarms and next
// birthday through the source that the program hands down to every popup.
#include "registeralarmkinds.h"
#include "testsupport.h"
#include "zcalarmmanager.h"
#include "zcalarmmanagercalendarsource.h"
#include "zcbirthday.h"
#include "zccalendarwidget.h"
#include "zconcealarm.h"
#include "zctimesource.h"

#include <QLabel>
#include <QLocale>
#include <QtTest>

class TestCalendarAlarms : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void popupListsTheManagersAlarms();
};

void TestCalendarAlarms::initTestCase()
{
    TestSupport::initResources();
    // The UK English locale makes dates print day first, so 2 March 2024 shows as 02/03/2024, the
    // form the label checks below expect.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    QVERIFY(TestSupport::openDatabase(QStringLiteral("calendar.data")));
    // The alarm kinds are registered with the manager once, before any test creates alarms of
    // them.
    registerAlarmKinds(ZcAlarmManager::instance());
}

void TestCalendarAlarms::popupListsTheManagersAlarms()
{
    // With the clock fixed at 1 March 2024 10:00, the dentist alarm falls on the next day, and
    // Ann's next birthday is 15 March 2024, when she turns 2024 − 1980 = 44.
    ZcTimeSource::setFixed(QDateTime(QDate(2024, 3, 1), QTime(10, 0)));
    ZcAlarmManager* manager = ZcAlarmManager::instance();
    ZcOnceAlarm dentist;
    dentist.setDefaults();
    dentist.setDate(QDate(2024, 3, 2));
    dentist.setTime(QTime(9, 30));
    manager->setAlarm(manager->createAlarm(QStringLiteral("Dentist"), ZaAlarm::OnceAlarm), &dentist);
    ZcBirthday ann;
    ann.setDefaults();
    ann.setDate(QDate(1980, 3, 15));
    manager->setAlarm(manager->createAlarm(QStringLiteral("Ann"), ZaAlarm::Birthday), &ann);

    ZcAlarmManagerCalendarSource source;
    // The popup is built only after the source is set as the default, and the default is cleared
    // afterwards because the source is a local that ends with this test.
    ZcCalendarWidget::setDefaultAlarmSource(&source);
    ZcCalendarWidget popup;
    popup.updateUpcomingAlarms();
    popup.updateNextBirthday();
    ZcCalendarWidget::setDefaultAlarmSource(nullptr);

    const QString alarms = popup.findChild<QLabel*>(QStringLiteral("upcomingAlarmsLabel"))->text();
    // Each label's text goes into the failure message, so a mismatch shows the actual HTML.
    QVERIFY2(alarms.contains("<b>02/03/2024 09:30</b>") && alarms.contains("Dentist</td>"), qPrintable(alarms));
    const QString birthdays = popup.findChild<QLabel*>(QStringLiteral("nextBirthdayLabel"))->text();
    QVERIFY2(birthdays.contains("<b>15/03/2024</b></td><td><b>(44 yrs.)</b>") && birthdays.contains("Ann</td>"),
             qPrintable(birthdays));
}

QTEST_MAIN(TestCalendarAlarms)
#include "tst_calendaralarms.moc"
