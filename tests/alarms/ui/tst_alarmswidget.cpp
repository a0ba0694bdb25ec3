/*
 * Drives the alarms page widget through its named actions, checkboxes, spin boxes and tabs, and
 * checks the results in the alarm manager singleton, in each tab's tree model and view, and in the
 * saveSettings signal. Dialogs that an action opens are answered by answerDialog or
 * TestSupport::answerModal, so each answer has to be queued before the action is triggered. Before
 * every test, init clears all alarms and fixes the clock to m_now, so rows, reminder minutes and
 * next-alarm texts come out the same on each run. Settings reach the page in two ways: through
 * page.options() setters, as restored values, or through clicks on its widgets. The tests compare
 * how the two paths touch existing reminders and how often each one saves.
 */
#include "avatars/avatarserver.h"
#include "avatars/mouse.h"
#include "../testalarmkit.h"
#include "alarmuitest.h"
#include "modalanswer.h"
#include "registeralarmkinds.h"
#include "testsupport.h"
#include "zaalarmtreemodel.h"
#include "zcalarminstance.h"
#include "zcalarmmanager.h"
#include "zcalarmsettingsdialog.h"
#include "zcalarmoptions.h"
#include "zcalarmswidget.h"
#include "zcalarmtreeview.h"
#include "zcbirthdayform.h"
#include "zcgravatarframe.h"
#include "zcgroupbox.h"
#include "zctimesource.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QTest>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QtCrypto>
#include <QtTest>

#include <algorithm>

// Qt Test fixture: each private slot runs as a test function, initTestCase runs once before all of
// them and init runs before each one.
class TestAlarmsWidget : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void actionsFollowRows();
    void tabsSwapToolBar();
    void addEventWithReminder();
    void remindOption();
    void addBirthdayReminders();
    void disableAlarms();
    void restoreSettings();
    void restoreKeepsSubReminders();
    void nullChangeRefreshesAll();
    void quickActions();
    void addedKindPicksTab();
    void birthdayAvatarLookedUp();
    // Qt Test runs nextAlarmShowsWhole once for each row that this function adds.
    void nextAlarmShowsWhole_data();
    void nextAlarmShowsWhole();

private:
    // The next alarm dialog gets `name` (and `type` when not 0) and OK.
    void answerDialog(const QString& name, int type = 0);
    // Shorthand for addDefaultAlarm from the shared kit; findAlarm can look the instance up by
    // name afterwards.
    ZcAlarmInstance* add(const QString& name, int type) { return addDefaultAlarm(name, type); }
    // Looks the action up by objectName among the page's children; findChild returns nullptr if no
    // child has that name.
    QAction* action(ZcAlarmsWidget& page, const char* name) { return page.findChild<QAction*>(QLatin1String(name)); }
    template <typename T> T* child(ZcAlarmsWidget& page, const char* name) { return page.findChild<T*>(QLatin1String(name)); }

    // QCA needs an Initializer alive while it is used; as a member it spans every test of the
    // fixture.
    QCA::Initializer m_crypto;
    // Fixed clock that init applies through ZcTimeSource::setFixed, so times derived from "now"
    // don't drift between runs.
    QDateTime m_now = QDateTime(QDate(2024, 4, 20), QTime(12, 0));
};

void TestAlarmsWidget::initTestCase()
{
    // If this fails, Qt Test runs none of the fixture's tests.
    QVERIFY(startAlarmUiTest());
    registerAlarmKinds(ZcAlarmManager::instance());
    // Registered once for the whole run, because the manager is a singleton shared by every test.
    for (int type : {ZaTask::PopupBoxTask, ZaTask::PlaySoundTask})
        ZcAlarmManager::instance()->registerTaskPrototype(new TestTask(type));
}

void TestAlarmsWidget::init()
{
    // Each test starts from an empty manager with alarms enabled and skipped alarms shown, since
    // disableAlarms and restoreSettings flip those flags on the shared singleton.
    removeAllAlarms();
    ZcAlarmManager* manager = ZcAlarmManager::instance();
    manager->setAlarmsEnabled(true);
    manager->setShowSkipped(true);
    ZcTimeSource::setFixed(m_now);
}

void TestAlarmsWidget::answerDialog(const QString& name, int type)
{
    // The answer is set up before the action that opens the dialog; with type 0 the dialog keeps
    // the kind it opened with.
    TestSupport::answerModal<ZcAlarmSettingsDialog>([name, type](ZcAlarmSettingsDialog* dialog) {
        if (type)
            dialog->selectAlarmType(type);
        dialog->alarmNameLineEdit()->setText(name);
        dialog->findChild<QPushButton*>(QStringLiteral("okPushButton"))->click();
    });
}

void TestAlarmsWidget::actionsFollowRows()
{
    ZcAlarmsWidget page;
    // With no rows nothing is selected, so both row actions start disabled.
    QVERIFY(!action(page, "actionAlarmRemove")->isEnabled());
    QVERIFY(!action(page, "actionAlarmSettings")->isEnabled());

    answerDialog(QStringLiteral("Wake"));
    action(page, "actionAlarmAdd")->trigger();
    ZcAlarmInstance* wake = ZcAlarmManager::instance()->findAlarm(QStringLiteral("Wake"));
    QVERIFY(wake);
    // The new alarm becomes the current row of the Alarms tab, and that is what enables the row
    // actions.
    QCOMPARE(ZaAlarmTreeModel::instanceAt(page.view(ZcAlarmsWidget::AlarmsTab)->currentIndex()), wake);
    QVERIFY(action(page, "actionAlarmRemove")->isEnabled());
    QVERIFY(action(page, "actionAlarmSettings")->isEnabled());

    add(QStringLiteral("Able"), ZaAlarm::DailyAlarm);
    // Wake is made current again, so the test sees where the selection lands after a removal: on
    // row 0, which now holds Able.
    page.view(ZcAlarmsWidget::AlarmsTab)->setCurrentIndex(page.model(ZcAlarmsWidget::AlarmsTab)->indexOfAlarm(wake));
    action(page, "actionAlarmRemove")->trigger();
    QCOMPARE(page.view(ZcAlarmsWidget::AlarmsTab)->currentIndex().row(), 0);
    QVERIFY(action(page, "actionAlarmRemove")->isEnabled());
    action(page, "actionAlarmRemove")->trigger();
    // Removing the last alarm leaves no current row, which turns both row actions off.
    QCOMPARE(ZcAlarmManager::instance()->alarmCount(ZaAlarm::AllCategories), 0);
    QVERIFY(!action(page, "actionAlarmRemove")->isEnabled());
    QVERIFY(!action(page, "actionAlarmSettings")->isEnabled());
}

void TestAlarmsWidget::tabsSwapToolBar()
{
    add(QStringLiteral("Party"), ZaAlarm::Event);
    ZcAlarmsWidget page;
    // Lists the toolbar by objectName, with "|" for each separator, so one QCOMPARE checks the
    // whole layout.
    auto names = [&page] {
        QStringList list;
        for (QAction* a : page.toolBar()->actions())
            list << (a->isSeparator() ? QStringLiteral("|") : a->objectName());
        return list;
    };
    QCOMPARE(names(), (QStringList{"actionAlarmAdd", "actionAlarmRemove", "|", "actionAlarmSettings"}));
    // Only the Party event exists, so the Events tab has a current row and its remove action is
    // on, while the Alarms tab has none.
    child<QTabWidget>(page, "alarmTypeTabWidget")->setCurrentIndex(ZcAlarmsWidget::EventsTab);
    QCOMPARE(names(), (QStringList{"actionEventAdd", "actionEventRemove", "|", "actionEventSettings"}));
    QVERIFY(action(page, "actionEventRemove")->isEnabled());
    QVERIFY(!action(page, "actionAlarmRemove")->isEnabled());
    // The slot is called directly with index 7, which the test expects to match no tab's action
    // set.
    page.on_alarmTypeTabWidget_currentChanged(7);
    QVERIFY(page.toolBar()->actions().isEmpty());
}

void TestAlarmsWidget::addEventWithReminder()
{
    ZcAlarmInstance* old = add(QStringLiteral("Old"), ZaAlarm::Event);
    ZcAlarmsWidget page;
    // Counts saveSettings emissions from here on, after the page has been built.
    QSignalSpy saves(&page, &ZcAlarmsWidget::saveSettings);
    answerDialog(QStringLiteral("Unreminded"));
    action(page, "actionEventAdd")->trigger();
    // The remind box is still off, so an event added now gets no reminder.
    QVERIFY(reminderMinutes(ZcAlarmManager::instance()->findAlarm(QStringLiteral("Unreminded"))).isEmpty());

    page.options()->setEventRemindMinutes(10);
    child<QCheckBox>(page, "eventsRemindCheckBox")->click();
    // qWait spins the event loop so any queued work from the click has run before the checks.
    QTest::qWait(10);
    QCOMPARE(reminderMinutes(old), QList<int>{10});
    answerDialog(QStringLiteral("Meeting"));
    action(page, "actionEventAdd")->trigger();
    ZcAlarmInstance* meeting = ZcAlarmManager::instance()->findAlarm(QStringLiteral("Meeting"));
    QVERIFY(meeting);
    // The meeting, added after reminding was turned on, gets the 10-minute reminder as it is
    // created.
    QCOMPARE(reminderMinutes(meeting), QList<int>{10});
    QCOMPARE(meeting->tasks().size(), 2);
    QCOMPARE(ZaAlarmTreeModel::instanceAt(page.view(ZcAlarmsWidget::EventsTab)->currentIndex()), meeting);
    // A lower bound only: at least two saves across the checkbox and the adds, not an exact count.
    QVERIFY(saves.count() >= 2);
}

void TestAlarmsWidget::remindOption()
{
    ZcAlarmInstance* event = add(QStringLiteral("E"), ZaAlarm::Event);
    ZcAlarmsWidget page;
    QSpinBox* minutes = child<QSpinBox>(page, "eventsRemindMinutesSpinBox");
    QCheckBox* remind = child<QCheckBox>(page, "eventsRemindCheckBox");
    QSignalSpy saves(&page, &ZcAlarmsWidget::saveSettings);

    // Unchecked: a new value is stored, no sub-reminder changes.
    minutes->setValue(7);
    QCOMPARE(saves.count(), 1);
    QVERIFY(reminderMinutes(event).isEmpty());
    // The spin box is disabled while the box is unchecked, though code can still set its value.
    QVERIFY(!minutes->isEnabled());

    remind->click();
    QVERIFY(minutes->isEnabled());
    // Checking the box adds a reminder with the stored 7 minutes.
    QCOMPARE(reminderMinutes(event), QList<int>{7});
    minutes->setValue(10);
    // Changing the value while checked adds a 10-minute reminder and keeps the 7-minute one,
    // giving {7, 10}.
    QCOMPARE(reminderMinutes(event), (QList<int>{7, 10}));
    remind->click();
    QVERIFY(reminderMinutes(event).isEmpty());
    remind->click();
    // Re-checking adds only the current value, so the earlier 7 does not come back.
    QCOMPARE(reminderMinutes(event), QList<int>{10});
    // Saves trace: 1 after the value 7, 2 after checking, 3 after the value 10, then 4 and 5 after
    // the two later clicks.
    QCOMPARE(saves.count(), 5);
}

void TestAlarmsWidget::addBirthdayReminders()
{
    ZcAlarmInstance* old = add(QStringLiteral("Old"), ZaAlarm::Birthday);
    ZcAlarmsWidget page;
    answerDialog(QStringLiteral("Plain"));
    action(page, "actionBirthdayAdd")->trigger();
    // Adding a birthday while reminding is off leaves the existing birthday without reminders.
    QVERIFY(reminderMinutes(old).isEmpty());

    // Both boxes are set without running their handlers' effects at once.
    page.options()->setBirthdayRemindTwoDays(true);
    QTest::qWait(10);
    // 2880 minutes is two days (2 × 24 × 60); Old, already present, receives it once the event
    // loop has run.
    QCOMPARE(reminderMinutes(old), QList<int>{2880});
    answerDialog(QStringLiteral("New"));
    action(page, "actionBirthdayAdd")->trigger();
    // Plain, added before the option was set, and New, added after, both end with the single
    // two-day reminder.
    for (const char* name : {"Old", "Plain", "New"})
        QCOMPARE(reminderMinutes(ZcAlarmManager::instance()->findAlarm(QLatin1String(name))), QList<int>{2880});
}

void TestAlarmsWidget::disableAlarms()
{
    ZcAlarmsWidget page;
    QCheckBox* disable = child<QCheckBox>(page, "disableAlarmsCheckBox");
    disable->click();
    // One click turns the manager's global flag off and greys out the skipped-alarms box and both
    // reminder groups.
    QVERIFY(!ZcAlarmManager::instance()->alarmsEnabled());
    QVERIFY(!child<QCheckBox>(page, "showSkippedAlarmsCheckBox")->isEnabled());
    QVERIFY(!child<QGroupBox>(page, "eventsGroupBox")->isEnabled());
    QVERIFY(!child<QGroupBox>(page, "birthdaysGroupBox")->isEnabled());
    // The add action stays enabled, so alarms can still be created while alarms are disabled.
    QVERIFY(action(page, "actionAlarmAdd")->isEnabled());
    // options mirrors the checkbox, so the state is stored with the settings.
    QVERIFY(page.options()->isAlarmsDisabled());
    disable->click();
    QVERIFY(ZcAlarmManager::instance()->alarmsEnabled());
    QVERIFY(child<QGroupBox>(page, "eventsGroupBox")->isEnabled());
}

void TestAlarmsWidget::restoreSettings()
{
    ZcAlarmsWidget page;
    // Shown, so the group box is laid out and arrowRect points at where the arrow is drawn.
    page.show();
    QSignalSpy saves(&page, &ZcAlarmsWidget::saveSettings);
    ZcGroupBox* group = child<ZcGroupBox>(page, "alarmsSettingsGroupBox");

    page.options()->setAlarmSettingsCollapsed(true);
    QVERIFY(page.options()->isAlarmSettingsCollapsed());
    // Setting the option in code emits no saveSettings; only the user's click below does.
    QCOMPARE(saves.count(), 0);
    // A move comes before the press over the arrow's centre, in the order a real pointer would
    // give.
    sendMouse(group, QEvent::MouseMove, group->arrowRect().center());
    sendMouse(group, QEvent::MouseButtonPress, group->arrowRect().center(), Qt::LeftButton, Qt::LeftButton);
    QVERIFY(!page.options()->isAlarmSettingsCollapsed());
    // Pressing the arrow expands the group and emits exactly one save.
    QCOMPARE(saves.count(), 1);

    // The box was unchecked already: the manager's flag goes off all the same.
    QVERIFY(ZcAlarmManager::instance()->showSkipped());
    page.options()->setShowSkippedAlarms(false);
    QVERIFY(!ZcAlarmManager::instance()->showSkipped());
    page.options()->setShowSkippedAlarms(true);
    QVERIFY(ZcAlarmManager::instance()->showSkipped());
    QVERIFY(page.options()->isShowSkippedAlarms());

    // A document without the group: 0 minutes become the smallest, 1.
    page.options()->setEventRemindMinutes(0);
    QCOMPARE(page.options()->eventRemindMinutes(), 1);
    // Values above the range are clamped to its top, 60, so the stored minutes stay within 1..60.
    page.options()->setEventRemindMinutes(99);
    QCOMPARE(page.options()->eventRemindMinutes(), 60);
}

void TestAlarmsWidget::restoreKeepsSubReminders()
{
    ZcAlarmInstance* event = add(QStringLiteral("E"), ZaAlarm::Event);
    // Reminders exist before the page is built: 10 minutes for the event, and two weeks (20160 =
    // 14 × 24 × 60) and two days (2880) for the birthday.
    event->addReminder(10);
    ZcAlarmInstance* birthday = add(QStringLiteral("B"), ZaAlarm::Birthday);
    birthday->addReminder(20160);
    birthday->addReminder(2880);
    // The same objects afterwards: none was removed and made anew.
    const QList<ZaAlarm*> kept = birthday->reminders();

    ZcAlarmsWidget page;
    // The main window's order of keys.
    page.options()->setAlarmSettingsCollapsed(false);
    page.options()->setAlarmsDisabled(false);
    page.options()->setShowSkippedAlarms(true);
    page.options()->setEventRemind(true);
    page.options()->setEventRemindMinutes(10);
    page.options()->setBirthdayRemindTwoWeeks(true);
    page.options()->setBirthdayRemindTwoDays(true);
    // qWait lets deferred handlers run before the checks, so a late rebuild of the reminders would
    // show up.
    QTest::qWait(10);

    // The event still has exactly one 10-minute reminder: the restored value was not added a
    // second time.
    QCOMPARE(reminderMinutes(event), QList<int>{10});
    // Comparing pointers proves the birthday's reminders are the very same objects.
    QCOMPARE(birthday->reminders(), kept);
    QVERIFY(child<QSpinBox>(page, "eventsRemindMinutesSpinBox")->isEnabled());

    // Later changes by the user act at once again.
    child<QCheckBox>(page, "birthdayTwoWeeksCheckBox")->click();
    // The two-weeks box was restored checked, so this click unchecks it and at once removes the
    // 20160-minute reminder, leaving 2880.
    QCOMPARE(reminderMinutes(birthday), QList<int>{2880});
}

void TestAlarmsWidget::nullChangeRefreshesAll()
{
    ZcAlarmsWidget page;
    ZcAlarmInstance* event = add(QStringLiteral("E"), ZaAlarm::Event);
    ZcAlarmInstance* birthday = add(QStringLiteral("B"), ZaAlarm::Birthday);
    ZcAlarmInstance* daily = add(QStringLiteral("D"), ZaAlarm::DailyAlarm);
    // The tabs already follow each added instance; a null change rebuilds all four.
    page.view(ZcAlarmsWidget::EventsTab)->setCurrentIndex(QModelIndex());
    page.view(ZcAlarmsWidget::BirthdaysTab)->setCurrentIndex(QModelIndex());
    page.updateAlarmsView(nullptr);
    QCOMPARE(ZaAlarmTreeModel::instanceAt(page.view(ZcAlarmsWidget::EventsTab)->currentIndex()), event);
    QCOMPARE(ZaAlarmTreeModel::instanceAt(page.view(ZcAlarmsWidget::BirthdaysTab)->currentIndex()), birthday);
    QCOMPARE(ZaAlarmTreeModel::instanceAt(page.view(ZcAlarmsWidget::AlarmsTab)->currentIndex()), daily);
    QVERIFY(action(page, "actionEventRemove")->isEnabled());
    // No reminder exists, so the reminder tab has no current row and its remove action stays off.
    QVERIFY(!action(page, "actionReminderRemove")->isEnabled());
}

void TestAlarmsWidget::quickActions()
{
    ZcAlarmsWidget page;
    // Table of getter member pointers, each with the text and shortcut its action must carry.
    const struct {
        QAction* (ZcAlarmsWidget::*getter)();
        const char* text;
        const char* shortcut;
    } expected[] = {{&ZcAlarmsWidget::addAlarmAction, "Add alarm...", "Ctrl+Alt+A"},
                    {&ZcAlarmsWidget::addEventAction, "Add event...", "Ctrl+Alt+E"},
                    {&ZcAlarmsWidget::addReminderAction, "Add reminder...", "Ctrl+Alt+R"},
                    {&ZcAlarmsWidget::addBirthdayAction, "Add birthday...", "Ctrl+Alt+B"}};
    for (const auto& e : expected) {
        // Calls through the member pointer; the second call at the end must return the same
        // object, so the action is made once and kept.
        QAction* made = (page.*e.getter)();
        QCOMPARE(made->text(), QLatin1String(e.text));
        QCOMPARE(made->shortcut(), QKeySequence(QLatin1String(e.shortcut)));
        // Parented to the page, so Qt deletes the action together with the page.
        QCOMPARE(made->parent(), &page);
        QVERIFY(!made->icon().isNull());
        QCOMPARE((page.*e.getter)(), made);
    }
    // The birthday action opens the dialog on the birthday kind.
    const auto answered = TestSupport::answerModal<ZcAlarmSettingsDialog>([](ZcAlarmSettingsDialog* dialog) {
        QCOMPARE(dialog->alarmTypeComboBox()->currentIndex(), 10);
        dialog->reject();
    });
    page.addBirthdayAction()->trigger();
    QVERIFY(*answered);
    QCOMPARE(ZcAlarmManager::instance()->alarmCount(ZaAlarm::AllCategories), 0);
}

void TestAlarmsWidget::addedKindPicksTab()
{
    add(QStringLiteral("E"), ZaAlarm::Event);
    ZcAlarmsWidget page;
    // Event reminding is on, yet an event created through the Alarms tab's add action gets no
    // reminder.
    page.options()->setEventRemind(true);
    QTest::qWait(10);
    answerDialog(QStringLiteral("Switched"), ZaAlarm::Event);
    action(page, "actionAlarmAdd")->trigger();
    ZcAlarmInstance* added = ZcAlarmManager::instance()->findAlarm(QStringLiteral("Switched"));
    QVERIFY(added);
    // The new instance becomes current in the Events tab, the tab of its kind, while the tab
    // widget stays on index 0.
    QCOMPARE(ZaAlarmTreeModel::instanceAt(page.view(ZcAlarmsWidget::EventsTab)->currentIndex()), added);
    QVERIFY(reminderMinutes(added).isEmpty());
    QCOMPARE(child<QTabWidget>(page, "alarmTypeTabWidget")->currentIndex(), 0);
}

void TestAlarmsWidget::birthdayAvatarLookedUp()
{
    AvatarServer server;
    // A local server answers the avatar requests, so no outside service is reached.
    QVERIFY(server.listen(QHostAddress::LocalHost));
    // "Ann@Example.or" is an address too: its lookup, replaced one key later,
    // may still reach the server first, as it would a real one.
    server.replies = {pictureReply(Qt::green), pictureReply(Qt::green)};
    ZcAlarmsWidget page;
    TestSupport::answerModal<ZcAlarmSettingsDialog>([&server](ZcAlarmSettingsDialog* dialog) {
        auto* kind = qobject_cast<ZcBirthdayForm*>(dialog->optionsForm());
        QVERIFY(kind);
        // Points the frame's lookups at the local server before any address is typed.
        kind->gravatarFrame()->setService(QStringLiteral("127.0.0.1"), server.serverPort());
        dialog->alarmNameLineEdit()->setText(QStringLiteral("Ann"));
        // keyClicks types one key at a time, so each prefix that forms an address can start its
        // own lookup.
        QTest::keyClicks(kind->emailEdit(), QStringLiteral("Ann@Example.org"));
        // QTRY_COMPARE polls until the fetched green picture shows in the dialog, and only then is
        // OK pressed.
        QTRY_COMPARE(kind->gravatarFrame()->icon().pixmap(80, 80).toImage().pixelColor(40, 40), QColor(Qt::green));
        dialog->findChild<QPushButton*>(QStringLiteral("okPushButton"))->click();
    });
    action(page, "actionBirthdayAdd")->trigger();
    // The request path holds the MD5 hex of the address in lower case, the Gravatar convention,
    // though it was typed with capitals.
    const QByteArray wanted = "/avatar/" + QCryptographicHash::hash("ann@example.org", QCryptographicHash::Md5).toHex();
    // One or two requests, depending on whether the shorter address's lookup went out before it
    // was replaced.
    QVERIFY(server.requests.size() == 1 || server.requests.size() == 2);
    QVERIFY(std::any_of(server.requests.cbegin(), server.requests.cend(),
                        [&wanted](const QByteArray& request) { return request.contains(wanted); }));

    // The Birthdays tab shows the picture inside the avatar frame.
    ZaAlarmTreeModel* model = page.model(ZcAlarmsWidget::BirthdaysTab);
    const QModelIndex row = page.view(ZcAlarmsWidget::BirthdaysTab)->currentIndex();
    QCOMPARE(model->data(model->index(row.row(), 1)).toString(), QStringLiteral("Ann"));
    // Drawn at 84 px, larger than the 80 px picture, so the frame is in the image: the centre is
    // green, the corner is transparent and x = 5 is not picture green.
    const QImage framed = model->data(row, Qt::DecorationRole).value<QIcon>().pixmap(84, 84).toImage();
    QCOMPARE(framed.pixelColor(40, 40), QColor(Qt::green));
    QCOMPARE(framed.pixelColor(0, 0).alpha(), 0);
    QVERIFY(framed.pixelColor(5, 40) != QColor(Qt::green));
}

QTEST_MAIN(TestAlarmsWidget)
void TestAlarmsWidget::nextAlarmShowsWhole_data()
{
    // One row per locale; their short date-time formats differ in order and length.
    QTest::addColumn<QString>("locale");
    for (const char* locale : {"en_US", "en_GB", "de_DE", "ru_RU", "fr_FR"})
        QTest::newRow(locale) << QString::fromLatin1(locale);
}

// The list's "Next alarm" column holds its date and time whole at its
// designed width, in the locale's short format.
void TestAlarmsWidget::nextAlarmShowsWhole()
{
    QFETCH(QString, locale);
    const QLocale before;
    QLocale::setDefault(QLocale(locale));
    // The guard runs on every exit, so the default locale is put back even when a check fails and
    // returns early.
    const auto restore = qScopeGuard([before] { QLocale::setDefault(before); });
    // A fixed clock keeps the text, and so its width, the same on every run.
    ZcTimeSource::setFixed(QDateTime(QDate(2026, 11, 10), QTime(13, 50)));
    ZcAlarmInstance* alarm = add(QStringLiteral("Wake"), ZaAlarm::DailyAlarm);
    ZcAlarmsWidget page;
    ZcAlarmTreeView* view = page.view(ZcAlarmsWidget::AlarmsTab);
    // Column 3 is the alarms model's "Next alarm" column.
    const QModelIndex next = page.model(ZcAlarmsWidget::AlarmsTab)->indexOfAlarm(alarm).siblingAtColumn(3);
    const QString text = next.data().toString();
    // A colon shows that the time part is present and not just the date; on failure the text is
    // printed.
    QVERIFY2(text.contains(QLatin1Char(':')), qPrintable(text));
    // The view draws a cell's text inside a margin on either side.
    const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    // The text's width plus a margin on both sides must fit in the column; on failure the message
    // gives the text and the width.
    QVERIFY2(view->fontMetrics().horizontalAdvance(text) + 2 * margin <= view->columnWidth(3),
             qPrintable(QStringLiteral("%1 in %2").arg(text).arg(view->columnWidth(3))));
}

#include "tst_alarmswidget.moc"
