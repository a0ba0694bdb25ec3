// The tic-tac loop player's share of one core while it loops a clock sound,
// and how long its stop takes.
// Usage: bench_tictac [seconds] [output]   (default 10 s, output "null";
// "wav:FILE" or "" for the sound device, as QUILLET_TICTAC_OUTPUT takes them)

#include "zcmpgloopplayer.h"

#include <QByteArray>
#include <QFile>

#include <chrono>
#include <cstdio>
#include <thread>

#include <sys/resource.h>

namespace {

double cpuSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

}

int main(int argc, char** argv)
{
    const int seconds = argc > 1 ? atoi(argv[1]) : 10;
    qputenv("QUILLET_TICTAC_OUTPUT", argc > 2 ? QByteArray(argv[2]) : QByteArray("null"));
    const QString file = QStringLiteral(QUILLET_BIN_DIR "/TicTacs/Mantel Clock.mp3");
    ZcMpgLoopPlayer player;
    const double openStart = cpuSeconds();
    if (player.openFile(QFile::encodeName(file), 800, 0, 0) == 0) {
        std::fprintf(stderr, "cannot open %s\n", qPrintable(file));
        return 1;
    }
    const double openCpu = cpuSeconds() - openStart;
    player.setPlayerVolume(50, 50);
    ZsLoopPosition start;
    ZsLoopPosition end;
    player.queryStart(&start);
    player.queryEnd(&end);
    const auto wallStart = std::chrono::steady_clock::now();
    const double cpuStart = cpuSeconds();
    player.playLoop(1, start, 1, end, -1);
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    const auto stopStart = std::chrono::steady_clock::now();
    player.stop();
    const auto stopEnd = std::chrono::steady_clock::now();
    const double cpu = cpuSeconds() - cpuStart;
    const double wall = std::chrono::duration<double>(stopEnd - wallStart).count();
    std::printf("open (decode) %.1f ms CPU\n", openCpu * 1000);
    std::printf("looping %.1f s: %d loops, CPU %.3f %% of a core\n", wall, player.loopsPlayed(), 100 * cpu / wall);
    // The settings window waits this long when the tic-tac is switched off (aim: below 200 ms).
    std::printf("stop %.1f ms\n", std::chrono::duration<double, std::milli>(stopEnd - stopStart).count());
    return 0;
}
