// Cost of one taskbar clock frame: ZcHourpaneSkin::draw on a 40-pixel high
// horizontal clock with seconds, weekday and date, as the clock widget calls
// it (a cleared frame image, a fresh painter). The clock time advances by the
// widget's frame interval, so the run crosses seconds and minutes. Prints the
// median, 90th percentile and maximum of draw alone, in microseconds.
//
//   bench_clockframe [program folder] [frames]
#include "zchourpaneskin.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QTextStream>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

// Subclass only to reach m_frameType, which the skin leaves open to subclasses; every other
// setting goes through the skin's public setters.
class BenchSkin : public ZcHourpaneSkin
{
public:
    void setFrameType(int type) { m_frameType = type; }
};

// One measured setup: setUp configures a fresh skin, and intervalMs is added to the clock time
// before each frame.
struct Scenario
{
    const char* name;
    int intervalMs;
    std::function<void(BenchSkin*)> setUp;
};

// Nearest rank on a sorted, non-empty vector: index p*(n-1)+0.5, truncated, then clamped to the
// last element; with 5000 samples and p 0.9 that is 4499.6, so index 4499.
double percentile(const std::vector<double>& sorted, double p)
{
    return sorted.at(std::min(sorted.size() - 1, size_t(p * (sorted.size() - 1) + 0.5)));
}

} // namespace

int main(int argc, char** argv)
{
    // The platform is chosen when QGuiApplication is built, so the offscreen fallback for a
    // headless run must be set before it.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM") && !qEnvironmentVariableIsSet("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString binDir = QDir(argc > 1 ? QString::fromLocal8Bit(argv[1])
                                         : QCoreApplication::applicationDirPath() + QStringLiteral("/../bin"))
                               .absolutePath();
    // A non-numeric argument gives 0 from toInt and is raised to the floor of 10 frames.
    const int frames = argc > 2 ? qMax(10, QString::fromLocal8Bit(argv[2]).toInt()) : 5000;
    // Switching to the program folder first lets the skin find its font files by relative path, so
    // the check on Fonts/Arial30.xbf only passes when the font sits under binDir.
    if (!QDir::setCurrent(binDir) || !QFile::exists(QStringLiteral("Fonts/Arial30.xbf"))) {
        QTextStream(stderr) << "no Fonts/Arial30.xbf in " << binDir << "\n";
        return 1;
    }
    // The C locale keeps the weekday and date texts, and so the drawn widths, the same on every
    // machine.
    QLocale::setDefault(QLocale::c());

    const Scenario scenarios[] = {
        {"plain, no background, 200 ms frames", 200, [](BenchSkin*) {}},
        {"plain, gradient background and frame, 200 ms frames", 200,
         [](BenchSkin* skin) {
             skin->setBackgroundType(2);
             skin->setFrameType(2);
         }},
        {"slide up effect, 40 ms frames", 40, [](BenchSkin* skin) { skin->setAnimationEffect(2); }},
        {"bounce effect, blinking separators, 40 ms frames", 40,
         [](BenchSkin* skin) {
             skin->setAnimationEffect(5);
             skin->setBlinkingTimeSeparator(true);
         }},
        {"reflection, 200 ms frames", 200, [](BenchSkin* skin) { skin->setShowReflection(true); }},
        {"underwater and reflection, 40 ms frames", 40,
         [](BenchSkin* skin) {
             skin->setUnderwaterEffect(true);
             skin->setShowReflection(true);
         }},
    };

    QTextStream out(stdout);
    out << "draw() per clock frame, " << frames << " frames each, microseconds\n";
    for (const Scenario& scenario : scenarios) {
        // A new skin per scenario, so one scenario's settings never carry into the next.
        BenchSkin skin;
        scenario.setUp(&skin);
        // The image is sized from width() only after the height is set, since the clock's width
        // follows its height.
        skin.setHeight(40);
        QImage image(skin.width(), skin.height(), QImage::Format_ARGB32_Premultiplied);
        // The start at 12:34:50 reaches the next minute after 10 s: 50 frames at 200 ms, 250
        // frames at 40 ms.
        QDateTime t(QDate(2024, 3, 9), QTime(12, 34, 50, 0));
        const QVariant warmUp(t);
        // Twenty untimed draws at one fixed time warm caches before measuring.
        for (int i = 0; i < 20; ++i) {
            image.fill(Qt::transparent);
            QPainter painter(&image);
            skin.draw(warmUp, &painter, false, false);
        }

        std::vector<double> times;
        times.reserve(size_t(frames));
        qint64 rects = 0;
        QElapsedTimer timer;
        for (int i = 0; i < frames; ++i) {
            // The time advances before the first timed draw, so that draw already differs from the
            // warm-up time.
            t = t.addMSecs(scenario.intervalMs);
            const QVariant when(t);
            // Clearing the image and opening the painter stay outside the timer; only draw is
            // measured.
            image.fill(Qt::transparent);
            QPainter painter(&image);
            timer.start();
            const QList<QRect> changed = skin.draw(when, &painter, false, false);
            times.push_back(timer.nsecsElapsed() / 1000.0);
            rects += changed.size();
        }
        // Sorting serves percentile, and back() is then the maximum.
        std::sort(times.begin(), times.end());
        out << QString::asprintf("  %-52s median %7.1f  p90 %7.1f  max %8.1f  (%.2f rectangles/frame, clock %dx%d)\n",
                                 scenario.name, percentile(times, 0.5), percentile(times, 0.9), times.back(),
                                 double(rects) / frames, skin.width(), skin.height());
    }
    return 0;
}
