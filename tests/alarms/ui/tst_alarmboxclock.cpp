#include "alarmoptions.h"
#include "alarmtasks.h"
#include "alarmtasksui.h"
#include "hourpanewidgetprobe.h"
#include "registeralarmkinds.h"
#include "zaalarm.h"
#include "zatask.h"
#include "zcalarminstance.h"
#include "zcalarmmanager.h"
#include "zcmessagedialog.h"

#include <QApplication>
#include <QPushButton>
#include <QtCrypto>
#include <QtTest>

// The taskbar clock and an alarm's message box: the box has a loop of its
// own, and the clock goes on drawing each second while it is open.
class TestAlarmBoxClock : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        HourpaneTest::prepare();
        QVERIFY(TestSupport::openDatabase(QStringLiteral("alarms.data")));
        m_manager = ZcAlarmManager::instance();
        registerAlarmKinds(m_manager);
        registerAlarmTasks(m_manager);
        registerAlarmTaskUi();
        m_skin = HourpaneTest::makeSkin();
    }

    // The clock's own timer fires with the alarm's tick waiting behind it:
    // the box opens, and frames keep coming once a second until it closes.
    void framesGoOnWhileTheBoxIsOpen()
    {
        const QDateTime start(QDate(2024, 5, 17), QTime(10, 8, 42, 300));
        ZcTimeSource::setFixed(start);
        m_manager->on_alarmTimer_timeout();
        ZcAlarmInstance* instance = m_manager->createAlarm("box", ZaAlarm::OnceAlarm);
        const QDateTime due = start.addMSecs(700);
        QVERIFY(applyAlarmOptions(instance->alarm(), {{"Date", due.date().toString(Qt::ISODate)},
                                                      {"Time", due.time().toString(Qt::ISODate)},
                                                      {"AutoDelete", "true"}}));
        ZaTask* box = instance->addTask(ZaTask::MessageBoxTask);
        box->setParameter("TITLE", "Tea");
        box->setParameter("MESSAGE", "The tea is ready");
        QVERIFY(instance->save());

        ZcHourpaneWidget* clock = HourpaneWidgetProbe::create();
        clock->setSkin(m_skin);
        clock->skinInstance()->setShowSeconds(true);
        FakeHook hook;
        hook.clock = clock;
        QVERIFY(hook.create(40));
        QCOMPARE(hook.attach(clock), WindowMessages::LResult(0));

        // While the box is open: a second of stepped time each real second,
        // and the paints counted; after four steps the box is answered.
        int paintsWhenOpened = -1;
        int paintsWhileOpen = -1;
        int steps = 0;
        QElapsedTimer open;
        QTimer watcher;
        connect(&watcher, &QTimer::timeout, this, [&] {
            ZcMessageDialog* dialog = nullptr;
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<ZcMessageDialog*>(widget); d && d->isVisible())
                    dialog = d;
            if (!dialog)
                return;
            if (paintsWhenOpened < 0) {
                paintsWhenOpened = hook.count(WindowMessages::WM_PAINT);
                open.start();
            }
            // A real second since the last step, however late this turn came:
            // steps never bunch up on a loaded machine.
            if (open.elapsed() < 1000)
                return;
            open.restart();
            if (++steps <= 4) {
                ZcTimeSource::advance(1000);
                return;
            }
            paintsWhileOpen = hook.count(WindowMessages::WM_PAINT) - paintsWhenOpened;
            dialog->findChild<QPushButton*>("okPushButton")->click();
        });
        watcher.start(50);

        ZcTimeSource::setFixed(due.addMSecs(300));
        QTimer::singleShot(0, m_manager, &ZcAlarmManager::on_alarmTimer_timeout);
        HourpaneWidgetProbe::clockTimer(clock).stop();
        HourpaneWidgetProbe::wake(clock);

        QTRY_VERIFY_WITH_TIMEOUT(paintsWhileOpen >= 0, 15000);
        QVERIFY2(paintsWhileOpen >= 3, qPrintable(QString::number(paintsWhileOpen)));
        QTRY_VERIFY(!m_manager->findAlarm("box"));
        watcher.stop();
        HourpaneWidgetProbe::destroy(clock);
    }

private:
    QCA::Initializer m_crypto;
    ZcAlarmManager* m_manager = nullptr;
    ZcHourpaneSkin* m_skin = nullptr;
};

QTEST_MAIN(TestAlarmBoxClock)
#include "tst_alarmboxclock.moc"
