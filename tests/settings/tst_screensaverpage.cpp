/*
 * Qt Test suite that drives the screensaver page of the settings window through its widgets and
 * checks the results in the screensaver XML document, the main settings document and the per-user
 * SCRNSAVE.EXE registry value. The helpers in the anonymous namespace write both documents, read
 * the stored custom image back, and make picture files of several kinds in the home folder. Each
 * test builds a TestWindow, acts on the page's form, and then checks widgets, files, popups or the
 * registry. Because cleanup runs after every test function and every data row, each one starts as
 * a first run. Some rows use a FIFO that is watched for opening, or a mount that stalls, to check
 * that looking at a picture never holds up the window.
 */
#include "builtinnames.h"
#include "registry.h"
#include "screensaverregistration.h"
#include "settingstest.h"
#include "stuckmount.h"
#include "watchedfifo.h"
#include "zcscreensaverpage.h"
#include "zcscreensaverpageform.h"
#include "zcsettingsdocument.h"
#include "zccolorlabel.h"
#include "zcdatafolder.h"
#include "zcmainwindowform.h"
#include "zcskinselectionwidget.h"
#include "zcxmlserializer.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QtCrypto>
#include <QtTest>

namespace {

// Root element name that the helpers pass when writing and reading the screensaver document;
// documentKeysAndTypes checks that the page writes the same element.
const char* const kRoot = "QuilletScreensaverSettings";

// The value the registration must hold while the page has the screensaver on;
// switchingRegistersOnlyOurs checks that it ends in "/<product name>.scr".
QString ourFile()
{
    return ScreensaverRegistration::screensaverFile(BuiltinNames::productName());
}

// Writes SCRNSAVE.EXE directly, without the page, to model a registration made outside it or left
// over from a former run.
void setRegistered(const QString& value)
{
    Registry::setValue(Registry::CurrentUser, QStringLiteral("Control Panel\\Desktop"), QStringLiteral("SCRNSAVE.EXE"),
                       value);
}

// Writes a main document holding only Screensaver/EnableScreensaver, which the page reads at start
// to set its checkbox; a failed save fails the test, but QVERIFY returns only from this helper.
void writeMainDocument(bool enabled)
{
    ZcXmlSerializer document(QStringLiteral("QuilletSettings"));
    document.beginGroup(QStringLiteral("Screensaver"));
    document.setValue(QStringLiteral("EnableScreensaver"), enabled);
    QVERIFY(document.save(ZcDataFolder::settingsFile(), true));
}

// Saves a document with the kRoot root after the caller adds groups and values; an empty callback
// gives a document with nothing under the root.
void writeScreensaverDocument(const std::function<void(ZcXmlSerializer&)>& fill)
{
    ZcXmlSerializer document(QString::fromLatin1(kRoot));
    fill(document);
    QVERIFY(document.save(ZcDataFolder::screensaverFile(), true));
}

// Returns a text that no file path equals when the document cannot be loaded, so a comparison
// against an expected path fails instead of passing by accident.
QString storedCustomImage()
{
    ZcXmlSerializer document(QString::fromLatin1(kRoot));
    if (!document.load(ZcDataFolder::screensaverFile(), true))
        return QStringLiteral("(no document)");
    document.beginGroup(QStringLiteral("Background"));
    return document.value(QStringLiteral("CustomImage")).toString();
}

// "<kind>.png" in the home folder: a picture of 40 x 30 (any kind but those
// below), one wider than 8192 ("wide"), a script ("text"), a link to itself
// ("loop") or none ("missing", and "fifo", made by the test).
QString makeImage(const QString& kind)
{
    const QString path = QDir::home().filePath(kind + ".png");
    if (kind == "wide") {
        // 8193 is one pixel past the 8192 limit; a single mono row keeps the file small while the
        // width alone triggers the refusal.
        QImage image(8193, 1, QImage::Format_Mono);
        image.fill(0);
        image.save(path);
    } else if (kind == "text") {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write("#!/bin/sh\necho not a picture\n");
    } else if (kind == "loop") {
        // A symbolic link whose target is its own path, so resolving it never ends.
        QFile::link(path, path);
    } else if (kind != "missing" && kind != "fifo") {
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        image.save(path);
    }
    return path;
}

// Chooses the file in the Browse dialog, typed into its own field as a user would.
void chooseInDialog(Ui::ZcScreensaverPage* ui, const QString& path)
{
    // The answer is set up before the click because the click opens the modal dialog and does not
    // return until the dialog is closed.
    TestSupport::answerModal<QDialog>([path](QDialog* dialog) {
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(path);
        dialog->accept();
    });
    ui->backgroundCustomImagBrowseToolButton->click();
}

}

// Tests for the screensaver page; the QCA::Initializer member keeps the crypto library initialised
// for as long as the test object lives.
class TestScreensaverPage : public QObject
{
    Q_OBJECT

private slots:
    // Selects the program folder for settings before the data folder is created, and runs once
    // before all tests.
    void initTestCase()
    {
        SettingsTest::useProgramFolder();
        QVERIFY(ZcDataFolder::create());
    }
    // Runs after each test and each data row; documentKeysAndTypes depends on this, because it
    // expects no screensaver document when a window opens.
    void cleanup()
    {
        QFile::remove(ZcDataFolder::settingsFile());
        QFile::remove(ZcDataFolder::screensaverFile());
        Registry::removeValue(Registry::CurrentUser, QStringLiteral("Control Panel\\Desktop"),
                              QStringLiteral("SCRNSAVE.EXE"));
    }

    void documentKeysAndTypes_data();
    void documentKeysAndTypes();
    void switchingRegistersOnlyOurs();
    void startClearsOnceTheSettingsAreRead_data();
    void startClearsOnceTheSettingsAreRead();
    void previewSavesThenStartsTheRenderer();
    void customImageFromTheDocumentIsKept_data();
    void customImageFromTheDocumentIsKept();
    void browsingForAnImage();
    void browsingRefusesWhatCannotBeUsed_data();
    void browsingRefusesWhatCannotBeUsed();
    void browsingAMountThatDoesNotAnswer();
    void choicesEnableTheirControls();
    void documentRoundTrip();

private:
    QCA::Initializer m_crypto;
};

// One row per key, named by the key; all 20 keys differ, so the row names are unique, and the
// third column is the QVariant type name expected on read-back.
void TestScreensaverPage::documentKeysAndTypes_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("type");
    const char* const rows[][3] = {
        {"Application", "Language", "QString"},
        {"Background", "SolidBackground", "bool"},          {"Background", "SolidColor", "QColor"},
        {"Background", "GradientBackground", "bool"},       {"Background", "GradientColor1", "QColor"},
        {"Background", "GradientColor2", "QColor"},         {"Background", "ImageBackground", "bool"},
        {"Background", "Image", "QString"},                 {"Background", "CustomImageBackground", "bool"},
        {"Background", "CustomImage", "QString"},           {"Skins", "SkinPath", "QString"},
        {"Skins", "Skin", "QString"},                       {"Clocks", "ShowSeconds", "bool"},
        {"Clocks", "Use12HourFormat", "bool"},              {"Clocks", "ShowSystemUpTime", "bool"},
        {"Clocks", "ShowReflection", "bool"},               {"Motion", "Static", "bool"},
        {"Motion", "Bounce", "bool"},                       {"Motion", "BounceSpeed", "double"},
        {"Motion", "Random", "bool"},
    };
    for (const auto& row : rows)
        QTest::newRow(row[1]) << row[0] << row[1] << row[2];
}

// Each row saves a fresh first-run window through the Save action, then loads the file and checks
// the root element, the order of the groups and the type of one key.
void TestScreensaverPage::documentKeysAndTypes()
{
    QFETCH(QString, group);
    QFETCH(QString, key);
    QFETCH(QString, type);
    {
        // A first run writes no document until asked to.
        TestWindow window;
        QVERIFY(!QFile::exists(ZcDataFolder::screensaverFile()));
        // The window's block ends before the file is read, so the window is destroyed first.
        window.form()->actionSaveSettings->trigger();
    }
    // The root is checked in the encoded text below, not by the name given here.
    ZcXmlSerializer document(QStringLiteral("Any"));
    QVERIFY(document.load(ZcDataFolder::screensaverFile(), true));
    QByteArray text;
    document.encode(text, false);
    QVERIFY(text.contains("<QuilletScreensaverSettings>"));
    // The groups in their order, the initial one left empty.
    QVERIFY(QRegularExpression("<Default/>\\s*<Application>.*</Application>\\s*<Background>.*</Background>\\s*"
                               "<Skins>.*</Skins>\\s*<Clocks>.*</Clocks>\\s*<Motion>.*</Motion>",
                               QRegularExpression::DotMatchesEverythingOption)
                .match(QString::fromUtf8(text))
                .hasMatch());
    document.beginGroup(group);
    // For example, the BounceSpeed row expects "double" and the SolidColor row expects "QColor".
    QCOMPARE(QString::fromLatin1(document.value(key).typeName()), type);
}

// With the screensaver off, preview and settings stay disabled; checking the box registers
// ourFile, enables both and writes the screensaver document, and unchecking clears the
// registration again.
void TestScreensaverPage::switchingRegistersOnlyOurs()
{
    TestWindow window;
    auto* ui = window.form<ZcScreensaverPage>();
    QVERIFY(!ui->previewScreensaverPushButton->isEnabled());
    QVERIFY(!ui->screensaverSettingsGroupBox->isEnabled());
    ui->enableScreensaverCheckBox->setChecked(true);
    QCOMPARE(ScreensaverRegistration::currentValue(), ourFile());
    QVERIFY(ourFile().endsWith("/" + BuiltinNames::productName() + ".scr"));
    QVERIFY(ui->previewScreensaverPushButton->isEnabled());
    QVERIFY(ui->screensaverSettingsGroupBox->isEnabled());
    QVERIFY(QFile::exists(ZcDataFolder::screensaverFile()));
    ui->enableScreensaverCheckBox->setChecked(false);
    QCOMPARE(ScreensaverRegistration::currentValue(), QString());
    QVERIFY(!ui->previewScreensaverPushButton->isEnabled());

    // A screen saver chosen elsewhere meanwhile stays.
    ui->enableScreensaverCheckBox->setChecked(true);
    // Replaces the registration after the page set it; unchecking must then leave this foreign
    // value in place.
    setRegistered(QStringLiteral("C:\\Windows\\system32\\Other.scr"));
    ui->enableScreensaverCheckBox->setChecked(false);
    QCOMPARE(ScreensaverRegistration::currentValue(), QStringLiteral("C:\\Windows\\system32\\Other.scr"));
}

// The registry is preset opposite to the enabled flag, so every row shows the start correcting it:
// on writes ourFile, off clears it. "valid" means write a real document, an empty array means
// write none, and any other bytes are written raw.
void TestScreensaverPage::startClearsOnceTheSettingsAreRead_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QByteArray>("screensaverDocument");
    QTest::addColumn<bool>("keptAfterStart");
    QTest::newRow("switched on: written again") << true << QByteArray("valid") << true;
    QTest::newRow("switched off: cleared") << false << QByteArray("valid") << false;
    // The registration has nothing to do with the screensaver's own document.
    QTest::newRow("damaged document: cleared") << false << QByteArray("\x01\x02 damaged") << false;
    QTest::newRow("no document: cleared") << false << QByteArray() << false;
}

void TestScreensaverPage::startClearsOnceTheSettingsAreRead()
{
    QFETCH(bool, enabled);
    QFETCH(QByteArray, screensaverDocument);
    QFETCH(bool, keptAfterStart);
    writeMainDocument(enabled);
    if (screensaverDocument == "valid") {
        writeScreensaverDocument([](ZcXmlSerializer&) {});
    } else if (!screensaverDocument.isEmpty()) {
        QFile file(ZcDataFolder::screensaverFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(screensaverDocument);
    }
    // With enabled, the registration starts empty and must be rewritten; with disabled, it starts
    // as ourFile and must be cleared.
    setRegistered(enabled ? QString() : ourFile());
    TestWindow window;
    QCOMPARE(window.form<ZcScreensaverPage>()->enableScreensaverCheckBox->isChecked(), enabled);
    // keptAfterStart true expects ourFile; false expects an empty value.
    QCOMPARE(ScreensaverRegistration::currentValue(), keptAfterStart ? ourFile() : QString());
}

// Sets RENDERER_REPORT and RENDERER_DOCUMENT before the window starts, then expects a report file
// to appear within 10 s of the Preview click. The report must show the application folder,
// "arguments 0" and the three values set here.
void TestScreensaverPage::previewSavesThenStartsTheRenderer()
{
    const QString report = QDir::home().filePath("renderer-report.txt");
    qputenv("RENDERER_REPORT", QFile::encodeName(report));
    qputenv("RENDERER_DOCUMENT", QFile::encodeName(ZcDataFolder::screensaverFile()));
    TestWindow window;
    auto* ui = window.form<ZcScreensaverPage>();
    ui->enableScreensaverCheckBox->setChecked(true);
    ui->screensaverShowSecondsCheckBox->setChecked(true);
    ui->screensaverMotionBounceRadioButton->setChecked(true);
    // A fractional speed checks that the value reaches the document as a double, not a rounded
    // integer.
    ui->screensaverClockSpeedDoubleSpinBox->setValue(42.5);
    // Preview writes the document even when it is gone or stale.
    QFile::remove(ZcDataFolder::screensaverFile());
    ui->previewScreensaverPushButton->click();
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(report), 10000);
    QFile file(report);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    QVERIFY2(text.contains("folder " + QCoreApplication::applicationDirPath() + "\n"), qPrintable(text));
    QVERIFY2(text.contains("arguments 0\n"), qPrintable(text));
    QVERIFY2(text.contains(QRegularExpression("Clocks\\s+-\\s+ShowSeconds\\s+bool\\s+true")), qPrintable(text));
    QVERIFY2(text.contains(QRegularExpression("Motion\\s+-\\s+Bounce\\s+bool\\s+true")), qPrintable(text));
    QVERIFY2(text.contains(QRegularExpression("Motion\\s+-\\s+BounceSpeed\\s+double\\s+42.5")), qPrintable(text));
}

// A stored custom picture is kept whether or not it can be had at start; the
// page names it, and marks one it cannot use with the reason.
void TestScreensaverPage::customImageFromTheDocumentIsKept_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("reason");
    QTest::newRow("picture") << "picture" << "picture.png" << "";
    QTest::newRow("text named like a picture") << "text" << "text.png (unavailable)"
                                               << "\"text.png\" can't be read as a picture.";
    QTest::newRow("wider than 8192") << "wide" << "wide.png (unavailable)"
                                     << "\"wide.png\" is larger than 8192 pixels on a side.";
    QTest::newRow("missing") << "missing" << "missing.png (unavailable)"
                             << "\"missing.png\" can't be read as a picture.";
    QTest::newRow("loop of links") << "loop" << "loop.png (unavailable)"
                                   << "The path of \"loop.png\" is a loop of symbolic links.";
    // Told as a missing file is, and never opened: the start does not wait on it.
    QTest::newRow("FIFO") << "fifo" << "fifo.png (unavailable)" << "\"fifo.png\" can't be read as a picture.";
}

// The FIFO is made in every row and checked at the end, so no row, even one pointing at another
// file, may open it.
void TestScreensaverPage::customImageFromTheDocumentIsKept()
{
    QFETCH(QString, kind);
    QFETCH(QString, shown);
    QFETCH(QString, reason);
    // The watcher is const and declared first, so it outlives the window and can report whether
    // the page opened the FIFO.
    const TestSupport::WatchedFifo fifo(QDir::home().filePath("fifo.png"));
    QVERIFY(fifo.isMade());
    // Every row stores the full path, and CustomImageBackground is set true so that the custom
    // image radio button is chosen at start.
    const QString path = makeImage(kind);
    writeMainDocument(true);
    writeScreensaverDocument([&](ZcXmlSerializer& document) {
        document.beginGroup(QStringLiteral("Background"));
        document.setValue(QStringLiteral("CustomImageBackground"), true);
        document.setValue(QStringLiteral("CustomImage"), path);
    });
    {
        // The window is scoped so that it is destroyed before the document is reloaded below.
        TestWindow window;
        auto* ui = window.form<ZcScreensaverPage>();
        QVERIFY(ui->customImageBackgroundRadioButton->isChecked());
        // The stored picture is looked at beside the start.
        QTRY_COMPARE(ui->backgroundCustomImageLineEdit->text(), shown);
        QCOMPARE(ui->backgroundCustomImageLineEdit->toolTip(), reason);
        // Another change rewrites the document with the path as it was.
        ui->screensaverShowSecondsCheckBox->setChecked(true);
    }
    // Even an unavailable picture's full path must survive the rewrite unchanged, next to the new
    // ShowSeconds value.
    ZcXmlSerializer document(QString::fromLatin1(kRoot));
    QVERIFY(document.load(ZcDataFolder::screensaverFile(), true));
    document.beginGroup(QStringLiteral("Clocks"));
    QVERIFY(document.value(QStringLiteral("ShowSeconds")).toBool());
    document.beginGroup(QStringLiteral("Background"));
    QCOMPARE(document.value(QStringLiteral("CustomImage")).toString(), path);
    QVERIFY2(!fifo.wasOpened(), "the FIFO was opened");
}

// Cancelling Browse leaves the field as it was; accepting shows only the file name, while the
// document stores the full path.
void TestScreensaverPage::browsingForAnImage()
{
    const QString path = makeImage("beach");
    TestWindow window;
    auto* ui = window.form<ZcScreensaverPage>();
    ui->enableScreensaverCheckBox->setChecked(true);
    ui->customImageBackgroundRadioButton->setChecked(true);
    const QString before = ui->backgroundCustomImageLineEdit->text();

    // Rejecting the dialog is the cancel path; the text must match what it was before the click.
    TestSupport::answerModal<QDialog>([](QDialog* dialog) { dialog->reject(); });
    ui->backgroundCustomImagBrowseToolButton->click();
    QCOMPARE(ui->backgroundCustomImageLineEdit->text(), before);

    chooseInDialog(ui, path);
    // Looked at away from the window first.
    QTRY_COMPARE(ui->backgroundCustomImageLineEdit->text(), QStringLiteral("beach.png"));
    // The full path is read from the file, so the page has saved it by the time the field shows
    // the name.
    QCOMPARE(storedCustomImage(), path);
}

// Browse refuses what the load would mark unavailable, and says why.
void TestScreensaverPage::browsingRefusesWhatCannotBeUsed_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("text named like a picture") << "text" << "\"text.png\" can't be read as a picture.";
    QTest::newRow("wider than 8192") << "wide" << "\"wide.png\" is larger than 8192 pixels on a side.";
    QTest::newRow("FIFO") << "fifo" << "\"fifo.png\" can't be read as a picture.";
}

// A usable picture is chosen first so that there is a former value to keep; notifications are
// cleared before the refused choice, so the popup count covers only that choice.
void TestScreensaverPage::browsingRefusesWhatCannotBeUsed()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    const TestSupport::WatchedFifo fifo(QDir::home().filePath("fifo.png"));
    QVERIFY(fifo.isMade());
    const QString usable = makeImage("picture");
    const QString refused = makeImage(kind);
    TestWindow window;
    auto* ui = window.form<ZcScreensaverPage>();
    ui->enableScreensaverCheckBox->setChecked(true);
    ui->customImageBackgroundRadioButton->setChecked(true);
    chooseInDialog(ui, usable);
    QTRY_COMPARE(ui->backgroundCustomImageLineEdit->text(), QStringLiteral("picture.png"));
    const QString title = QStringLiteral("Can't use this picture");
    SettingsTest::clearNotifications();
    chooseInDialog(ui, refused);
    // Waits for the refusal popup, which arrives after the asynchronous look; the field and the
    // file must still name picture.png.
    QTRY_VERIFY(!SettingsTest::popups(title).isEmpty());
    QCOMPARE(ui->backgroundCustomImageLineEdit->text(), QStringLiteral("picture.png"));
    QCOMPARE(storedCustomImage(), usable);
    const QList<ZcNotificationWidget*> told = SettingsTest::popups(title);
    // Exactly one popup: the refusal must not be repeated.
    QCOMPARE(told.size(), 1);
    QCOMPARE(told.first()->text(), reason);
    QVERIFY2(!fifo.wasOpened(), "the FIFO was opened");
}

// Browse for a picture on a mount that does not answer: the click returns,
// the window keeps turning, and the picture is refused once its look gives
// up; the former picture stays.
void TestScreensaverPage::browsingAMountThatDoesNotAnswer()
{
    // The mount stalls for 60 s, far longer than the 5 s bound the page applies to looking at a
    // picture.
    const int stuckSeconds = 60;
    const QString source = TestSupport::pictureSource();
    QVERIFY(!source.isEmpty());
    TestSupport::StuckMount mount(QStringLiteral(STUCKFS_HELPER), source, QDir::home().filePath("share"),
                                  stuckSeconds);
    // Without a working helper or picture source, the test is skipped with the reason the mount
    // gives.
    if (!mount.unavailable().isEmpty())
        QSKIP(qPrintable(mount.unavailable()));
    const QString usable = makeImage("picture");
    TestWindow window;
    auto* ui = window.form<ZcScreensaverPage>();
    auto* page = window.findChild<ZcScreensaverPage*>();
    QVERIFY(page);
    ui->enableScreensaverCheckBox->setChecked(true);
    ui->customImageBackgroundRadioButton->setChecked(true);
    chooseInDialog(ui, usable);
    QTRY_COMPARE(ui->backgroundCustomImageLineEdit->text(), QStringLiteral("picture.png"));
    const QString title = QStringLiteral("Can't use this picture");
    SettingsTest::clearNotifications();

    // Replaces the Browse dialog with a chooser that returns a path on the stuck mount, so no
    // modal answer is needed for this click.
    page->setFileChooser([&mount] { return mount.filePath("far.png"); });
    QElapsedTimer clock;
    clock.start();
    ui->backgroundCustomImagBrowseToolButton->click();
    const qint64 clickMsecs = clock.elapsed();
    // With 60 s, the bound is 60 * 1000 / 3 = 20000 ms; a click that blocked on the mount would
    // exceed it.
    QVERIFY2(clickMsecs < stuckSeconds * 1000 / 3, qPrintable(QStringLiteral("the click took %1 ms").arg(clickMsecs)));
    // A timer due soon after the click runs before the refusal, which
    // comes after the look's bound of 5 s.
    int toldWhenTurned = -1;
    // The 100 ms single-shot timer can fire only while the event loop turns inside QTRY below;
    // recording 0 popups then shows the window kept running and had not yet refused.
    QTimer turn;
    turn.setSingleShot(true);
    connect(&turn, &QTimer::timeout, [&] { toldWhenTurned = SettingsTest::popups(title).size(); });
    turn.start(100);
    // Waits up to 30 s, which leaves room after the 5 s bound but stays under the 60 s stall.
    QTRY_VERIFY_WITH_TIMEOUT(!SettingsTest::popups(title).isEmpty(), 30000);
    QCOMPARE(toldWhenTurned, 0);
    const QList<ZcNotificationWidget*> told = SettingsTest::popups(title);
    QCOMPARE(told.size(), 1);
    // The message names only the file name and the 5-second bound, not the mount path.
    QCOMPARE(told.first()->text(), QStringLiteral("\"far.png\" did not answer within 5 seconds."));
    QCOMPARE(ui->backgroundCustomImageLineEdit->text(), QStringLiteral("picture.png"));
    QCOMPARE(storedCustomImage(), usable);
}

// Enabling the screensaver starts with a solid background. Each background choice enables only its
// own controls, and the speed box is enabled only while Bounce is chosen.
void TestScreensaverPage::choicesEnableTheirControls()
{
    TestWindow window;
    auto* ui = window.form<ZcScreensaverPage>();
    ui->enableScreensaverCheckBox->setChecked(true);
    QVERIFY(ui->solidBackgroundRadioButton->isChecked());
    QVERIFY(ui->backgroundSolidColorLabel->isEnabled());
    QVERIFY(!ui->backgroundGradientColor1Label->isEnabled());
    QVERIFY(!ui->backgroundImageComboBox->isEnabled());
    QVERIFY(!ui->backgroundCustomImagBrowseToolButton->isEnabled());
    QVERIFY(!ui->screensaverClockSpeedDoubleSpinBox->isEnabled());

    ui->gradientBackgroundRadioButton->setChecked(true);
    QVERIFY(!ui->backgroundSolidColorLabel->isEnabled());
    QVERIFY(!ui->backgroundSolidColorTextLabel->isEnabled());
    // Both gradient colour labels and both of their text labels must be enabled together.
    for (QWidget* widget : {static_cast<QWidget*>(ui->backgroundGradientColor1Label), static_cast<QWidget*>(ui->backgroundGradientColor2Label),
                            static_cast<QWidget*>(ui->backgroundGradientColor1TextLabel), static_cast<QWidget*>(ui->backgroundGradientColor2TextLabel)})
        QVERIFY(widget->isEnabled());
    ui->customImageBackgroundRadioButton->setChecked(true);
    QVERIFY(ui->backgroundCustomImageLineEdit->isEnabled());
    QVERIFY(!ui->backgroundGradientColor2Label->isEnabled());

    ui->screensaverMotionBounceRadioButton->setChecked(true);
    QVERIFY(ui->screensaverClockSpeedDoubleSpinBox->isEnabled());
    QVERIFY(ui->screensaverClockSpeedLabel->isEnabled());
    // Choosing Random turns Bounce off and must disable the speed box again.
    ui->screensaverMotionRandomRadioButton->setChecked(true);
    QVERIFY(!ui->screensaverClockSpeedDoubleSpinBox->isEnabled());
}

// What the page wrote comes back; a missing speed gives the box's minimum.
void TestScreensaverPage::documentRoundTrip()
{
    writeMainDocument(true);
    // GradientColor2 is written as a string, not a QColor, and BounceSpeed is left out, to check
    // both fallbacks read back below.
    writeScreensaverDocument([](ZcXmlSerializer& document) {
        document.beginGroup(QStringLiteral("Background"));
        document.setValue(QStringLiteral("SolidBackground"), false);
        document.setValue(QStringLiteral("GradientBackground"), true);
        document.setValue(QStringLiteral("GradientColor1"), QColor(10, 20, 30));
        document.setValue(QStringLiteral("GradientColor2"), QStringLiteral("#ff0000"));
        document.beginGroup(QStringLiteral("Skins"));
        document.setValue(QStringLiteral("SkinPath"), QStringLiteral("/etc"));
        document.setValue(QStringLiteral("Skin"), QStringLiteral("Default"));
        document.beginGroup(QStringLiteral("Clocks"));
        document.setValue(QStringLiteral("Use12HourFormat"), true);
        document.beginGroup(QStringLiteral("Motion"));
        document.setValue(QStringLiteral("Random"), true);
    });
    TestWindow window;
    auto* ui = window.form<ZcScreensaverPage>();
    // The stored GradientBackground true wins over the default solid background, and it enables
    // the gradient labels.
    QVERIFY(ui->gradientBackgroundRadioButton->isChecked());
    QVERIFY(ui->backgroundGradientColor1Label->isEnabled());
    QCOMPARE(ui->backgroundGradientColor1Label->color(), QColor(10, 20, 30));
    // A value of another type counts as absent.
    QVERIFY(!ui->backgroundGradientColor2Label->color().isValid());
    QVERIFY(ui->screensaverUse12HourFormatCheckBox->isChecked());
    QVERIFY(ui->screensaverMotionRandomRadioButton->isChecked());
    // BounceSpeed was never written, so the box shows its minimum of 10.
    QCOMPARE(ui->screensaverClockSpeedDoubleSpinBox->value(), 10.0);
    QCOMPARE(ui->screensaverSkinListWidget->currentSkin(), QStringLiteral("Default"));
    QCOMPARE(ui->screensaverSkinListWidget->currentSkinDirectory(), QStringLiteral("Skins"));
}

// QTEST_MAIN creates the application and runs every private slot in order; the moc include is
// needed because the Q_OBJECT class is declared in this file.
QTEST_MAIN(TestScreensaverPage)
#include "tst_screensaverpage.moc"
