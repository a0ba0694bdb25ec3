#ifndef TASKFAKES_H
#define TASKFAKES_H

#include "zasoundplayer.h"

#include <QDir>
#include <QFile>
#include <QStringList>

// Stands in for Phonon: records what it was asked; the test ends each play.
class FakeSoundPlayer : public ZaSoundPlayer
{
public:
    FakeSoundPlayer() { last() = this; }
    void setVolume(qreal v) override { volume() = v; }
    void play(const QString& file) override { plays() << file; }
    void stop() override {}
    void finishOnePlay() { emit finished(); }
    void failOnePlay(const QString& why)
    {
        setErrorString(why);
        emit failed();
    }

    static QStringList& plays()
    {
        static QStringList list;
        return list;
    }
    static qreal& volume()
    {
        static qreal value = -1;
        return value;
    }
    static FakeSoundPlayer*& last()
    {
        static FakeSoundPlayer* player = nullptr;
        return player;
    }
};

// Writes, into `folder`, an interpreter that records the script it is given
// and never runs it: the copy, its mode and its path land in $FAKE_DIR;
// FAKE_STDERR, FAKE_STDOUT, FAKE_EXIT and FAKE_SLEEP shape its run.
inline QString writeFakeInterpreter(const QDir& folder)
{
    const QString path = folder.filePath("fakeinterpreter");
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write("#!/bin/sh\n"
                   "cp \"$1\" \"$FAKE_DIR/copy\"\n"
                   "stat -L -c %a \"$1\" > \"$FAKE_DIR/mode\"\n"
                   "printf '%s' \"$1\" > \"$FAKE_DIR/path\"\n"
                   "printf '%s' \"$FAKE_STDOUT\"\n"
                   "printf '%s' \"$FAKE_STDERR\" >&2\n"
                   "[ -n \"$FAKE_SLEEP\" ] && sleep \"$FAKE_SLEEP\"\n"
                   "exit ${FAKE_EXIT:-0}\n");
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    return path;
}

#endif
