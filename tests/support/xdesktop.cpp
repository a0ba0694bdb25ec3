/*
 * Runs a private X desktop for end-to-end tests. start() brings up Xvfb, then openbox when
 * installed, and waits until a probe window can show; every other call uses the environment it
 * builds, so start() comes first. Programs are driven through xdotool, windows are found by
 * searching visible ones, and most waits poll with waitFor until a deadline. The clock menu is
 * opened by right-clicking the Tickrunner window and walked with key presses, each step awaited by
 * counting QuilletApp windows that were not there before.
 */
#include "xdesktop.h"

#include "processwait.h"
#include "testsupport.h"

#include <QRegularExpression>
#include <QStandardPaths>
#include <QtTest>

namespace TestSupport {

XDesktop::~XDesktop()
{
    // The window manager stops before the server it is a client of.
    for (QProcess* process : {&m_windowManager, &m_server}) {
        if (process->state() != QProcess::NotRunning) {
            process->terminate();
            process->waitForFinished(5000);
        }
    }
}

bool XDesktop::toolsPresent()
{
    return !QStandardPaths::findExecutable("Xvfb").isEmpty() && !QStandardPaths::findExecutable("xdotool").isEmpty();
}

bool XDesktop::start()
{
    m_env = startXvfb(m_server);
    // startXvfb returns an empty environment on any failure.
    if (!m_env.contains("DISPLAY"))
        return false;
    const QString manager = QStandardPaths::findExecutable("openbox");
    if (manager.isEmpty()) {
        qInfo("openbox missing: the windows are not managed");
        return true;
    }
    m_windowManager.setProcessEnvironment(m_env);
    m_windowManager.start(manager, {"--sm-disable"});
    // xdotool prints a desktop count only once the manager has published one.
    if (!m_windowManager.waitForStarted(5000)
        || !waitFor([this] { return !xdotool({"get_num_desktops"}).trimmed().isEmpty(); }, 20000))
        return false;
    // A window mapped while the manager still starts up can stay unmapped:
    // the desktop is ready once a probe window shows (tried again when lost).
    if (QStandardPaths::findExecutable(QStringLiteral("xclock")).isEmpty())
        return true;
    // Each try starts a fresh xclock, gives it 3 s to show and then kills it; tries go on for 30
    // s.
    return waitFor(
        [this] {
            QProcess probe;
            probe.setProcessEnvironment(m_env);
            probe.start(QStringLiteral("xclock"), {"-name", "quillet-desktop-probe"});
            const bool shown = probe.waitForStarted(5000) && waitFor([this] {
                return !windows({"--classname", "^quillet-desktop-probe$"}).isEmpty();
            }, 3000);
            probe.kill();
            probe.waitForFinished(5000);
            return shown;
        },
        30000);
}

const QProcessEnvironment& XDesktop::environment() const
{
    return m_env;
}

QString XDesktop::xdotool(const QStringList& args) const
{
    return runOutput(m_env, QStringLiteral("xdotool"), args);
}

void XDesktop::type(const QString& text) const
{
    xdotool({"type", "--delay", "50", text});
}

QStringList XDesktop::windows(const QStringList& search) const
{
    // The output holds one window id per line.
    return xdotool(QStringList{"search", "--onlyvisible"} + search).split('\n', Qt::SkipEmptyParts);
}

bool XDesktop::waitForFocus(const QString& id, QString* seen) const
{
    QString focus;
    // focus keeps the last answer, so a failure can name the window that had the keyboard, e.g.
    // window 123 "Tickrunner" had the keyboard.
    if (waitFor([&] { return (focus = xdotool({"getwindowfocus"}).trimmed()) == id; }, 30000))
        return true;
    if (seen) {
        const QString name = focus.isEmpty() ? QString() : xdotool({"getwindowname", focus}).trimmed();
        *seen = QStringLiteral("window %1 \"%2\" had the keyboard").arg(focus, name);
    }
    return false;
}

bool XDesktop::startProgram(QProcess& program) const
{
    program.setProcessEnvironment(m_env);
    program.setWorkingDirectory(binDir());
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(binDir() + "/QuilletApp", QStringList());
    return program.waitForStarted(5000);
}

bool XDesktop::stillRunning(QProcess& program)
{
    // True only when the program did not end within 2 s.
    program.waitForFinished(2000);
    return program.state() == QProcess::Running;
}

namespace {

// A submenu `ups` entries up from the bottom of the clock's menu, then its
// entry `downs` down.
QList<QStringList> menuWalk(int ups, int downs)
{
    // menuWalk(2, 1) gives {key Up Up Right} and {key Down Return}.
    QStringList submenu = {"key"};
    for (int i = 0; i < ups; ++i)
        submenu << "Up";
    QStringList entry = {"key"};
    for (int i = 0; i < downs; ++i)
        entry << "Down";
    return {submenu << "Right", entry << "Return"};
}

}

QString XDesktop::openFromClockMenu(int downs, const QString& title) const
{
    // From the bottom: Exit, About..., Remind me in, Add.
    return openFromClockMenu(menuWalk(4, downs), title);
}

QString XDesktop::openFromClockMenu(const QList<QStringList>& walk, const QString& title) const
{
    // Escaped and anchored, so only a window named exactly `title` matches.
    const QStringList byTitle = {"--name", QStringLiteral("^%1$").arg(QRegularExpression::escape(title))};
    for (int attempt = 0; attempt < 4; ++attempt) {
        // After a failed walk, Escape closes any menus left open before the next of up to four
        // walks.
        if (attempt > 0) {
            qInfo("the menu's walk gave no window \"%s\": walked again", qPrintable(title));
            xdotool({"key", "Escape", "Escape", "Escape"});
            QTest::qWait(1000);
        }
        if (!walkClockMenu(walk))
            continue;
        QString id;
        if (!waitFor([&] { return !(id = windows(byTitle).value(0)).isEmpty(); }, 15000))
            continue;
        // Typing starts once the window has the keyboard.
        QString seen;
        if (waitForFocus(id, &seen))
            return id;
        // A window that shows without the keyboard ends the attempts without another walk.
        qWarning("the window \"%s\" shows without the keyboard: %s", qPrintable(title), qPrintable(seen));
        return QString();
    }
    return QString();
}

bool XDesktop::clockMenuShows() const
{
    QStringList shownBefore;
    if (!showClockMenu(&shownBefore))
        return false;
    xdotool({"key", "Escape"});
    return true;
}

bool XDesktop::chooseFromClockMenu(int ups, int downs) const
{
    return walkClockMenu(menuWalk(ups, downs));
}

bool XDesktop::walkClockMenu(const QList<QStringList>& walk) const
{
    QStringList shownBefore;
    if (!showClockMenu(&shownBefore))
        return false;
    // Counts the QuilletApp windows that were not shown before the menu was asked for.
    const auto menus = [&] {
        QStringList shown = windows({"--class", "QuilletApp"});
        for (const QString& id : shownBefore)
            shown.removeAll(id);
        return shown.size();
    };
    for (int step = 0; step < walk.size(); ++step) {
        QTest::qWait(1000);
        const int menu = menus();
        xdotool(walk.at(step));
        // Every step but the last must bring one more menu window within 10 s; the last step's
        // result is left to the caller.
        if (step + 1 < walk.size() && !waitFor([&] { return menus() > menu; }, 10000))
            return false;
    }
    return true;
}

bool XDesktop::showClockMenu(QStringList* shownBefore) const
{
    static const QRegularExpression position("Position: (\\d+),(\\d+)");
    static const QRegularExpression geometry("Geometry: (\\d+)x(\\d+)");
    *shownBefore = windows({"--class", "QuilletApp"});
    const auto menuShown = [&] {
        QStringList menus = windows({"--class", "QuilletApp"});
        for (const QString& id : *shownBefore)
            menus.removeAll(id);
        return !menus.isEmpty();
    };
    // The clock takes presses once its first frame is out: pressed again
    // until its menu shows.
    return waitFor(
        [&] {
            const QString strip = windows({"--name", "^Tickrunner$"}).value(0);
            if (strip.isEmpty())
                return false;
            const QString text = xdotool({"getwindowgeometry", strip});
            const auto p = position.match(text);
            const auto g = geometry.match(text);
            if (!p.hasMatch() || !g.hasMatch())
                return false;
            // A point 10 px in from the right edge at half height, right-clicked with button 3:
            // position 100,20 and geometry 300x40 give 390,40.
            const int x = p.captured(1).toInt() + g.captured(1).toInt() - 10;
            const int y = p.captured(2).toInt() + g.captured(2).toInt() / 2;
            xdotool({"mousemove", QString::number(x), QString::number(y), "click", "3"});
            // Each click gets 3 s for a menu to show, and clicks repeat for up to 40 s.
            return waitFor(menuShown, 3000);
        },
        40000);
}

}
