#ifndef ZASOUNDPLAYER_H
#define ZASOUNDPLAYER_H

#include <QObject>
#include <QString>

#include <functional>

// Plays one sound file at a time and tells when it has played to its end.
// The ui tier installs the factory of the real player; without one, the
// play-sound task cannot play files.
class ZaSoundPlayer : public QObject
{
    Q_OBJECT

public:
    using Factory = std::function<ZaSoundPlayer*()>;

    explicit ZaSoundPlayer(QObject* parent = nullptr);
    ~ZaSoundPlayer() override;

    // A new player from the installed factory, or null; the caller owns it.
    static ZaSoundPlayer* create();
    static void setFactory(const Factory& factory);

    // Volume from 0.0 to 1.0.
    virtual void setVolume(qreal volume) = 0;
    // Plays the file from its start, replacing what was playing.
    virtual void play(const QString& file) = 0;
    // The file just played, once more (a loop); a player may keep what it
    // read of it.
    virtual void playAgain(const QString& file) { play(file); }
    virtual void stop() = 0;

    // Why the last play failed, in words for the user (may be empty).
    QString errorString() const { return m_errorString; }

signals:
    // One play has reached the end of the sound.
    void finished();
    // The sound cannot be played (not readable, not audio, no output): no
    // finished() follows. errorString() says why.
    void failed();

protected:
    void setErrorString(const QString& text) { m_errorString = text; }

private:
    QString m_errorString;
};

#endif
