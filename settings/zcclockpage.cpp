/*
 * Clock settings page that binds its form's controls to three holders: ZcClockOptions for display
 * options, ZcClockSkin for the skin and its colours, ZcClockSounds for tic-tac and cuckoo. build()
 * creates the form, fills and shows every holder's current state, and connects signals last, so
 * the initial fill sends nothing back. Control handlers write into a holder; the holder's signals
 * call the show methods, which set controls under QSignalBlocker so the update cannot loop back
 * into a setter. kOptionBoxes pairs options with check boxes and drives both directions.
 */
#include "zcclockpage.h"

#include "zcaudiooutput.h"
#include "zcclockpageform.h"
#include "zcclockskin.h"
#include "zcclocksounds.h"
#include "zccuckoo.h"
#include "zccustomizecolorsdialog.h"
#include "zcglfont.h"
#include "zchourpaneskin.h"
#include "zclazyiconengine.h"
#include "zcskinselectionwidget.h"
#include "zcvolumeslider.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>

namespace {

// The skin's background types.
enum ZeBackgroundType { kSolidBackground = 1, kGradientBackground = 2 };

// The page's check box of each display option; the splitters' is the Time-zones page's.
const struct {
    ZcClockOptions::ZeOption option;
    // A pointer to a member of the form, resolved per page with ui->*box, so the table stays
    // static.
    QCheckBox* Ui::ZcClockPage::*box;
} kOptionBoxes[] = {
    {ZcClockOptions::ShowSeconds, &Ui::ZcClockPage::trayShowSecondsCheckBox},
    {ZcClockOptions::Use12HourFormat, &Ui::ZcClockPage::trayUse12CheckBox},
    {ZcClockOptions::ShowDate, &Ui::ZcClockPage::trayShowDateCheckBox},
    {ZcClockOptions::ShowDayOfWeek, &Ui::ZcClockPage::trayShowDayOfWeekCheckBox},
    {ZcClockOptions::ShowLeadingZero, &Ui::ZcClockPage::trayShowLeadingZeroCheckBox},
    {ZcClockOptions::ShowUpTime, &Ui::ZcClockPage::trayShowUpTimeCheckBox},
    {ZcClockOptions::BlinkingTimeSeparator, &Ui::ZcClockPage::trayBlinkSeparatorCheckBox},
    {ZcClockOptions::DropShadow, &Ui::ZcClockPage::trayDropShadowCheckBox},
    {ZcClockOptions::ShowReflection, &Ui::ZcClockPage::trayShowReflectionCheckBox},
    {ZcClockOptions::UnderwaterEffect, &Ui::ZcClockPage::trayUnderwaterEffectCheckBox},
};

}

// Only the form object is made here; its widgets exist after build() runs setupUi, and nothing may
// touch them before that.
ZcClockPage::ZcClockPage(ZcClockOptions* options, ZcClockSkin* skin, ZcClockSounds* sounds, QObject* parent)
    : ZaSettingsPage(parent), ui(new Ui::ZcClockPage), m_options(options), m_skin(skin), m_sounds(sounds)
{
}

ZcClockPage::~ZcClockPage()
{
    delete ui;
}

QIcon ZcClockPage::icon() const
{
    return ZcLazyIconEngine::icon(QStringLiteral(":/Images/ClockIcon_48.png"));
}

QString ZcClockPage::title() const
{
    return QCoreApplication::translate("ZcMainWindow", "Clock");
}

QWidget* ZcClockPage::build()
{
    // Order matters: the sound lists are filled before showSounds selects in them, and
    // connectControls runs last so setting the initial values triggers no handler.
    ui->setupUi();
    fillSoundLists();
    for (const auto& entry : kOptionBoxes)
        showOption(entry.option);
    showChoices();
    showSounds();
    // The cuckoo output may not exist yet; when it is made later, cuckooOutputMade hands it to the
    // slider instead.
    if (m_sounds->cuckooOutput())
        ui->cuckooVolumeSlider->setAudioOutput(m_sounds->cuckooOutput());
    ui->traySkinsWidget->setRootDirectory(QStringLiteral("Skins"));
    // The browser is rooted first so the current choice can be found beneath it.
    ui->traySkinsWidget->setChoice(m_skin->choice());
    connectControls();
    return ui->clockTab;
}

void ZcClockPage::connectControls()
{
    for (const auto& entry : kOptionBoxes) {
        const ZcClockOptions::ZeOption option = entry.option;
        // `option` is captured by value for each box; the toggle goes to setOption, whose
        // optionChanged comes back to showOption under a blocker.
        connect(ui->*entry.box, &QCheckBox::toggled, this, [this, option](bool on) { m_options->setOption(option, on); });
    }
    connect(m_options, &ZcClockOptions::optionChanged, this, &ZcClockPage::showOption);
    // Either choice signal redraws both lists from the stored places.
    connect(m_options, &ZcClockOptions::dateFormatChanged, this, &ZcClockPage::showChoices);
    connect(m_options, &ZcClockOptions::animationEffectChanged, this, &ZcClockPage::showChoices);
    connect(ui->trayDateFormatComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ZcClockPage::on_trayDateFormatComboBox_currentIndexChanged);
    connect(ui->trayAnimationEffectComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ZcClockPage::on_trayAnimationEffectComboBox_currentIndexChanged);
    connect(ui->customizeColorsPushButton, &QPushButton::clicked, this, &ZcClockPage::on_customizeColorsPushButton_clicked);

    connect(m_sounds, &ZcClockSounds::changed, this, &ZcClockPage::showSounds);
    // A preview ending on its own is handled like pressing Stop: stopPreview is called and the two
    // buttons reset.
    connect(m_sounds->cuckoo(), &ZcCuckoo::previewFinished, this, &ZcClockPage::on_stopCuckooToolButton_clicked);
    connect(m_sounds, &ZcClockSounds::cuckooOutputMade, ui->cuckooVolumeSlider, &ZcVolumeSlider::setAudioOutput);
    // The blocker keeps setVolume from emitting volumeChanged, which would call setCuckooVolume
    // again through the connection below.
    connect(m_sounds, &ZcClockSounds::cuckooVolumeChanged, ui->cuckooVolumeSlider, [this](qreal volume) {
        const QSignalBlocker blocker(ui->cuckooVolumeSlider);
        ui->cuckooVolumeSlider->setVolume(volume);
    });
    connect(ui->playTicTacCheckBox, &QCheckBox::stateChanged, this, &ZcClockPage::on_playTicTacCheckBox_stateChanged);
    connect(ui->ticTacComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ZcClockPage::on_ticTacComboBox_currentIndexChanged);
    // Tic-tac volume and mute pass through the page's slots, while the cuckoo volume goes straight
    // to the sounds holder.
    connect(ui->ticTacVolumeSlider, &ZcVolumeSlider::volumeChanged, this, &ZcClockPage::onTicTacVolumeChanged);
    connect(ui->ticTacVolumeSlider, &ZcVolumeSlider::mutedChanged, this, &ZcClockPage::onTicTacMutedChanged);
    connect(ui->playCuckooCheckBox, &QCheckBox::stateChanged, this, &ZcClockPage::on_playCuckooCheckBox_stateChanged);
    connect(ui->cuckooComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ZcClockPage::on_cuckooComboBox_currentIndexChanged);
    connect(ui->cuckooVolumeSlider, &ZcVolumeSlider::volumeChanged, m_sounds, &ZcClockSounds::setCuckooVolume);
    connect(ui->previewCuckooToolButton, &QToolButton::clicked, this, &ZcClockPage::on_previewCuckooToolButton_clicked);
    connect(ui->stopCuckooToolButton, &QToolButton::clicked, this, &ZcClockPage::on_stopCuckooToolButton_clicked);

    connect(ui->traySkinsWidget, &ZcSkinSelectionWidget::currentSkinChanged, this,
            &ZcClockPage::on_traySkinsWidget_currentSkinChanged);
    connect(m_skin, &ZcClockSkin::folderShown, this, &ZcClockPage::showSkinFolder);
}

void ZcClockPage::retranslate()
{
    // The two lists are refilled with the same choices: nothing to apply or save.
    const QSignalBlocker dateFormatBlocker(ui->trayDateFormatComboBox);
    const QSignalBlocker animationEffectBlocker(ui->trayAnimationEffectComboBox);
    // retranslateUi clears and refills both lists, which loses their current places; showChoices
    // puts back the stored ones.
    ui->retranslateUi();
    showChoices();
}

void ZcClockPage::showOption(ZcClockOptions::ZeOption option)
{
    // Only options with a box here are shown; for ShowSplitter the loop finds nothing.
    for (const auto& entry : kOptionBoxes) {
        if (entry.option != option)
            continue;
        QCheckBox* box = ui->*entry.box;
        const QSignalBlocker blocker(box);
        box->setChecked(m_options->option(option));
    }
    // The date format list is usable only while ShowDate is on.
    if (option == ZcClockOptions::ShowDate)
        ui->trayDateFormatComboBox->setEnabled(m_options->option(option));
}

void ZcClockPage::showChoices()
{
    const QSignalBlocker dateFormatBlocker(ui->trayDateFormatComboBox);
    const QSignalBlocker animationEffectBlocker(ui->trayAnimationEffectComboBox);
    ui->trayDateFormatComboBox->setCurrentIndex(m_options->dateFormatIndex());
    ui->trayAnimationEffectComboBox->setCurrentIndex(m_options->animationEffectIndex());
}

void ZcClockPage::on_trayDateFormatComboBox_currentIndexChanged(int index)
{
    // -1 means the list has no current item (for instance while it is emptied), so nothing is
    // stored.
    if (index != -1)
        m_options->setDateFormatIndex(index);
}

void ZcClockPage::on_trayAnimationEffectComboBox_currentIndexChanged(int index)
{
    if (index != -1)
        m_options->setAnimationEffectIndex(index);
}

void ZcClockPage::on_customizeColorsPushButton_clicked()
{
    ZcHourpaneSkin* skin = m_skin->clockSkin();
    // With no skin loaded the button does nothing.
    if (!skin)
        return;
    ZcCustomizeColorsDialog dialog(dialogParent());
    // Colours the skin does not use are handed to the dialog as an invalid QColor: a gradient skin
    // gets no solid colour, a solid one no gradient pair, a skin with frame type 0 no frame
    // colour.
    dialog.setSolidBackgroundColor(skin->backgroundType() == kSolidBackground ? skin->solidColor() : QColor());
    const bool gradient = skin->backgroundType() == kGradientBackground;
    dialog.setGradientBackgroundColorStart(gradient ? skin->gradientColor1() : QColor());
    dialog.setGradientBackgroundColorEnd(gradient ? skin->gradientColor2() : QColor());
    dialog.setFrameColor(skin->frameType() != 0 ? skin->frameColor() : QColor());
    // The primary time colour is offered only when the skin has a font and that font reports
    // isAnyColor.
    dialog.setTimePrimaryColor(skin->font() && skin->font()->isAnyColor() ? skin->fontColor() : QColor());
    dialog.setTimeSecondaryColor(skin->smallFontColor());
    dialog.setTimezoneNameColor(skin->timezoneNameColor());
    dialog.setTimezoneTimeColor(skin->timezoneTimeColor());
    dialog.setTimezoneSplitterColor(skin->timezoneSplitterColor());
    dialog.setAddonPrimaryColor(skin->addonPrimaryColor());
    dialog.setAddonSecondaryColor(skin->addonSecondaryColor());
    dialog.setAddonSpecialColor(skin->addonAdditionalColor());
    // Cancelling leaves every colour of the skin as it was.
    if (dialog.exec() != QDialog::Accepted)
        return;
    // All twelve colours are written back whatever the skin's background or frame type, then
    // colorsEdited tells the skin holder.
    skin->setSolidColor(dialog.solidBackgroundColor());
    skin->setGradientColor1(dialog.gradientBackgroundColorStart());
    skin->setGradientColor2(dialog.gradientBackgroundColorEnd());
    skin->setFrameColor(dialog.frameColor());
    skin->setFontColor(dialog.timePrimaryColor());
    skin->setSmallFontColor(dialog.timeSecondaryColor());
    skin->setTimezoneNameColor(dialog.timezoneNameColor());
    skin->setTimezoneTimeColor(dialog.timezoneTimeColor());
    skin->setTimezoneSplitterColor(dialog.timezoneSplitterColor());
    skin->setAddonPrimaryColor(dialog.addonPrimaryColor());
    skin->setAddonSecondaryColor(dialog.addonSecondaryColor());
    skin->setAddonAdditionalColor(dialog.addonSpecialColor());
    m_skin->colorsEdited();
}

void ZcClockPage::on_traySkinsWidget_currentSkinChanged(const QString& name)
{
    // The page does not change its own display here; the skin holder acts on the name.
    m_skin->chosen(name);
}

void ZcClockPage::showSkinFolder()
{
    // Points the browser at the folder of the skin the holder now has chosen.
    ui->traySkinsWidget->setDirectory(m_skin->choice()->folder(), false);
}

void ZcClockPage::fillSoundLists()
{
    // Pairs each list with its file names and the holder method giving a file's path, so both
    // lists fill the same way.
    const struct {
        QComboBox* box;
        const QStringList& files;
        QString (ZcClockSounds::*path)(int) const;
    } lists[] = {
        {ui->ticTacComboBox, m_sounds->ticTacFiles(), &ZcClockSounds::ticTacPath},
        {ui->cuckooComboBox, m_sounds->cuckooFiles(), &ZcClockSounds::cuckooPath},
    };
    for (const auto& list : lists) {
        for (int i = 0; i < list.files.size(); ++i)
            list.box->addItem(list.files.at(i), (m_sounds->*list.path)(i));
    }
}

void ZcClockPage::showSounds()
{
    const bool ticTac = m_sounds->isTicTacOn();
    const bool cuckoo = m_sounds->isCuckooOn();
    // All six controls are blocked so that setting them here does not re-enter the handlers, which
    // call setters and then showSounds again.
    const QSignalBlocker ticTacBox(ui->playTicTacCheckBox);
    const QSignalBlocker ticTacList(ui->ticTacComboBox);
    const QSignalBlocker ticTacVolume(ui->ticTacVolumeSlider);
    const QSignalBlocker cuckooBox(ui->playCuckooCheckBox);
    const QSignalBlocker cuckooList(ui->cuckooComboBox);
    const QSignalBlocker cuckooVolume(ui->cuckooVolumeSlider);
    ui->playTicTacCheckBox->setChecked(ticTac);
    // An empty file list selects nothing (-1) rather than a stored index that has no item.
    ui->ticTacComboBox->setCurrentIndex(m_sounds->ticTacFiles().isEmpty() ? -1 : m_sounds->ticTacIndex());
    ui->ticTacComboBox->setEnabled(ticTac);
    ui->ticTacVolumeSlider->setVolume(m_sounds->ticTacVolume());
    ui->ticTacVolumeSlider->setMuted(m_sounds->isTicTacMuted());
    // The list and slider of each sound are usable only while that sound is on.
    ui->ticTacVolumeSlider->setEnabled(ticTac);
    ui->playCuckooCheckBox->setChecked(cuckoo);
    ui->cuckooComboBox->setCurrentIndex(m_sounds->cuckooFiles().isEmpty() ? -1 : m_sounds->cuckooIndex());
    ui->cuckooComboBox->setEnabled(cuckoo);
    ui->cuckooVolumeSlider->setVolume(m_sounds->cuckooVolume());
    ui->cuckooVolumeSlider->setEnabled(cuckoo);
    const bool previewing = m_sounds->cuckoo()->isPreviewing();
    // Preview is offered only while the cuckoo is on and silent; Stop only while a preview plays.
    ui->previewCuckooToolButton->setEnabled(cuckoo && !previewing);
    ui->stopCuckooToolButton->setEnabled(cuckoo && previewing);
}

void ZcClockPage::on_playTicTacCheckBox_stateChanged(int state)
{
    // A partly checked state counts as off.
    m_sounds->setTicTacOn(state == Qt::Checked);
    showSounds();
}

void ZcClockPage::on_ticTacComboBox_currentIndexChanged(int index)
{
    // Only a different index is stored; showSounds runs anyway to bring the controls back in line
    // with the holder.
    if (index != -1 && index != m_sounds->ticTacIndex())
        m_sounds->setTicTacIndex(index);
    showSounds();
}

void ZcClockPage::onTicTacVolumeChanged(qreal volume)
{
    m_sounds->setTicTacVolume(volume);
}

void ZcClockPage::onTicTacMutedChanged(bool muted)
{
    m_sounds->setTicTacMuted(muted);
}

void ZcClockPage::on_playCuckooCheckBox_stateChanged(int state)
{
    m_sounds->setCuckooOn(state == Qt::Checked);
    showSounds();
}

void ZcClockPage::on_cuckooComboBox_currentIndexChanged(int index)
{
    if (index != -1 && index != m_sounds->cuckooIndex())
        m_sounds->setCuckooIndex(index);
    showSounds();
}

void ZcClockPage::on_previewCuckooToolButton_clicked()
{
    m_sounds->cuckoo()->preview();
    // The buttons are switched at once; the preview's end arrives later through previewFinished.
    ui->previewCuckooToolButton->setEnabled(false);
    ui->stopCuckooToolButton->setEnabled(true);
}

void ZcClockPage::on_stopCuckooToolButton_clicked()
{
    m_sounds->cuckoo()->stopPreview();
    ui->previewCuckooToolButton->setEnabled(true);
    ui->stopCuckooToolButton->setEnabled(false);
}
