// From the clock's left-click message to the calendar popup's first frame.
//
// The clock widget is attached to a hook in this process (the shared block and
// a clock window answering paints and pings); each round sends the left-click
// message to the widget, which shows the popup, and waits for the popup's
// first paint. The popup is closed again between rounds. Lists: three alarms
// and two birthdays from a fixed source.
//
// Usage: bench_calendar [rounds]   (default 50)
// Uses DISPLAY when set, else the offscreen platform.

#include "windowmessages.h"
#include "zccalendarwidget.h"
#include "zchourpanewidget.h"
#include "zcsharedmemory.h"
#include "zcskinmanager.h"
#include "zicalendaralarmsource.h"
#include "zsclockhookheader.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSettings>
#include <QtCrypto>

#include <algorithm>
#include <cstdio>

using namespace WindowMessages;

namespace {

class SampleAlarms : public ZiCalendarAlarmSource
{
public:
    QList<ZsEntry> upcomingAlarms(const QDateTime& from, int, int, int) override
    {
        return {{QStringLiteral("Meeting"), from.addSecs(3600), {}},
                {QStringLiteral("Dentist"), from.addDays(1), {}},
                {QStringLiteral("Garage"), from.addDays(4), {}}};
    }
    QList<ZsEntry> nextBirthdays(const QDateTime& from) override
    {
        const QDateTime next = from.addDays(8);
        return {{QStringLiteral("Ann"), next, next.addYears(-46)}, {QStringLiteral("Bob"), next, next.addYears(-25)}};
    }
};

// Notes the time of the first paint after arm().
class FirstFrame : public QObject
{
public:
    void arm() { painted = false; }
    bool painted = false;
    qint64 at = 0;
    QElapsedTimer clock;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !painted) {
            painted = true;
            at = clock.nsecsElapsed();
        }
        return false;
    }
};

}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(images);
    QCA::Initializer crypto;
    const int rounds = argc > 1 ? qMax(1, atoi(argv[1])) : 50;
    QDir::setCurrent(QStringLiteral(QUILLET_BIN_DIR));
    if (qEnvironmentVariableIsEmpty("QUILLET_SETTINGS_KEY")) {
        const QSettings ini(QStringLiteral("quillet.ini"), QSettings::IniFormat);
        qputenv("QUILLET_SETTINGS_KEY", ini.value(QStringLiteral("Crypto/SettingsKey")).toString().toLatin1());
    }
    ZcSkinManager::instance()->setRootFolder(QStringLiteral("Skins"));

    ZcHourpaneWidget* clock = ZcHourpaneWidget::instance();
    clock->setSkin(QStringLiteral("Default"));
    SampleAlarms alarms;
    ZcCalendarWidget popup;
    popup.setAlarmSource(&alarms);
    clock->setPopup(&popup);

    ZcSharedMemory block(ClockHook::kBlockName);
    ZcMailbox window(QStringLiteral("TrayClockWClass"));
    window.setHandler([](const ZsWindowMessage& m, LResult* r) {
        if (m.message == ClockHook::WM_CLOCKHOOK_PING)
            *r = ClockHook::kPingAnswer;
        return true;
    });
    if (!block.create(ClockHook::kBlockSize) || !window.isValid() || !block.lock()) {
        std::fprintf(stderr, "cannot create the clock block\n");
        return 1;
    }
    ClockHook::header(block.data(), block.size())->clockHeight = 40;
    ClockHook::setClockWindow(block.data(), block.size(), window.handle());
    block.unlock();
    if (sendMessage(clock->nativeHandle(), ClockHook::WM_CLOCKHOOK_ATTACH, 0) != 0) {
        std::fprintf(stderr, "the clock did not attach\n");
        return 1;
    }

    FirstFrame frame;
    frame.clock.start();
    popup.installEventFilter(&frame);
    QVector<double> ms;
    for (int i = 0; i < rounds + 3; ++i) {
        popup.close();
        QCoreApplication::processEvents();
        frame.arm();
        const qint64 start = frame.clock.nsecsElapsed();
        sendMessage(clock->nativeHandle(), ClockHook::WM_CLOCKHOOK_LBUTTON, 0, ClockHook::packPoint(QPoint(10, 10)));
        QElapsedTimer limit;
        limit.start();
        while (!frame.painted && limit.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (!frame.painted) {
            std::fprintf(stderr, "no frame within 5 s\n");
            return 1;
        }
        if (i >= 3) // the first rounds warm the caches up
            ms.append((frame.at - start) / 1e6);
    }
    clock->stopClock();
    block.remove();
    std::sort(ms.begin(), ms.end());
    std::printf("click to first popup frame (%s, %d rounds): median %.2f ms, 90%% %.2f ms, max %.2f ms (aim: < 50 ms)\n",
                qPrintable(QGuiApplication::platformName()), int(ms.size()), ms.at(ms.size() / 2),
                ms.at(ms.size() * 9 / 10), ms.last());
    return 0;
}
