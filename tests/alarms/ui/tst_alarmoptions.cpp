/*
 * Checks ZcAlarmOptions on its own, then ZcAlarmsWidget built on options set up beforehand. The
 * set* calls act as a restore of saved settings: they emit changed at once but apply reminders to
 * the alarms only after a short wait. The change* calls and the two actions act at once and emit
 * saveSettings only when a value really changes. The disable and show-skipped values go through to
 * ZcAlarmManager, and the page both writes into the options and follows changes made to them
 * elsewhere.
 */
#include "alarmuitest.h"
#include "registeralarmkinds.h"
#include "zcalarminstance.h"
#include "zcalarmmanager.h"
#include "zcalarmoptions.h"
#include "zcalarmswidget.h"
#include "zcgroupbox.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtCrypto>
#include <QtTest>

// The alarm options without the Alarms page, and the page on given options.
class TestAlarmOptions : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void restoreHoldsSubReminders();
    void userChangesActAtOnce();
    void disableAndSkippedReachManager();
    void pageShowsGivenOptions();

private:
    // Kept alive with the test object, so QCA stays initialised through every test of the run.
    QCA::Initializer m_crypto;
};

void TestAlarmOptions::initTestCase()
{
    QVERIFY(startAlarmUiTest());
    registerAlarmKinds(ZcAlarmManager::instance());
}

void TestAlarmOptions::init()
{
    // Each test starts with no alarms, alarms enabled and skipped alarms shown.
    // disableAndSkippedReachManager changes both manager flags, and its own first checks expect
    // show-skipped on.
    removeAllAlarms();
    ZcAlarmManager::instance()->setAlarmsEnabled(true);
    ZcAlarmManager::instance()->setShowSkipped(true);
}

void TestAlarmOptions::restoreHoldsSubReminders()
{
    ZcAlarmInstance* event = addDefaultAlarm(QStringLiteral("E"), ZaAlarm::Event);
    ZcAlarmInstance* birthday = addDefaultAlarm(QStringLiteral("B"), ZaAlarm::Birthday);
    ZcAlarmOptions options;
    // Counts changed signals: each restore below must emit one even though it does not touch the
    // alarms yet.
    QSignalSpy changes(&options, &ZcAlarmOptions::changed);

    // A settings load: reminding is restored before its minutes.
    options.setEventRemind(true);
    options.setEventRemindMinutes(10);
    options.setBirthdayRemindTwoDays(true);
    QVERIFY(reminderMinutes(event).isEmpty());
    QVERIFY(reminderMinutes(birthday).isEmpty());
    // Three restores give three signals, yet neither alarm has a reminder: applying them waits for
    // the event loop.
    QCOMPARE(changes.count(), 3);
    // The wait lets the deferred application run once, after all three values are in.
    QTest::qWait(10);
    // Applied once with the restored minutes, never with the default 5.
    QCOMPARE(reminderMinutes(event), QList<int>{10});
    // 2880 minutes is two days, 2 × 24 × 60.
    QCOMPARE(reminderMinutes(birthday), QList<int>{2880});

    // Restoring the same state again leaves the sub-reminders alone, even
    // where they differ from the options.
    event->addReminder(30);
    // 20160 minutes is two weeks, 14 × 1440. It is added by hand, so the restore below meets a
    // reminder the options do not claim.
    birthday->addReminder(20160);
    options.setEventRemind(true);
    options.setEventRemindMinutes(10);
    options.setBirthdayRemindTwoWeeks(false);
    options.setBirthdayRemindTwoDays(true);
    QTest::qWait(10);
    // The reminders added by hand stay, even with two-weeks restored as false: an unchanged
    // restore applies nothing.
    QCOMPARE(reminderMinutes(event), (QList<int>{10, 30}));
    QCOMPARE(reminderMinutes(birthday), (QList<int>{2880, 20160}));

    // A restore that switches reminding off removes them.
    options.setEventRemind(false);
    // Switching off is deferred too: right after the call both event reminders are still there.
    QCOMPARE(reminderMinutes(event), (QList<int>{10, 30}));
    QTest::qWait(10);
    QVERIFY(reminderMinutes(event).isEmpty());
}

void TestAlarmOptions::userChangesActAtOnce()
{
    ZcAlarmInstance* event = addDefaultAlarm(QStringLiteral("E"), ZaAlarm::Event);
    ZcAlarmInstance* birthday = addDefaultAlarm(QStringLiteral("B"), ZaAlarm::Birthday);
    ZcAlarmOptions options;
    // saveSettings is counted here, not changed: each user change that alters a value emits it
    // once.
    QSignalSpy saves(&options, &ZcAlarmOptions::saveSettings);

    options.changeEventRemind(true);
    QCOMPARE(reminderMinutes(event), QList<int>{5});
    options.changeEventRemindMinutes(99);
    // 99 is clamped to 60. The event then holds both the earlier 5 and the new 60.
    QCOMPARE(options.eventRemindMinutes(), 60);
    QCOMPARE(reminderMinutes(event), (QList<int>{5, 60}));
    options.changeBirthdayRemindTwoWeeks(true);
    QCOMPARE(reminderMinutes(birthday), QList<int>{20160});
    options.changeBirthdayRemindTwoDays(true);
    QCOMPARE(reminderMinutes(birthday), (QList<int>{2880, 20160}));
    options.changeEventRemind(false);
    QVERIFY(reminderMinutes(event).isEmpty());
    // Five change calls, each altering a value, give five saves.
    QCOMPARE(saves.count(), 5);
    // No change, no save.
    options.changeBirthdayRemindTwoDays(true);
    options.changeEventRemindMinutes(60);
    // Repeating the present values leaves the count at five.
    QCOMPARE(saves.count(), 5);

    // Collapsing the page's group is saved when the user does it, not when restored.
    options.setAlarmSettingsCollapsed(true);
    // Collapsing through set* is a restore and emits no save; the same change made by the user
    // goes from 5 to 6.
    QCOMPARE(saves.count(), 5);
    options.changeAlarmSettingsCollapsed(false);
    QVERIFY(!options.isAlarmSettingsCollapsed());
    QCOMPARE(saves.count(), 6);
}

void TestAlarmOptions::disableAndSkippedReachManager()
{
    ZcAlarmManager* manager = ZcAlarmManager::instance();
    ZcAlarmOptions options;
    QAction* disable = options.disableAlarmsAction();
    QAction* skipped = options.showSkippedAlarmsAction();
    QCOMPARE(disable->objectName(), QStringLiteral("actionDisableAlarms"));
    QCOMPARE(disable->text(), QStringLiteral("Disable alarms"));
    QCOMPARE(skipped->objectName(), QStringLiteral("actionShowSkippedAlarms"));
    QCOMPARE(skipped->text(), QStringLiteral("Show skipped alarms"));
    QVERIFY(options.isShowSkippedAlarms()); // as the manager has it from its start
    QVERIFY(skipped->isChecked());
    QSignalSpy saves(&options, &ZcAlarmOptions::saveSettings);

    // Disabling reaches the manager at once, checks the disable action, greys the show-skipped
    // action and counts as one save.
    options.setAlarmsDisabled(true);
    QVERIFY(!manager->alarmsEnabled());
    QVERIFY(disable->isChecked());
    QVERIFY(!skipped->isEnabled());
    QCOMPARE(saves.count(), 1);
    disable->trigger();
    QVERIFY(manager->alarmsEnabled());
    QVERIFY(!options.isAlarmsDisabled());
    QVERIFY(skipped->isEnabled());

    // Restored off while the manager still shows them: the manager follows.
    skipped->trigger();
    // The manager is set back on behind the options' back. Restoring the options' own false value
    // still brings the manager into line.
    manager->setShowSkipped(true);
    options.setShowSkippedAlarms(false);
    QVERIFY(!manager->showSkipped());
    skipped->trigger();
    QVERIFY(manager->showSkipped());
    QVERIFY(options.isShowSkippedAlarms());
    // Four saves in all since the spy began, the first from setAlarmsDisabled.
    QCOMPARE(saves.count(), 4);
}

void TestAlarmOptions::pageShowsGivenOptions()
{
    ZcAlarmInstance* birthday = addDefaultAlarm(QStringLiteral("B"), ZaAlarm::Birthday);
    ZcAlarmOptions options;
    options.setAlarmsDisabled(true);
    options.setEventRemind(true);
    options.setEventRemindMinutes(12);
    // Restored before any page exists; the wait lets the deferred reminders finish first.
    QTest::qWait(10);
    {
        // The page lives only in this block, so the last check runs on options whose page is gone.
        ZcAlarmsWidget page(&options);
        QCOMPARE(page.options(), &options);
        auto child = [&page](const char* name) { return page.findChild<QWidget*>(QLatin1String(name)); };
        auto* disable = qobject_cast<QCheckBox*>(child("disableAlarmsCheckBox"));
        auto* twoWeeks = qobject_cast<QCheckBox*>(child("birthdayTwoWeeksCheckBox"));
        auto* minutes = qobject_cast<QSpinBox*>(child("eventsRemindMinutesSpinBox"));
        QVERIFY(disable->isChecked());
        QVERIFY(qobject_cast<QCheckBox*>(child("eventsRemindCheckBox"))->isChecked());
        QCOMPARE(minutes->value(), 12);
        // With alarms disabled, the events group is greyed out.
        QVERIFY(!child("eventsGroupBox")->isEnabled());

        QSignalSpy pageSaves(&page, &ZcAlarmsWidget::saveSettings);
        disable->click();
        QVERIFY(!options.isAlarmsDisabled());
        QVERIFY(ZcAlarmManager::instance()->alarmsEnabled());
        QVERIFY(child("eventsGroupBox")->isEnabled());
        twoWeeks->click();
        QCOMPARE(reminderMinutes(birthday), QList<int>{20160});
        minutes->setValue(20);
        QCOMPARE(options.eventRemindMinutes(), 20);
        // Three edits on the page, three saves from the page's own saveSettings.
        QCOMPARE(pageSaves.count(), 3);

        // Changes made elsewhere show on the page.
        options.disableAlarmsAction()->trigger();
        QVERIFY(disable->isChecked());
        QVERIFY(!child("birthdaysGroupBox")->isEnabled());
        options.changeBirthdayRemindTwoWeeks(false);
        QVERIFY(!twoWeeks->isChecked());
        options.setAlarmSettingsCollapsed(true);
        QVERIFY(qobject_cast<ZcGroupBox*>(child("alarmsSettingsGroupBox"))->isCollapsed());
        // Two more saves, from the action and the birthday change; the collapsed restore adds
        // none.
        QCOMPARE(pageSaves.count(), 5);
    }
    // The options outlive the page and still act.
    options.changeAlarmsDisabled(false);
    // Re-enabling after the page is destroyed still reaches the manager.
    QVERIFY(ZcAlarmManager::instance()->alarmsEnabled());
}

QTEST_MAIN(TestAlarmOptions)
#include "tst_alarmoptions.moc"
