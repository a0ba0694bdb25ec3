#include "builtinnames.h"
#include "registry.h"
#include "screensaverregistration.h"
#include "settingstest.h"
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

const char* const kRoot = "QuilletScreensaverSettings";

QString ourFile()
{
    return ScreensaverRegistration::screensaverFile(BuiltinNames::productName());
}

void setRegistered(const QString& value)
{
    Registry::setValue(Registry::CurrentUser, QStringLiteral("Control Panel\\Desktop"), QStringLiteral("SCRNSAVE.EXE"),
                       value);
}

void writeMainDocument(bool enabled)
{
    ZcXmlSerializer document(QStringLiteral("QuilletSettings"));
    document.beginGroup(QStringLiteral("Screensaver"));
    document.setValue(QStringLiteral("EnableScreensaver"), enabled);
    QVERIFY(document.save(ZcDataFolder::settingsFile(), true));
}

void writeScreensaverDocument(const std::function<void(ZcXmlSerializer&)>& fill)
{
    ZcXmlSerializer document(QString::fromLatin1(kRoot));
    fill(document);
    QVERIFY(document.save(ZcDataFolder::screensaverFile(), true));
}

}

class TestScreensaverPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        SettingsTest::useProgramFolder();
        QVERIFY(ZcDataFolder::create());
    }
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
    void startClearsOnlyOnceTheDocumentsLoaded_data();
    void startClearsOnlyOnceTheDocumentsLoaded();
    void previewSavesThenStartsTheRenderer();
    void customImageFromTheDocumentIsChecked_data();
    void customImageFromTheDocumentIsChecked();
    void browsingForAnImage();
    void choicesEnableTheirControls();
    void documentRoundTrip();

private:
    QCA::Initializer m_crypto;
};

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

void TestScreensaverPage::documentKeysAndTypes()
{
    QFETCH(QString, group);
    QFETCH(QString, key);
    QFETCH(QString, type);
    {
        // A first run writes no document until asked to.
        TestWindow window;
        QVERIFY(!QFile::exists(ZcDataFolder::screensaverFile()));
        window.form()->actionSaveSettings->trigger();
    }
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
    QCOMPARE(QString::fromLatin1(document.value(key).typeName()), type);
}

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
    setRegistered(QStringLiteral("C:\\Windows\\system32\\Other.scr"));
    ui->enableScreensaverCheckBox->setChecked(false);
    QCOMPARE(ScreensaverRegistration::currentValue(), QStringLiteral("C:\\Windows\\system32\\Other.scr"));
}

void TestScreensaverPage::startClearsOnlyOnceTheDocumentsLoaded_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QByteArray>("screensaverDocument");
    QTest::addColumn<bool>("keptAfterStart");
    QTest::newRow("switched on: written again") << true << QByteArray("valid") << true;
    QTest::newRow("switched off: cleared") << false << QByteArray("valid") << false;
    QTest::newRow("damaged document: kept") << false << QByteArray("\x01\x02 damaged") << true;
    QTest::newRow("no document: kept") << false << QByteArray() << true;
}

void TestScreensaverPage::startClearsOnlyOnceTheDocumentsLoaded()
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
    setRegistered(enabled ? QString() : ourFile());
    TestWindow window;
    QCOMPARE(window.form<ZcScreensaverPage>()->enableScreensaverCheckBox->isChecked(), enabled);
    QCOMPARE(ScreensaverRegistration::currentValue(), keptAfterStart ? ourFile() : QString());
}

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

void TestScreensaverPage::customImageFromTheDocumentIsChecked_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("kept");
    QTest::newRow("picture") << "picture" << true;
    QTest::newRow("text named like a picture") << "text" << false;
    QTest::newRow("wider than 8192") << "wide" << false;
    QTest::newRow("missing") << "missing" << false;
}

void TestScreensaverPage::customImageFromTheDocumentIsChecked()
{
    QFETCH(QString, kind);
    QFETCH(bool, kept);
    const QString path = QDir::home().filePath(kind + ".png");
    if (kind == "picture") {
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        QVERIFY(image.save(path));
    } else if (kind == "wide") {
        QImage image(8193, 1, QImage::Format_Mono);
        image.fill(0);
        QVERIFY(image.save(path));
    } else if (kind == "text") {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\necho not a picture\n");
    }
    writeMainDocument(true);
    writeScreensaverDocument([&](ZcXmlSerializer& document) {
        document.beginGroup(QStringLiteral("Background"));
        document.setValue(QStringLiteral("CustomImageBackground"), true);
        document.setValue(QStringLiteral("CustomImage"), path);
    });
    {
        TestWindow window;
        QVERIFY(window.form<ZcScreensaverPage>()->customImageBackgroundRadioButton->isChecked());
        // The page names the picture kept.
        QCOMPARE(window.form<ZcScreensaverPage>()->backgroundCustomImageLineEdit->text(), kept ? QFileInfo(path).fileName() : QString());
        window.settings()->saveScreensaverSettings();
    }
    ZcXmlSerializer document(QString::fromLatin1(kRoot));
    QVERIFY(document.load(ZcDataFolder::screensaverFile(), true));
    document.beginGroup(QStringLiteral("Background"));
    QCOMPARE(document.value(QStringLiteral("CustomImage")).toString(), kept ? path : QString());
}

void TestScreensaverPage::browsingForAnImage()
{
    const QString path = QDir::home().filePath("beach.png");
    QImage image(20, 20, QImage::Format_RGB32);
    image.fill(Qt::yellow);
    QVERIFY(image.save(path));
    TestWindow window;
    auto* ui = window.form<ZcScreensaverPage>();
    ui->enableScreensaverCheckBox->setChecked(true);
    ui->customImageBackgroundRadioButton->setChecked(true);
    const QString before = ui->backgroundCustomImageLineEdit->text();

    TestSupport::answerModal<QDialog>([](QDialog* dialog) { dialog->reject(); });
    ui->backgroundCustomImagBrowseToolButton->click();
    QCOMPARE(ui->backgroundCustomImageLineEdit->text(), before);

    TestSupport::answerModal<QDialog>([path](QDialog* dialog) {
        // The name typed into the dialog's own field, as a user would.
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(path);
        dialog->accept();
    });
    ui->backgroundCustomImagBrowseToolButton->click();
    QCOMPARE(ui->backgroundCustomImageLineEdit->text(), QStringLiteral("beach.png"));
    ZcXmlSerializer document(QString::fromLatin1(kRoot));
    QVERIFY(document.load(ZcDataFolder::screensaverFile(), true));
    document.beginGroup(QStringLiteral("Background"));
    QCOMPARE(document.value(QStringLiteral("CustomImage")).toString(), path);
}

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
    for (QWidget* widget : {static_cast<QWidget*>(ui->backgroundGradientColor1Label), static_cast<QWidget*>(ui->backgroundGradientColor2Label),
                            static_cast<QWidget*>(ui->backgroundGradientColor1TextLabel), static_cast<QWidget*>(ui->backgroundGradientColor2TextLabel)})
        QVERIFY(widget->isEnabled());
    ui->customImageBackgroundRadioButton->setChecked(true);
    QVERIFY(ui->backgroundCustomImageLineEdit->isEnabled());
    QVERIFY(!ui->backgroundGradientColor2Label->isEnabled());

    ui->screensaverMotionBounceRadioButton->setChecked(true);
    QVERIFY(ui->screensaverClockSpeedDoubleSpinBox->isEnabled());
    QVERIFY(ui->screensaverClockSpeedLabel->isEnabled());
    ui->screensaverMotionRandomRadioButton->setChecked(true);
    QVERIFY(!ui->screensaverClockSpeedDoubleSpinBox->isEnabled());
}

// What the page wrote comes back; a missing speed gives the box's minimum.
void TestScreensaverPage::documentRoundTrip()
{
    writeMainDocument(true);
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
    QVERIFY(ui->gradientBackgroundRadioButton->isChecked());
    QVERIFY(ui->backgroundGradientColor1Label->isEnabled());
    QCOMPARE(ui->backgroundGradientColor1Label->color(), QColor(10, 20, 30));
    // A value of another type counts as absent.
    QVERIFY(!ui->backgroundGradientColor2Label->color().isValid());
    QVERIFY(ui->screensaverUse12HourFormatCheckBox->isChecked());
    QVERIFY(ui->screensaverMotionRandomRadioButton->isChecked());
    QCOMPARE(ui->screensaverClockSpeedDoubleSpinBox->value(), 10.0);
    QCOMPARE(ui->screensaverSkinListWidget->currentSkin(), QStringLiteral("Default"));
    QCOMPARE(ui->screensaverSkinListWidget->currentSkinDirectory(), QStringLiteral("Skins"));
}

QTEST_MAIN(TestScreensaverPage)
#include "tst_screensaverpage.moc"
