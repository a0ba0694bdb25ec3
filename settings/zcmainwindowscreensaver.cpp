// ZcMainWindow: the Screensaver page. Its options and its own encrypted
// document, which the outside renderer "Screensaver.exe" reads, live in
// ZcScreensaverOptions; the page's controls show and change them. Every change
// rewrites the whole document once it has been loaded.

#include "zcmainwindow.h"

#include "zccolorlabel.h"
#include "zcmainwindowform.h"
#include "zcscreensaveroptions.h"
#include "zcskinselectionwidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolButton>

namespace {

// File name of the outside renderer; on_previewScreensaverPushButton_clicked joins it to the
// program's folder and starts it only when that path is an executable file.
const char* const kRenderer = "Screensaver.exe";

}

// Routes every change of the options to screensaverOptionChanged, which writes the screensaver
// document only once it has been loaded, then calls restoreSkin with "Skins" and "Default".
void ZcMainWindow::initScreensaverOptions()
{
    connect(screensaverOptions, &ZcScreensaverOptions::changed, this, &ZcMainWindow::screensaverOptionChanged);
    screensaverOptions->restoreSkin(QStringLiteral("Skins"), QStringLiteral("Default"));
}

void ZcMainWindow::initScreensaverPage()
{
    // Both signals of the options redraw the page, so the page follows changes made anywhere, not
    // only through its own controls.
    connect(screensaverOptions, &ZcScreensaverOptions::changed, this, &ZcMainWindow::showScreensaverOptions);
    connect(screensaverOptions, &ZcScreensaverOptions::enabledChanged, this, &ZcMainWindow::showScreensaverOptions);
    {
        // The first item added to an empty combo box becomes current and emits
        // currentIndexChanged; the blocker keeps that from reaching
        // on_backgroundImageComboBox_currentIndexChanged and storing index 0 over the stored one.
        const QSignalBlocker blocker(ui->backgroundImageComboBox);
        ui->backgroundImageComboBox->addItems(screensaverOptions->backgroundImages());
    }
    ui->screensaverSkinListWidget->setRootDirectory(QStringLiteral("Skins"));
    ui->screensaverSkinListWidget->setSingleClickActivation(true);
    showScreensaverSkin();
    showScreensaverOptions();
}

// Copies every option into its control, each under a QSignalBlocker, since the on_ handlers would
// otherwise call the setters back, emit changed, run this method again and rewrite the document
// for values that did not change.
void ZcMainWindow::showScreensaverOptions()
{
    const ZcScreensaverOptions* options = screensaverOptions;
    const bool enabled = options->isEnabled();
    {
        const QSignalBlocker blocker(ui->enableScreensaverCheckBox);
        ui->enableScreensaverCheckBox->setChecked(enabled);
    }
    // Preview and all settings are usable only while the screensaver is enabled; the enable box
    // itself stays active.
    ui->previewScreensaverPushButton->setEnabled(enabled);
    ui->screensaverSettingsGroupBox->setEnabled(enabled);

    // Each background button with the controls that belong to it; a control is enabled only while
    // its button is chosen, e.g. with GradientBackground the two gradient swatches and their
    // labels are on and the combo box, line edit and browse button are off.
    const struct {
        QRadioButton* button;
        ZcScreensaverOptions::ZeBackground background;
        QList<QWidget*> controls;
    } backgrounds[] = {
        {ui->solidBackgroundRadioButton, ZcScreensaverOptions::SolidBackground,
         {ui->backgroundSolidColorTextLabel, ui->backgroundSolidColorLabel}},
        {ui->gradientBackgroundRadioButton, ZcScreensaverOptions::GradientBackground,
         {ui->backgroundGradientColor1TextLabel, ui->backgroundGradientColor1Label,
          ui->backgroundGradientColor2TextLabel, ui->backgroundGradientColor2Label}},
        {ui->imageBackgroundRadioButton, ZcScreensaverOptions::ImageBackground, {ui->backgroundImageComboBox}},
        {ui->customImageBackgroundRadioButton, ZcScreensaverOptions::CustomImageBackground,
         {ui->backgroundCustomImageLineEdit, ui->backgroundCustomImagBrowseToolButton}},
    };
    for (const auto& choice : backgrounds) {
        const bool chosen = options->background() == choice.background;
        const QSignalBlocker blocker(choice.button);
        // Only the chosen button is set; any toggled(false) the other buttons emit is ignored by
        // their handlers, which act only on true.
        if (chosen)
            choice.button->setChecked(true);
        for (QWidget* control : choice.controls)
            control->setEnabled(chosen);
    }
    const struct {
        ZcColorLabel* swatch;
        QColor color;
    } swatches[] = {
        {ui->backgroundSolidColorLabel, options->solidColor()},
        {ui->backgroundGradientColor1Label, options->gradientColor(ZcScreensaverOptions::GradientStart)},
        {ui->backgroundGradientColor2Label, options->gradientColor(ZcScreensaverOptions::GradientEnd)},
    };
    for (const auto& swatch : swatches) {
        // A swatch is set only when its colour differs, so an unchanged colour makes no call at
        // all.
        if (swatch.swatch->color() != swatch.color)
            swatch.swatch->setColor(swatch.color, false);
    }
    {
        const QSignalBlocker blocker(ui->backgroundImageComboBox);
        // An empty image list gets index -1, which clears the selection; the combo box handler
        // ignores -1, so imageIndex is not overwritten.
        ui->backgroundImageComboBox->setCurrentIndex(options->backgroundImages().isEmpty() ? -1 : options->imageIndex());
    }
    // Only the file name is shown, e.g. a stored path ending in "sky.png" shows "sky.png"; the
    // full path stays in the options.
    ui->backgroundCustomImageLineEdit->setText(QFileInfo(options->customImage()).fileName());

    const struct {
        QCheckBox* box;
        ZcScreensaverOptions::ZeClockTick tick;
    } ticks[] = {
        {ui->screensaverShowSecondsCheckBox, ZcScreensaverOptions::ShowSeconds},
        {ui->screensaverUse12HourFormatCheckBox, ZcScreensaverOptions::Use12HourFormat},
        {ui->screensaverShowSystemUpTimeCheckBox, ZcScreensaverOptions::ShowSystemUpTime},
        {ui->screensaverShowReflectionCheckBox, ZcScreensaverOptions::ShowReflection},
    };
    for (const auto& tick : ticks) {
        const QSignalBlocker blocker(tick.box);
        tick.box->setChecked(options->clockTick(tick.tick));
    }

    const struct {
        QRadioButton* button;
        ZcScreensaverOptions::ZeMotion motion;
    } motions[] = {
        {ui->screensaverMotionStaticRadioButton, ZcScreensaverOptions::StaticMotion},
        {ui->screensaverMotionBounceRadioButton, ZcScreensaverOptions::BounceMotion},
        {ui->screensaverMotionRandomRadioButton, ZcScreensaverOptions::RandomMotion},
    };
    for (const auto& motion : motions) {
        if (options->motion() == motion.motion) {
            const QSignalBlocker blocker(motion.button);
            motion.button->setChecked(true);
        }
    }
    // The speed label and box are enabled only for BounceMotion; with the other motions they are
    // greyed out but still show the stored speed.
    const bool bounce = options->motion() == ZcScreensaverOptions::BounceMotion;
    ui->screensaverClockSpeedLabel->setEnabled(bounce);
    ui->screensaverClockSpeedDoubleSpinBox->setEnabled(bounce);
    // Set only when it differs, so typing into the box is left alone.
    if (ui->screensaverClockSpeedDoubleSpinBox->value() != options->bounceSpeed()) {
        const QSignalBlocker blocker(ui->screensaverClockSpeedDoubleSpinBox);
        ui->screensaverClockSpeedDoubleSpinBox->setValue(options->bounceSpeed());
    }
}

void ZcMainWindow::showScreensaverSkin()
{
    // Called from initScreensaverPage and, after a load that read something, from
    // loadScreensaverSettings.
    ui->screensaverSkinListWidget->setChoice(screensaverOptions->skinChoice());
}

void ZcMainWindow::screensaverOptionChanged()
{
    // Before the screensaver document has been loaded nothing is written, so changes made during
    // start-up do not replace the stored document.
    if (screensaverOptions->isLoaded())
        saveScreensaverSettings();
}

void ZcMainWindow::on_enableScreensaverCheckBox_stateChanged(int state)
{
    // A partially checked state leaves the option unchanged.
    if (state == Qt::PartiallyChecked)
        return;
    screensaverOptions->setEnabled(state == Qt::Checked);
    // The flag is also the "EnableScreensaver" row of the main settings document, so that document
    // is saved too, except while loadSettings runs; the screensaver document follows if it is
    // loaded.
    if (!settingsLoading)
        saveSettings();
    screensaverOptionChanged();
}

void ZcMainWindow::on_previewScreensaverPushButton_clicked()
{
    // Saves first so the renderer reads the options as they are on the page now.
    saveScreensaverSettings();
    // The renderer is looked up in the program's own folder only.
    const QString folder = QCoreApplication::applicationDirPath();
    const QFileInfo renderer(QDir(folder).filePath(QString::fromLatin1(kRenderer)));
    // A missing or non-executable renderer is skipped without a message; otherwise it starts
    // detached with no arguments and the program's folder as its working folder.
    if (renderer.isFile() && renderer.isExecutable())
        QProcess::startDetached(renderer.absoluteFilePath(), QStringList(), folder);
}

void ZcMainWindow::on_solidBackgroundRadioButton_toggled(bool checked)
{
    // Each background button acts only when it becomes checked, so switching from one to another
    // calls setBackground once, for the new choice.
    if (checked)
        screensaverOptions->setBackground(ZcScreensaverOptions::SolidBackground);
}

void ZcMainWindow::on_gradientBackgroundRadioButton_toggled(bool checked)
{
    if (checked)
        screensaverOptions->setBackground(ZcScreensaverOptions::GradientBackground);
}

void ZcMainWindow::on_imageBackgroundRadioButton_toggled(bool checked)
{
    if (checked)
        screensaverOptions->setBackground(ZcScreensaverOptions::ImageBackground);
}

void ZcMainWindow::on_customImageBackgroundRadioButton_toggled(bool checked)
{
    if (checked)
        screensaverOptions->setBackground(ZcScreensaverOptions::CustomImageBackground);
}

void ZcMainWindow::on_backgroundSolidColorLabel_colorChanged(const QColor&, const QColor& color)
{
    // The first argument is the previous colour and is not needed; only the new one is stored.
    screensaverOptions->setSolidColor(color);
}

void ZcMainWindow::on_backgroundGradientColor1Label_colorChanged(const QColor&, const QColor& color)
{
    screensaverOptions->setGradientColor(ZcScreensaverOptions::GradientStart, color);
}

void ZcMainWindow::on_backgroundGradientColor2Label_colorChanged(const QColor&, const QColor& color)
{
    screensaverOptions->setGradientColor(ZcScreensaverOptions::GradientEnd, color);
}

void ZcMainWindow::on_backgroundImageComboBox_currentIndexChanged(int index)
{
    if (index != -1)
        screensaverOptions->setImageIndex(index);
}

void ZcMainWindow::on_backgroundCustomImagBrowseToolButton_clicked()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Select Image for Background"), QDir::homePath(),
                                                      tr("Image Files (*.jpg *.jpeg *.png)"));
    // Cancelling the dialog returns an empty path, which leaves the custom image unchanged.
    if (!path.isEmpty())
        screensaverOptions->setCustomImage(path);
}

void ZcMainWindow::on_screensaverSkinListWidget_currentSkinChanged(const QString& name)
{
    Q_UNUSED(name)
    screensaverOptions->skinChosen();
}

void ZcMainWindow::on_screensaverShowSecondsCheckBox_stateChanged(int state)
{
    // Only Qt::Checked turns the option on; unchecked and partially checked both store false.
    screensaverOptions->setClockTick(ZcScreensaverOptions::ShowSeconds, state == Qt::Checked);
}

void ZcMainWindow::on_screensaverShowSystemUpTimeCheckBox_stateChanged(int state)
{
    screensaverOptions->setClockTick(ZcScreensaverOptions::ShowSystemUpTime, state == Qt::Checked);
}

void ZcMainWindow::on_screensaverUse12HourFormatCheckBox_stateChanged(int state)
{
    screensaverOptions->setClockTick(ZcScreensaverOptions::Use12HourFormat, state == Qt::Checked);
}

void ZcMainWindow::on_screensaverShowReflectionCheckBox_stateChanged(int state)
{
    screensaverOptions->setClockTick(ZcScreensaverOptions::ShowReflection, state == Qt::Checked);
}

void ZcMainWindow::on_screensaverMotionStaticRadioButton_toggled(bool checked)
{
    if (checked)
        screensaverOptions->setMotion(ZcScreensaverOptions::StaticMotion);
}

void ZcMainWindow::on_screensaverMotionRandomRadioButton_toggled(bool checked)
{
    if (checked)
        screensaverOptions->setMotion(ZcScreensaverOptions::RandomMotion);
}

void ZcMainWindow::on_screensaverMotionBounceRadioButton_toggled(bool checked)
{
    if (checked)
        screensaverOptions->setMotion(ZcScreensaverOptions::BounceMotion);
}

void ZcMainWindow::on_screensaverClockSpeedDoubleSpinBox_valueChanged(double value)
{
    screensaverOptions->setBounceSpeed(value);
}

void ZcMainWindow::saveScreensaverSettings()
{
    // The document is written with the name of the current language; if languageIndex is outside
    // languages, value() gives a default-constructed entry and its name is passed.
    screensaverOptions->save(languages.value(languageIndex).name);
}

void ZcMainWindow::loadScreensaverSettings()
{
    // Passes settingsDocumentLoaded, set by loadSettings, so loadSettings must run first; the
    // returned flag decides whether the skin list is refreshed.
    const bool read = screensaverOptions->load(settingsDocumentLoaded);
    // Without pages there are no controls to update, so only the options are loaded.
    if (!ui->hasPages())
        return;
    if (read)
        showScreensaverSkin();
    // The options are shown whether or not anything was read, so the page always reflects the
    // current values.
    showScreensaverOptions();
}
