// The time-zone picker's slide: the time of one frame (the step and the
// strip's drawing into a picture) in microseconds, median over a whole slide. With a folder argument it also
// writes picker-midslide.png, the picker half-way through a slide.
// Usage: bench_timezonepicker [folder]

#include "zctimezone.h"
#include "zctimezoneselect.h"
#include "zctimezonesettingsdialog.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QPixmap>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(images);
    ZcTimeZone::initializeTimeZones();
    ZcTimeZoneSelect picker;
    picker.resize(362, 160);
    picker.show();
    ZcTimeZoneMap* map = picker.map();
    picker.setTimeZone(70);
    map->animate(0.0);
    std::vector<double> frames;
    QElapsedTimer clock;
    QPixmap target(map->size());
    for (int round = 0; round < 10; ++round) {
        for (int frame = 0; frame <= 30; ++frame) {
            clock.start();
            map->animate(frame / 30.0);
            map->render(&target);
            frames.push_back(clock.nsecsElapsed() / 1000.0);
        }
    }
    std::sort(frames.begin(), frames.end());
    std::printf("slide frame: median %.0f us, worst %.0f us (%zu frames)\n", frames[frames.size() / 2],
                frames.back(), frames.size());
    if (argc > 1) {
        picker.setTimeZone(20);
        map->animate(0.5);
        const QString file = QDir(QString::fromLocal8Bit(argv[1])).filePath(QStringLiteral("picker-midslide.png"));
        picker.grab().save(file);
        std::printf("wrote %s\n", qPrintable(file));
        ZcTimezoneSettingsDialog dialog(qMakePair(QStringLiteral("Tokyo"), 70));
        dialog.show();
        QTest::qWait(1300);
        const QString dialogFile = QDir(QString::fromLocal8Bit(argv[1])).filePath(QStringLiteral("timezone-dialog.png"));
        dialog.grab().save(dialogFile);
        std::printf("wrote %s\n", qPrintable(dialogFile));
    }
    return 0;
}
