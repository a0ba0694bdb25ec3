/*
 * Drives one Once alarm with popup, sound, lock-workstation and script tasks through the manager's
 * tick under a fixed clock. The notifier and the system-action backend write into lists, the sound
 * player is the fake, and the script interpreter is the fake shell script. The test checks that
 * each task runs once, that AutoDelete removes the manager entry and the database row at once, and
 * that the instance object lives until its sound has finished and its script is over, after which
 * no "lintwell-*" files remain in the script folder.
 */
#include "alarmoptions.h"
#include "alarmtasks.h"
#include "programfolder.h"
#include "registeralarmkinds.h"
#include "scriptrunner.h"
#include "systemactions.h"
#include "taskfakes.h"
#include "testsupport.h"
#include "zaalarm.h"
#include "zatask.h"
#include "zcalarminstance.h"
#include "zcalarmmanager.h"
#include "zctaskhooks.h"
#include "zctimesource.h"

#include <QDjangoQuerySet.h>
#include <QPointer>
#include <QtCrypto>
#include <QtTest>

// A one-off alarm with real tasks, fired by the tick: popup, sound, a system
// action, a script. The row goes at once; the instance lives until its sound
// and its script are over.
class TestAlarmTaskRoad : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The test refuses to run unless QUILLET_TEST is set.
        QVERIFY(qEnvironmentVariableIsSet("QUILLET_TEST"));
        QVERIFY(TestSupport::openDatabase(QStringLiteral("alarms.data")));
        qputenv("FAKE_DIR", QFile::encodeName(m_dir.path()));
        // A half-second sleep keeps the fake script running after the tick, so the instance has
        // something to wait for.
        qputenv("FAKE_SLEEP", "0.5");
        ScriptRunner::setInterpreter(writeFakeInterpreter(QDir(m_dir.path())));
        ZaSoundPlayer::setFactory([] { return new FakeSoundPlayer(); });
        setSystemActionBackend([this](ZeSystemAction action) {
            m_actions << int(action);
            return true;
        });
        m_manager = ZcAlarmManager::instance();
        registerAlarmKinds(m_manager);
        registerAlarmTasks(m_manager);
        m_manager->setNotifier([this](const QString& title, const QString& text, const QIcon&, const QColor&, bool,
                                      bool) { m_popups << title + " / " + text; });
        // With the program folder set to the working directory, the predefined sound Reminder.mp3
        // resolves to the empty file Rings/Reminder.mp3 created here.
        ProgramFolder::setPath(QDir::currentPath());
        QDir().mkpath("Rings");
        QFile("Rings/Reminder.mp3").open(QIODevice::WriteOnly);
    }

    void onceFiresItsTasksAndGoes()
    {
        const QDateTime due(QDate(2024, 4, 20), QTime(12, 0, 2));
        ZcTimeSource::setFixed(due.addSecs(-2));
        m_manager->on_alarmTimer_timeout();

        ZcAlarmInstance* instance = m_manager->createAlarm("road", ZaAlarm::OnceAlarm);
        QVERIFY(applyAlarmOptions(instance->alarm(), {{"Date", due.date().toString(Qt::ISODate)},
                                                      {"Time", due.time().toString(Qt::ISODate)},
                                                      {"AutoDelete", "true"}}));
        ZaTask* popup = instance->addTask(ZaTask::PopupBoxTask);
        popup->setParameter("TITLE", "Road");
        popup->setParameter("MESSAGE", "Now");
        ZaTask* sound = instance->addTask(ZaTask::PlaySoundTask);
        sound->setParameter("TYPE", "predefined");
        sound->setParameter("PREDEFINED", "Reminder.mp3");
        instance->addTask(ZaTask::LockWorkstationTask);
        instance->addTask(ZaTask::ExecuteScriptTask)->setParameter("SCRIPT", "echo road");
        QVERIFY(instance->save());
        QPointer<ZcAlarmInstance> alive(instance);

        // Ticks at 300 ms and 1300 ms after the due time; the second one must not fire the alarm
        // again.
        ZcTimeSource::setFixed(due.addMSecs(300));
        m_manager->on_alarmTimer_timeout();
        ZcTimeSource::setFixed(due.addMSecs(1300));
        m_manager->on_alarmTimer_timeout(); // once only

        QCOMPARE(m_popups, QStringList{"Road / Now"});
        QCOMPARE(FakeSoundPlayer::plays(), QStringList{QDir::current().absoluteFilePath("Rings/Reminder.mp3")});
        QCOMPARE(m_actions, QList<int>{int(LockWorkstationAction)});
        // QTRY is needed because the script runs in another process, and the copy appears only
        // once it has started.
        QTRY_VERIFY(QFile::exists(m_dir.filePath("copy")));
        QVERIFY(!m_manager->findAlarm("road"));
        QCOMPARE(QDjangoQuerySet<ZcAlarmInstance>().count(), 0);

        // The sound still plays: the instance waits for it and for the script.
        QTest::qWait(1000);
        // After one second the script is done but the fake sound has not finished, so the instance
        // must still exist; finishing the play lets it go, within 5 seconds.
        QVERIFY(alive);
        FakeSoundPlayer::last()->finishOnePlay();
        QTRY_VERIFY_WITH_TIMEOUT(!alive, 5000);
        QVERIFY(QDir(ScriptRunner::scriptFolder()).entryList({"lintwell-*"}).isEmpty());
        // The fixed time is cleared so that later code reads the real clock.
        ZcTimeSource::reset();
    }

private:
    QCA::Initializer m_crypto;
    QTemporaryDir m_dir;
    ZcAlarmManager* m_manager = nullptr;
    QStringList m_popups;
    QList<int> m_actions;
};

QTEST_MAIN(TestAlarmTaskRoad)
#include "tst_alarmtaskroad.moc"
