// ZcMainWindow: the clock's sounds on the Clock page. The tic-tac loops
// through the MP3 loop player; the cuckoo strikes the hours through Phonon.

#include "zcmainwindow.h"

#include "zalooplayer.h"
#include "zccuckoo.h"
#include "zcmainwindowform.h"
#include "zcvolumeslider.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QToolButton>

namespace {

// The loop player's fixed arguments.
const int kOpenBufferMsecs = 800;
const int kLoopFormat = 1;
const int kLoopForever = -1;

int percentOf(qreal volume)
{
    return int(volume * 100);
}

}

void ZcMainWindow::initSounds()
{
    ticTacPlayer = ZaLoopPlayer::create();
    connect(ui->ticTacVolumeSlider, &ZcVolumeSlider::volumeChanged, this, &ZcMainWindow::onTicTacVolumeChanged);
    connect(ui->ticTacVolumeSlider, &ZcVolumeSlider::mutedChanged, this, &ZcMainWindow::onTicTacMutedChanged);
    // The cuckoo's first strike or preview makes its output.
    cuckoo = new ZcCuckoo([this] { return cuckooAudioOutput(); }, this);
    connect(cuckoo, &ZcCuckoo::previewFinished, this, &ZcMainWindow::on_stopCuckooToolButton_clicked);
}

void ZcMainWindow::releaseSounds()
{
    if (ticTacPlayer) {
        ticTacPlayer->release();
        ticTacPlayer = nullptr;
    }
    delete cuckoo;
    cuckoo = nullptr;
}

void ZcMainWindow::on_playTicTacCheckBox_stateChanged(int state)
{
    if (state == Qt::Checked) {
        ui->ticTacComboBox->setEnabled(true);
        ui->ticTacVolumeSlider->setEnabled(true);
        on_ticTacComboBox_currentIndexChanged(ui->ticTacComboBox->currentIndex());
    } else if (state == Qt::Unchecked) {
        ui->ticTacComboBox->setEnabled(false);
        ui->ticTacVolumeSlider->setEnabled(false);
        if (ticTacPlayer)
            ticTacPlayer->stop();
    }
    if (!settingsLoading)
        saveSettings();
}

void ZcMainWindow::on_ticTacComboBox_currentIndexChanged(int index)
{
    if (index == -1)
        return;
    const QString path = ui->ticTacComboBox->itemData(index).toString();
    if (!QFileInfo::exists(path) || !ticTacPlayer || !ui->playTicTacCheckBox->isChecked())
        return;
    ticTacPlayer->stop();
    if (ticTacPlayer->openFile(QFile::encodeName(path), kOpenBufferMsecs, 0, 0) == 0)
        return;
    applyTicTacVolume(ui->ticTacVolumeSlider->isMuted());
    ZsLoopPosition start;
    ZsLoopPosition end;
    ticTacPlayer->queryStart(&start);
    ticTacPlayer->queryEnd(&end);
    ticTacPlayer->playLoop(kLoopFormat, start, kLoopFormat, end, kLoopForever);
    if (!settingsLoading)
        saveSettings();
}

void ZcMainWindow::applyTicTacVolume(bool muted)
{
    const int percent = muted ? 0 : percentOf(ui->ticTacVolumeSlider->volume());
    ticTacPlayer->setPlayerVolume(percent, percent);
}

void ZcMainWindow::onTicTacVolumeChanged(qreal volume)
{
    if (!ticTacPlayer)
        return;
    ticTacPlayer->setPlayerVolume(percentOf(volume), percentOf(volume));
    if (!settingsLoading)
        saveSettings();
}

void ZcMainWindow::onTicTacMutedChanged(bool muted)
{
    if (!ticTacPlayer)
        return;
    applyTicTacVolume(muted);
    if (!settingsLoading)
        saveSettings();
}

void ZcMainWindow::on_playCuckooCheckBox_stateChanged(int state)
{
    if (state == Qt::Checked) {
        ui->cuckooComboBox->setEnabled(true);
        ui->previewCuckooToolButton->setEnabled(true);
        ui->cuckooVolumeSlider->setEnabled(true);
        cuckoo->setEnabled(true);
    } else if (state == Qt::Unchecked) {
        ui->cuckooComboBox->setEnabled(false);
        ui->previewCuckooToolButton->setEnabled(false);
        ui->stopCuckooToolButton->setEnabled(false);
        ui->cuckooVolumeSlider->setEnabled(false);
        cuckoo->setEnabled(false);
    }
    if (!settingsLoading)
        saveSettings();
}

void ZcMainWindow::on_cuckooComboBox_currentIndexChanged(int index)
{
    if (index == -1)
        return;
    const QString path = ui->cuckooComboBox->itemData(index).toString();
    if (!QFileInfo::exists(path))
        return;
    cuckoo->stopPreview();
    cuckoo->setSoundFile(path);
    ui->previewCuckooToolButton->setEnabled(ui->playCuckooCheckBox->isChecked());
    ui->stopCuckooToolButton->setEnabled(false);
    if (!settingsLoading)
        saveSettings();
}

void ZcMainWindow::on_previewCuckooToolButton_clicked()
{
    cuckoo->preview();
    ui->previewCuckooToolButton->setEnabled(false);
    ui->stopCuckooToolButton->setEnabled(true);
}

void ZcMainWindow::on_stopCuckooToolButton_clicked()
{
    cuckoo->stopPreview();
    ui->previewCuckooToolButton->setEnabled(true);
    ui->stopCuckooToolButton->setEnabled(false);
}
