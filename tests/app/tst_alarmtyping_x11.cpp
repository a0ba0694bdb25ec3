// A new one-off alarm typed with a real keyboard (xdotool on a private Xvfb)
// into the real program, opened from the taskbar clock's menu: the typed date
// and time are stored and no key pressed while typing ends the program;
// Escape closes the dialog and stores nothing, whichever field has the focus
// and whether or not a refusal shows. The stored alarms are read back through
// the alarm engine once the program has ended.
#include "processwait.h"
#include "registeralarmkinds.h"
#include "testsupport.h"
#include "zcalarminstance.h"
#include "zcalarmmanager.h"
#include "zcdatafolder.h"
#include "zconcealarm.h"
#include "zcxmlserializer.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtCrypto>
#include <QtTest>

using TestSupport::waitFor;

class TestAlarmTypingX11 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void typeNewAlarmThenEscape();

private:
    QString run(const QString& program, const QStringList& args);
    QStringList windows(const QStringList& search);
    QString dialog();
    // Right-clicks the clock at the end of the taskbar strip and picks
    // Add > Add alarm... with the arrow keys; answers the dialog's window.
    QString openAddAlarm();
    // xdotool steps: {"type", text} or {"key", key...}.
    void play(const QList<QStringList>& steps);

    QProcess m_server;
    QProcess m_windowManager;
    QProcessEnvironment m_env;
    QString m_xdotool;
    QCA::Initializer m_crypto;
};

void TestAlarmTypingX11::initTestCase()
{
    const QString xvfb = QStandardPaths::findExecutable("Xvfb");
    m_xdotool = QStandardPaths::findExecutable("xdotool");
    if (xvfb.isEmpty() || m_xdotool.isEmpty())
        QSKIP("Xvfb or xdotool missing");
    m_env = TestSupport::startXvfb(m_server);
    QVERIFY(m_env.contains("DISPLAY"));
    // A window manager places, frames and focuses the windows as on a
    // desktop; without one the program sets the focus itself.
    const QString manager = QStandardPaths::findExecutable("openbox");
    if (manager.isEmpty()) {
        qInfo("openbox missing: the windows are not managed");
        return;
    }
    m_windowManager.setProcessEnvironment(m_env);
    m_windowManager.start(manager, {"--sm-disable"});
    QVERIFY(m_windowManager.waitForStarted(5000));
    QVERIFY2(waitFor([&] { return !run(m_xdotool, {"get_num_desktops"}).trimmed().isEmpty(); }, 20000),
             "the window manager did not come up");
}

void TestAlarmTypingX11::cleanupTestCase()
{
    if (m_windowManager.state() != QProcess::NotRunning) {
        m_windowManager.terminate();
        m_windowManager.waitForFinished(5000);
    }
    if (m_server.state() != QProcess::NotRunning) {
        m_server.terminate();
        m_server.waitForFinished(5000);
    }
}

QString TestAlarmTypingX11::run(const QString& program, const QStringList& args)
{
    return TestSupport::runOutput(m_env, program, args);
}

QStringList TestAlarmTypingX11::windows(const QStringList& search)
{
    return run(m_xdotool, QStringList{"search", "--onlyvisible"} + search).split('\n', Qt::SkipEmptyParts);
}

QString TestAlarmTypingX11::dialog()
{
    return windows({"--name", "^Add alarm$"}).value(0);
}

QString TestAlarmTypingX11::openAddAlarm()
{
    static const QRegularExpression position("Position: (\\d+),(\\d+)");
    static const QRegularExpression geometry("Geometry: (\\d+)x(\\d+)");
    // A loaded machine may lose a step of the menu's walk: it is walked again
    // from the start, after closing what it opened.
    for (int attempt = 0; attempt < 4; ++attempt) {
        if (attempt > 0) {
            qInfo("the menu's walk gave no dialog: walked again");
            run(m_xdotool, {"key", "Escape", "Escape", "Escape"});
            QTest::qWait(1000);
        }
        const QStringList shownBefore = windows({"--class", "QuilletApp"});
        QStringList menus;
        const auto menuShown = [&] {
            menus = windows({"--class", "QuilletApp"});
            for (const QString& id : shownBefore)
                menus.removeAll(id);
            return !menus.isEmpty();
        };
        // The clock takes presses once its first frame is out: pressed again
        // until its menu shows.
        const bool shown = waitFor(
            [&] {
                const QString strip = windows({"--name", "^Tickrunner$"}).value(0);
                if (strip.isEmpty())
                    return false;
                const QString text = run(m_xdotool, {"getwindowgeometry", strip});
                const auto p = position.match(text);
                const auto g = geometry.match(text);
                if (!p.hasMatch() || !g.hasMatch())
                    return false;
                const int x = p.captured(1).toInt() + g.captured(1).toInt() - 10;
                const int y = p.captured(2).toInt() + g.captured(2).toInt() / 2;
                run(m_xdotool, {"mousemove", QString::number(x), QString::number(y), "click", "3"});
                return waitFor(menuShown, 3000);
            },
            40000);
        if (!shown)
            continue;
        // From the bottom: Exit, About..., Remind me in, Add; its submenu opens
        // on Add timezone..., then Add alarm...
        QTest::qWait(1000);
        run(m_xdotool, {"key", "Up", "Up", "Up", "Up", "Right"});
        const QStringList menu = menus;
        if (!waitFor([&] { return menuShown() && menus.size() > menu.size(); }, 10000))
            continue;
        QTest::qWait(1000);
        run(m_xdotool, {"key", "Down", "Return"});
        QString id;
        if (!waitFor([&] { return !(id = dialog()).isEmpty(); }, 15000))
            continue;
        // Typing starts once the dialog has the keyboard.
        waitFor([&] { return run(m_xdotool, {"getwindowfocus"}).trimmed() == id; }, 10000);
        return id;
    }
    return QString();
}

void TestAlarmTypingX11::play(const QList<QStringList>& steps)
{
    for (const QStringList& step : steps) {
        if (step.first() == QLatin1String("type"))
            run(m_xdotool, {"type", "--delay", "50", step.at(1)});
        else
            run(m_xdotool, step);
    }
}

void TestAlarmTypingX11::typeNewAlarmThenEscape()
{
    QProcess program;
    program.setProcessEnvironment(m_env);
    program.setWorkingDirectory(TestSupport::binDir());
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(TestSupport::binDir() + "/QuilletApp", QStringList());
    QVERIFY(program.waitForStarted(5000));
    const auto stopProgram = qScopeGuard([&] {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished(10000);
        }
    });
    // A program that died lets its windows go before it is seen to end: the
    // end is waited for a moment where a window went.
    const auto running = [&] {
        program.waitForFinished(2000);
        return program.state() == QProcess::Running;
    };

    // The name, the kind (one-off, the first), the date and the time, then
    // Enter for OK; xdotool presses Shift for 'D', ':' and 'P' as a keyboard does.
    QVERIFY2(!openAddAlarm().isEmpty(), "no Add alarm dialog from the clock's menu");
    play({{"type", "Dentist"}, {"key", "Tab", "Tab"}, {"type", "7/4/27"}, {"key", "Tab"}, {"type", "7:30 PM"},
          {"key", "Return"}});
    waitFor([&] { return program.state() != QProcess::Running || dialog().isEmpty(); }, 15000);
    QVERIFY2(running(), "the program ended while the alarm was typed");
    QVERIFY2(dialog().isEmpty(), "the dialog stays open after OK");

    // Escape closes the dialog whatever has the focus; none of these is stored.
    const struct {
        const char* what;
        QList<QStringList> steps;
    } escapes[] = {
        {"a refused date, the focus in the time field",
         {{"type", "Second"}, {"key", "Tab", "Tab"}, {"type", "2/29/27"}, {"key", "Tab"}}},
        {"a refused date, the focus back in the date field",
         {{"type", "Third"}, {"key", "Tab", "Tab"}, {"type", "2/29/27"}, {"key", "Tab"}, {"key", "shift+Tab"}}},
        {"the focus in the name field", {{"type", "Fourth"}}},
        {"a date half typed", {{"type", "Fifth"}, {"key", "Tab", "Tab"}, {"type", "7/5/2"}}},
    };
    for (const auto& escape : escapes) {
        const QByteArray what(escape.what);
        QVERIFY2(!openAddAlarm().isEmpty(), "no Add alarm dialog from the clock's menu: " + what);
        play(escape.steps);
        play({{"key", "Escape"}});
        waitFor([&] { return program.state() != QProcess::Running || dialog().isEmpty(); }, 10000);
        QVERIFY2(running(), "the program ended: " + what);
        QVERIFY2(dialog().isEmpty(), "the dialog stays open after Escape: " + what);
    }

    program.terminate();
    QVERIFY(program.waitForFinished(20000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);

    QVERIFY(ZcXmlSerializer::setUpCipher());
    QVERIFY(TestSupport::openDatabase(ZcDataFolder::databaseFile()));
    ZcAlarmManager* manager = ZcAlarmManager::instance();
    registerAlarmKinds(manager);
    QCOMPARE(manager->loadAlarms(), 1);
    const ZcAlarmInstance* stored = manager->findAlarm("Dentist");
    QVERIFY(stored);
    const auto* once = qobject_cast<const ZcOnceAlarm*>(stored->alarm());
    QVERIFY(once);
    QCOMPARE(QDateTime(once->date(), once->time()), QDateTime(QDate(2027, 7, 4), QTime(19, 30)));
}

QTEST_MAIN(TestAlarmTypingX11)
#include "tst_alarmtyping_x11.moc"
