/*
 * Holds a volume and a muted flag and mirrors them into a 0–100 slider, the mute button's icon and
 * tooltip, and any attached audio output. Slider moves, button clicks and output signals all go
 * through setVolume or setMuted, which store the state, push it out, refresh the display and emit.
 * The syncing flag is raised around those pushes so their echoes through the slots are dropped
 * instead of re-entering the setters.
 */
#include "zcvolumeslider.h"

#include "zcaudiooutput.h"

#include <QBoxLayout>
#include <QEvent>
#include <QSlider>
#include <QStyle>
#include <QToolButton>

namespace {

// The slider works in hundredths of a volume from 0.0 to 1.0, so sliderValue turns 0.333 into 33.
const int kSliderMaximum = 100;
const int kPageStep = 5;
const int kSpacing = 2;
// Volumes an output reports back after its own conversions.
const qreal kSameVolume = 1e-9;

int sliderValue(qreal volume)
{
    return qRound(volume * kSliderMaximum);
}

}

ZcVolumeSlider::ZcVolumeSlider(QWidget* parent)
    : QWidget(parent),
      muteButton(new QToolButton(this)),
      slider(new QSlider(Qt::Horizontal, this)),
      volumeIcon(style()->standardPixmap(QStyle::SP_MediaVolume)),
      mutedIcon(style()->standardPixmap(QStyle::SP_MediaVolumeMuted))
{
    slider->setRange(0, kSliderMaximum);
    slider->setPageStep(kPageStep);
    slider->setSingleStep(1);
    slider->setValue(sliderValue(currentVolume));
    muteButton->setAutoRaise(true);
    auto* layout = new QBoxLayout(QBoxLayout::LeftToRight, this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(kSpacing);
    layout->addWidget(muteButton, 0, Qt::AlignVCenter);
    layout->addWidget(slider, 0, Qt::AlignVCenter);
    connect(slider, &QSlider::valueChanged, this, &ZcVolumeSlider::onSliderValueChanged);
    connect(muteButton, &QToolButton::clicked, this, &ZcVolumeSlider::onMuteButtonClicked);
    // Keyboard focus goes to the slider, so arrow keys move it by 1 and Page keys by 5.
    setFocusProxy(slider);
    showState();
}

void ZcVolumeSlider::setVolume(qreal volume)
{
    // Exact comparison ends echo loops and keeps the signal from repeating for an unchanged value.
    if (volume == currentVolume)
        return;
    currentVolume = volume;
    // Without this, the slider's valueChanged would call back into setVolume with the rounded
    // value, and setVolume(0.333) would end up stored as 0.33.
    syncing = true;
    slider->setValue(sliderValue(volume));
    if (output)
        output->setVolume(volume);
    syncing = false;
    showState();
    emit volumeChanged(volume);
}

void ZcVolumeSlider::setMuted(bool mute)
{
    if (mute == muted)
        return;
    muted = mute;
    syncing = true;
    if (output)
        pushToOutput();
    syncing = false;
    showState();
    emit mutedChanged(mute);
}

ZcAudioOutput* ZcVolumeSlider::audioOutput() const
{
    return output;
}

void ZcVolumeSlider::setAudioOutput(ZcAudioOutput* audioOutput)
{
    // Only the old output's connections to this control are dropped; an output that was deleted
    // already reads as null through the QPointer.
    if (output)
        disconnect(output, nullptr, this, nullptr);
    output = audioOutput;
    if (!output)
        return;
    syncing = true;
    pushToOutput();
    syncing = false;
    // Connected only after the push, so the output's own reaction to receiving the control's state
    // never reaches these slots.
    connect(output, &ZcAudioOutput::volumeChanged, this, &ZcVolumeSlider::onOutputVolumeChanged);
    connect(output, &ZcAudioOutput::mutedChanged, this, &ZcVolumeSlider::onOutputMutedChanged);
}

void ZcVolumeSlider::pushToOutput()
{
    // An output unmuted stays silent until it is given its volume again.
    output->setMuted(muted);
    output->setVolume(currentVolume);
}

void ZcVolumeSlider::onSliderValueChanged(int value)
{
    if (!syncing)
        setVolume(value * 0.01);
}

void ZcVolumeSlider::onMuteButtonClicked()
{
    setMuted(!muted);
}

void ZcVolumeSlider::onOutputVolumeChanged(qreal volume)
{
    if (!syncing && qAbs(volume - currentVolume) > kSameVolume)
        setVolume(volume);
}

void ZcVolumeSlider::onOutputMutedChanged(bool mute)
{
    if (!syncing)
        setMuted(mute);
}

void ZcVolumeSlider::changeEvent(QEvent* event)
{
    // The tooltip comes from tr(), so it is rebuilt in the new language before the base class
    // handles the event.
    if (event->type() == QEvent::LanguageChange)
        showState();
    QWidget::changeEvent(event);
}

void ZcVolumeSlider::showState()
{
    muteButton->setIcon(muted ? mutedIcon : volumeIcon);
    // A volume of 0.75 shows as "Volume: 75%".
    setToolTip(muted ? tr("Muted") : tr("Volume: %1%").arg(sliderValue(currentVolume)));
}
