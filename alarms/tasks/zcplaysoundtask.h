#ifndef ZCPLAYSOUNDTASK_H
#define ZCPLAYSOUNDTASK_H

#include "zatask.h"

class ZaSoundPlayer;

// Plays the system beep, a sound of the folder "Rings" or a file of the
// user's choice, "LOOP" times in a row at "VOLUME". `execute` returns once
// the sound is asked for (the player reads the file away from the alarm
// tick); the repetitions follow the player's finished(). A sound that cannot
// be played ends the task and is told in a notice with the file and the
// reason.
class ZcPlaySoundTask : public ZaTask
{
    Q_OBJECT

public:
    explicit ZcPlaySoundTask(QObject* parent = nullptr);
    ~ZcPlaySoundTask() override;

    bool hasSettings() const override { return true; }
    int edit(QWidget* parent) override;
    int execute() override;
    ZaTask* clone() const override;
    int group() const override { return SoundGroup; }
    int type() const override { return PlaySoundTask; }
    QString name() const override;
    QString description() const override;
    QIcon icon() const override;
    bool allowsMultiple() const override { return true; }
    bool isSystemShutdown() const override { return false; }

    // The file of a predefined sound: "Rings/" and the name inside the
    // program's folder, or an empty string when the name is not a bare file
    // name.
    static QString predefinedSoundPath(const QString& fileName);

public slots:
    void onPlayFinished();
    void onPlayFailed();

private:
    ZaSoundPlayer* m_player = nullptr;
    int m_playsLeft = 0;
    QString m_source;
};

#endif
