// ZcMainWindow: the clock's sounds on the Clock page. The sounds and their
// options live in ZcClockSounds; the page's controls and the menu's two quick
// options show them and change them.

#include "zcmainwindow.h"

#include "zcaudiooutput.h"
#include "zcclocksounds.h"
#include "zccuckoo.h"
#include "zcmainwindowform.h"
#include "zcvolumeslider.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QSignalBlocker>
#include <QToolButton>

// Makes the sounds object and wires its signals before the Clock page may exist. The menu actions
// exist from the start, but the page's controls are built later or never, so each lambda first
// checks ui->hasPages(). The closing showSounds() sets the two menu checks from the stored
// options.
void ZcMainWindow::initSounds()
{
    sounds = new ZcClockSounds(this);
    // When a preview ends by itself, the same path as the Stop button runs, so Preview is enabled
    // again and Stop is disabled.
    connect(sounds->cuckoo(), &ZcCuckoo::previewFinished, this, [this] {
        if (ui->hasPages())
            on_stopCuckooToolButton_clicked();
    });
    // An output made after the page exists is handed to the slider here. One made earlier is
    // picked up in connectSoundControls.
    connect(sounds, &ZcClockSounds::cuckooOutputMade, this, [this](ZcAudioOutput* output) {
        if (ui->hasPages())
            ui->cuckooVolumeSlider->setAudioOutput(output);
    });
    connect(sounds, &ZcClockSounds::cuckooVolumeChanged, this, [this](qreal volume) {
        if (!ui->hasPages())
            return;
        // Blocked so that showing the new volume does not send volumeChanged back into
        // setCuckooVolume, which connectSoundControls connects.
        const QSignalBlocker blocker(ui->cuckooVolumeSlider);
        ui->cuckooVolumeSlider->setVolume(volume);
    });
    // triggered carries the action's new checked state, which is passed on as on or off.
    connect(ui->actionPlayTicTac, &QAction::triggered, this, &ZcMainWindow::setTicTacOn);
    connect(ui->actionPlayCuckooEveryHour, &QAction::triggered, this, &ZcMainWindow::setCuckooOn);
    showSounds();
}

// Fills and wires the Clock page's controls once the page is built. It reads sounds, so it must
// run after initSounds.
void ZcMainWindow::connectSoundControls()
{
    // Each entry pairs a combo box with its file names and the member that gives a file's path by
    // index, so one loop fills both boxes.
    const struct {
        QComboBox* box;
        const QStringList& files;
        QString (ZcClockSounds::*path)(int) const;
    } lists[] = {
        {ui->ticTacComboBox, sounds->ticTacFiles(), &ZcClockSounds::ticTacPath},
        {ui->cuckooComboBox, sounds->cuckooFiles(), &ZcClockSounds::cuckooPath},
    };
    for (const auto& list : lists) {
        // Blocked while filling, because the first added item becomes the current index and would
        // otherwise reach setTicTacIndex or setCuckooIndex and save the settings.
        const QSignalBlocker blocker(list.box);
        for (int i = 0; i < list.files.size(); ++i)
            list.box->addItem(list.files.at(i), (sounds->*list.path)(i));
    }
    connect(ui->ticTacVolumeSlider, &ZcVolumeSlider::volumeChanged, this, &ZcMainWindow::onTicTacVolumeChanged);
    connect(ui->ticTacVolumeSlider, &ZcVolumeSlider::mutedChanged, this, &ZcMainWindow::onTicTacMutedChanged);
    connect(ui->cuckooVolumeSlider, &ZcVolumeSlider::volumeChanged, sounds, &ZcClockSounds::setCuckooVolume);
    // The output may have been made before this page existed, when cuckooOutputMade had no slider
    // to reach.
    if (sounds->cuckooOutput())
        ui->cuckooVolumeSlider->setAudioOutput(sounds->cuckooOutput());
    showSounds();
}

void ZcMainWindow::releaseSounds()
{
    delete sounds;
    sounds = nullptr;
}

// Copies the state of sounds into the menu and, if the page is built, into the page. Every control
// is blocked, so nothing flows back into the setters or into saveSettings.
void ZcMainWindow::showSounds()
{
    const bool ticTac = sounds->isTicTacOn();
    const bool cuckoo = sounds->isCuckooOn();
    {
        const QSignalBlocker ticTacAction(ui->actionPlayTicTac);
        const QSignalBlocker cuckooAction(ui->actionPlayCuckooEveryHour);
        ui->actionPlayTicTac->setChecked(ticTac);
        ui->actionPlayCuckooEveryHour->setChecked(cuckoo);
    }
    if (!ui->hasPages())
        return;
    const QSignalBlocker ticTacBox(ui->playTicTacCheckBox);
    const QSignalBlocker ticTacList(ui->ticTacComboBox);
    const QSignalBlocker ticTacVolume(ui->ticTacVolumeSlider);
    const QSignalBlocker cuckooBox(ui->playCuckooCheckBox);
    const QSignalBlocker cuckooList(ui->cuckooComboBox);
    const QSignalBlocker cuckooVolume(ui->cuckooVolumeSlider);
    ui->playTicTacCheckBox->setChecked(ticTac);
    // An empty list gets -1, so the box shows nothing instead of an index with no item.
    ui->ticTacComboBox->setCurrentIndex(sounds->ticTacFiles().isEmpty() ? -1 : sounds->ticTacIndex());
    // While a sound is off, its list and slider are greyed out but still show the stored choice.
    ui->ticTacComboBox->setEnabled(ticTac);
    ui->ticTacVolumeSlider->setVolume(sounds->ticTacVolume());
    ui->ticTacVolumeSlider->setMuted(sounds->isTicTacMuted());
    ui->ticTacVolumeSlider->setEnabled(ticTac);
    ui->playCuckooCheckBox->setChecked(cuckoo);
    ui->cuckooComboBox->setCurrentIndex(sounds->cuckooFiles().isEmpty() ? -1 : sounds->cuckooIndex());
    ui->cuckooComboBox->setEnabled(cuckoo);
    ui->cuckooVolumeSlider->setVolume(sounds->cuckooVolume());
    ui->cuckooVolumeSlider->setEnabled(cuckoo);
    // With the cuckoo off, both buttons are disabled. Otherwise exactly one is enabled, depending
    // on whether a preview is playing.
    const bool previewing = sounds->cuckoo()->isPreviewing();
    ui->previewCuckooToolButton->setEnabled(cuckoo && !previewing);
    ui->stopCuckooToolButton->setEnabled(cuckoo && previewing);
}

// Reached from both the menu action and the check box. showSounds() then updates both places, and
// the settings are saved unless they are being loaded.
void ZcMainWindow::setTicTacOn(bool on)
{
    sounds->setTicTacOn(on);
    showSounds();
    if (!settingsLoading)
        saveSettings();
}

void ZcMainWindow::setTicTacIndex(int index)
{
    // Skips empty lists and picks that change nothing.
    if (sounds->ticTacFiles().isEmpty() || index == sounds->ticTacIndex())
        return;
    // If this returns false, nothing is saved and showSounds() moves the box back to the stored
    // index. For example, with stored index 1 and a refused pick of 2, the box shows 1 again.
    const bool played = sounds->setTicTacIndex(index);
    showSounds();
    if (played && !settingsLoading)
        saveSettings();
}

void ZcMainWindow::setCuckooOn(bool on)
{
    sounds->setCuckooOn(on);
    showSounds();
    if (!settingsLoading)
        saveSettings();
}

void ZcMainWindow::setCuckooIndex(int index)
{
    if (sounds->cuckooFiles().isEmpty() || index == sounds->cuckooIndex())
        return;
    const bool taken = sounds->setCuckooIndex(index);
    showSounds();
    if (taken && !settingsLoading)
        saveSettings();
}

void ZcMainWindow::on_playTicTacCheckBox_stateChanged(int state)
{
    // Any state other than Qt::Checked, including partially checked, counts as off.
    setTicTacOn(state == Qt::Checked);
}

void ZcMainWindow::on_ticTacComboBox_currentIndexChanged(int index)
{
    // -1 arrives when the box is emptied, and it is kept away from setTicTacIndex.
    if (index != -1)
        setTicTacIndex(index);
}

// The slider already shows the new value, so only the option is stored and saved, without
// showSounds().
void ZcMainWindow::onTicTacVolumeChanged(qreal volume)
{
    sounds->setTicTacVolume(volume);
    if (!settingsLoading)
        saveSettings();
}

void ZcMainWindow::onTicTacMutedChanged(bool muted)
{
    sounds->setTicTacMuted(muted);
    if (!settingsLoading)
        saveSettings();
}

void ZcMainWindow::on_playCuckooCheckBox_stateChanged(int state)
{
    setCuckooOn(state == Qt::Checked);
}

void ZcMainWindow::on_cuckooComboBox_currentIndexChanged(int index)
{
    if (index != -1)
        setCuckooIndex(index);
}

// The buttons are set directly here. When the preview ends, previewFinished resets them through
// on_stopCuckooToolButton_clicked.
void ZcMainWindow::on_previewCuckooToolButton_clicked()
{
    sounds->cuckoo()->preview();
    ui->previewCuckooToolButton->setEnabled(false);
    ui->stopCuckooToolButton->setEnabled(true);
}

void ZcMainWindow::on_stopCuckooToolButton_clicked()
{
    sounds->cuckoo()->stopPreview();
    ui->previewCuckooToolButton->setEnabled(true);
    ui->stopCuckooToolButton->setEnabled(false);
}
