// The volume control against the sound system's own slider and output.
#include "testsupport.h"
#include "zcaudiooutput.h"
#include "zcsoundmodule.h"
#include "zcvolumeslider.h"

#include <QSlider>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

#include <phonon/AudioOutput>
#include <phonon/VolumeSlider>

// Test object that checks ZcVolumeSlider against Phonon's own VolumeSlider, both without any
// output and attached to a real ZcAudioOutput; QtTest runs initTestCase before the other slots.
class TestVolumeSlider : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void looksLikeTheSoundSystemsSlider_data();
    void looksLikeTheSoundSystemsSlider();
    void keepsItsVolumeWithoutOutput();
    void followsItsOutputBothWays();
};

void TestVolumeSlider::initTestCase()
{
    // Names the sound plugin under the test binaries' directory before any test runs;
    // followsItsOutputBothWays relies on this when it checks that its output has a backend.
    ZcSoundModule::setFile(TestSupport::binDir() + QStringLiteral("/Plugins/phononsound.so"));
}

void TestVolumeSlider::looksLikeTheSoundSystemsSlider_data()
{
    QTest::addColumn<qreal>("volume");
    QTest::addColumn<bool>("muted");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QSize>("size");
    // Rows cover both ends of the range, a fractional volume, muted, disabled, and a size other
    // than the common 240x30.
    QTest::newRow("silent") << 0.0 << false << true << QSize(240, 30);
    QTest::newRow("part") << 0.37 << false << true << QSize(240, 30);
    QTest::newRow("full") << 1.0 << false << true << QSize(240, 30);
    QTest::newRow("muted") << 0.5 << true << true << QSize(240, 30);
    QTest::newRow("disabled") << 0.62 << false << false << QSize(240, 30);
    QTest::newRow("narrow and tall") << 0.8 << false << true << QSize(90, 44);
}

void TestVolumeSlider::looksLikeTheSoundSystemsSlider()
{
    QFETCH(qreal, volume);
    QFETCH(bool, muted);
    QFETCH(bool, enabled);
    QFETCH(QSize, size);
    // Set as a user would, once the slider has its output.
    Phonon::AudioOutput output(Phonon::MusicCategory);
    Phonon::VolumeSlider theirs;
    theirs.setAudioOutput(&output);
    output.setVolume(volume);
    output.setMuted(muted);
    // Ours gets no output here: its state is set directly, so this also checks that an unattached
    // control draws like Phonon's attached one.
    ZcVolumeSlider ours;
    ours.setVolume(volume);
    ours.setMuted(muted);
    // Hints and tips are compared before any resize or disabling, so they reflect the state just
    // set.
    QCOMPARE(ours.sizeHint(), theirs.sizeHint());
    QCOMPARE(ours.minimumSizeHint(), theirs.minimumSizeHint());
    QCOMPARE(ours.toolTip(), theirs.toolTip());
    // Both widgets get the same enabled state and size; QImage equality also compares dimensions,
    // so differing sizes would fail the pixel check.
    for (QWidget* widget : {static_cast<QWidget*>(&theirs), static_cast<QWidget*>(&ours)}) {
        widget->setEnabled(enabled);
        widget->resize(size);
    }
    const QImage expected = theirs.grab().toImage();
    const QImage actual = ours.grab().toImage();
    // On a mismatch both grabs are written to the home directory for inspection; each failing row
    // overwrites the previous pair.
    if (actual != expected) {
        expected.save(QDir::home().filePath("expected.png"));
        actual.save(QDir::home().filePath("actual.png"));
    }
    QVERIFY(actual == expected);
}

// The stored double comes back as it was, whatever the slider's step.
void TestVolumeSlider::keepsItsVolumeWithoutOutput()
{
    ZcVolumeSlider control;
    // A new control starts at full volume.
    QCOMPARE(control.volume(), 1.0);
    QSignalSpy changed(&control, &ZcVolumeSlider::volumeChanged);
    control.setVolume(0.255);
    QCOMPARE(control.volume(), 0.255);
    // The slider works in whole percent, so 0.255 shows as 26 (25.5 rounded), while volume() still
    // returns the exact stored 0.255.
    QCOMPARE(control.findChild<QSlider*>()->value(), 26);
    // One setVolume gives exactly one volumeChanged.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(control.toolTip(), QStringLiteral("Volume: 26%"));
    // Moving the child slider, as a user drag would, sets the volume to value/100 (40 gives 0.4)
    // and emits a second signal.
    control.findChild<QSlider*>()->setValue(40);
    QCOMPARE(control.volume(), 0.4);
    QCOMPARE(changed.count(), 2);
    QSignalSpy mutedChanged(&control, &ZcVolumeSlider::mutedChanged);
    // The mute button is the QToolButton child; muting keeps the stored 0.4 instead of zeroing it.
    control.findChild<QToolButton*>()->click();
    QVERIFY(control.isMuted());
    QCOMPARE(mutedChanged.count(), 1);
    QCOMPARE(control.toolTip(), QStringLiteral("Muted"));
    QCOMPARE(control.volume(), 0.4);

    // The tip follows a language change.
    QTranslator russian;
    // The Russian catalogue must load from the build's Languages directory; otherwise the test
    // stops here.
    QVERIFY(russian.load(TestSupport::binDir() + "/Languages/quillet_ru.qm"));
    QCoreApplication::installTranslator(&russian);
    // Delivers the pending LanguageChange events now rather than on a later event-loop turn, so
    // the tip is retranslated before the compare.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(control.toolTip(), QString::fromUtf8("Без звука"));
    // Removing the translator and flushing again restores the English tip and leaves no translator
    // installed for later tests.
    QCoreApplication::removeTranslator(&russian);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(control.toolTip(), QStringLiteral("Muted"));
}

// Through the sound module's real output.
void TestVolumeSlider::followsItsOutputBothWays()
{
    ZcAudioOutput output(ZeSoundCategory::MusicCategory);
    // A null backend output would mean the plugin named in initTestCase was not usable.
    QVERIFY(output.backendOutput());
    ZcVolumeSlider control;
    control.setVolume(0.3);
    control.setMuted(true);
    // State set before attaching is pushed to the output: the output turns muted and the control
    // keeps 0.3.
    control.setAudioOutput(&output);
    QCOMPARE(control.audioOutput(), &output);
    QVERIFY(output.isMuted());
    QCOMPARE(control.volume(), 0.3);
    // The output moves the control.
    output.setMuted(false);
    // QTRY_VERIFY polls while spinning the event loop, because the output's change may reach the
    // control only later.
    QTRY_VERIFY(!control.isMuted());
    QCOMPARE(output.volume(), 0.3);
    QCOMPARE(control.volume(), 0.3);
    output.setVolume(0.7);
    // The output's 0.7 shows on the slider as 70.
    QTRY_COMPARE(control.findChild<QSlider*>()->value(), 70);
    QCOMPARE(control.volume(), 0.7);
    // The control moves the output, as a user would.
    control.findChild<QSlider*>()->setValue(20);
    // A slider move reaches the output at once, without waiting.
    QCOMPARE(output.volume(), 0.2);
    control.findChild<QToolButton*>()->click();
    QVERIFY(output.isMuted());
    // Gives any delayed notification from the output time to come back; the control must still
    // read 0.2 and muted afterwards.
    QTest::qWait(100);
    QCOMPARE(control.volume(), 0.2);
    QVERIFY(control.isMuted());
    // Unmuted, the output sounds at the control's volume again (not at 0).
    control.findChild<QToolButton*>()->click();
    QVERIFY(!output.isMuted());
    QCOMPARE(output.volume(), 0.2);
    // Detached, it keeps its own state and leaves the output alone.
    control.setAudioOutput(nullptr);
    control.setVolume(0.9);
    QCOMPARE(output.volume(), 0.2);
}

// Creates the application object that the widgets and grabs need, then runs the slots in order.
QTEST_MAIN(TestVolumeSlider)
#include "tst_volumeslider.moc"
