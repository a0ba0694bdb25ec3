// Times the whole main settings document: saveSettings (all rows, encrypted,
// written atomically) and loadSettings (read, decrypt, apply to the holders,
// the clock and the settings window's pages, which are built first). Runs offscreen in a scratch HOME.
// Usage: bench_settingswindow [runs]   (median over the runs; default 51)

#include "zcdatafolder.h"
#include "zchourpaneskininstance.h"
#include "zchourpanewidget.h"
#include "zcmainwindow.h"
#include "zcsettingsdocument.h"
#include "zcskinmanager.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtCrypto>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}

int main(int argc, char** argv)
{
    // Scratch HOME and runtime folders keep the data folder and settings file that the program
    // creates out of the user's own.
    QTemporaryDir home;
    QTemporaryDir runtime;
    // The runtime folder is made owner-only, since Qt warns about an XDG_RUNTIME_DIR with wider
    // permissions.
    QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The fake sink lets sound code start without an audio device.
    qputenv("PHONON_GST_AUDIOSINK", "fake");
    // The environment is set before the application is built, so Qt and the program read these
    // values.
    QApplication app(argc, argv);
    QCA::Initializer crypto;
    const int runs = argc > 1 ? QString(argv[1]).toInt() : 51;

    // The bin folder becomes the working folder, so the relative "Skins" root below resolves
    // there.
    QDir::setCurrent(QStringLiteral(QUILLET_BIN_DIR));
    ZcHourpaneWidget::setHookProgram(QStringLiteral(QUILLET_BIN_DIR "/x64/Tickrunner"));
    ZcSkinManager::instance()->setRootFolder(QStringLiteral("Skins"));
    ZcDataFolder::create();

    // A first load before the window exists prepares the holders; the pages are then built once,
    // outside the timed loop, since each timed load applies to them.
    ZcSettingsDocument settings(ZcHourpaneWidget::instance());
    settings.loadSettings();
    ZcMainWindow window(&settings);
    window.buildPages();
    // Three time zones are added so that the saved document holds more than an empty clock.
    for (int i = 0; i < 3; ++i)
        ZcHourpaneWidget::instance()->skinInstance()->addTimezone(QStringLiteral("Zone %1").arg(i), 10 + i);
    std::vector<double> saves;
    std::vector<double> loads;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        window.saveSettings();
        saves.push_back(timer.nsecsElapsed() / 1e6);
        // start() again resets the timer, so the load is timed apart from the save.
        timer.start();
        settings.loadSettings();
        loads.push_back(timer.nsecsElapsed() / 1e6);
    }
    const double save = median(saves);
    const double load = median(loads);
    // The size is read from the settings file as the last timed save left it.
    std::printf("settings window document (%lld bytes), median of %d runs: save %.3f ms, load %.3f ms, "
                "together %.3f ms (aim: under 5 ms)\n",
                static_cast<long long>(QFileInfo(ZcDataFolder::settingsFile()).size()), runs, save, load, save + load);
    // The clock is stopped before the objects are destroyed at exit.
    ZcHourpaneWidget::instance()->stopClock();
    return 0;
}
