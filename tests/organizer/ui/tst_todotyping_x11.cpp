// Days typed with a real keyboard (xdotool on a private Xvfb) into the to-do
// page of the real program, opened from the taskbar clock's menu, and "Add
// todo..." clicked at once: a to-do lands on a day from today on, none on a
// past one. The stored to-dos are read back once the program has ended.
#include "builtinnames.h"
#include "processwait.h"
#include "testsupport.h"
#include "xdesktop.h"
#include "zcdatafolder.h"
#include "zctodo.h"
#include "zctodomanager.h"

#include <QDjangoQuerySet.h>
#include <QProcess>
#include <QtTest>

class TestTodoTypingX11 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void typedDayThenAdd();

private:
    TestSupport::XDesktop m_desktop;
};

void TestTodoTypingX11::initTestCase()
{
    if (!TestSupport::XDesktop::toolsPresent())
        QSKIP("Xvfb or xdotool missing");
    QVERIFY2(m_desktop.start(), "no Xvfb or window manager");
}

void TestTodoTypingX11::typedDayThenAdd()
{
    QProcess program;
    QVERIFY(m_desktop.startProgram(program));
    // QProcess kills what is left of the program when the test ends.
    const auto running = [&program] { return TestSupport::XDesktop::stillRunning(program); };

    // The settings window on its to-do page: the seventh entry of the clock's
    // menu (Clock, Application, More settings, Timezones, Alarms, Notes).
    const QString title = BuiltinNames::productName() + QStringLiteral(" 2010.1");
    const QString id = m_desktop.openFromClockMenu({{"key", "Down", "Down", "Down", "Down", "Down", "Down", "Down",
                                                     "Return"}},
                                                   title);
    QVERIFY2(!id.isEmpty(), "no settings window from the clock's menu");
    QTest::qWait(1000);

    // Where the page shows (its column of page buttons at the left, its tool
    // bar at the top): the day field and "Add todo...", the tool bar's first
    // button.
    const auto click = [&](int x, int y) {
        m_desktop.xdotool({"mousemove", "--window", id, QString::number(x), QString::number(y), "click", "1"});
    };
    const auto typeDayThenAdd = [&](const QDate& day) {
        click(200, 129);
        m_desktop.xdotool({"key", "ctrl+a"});
        m_desktop.type(day.toString(QStringLiteral("dd.MM.yyyy")));
        click(116, 55);
        QTest::qWait(1000);
    };
    const QDate today = QDate::currentDate();
    // A later day takes the to-do, and stays shown: Add stays enabled while
    // a past day is typed and clicked at once, and adds nothing.
    typeDayThenAdd(today.addDays(3));
    QVERIFY2(running(), "the program ended on a later day's Add");
    typeDayThenAdd(today.addDays(-3));
    QVERIFY2(running(), "the program ended on a past day's Add");

    program.terminate();
    QVERIFY(program.waitForFinished(20000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);

    QVERIFY(TestSupport::openDatabase(ZcDataFolder::databaseFile()));
    ZcTodoManager::instance();
    QList<QDate> days;
    for (const ZcTodo& todo : QDjangoQuerySet<ZcTodo>())
        days << todo.date();
    QCOMPARE(days, QList<QDate>({today.addDays(3)}));
}

QTEST_MAIN(TestTodoTypingX11)
#include "tst_todotyping_x11.moc"
