#include "../testalarmkit.h"
#include "testsupport.h"
#include "zcalarminstance.h"
#include "zcalarmmanager.h"
#include "zcskippedalarmsdialog.h"
#include "zctimesource.h"

#include <QDjangoQuerySet.h>
#include <QPushButton>
#include <QToolButton>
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
    QCOMPARE(dialog.size(), QSize(360, 405));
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
    for (const char* name : {"one", "two"}) {
        QCOMPARE(ZcAlarmManager::instance()->findAlarm(name)->e_lastActive().toMSecsSinceEpoch(),
                 ZcTimeSource::currentMSecsSinceEpoch());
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

QTEST_MAIN(TestSkippedAlarmsDialog)
#include "tst_skippedalarmsdialog.moc"
