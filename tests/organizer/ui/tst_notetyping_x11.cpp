// A new note typed with a real keyboard (xdotool on a private Xvfb) into the
// real program, opened from the taskbar clock's menu: a size typed into the
// editor's size box past its largest (301) keeps what it took (30), Enter
// there hands the typing back to the text and leaves the dialog open, and the
// words typed next are stored at that size. The stored note is read back
// through the note manager once the program has ended.
#include "testsupport.h"
#include "zcdatafolder.h"
#include "zcnote.h"
#include "zcnotemanager.h"
#include "zsnoteentry.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>

#include <functional>
#include <memory>

class TestNoteTypingX11 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void typeSizeThenText();

private:
    QString run(const QString& program, const QStringList& args);
    QStringList windows(const QStringList& search);
    QString dialog();
    bool waitFor(const std::function<bool()>& condition, int ms);
    // Right-clicks the clock at the end of the taskbar strip and picks
    // Add > Add note... with the arrow keys; answers the dialog's window.
    QString openAddNote();

    QProcess m_server;
    QProcess m_windowManager;
    QProcessEnvironment m_env;
    QString m_xdotool;
};

void TestNoteTypingX11::initTestCase()
{
    const QString xvfb = QStandardPaths::findExecutable("Xvfb");
    m_xdotool = QStandardPaths::findExecutable("xdotool");
    if (xvfb.isEmpty() || m_xdotool.isEmpty())
        QSKIP("Xvfb or xdotool missing");
    m_env = TestSupport::startXvfb(m_server);
    QVERIFY(m_env.contains("DISPLAY"));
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

void TestNoteTypingX11::cleanupTestCase()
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

QString TestNoteTypingX11::run(const QString& program, const QStringList& args)
{
    QProcess process;
    process.setProcessEnvironment(m_env);
    process.start(program, args);
    process.waitForFinished(20000);
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

QStringList TestNoteTypingX11::windows(const QStringList& search)
{
    return run(m_xdotool, QStringList{"search", "--onlyvisible"} + search).split('\n', Qt::SkipEmptyParts);
}

QString TestNoteTypingX11::dialog()
{
    return windows({"--name", "^Add note$"}).value(0);
}

bool TestNoteTypingX11::waitFor(const std::function<bool()>& condition, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        if (condition())
            return true;
        QTest::qWait(200);
    }
    return condition();
}

QString TestNoteTypingX11::openAddNote()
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
        // on Add timezone..., then the four alarm kinds, then Add note...
        QTest::qWait(1000);
        run(m_xdotool, {"key", "Up", "Up", "Up", "Up", "Right"});
        const QStringList menu = menus;
        if (!waitFor([&] { return menuShown() && menus.size() > menu.size(); }, 10000))
            continue;
        QTest::qWait(1000);
        run(m_xdotool, {"key", "Down", "Down", "Down", "Down", "Down", "Return"});
        QString id;
        if (!waitFor([&] { return !(id = dialog()).isEmpty(); }, 15000))
            continue;
        // Typing starts once the dialog has the keyboard.
        waitFor([&] { return run(m_xdotool, {"getwindowfocus"}).trimmed() == id; }, 10000);
        return id;
    }
    return QString();
}

void TestNoteTypingX11::typeSizeThenText()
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

    const QString id = openAddNote();
    QVERIFY2(!id.isEmpty(), "no Add note dialog from the clock's menu");
    // The title; Shift+Tab from it goes round to the size box, the last stop
    // of the dialog's chain. xdotool presses Shift for the capitals.
    run(m_xdotool, {"type", "--delay", "50", "Shopping"});
    run(m_xdotool, {"key", "shift+Tab", "ctrl+a"});
    run(m_xdotool, {"type", "--delay", "50", "301"});
    run(m_xdotool, {"key", "Return"});
    // Enter ends the size and no more: the dialog stays.
    QTest::qWait(1000);
    QVERIFY2(running(), "the program ended after Enter in the size box");
    QVERIFY2(dialog() == id, "the dialog closed on Enter in the size box");
    run(m_xdotool, {"type", "--delay", "50", "Big Letters"});
    QTest::qWait(500);
    QVERIFY2(running(), "the program ended while the text was typed");
    QVERIFY2(dialog() == id, "the dialog closed while the text was typed");

    // OK: the first of the two buttons at the bottom right corner.
    static const QRegularExpression geometry("Geometry: (\\d+)x(\\d+)");
    const auto g = geometry.match(run(m_xdotool, {"getwindowgeometry", id}));
    QVERIFY(g.hasMatch());
    const int x = g.captured(1).toInt() - 138;
    const int y = g.captured(2).toInt() - 25;
    run(m_xdotool, {"mousemove", "--window", id, QString::number(x), QString::number(y), "click", "1"});
    waitFor([&] { return program.state() != QProcess::Running || dialog().isEmpty(); }, 15000);
    QVERIFY2(running(), "the program ended on OK");
    QVERIFY2(dialog().isEmpty(), "the dialog stays open after OK");

    program.terminate();
    QVERIFY(program.waitForFinished(20000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);

    QVERIFY(TestSupport::openDatabase(ZcDataFolder::databaseFile()));
    ZcNoteManager* notes = ZcNoteManager::instance();
    QCOMPARE(notes->loadEntries(), 1);
    const ZsNoteEntry* entry = notes->entryAt(0, ZcNoteManager::NoteEntries);
    QVERIFY(entry);
    QCOMPARE(entry->title, QStringLiteral("Shopping"));
    const std::unique_ptr<ZcNote> note(notes->noteByPk(entry->pk));
    QVERIFY(note);
    QTextDocument text;
    text.setHtml(note->text());
    // Only the words: nothing of the size went into the text.
    QCOMPARE(text.toPlainText(), QStringLiteral("Big Letters"));
    for (QTextBlock::iterator it = text.begin().begin(); !it.atEnd(); ++it)
        QCOMPARE(it.fragment().charFormat().fontPointSize(), 30.0);
}

QTEST_MAIN(TestNoteTypingX11)
#include "tst_notetyping_x11.moc"
