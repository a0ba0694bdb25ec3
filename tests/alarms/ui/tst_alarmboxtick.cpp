#include "../testalarmkit.h"
#include "alarmoptions.h"
#include "alarmtasks.h"
#include "alarmtasksui.h"
#include "installalarmsui.h"
#include "registeralarmkinds.h"
#include "testsupport.h"
#include "zaalarm.h"
#include "zatask.h"
#include "zcalarminstance.h"
#include "zcalarmmanager.h"
#include "zcmessagedialog.h"
#include "zcskippedalarmsdialog.h"
#include "zctaskhooks.h"
#include "zctimesource.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QRegularExpression>
#include <QWindow>
#include <QtCrypto>
#include <QtTest>

typedef QList<int> TaskTypes;
Q_DECLARE_METATYPE(TaskTypes)

// Daily alarms due in one second, the first showing its real message box:
// the box's loop goes on ticking, and the others fire in their second (by
// the time source), once, however long the box stays open.
class TestAlarmBoxTick : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(TestSupport::openDatabase(QStringLiteral("alarms.data")));
        m_manager = ZcAlarmManager::instance();
        registerAlarmKinds(m_manager);
        registerAlarmTasks(m_manager);
        registerAlarmTaskUi();
        installAlarmsUi(m_manager); // the real missed-alarm dialog; the notifier is the test's
        // A task that holds the thread before the box, as a program on a slow share does.
        auto* slow = new TestTask(ZaTask::ExecuteProgramTask);
        slow->onExecute = [](TestTask*) { ZcTimeSource::advance(2000); };
        m_manager->registerTaskPrototype(slow);
        // The real box; each one shown and each popup noted with the time source's present.
        ZcTaskHooks::setMessageDialog([this](const QString& title, const QString& message, const ZcTaskPicture* picture) {
            m_fired << title + QStringLiteral(" box ") + ZcTimeSource::now().toString(Qt::ISODateWithMs);
            return ZcMessageDialog::showAlarmMessage(title, message, picture);
        });
        m_manager->setNotifier([this](const QString& title, const QString&, const QIcon&, const QColor&, bool, bool) {
            m_fired << title + QStringLiteral(" popup ") + ZcTimeSource::now().toString(Qt::ISODateWithMs);
        });
        m_manager->on_skippedAlarmTimer_timeout(); // the start-up check, over nothing
    }

    void cleanupTestCase() { ZcTimeSource::reset(); }

    void othersFireWhileTheBoxIsOpen_data()
    {
        QTest::addColumn<TaskTypes>("firstTasks");
        QTest::addColumn<TaskTypes>("secondTasks");
        // The latest moment the others may fire, in seconds after their time.
        QTest::addColumn<int>("latest");

        const int box = ZaTask::MessageBoxTask;
        const int popup = ZaTask::PopupBoxTask;
        QTest::newRow("two popups beside the box") << TaskTypes{box} << TaskTypes{popup} << 1;
        QTest::newRow("the second opens a box too") << TaskTypes{box} << TaskTypes{box} << 1;
        // The box opens 2 s late: the others fire as it opens.
        QTest::newRow("a slow task before the box") << TaskTypes{ZaTask::ExecuteProgramTask, box} << TaskTypes{popup}
                                                    << 2;
    }

    void othersFireWhileTheBoxIsOpen()
    {
        QFETCH(TaskTypes, firstTasks);
        QFETCH(TaskTypes, secondTasks);
        QFETCH(int, latest);

        while (m_manager->alarmCount(ZaAlarm::AllCategories) > 0)
            m_manager->removeAlarm(m_manager->alarmAt(0, ZaAlarm::AllCategories));
        const QDateTime due(QDate(2024, 5, 17), QTime(14, 30));
        tickAt(due.addSecs(-2));
        QCoreApplication::processEvents(); // the check after a jump of the test's clock
        tickAt(due.addSecs(-1));
        daily("a", due, firstTasks);
        daily("b", due, secondTasks);
        daily("c", due, {ZaTask::PopupBoxTask});
        // Fires from a tick in the box's loop once the clock has moved on.
        daily("w", due.addSecs(4), {ZaTask::PopupBoxTask});
        m_fired.clear();

        // The box's loop runs a while on the present it opened at; then the
        // clock moves on to 4.5 s after the alarms' time and, once a tick in
        // the loop has fired "w" there, every box is answered at 6 s.
        int sightings = 0;
        bool movedOn = false;
        bool timedOut = false;
        QElapsedTimer open;
        QTimer watcher;
        connect(&watcher, &QTimer::timeout, this, [&] {
            QList<ZcMessageDialog*> dialogs;
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (auto* dialog = qobject_cast<ZcMessageDialog*>(widget); dialog && dialog->isVisible())
                    dialogs << dialog;
            }
            if (dialogs.isEmpty() || ++sightings < 3)
                return;
            if (!movedOn) {
                ZcTimeSource::setFixed(due.addMSecs(4500));
                movedOn = true;
                open.start();
                return;
            }
            timedOut = open.elapsed() > 30000;
            if (!m_fired.filter(QRegularExpression("^w ")).size() && !timedOut)
                return;
            ZcTimeSource::setFixed(due.addSecs(6));
            for (ZcMessageDialog* dialog : dialogs)
                dialog->findChild<QPushButton*>(QStringLiteral("okPushButton"))->click();
        });
        watcher.start(50);
        tickAt(due);
        watcher.stop();
        QVERIFY2(!timedOut, "no tick ran in the box's loop");
        QVERIFY2(movedOn, "no box was shown");
        for (int step = 7; step <= 9; ++step)
            tickAt(due.addSecs(step));

        const QStringList fired = m_fired;
        const QString seen = fired.join(QStringLiteral("; "));
        for (const char* name : {"a", "b", "c", "w"})
            QVERIFY2(fired.filter(QRegularExpression(QStringLiteral("^%1 ").arg(name))).size() == 1,
                     qPrintable(QStringLiteral("%1 did not fire once: %2").arg(name, seen)));
        for (const QString& firing : fired) {
            if (!firing.startsWith(QLatin1String("b ")) && !firing.startsWith(QLatin1String("c ")))
                continue;
            const QDateTime at = QDateTime::fromString(firing.section(QLatin1Char(' '), 2), Qt::ISODateWithMs);
            QVERIFY2(at <= due.addSecs(latest), qPrintable(seen));
        }
    }

    // The clock jumps while a box is open: the check that runs in the box's
    // loop shows its dialog over the box, which cannot close before it.
    void missedDialogShowsOverTheBox()
    {
        while (m_manager->alarmCount(ZaAlarm::AllCategories) > 0)
            m_manager->removeAlarm(m_manager->alarmAt(0, ZaAlarm::AllCategories));
        const QDateTime due(QDate(2024, 5, 18), QTime(9, 0));
        tickAt(due.addSecs(-2));
        QCoreApplication::processEvents();
        tickAt(due.addSecs(-1));
        daily("boxed", due, {ZaTask::MessageBoxTask});
        ZcAlarmInstance* hourly = m_manager->createAlarm("hourly", ZaAlarm::HourlyAlarm);
        QVERIFY(applyAlarmOptions(hourly->alarm(), {{"MinutesAfter", "30"}}));
        QVERIFY(hourly->save());

        bool jumped = false;
        bool answered = false;
        QString seen;
        QElapsedTimer open;
        open.start();
        QTimer watcher;
        connect(&watcher, &QTimer::timeout, this, [&] {
            ZcMessageDialog* box = nullptr;
            ZcSkippedAlarmsDialog* missed = nullptr;
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (!widget->isVisible())
                    continue;
                if (auto* dialog = qobject_cast<ZcMessageDialog*>(widget))
                    box = dialog;
                if (auto* dialog = qobject_cast<ZcSkippedAlarmsDialog*>(widget))
                    missed = dialog;
            }
            if (missed && box) {
                seen = QStringLiteral("on top %1, over the box %2")
                           .arg(bool(missed->windowFlags() & Qt::WindowStaysOnTopHint))
                           .arg(missed->windowHandle() && missed->windowHandle()->transientParent() == box->windowHandle());
                missed->reject();
            } else if (box && !jumped) {
                jumped = true;
                tickAt(due.addSecs(7200)); // the check follows in the box's loop
            } else if (box && (!seen.isEmpty() || open.elapsed() > 30000) && !answered) {
                answered = true;
                box->findChild<QPushButton*>(QStringLiteral("okPushButton"))->click();
            }
        });
        watcher.start(50);
        tickAt(due);
        watcher.stop();
        QCOMPARE(seen, QStringLiteral("on top 1, over the box 1"));
    }

private:
    void tickAt(const QDateTime& when)
    {
        ZcTimeSource::setFixed(when);
        m_manager->on_alarmTimer_timeout();
    }

    void daily(const QString& name, const QDateTime& time, const TaskTypes& tasks)
    {
        ZcAlarmInstance* instance = m_manager->createAlarm(name, ZaAlarm::DailyAlarm);
        QList<QPair<QString, QString>> options{{"Time", time.time().toString(Qt::ISODate)}};
        for (int day = 1; day <= 7; ++day)
            options << qMakePair(QStringLiteral("WeekButton%1").arg(day), QStringLiteral("true"));
        QVERIFY(applyAlarmOptions(instance->alarm(), options));
        for (int type : tasks) {
            ZaTask* task = instance->addTask(type);
            QVERIFY(task);
            task->setParameter(QStringLiteral("TITLE"), name);
            task->setParameter(QStringLiteral("MESSAGE"), QStringLiteral("now"));
        }
        QVERIFY(instance->save());
    }

    QCA::Initializer m_crypto;
    ZcAlarmManager* m_manager = nullptr;
    QStringList m_fired;
};

QTEST_MAIN(TestAlarmBoxTick)
#include "tst_alarmboxtick.moc"
