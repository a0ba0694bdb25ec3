// The panel widget style: the paint of one cross-fade tick of a panel tool
// button (the whole button's paint while its 130 ms transition runs, as each
// 35 ms tick asks for it; aim under 1 ms), and a full repaint of the styled
// sample window (menu bar, tool bar, status bar, combo boxes, line edits).
// Prints the median, 90th percentile and maximum in microseconds.
//
//   bench_kitstyle [rounds]
#include "kitsamples.h"
#include "zcstyleanimator.h"
#include "zcvarnethstyle.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QTextStream>
#include <QToolButton>

#include <algorithm>
#include <vector>

namespace {

void report(QTextStream& out, const char* name, std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    auto at = [&](double p) { return samples.at(std::min(samples.size() - 1, size_t(p * (samples.size() - 1) + 0.5))); };
    out << name << ": median " << at(0.5) << " us, p90 " << at(0.9) << " us, max " << samples.back() << " us ("
        << samples.size() << " paints)\n";
}

}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? qMax(1, atoi(argv[1])) : 400;
    QTextStream out(stdout);

    auto* style = new ZcVarnethStyle;
    QApplication::setStyle(style);
    QMainWindow* window = KitSamples::styledPanelWindow(style);
    window->show();
    QApplication::processEvents();
    auto* dock = window->findChild<QToolButton*>(QStringLiteral("kitDockButton"));
    dock->repaint();

    // Each round starts a transition (a hover change) and then times one
    // tick's paint of the button while the transition is alive.
    std::vector<double> tick;
    std::vector<double> start;
    QElapsedTimer timer;
    for (int i = 0; i < rounds; ++i) {
        dock->setAttribute(Qt::WA_UnderMouse, i % 2 == 0);
        timer.start();
        dock->repaint();
        start.push_back(timer.nsecsElapsed() / 1000.0);
        if (!style->animator()->animationFor(dock)) {
            out << "no transition started\n";
            return 1;
        }
        timer.start();
        dock->repaint();
        tick.push_back(timer.nsecsElapsed() / 1000.0);
    }
    out << "tool button " << dock->width() << " x " << dock->height() << "\n";
    report(out, "cross-fade tick paint", tick);
    report(out, "transition start paint", start);

    std::vector<double> full;
    for (int i = 0; i < rounds; ++i) {
        timer.start();
        window->repaint();
        full.push_back(timer.nsecsElapsed() / 1000.0);
    }
    out << "window " << window->width() << " x " << window->height() << "\n";
    report(out, "styled window repaint", full);
    delete window;
    return 0;
}
