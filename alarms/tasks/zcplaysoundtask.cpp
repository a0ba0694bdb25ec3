/*
 * Plays the alarm's sound. execute reads "TYPE", "LOOP" and "VOLUME", beeps at once for "beep",
 * and otherwise hands a file to a sound player made on first use. The player's finished signal
 * counts down m_playsLeft and replays until the count reaches zero; its failed signal clears the
 * count and posts a notice. A count above zero marks a play in progress, so signals that come
 * after the end are ignored.
 */
#include "zcplaysoundtask.h"

#include "programfolder.h"
#include "systembeep.h"
#include "zasoundplayer.h"
#include "zcalarmmanager.h"
#include "zctaskhooks.h"

#include <QColor>
#include <QIcon>

ZcPlaySoundTask::ZcPlaySoundTask(QObject* parent)
    : ZaTask(parent)
{
}

ZcPlaySoundTask::~ZcPlaySoundTask() = default;

int ZcPlaySoundTask::edit(QWidget* parent)
{
    return ZcTaskHooks::edit(this, parent);
}

QString ZcPlaySoundTask::predefinedSoundPath(const QString& fileName)
{
    // Only a bare name passes: "a/b" or "..\x" would leave the Rings folder, and "." or ".." name
    // folders. For "chime.wav" the result is Rings/chime.wav in the program folder.
    if (fileName.isEmpty() || fileName.contains(QLatin1Char('/')) || fileName.contains(QLatin1Char('\\'))
        || fileName == QLatin1String(".") || fileName == QLatin1String(".."))
        return QString();
    return ProgramFolder::filePath(QStringLiteral("Rings/%1").arg(fileName));
}

int ZcPlaySoundTask::execute()
{
    const QVariant typeValue = parameter(QStringLiteral("TYPE"));
    // No "TYPE" at all means beep; a type that is set but unknown plays nothing.
    const QString type = typeValue.isValid() ? typeValue.toString() : QStringLiteral("beep");

    bool ok = false;
    int loop = parameter(QStringLiteral("LOOP")).toInt(&ok);
    if (!ok || loop < 1) // absent, not a number or below one: play once
        loop = 1;
    const QVariant volumeValue = parameter(QStringLiteral("VOLUME"));
    qreal volume = volumeValue.toDouble(&ok);
    if (!volumeValue.isValid() || !ok)
        volume = 0.8;
    // A volume of 1.5 becomes 1.0 and -0.2 becomes 0.0; an absent or non-numeric one is 0.8 before
    // this bound.
    volume = qBound(0.0, volume, 1.0);

    if (type == QLatin1String("beep")) {
        systemBeep();
        setFinished();
        return TaskDone;
    }

    QString file;
    if (type == QLatin1String("predefined"))
        file = predefinedSoundPath(parameter(QStringLiteral("PREDEFINED")).toString());
    else if (type == QLatin1String("custom"))
        file = parameter(QStringLiteral("CUSTOM")).toString();
    else {
        setFinished(); // nothing to play
        return TaskDone;
    }

    m_playsLeft = loop;
    if (!m_player) {
        // Made at the first play: the player's factory is installed after
        // the prototypes were created.
        m_player = ZaSoundPlayer::create();
        if (m_player) {
            m_player->setParent(this);
            connect(m_player, &ZaSoundPlayer::finished, this, &ZcPlaySoundTask::onPlayFinished);
            connect(m_player, &ZaSoundPlayer::failed, this, &ZcPlaySoundTask::onPlayFailed);
        }
    }
    // The file itself is looked at by the player, away from the alarm tick.
    if (file.isEmpty() || !m_player) {
        // Back to zero, so a late finished or failed signal from an earlier play is ignored.
        m_playsLeft = 0;
        setFinished();
        return TaskFailed;
    }
    m_source = file;
    m_player->setVolume(volume);
    m_player->play(m_source);
    return TaskDone;
}

void ZcPlaySoundTask::onPlayFinished()
{
    // Signals after the last play or after a failure are dropped. With LOOP 3 the count goes 3, 2,
    // 1, 0: two replays, then setFinished at the third end.
    if (m_playsLeft <= 0)
        return;
    --m_playsLeft;
    if (m_playsLeft > 0)
        m_player->playAgain(m_source);
    else
        setFinished();
}

void ZcPlaySoundTask::onPlayFailed()
{
    if (m_playsLeft <= 0)
        return;
    m_playsLeft = 0;
    setFinished();
    QString text = tr("The alarm's sound %1 cannot be played.").arg(m_source);
    const QString reason = m_player->errorString();
    if (!reason.isEmpty())
        text += QLatin1Char('\n') + reason;
    ZcAlarmManager::instance()->notify(tr("Can't play sound"), text, QIcon(), QColor(204, 102, 102), false, false);
}

ZaTask* ZcPlaySoundTask::clone() const
{
    ZcPlaySoundTask* task = new ZcPlaySoundTask();
    task->setParameters(parameters());
    return task;
}

QString ZcPlaySoundTask::name() const
{
    return tr("Play a sound");
}

QString ZcPlaySoundTask::description() const
{
    return tr("Play a sound");
}

QIcon ZcPlaySoundTask::icon() const
{
    return QIcon(QStringLiteral(":/Images/Tasks/PlaySound.png"));
}
