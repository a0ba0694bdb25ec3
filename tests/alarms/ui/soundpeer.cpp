// A run of the program's sound player for the sound-copy tests. Usage:
// soundpeer <file>. Plays the file again and again through the Phonon player
// until stdin closes or SIGTERM comes, then ends as the program does: its
// player is still there. Prints "playing" once the sound plays, "failed
// <reason>" when it cannot.
#include "peerio.h"
#include "programfolder.h"
#include "zcmediaobject.h"
#include "zcphononsoundplayer.h"
#include "zcterminationsignals.h"

#include <QApplication>

int main(int argc, char** argv)
{
    if (argc < 2)
        return 2;
    ZcTerminationSignals::catchSignals();
    QApplication app(argc, argv);
    ZcTerminationSignals termination;
    QObject::connect(&termination, &ZcTerminationSignals::terminationRequested, &app, &QCoreApplication::quit);
    PeerIo::quitWhenStdinCloses(&app);
    // The sound back-end of the program's folder, as the test has it.
    ProgramFolder::setPath(qEnvironmentVariable("QUILLET_BIN_DIR"));
    const QString file = QString::fromLocal8Bit(argv[1]);
    auto* player = new ZcPhononSoundPlayer();
    bool told = false;
    QObject::connect(player->findChild<ZcMediaObject*>(), &ZcMediaObject::stateChanged, [&](ZeSoundState state) {
        if (state == ZeSoundState::Playing && !told) {
            told = true;
            PeerIo::printLine("playing");
        }
    });
    QObject::connect(player, &ZaSoundPlayer::finished, [&] { player->playAgain(file); });
    QObject::connect(player, &ZaSoundPlayer::failed, [&] {
        PeerIo::printLine("failed %s", qPrintable(player->errorString()));
        app.exit(1);
    });
    player->play(file);
    return app.exec();
}
