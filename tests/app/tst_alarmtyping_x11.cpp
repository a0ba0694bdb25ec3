// A new one-off alarm typed with a real keyboard (xdotool on a private Xvfb)
// into the real program, opened from the taskbar clock's menu: the typed date
// and time are stored and no key pressed while typing ends the program; a
// time without AM or PM holds OK, and a day whose midnight the clocks skip
// (the test runs in such a zone) is taken; Escape closes the dialog and
// stores nothing, whichever field has the focus and whether or not a refusal
// shows. Typing goes on across the field's context menu and another window;
// a refusal stays, and holds OK, across a language change from the clock's
// menu, and a date and time typed in the new language's order after it are
// stored, as is a day whose midnight the clocks skip across a change back; a
// refusal stays across a change of kind and back, and a second dialog from
// the clock's menu leaves what the first holds. A line break pasted into the
// name is stored as a space, and Ctrl+Z takes the paste back whole. The
// stored alarms are read back through the alarm engine once the program has
// ended.
#include "processwait.h"
#include "registeralarmkinds.h"
#include "testsupport.h"
#include "xdesktop.h"
#include "zcalarminstance.h"
#include "zcalarmmanager.h"
#include "zcdailyalarm.h"
#include "zcdatafolder.h"
#include "zconcealarm.h"
#include "zcxmlserializer.h"

#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QtCrypto>
#include <QtTest>

using TestSupport::waitFor;

class TestAlarmTypingX11 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void typeNewAlarmThenEscape();
    void pasteLineBreakIntoName();

private:
    QString dialog() const;
    // Every Add alarm dialog shown.
    QStringList dialogs() const;
    // Add > Add alarm... of the clock's menu (after Add timezone...).
    QString openAddAlarm() const;
    // xdotool steps: {"type", text} or {"key", key...}.
    void play(const QList<QStringList>& steps) const;
    // Opens the program's database for the alarm engine, once.
    bool openStored();

    TestSupport::XDesktop m_desktop;
    QCA::Initializer m_crypto;
    bool m_storedOpen = false;
};

void TestAlarmTypingX11::initTestCase()
{
    if (!TestSupport::XDesktop::toolsPresent())
        QSKIP("Xvfb or xdotool missing");
    QVERIFY2(m_desktop.start(), "no Xvfb or window manager");
}

QString TestAlarmTypingX11::dialog() const
{
    return dialogs().value(0);
}

QStringList TestAlarmTypingX11::dialogs() const
{
    return m_desktop.windows({"--name", "^Add alarm$"});
}

QString TestAlarmTypingX11::openAddAlarm() const
{
    return m_desktop.openFromClockMenu(1, QStringLiteral("Add alarm"));
}

void TestAlarmTypingX11::play(const QList<QStringList>& steps) const
{
    for (const QStringList& step : steps) {
        if (step.first() == QLatin1String("type"))
            m_desktop.type(step.at(1));
        else
            m_desktop.xdotool(step);
    }
}

bool TestAlarmTypingX11::openStored()
{
    if (m_storedOpen)
        return true;
    if (!ZcXmlSerializer::setUpCipher() || !TestSupport::openDatabase(ZcDataFolder::databaseFile()))
        return false;
    registerAlarmKinds(ZcAlarmManager::instance());
    m_storedOpen = true;
    return true;
}

void TestAlarmTypingX11::typeNewAlarmThenEscape()
{
    QProcess program;
    QVERIFY(m_desktop.startProgram(program));
    // QProcess kills what is left of the program when the test ends.
    const auto running = [&program] { return TestSupport::XDesktop::stillRunning(program); };

    // Typed and stored: the name, the kind (one-off, the first), the date
    // and the time, then Enter for OK; xdotool presses Shift for 'D', ':'
    // and 'P' as a keyboard does. A day whose midnight the clocks skip is a
    // day like any other.
    const struct {
        const char* name;
        const char* date;
        const char* time;
        QDate day;
        QTime at;
    } typed[] = {{"Dentist", "7/4/27", "7:30 PM", QDate(2027, 7, 4), QTime(19, 30)},
                 {"Sunday", "9/5/27", "8:00 AM", QDate(2027, 9, 5), QTime(8, 0)}};
    for (const auto& alarm : typed) {
        const QByteArray what(alarm.name);
        QVERIFY2(!openAddAlarm().isEmpty(), "no Add alarm dialog from the clock's menu: " + what);
        play({{"type", alarm.name}, {"key", "Tab", "Tab"}, {"type", alarm.date}, {"key", "Tab"}, {"type", alarm.time},
              {"key", "Return"}});
        waitFor([&] { return program.state() != QProcess::Running || dialog().isEmpty(); }, 15000);
        QVERIFY2(running(), "the program ended while the alarm was typed: " + what);
        QVERIFY2(dialog().isEmpty(), "the dialog stays open after OK: " + what);
    }

    // A time without AM or PM is refused and holds OK; typed again with PM,
    // re-entered by Tab, it is stored.
    QVERIFY2(!openAddAlarm().isEmpty(), "no Add alarm dialog from the clock's menu");
    play({{"type", "Evening"}, {"key", "Tab", "Tab"}, {"type", "7/5/27"}, {"key", "Tab"}, {"type", "9:15"},
          {"key", "Return"}});
    QTest::qWait(1000);
    QVERIFY2(running(), "the program ended while the alarm was typed");
    QVERIFY2(!dialog().isEmpty(), "OK went through with a time without AM or PM");
    play({{"key", "shift+Tab", "Tab"}, {"type", "9:15 PM"}, {"key", "Return"}});
    waitFor([&] { return program.state() != QProcess::Running || dialog().isEmpty(); }, 15000);
    QVERIFY2(running(), "the program ended while the alarm was typed");
    QVERIFY2(dialog().isEmpty(), "the dialog stays open after OK");

    // Escape closes the dialog whatever has the focus; none of these is stored.
    // One that puts back a date half typed ends there: the next closes.
    const struct {
        const char* what;
        QList<QStringList> steps;
        bool putsBack;
    } escapes[] = {
        {"a refused date, the focus in the time field",
         {{"type", "Second"}, {"key", "Tab", "Tab"}, {"type", "2/29/27"}, {"key", "Tab"}}, false},
        {"a refused date, the focus back in the date field",
         {{"type", "Third"}, {"key", "Tab", "Tab"}, {"type", "2/29/27"}, {"key", "Tab"}, {"key", "shift+Tab"}}, false},
        {"the focus in the name field", {{"type", "Fourth"}}, false},
        {"a date half typed", {{"type", "Fifth"}, {"key", "Tab", "Tab"}, {"type", "7/5/2"}}, true},
    };
    for (const auto& escape : escapes) {
        const QByteArray what(escape.what);
        const QString shown = openAddAlarm();
        QVERIFY2(!shown.isEmpty(), "no Add alarm dialog from the clock's menu: " + what);
        play(escape.steps);
        if (escape.putsBack) {
            play({{"key", "Escape"}});
            QTest::qWait(1000);
            QVERIFY2(running(), "the program ended: " + what);
            QVERIFY2(dialogs().contains(shown), "the dialog closed at the Escape that put the date back: " + what);
        }
        play({{"key", "Escape"}});
        waitFor([&] { return program.state() != QProcess::Running || dialog().isEmpty(); }, 10000);
        QVERIFY2(running(), "the program ended: " + what);
        QVERIFY2(dialog().isEmpty(), "the dialog stays open after Escape: " + what);
    }

    // The Menu key opens the date's context menu; Escape closes it and the
    // date is typed on.
    QVERIFY2(!openAddAlarm().isEmpty(), "no Add alarm dialog from the clock's menu");
    play({{"type", "Menu"}, {"key", "Tab", "Tab"}, {"type", "7/4/2"}});
    const QStringList shownBefore = m_desktop.windows({"--class", "QuilletApp"});
    play({{"key", "Menu"}});
    QVERIFY2(waitFor([&] { return m_desktop.windows({"--class", "QuilletApp"}).size() > shownBefore.size(); }, 10000),
             "no context menu");
    play({{"key", "Escape"}});
    QVERIFY(waitFor([&] { return m_desktop.windows({"--class", "QuilletApp"}).size() == shownBefore.size(); }, 10000));
    play({{"type", "7"}, {"key", "Return"}});
    waitFor([&] { return program.state() != QProcess::Running || dialog().isEmpty(); }, 15000);
    QVERIFY2(running(), "the program ended while typing across the context menu");
    QVERIFY2(dialog().isEmpty(), "the dialog stays open after OK");

    // Another window takes the keyboard while a date is half typed; back in
    // the dialog, the date is typed on.
    const QString typing = openAddAlarm();
    QVERIFY2(!typing.isEmpty(), "no Add alarm dialog from the clock's menu");
    play({{"type", "Window"}, {"key", "Tab", "Tab"}, {"type", "7/5/2"}});
    QProcess other;
    other.setProcessEnvironment(m_desktop.environment());
    other.start(QStringLiteral("xclock"), {QStringLiteral("-name"), QStringLiteral("elsewhere")});
    QVERIFY2(other.waitForStarted(5000), "xclock does not start");
    QString elsewhere;
    QVERIFY2(waitFor([&] { return !(elsewhere = m_desktop.windows({"--classname", "^elsewhere$"}).value(0)).isEmpty(); },
                     15000),
             "no other window");
    // xclock asks for no keyboard: it is given it.
    m_desktop.xdotool({"windowactivate", elsewhere});
    m_desktop.xdotool({"windowfocus", elsewhere});
    QVERIFY2(waitFor([&] { return m_desktop.xdotool({"getwindowfocus"}).trimmed() != typing; }, 10000),
             "the other window takes no keyboard");
    // The program sees its window lose the keyboard.
    QTest::qWait(2000);
    m_desktop.xdotool({"windowactivate", typing});
    QString back;
    QVERIFY2(m_desktop.waitForFocus(typing, &back), qPrintable("no keyboard for the dialog again: " + back));
    play({{"type", "7"}, {"key", "Return"}});
    waitFor([&] { return program.state() != QProcess::Running || dialog().isEmpty(); }, 15000);
    QVERIFY2(running(), "the program ended while typing across another window");
    QVERIFY2(dialog().isEmpty(), "the dialog stays open after OK");
    other.kill();
    other.waitForFinished(5000);

    // A refused date stays refused across a change of kind and back: Enter
    // stores nothing.
    const QString kinds = openAddAlarm();
    QVERIFY2(!kinds.isEmpty(), "no Add alarm dialog from the clock's menu");
    play({{"type", "Kinds"}, {"key", "Tab", "Tab"}, {"type", "2/29/27"}, {"key", "Tab", "shift+Tab", "shift+Tab"},
          {"key", "Down", "Up", "Return"}});
    QTest::qWait(2000);
    QVERIFY2(running(), "the program ended after a change of kind");
    QVERIFY2(m_desktop.windows({"--name", "."}).contains(kinds), "OK took a date refused before a change of kind");
    play({{"key", "Escape"}});
    QVERIFY(waitFor([&] { return !m_desktop.windows({"--name", "."}).contains(kinds); }, 10000));

    // A daily time typed, then another kind; a second Add alarm dialog from
    // the clock's menu, escaped, leaves the first one's time as typed.
    const QString first = openAddAlarm();
    QVERIFY2(!first.isEmpty(), "no Add alarm dialog from the clock's menu");
    play({{"type", "Daily"}, {"key", "Tab", "Down", "Down", "Tab"}, {"type", "7:15 AM"},
          {"key", "shift+Tab", "Up", "Up"}});
    QVERIFY2(m_desktop.chooseFromClockMenu(4, 1), "no clock menu for a second dialog");
    const auto another = [&] {
        for (const QString& id : dialogs()) {
            if (id != first)
                return id;
        }
        return QString();
    };
    QString second;
    QVERIFY2(waitFor([&] { return !(second = another()).isEmpty(); }, 15000), "no second Add alarm dialog");
    QString seen;
    QVERIFY2(m_desktop.waitForFocus(second, &seen), qPrintable("no keyboard for the second dialog: " + seen));
    play({{"key", "Escape"}});
    QVERIFY(waitFor([&] { return !dialogs().contains(second); }, 10000));
    m_desktop.xdotool({"windowactivate", first});
    QVERIFY2(m_desktop.waitForFocus(first, &seen), qPrintable("no keyboard for the first dialog again: " + seen));
    play({{"key", "Down", "Down", "Return"}});
    waitFor([&] { return program.state() != QProcess::Running || !dialogs().contains(first); }, 15000);
    QVERIFY2(running(), "the program ended after a second dialog");
    QVERIFY2(!dialogs().contains(first), "the dialog stays open after OK");

    // A refused date, then Language > Deutsch from the clock's menu (from
    // the bottom: Exit, About..., Remind me in, Add, Language; English first):
    // the dialog, retitled, still refuses; Enter stores nothing. The date
    // and time typed in German order then are stored.
    const QString refused = openAddAlarm();
    QVERIFY2(!refused.isEmpty(), "no Add alarm dialog from the clock's menu");
    play({{"type", "Refused"}, {"key", "Tab", "Tab"}, {"type", "2/29/27"}, {"key", "Tab"}});
    QVERIFY2(m_desktop.chooseFromClockMenu(5, 1), "no clock menu for the language");
    QVERIFY2(waitFor([&] { return m_desktop.xdotool({"getwindowname", refused}).trimmed() != "Add alarm"; }, 15000),
             "the dialog's title stays in English");
    m_desktop.xdotool({"windowactivate", refused});
    QVERIFY2(m_desktop.waitForFocus(refused, &seen), qPrintable("no keyboard for the retitled dialog: " + seen));
    play({{"key", "Return"}});
    QTest::qWait(2000);
    QVERIFY2(running(), "the program ended after the language change");
    QVERIFY2(m_desktop.windows({"--name", "."}).contains(refused), "OK took a refused date");
    // OK put the focus back in the date.
    play({{"type", "5.4.27"}, {"key", "Tab"}, {"type", "9:15"}, {"key", "Return"}});
    QVERIFY2(waitFor([&] { return !m_desktop.windows({"--name", "."}).contains(refused); }, 15000),
             "the dialog stays open after the date and time typed in German");

    // In German, the day whose midnight the clocks skip, then Language >
    // English: the field keeps the day in the new format, and Enter stores it.
    const QString skipped = m_desktop.openFromClockMenu(1, QString::fromUtf8("Wecker hinzuf\u00fcgen"));
    QVERIFY2(!skipped.isEmpty(), "no German Add alarm dialog from the clock's menu");
    play({{"type", "Skipped"}, {"key", "Tab", "Tab"}, {"type", "5.9.27"}, {"key", "Tab"}, {"type", "21:15"},
          {"key", "Tab"}});
    QVERIFY2(m_desktop.chooseFromClockMenu(5, 0), "no clock menu for the language");
    QVERIFY2(waitFor([&] { return m_desktop.xdotool({"getwindowname", skipped}).trimmed() == "Add alarm"; }, 15000),
             "the dialog's title stays in German");
    m_desktop.xdotool({"windowactivate", skipped});
    QVERIFY2(m_desktop.waitForFocus(skipped, &seen), qPrintable("no keyboard for the retitled dialog: " + seen));
    play({{"key", "Return"}});
    QVERIFY2(waitFor([&] { return !m_desktop.windows({"--name", "."}).contains(skipped); }, 15000),
             "the dialog stays open after the language change");

    program.terminate();
    QVERIFY(program.waitForFinished(20000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);

    QVERIFY(openStored());
    ZcAlarmManager* manager = ZcAlarmManager::instance();
    QCOMPARE(manager->loadAlarms(), 8);
    // The ones typed whole, the one typed again with PM, those typed across
    // a menu or another window (the date only: the time is the one shown),
    // and the one typed in German.
    struct Stored
    {
        const char* name;
        QDate date;
        QTime time;
    };
    QList<Stored> stored = {{"Evening", QDate(2027, 7, 5), QTime(21, 15)},
                            {"Menu", QDate(2027, 7, 4), QTime()},
                            {"Window", QDate(2027, 7, 5), QTime()},
                            {"Refused", QDate(2027, 4, 5), QTime(9, 15)},
                            {"Skipped", QDate(2027, 9, 5), QTime(21, 15)}};
    for (const auto& alarm : typed)
        stored.append({alarm.name, alarm.day, alarm.at});
    for (const Stored& alarm : qAsConst(stored)) {
        const ZcAlarmInstance* instance = manager->findAlarm(alarm.name);
        QVERIFY2(instance, alarm.name);
        const auto* once = qobject_cast<const ZcOnceAlarm*>(instance->alarm());
        QVERIFY(once);
        QCOMPARE(once->date(), alarm.date);
        if (alarm.time.isValid())
            QCOMPARE(once->time(), alarm.time);
    }
    const ZcAlarmInstance* daily = manager->findAlarm(QStringLiteral("Daily"));
    QVERIFY(daily);
    const auto* dailyKind = qobject_cast<const ZcDailyAlarm*>(daily->alarm());
    QVERIFY(dailyKind);
    QCOMPARE(dailyKind->time(), QTime(7, 15));
}

void TestAlarmTypingX11::pasteLineBreakIntoName()
{
    if (QStandardPaths::findExecutable(QStringLiteral("xclip")).isEmpty())
        QSKIP("xclip missing");
    // xclip owns the clipboard in the foreground until it is ended.
    QProcess clipboard;
    clipboard.setProcessEnvironment(m_desktop.environment());
    clipboard.start(QStringLiteral("xclip"), {"-quiet", "-selection", "clipboard", "-i"});
    const auto endClipboard = qScopeGuard([&clipboard] {
        clipboard.kill();
        clipboard.waitForFinished(5000);
    });
    QVERIFY2(clipboard.waitForStarted(5000), "xclip does not start");
    clipboard.write("Line1\nLine2");
    clipboard.closeWriteChannel();
    const auto owned = [this] {
        QProcess out;
        out.setProcessEnvironment(m_desktop.environment());
        out.start(QStringLiteral("xclip"), {"-selection", "clipboard", "-o"});
        return out.waitForFinished(5000) && out.readAllStandardOutput() == "Line1\nLine2";
    };
    QVERIFY2(waitFor(owned, 10000), "xclip does not own the clipboard");

    QProcess program;
    QVERIFY(m_desktop.startProgram(program));
    const auto running = [&program] { return TestSupport::XDesktop::stillRunning(program); };
    // Ctrl+Z takes back the paste only, "d" goes after "abc", and the second
    // paste comes in with a space for its break.
    QVERIFY2(!openAddAlarm().isEmpty(), "no Add alarm dialog from the clock's menu");
    play({{"type", "abc"}, {"key", "ctrl+v"}, {"key", "ctrl+z"}, {"type", "d"}, {"key", "ctrl+v"}, {"key", "Tab", "Tab"},
          {"type", "7/6/27"}, {"key", "Tab"}, {"type", "8:00 AM"}, {"key", "Return"}});
    waitFor([&] { return program.state() != QProcess::Running || dialog().isEmpty(); }, 15000);
    QVERIFY2(running(), "the program ended while pasting");
    QVERIFY2(dialog().isEmpty(), "the dialog stays open after OK");
    program.terminate();
    QVERIFY(program.waitForFinished(20000));

    QVERIFY(openStored());
    ZcAlarmManager* manager = ZcAlarmManager::instance();
    QVERIFY(manager->loadAlarms() > 0);
    QStringList onceThatDay;
    for (const ZcAlarmInstance* instance : manager->alarmsOn(QDate(2027, 7, 6), ZaAlarm::AllCategories)) {
        if (qobject_cast<const ZcOnceAlarm*>(instance->alarm()))
            onceThatDay << instance->a_name();
    }
    QCOMPARE(onceThatDay, QStringList{"abcdLine1 Line2"});
}

QTEST_MAIN(TestAlarmTypingX11)
#include "tst_alarmtyping_x11.moc"
