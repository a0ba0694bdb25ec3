/*
 * Tests the screensaver options without a window, against a temporary folder that becomes the
 * current directory: stored values round-trip, each choice is stored as one flag per button, a
 * stored bounce speed comes back as a spin box would take it, the screensaver registration is
 * cleared only in certain cases, and a stored skin folder is checked. Tests write or read the
 * screensaver document directly through writeDocument and storedFlags, then compare what a fresh
 * ZcScreensaverOptions loads or saves. initTestCase must run first, since it builds the folder and
 * sets the current directory that the relative paths rely on. cleanup removes the document and the
 * registry value after every test function and data row, so each starts from nothing.
 */
#include "builtinnames.h"
#include "registry.h"
#include "screensaverregistration.h"
#include "testsupport.h"
#include "zcdatafolder.h"
#include "zcscreensaveroptions.h"
#include "zcxmlserializer.h"

#include <QDoubleSpinBox>
#include <QImage>
#include <QTemporaryDir>
#include <QtCrypto>
#include <QtTest>

#include <cmath>
#include <functional>
#include <limits>

namespace {

using Options = ZcScreensaverOptions;

// The value the registration holds while this product is registered; tests compare
// ScreensaverRegistration::currentValue() against it.
QString ourFile()
{
    return ScreensaverRegistration::screensaverFile(BuiltinNames::productName());
}

// The caller fills groups and values into a fresh document, which is saved as the screensaver
// file; a failed save fails the test but returns only from this helper.
void writeDocument(const std::function<void(ZcXmlSerializer&)>& fill)
{
    ZcXmlSerializer document(QStringLiteral("QuilletScreensaverSettings"));
    fill(document);
    QVERIFY(document.save(ZcDataFolder::screensaverFile(), true));
}

// The stored flags of one choice, as a bit each in key order.
int storedFlags(const char* group, const QStringList& keys)
{
    ZcXmlSerializer document(QStringLiteral("Any"));
    // An unreadable file gives -1, which no expected flag set equals.
    if (!document.load(ZcDataFolder::screensaverFile(), true))
        return -1;
    document.beginGroup(QString::fromLatin1(group));
    int flags = 0;
    for (int i = 0; i < keys.size(); ++i)
        flags |= document.value(keys.at(i)).toBool() ? 1 << i : 0;
    return flags;
}

// Index order matches the enum: in storedChoices, bit 3 is CustomImageBackground and bit 2 of the
// motion flags is RandomMotion.
const QStringList kBackgroundKeys = {"SolidBackground", "GradientBackground", "ImageBackground", "CustomImageBackground"};
const QStringList kMotionKeys = {"Static", "Bounce", "Random"};

}

// The options with no window: the folder holds "Backgrounds" and a "Skins"
// root with the Default skin, again in "Extra", and an "Empty" folder.
class TestScreensaverOptions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void documentRoundTrip();
    void storedChoices_data();
    void storedChoices();
    void bounceSpeedAsTheSpinBoxTakesIt_data();
    void bounceSpeedAsTheSpinBoxTakesIt();
    void registrationClearedOnceMainDocumentRead_data();
    void registrationClearedOnceMainDocumentRead();
    void storedSkinIsChecked_data();
    void storedSkinIsChecked();

private:
    // Keeps the QCA library initialised for as long as the test object lives.
    QCA::Initializer m_crypto;
    // Removed with all its contents when the test object is destroyed.
    QTemporaryDir m_folder;
};

void TestScreensaverOptions::initTestCase()
{
    QVERIFY(m_folder.isValid());
    QDir folder(m_folder.path());
    for (const char* sub : {"Backgrounds", "Skins/Extra", "Skins/Empty"})
        QVERIFY(folder.mkpath(QString::fromLatin1(sub)));
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    // Two pictures and a text file: documentRoundTrip expects only A.jpg and b.png to be listed.
    QVERIFY(picture.save(folder.filePath("Backgrounds/b.png")));
    QVERIFY(picture.save(folder.filePath("Backgrounds/A.jpg")));
    QFile note(folder.filePath("Backgrounds/notes.txt"));
    QVERIFY(note.open(QIODevice::WriteOnly));
    const QString skin = TestSupport::binDir() + "/Skins/Default.skin";
    QVERIFY(QFile::copy(skin, folder.filePath("Skins/Default.skin")));
    QVERIFY(QFile::copy(skin, folder.filePath("Skins/Extra/Default.skin")));
    // Relative paths such as "Skins/Extra" and "Backgrounds/b.png" in the tests resolve against
    // this folder.
    QDir::setCurrent(folder.path());
    QVERIFY(ZcDataFolder::create());
}

void TestScreensaverOptions::cleanup()
{
    QFile::remove(ZcDataFolder::screensaverFile());
    Registry::removeValue(Registry::CurrentUser, QStringLiteral("Control Panel\\Desktop"), QStringLiteral("SCRNSAVE.EXE"));
}

// Every value away from its start comes back; one flag of each choice is stored.
void TestScreensaverOptions::documentRoundTrip()
{
    // Before any load the first picture is current and the bounce speed is 10.
    Options written;
    QCOMPARE(written.backgroundImages(), QStringList({"A.jpg", "b.png"}));
    QCOMPARE(written.image(), QStringLiteral("A.jpg"));
    QCOMPARE(written.bounceSpeed(), 10.0);
    const QString custom = QDir::current().filePath("Backgrounds/b.png");
    written.setBackground(Options::ImageBackground);
    written.setSolidColor(QColor(1, 2, 3));
    written.setGradientColor(Options::GradientStart, QColor(4, 5, 6));
    written.setGradientColor(Options::GradientEnd, QColor(7, 8, 9, 10));
    // Index 1 in the listed pictures is b.png, which is what the read side expects.
    written.setImageIndex(1);
    written.setCustomImage(custom);
    written.setSkin(QStringLiteral("Skins/Extra"), QStringLiteral("Default"));
    written.setClockTick(Options::Use12HourFormat, true);
    written.setClockTick(Options::ShowReflection, true);
    written.setMotion(Options::RandomMotion);
    written.setBounceSpeed(33.25);
    // Saving does not mark the options loaded; only load does.
    QVERIFY(!written.isLoaded());
    QVERIFY(written.save(QStringLiteral("Deutsch")));
    // Exactly one flag per group is stored: the image background gives 0b100.
    QCOMPARE(storedFlags("Background", kBackgroundKeys), 1 << Options::ImageBackground);
    QCOMPARE(storedFlags("Motion", kMotionKeys), 1 << Options::RandomMotion);

    Options read;
    // Loading must not emit changed.
    QSignalSpy changes(&read, &Options::changed);
    QVERIFY(read.load(true));
    QVERIFY(read.isLoaded());
    QCOMPARE(changes.count(), 0);
    QCOMPARE(read.background(), Options::ImageBackground);
    QCOMPARE(read.solidColor(), QColor(1, 2, 3));
    QCOMPARE(read.gradientColor(Options::GradientStart), QColor(4, 5, 6));
    QCOMPARE(read.gradientColor(Options::GradientEnd), QColor(7, 8, 9, 10));
    QCOMPARE(read.image(), QStringLiteral("b.png"));
    QCOMPARE(read.customImage(), custom);
    QCOMPARE(read.skinFolder(), QStringLiteral("Skins/Extra"));
    QCOMPARE(read.skin(), QStringLiteral("Default"));
    // Only the two ticks set above may come back true.
    for (int tick = 0; tick < Options::ClockTickCount; ++tick)
        QCOMPARE(read.clockTick(Options::ZeClockTick(tick)), tick == Options::Use12HourFormat || tick == Options::ShowReflection);
    QCOMPARE(read.motion(), Options::RandomMotion);
    QCOMPARE(read.bounceSpeed(), 33.25);

    // Written again, the same bytes.
    QFile first(ZcDataFolder::screensaverFile());
    QVERIFY(first.open(QIODevice::ReadOnly));
    const QByteArray bytes = first.readAll();
    first.close();
    // Saving the loaded values must give the file byte for byte, so nothing is lost or reordered
    // on the way through.
    QVERIFY(read.save(QStringLiteral("Deutsch")));
    QVERIFY(first.open(QIODevice::ReadOnly));
    QCOMPARE(first.readAll(), bytes);
}

// Each choice is stored as a flag per button: the last flag set wins, none
// set keeps the start; an unknown picture takes the first.
void TestScreensaverOptions::storedChoices_data()
{
    QTest::addColumn<int>("backgroundFlags");
    QTest::addColumn<int>("motionFlags");
    QTest::addColumn<int>("background");
    QTest::addColumn<int>("motion");
    QTest::newRow("none set") << 0 << 0 << int(Options::SolidBackground) << int(Options::StaticMotion);
    // 0b0100 sets only bit 2, ImageBackground; 0b010 sets only Bounce.
    QTest::newRow("one set") << 0b0100 << 0b010 << int(Options::ImageBackground) << int(Options::BounceMotion);
    // 0b1011 sets Solid, Gradient and CustomImage, and the last, CustomImage, wins; 0b111 ends at
    // Random.
    QTest::newRow("several set") << 0b1011 << 0b111 << int(Options::CustomImageBackground) << int(Options::RandomMotion);
}

void TestScreensaverOptions::storedChoices()
{
    QFETCH(int, backgroundFlags);
    QFETCH(int, motionFlags);
    QFETCH(int, background);
    QFETCH(int, motion);
    writeDocument([&](ZcXmlSerializer& document) {
        document.beginGroup(QStringLiteral("Background"));
        for (int i = 0; i < kBackgroundKeys.size(); ++i)
            document.setValue(kBackgroundKeys.at(i), bool(backgroundFlags & 1 << i));
        // A picture not in Backgrounds, so load falls back to the first, A.jpg.
        document.setValue(QStringLiteral("Image"), QStringLiteral("gone.png"));
        document.beginGroup(QStringLiteral("Motion"));
        for (int i = 0; i < kMotionKeys.size(); ++i)
            document.setValue(kMotionKeys.at(i), bool(motionFlags & 1 << i));
    });
    Options options;
    // An earlier choice of b.png must not survive the unknown stored picture.
    options.setImageIndex(1);
    QVERIFY(options.load(true));
    QCOMPARE(int(options.background()), background);
    QCOMPARE(int(options.motion()), motion);
    QCOMPARE(options.image(), QStringLiteral("A.jpg"));
}

// A stored speed is taken as the speed box takes it.
void TestScreensaverOptions::bounceSpeedAsTheSpinBoxTakesIt_data()
{
    QTest::addColumn<double>("speed");
    const double infinity = std::numeric_limits<double>::infinity();
    // Values on both sides of the two-decimal rounding and of the 10 to 100 range, plus infinities
    // and NaN; each row is named by QString::number.
    for (double speed : {0.0, -5.0, 9.994, 9.996, 42.125, 42.135, 55.555, 99.999, 100.004, 100.006, 1e300, infinity,
                         -infinity, std::nan("")})
        QTest::newRow(qPrintable(QString::number(speed))) << speed;
}

void TestScreensaverOptions::bounceSpeedAsTheSpinBoxTakesIt()
{
    QFETCH(double, speed);
    QDoubleSpinBox box;
    box.setDecimals(2);
    box.setRange(10.0, 100.0);
    // The box clamps and rounds the value, so -5 and 0 become 10 and 1e300 becomes 100; that
    // result is the expected one.
    box.setValue(speed);
    writeDocument([speed](ZcXmlSerializer& document) {
        document.beginGroup(QStringLiteral("Motion"));
        document.setValue(QStringLiteral("BounceSpeed"), speed);
    });
    Options options;
    QVERIFY(options.load(true));
    QCOMPARE(options.bounceSpeed(), box.value());
}

// The registration is made at once; cleared at start only when the main
// document read and the switch is off, whatever the screensaver's own document
// is; the user's switch-off before then keeps it.
void TestScreensaverOptions::registrationClearedOnceMainDocumentRead_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("settingsRead");
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<bool>("kept");
    QTest::newRow("on") << true << true << QByteArray("valid") << true;
    QTest::newRow("off") << false << true << QByteArray("valid") << false;
    // With the main document unread, the registration is kept even though the switch is off.
    QTest::newRow("off, main document damaged") << false << false << QByteArray("valid") << true;
    // Damaged bytes in the screensaver's own document do not stop the clearing.
    QTest::newRow("off, own document damaged") << false << true << QByteArray("\x01\x02 damaged") << false;
    QTest::newRow("off, no own document") << false << true << QByteArray() << false;
    QTest::newRow("off, main damaged, no own document") << false << false << QByteArray() << true;
}

void TestScreensaverOptions::registrationClearedOnceMainDocumentRead()
{
    QFETCH(bool, enabled);
    QFETCH(bool, settingsRead);
    QFETCH(QByteArray, document);
    QFETCH(bool, kept);
    // "valid" is a marker, not content: it writes an empty valid document; other bytes are written
    // raw; empty leaves no file, since cleanup removed it.
    if (document == "valid") {
        writeDocument([](ZcXmlSerializer&) {});
    } else if (!document.isEmpty()) {
        QFile file(ZcDataFolder::screensaverFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(document);
    }
    // Registered before the options exist, as the program does at start.
    ScreensaverRegistration::registerScreensaver(BuiltinNames::productName());
    Options options;
    QSignalSpy switched(&options, &Options::enabledChanged);
    options.setEnabled(true);
    // A switch-off before load must leave the registration in place, as the next line checks.
    options.setEnabled(false);
    QCOMPARE(ScreensaverRegistration::currentValue(), ourFile());
    options.restoreEnabled(enabled);
    QCOMPARE(ScreensaverRegistration::currentValue(), ourFile());
    // On, off, then restoring true is a third change; restoring false after the off changes
    // nothing.
    QCOMPARE(switched.count(), enabled ? 3 : 2);
    // The argument tells load whether the main document was read; the result is ignored because
    // the own document may be damaged or missing.
    options.load(settingsRead);
    // Cleared only when the main document was read and the switch is off.
    QCOMPARE(ScreensaverRegistration::currentValue(), kept ? ourFile() : QString());

    // Once read, the user's switch acts at once.
    options.setEnabled(true);
    QCOMPARE(ScreensaverRegistration::currentValue(), ourFile());
    options.setEnabled(false);
    QCOMPARE(ScreensaverRegistration::currentValue(), QString());
}

// The stored folder is kept within the skins root and the skin only where
// that folder lists it; the current skin follows to a folder listing it.
void TestScreensaverOptions::storedSkinIsChecked_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("skin");
    QTest::addColumn<QString>("shownFolder");
    QTest::newRow("listed") << "Skins/Extra" << "Default" << "Skins/Extra";
    // An absolute folder outside the skins root falls back to the root.
    QTest::newRow("outside the root") << "/etc" << "Default" << "Skins";
    // The path resolves above the root, so it is refused like /etc.
    QTest::newRow("climbing out") << "Skins/../.." << "Default" << "Skins";
    // Missing is not in Extra, but the current skin Default is, so Extra is kept and the skin
    // stays Default.
    QTest::newRow("unknown skin, current listed") << "Skins/Extra" << "Missing" << "Skins/Extra";
    // Empty lists no skins, so the folder returns to the root, where Default is listed.
    QTest::newRow("nothing listed") << "Skins/Empty" << "Missing" << "Skins";
}

void TestScreensaverOptions::storedSkinIsChecked()
{
    QFETCH(QString, folder);
    QFETCH(QString, skin);
    QFETCH(QString, shownFolder);
    writeDocument([&](ZcXmlSerializer& document) {
        document.beginGroup(QStringLiteral("Skins"));
        document.setValue(QStringLiteral("SkinPath"), folder);
        document.setValue(QStringLiteral("Skin"), skin);
    });
    Options options;
    QCOMPARE(options.skinFolder(), QString());
    // Sets the current skin that load falls back to when the stored one is refused.
    options.restoreSkin(QStringLiteral("Skins"), QStringLiteral("Default"));
    QCOMPARE(options.skinFolder(), QStringLiteral("Skins"));
    QVERIFY(options.load(true));
    QCOMPARE(options.skinFolder(), shownFolder);
    // In every row the skin ends as Default.
    QCOMPARE(options.skin(), QStringLiteral("Default"));
}

QTEST_MAIN(TestScreensaverOptions)
#include "tst_screensaveroptions.moc"
