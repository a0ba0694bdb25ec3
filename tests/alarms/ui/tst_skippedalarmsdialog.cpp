#include "../testalarmkit.h"
#include "testsupport.h"
#include "zcalarminstance.h"
#include "zcalarmmanager.h"
#include "zcskippedalarmsdialog.h"
#include "zctimesource.h"

#include <QDjangoQuerySet.h>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSqlQuery>
#include <QScrollBar>
#include <QStyleOptionViewItem>
#include <QToolButton>
#include <QTranslator>
#include <QTreeWidget>
#include <QtCrypto>
#include <QtTest>

class TestSkippedAlarmsDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void rowsInNameOrder();
    void endings_data();
    void endings();
    void checkedRowsRunInOrder();
    void aFiringWhileOpenIsKept();
    void aSnoozePerformedIsStored();
    void aSnoozePerformedRingsOnce();
    void clockSetBackWhileOpen_data();
    void clockSetBackWhileOpen();
    void momentsShowWhole_data();
    void momentsShowWhole();

private:
    ZcAlarmManager::SkippedAlarms offer(const QStringList& names);
    QTreeWidget* tree(ZcSkippedAlarmsDialog& dialog);

    QCA::Initializer m_crypto;
    QDateTime m_now = QDateTime(QDate(2024, 4, 20), QTime(12, 0));
    QStringList m_ran;
};

void TestSkippedAlarmsDialog::initTestCase()
{
    QVERIFY(TestSupport::openDatabase(QStringLiteral("alarms.data")));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    ZcAlarmManager::instance()->registerAlarmPrototype(new TestAlarm(ZaAlarm::DailyAlarm));
    ZcAlarmManager::instance()->on_skippedAlarmTimer_timeout();
}

void TestSkippedAlarmsDialog::init()
{
    ZcAlarmManager* manager = ZcAlarmManager::instance();
    while (manager->alarmCount(ZaAlarm::AllCategories) > 0)
        manager->removeAlarm(manager->alarmAt(0, ZaAlarm::AllCategories));
    ZcTimeSource::setFixed(m_now);
    m_ran.clear();
}

ZcAlarmManager::SkippedAlarms TestSkippedAlarmsDialog::offer(const QStringList& names)
{
    ZcAlarmManager::SkippedAlarms skipped;
    int hours = 0;
    for (const QString& name : names) {
        ZcAlarmInstance* instance = ZcAlarmManager::instance()->createAlarm(name, ZaAlarm::DailyAlarm);
        auto* task = new TestTask();
        task->onExecute = [this, name](TestTask*) { m_ran << name; };
        instance->addTask(task);
        skipped.insert(name, qMakePair(m_now.addSecs(-3600 * ++hours), instance));
    }
    return skipped;
}

QTreeWidget* TestSkippedAlarmsDialog::tree(ZcSkippedAlarmsDialog& dialog)
{
    return dialog.findChild<QTreeWidget*>("skippedAlarmsTreeWidget");
}

void TestSkippedAlarmsDialog::rowsInNameOrder()
{
    ZcSkippedAlarmsDialog dialog(offer({"zeta", "Alpha", "beta"}));
    QCOMPARE(dialog.windowTitle(), QString("Skipped alarm(s)"));
    // Its designed height; as wide as its moments need.
    QCOMPARE(dialog.height(), 405);
    QVERIFY(dialog.width() >= 360);
    QTreeWidget* rows = tree(dialog);
    QCOMPARE(rows->topLevelItemCount(), 3);
    QStringList names;
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(rows->topLevelItem(i)->checkState(0), Qt::Unchecked);
        names << rows->topLevelItem(i)->text(0);
    }
    QCOMPARE(names, QStringList({"Alpha", "beta", "zeta"}));
    QCOMPARE(rows->topLevelItem(0)->text(1), QLocale().toString(m_now.addSecs(-7200), QLocale::LongFormat));
    QCOMPARE(rows->topLevelItem(0)->data(0, Qt::UserRole).value<ZcAlarmInstance*>(),
             ZcAlarmManager::instance()->findAlarm("Alpha"));
    dialog.findChild<QToolButton*>("selectAllToolButton")->click();
    QCOMPARE(rows->topLevelItem(2)->checkState(0), Qt::Checked);
    dialog.findChild<QToolButton*>("deselectAllToolButton")->click();
    QCOMPARE(rows->topLevelItem(2)->checkState(0), Qt::Unchecked);
}

void TestSkippedAlarmsDialog::endings_data()
{
    QTest::addColumn<QString>("ending");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("at"); // the moment of the offer, in the zone it names; empty for the usual one

    QTest::newRow("perform with nothing checked") << "perform" << int(QDialog::Accepted) << QString();
    QTest::newRow("skip all") << "skip" << int(QDialog::Rejected) << QString();
    QTest::newRow("close button") << "close" << int(QDialog::Rejected) << QString();
    QTest::newRow("escape") << "escape" << int(QDialog::Rejected) << QString();
    // Almaty's clocks go back from 00:00 +06 to 23:00 +05, no summer time on either side.
    QTest::newRow("skip all in the first pass of a repeated hour")
        << "skip" << int(QDialog::Rejected) << "2024-02-29T23:10:00+06:00[Asia/Almaty]";
}

void TestSkippedAlarmsDialog::endings()
{
    QFETCH(QString, ending);
    QFETCH(int, result);
    QFETCH(QString, at);

    TemporaryZoneFile zone;
    if (!at.isEmpty())
        ZcTimeSource::setFixed(QDateTime::fromString(selectZoneOf(at, &zone), Qt::ISODate));
    const qint64 offeredAt = ZcTimeSource::currentMSecsSinceEpoch();
    ZcSkippedAlarmsDialog dialog(offer({"one", "two"}));
    ZcTimeSource::advance(60000); // the moment of the click
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    if (ending == "perform")
        dialog.findChild<QPushButton*>("performPushButton")->click();
    else if (ending == "skip")
        dialog.findChild<QPushButton*>("skipPushButton")->click();
    else if (ending == "close")
        dialog.close();
    else
        QTest::keyClick(&dialog, Qt::Key_Escape);
    QCOMPARE(dialog.result(), result);
    QVERIFY(m_ran.isEmpty());
    // Handled as far as they were judged when offered: up to that moment,
    // less their look-back of a second.
    for (const char* name : {"one", "two"}) {
        QCOMPARE(ZcAlarmManager::instance()->findAlarm(name)->e_lastActive().toMSecsSinceEpoch(), offeredAt - 1000);
        QCOMPARE(QDjangoQuerySet<ZcAlarmInstance>().filter(QDjangoWhere("a_name", QDjangoWhere::Equals, name)).count(), 1);
    }
}

void TestSkippedAlarmsDialog::checkedRowsRunInOrder()
{
    ZcSkippedAlarmsDialog dialog(offer({"c", "a", "b", "removed"}));
    QTreeWidget* rows = tree(dialog);
    for (int i : {0, 2, 3})
        rows->topLevelItem(i)->setCheckState(0, Qt::Checked);
    // Taken away meanwhile (a tick, a page): skipped, and its row not written back.
    ZcAlarmInstance* removed = ZcAlarmManager::instance()->findAlarm("removed");
    ZcAlarmManager::instance()->removeAlarm(removed);
    dialog.findChild<QPushButton*>("performPushButton")->click();
    QCOMPARE(m_ran, QStringList({"a", "c"}));
    QCOMPARE(QDjangoQuerySet<ZcAlarmInstance>().count(), 3);
}

// The alarm fired while the dialog was open, then the clock was set back:
// closing it leaves that firing the last occurrence handled, also stored.
void TestSkippedAlarmsDialog::aFiringWhileOpenIsKept()
{
    ZcSkippedAlarmsDialog dialog(offer({"one"}));
    ZcAlarmInstance* one = ZcAlarmManager::instance()->findAlarm("one");
    const QDateTime fired = m_now.addSecs(30);
    one->setE_lastActive(fired);
    ZcTimeSource::setFixed(m_now.addSecs(-20));
    dialog.findChild<QPushButton*>("skipPushButton")->click();
    QCOMPARE(one->e_lastActive(), fired);
    QSqlQuery stored("SELECT e_lastActive FROM zcalarminstance WHERE a_name = 'one'");
    QVERIFY(stored.next());
    QCOMPARE(stored.value(0).toDateTime(), fired);
}

// A task performed from the dialog asks for a snooze: the row holds it at
// once, its minutes counted from the occurrence performed (an hour ago), so
// an earlier build reading the row rings it then too.
void TestSkippedAlarmsDialog::aSnoozePerformedIsStored()
{
    ZcSkippedAlarmsDialog dialog(offer({"one"}));
    ZcAlarmInstance* one = ZcAlarmManager::instance()->findAlarm("one");
    static_cast<TestTask*>(one->tasks().first())->results = {ZaTask::TaskSnooze5};
    tree(dialog)->topLevelItem(0)->setCheckState(0, Qt::Checked);
    dialog.findChild<QPushButton*>("performPushButton")->click();
    QCOMPARE(m_ran, QStringList({"one"}));
    QCOMPARE(one->snoozeRing(), m_now.addSecs(5 * 60));
    QCOMPARE(one->f_snoozeTime(), 65);
    QSqlQuery stored("SELECT f_snoozeTime FROM zcalarminstance WHERE a_name = 'one'");
    QVERIFY(stored.next());
    QCOMPARE(stored.value(0).toInt(), one->f_snoozeTime());
}

// Performed from the dialog and snoozed: the snooze rings once, five
// minutes after the answer; the alarm's next occurrence keeps its moment.
void TestSkippedAlarmsDialog::aSnoozePerformedRingsOnce()
{
    ZcAlarmManager* manager = ZcAlarmManager::instance();
    ZcSkippedAlarmsDialog dialog(offer({"one"}));
    ZcAlarmInstance* one = manager->findAlarm("one");
    const QDateTime regular = m_now.addSecs(30 * 60);
    static_cast<TestAlarm*>(one->alarm())->m_due = {m_now.addSecs(-3600), regular};
    QStringList rang;
    static_cast<TestTask*>(one->tasks().first())->onExecute = [&](TestTask* task) {
        rang << ZcTimeSource::now().toString("hh:mm:ss");
        if (rang.size() == 1) {
            ZcTimeSource::advance(5000); // answered 5 s later
            task->results = {ZaTask::TaskSnooze5};
        }
    };
    tree(dialog)->topLevelItem(0)->setCheckState(0, Qt::Checked);
    manager->on_alarmTimer_timeout();
    dialog.findChild<QPushButton*>("performPushButton")->click();
    for (QDateTime at = ZcTimeSource::now().addSecs(1); at <= regular.addSecs(60); at = at.addSecs(1)) {
        ZcTimeSource::setFixed(at);
        manager->on_alarmTimer_timeout();
    }
    QCOMPARE(rang, QStringList({"12:00:00", "12:05:05", "12:30:00"}));
    QCOMPARE(one->f_snoozeTime(), 0);
}

void TestSkippedAlarmsDialog::clockSetBackWhileOpen_data()
{
    QTest::addColumn<bool>("perform");
    QTest::addColumn<QStringList>("ran"); // the clock when its tasks ran
    QTest::newRow("escape") << false << QStringList{"15:00:00"};
    QTest::newRow("perform") << true << QStringList{"14:59:35"};
}

// A daily alarm's 15:00 is offered at 15:20; with the dialog open the clock
// is set back to 14:59:30, and the dialog closed: skipped, 15:00 rings when
// it comes again, once; performed, it has run and does not ring again.
void TestSkippedAlarmsDialog::clockSetBackWhileOpen()
{
    QFETCH(bool, perform);
    QFETCH(QStringList, ran);

    ZcAlarmManager* manager = ZcAlarmManager::instance();
    const auto at = [this](const char* time) { return QDateTime(m_now.date(), QTime::fromString(time, "hh:mm:ss")); };
    const auto tickAt = [manager](const QDateTime& when) {
        ZcTimeSource::setFixed(when);
        manager->on_alarmTimer_timeout();
        QCoreApplication::processEvents(); // the check after a jump
    };
    tickAt(at("15:19:59"));
    ZcAlarmInstance* daily = manager->createAlarm("D", ZaAlarm::DailyAlarm);
    static_cast<TestAlarm*>(daily->alarm())->m_due = {at("15:00:00"), at("15:00:00").addDays(1)};
    daily->setD_createTime(at("15:00:00").addDays(-1).addSecs(60));
    QStringList seenRan;
    auto* task = new TestTask();
    task->onExecute = [&](TestTask*) { seenRan << ZcTimeSource::now().toString("hh:mm:ss"); };
    daily->addTask(task);
    QVERIFY(manager->saveAlarm(daily));

    QStringList offered;
    manager->setSkippedAlarmsHandler([&](const ZcAlarmManager::SkippedAlarms& skipped) {
        for (const auto& entry : skipped)
            offered << entry.first.toString("hh:mm:ss");
        if (offered.size() > 1)
            return;
        ZcSkippedAlarmsDialog dialog(skipped);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        for (const char* time : {"15:20:01", "15:20:02", "14:59:30", "14:59:31", "14:59:32", "14:59:33", "14:59:34", "14:59:35"})
            tickAt(at(time));
        if (perform) {
            tree(dialog)->topLevelItem(0)->setCheckState(0, Qt::Checked);
            dialog.findChild<QPushButton*>("performPushButton")->click();
        } else {
            QTest::keyClick(&dialog, Qt::Key_Escape);
        }
    });
    const auto restore = qScopeGuard([manager] { manager->setSkippedAlarmsHandler({}); });
    ZcTimeSource::setFixed(at("15:20:00"));
    manager->on_skippedAlarmTimer_timeout();
    for (QDateTime when = at("14:59:36"); when <= at("15:01:00"); when = when.addSecs(1))
        tickAt(when);
    QCOMPARE(offered, QStringList{"15:00:00"});
    QCOMPARE(seenRan, ran);
}

void TestSkippedAlarmsDialog::momentsShowWhole_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("whileOpen");
    QTest::newRow("en") << QString() << false;
    for (const char* language : {"de", "es", "fr", "it", "ru"}) {
        QTest::addRow("%s", language) << QString::fromLatin1(language) << false;
        QTest::addRow("%s chosen while open", language) << QString::fromLatin1(language) << true;
    }
}

// At the dialog's own size, in every language, each moment shows whole with
// its zone, which tells the two passes of a repeated hour apart; also with
// more rows than the list shows at once.
void TestSkippedAlarmsDialog::momentsShowWhole()
{
    QFETCH(QString, language);
    QFETCH(bool, whileOpen);
    const QLocale before;
    QTranslator translator;
    QLocale locale = before;
    if (!language.isEmpty()) {
        QVERIFY(translator.load(QStringLiteral("%1/Languages/quillet_%2.qm").arg(TestSupport::binDir(), language)));
        locale = QLocale(language);
    }
    const auto restore = qScopeGuard([&] {
        QCoreApplication::removeTranslator(&translator);
        QLocale::setDefault(before);
    });
    // What the language switch does.
    const auto choose = [&] {
        QLocale::setDefault(locale);
        if (!language.isEmpty())
            QCoreApplication::installTranslator(&translator);
        for (int round = 0; round < 3; ++round)
            QCoreApplication::sendPostedEvents();
    };
    if (!whileOpen)
        choose();

    // Berlin's clocks go back from 03:00 CEST to 02:00 CET: both passes of
    // 02:30; then long day and month names.
    const qint64 firstPass = QDateTime(QDate(2026, 10, 25), QTime(0, 30), Qt::UTC).toMSecsSinceEpoch();
    const QList<QDateTime> moments = {QDateTime::fromMSecsSinceEpoch(firstPass),
                                      QDateTime::fromMSecsSinceEpoch(firstPass + 3600 * 1000),
                                      QDateTime(QDate(2026, 9, 16), QTime(22, 30, 59)),
                                      QDateTime(QDate(2026, 11, 10), QTime(9, 30))};
    ZcAlarmManager::SkippedAlarms skipped;
    for (int i = 0; i < 12; ++i) {
        const QString name = QStringLiteral("alarm %1").arg(i, 2, 10, QLatin1Char('0'));
        skipped.insert(name, qMakePair(moments.at(i % moments.size()),
                                       ZcAlarmManager::instance()->createAlarm(name, ZaAlarm::DailyAlarm)));
    }
    ZcSkippedAlarmsDialog dialog(skipped);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    if (whileOpen)
        choose();

    QTreeWidget* rows = tree(dialog);
    QVERIFY(rows->verticalScrollBar()->isVisible());
    // What a moment needs on one line, as the list's delegate measures it.
    QStyleOptionViewItem oneLine;
    oneLine.initFrom(rows);
    oneLine.font = rows->font();
    QStringList cut;
    for (int row = 0; row < rows->topLevelItemCount(); ++row) {
        const QModelIndex index = rows->model()->index(row, 1);
        const QString text = index.data().toString();
        QCOMPARE(text, locale.toString(moments.at(row % moments.size()), QLocale::LongFormat));
        const QRect cell = rows->visualRect(index);
        const int needed = rows->itemDelegate()->sizeHint(oneLine, index).width();
        if (cell.width() < needed || cell.left() + needed > rows->viewport()->width())
            cut << QStringLiteral("\"%1\" in %2 px of %3").arg(text).arg(cell.width()).arg(needed);
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(", ")));
    QVERIFY(rows->topLevelItem(0)->text(1) != rows->topLevelItem(1)->text(1));
    QCOMPARE(dialog.height(), 405);
    QVERIFY(dialog.frameGeometry().width() <= dialog.screen()->availableGeometry().width());
}

QTEST_MAIN(TestSkippedAlarmsDialog)
#include "tst_skippedalarmsdialog.moc"
