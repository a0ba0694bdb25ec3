#include "testsupport.h"
#include "zcphononsoundplayer.h"

#include <QtTest>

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
};

QTEST_MAIN(TestPhononSoundPlayer)
#include "tst_phononsoundplayer.moc"
