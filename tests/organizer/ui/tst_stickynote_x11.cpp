// A pinned note on a real X display: it comes back at its place after the
// program ends and after it is killed. Runs the program from the build's
// program folder in a fresh HOME under a private Xvfb.
#include "testsupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtTest>

#include <functional>

class TestStickyNoteX11 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void pinRestartKillRestart();

private:
    QString run(const QString& program, const QStringList& args, int* exitCode = nullptr);
    QProcess* startProgram();
    void stop(QProcess* program, bool kill);
    // Places (x, y) of visible windows of the note's size.
    QList<QPoint> notePlaces();
    bool waitFor(const std::function<bool()>& condition, int ms);

    QProcess m_server;
    QProcessEnvironment m_env;
    QString m_xdotool;
};

void TestStickyNoteX11::initTestCase()
{
    const QString xvfb = QStandardPaths::findExecutable("Xvfb");
    m_xdotool = QStandardPaths::findExecutable("xdotool");
    if (xvfb.isEmpty() || m_xdotool.isEmpty())
        QSKIP("Xvfb or xdotool missing");
    m_env = TestSupport::startXvfb(m_server);
    QVERIFY(m_env.contains("DISPLAY"));
}

void TestStickyNoteX11::cleanupTestCase()
{
    if (m_server.state() != QProcess::NotRunning) {
        m_server.terminate();
        m_server.waitForFinished(5000);
    }
}

QString TestStickyNoteX11::run(const QString& program, const QStringList& args, int* exitCode)
{
    QProcess process;
    process.setProcessEnvironment(m_env);
    process.setWorkingDirectory(TestSupport::binDir());
    process.start(program, args);
    process.waitForFinished(20000);
    if (exitCode)
        *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

QProcess* TestStickyNoteX11::startProgram()
{
    QProcess* program = new QProcess(this);
    program->setProcessEnvironment(m_env);
    program->setWorkingDirectory(TestSupport::binDir());
    program->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program->start(TestSupport::binDir() + "/QuilletApp", QStringList());
    program->waitForStarted(5000);
    return program;
}

void TestStickyNoteX11::stop(QProcess* program, bool kill)
{
    if (kill)
        program->kill();
    else
        program->terminate();
    program->waitForFinished(20000);
    delete program;
}

bool TestStickyNoteX11::waitFor(const std::function<bool()>& condition, int ms)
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

QList<QPoint> TestStickyNoteX11::notePlaces()
{
    QList<QPoint> places;
    const QStringList ids = run(m_xdotool, {"search", "--onlyvisible", "--class", "QuilletApp|notepinpeer"})
                                .split('\n', Qt::SkipEmptyParts);
    static const QRegularExpression position("Position: (\\d+),(\\d+)");
    static const QRegularExpression geometry("Geometry: (\\d+)x(\\d+)");
    for (const QString& id : ids) {
        const QString text = run(m_xdotool, {"getwindowgeometry", id});
        const auto p = position.match(text);
        const auto g = geometry.match(text);
        if (p.hasMatch() && g.hasMatch() && g.captured(1) == "300" && (g.captured(2) == "318" || g.captured(2) == "278"))
            places << QPoint(p.captured(1).toInt(), p.captured(2).toInt());
    }
    return places;
}

void TestStickyNoteX11::pinRestartKillRestart()
{
    QPoint place(400, 300);
    int exitCode = -1;
    run(QCoreApplication::applicationDirPath() + "/notepinpeer", {"400", "300"}, &exitCode);
    QCOMPARE(exitCode, 0);
    QVERIFY(QFile::exists(QDir::homePath() + "/.Quillet/gadgets-b2180.data"));

    QList<QPoint> seen;
    const auto backAtItsPlace = [&] {
        seen = notePlaces();
        return seen == QList<QPoint>({place});
    };
    const auto describe = [&](const char* when) {
        QStringList places;
        for (const QPoint& p : qAsConst(seen))
            places << QStringLiteral("%1,%2").arg(p.x()).arg(p.y());
        return QStringLiteral("%1; notes seen at: %2").arg(when, places.join(' ')).toLocal8Bit();
    };

    QProcess* program = startProgram();
    QVERIFY2(waitFor(backAtItsPlace, 40000), describe("not back after pinning").constData());
    // Dragged by the mouse to another place, which is kept from then on.
    QTest::qWait(1000);
    run(m_xdotool, {"mousemove", "550", "450", "mousedown", "1", "mousemove", "600", "480", "mousemove", "650",
                    "500", "mouseup", "1"});
    place = QPoint(500, 350);
    QVERIFY2(waitFor(backAtItsPlace, 10000), describe("not dragged").constData());
    stop(program, false);
    QVERIFY(waitFor([&] { return notePlaces().isEmpty(); }, 15000));

    program = startProgram();
    QVERIFY2(waitFor(backAtItsPlace, 40000), describe("not back after Exit").constData());
    stop(program, true);

    program = startProgram();
    QVERIFY2(waitFor(backAtItsPlace, 40000), describe("not back after kill -9").constData());
    // A picture of the desktop for whoever looks, once the fade-in is over.
    QTest::qWait(1500);
    run("/usr/bin/import", {"-window", "root", QDir::homePath() + "/desktop.png"});
    if (qEnvironmentVariableIsSet("QUILLET_KEEP_SCREENSHOT"))
        QFile::copy(QDir::homePath() + "/desktop.png", qEnvironmentVariable("QUILLET_KEEP_SCREENSHOT"));
    stop(program, false);
}

QTEST_MAIN(TestStickyNoteX11)
#include "tst_stickynote_x11.moc"
