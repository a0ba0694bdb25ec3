// Memory of the notification queue under a share that stays dead: 32 failing
// alarm tasks a minute, each telling its own file, while notices that stay
// until clicked hold the screen. Time is simulated: the queue's 100 ms tick
// is driven by hand, a shown timed notice goes 4 s after it came, and every
// `clear` minutes the user clicks all shown notices away. Prints the resident
// memory and what the queue holds every 10 simulated minutes, and the growth
// from the 10th minute to the end.
//
//   bench_notices [minutes] [clear]
#include "zcnotificationqueue.h"
#include "zcnotificationwidget.h"

#include <QApplication>
#include <QFile>
#include <QHash>
#include <QPointer>
#include <QTextStream>

namespace {

const int kTicksPerMinute = 600;
const int kFailuresPerMinute = 32;
// A timed notice rises (1 s), rests (2 s) and sinks (1 s).
const int kTimedTicks = 40;

double residentMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0;
}

QList<ZcNotificationWidget*> popups()
{
    QList<ZcNotificationWidget*> result;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* popup = qobject_cast<ZcNotificationWidget*>(window))
            result << popup;
    }
    return result;
}

}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Every notice is logged; the bench prints only its own lines.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type != QtInfoMsg && type != QtWarningMsg)
            fprintf(stderr, "%s\n", qPrintable(message));
    });
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(images);
    const int minutes = argc > 1 ? qMax(10, atoi(argv[1])) : 120;
    const int clearEvery = argc > 2 ? qMax(0, atoi(argv[2])) : 30;
    QTextStream out(stdout);

    ZcNotificationQueue* queue = ZcNotificationQueue::instance();
    const auto tick = [queue] {
        QMetaObject::invokeMethod(queue, "onQueueTimerTimeout", Qt::DirectConnection);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    // Ends the running slide step of a popup at once.
    const auto finishSlide = [](ZcNotificationWidget* popup) {
        QMetaObject::invokeMethod(popup, "valueChanged", Qt::DirectConnection, Q_ARG(qreal, 1.0));
    };

    QHash<ZcNotificationWidget*, int> shownAt;
    double atTen = 0;
    int posted = 0;
    int reminders = 0;
    const int ticks = minutes * kTicksPerMinute;
    for (int t = 0; t < ticks; ++t) {
        const int minute = t / kTicksPerMinute;
        // A reminder a minute, shown until clicked: with the user away the
        // screen fills with them.
        if (t % kTicksPerMinute == 0)
            queue->post(QStringLiteral("Reminder %1").arg(++reminders), QStringLiteral("Call back"), QIcon(),
                        QColor(51, 153, 51), false, true);
        if (t * kFailuresPerMinute / kTicksPerMinute != (t + 1) * kFailuresPerMinute / kTicksPerMinute) {
            const QString file = QStringLiteral("/mnt/share/alarms/sound-%1.ogg").arg(posted++);
            queue->post(QStringLiteral("Can't play sound"),
                        QStringLiteral("The alarm's sound %1 cannot be played.\n"
                                       "The file system /mnt/share does not answer.")
                            .arg(file),
                        QIcon(), QColor(204, 102, 102), false, false);
        }
        if (clearEvery > 0 && t > 0 && t % (clearEvery * kTicksPerMinute) == 0) {
            for (ZcNotificationWidget* popup : popups())
                popup->close();
        }
        tick();
        for (ZcNotificationWidget* popup : popups()) {
            if (!popup->isVisible())
                continue;
            if (!shownAt.contains(popup)) {
                finishSlide(popup);
                shownAt.insert(popup, t);
            } else if (popup->text().contains(QLatin1String("cannot be played")) && t - shownAt.value(popup) >= kTimedTicks) {
                popup->close();
            }
        }
        // Popups gone are forgotten (an address may come back).
        const QList<ZcNotificationWidget*> alive = popups();
        for (auto it = shownAt.begin(); it != shownAt.end();) {
            if (!alive.contains(it.key()) || !it.key()->isVisible())
                it = shownAt.erase(it);
            else
                ++it;
        }
        if ((t + 1) % (10 * kTicksPerMinute) == 0) {
            const double rss = residentMb();
            if (minute + 1 == 10)
                atTen = rss;
            out << "minute " << minute + 1 << ": " << posted << " failures told, " << popups().size() << " popups, "
                << queue->waitingCount() << " waiting, resident " << QString::number(rss, 'f', 1) << " MB\n";
            out.flush();
        }
    }
    const double end = residentMb();
    out << "growth from minute 10 to minute " << minutes << ": " << QString::number(end - atTen, 'f', 2) << " MB\n";
    return 0;
}
