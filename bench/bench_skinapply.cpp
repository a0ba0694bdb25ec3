// Times the taskbar clock's per-frame apply of unchanged display options, and
// one full measuring of the clock for comparison.
// Usage: bench_skinapply [applies]   (default 200000)

#include "zchourpaneskin.h"
#include "zchourpaneskininstance.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // The shared fonts are read relative to the program folder.
    QDir::setCurrent(QStringLiteral(QUILLET_BIN_DIR));

    const int applies = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 200000;

    ZcHourpaneSkin skin;
    ZcHourpaneSkinInstance instance(&skin);
    instance.addTimezone(QStringLiteral("Berlin"), 1);
    instance.addTimezone(QStringLiteral("Tokyo"), 2);
    instance.setHeight(40);
    instance.updateSize();
    instance.apply();

    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < applies; ++i)
        instance.apply();
    const double applyNs = double(timer.nsecsElapsed()) / qMax(1, applies);

    timer.restart();
    const int measures = 200;
    for (int i = 0; i < measures; ++i)
        skin.updateSize();
    const double measureUs = double(timer.nsecsElapsed()) / measures / 1000.0;

    std::printf("apply, nothing changed: %.1f ns\n", applyNs);
    std::printf("calculateSize:          %.1f us\n", measureUs);
    return 0;
}
