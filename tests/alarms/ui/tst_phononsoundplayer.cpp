#include "alarmtasks.h"
#include "programfolder.h"
#include "registeralarmkinds.h"
#include "testsupport.h"
#include "zcalarminstance.h"
#include "zcalarmmanager.h"
#include "zcphononsoundplayer.h"
#include "zctimesource.h"

#include <QPointer>
#include <QtCrypto>
#include <QtTest>

#include <phonon/MediaObject>

// The predefined sounds play to their end through Phonon and its GStreamer
// back-end (the test runner sends the output to a fake sink).
class TestPhononSoundPlayer : public QObject
{
    Q_OBJECT

private slots:
    void ringsPlayToTheirEnd_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("reminder") << "Reminder.mp3";
        QTest::newRow("event") << "Event.mp3";
    }
    // The longest one is only looked at: playing runs in real time.
    void birthdayRingIsThere()
    {
        QVERIFY(QFileInfo(TestSupport::binDir() + "/Rings/Happy Birthday.mp3").size() > 16384);
    }

    void ringsPlayToTheirEnd()
    {
        QFETCH(QString, name);
        const QString file = TestSupport::binDir() + "/Rings/" + name;
        QVERIFY2(QFileInfo(file).size() > 4096, qPrintable(file));
        ZcPhononSoundPlayer player;
        QSignalSpy finished(&player, &ZaSoundPlayer::finished);
        player.setVolume(0.5);
        QElapsedTimer clock;
        clock.start();
        player.play(file);
        QVERIFY(finished.wait(20000));
        QVERIFY2(clock.elapsed() > 500, "a ring lasts more than half a second");
        // A second play of the same player ends again.
        player.play(file);
        QVERIFY(finished.wait(20000));
    }

    // A path relative to the working folder plays like an absolute one.
    void relativePathPlays()
    {
        QVERIFY(QDir().mkpath("Sounds"));
        QVERIFY(QFile::copy(TestSupport::binDir() + "/Rings/Reminder.mp3", "Sounds/Chime.mp3"));
        ZcPhononSoundPlayer player;
        QSignalSpy finished(&player, &ZaSoundPlayer::finished);
        QSignalSpy failed(&player, &ZaSoundPlayer::failed);
        player.play("Sounds/Chime.mp3");
        QVERIFY(finished.wait(20000));
        QCOMPARE(failed.count(), 0);
    }

    // What is not a sound fails instead of leaving its task waiting.
    void notASoundFails_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("text") << QByteArray("Shopping: milk, bread\n").repeated(200);
        QTest::newRow("empty") << QByteArray();
    }
    void notASoundFails()
    {
        QFETCH(QByteArray, bytes);
        QFile file("notes.mp3");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        ZcPhononSoundPlayer player;
        QSignalSpy finished(&player, &ZaSoundPlayer::finished);
        QSignalSpy failed(&player, &ZaSoundPlayer::failed);
        player.play(QFileInfo(file).absoluteFilePath());
        QVERIFY(failed.wait(ZcPhononSoundPlayer::kStartTimeoutMs + 2000));
        QTest::qWait(200);
        QCOMPARE(failed.count(), 1);
        QCOMPARE(finished.count(), 0);
    }

    // A quick reminder rings through the player, from the program's "Rings"
    // whatever the working folder, and its instance goes once the ring ended.
    void quickReminderRings()
    {
        QCA::Initializer crypto;
        QVERIFY(TestSupport::openDatabase(QStringLiteral("alarms.data")));
        ProgramFolder::setPath(TestSupport::binDir());
        QList<QPointer<ZaSoundPlayer>> players;
        ZaSoundPlayer::setFactory([&] {
            players << new ZcPhononSoundPlayer();
            return players.last().data();
        });
        ZcAlarmManager* manager = ZcAlarmManager::instance();
        registerAlarmKinds(manager);
        registerAlarmTasks(manager);
        QStringList popups;
        manager->setNotifier([&](const QString& title, const QString&, const QIcon&, const QColor&, bool, bool) {
            popups << title;
        });

        const QDateTime start(QDate(2024, 4, 20), QTime(12, 0, 0, 500));
        ZcTimeSource::setFixed(start);
        manager->on_alarmTimer_timeout();
        QPointer<ZcAlarmInstance> instance = manager->remindMe(start, 1, "Tea", "Remind me in 1 minute");
        QVERIFY(instance);

        ZcTimeSource::setFixed(start.addSecs(61));
        manager->on_alarmTimer_timeout();
        QCOMPARE(popups, QStringList{"Tea"});
        QVERIFY(instance);
        QCOMPARE(players.size(), 1);
        const QList<Phonon::MediaObject*> media = players.first()->findChildren<Phonon::MediaObject*>();
        QCOMPARE(media.size(), 1);
        QCOMPARE(QFileInfo(media.first()->currentSource().url().toLocalFile()),
                 QFileInfo(TestSupport::binDir() + "/Rings/Reminder.mp3"));
        QTRY_COMPARE_WITH_TIMEOUT(media.first()->state(), Phonon::PlayingState, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(!instance, 20000);
        QVERIFY(!players.first()); // the player went with its task
        ZaSoundPlayer::setFactory(nullptr);
        ZcTimeSource::reset();
        ProgramFolder::setPath(QString());
    }
};

QTEST_MAIN(TestPhononSoundPlayer)
#include "tst_phononsoundplayer.moc"
