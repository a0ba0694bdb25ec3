/*
 * Binds the widgets of a generated form to the ZcScreensaverOptions held by the settings document,
 * so the page, load and save all share one set of values. Each control's slot calls one setter on
 * the options. The options' changed, enabledChanged and customImageChecked signals call
 * showOptions, which rewrites every control under signal blockers so that the rewrite never flows
 * back into a setter. build fills the picture list, hands the skin list the shared skin choice,
 * shows the values and only then connects. A refused custom picture is posted as a notification,
 * and preview saves the document before it starts the renderer beside the program.
 */
#include "zcscreensaverpage.h"

#include "zccolorlabel.h"
#include "zclazyiconengine.h"
#include "zcnotificationqueue.h"
#include "zcscreensaveroptions.h"
#include "zcscreensaverpageform.h"
#include "zcsettingsdocument.h"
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

// The renderer's file name, which the preview joins to the program's folder.
const char* const kRenderer = "Screensaver.exe";

// Why a custom picture cannot be the background, for the user.
QString imageRefusal(ZcScreensaverOptions::ZeImageCheck check, const QString& name)
{
    // The order picks the message: oversized, unanswered, link loop, and every other check,
    // UnreadableImage included, falls through to the unreadable text at the end.
    if (check == ZcScreensaverOptions::OversizedImage)
        return ZcScreensaverPage::tr("\"%1\" is larger than 8192 pixels on a side.").arg(name);
    if (check == ZcScreensaverOptions::UnansweredImage)
        return ZcScreensaverPage::tr("\"%1\" did not answer within 5 seconds.").arg(name);
    // Told as a picture read tells it.
    if (check == ZcScreensaverOptions::LinkLoopImage)
        return QCoreApplication::translate("ZcPictureRead", "The path of \"%1\" is a loop of symbolic links.").arg(name);
    // showOptions never asks for UsableImage or UncheckedImage, because it treats both as
    // available and sets no tooltip for them.
    return ZcScreensaverPage::tr("\"%1\" can't be read as a picture.").arg(name);
}

}

// m_options is the settings document's own object, not a copy. The form is created here, but its
// widgets exist only once build has called setupUi.
ZcScreensaverPage::ZcScreensaverPage(ZcSettingsDocument* settings, QObject* parent)
    : ZaSettingsPage(parent),
      ui(new Ui::ZcScreensaverPage),
      m_settings(settings),
      m_options(settings->screensaverOptions())
{
}

ZcScreensaverPage::~ZcScreensaverPage()
{
    delete ui;
}

QIcon ZcScreensaverPage::icon() const
{
    return ZcLazyIconEngine::icon(QStringLiteral(":/Images/ScreensaverIcon_48.png"));
}

QString ZcScreensaverPage::title() const
{
    // Translated in the main window's context, so the page title shares that window's translation.
    return QCoreApplication::translate("ZcMainWindow", "Screensaver");
}

void ZcScreensaverPage::retranslate()
{
    ui->retranslateUi();
}

QWidget* ZcScreensaverPage::build()
{
    ui->setupUi();
    {
        // Blocked so that filling the list, which makes its first item current, reaches no
        // listener of the combo box before the stored index is shown.
        const QSignalBlocker blocker(ui->backgroundImageComboBox);
        ui->backgroundImageComboBox->addItems(m_options->backgroundImages());
    }
    // A relative root, given in the same way as the options' "Backgrounds" folder.
    ui->screensaverSkinListWidget->setRootDirectory(QStringLiteral("Skins"));
    ui->screensaverSkinListWidget->setSingleClickActivation(true);
    // The list is given the shared choice before anything is connected, so showing it does not
    // reach skinChosen.
    showSkin();
    showOptions();
    // Connected last, so the first display calls no setter and emits no changed.
    connectControls();
    return ui->screensaverTab;
}

void ZcScreensaverPage::connectControls()
{
    using Page = ZcScreensaverPage;
    // Any change from a slot, from load or from a chosen custom picture redraws the whole page.
    connect(m_options, &ZcScreensaverOptions::changed, this, &Page::showOptions);
    connect(m_options, &ZcScreensaverOptions::enabledChanged, this, &Page::showOptions);
    // A stored picture that has just been looked at can turn the line into "name (unavailable)".
    connect(m_options, &ZcScreensaverOptions::customImageChecked, this, &Page::showOptions);
    // Only the file name is told, with the reason from imageRefusal. The notification is posted
    // even while the page is hidden.
    connect(m_options, &ZcScreensaverOptions::customImageRefused, this,
            [this](const QString& path, ZcScreensaverOptions::ZeImageCheck check) {
                ZcNotificationQueue::instance()->post(tr("Can't use this picture"),
                                                      imageRefusal(check, QFileInfo(path).fileName()), QIcon(),
                                                      QColor(204, 102, 102), false, false);
            });
    // Each control feeds one setter. Radio buttons act only on toggled(true), and check boxes
    // count only a full check as on.
    connect(ui->enableScreensaverCheckBox, &QCheckBox::stateChanged, this, &Page::on_enableScreensaverCheckBox_stateChanged);
    connect(ui->previewScreensaverPushButton, &QPushButton::clicked, this, &Page::on_previewScreensaverPushButton_clicked);
    connect(ui->solidBackgroundRadioButton, &QRadioButton::toggled, this, &Page::on_solidBackgroundRadioButton_toggled);
    connect(ui->gradientBackgroundRadioButton, &QRadioButton::toggled, this,
            &Page::on_gradientBackgroundRadioButton_toggled);
    connect(ui->imageBackgroundRadioButton, &QRadioButton::toggled, this, &Page::on_imageBackgroundRadioButton_toggled);
    connect(ui->customImageBackgroundRadioButton, &QRadioButton::toggled, this,
            &Page::on_customImageBackgroundRadioButton_toggled);
    connect(ui->backgroundSolidColorLabel, &ZcColorLabel::colorChanged, this,
            &Page::on_backgroundSolidColorLabel_colorChanged);
    connect(ui->backgroundGradientColor1Label, &ZcColorLabel::colorChanged, this,
            &Page::on_backgroundGradientColor1Label_colorChanged);
    connect(ui->backgroundGradientColor2Label, &ZcColorLabel::colorChanged, this,
            &Page::on_backgroundGradientColor2Label_colorChanged);
    connect(ui->backgroundImageComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &Page::on_backgroundImageComboBox_currentIndexChanged);
    connect(ui->backgroundCustomImagBrowseToolButton, &QToolButton::clicked, this,
            &Page::on_backgroundCustomImagBrowseToolButton_clicked);
    connect(ui->screensaverSkinListWidget, &ZcSkinSelectionWidget::currentSkinChanged, this,
            &Page::on_screensaverSkinListWidget_currentSkinChanged);
    connect(ui->screensaverShowSecondsCheckBox, &QCheckBox::stateChanged, this,
            &Page::on_screensaverShowSecondsCheckBox_stateChanged);
    connect(ui->screensaverShowSystemUpTimeCheckBox, &QCheckBox::stateChanged, this,
            &Page::on_screensaverShowSystemUpTimeCheckBox_stateChanged);
    connect(ui->screensaverUse12HourFormatCheckBox, &QCheckBox::stateChanged, this,
            &Page::on_screensaverUse12HourFormatCheckBox_stateChanged);
    connect(ui->screensaverShowReflectionCheckBox, &QCheckBox::stateChanged, this,
            &Page::on_screensaverShowReflectionCheckBox_stateChanged);
    connect(ui->screensaverMotionStaticRadioButton, &QRadioButton::toggled, this,
            &Page::on_screensaverMotionStaticRadioButton_toggled);
    connect(ui->screensaverMotionRandomRadioButton, &QRadioButton::toggled, this,
            &Page::on_screensaverMotionRandomRadioButton_toggled);
    connect(ui->screensaverMotionBounceRadioButton, &QRadioButton::toggled, this,
            &Page::on_screensaverMotionBounceRadioButton_toggled);
    connect(ui->screensaverClockSpeedDoubleSpinBox, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &Page::on_screensaverClockSpeedDoubleSpinBox_valueChanged);
}

// Every control is rewritten from the options each time, and the blockers keep these writes from
// calling the page's slots. This makes the method safe to run for any signal of the options.
void ZcScreensaverPage::showOptions()
{
    const ZcScreensaverOptions* options = m_options;
    const bool enabled = options->isEnabled();
    {
        const QSignalBlocker blocker(ui->enableScreensaverCheckBox);
        ui->enableScreensaverCheckBox->setChecked(enabled);
    }
    // Preview and all the screensaver's own settings follow the switch. When it is off, only the
    // check box stays usable.
    ui->previewScreensaverPushButton->setEnabled(enabled);
    ui->screensaverSettingsGroupBox->setEnabled(enabled);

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
        // The controls of each background that is not chosen are disabled. For example, with
        // GradientBackground chosen, the solid swatch, the picture list and the custom line and
        // button are all greyed.
        const bool chosen = options->background() == choice.background;
        const QSignalBlocker blocker(choice.button);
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
        // Compared first, so a swatch already showing the stored colour is not set again.
        if (swatch.swatch->color() != swatch.color)
            swatch.swatch->setColor(swatch.color, false);
    }
    {
        const QSignalBlocker blocker(ui->backgroundImageComboBox);
        // With no pictures in "Backgrounds", the options still report index 0, so -1 is shown
        // instead. The index slot ignores -1.
        ui->backgroundImageComboBox->setCurrentIndex(options->backgroundImages().isEmpty() ? -1 : options->imageIndex());
    }
    const QString imageName = QFileInfo(options->customImage()).fileName();
    // Named as it is until it has been looked at.
    const ZcScreensaverOptions::ZeImageCheck check = options->customImageCheck();
    // Available when there is no custom picture, when it is usable, or while it is still
    // unchecked. For example, "/mnt/a/sky.png" checked as OversizedImage shows "sky.png
    // (unavailable)" with the 8192-pixel reason as its tooltip.
    const bool available = imageName.isEmpty() || check == ZcScreensaverOptions::UsableImage
        || check == ZcScreensaverOptions::UncheckedImage;
    ui->backgroundCustomImageLineEdit->setText(available ? imageName : tr("%1 (unavailable)").arg(imageName));
    ui->backgroundCustomImageLineEdit->setToolTip(
        available ? QString() : imageRefusal(check, imageName));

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
    // The speed applies only to bouncing, so the box and its label are greyed for the other
    // motions. The stored speed is kept either way.
    const bool bounce = options->motion() == ZcScreensaverOptions::BounceMotion;
    ui->screensaverClockSpeedLabel->setEnabled(bounce);
    ui->screensaverClockSpeedDoubleSpinBox->setEnabled(bounce);
    // Set only when it differs, so typing into the box is left alone.
    if (ui->screensaverClockSpeedDoubleSpinBox->value() != options->bounceSpeed()) {
        const QSignalBlocker blocker(ui->screensaverClockSpeedDoubleSpinBox);
        ui->screensaverClockSpeedDoubleSpinBox->setValue(options->bounceSpeed());
    }
}

void ZcScreensaverPage::showSkin()
{
    ui->screensaverSkinListWidget->setChoice(m_options->skinChoice());
}

void ZcScreensaverPage::on_enableScreensaverCheckBox_stateChanged(int state)
{
    // A partial state changes nothing; only full checked and unchecked states reach setEnabled.
    if (state == Qt::PartiallyChecked)
        return;
    m_options->setEnabled(state == Qt::Checked);
}

void ZcScreensaverPage::on_previewScreensaverPushButton_clicked()
{
    // Saved first so that the renderer, which reads the options' document, finds the values the
    // page shows.
    m_settings->saveScreensaverSettings();
    // The renderer is looked up in the program's own folder only.
    const QString folder = QCoreApplication::applicationDirPath();
    const QFileInfo renderer(QDir(folder).filePath(QString::fromLatin1(kRenderer)));
    // A missing or non-executable renderer starts nothing, and the user is not told.
    if (renderer.isFile() && renderer.isExecutable())
        QProcess::startDetached(renderer.absoluteFilePath(), QStringList(), folder);
}

// Only the button that becomes checked sets the background. The toggled(false) of the one that is
// left is ignored, so each switch sets it once.
void ZcScreensaverPage::on_solidBackgroundRadioButton_toggled(bool checked)
{
    if (checked)
        m_options->setBackground(ZcScreensaverOptions::SolidBackground);
}

void ZcScreensaverPage::on_gradientBackgroundRadioButton_toggled(bool checked)
{
    if (checked)
        m_options->setBackground(ZcScreensaverOptions::GradientBackground);
}

void ZcScreensaverPage::on_imageBackgroundRadioButton_toggled(bool checked)
{
    if (checked)
        m_options->setBackground(ZcScreensaverOptions::ImageBackground);
}

void ZcScreensaverPage::on_customImageBackgroundRadioButton_toggled(bool checked)
{
    if (checked)
        m_options->setBackground(ZcScreensaverOptions::CustomImageBackground);
}

// The first colour argument is ignored. An equal colour changes nothing, because setSolidColor
// returns early.
void ZcScreensaverPage::on_backgroundSolidColorLabel_colorChanged(const QColor&, const QColor& color)
{
    m_options->setSolidColor(color);
}

void ZcScreensaverPage::on_backgroundGradientColor1Label_colorChanged(const QColor&, const QColor& color)
{
    m_options->setGradientColor(ZcScreensaverOptions::GradientStart, color);
}

void ZcScreensaverPage::on_backgroundGradientColor2Label_colorChanged(const QColor&, const QColor& color)
{
    m_options->setGradientColor(ZcScreensaverOptions::GradientEnd, color);
}

void ZcScreensaverPage::on_backgroundImageComboBox_currentIndexChanged(int index)
{
    // -1 comes from a list that is empty or cleared and is ignored. Any other index goes to
    // setImageIndex, which would turn an index outside the list into 0.
    if (index != -1)
        m_options->setImageIndex(index);
}

void ZcScreensaverPage::on_backgroundCustomImagBrowseToolButton_clicked()
{
    // A chooser set on the page replaces the file dialog. An empty path means the choice was
    // cancelled and nothing changes.
    const QString path = m_fileChooser
        ? m_fileChooser()
        : QFileDialog::getOpenFileName(dialogParent(), tr("Select Image for Background"), QDir::homePath(),
                                       tr("Image Files (*.jpg *.jpeg *.png)"));
    if (path.isEmpty())
        return;
    // Looked at away from this thread; a refusal is told when it comes.
    m_options->chooseCustomImage(path);
}

void ZcScreensaverPage::on_screensaverSkinListWidget_currentSkinChanged(const QString& name)
{
    // The list has already changed the shared skin choice itself, so the page only reports that
    // the document changed and needs no name.
    Q_UNUSED(name)
    m_options->skinChosen();
}

void ZcScreensaverPage::on_screensaverShowSecondsCheckBox_stateChanged(int state)
{
    // A partially checked box counts as off.
    m_options->setClockTick(ZcScreensaverOptions::ShowSeconds, state == Qt::Checked);
}

void ZcScreensaverPage::on_screensaverShowSystemUpTimeCheckBox_stateChanged(int state)
{
    m_options->setClockTick(ZcScreensaverOptions::ShowSystemUpTime, state == Qt::Checked);
}

void ZcScreensaverPage::on_screensaverUse12HourFormatCheckBox_stateChanged(int state)
{
    m_options->setClockTick(ZcScreensaverOptions::Use12HourFormat, state == Qt::Checked);
}

void ZcScreensaverPage::on_screensaverShowReflectionCheckBox_stateChanged(int state)
{
    m_options->setClockTick(ZcScreensaverOptions::ShowReflection, state == Qt::Checked);
}

// Each motion button, like the background buttons, sets its motion only as it becomes checked.
void ZcScreensaverPage::on_screensaverMotionStaticRadioButton_toggled(bool checked)
{
    if (checked)
        m_options->setMotion(ZcScreensaverOptions::StaticMotion);
}

void ZcScreensaverPage::on_screensaverMotionRandomRadioButton_toggled(bool checked)
{
    if (checked)
        m_options->setMotion(ZcScreensaverOptions::RandomMotion);
}

void ZcScreensaverPage::on_screensaverMotionBounceRadioButton_toggled(bool checked)
{
    if (checked)
        m_options->setMotion(ZcScreensaverOptions::BounceMotion);
}

void ZcScreensaverPage::on_screensaverClockSpeedDoubleSpinBox_valueChanged(double value)
{
    // setBounceSpeed rounds to two decimals and bounds to 10 through 100. For example, 37.456 is
    // stored as 37.46, and 5 is stored as 10. showOptions then puts the stored value back into the
    // box only when it differs.
    m_options->setBounceSpeed(value);
}
