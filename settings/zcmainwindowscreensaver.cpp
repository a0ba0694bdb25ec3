// ZcMainWindow: the Screensaver page and its own encrypted document, which
// the outside renderer "Screensaver.exe" reads. Every change on the page
// rewrites the whole document once it has been loaded.

#include "zcmainwindow.h"

#include "builtinnames.h"
#include "screensaverregistration.h"
#include "zccolorlabel.h"
#include "zcdatafolder.h"
#include "zcmainwindowform.h"
#include "zcskinselectionwidget.h"
#include "zcxmlserializer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace {

const char* const kScreensaverRoot = "QuilletScreensaverSettings";
const char* const kRenderer = "Screensaver.exe";
// Larger pictures are refused as background.
const int kMaxImageSide = 8192;

bool storedBool(const ZcXmlSerializer& document, const char* key)
{
    return document.typedValue(QString::fromLatin1(key), QMetaType::Bool).toBool();
}

}

bool ZcMainWindow::isUsableBackgroundImage(const QString& path)
{
    if (path.isEmpty())
        return false;
    QImageReader reader(path);
    const QSize size = reader.size();
    return reader.canRead() && size.isValid() && size.width() <= kMaxImageSide && size.height() <= kMaxImageSide;
}

void ZcMainWindow::initScreensaverPage()
{
    ui->screensaverSkinListWidget->setRootDirectory(QStringLiteral("Skins"));
    ui->screensaverSkinListWidget->setDirectory(QStringLiteral("Skins"), false);
    ui->screensaverSkinListWidget->setCurrentSkin(QStringLiteral("Default"));
    ui->screensaverSkinListWidget->setSingleClickActivation(true);
    on_solidBackgroundRadioButton_toggled(true);
    on_gradientBackgroundRadioButton_toggled(false);
    on_imageBackgroundRadioButton_toggled(false);
    on_customImageBackgroundRadioButton_toggled(false);
    on_screensaverMotionStaticRadioButton_toggled(true);
    on_screensaverMotionBounceRadioButton_toggled(false);
    on_screensaverMotionRandomRadioButton_toggled(false);
    on_enableScreensaverCheckBox_stateChanged(Qt::Unchecked);
}

void ZcMainWindow::screensaverOptionChanged()
{
    if (!screensaverSettingsLoading)
        saveScreensaverSettings();
}

void ZcMainWindow::on_enableScreensaverCheckBox_stateChanged(int state)
{
    const QString product = BuiltinNames::productName();
    if (state == Qt::Checked) {
        ScreensaverRegistration::registerScreensaver(product);
    } else if (state == Qt::Unchecked && !settingsLoading && !screensaverSettingsLoading) {
        // At start the registration is cleared only once both documents have
        // been read (loadScreensaverSettings), so a damaged one keeps it.
        ScreensaverRegistration::unregisterScreensaver(product);
    }
    if (state != Qt::PartiallyChecked) {
        ui->previewScreensaverPushButton->setEnabled(state == Qt::Checked);
        ui->screensaverSettingsGroupBox->setEnabled(state == Qt::Checked);
    }
    if (!settingsLoading)
        saveSettings();
    screensaverOptionChanged();
}

void ZcMainWindow::on_previewScreensaverPushButton_clicked()
{
    saveScreensaverSettings();
    // The renderer is looked up in the program's own folder only.
    const QString folder = QCoreApplication::applicationDirPath();
    const QFileInfo renderer(QDir(folder).filePath(QString::fromLatin1(kRenderer)));
    if (renderer.isFile() && renderer.isExecutable())
        QProcess::startDetached(renderer.absoluteFilePath(), QStringList(), folder);
}

void ZcMainWindow::on_solidBackgroundRadioButton_toggled(bool checked)
{
    ui->backgroundSolidColorTextLabel->setEnabled(checked);
    ui->backgroundSolidColorLabel->setEnabled(checked);
    screensaverOptionChanged();
}

void ZcMainWindow::on_gradientBackgroundRadioButton_toggled(bool checked)
{
    ui->backgroundGradientColor1TextLabel->setEnabled(checked);
    ui->backgroundGradientColor1Label->setEnabled(checked);
    ui->backgroundGradientColor2TextLabel->setEnabled(checked);
    ui->backgroundGradientColor2Label->setEnabled(checked);
    screensaverOptionChanged();
}

void ZcMainWindow::on_imageBackgroundRadioButton_toggled(bool checked)
{
    ui->backgroundImageComboBox->setEnabled(checked);
    screensaverOptionChanged();
}

void ZcMainWindow::on_customImageBackgroundRadioButton_toggled(bool checked)
{
    ui->backgroundCustomImageLineEdit->setEnabled(checked);
    ui->backgroundCustomImagBrowseToolButton->setEnabled(checked);
    screensaverOptionChanged();
}

void ZcMainWindow::on_backgroundSolidColorLabel_colorChanged(const QColor&, const QColor&)
{
    screensaverOptionChanged();
}

void ZcMainWindow::on_backgroundGradientColor1Label_colorChanged(const QColor&, const QColor&)
{
    screensaverOptionChanged();
}

void ZcMainWindow::on_backgroundGradientColor2Label_colorChanged(const QColor&, const QColor&)
{
    screensaverOptionChanged();
}

void ZcMainWindow::on_backgroundImageComboBox_currentIndexChanged(int)
{
    screensaverOptionChanged();
}

void ZcMainWindow::on_backgroundCustomImagBrowseToolButton_clicked()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Select Image for Background"), QDir::homePath(),
                                                      tr("Image Files (*.jpg *.jpeg *.png)"));
    if (path.isEmpty())
        return;
    customBackgroundImage = path;
    ui->backgroundCustomImageLineEdit->setText(QFileInfo(path).fileName());
    screensaverOptionChanged();
}

void ZcMainWindow::on_screensaverSkinListWidget_currentSkinChanged(const QString&)
{
    screensaverOptionChanged();
}

void ZcMainWindow::on_screensaverShowSecondsCheckBox_stateChanged(int)
{
    screensaverOptionChanged();
}

void ZcMainWindow::on_screensaverShowSystemUpTimeCheckBox_stateChanged(int)
{
    screensaverOptionChanged();
}

void ZcMainWindow::on_screensaverUse12HourFormatCheckBox_stateChanged(int)
{
    screensaverOptionChanged();
}

void ZcMainWindow::on_screensaverShowReflectionCheckBox_stateChanged(int)
{
    screensaverOptionChanged();
}

void ZcMainWindow::on_screensaverMotionStaticRadioButton_toggled(bool)
{
    screensaverOptionChanged();
}

void ZcMainWindow::on_screensaverMotionRandomRadioButton_toggled(bool)
{
    screensaverOptionChanged();
}

void ZcMainWindow::on_screensaverMotionBounceRadioButton_toggled(bool checked)
{
    ui->screensaverClockSpeedLabel->setEnabled(checked);
    ui->screensaverClockSpeedDoubleSpinBox->setEnabled(checked);
    screensaverOptionChanged();
}

void ZcMainWindow::on_screensaverClockSpeedDoubleSpinBox_valueChanged(double)
{
    screensaverOptionChanged();
}

void ZcMainWindow::saveScreensaverSettings()
{
    ZcDataFolder::create();
    ZcXmlSerializer document(QString::fromLatin1(kScreensaverRoot));
    document.beginGroup(QStringLiteral("Application"));
    document.setValue(QStringLiteral("Language"), ui->languageComboBox->currentText());

    document.beginGroup(QStringLiteral("Background"));
    document.setValue(QStringLiteral("SolidBackground"), ui->solidBackgroundRadioButton->isChecked());
    document.setValue(QStringLiteral("SolidColor"), ui->backgroundSolidColorLabel->color());
    document.setValue(QStringLiteral("GradientBackground"), ui->gradientBackgroundRadioButton->isChecked());
    document.setValue(QStringLiteral("GradientColor1"), ui->backgroundGradientColor1Label->color());
    document.setValue(QStringLiteral("GradientColor2"), ui->backgroundGradientColor2Label->color());
    document.setValue(QStringLiteral("ImageBackground"), ui->imageBackgroundRadioButton->isChecked());
    document.setValue(QStringLiteral("Image"), ui->backgroundImageComboBox->currentText());
    document.setValue(QStringLiteral("CustomImageBackground"), ui->customImageBackgroundRadioButton->isChecked());
    document.setValue(QStringLiteral("CustomImage"), customBackgroundImage);

    document.beginGroup(QStringLiteral("Skins"));
    document.setValue(QStringLiteral("SkinPath"), ui->screensaverSkinListWidget->currentSkinDirectory());
    document.setValue(QStringLiteral("Skin"), ui->screensaverSkinListWidget->currentSkin());

    document.beginGroup(QStringLiteral("Clocks"));
    document.setValue(QStringLiteral("ShowSeconds"), ui->screensaverShowSecondsCheckBox->isChecked());
    document.setValue(QStringLiteral("Use12HourFormat"), ui->screensaverUse12HourFormatCheckBox->isChecked());
    document.setValue(QStringLiteral("ShowSystemUpTime"), ui->screensaverShowSystemUpTimeCheckBox->isChecked());
    document.setValue(QStringLiteral("ShowReflection"), ui->screensaverShowReflectionCheckBox->isChecked());

    document.beginGroup(QStringLiteral("Motion"));
    document.setValue(QStringLiteral("Static"), ui->screensaverMotionStaticRadioButton->isChecked());
    document.setValue(QStringLiteral("Bounce"), ui->screensaverMotionBounceRadioButton->isChecked());
    document.setValue(QStringLiteral("BounceSpeed"), ui->screensaverClockSpeedDoubleSpinBox->value());
    document.setValue(QStringLiteral("Random"), ui->screensaverMotionRandomRadioButton->isChecked());

    document.save(ZcDataFolder::screensaverFile(), true);
}

void ZcMainWindow::loadScreensaverSettings()
{
    screensaverSettingsLoading = true;
    ZcXmlSerializer document(QString::fromLatin1(kScreensaverRoot));
    if (!document.load(ZcDataFolder::screensaverFile(), true)) {
        screensaverSettingsLoading = false;
        return;
    }

    document.beginGroup(QStringLiteral("Background"));
    ui->solidBackgroundRadioButton->setChecked(storedBool(document, "SolidBackground"));
    ui->backgroundSolidColorLabel->setColor(document.typedValue(QStringLiteral("SolidColor"), QMetaType::QColor).value<QColor>(), false);
    ui->gradientBackgroundRadioButton->setChecked(storedBool(document, "GradientBackground"));
    ui->backgroundGradientColor1Label->setColor(document.typedValue(QStringLiteral("GradientColor1"), QMetaType::QColor).value<QColor>(),
                                                false);
    ui->backgroundGradientColor2Label->setColor(document.typedValue(QStringLiteral("GradientColor2"), QMetaType::QColor).value<QColor>(),
                                                false);
    ui->imageBackgroundRadioButton->setChecked(storedBool(document, "ImageBackground"));
    ui->backgroundImageComboBox->setCurrentIndex(
        backgroundIndexByName.value(document.typedValue(QStringLiteral("Image"), QMetaType::QString).toString(), 0));
    ui->customImageBackgroundRadioButton->setChecked(storedBool(document, "CustomImageBackground"));
    // The path is the document's word only: an unreadable or oversized picture is dropped.
    const QString customImage = document.typedValue(QStringLiteral("CustomImage"), QMetaType::QString).toString();
    customBackgroundImage = isUsableBackgroundImage(customImage) ? customImage : QString();

    document.beginGroup(QStringLiteral("Skins"));
    ui->screensaverSkinListWidget->setDirectory(
        checkedSkinFolder(document.typedValue(QStringLiteral("SkinPath"), QMetaType::QString).toString()), false);
    ui->screensaverSkinListWidget->setCurrentSkin(document.typedValue(QStringLiteral("Skin"), QMetaType::QString).toString());

    document.beginGroup(QStringLiteral("Clocks"));
    ui->screensaverShowSecondsCheckBox->setChecked(storedBool(document, "ShowSeconds"));
    ui->screensaverUse12HourFormatCheckBox->setChecked(storedBool(document, "Use12HourFormat"));
    ui->screensaverShowSystemUpTimeCheckBox->setChecked(storedBool(document, "ShowSystemUpTime"));
    ui->screensaverShowReflectionCheckBox->setChecked(storedBool(document, "ShowReflection"));

    document.beginGroup(QStringLiteral("Motion"));
    ui->screensaverMotionStaticRadioButton->setChecked(storedBool(document, "Static"));
    ui->screensaverMotionBounceRadioButton->setChecked(storedBool(document, "Bounce"));
    ui->screensaverClockSpeedDoubleSpinBox->setValue(document.typedValue(QStringLiteral("BounceSpeed"), QMetaType::Double).toDouble());
    ui->screensaverMotionRandomRadioButton->setChecked(storedBool(document, "Random"));

    screensaverSettingsLoading = false;
    if (settingsDocumentLoaded && !ui->enableScreensaverCheckBox->isChecked())
        ScreensaverRegistration::unregisterScreensaver(BuiltinNames::productName());
}
