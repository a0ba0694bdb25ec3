/*
 * Builds each alarm tree model on its own, without a view, and checks its headers, rows, cells,
 * flags and roles against instances added to the manager singleton. add creates an instance of the
 * kind's type and hands the kind to setAlarm. makeModel picks the model class for a category mask.
 * init clears every alarm and fixes the clock, so dates, ages and next-alarm times are compared
 * with values derived from m_now.
 */
#include "../testalarmkit.h"
#include "alarmuitest.h"
#include "registeralarmkinds.h"
#include "testsupport.h"
#include "zcalarminstance.h"
#include "zcalarmmanager.h"
#include "zcalarmtreemodel.h"
#include "zcbirthday.h"
#include "zcbirthdaytreemodel.h"
#include "zceventtreemodel.h"
#include "zcremindertreemodel.h"
#include "zctimesource.h"

#include <QDateEdit>
#include <QFont>
#include <QLineEdit>
#include <QtCrypto>
#include <QtTest>

class TestAlarmTreeModels : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void emptyCategory_data();
    void emptyCategory();
    void alarmCells();
    void eventCells();
    void reminderAndBirthdayCells();
    void rowsFollowManager();

private:
    ZcAlarmInstance* add(const QString& name, const ZaAlarm& kind);
    // Returns a new model that the caller owns; any mask not listed, AlarmCategory included, gives
    // the plain alarm model.
    static ZaAlarmTreeModel* makeModel(int mask);

    QCA::Initializer m_crypto;
    QDateTime m_now = QDateTime(QDate(2024, 4, 20), QTime(12, 0));
};

void TestAlarmTreeModels::initTestCase()
{
    QVERIFY(startAlarmUiTest());
    registerAlarmKinds(ZcAlarmManager::instance());
}

void TestAlarmTreeModels::init()
{
    removeAllAlarms();
    ZcTimeSource::setFixed(m_now);
}

ZcAlarmInstance* TestAlarmTreeModels::add(const QString& name, const ZaAlarm& kind)
{
    ZcAlarmInstance* instance = ZcAlarmManager::instance()->createAlarm(name, kind.type());
    // setAlarm takes a non-const pointer, so the const reference is cast.
    ZcAlarmManager::instance()->setAlarm(instance, const_cast<ZaAlarm*>(&kind));
    return instance;
}

ZaAlarmTreeModel* TestAlarmTreeModels::makeModel(int mask)
{
    switch (mask) {
    case ZaAlarm::EventCategory: return new ZcEventTreeModel();
    case ZaAlarm::ReminderCategory: return new ZcReminderTreeModel();
    case ZaAlarm::BirthdayCategory: return new ZcBirthdayTreeModel();
    default: return new ZcAlarmTreeModel();
    }
}

void TestAlarmTreeModels::emptyCategory_data()
{
    QTest::addColumn<int>("mask");
    QTest::addColumn<QStringList>("labels");
    QTest::newRow("alarms") << int(ZaAlarm::AlarmCategory)
                            << QStringList{"Active", "Name", "Type", "Next alarm", "Description"};
    QTest::newRow("events") << int(ZaAlarm::EventCategory) << QStringList{"Date", "Time", "Event"};
    QTest::newRow("reminders") << int(ZaAlarm::ReminderCategory) << QStringList{"Remind in", "Description"};
    QTest::newRow("birthdays") << int(ZaAlarm::BirthdayCategory)
                               << QStringList{"Avatar", "Name", "Birthday", "E-mail", "Description"};
}

void TestAlarmTreeModels::emptyCategory()
{
    QFETCH(int, mask);
    QFETCH(QStringList, labels);

    // An instance of another category is not listed.
    TestAlarm other(mask == ZaAlarm::AlarmCategory ? int(ZaAlarm::Event) : int(ZaAlarm::DailyAlarm));
    ZcAlarmInstance* instance = add(QStringLiteral("Other"), other);
    std::unique_ptr<ZaAlarmTreeModel> model(makeModel(mask));
    QCOMPARE(model->rowCount(), 0);
    QVERIFY(!model->index(0, 0).isValid());
    QVERIFY(!model->indexOfAlarm(instance).isValid());
    QCOMPARE(model->columnCount(), labels.size());
    QStringList shown;
    for (int i = 0; i < model->columnCount(); ++i)
        shown << model->headerData(i, Qt::Horizontal).toString();
    QCOMPARE(shown, labels);
    // Only horizontal display headers carry data; vertical headers and tooltips are empty.
    QVERIFY(!model->headerData(0, Qt::Vertical).isValid());
    QVERIFY(!model->headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());
    // retranslateUi must leave the column count unchanged.
    model->retranslateUi();
    QCOMPARE(model->columnCount(), labels.size());
    // The invalid root index has no flags.
    QCOMPARE(model->flags(QModelIndex()), Qt::NoItemFlags);
}

void TestAlarmTreeModels::alarmCells()
{
    TestAlarm past(ZaAlarm::OnceAlarm);
    TestAlarm daily(ZaAlarm::DailyAlarm, {m_now.addSecs(3600)});
    ZcAlarmInstance* a = add(QStringLiteral("A"), past);
    ZcAlarmInstance* b = add(QStringLiteral("B"), daily);
    // B is inactive and snoozed by 10 minutes, and the cells below must show both.
    b->setG_isActive(false);
    b->setF_snoozeTime(10);

    ZcAlarmTreeModel model;
    QCOMPARE(model.rowCount(), 2);
    const QModelIndex first = model.index(0, 0);
    const QModelIndex second = model.index(1, 0);
    QCOMPARE(ZaAlarmTreeModel::instanceAt(first), a);
    // Column 0 holds only the active state, as a check box with no text.
    QCOMPARE(model.data(first, Qt::CheckStateRole), QVariant(Qt::Checked));
    QCOMPARE(model.data(second, Qt::CheckStateRole), QVariant(Qt::Unchecked));
    QVERIFY(!model.data(first, Qt::DisplayRole).isValid());
    QVERIFY(model.flags(first) & Qt::ItemIsUserCheckable);
    QVERIFY(!(model.flags(model.index(0, 1)) & Qt::ItemIsUserCheckable));
    QVERIFY(!model.data(model.index(0, 1), Qt::CheckStateRole).isValid());
    QCOMPARE(model.data(model.index(0, 1)).toString(), QStringLiteral("A"));
    QCOMPARE(model.data(model.index(1, 2)).toString(), ZaAlarm::typeName(ZaAlarm::DailyAlarm));
    // A OnceAlarm with no times has no next alarm, so its cell shows "Never".
    QCOMPARE(model.data(model.index(0, 3)).toString(), QStringLiteral("Never"));
    // B's next alarm is its time plus the snooze: 3600 s + 10 × 60 s = 4200 s after now, in the
    // locale's short format.
    QCOMPARE(model.data(model.index(1, 3)).toString(),
             QLocale().toString(m_now.addSecs(3600 + 600), QLocale::ShortFormat));
    QCOMPARE(model.data(model.index(1, 4)).toString(), QStringLiteral("test 1"));
    QCOMPARE(model.indexOfAlarm(b), second);

    // The model is flat: rows have no children and no parent.
    QVERIFY(!model.index(0, 0, first).isValid());
    QVERIFY(!model.parent(first).isValid());
    QCOMPARE(model.rowCount(first), 0);
}

void TestAlarmTreeModels::eventCells()
{
    const QDateTime past = m_now.addDays(-3);
    TestAlarm event(ZaAlarm::Event, {past});
    ZcAlarmInstance* instance = add(QStringLiteral("Dentist"), event);
    instance->setF_snoozeTime(5);
    ZcEventTreeModel model;
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.data(model.index(0, 0)).toString(), QLocale().toString(past.date(), QLocale::ShortFormat));
    // The time column adds the 5-minute snooze (300 s), while the date column shows the event's
    // own date.
    QCOMPARE(model.data(model.index(0, 1)).toString(),
             QLocale().toString(past.addSecs(300).time(), QLocale::LongFormat));
    QCOMPARE(model.data(model.index(0, 2)).toString(), QStringLiteral("Dentist"));
    // The event model has three columns, so column 3 is invalid.
    QVERIFY(!model.data(model.index(0, 3)).isValid());
    QVERIFY(!(model.flags(model.index(0, 0)) & Qt::ItemIsUserCheckable));
}

void TestAlarmTreeModels::reminderAndBirthdayCells()
{
    ZaAlarm* reminderKind = ZcAlarmManager::instance()->alarmPrototype(ZaAlarm::Reminder);
    reminderKind->setDefaults();
    // The registered prototype itself gets its minutes and description, and is then handed to add.
    reminderKind->setData(QStringLiteral("minutes"), 15);
    reminderKind->setData(QStringLiteral("description"), QStringLiteral("Tea"));
    add(QStringLiteral("R"), *reminderKind);
    ZcReminderTreeModel reminders;
    QCOMPARE(reminders.data(reminders.index(0, 0)).toString(), QStringLiteral("15 min."));
    QCOMPARE(reminders.data(reminders.index(0, 1)).toString(), QStringLiteral("Tea"));

    ZcBirthday birthday;
    birthday.setDefaults();
    birthday.setDate(QDate(1990, 4, 21));
    birthday.setEmail(QStringLiteral("ann@example.org"));
    add(QStringLiteral("Ann"), birthday);
    ZcBirthdayTreeModel birthdays;
    QVERIFY(birthdays.data(birthdays.index(0, 0), Qt::DecorationRole).canConvert<QIcon>());
    QVERIFY(!birthdays.data(birthdays.index(0, 0)).isValid());
    QCOMPARE(birthdays.data(birthdays.index(0, 1)).toString(), QStringLiteral("Ann"));
    // The birthday shows as day/month/year with a 16-pixel font.
    QCOMPARE(birthdays.data(birthdays.index(0, 2)).toString(), QStringLiteral("21/04/1990"));
    QCOMPARE(birthdays.data(birthdays.index(0, 2), Qt::FontRole).value<QFont>().pixelSize(), 16);
    QCOMPARE(birthdays.data(birthdays.index(0, 3)).toString(), QStringLiteral("ann@example.org"));
    // The birthday falls on the day after m_now, and the age is m_now's year minus the birth year,
    // 34.
    QCOMPARE(birthdays.data(birthdays.index(0, 4)).toString(), QStringLiteral("Turns 34 year(s) old tomorrow"));
}

void TestAlarmTreeModels::rowsFollowManager()
{
    TestAlarm daily(ZaAlarm::DailyAlarm, {m_now.addSecs(60)});
    add(QStringLiteral("b"), daily);
    ZcAlarmTreeModel model;
    QCOMPARE(model.rowCount(), 1);
    // The model follows the manager as it changes: adding "a" gives a second row, placed ahead of
    // "b".
    ZcAlarmInstance* a = add(QStringLiteral("a"), daily);
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.data(model.index(0, 1)).toString(), QStringLiteral("a"));
    ZcAlarmManager::instance()->removeAlarm(a);
    QCOMPARE(model.indexOfAlarm(a), model.index(0, 0));
    // After the removal, "b" is back in row 0.
    QCOMPARE(model.data(model.index(0, 1)).toString(), QStringLiteral("b"));
}

QTEST_MAIN(TestAlarmTreeModels)
#include "tst_alarmtreemodels.moc"
