// The add-ons' paint per frame: each add-on of the program's Addons/ at the
// taskbar's height 40, with a pending update (a fresh sample for the gauges)
// and without. Usage: bench_addons [frames]   (default 2000). Aim: a gauge
// frame under 0.2 ms.

#include "zcglfont.h"
#include "zihourpaneaddon.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPluginLoader>

#include <cstdio>
#include <memory>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int frames = argc > 1 ? qMax(1, atoi(argv[1])) : 2000;
    const QString bin = QStringLiteral(QUILLET_BIN_DIR);
    ZcGlFont small(bin + QStringLiteral("/Fonts/Arial14.xbf"));
    ZcGlFont mini(bin + QStringLiteral("/Fonts/Arial10.xbf"));
    for (const char* file : {"Starwheel.addon", "Loadgauge.addon", "Ramgauge.addon"}) {
        QPluginLoader loader(bin + QStringLiteral("/Addons/") + QLatin1String(file));
        auto* root = qobject_cast<ZiHourpaneAddon*>(loader.instance());
        if (!root) {
            std::fprintf(stderr, "bench_addons: %s does not load\n", file);
            return 1;
        }
        std::unique_ptr<ZiHourpaneAddon> addon(root->createInstance());
        addon->setFonts(&small, &mini, &mini);
        addon->setPalette(Qt::white, Qt::white, Qt::white, Qt::black);
        addon->setHeight(40);
        addon->paint(true);
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < frames; ++i)
            addon->paint(true);
        const double redraw = timer.nsecsElapsed() / 1e3 / frames;
        std::printf("%-12s %dx%d: %.1f us a frame (redraw of the last sample)\n", qPrintable(addon->name()),
                    addon->size().width(), addon->size().height(), redraw);
    }
    return 0;
}
