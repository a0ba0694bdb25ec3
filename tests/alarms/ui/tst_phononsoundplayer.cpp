#include "alarmtasks.h"
#include "programfolder.h"
#include "registeralarmkinds.h"
#include "runtimefolder.h"
#include "testsupport.h"
#include "watchedfifo.h"
#include "zcalarminstance.h"
#include "zcalarmmanager.h"
#include "zcphononsoundplayer.h"
#include "zcmediaobject.h"
#include "zcsoundmodule.h"
#include "zctimesource.h"

#include <QPointer>
#include <QtCrypto>
#include <QtTest>

#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

QString soundModule()
{
    return TestSupport::binDir() + QStringLiteral("/Plugins/phononsound.so");
}

// A player that notes what it is asked to play.
class ZcNotingPlayer : public ZcPhononSoundPlayer
{
public:
    void play(const QString& file) override
    {
        files << file;
        ZcPhononSoundPlayer::play(file);
    }
    QStringList files;
};

}

// The predefined sounds play to their end through the sound module, Phonon and
// its GStreamer back-end (the test runner sends the output to a fake sink).
class TestPhononSoundPlayer : public QObject
{
    Q_OBJECT

private slots:
    // The module is found in the program's folder.
    void initTestCase()
    {
        ProgramFolder::setPath(TestSupport::binDir());
        QVERIFY(ZcSoundModule::instance());
        ProgramFolder::setPath(QString());
    }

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

    // A loop's next play, asked as a play ends, is not read again: it plays
    // with its file gone. The copy the back-end played goes once the loop
    // has ended, the player still there.
    void playAgainNeedsNoSecondRead()
    {
        QVERIFY(QFile::copy(TestSupport::binDir() + "/Rings/Reminder.mp3", "again.mp3"));
        const QString file = QFileInfo("again.mp3").absoluteFilePath();
        const QString copies = QDir(qEnvironmentVariable("XDG_RUNTIME_DIR")).filePath("quillet");
        ZcPhononSoundPlayer player;
        QSignalSpy finished(&player, &ZaSoundPlayer::finished);
        QSignalSpy failed(&player, &ZaSoundPlayer::failed);
        int copiesAtEnd = -1;
        connect(&player, &ZaSoundPlayer::finished, this, [&] {
            if (copiesAtEnd >= 0)
                return;
            copiesAtEnd = QDir(copies).entryList({"sound-*"}).size();
            QFile::remove(file);
            player.playAgain(file);
        });
        player.play(file);
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 2, 40000);
        QCOMPARE(copiesAtEnd, 1);
        QCOMPARE(failed.count(), 0);
        QCOMPARE(QDir(copies).entryList({"sound-*"}), QStringList());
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

    // With no descriptor free, its copy cannot be made: told as such, not as
    // a full folder.
    void noFreeDescriptorTold()
    {
        const QString file = TestSupport::binDir() + "/Rings/Reminder.mp3";
        ZcPhononSoundPlayer player;
        QSignalSpy failed(&player, &ZaSoundPlayer::failed);
        QVERIFY(!runtimeFolder().isEmpty()); // made while it can be
        struct rlimit kept;
        QCOMPARE(::getrlimit(RLIMIT_NOFILE, &kept), 0);
        std::vector<int> taken;
        const auto giveBack = qScopeGuard([&] {
            for (const int fd : taken)
                ::close(fd);
            ::setrlimit(RLIMIT_NOFILE, &kept);
        });
        struct rlimit lowered = kept;
        lowered.rlim_cur = qMin<rlim_t>(kept.rlim_cur, 1024);
        QCOMPARE(::setrlimit(RLIMIT_NOFILE, &lowered), 0);
        taken.push_back(::open("/dev/null", O_RDONLY | O_CLOEXEC));
        for (int fd; taken.front() >= 0 && (fd = ::fcntl(taken.front(), F_DUPFD_CLOEXEC, 0)) >= 0;)
            taken.push_back(fd);
        player.play(file);
        QVERIFY(failed.wait(ZcPhononSoundPlayer::kStartTimeoutMs + 2000));
        QCOMPARE(player.errorString(), QStringLiteral("Its copy to play could not be made: too many files are open."));
    }

    // A FIFO named like a sound fails without being opened (the back-end
    // would wait in its open); the player then plays a sound file again.
    void fifoFailsUnopened()
    {
        const TestSupport::WatchedFifo fifo(QDir::home().filePath("fifo.mp3"));
        QVERIFY(fifo.isMade());
        ZcPhononSoundPlayer player;
        QSignalSpy finished(&player, &ZaSoundPlayer::finished);
        QSignalSpy failed(&player, &ZaSoundPlayer::failed);
        player.play(fifo.path());
        QVERIFY(failed.wait(ZcPhononSoundPlayer::kStartTimeoutMs + 2000));
        QCOMPARE(finished.count(), 0);
        QVERIFY2(!fifo.wasOpened(), "the FIFO was opened");
        player.play(TestSupport::binDir() + "/Rings/Reminder.mp3");
        QVERIFY(finished.wait(20000));
        QCOMPARE(failed.count(), 1);
    }

    // Without the sound module, or with a file that is not one, a play fails
    // at once from the event loop, and the player plays again once it is back.
    void withoutTheModuleFailsAtOnce_data()
    {
        QTest::addColumn<QByteArray>("moduleBytes");
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("not a module") << QByteArray("\x7f" "ELF garbage").repeated(100);
    }
    void withoutTheModuleFailsAtOnce()
    {
        QFETCH(QByteArray, moduleBytes);
        const QString module = QDir::current().filePath("phononsound.so");
        QFile::remove(module);
        if (!moduleBytes.isEmpty()) {
            QFile file(module);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(moduleBytes);
        }
        ZcSoundModule::setFile(module);
        const QString ring = TestSupport::binDir() + "/Rings/Reminder.mp3";
        {
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^No sound back-end, sounds stay silent"));
            ZcPhononSoundPlayer player;
            QSignalSpy failed(&player, &ZaSoundPlayer::failed);
            player.setVolume(0.5);
            player.play(ring);
            QCOMPARE(failed.count(), 0); // not from inside play()
            QVERIFY(failed.wait(1000));
            player.play(ring);
            QVERIFY(failed.wait(1000));
            QCOMPARE(failed.count(), 2);
        }
        ZcSoundModule::setFile(soundModule());
        ZcPhononSoundPlayer player;
        QSignalSpy finished(&player, &ZaSoundPlayer::finished);
        player.play(ring);
        QVERIFY(finished.wait(20000));
    }

    // A quick reminder rings through the player, from the program's "Rings"
    // whatever the working folder, and its instance goes once the ring ended.
    void quickReminderRings()
    {
        QCA::Initializer crypto;
        QVERIFY(TestSupport::openDatabase(QStringLiteral("alarms.data")));
        ProgramFolder::setPath(TestSupport::binDir());
        QList<QPointer<ZcNotingPlayer>> players;
        ZaSoundPlayer::setFactory([&] {
            players << new ZcNotingPlayer();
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
        QCOMPARE(players.first()->files.size(), 1);
        QCOMPARE(QFileInfo(players.first()->files.first()), QFileInfo(TestSupport::binDir() + "/Rings/Reminder.mp3"));
        const QList<ZcMediaObject*> media = players.first()->findChildren<ZcMediaObject*>();
        QCOMPARE(media.size(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(media.first()->state(), ZeSoundState::Playing, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(!instance, 20000);
        QVERIFY(!players.first()); // the player went with its task
        ZaSoundPlayer::setFactory(nullptr);
        ZcTimeSource::reset();
        ProgramFolder::setPath(QString());
    }
};

QTEST_MAIN(TestPhononSoundPlayer)
#include "tst_phononsoundplayer.moc"
