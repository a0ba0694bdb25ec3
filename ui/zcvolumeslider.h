#ifndef ZCVOLUMESLIDER_H
#define ZCVOLUMESLIDER_H

#include <QIcon>
#include <QPointer>
#include <QWidget>

class QSlider;
class QToolButton;

class ZcAudioOutput;

// A volume control with a mute button and a 0-100 slider that keeps its own
// volume (0.0 to 1.0) and muted state, so it needs no sound output until one
// is attached. Once attached, the control and the output follow each other.
class ZcVolumeSlider : public QWidget
{
    Q_OBJECT

public:
    explicit ZcVolumeSlider(QWidget* parent = nullptr);

    qreal volume() const { return currentVolume; }
    void setVolume(qreal volume);
    bool isMuted() const { return muted; }
    void setMuted(bool muted);

    // The output takes the control's volume and muted state when attached.
    ZcAudioOutput* audioOutput() const;
    void setAudioOutput(ZcAudioOutput* output);

signals:
    void volumeChanged(qreal volume);
    void mutedChanged(bool muted);

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void onSliderValueChanged(int value);
    void onMuteButtonClicked();
    void onOutputVolumeChanged(qreal volume);
    void onOutputMutedChanged(bool muted);

private:
    void showState();
    void pushToOutput();

    QToolButton* muteButton;
    QSlider* slider;
    QIcon volumeIcon;
    QIcon mutedIcon;
    QPointer<ZcAudioOutput> output;
    qreal currentVolume = 1.0;
    bool muted = false;
    // Set while the control moves its own slider or output.
    bool syncing = false;
};

#endif
