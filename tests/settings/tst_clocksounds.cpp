#include "settingstest.h"
#include "zcsettingsdocument.h"
#include "zalooplayer.h"
#include "zcaudiooutput.h"
#include "zcclockpage.h"
#include "zcclockpageform.h"
#include "zcclocksounds.h"
#include "zccuckoo.h"
#include "zcdatafolder.h"
#include "zcsoundmodule.h"
#include "zctimesource.h"
#include "zcvolumeslider.h"
#include "zcxmlserializer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QToolButton>
#include <QProcess>
#include <QtCrypto>
#include <QSlider>
#include <QtTest>

#include <thread>

namespace {

// Whether the sound system, or any part of it, is loaded into this process.
bool soundBackEndMapped()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    const QByteArray mapped = maps.readAll();
    return mapped.contains("phononsound.so") || mapped.contains("libphonon4qt5")
        || mapped.contains("phonon_gstreamer");
}

// Records the operations the window calls, in order.
class RecordingPlayer : public ZaLoopPlayer
{
public:
    static QStringList calls;
    static bool opens;
    // The handler of the latest player.
    static ZsFailureHandler failureHandler;

    int openFile(const QByteArray& path, int bufferMsecs, int reserved1, int reserved2) override
    {
        calls << QStringLiteral("open %1 %2 %3 %4")
                     .arg(QFileInfo(QFile::decodeName(path)).fileName())
                     .arg(bufferMsecs)
                     .arg(reserved1)
                     .arg(reserved2);
        return opens ? 1 : 0;
    }
    void playLoop(int startFormat, const ZsLoopPosition& start, int endFormat, const ZsLoopPosition& end,
                  int repeat) override
    {
        calls << QStringLiteral("playLoop %1 %2 %3 %4 %5").arg(startFormat).arg(start.frame).arg(endFormat).arg(end.frame).arg(repeat);
    }
    void stop() override { calls << QStringLiteral("stop"); }
    void queryStart(ZsLoopPosition* position) override
    {
        position->frame = 7;
        calls << QStringLiteral("queryStart");
    }
    void setPlayerVolume(int left, int right) override { calls << QStringLiteral("volume %1 %2").arg(left).arg(right); }
    void queryEnd(ZsLoopPosition* position) override
    {
        position->frame = 99;
        calls << QStringLiteral("queryEnd");
    }
    void release() override
    {
        calls << QStringLiteral("release");
        delete this;
    }
    void setFailureHandler(const ZsFailureHandler& handler) override { failureHandler = handler; }
};

QStringList RecordingPlayer::calls;
bool RecordingPlayer::opens = true;
ZaLoopPlayer::ZsFailureHandler RecordingPlayer::failureHandler;

QDateTime at(int hour, int minute, int second, int msec = 0)
{
    return QDateTime(QDate(2024, 3, 5), QTime(hour, minute, second, msec));
}

}

class TestClockSounds : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        SettingsTest::useProgramFolder();
        ZcSoundModule::setFile(TestSupport::binDir() + QStringLiteral("/Plugins/phononsound.so"));
        QVERIFY(ZcDataFolder::create());
        ZaLoopPlayer::setFactory([] { return new RecordingPlayer(); });
    }
    void init()
    {
        RecordingPlayer::calls.clear();
        RecordingPlayer::opens = true;
    }
    void cleanup()
    {
        QFile::remove(ZcDataFolder::settingsFile());
        ZcTimeSource::reset();
    }

    // First: nothing in this process has made a sound output yet.
    void showingTheWindowLoadsNoSoundBackEnd();
    void ticTacCallOrder();
    void ticTacThatCannotOpenSavesNothing();
    void heldTicTacReadsNothing();
    void ticTacMuteAndUnmute();
    void ticTacOutputFailureIsToldOnce();
    void cuckooStrikesOncePerHour_data();
    void cuckooStrikesOncePerHour();
    void cuckooStrikesOnlyWhenTimePasses_data();
    void cuckooStrikesOnlyWhenTimePasses();
    void cuckooStrikesThreeTimesAtThree();
    void cuckooPreviewAndStop();
    void ticTacPlaysThroughTheRealPlayer();
    void soundsPlayWithoutTheirPage();

private:
    QCA::Initializer m_crypto;
};

void TestClockSounds::showingTheWindowLoadsNoSoundBackEnd()
{
    QVERIFY(!soundBackEndMapped());
    {
        TestWindow window;
        auto* ui = window.form<ZcClockPage>();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The tic-tac plays at the volume its control shows, set as a user would.
        ui->playTicTacCheckBox->setChecked(true);
        RecordingPlayer::calls.clear();
        ui->ticTacVolumeSlider->findChild<QSlider*>()->setValue(40);
        QCOMPARE(RecordingPlayer::calls.value(0), QStringLiteral("volume 40 40"));
        RecordingPlayer::calls.clear();
        ui->ticTacComboBox->setCurrentIndex(1);
        QVERIFY(RecordingPlayer::calls.contains(QStringLiteral("volume 40 40")));
        window.close();
        QCoreApplication::processEvents();
        QVERIFY(!ui->cuckooVolumeSlider->audioOutput());
    }
    QVERIFY(!soundBackEndMapped());
}

void TestClockSounds::ticTacCallOrder()
{
    {
        TestWindow window;
        auto* ui = window.form<ZcClockPage>();
        QVERIFY(ui->ticTacComboBox->count() >= 2);
        RecordingPlayer::calls.clear();
        ui->playTicTacCheckBox->setChecked(true);
        QVERIFY(ui->ticTacComboBox->isEnabled());
        const QString first = ui->ticTacComboBox->currentText();
        QCOMPARE(RecordingPlayer::calls, QStringList({"stop", "open " + first + " 800 0 0", "volume 100 100",
                                                      "queryStart", "queryEnd", "playLoop 1 7 1 99 -1"}));
        RecordingPlayer::calls.clear();
        ui->ticTacComboBox->setCurrentIndex(1);
        QCOMPARE(RecordingPlayer::calls.value(1), "open " + ui->ticTacComboBox->currentText() + " 800 0 0");
        RecordingPlayer::calls.clear();
        ui->playTicTacCheckBox->setChecked(false);
        QCOMPARE(RecordingPlayer::calls, QStringList({"stop"}));
        QVERIFY(!ui->ticTacVolumeSlider->isEnabled());
        // Another file while the tic-tac is off changes nothing audible.
        RecordingPlayer::calls.clear();
        ui->ticTacComboBox->setCurrentIndex(0);
        QCOMPARE(RecordingPlayer::calls, QStringList());
    }
    QCOMPARE(RecordingPlayer::calls, QStringList({"release"}));
}

void TestClockSounds::ticTacThatCannotOpenSavesNothing()
{
    TestWindow window;
    auto* ui = window.form<ZcClockPage>();
    ui->playTicTacCheckBox->setChecked(true);
    QFile::remove(ZcDataFolder::settingsFile());
    RecordingPlayer::opens = false;
    RecordingPlayer::calls.clear();
    ui->ticTacComboBox->setCurrentIndex(1);
    QCOMPARE(RecordingPlayer::calls, QStringList({"stop", "open " + ui->ticTacComboBox->currentText() + " 800 0 0"}));
    QVERIFY(!QFile::exists(ZcDataFolder::settingsFile()));
}

// Held, as the start holds it until the clock shows, the tic-tac takes its
// stored options and opens no file; let go, it plays the chosen one.
void TestClockSounds::heldTicTacReadsNothing()
{
    ZcClockSounds sounds;
    QVERIFY(sounds.ticTacFiles().size() >= 2);
    sounds.setTicTacHeld(true);
    RecordingPlayer::calls.clear();
    sounds.setTicTacOn(true);
    QVERIFY(!sounds.setTicTacIndex(1));
    QVERIFY(sounds.isTicTacOn());
    QCOMPARE(sounds.ticTacIndex(), 1);
    QVERIFY(RecordingPlayer::calls.filter(QStringLiteral("open")).isEmpty());
    RecordingPlayer::calls.clear();
    sounds.setTicTacHeld(false);
    QCOMPARE(RecordingPlayer::calls, QStringList({"stop", "open " + sounds.ticTacFiles().at(1) + " 800 0 0",
                                                  "volume 100 100", "queryStart", "queryEnd",
                                                  "playLoop 1 7 1 99 -1"}));
}

// A tic-tac output that fails is told once, with the reason, whenever the
// player tells it; the tic-tac stays on.
void TestClockSounds::ticTacOutputFailureIsToldOnce()
{
    TestWindow window;
    auto* ui = window.form<ZcClockPage>();
    const QString title = QStringLiteral("Can't play tic-tac");
    SettingsTest::clearNotifications();
    ui->playTicTacCheckBox->setChecked(true);
    QVERIFY(RecordingPlayer::failureHandler);
    QSignalSpy told(window.settings()->sounds(), &ZcClockSounds::ticTacFailed);
    // The player tells on its own thread, at each start of the loop.
    const auto fail = [] { std::thread([] { RecordingPlayer::failureHandler(QStringLiteral("device gone")); }).join(); };
    fail();
    fail();
    QTRY_VERIFY(!SettingsTest::popups(title).isEmpty());
    const QString text = SettingsTest::popups(title).first()->text();
    QVERIFY2(text.contains(QStringLiteral("device gone")), qPrintable(text));
    ui->playTicTacCheckBox->setChecked(false);
    ui->playTicTacCheckBox->setChecked(true);
    fail();
    QTest::qWait(300);
    QCOMPARE(told.count(), 1);
    QVERIFY(window.settings()->sounds()->isTicTacOn());
    RecordingPlayer::failureHandler = nullptr;
}

void TestClockSounds::ticTacMuteAndUnmute()
{
    TestWindow window;
    window.form<ZcClockPage>()->playTicTacCheckBox->setChecked(true);
    ZcVolumeSlider* control = window.form<ZcClockPage>()->ticTacVolumeSlider;
    QToolButton* mute = control->findChild<QToolButton*>();
    QVERIFY(mute);
    RecordingPlayer::calls.clear();
    control->setVolume(0.5);
    QCOMPARE(RecordingPlayer::calls.value(0), QStringLiteral("volume 50 50"));
    RecordingPlayer::calls.clear();
    mute->click();
    QCOMPARE(RecordingPlayer::calls.value(0), QStringLiteral("volume 0 0"));
    RecordingPlayer::calls.clear();
    mute->click();
    // Unmuted, the player takes the volume the control has then.
    QCOMPARE(RecordingPlayer::calls.value(0), QStringLiteral("volume 50 50"));
    RecordingPlayer::calls.clear();
    control->findChild<QSlider*>()->setValue(80);
    QCOMPARE(RecordingPlayer::calls.value(0), QStringLiteral("volume 80 80"));
    // Moved while muted, the slider keeps the tic-tac silent and its volume is kept.
    mute->click();
    RecordingPlayer::calls.clear();
    control->findChild<QSlider*>()->setValue(30);
    QCOMPARE(RecordingPlayer::calls, QStringList({"volume 0 0"}));
    QVERIFY(control->isMuted());
    QCOMPARE(window.settings()->sounds()->ticTacVolume(), 0.3);
    RecordingPlayer::calls.clear();
    mute->click();
    QCOMPARE(RecordingPlayer::calls.value(0), QStringLiteral("volume 30 30"));
    // The tic-tac never makes a sound output.
    QVERIFY(!control->audioOutput());
}

// The ticks a timer really gives: up to a quarter second late or early; the
// strike comes once, at the turn of the hour, with the dial's count.
void TestClockSounds::cuckooStrikesOncePerHour_data()
{
    QTest::addColumn<QDateTime>("from");
    QTest::addColumn<int>("jitterMsecs");
    QTest::addColumn<int>("strikes");
    for (int jitter : {0, 250, -250, 999}) {
        const QByteArray suffix = " jitter " + QByteArray::number(jitter);
        QTest::newRow("three" + suffix) << at(2, 59, 50) << jitter << 3;
        QTest::newRow("fifteen" + suffix) << at(14, 59, 50) << jitter << 3;
        QTest::newRow("noon" + suffix) << at(11, 59, 50) << jitter << 12;
        QTest::newRow("one" + suffix) << at(12, 59, 50) << jitter << 1;
        QTest::newRow("midnight" + suffix) << at(23, 59, 50) << jitter << 0;
    }
}

void TestClockSounds::cuckooStrikesOncePerHour()
{
    QFETCH(QDateTime, from);
    QFETCH(int, jitterMsecs);
    QFETCH(int, strikes);
    ZcTimeSource::setFixed(from);
    ZcCuckoo cuckoo([] { return nullptr; });
    cuckoo.setEnabled(true);
    QList<int> due;
    QDateTime now = from;
    // Twenty ticks across the hour, alternately late and early.
    for (int tick = 0; tick < 20; ++tick) {
        now = now.addMSecs(1000 + (tick % 2 ? jitterMsecs : -jitterMsecs / 2));
        const int count = cuckoo.checkHour(now);
        if (count >= 0)
            due << count;
    }
    QCOMPARE(due, QList<int>({strikes}));
}

// The clock set across an hour strikes nothing; time passing across it again
// after a setting back does not strike that hour twice. The cuckoo is switched
// on at the first time of `looks` and looks at the others in turn.
void TestClockSounds::cuckooStrikesOnlyWhenTimePasses_data()
{
    QTest::addColumn<QList<QTime>>("looks");
    QTest::addColumn<QList<int>>("strikes");
    const auto times = [](std::initializer_list<const char*> texts) {
        QList<QTime> list;
        for (const char* text : texts)
            list << QTime::fromString(QString::fromLatin1(text), QStringLiteral("HH:mm:ss"));
        return list;
    };
    QTest::newRow("passing") << times({"09:59:57", "09:59:58", "09:59:59", "10:00:00"}) << QList<int>{10};
    QTest::newRow("set back across") << times({"10:10:00", "09:40:00", "09:40:01"}) << QList<int>{};
    QTest::newRow("set forward across") << times({"09:40:00", "10:10:00", "10:10:01"}) << QList<int>{};
    QTest::newRow("set back after the strike")
        << times({"09:59:58", "09:59:59", "10:00:05", "09:59:57", "09:59:58", "09:59:59", "10:00:00"}) << QList<int>{10};
}

void TestClockSounds::cuckooStrikesOnlyWhenTimePasses()
{
    QFETCH(QList<QTime>, looks);
    QFETCH(QList<int>, strikes);
    const QDate day(2024, 3, 5);
    ZcTimeSource::setFixed(QDateTime(day, looks.first()));
    ZcCuckoo cuckoo([] { return nullptr; });
    cuckoo.setEnabled(true);
    QList<int> due;
    for (const QTime& look : looks.mid(1)) {
        const int count = cuckoo.checkHour(QDateTime(day, look));
        if (count >= 0)
            due << count;
    }
    QCOMPARE(due, strikes);
}

// Through the sound module for real: at 2:59:59 the sound plays three times in a row.
void TestClockSounds::cuckooStrikesThreeTimesAtThree()
{
    TestWindow window;
    auto* ui = window.form<ZcClockPage>();
    ZcCuckoo* cuckoo = window.settings()->sounds()->cuckoo();
    QVERIFY(cuckoo);
    QSignalSpy struck(cuckoo, &ZcCuckoo::struck);
    ZcTimeSource::setFixed(at(2, 59, 58, 500));
    ui->playCuckooCheckBox->setChecked(true);
    QVERIFY(ui->cuckooComboBox->currentIndex() >= 0);
    QVERIFY(cuckoo->isEnabled());
    ZcTimeSource::setFixed(at(2, 59, 59, 100));
    cuckoo->onCuckooTimerTimeout();
    QCOMPARE(struck.count(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(struck.count(), 3, 15000);
    QTRY_COMPARE_WITH_TIMEOUT(cuckoo->strikesLeft(), 0, 15000);
    QTest::qWait(1500);
    QCOMPARE(struck.count(), 3);
    // The next second of the same hour strikes nothing more.
    ZcTimeSource::setFixed(at(3, 0, 0, 100));
    cuckoo->onCuckooTimerTimeout();
    QCOMPARE(struck.count(), 3);
    // Switched off mid-strike: no more strikes.
    ZcTimeSource::setFixed(at(3, 59, 58, 500));
    cuckoo->onCuckooTimerTimeout();
    ZcTimeSource::setFixed(at(3, 59, 59, 100));
    cuckoo->onCuckooTimerTimeout();
    ui->playCuckooCheckBox->setChecked(false);
    QTest::qWait(1500);
    QCOMPARE(struck.count(), 4);
}

void TestClockSounds::cuckooPreviewAndStop()
{
    TestWindow window;
    auto* ui = window.form<ZcClockPage>();
    ui->playCuckooCheckBox->setChecked(true);
    QVERIFY(ui->previewCuckooToolButton->isEnabled());
    QVERIFY(!ui->stopCuckooToolButton->isEnabled());
    ZcVolumeSlider* control = ui->cuckooVolumeSlider;
    control->setVolume(0.3);
    ui->previewCuckooToolButton->click();
    QVERIFY(!ui->previewCuckooToolButton->isEnabled());
    QVERIFY(ui->stopCuckooToolButton->isEnabled());
    // The preview made the output, at the control's volume; they stay in step.
    ZcAudioOutput* output = control->audioOutput();
    QVERIFY(output && output->backendOutput());
    QCOMPARE(output->volume(), 0.3);
    QVERIFY(soundBackEndMapped());
    control->findChild<QSlider*>()->setValue(60);
    QCOMPARE(output->volume(), 0.6);
    output->setVolume(0.45);
    QTRY_COMPARE(control->volume(), 0.45);
    ui->stopCuckooToolButton->click();
    QVERIFY(ui->previewCuckooToolButton->isEnabled());
    QVERIFY(!ui->stopCuckooToolButton->isEnabled());
    // Played to its end, the preview gives its buttons back the same way.
    ui->previewCuckooToolButton->click();
    QTRY_VERIFY_WITH_TIMEOUT(ui->previewCuckooToolButton->isEnabled(), 10000);
    QVERIFY(!ui->stopCuckooToolButton->isEnabled());
}

// The page's tic-tac through the real player into a WAV file: it lasts as
// long as the box was ticked.
void TestClockSounds::ticTacPlaysThroughTheRealPlayer()
{
    ZaLoopPlayer::setFactory({});
    const QString wav = QDir::home().filePath("tictac.wav");
    qputenv("QUILLET_TICTAC_OUTPUT", QFile::encodeName("wav:" + wav));
    QElapsedTimer clock;
    qint64 tickedMsecs = 0;
    {
        TestWindow window;
        auto* ui = window.form<ZcClockPage>();
        ui->ticTacVolumeSlider->setVolume(0.5);
        // Ticking opens the file first; the clock starts once the loop plays.
        ui->playTicTacCheckBox->setChecked(true);
        clock.start();
        QTest::qWait(3000);
        ui->playTicTacCheckBox->setChecked(false);
        tickedMsecs = clock.elapsed();
    }
    qputenv("QUILLET_TICTAC_OUTPUT", "null");
    ZaLoopPlayer::setFactory([] { return new RecordingPlayer(); });
    // Switching off returns at once; the loop's thread closes the file after.
    const auto writtenSeconds = [&wav] {
        QProcess sox;
        sox.start(QStringLiteral("soxi"), {QStringLiteral("-D"), wav});
        return sox.waitForFinished(20000) ? sox.readAllStandardOutput().trimmed().toDouble() : 0.0;
    };
    double seconds = 0;
    QTRY_VERIFY_WITH_TIMEOUT((seconds = writtenSeconds()) > 0, 20000);
    // The player's thread may start its clock late (a second on a loaded
    // machine), never early.
    const double ticked = tickedMsecs / 1000.0;
    QVERIFY2(seconds > ticked - 1.0 && seconds < ticked + 0.25,
             qPrintable(QStringLiteral("%1 s written, ticked for %2 ms").arg(seconds).arg(tickedMsecs)));
}

// The sounds and their options with no window: what the settings load and
// the clock's menu reach before the page is built.
void TestClockSounds::soundsPlayWithoutTheirPage()
{
    ZcClockSounds sounds;
    QVERIFY(sounds.ticTacFiles().size() >= 2);
    RecordingPlayer::calls.clear();
    QVERIFY(!sounds.setTicTacIndex(1));
    QCOMPARE(RecordingPlayer::calls, QStringList());
    sounds.setTicTacVolume(0.25);
    RecordingPlayer::calls.clear();
    sounds.setTicTacOn(true);
    QCOMPARE(RecordingPlayer::calls, QStringList({"stop", "open " + sounds.ticTacFiles().at(1) + " 800 0 0",
                                                  "volume 25 25", "queryStart", "queryEnd", "playLoop 1 7 1 99 -1"}));
    RecordingPlayer::calls.clear();
    sounds.setTicTacMuted(true);
    QCOMPARE(RecordingPlayer::calls, QStringList({"volume 0 0"}));
    RecordingPlayer::calls.clear();
    sounds.setTicTacOn(false);
    QCOMPARE(RecordingPlayer::calls, QStringList({"stop"}));

    // The cuckoo's output comes with its first sound, at the cuckoo's volume, and the two follow each other.
    QVERIFY(!sounds.cuckooFiles().isEmpty());
    sounds.setCuckooOn(true);
    QVERIFY(sounds.cuckoo()->isEnabled());
    QVERIFY(sounds.setCuckooIndex(0));
    sounds.setCuckooVolume(0.3);
    QVERIFY(!sounds.cuckooOutput());
    sounds.cuckoo()->preview();
    ZcAudioOutput* output = sounds.cuckooOutput();
    QVERIFY(output);
    QCOMPARE(output->volume(), 0.3);
    output->setVolume(0.45);
    QTRY_COMPARE(sounds.cuckooVolume(), 0.45);
    sounds.setCuckooVolume(0.6);
    QCOMPARE(output->volume(), 0.6);
    sounds.cuckoo()->stopPreview();
}

QTEST_MAIN(TestClockSounds)
#include "tst_clocksounds.moc"
