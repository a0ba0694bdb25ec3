// A test application under the panel widget style for its whole run, on a
// real display: the pointer moves over the tool bar's buttons, the combo
// boxes and the line edits, buttons are pressed, menus and combo popups open
// and close, and the window changes width (new tool-bar and gradient sizes
// for the pixmap cache). Prints, at the end:
//   warnings <n>        messages of warning level or worse
//   rss-warm <KiB>      resident memory after the first second
//   rss-end <KiB>       resident memory at the end
//   transitions <n>     tool-button cross-fades seen running
//
//   kitsoakpeer [seconds]
#include "kitsamples.h"
#include "zcstyleanimator.h"
#include "zcvarnethstyle.h"

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPixmapCache>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <cstdio>
#include <unistd.h>

namespace {

int g_warnings = 0;

void countWarnings(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtDebugMsg && type != QtInfoMsg) {
        ++g_warnings;
        std::fprintf(stderr, "%s\n", qPrintable(message));
    }
}

long residentKiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toLong() * (sysconf(_SC_PAGESIZE) / 1024) : -1;
}

}

int main(int argc, char** argv)
{
    qInstallMessageHandler(countWarnings);
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? qMax(1, atoi(argv[1])) : 30;
    // A small cache limit makes an unbounded cache show at once.
    QPixmapCache::setCacheLimit(2048);

    auto* style = new ZcVarnethStyle;
    QApplication::setStyle(style);
    QMainWindow* window = KitSamples::styledPanelWindow(style);
    window->move(0, 0);
    window->show();

    // The places the pointer visits, in turn.
    QList<QWidget*> stops;
    for (QToolButton* button : window->findChildren<QToolButton*>()) {
        if (qobject_cast<QToolBar*>(button->parentWidget()) && button->isVisible())
            stops << button;
    }
    for (QComboBox* combo : window->findChildren<QComboBox*>())
        stops << combo;
    for (QLineEdit* edit : window->findChildren<QLineEdit*>())
        stops << edit;
    stops << window->menuBar() << window->centralWidget();
    auto* dock = window->findChild<QToolButton*>(QStringLiteral("kitDockButton"));
    dock->setCheckable(true);

    int step = 0;
    int transitions = 0;
    long warm = -1;
    QElapsedTimer elapsed;
    elapsed.start();
    QTimer pointer;
    QObject::connect(&pointer, &QTimer::timeout, [&]() {
        if (style->animator()->animationCount() > 0)
            ++transitions;
        if (warm < 0 && elapsed.elapsed() >= 1000)
            warm = residentKiB();
        if (elapsed.elapsed() >= seconds * 1000) {
            pointer.stop();
            for (QWidget* popup = QApplication::activePopupWidget(); popup; popup = QApplication::activePopupWidget())
                popup->close();
            std::printf("warnings %d\nrss-warm %ld\nrss-end %ld\ntransitions %d\n", g_warnings, warm, residentKiB(),
                        transitions);
            std::fflush(stdout);
            app.quit();
            return;
        }
        ++step;
        if (QWidget* popup = QApplication::activePopupWidget()) {
            popup->close();
            return;
        }
        QWidget* stop = stops.at(step % stops.size());
        QCursor::setPos(stop->mapToGlobal(stop->rect().center()));
        auto* button = qobject_cast<QToolButton*>(stop);
        if (button && step % 3 == 0)
            button->animateClick(60);
        if (step % 17 == 0)
            dock->toggle();
        if (step % 23 == 0) {
            QMenu* menu = window->menuBar()->actions().at(step % 3)->menu();
            menu->popup(window->menuBar()->mapToGlobal(QPoint(10, window->menuBar()->height())));
        } else if (step % 29 == 0) {
            window->findChild<QComboBox*>(QStringLiteral("kitToolCombo"))->showPopup();
        }
        // A new width every step: 400 to 1199 pixels.
        window->resize(400 + (step * 7) % 800, window->height());
    });
    pointer.start(40);
    return app.exec();
}
