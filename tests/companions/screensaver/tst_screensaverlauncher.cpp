// Quillet.scr under wine on a private Xvfb, in a fresh wine prefix under HOME.

#include "testsupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

namespace {

// Key holding the "path" value each case writes with reg add. init deletes its parent key, so
// every case starts with no value.
const char kInstallKey[] = "HKCU\\Software\\Varneth Software\\Quillet";
// windowShown anchors this title as "^...$", so only a window with exactly this name counts.
const char kWindowTitle[] = "Screen saver";

// One record of the stand-in renderer: what it saw when it started.
struct RendererRun
{
    // The text after "module=", "folder=" and "command=" in record.txt.
    QString module;
    QString folder;
    QString command;
    // Set only when an "ended" line follows this run's lines.
    bool ended = false;
};

}

// initTestCase makes one Xvfb, wine server and prefix for all cases and copies Quillet.scr to C:\.
// init and cleanup clear the registry key, record files, renderer copies and any running launcher
// between cases.
class TestScreensaverLauncher : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void fullScreen_data();
    void fullScreen();
    void waitsForRenderer();
    void configuration_data();
    void configuration();
    void preview();

private:
    // Runs a helper program with the test environment and merged output. It returns true only for
    // a normal exit with code 0 within the timeout, and passes the output back when asked.
    bool run(const QString& program, const QStringList& arguments, int timeoutMs, QByteArray* output = nullptr);
    bool wine(const QStringList& arguments, int timeoutMs = 30000) { return run("wine", arguments, timeoutMs); }
    // Maps a path relative to C: in wine onto the host file inside the prefix.
    QString driveC(const QString& relative) const { return m_prefix + "/drive_c/" + relative; }
    bool placeRenderer(const QString& relativeFolder);
    void startLauncher(const QStringList& arguments);
    bool windowShown(const char* title);
    QList<RendererRun> rendererRuns() const;

    QProcess m_xvfb;
    // The launcher of the current case, started by startLauncher or by preview and killed in
    // cleanup.
    QProcess m_launcher;
    // The system environment plus DISPLAY, WINEPREFIX, WINEDEBUG and WINEDLLOVERRIDES. Every wine
    // and xdotool call uses it.
    QProcessEnvironment m_environment;
    QString m_prefix;
    // Host path of the renderer binary, from QUILLET_TEST_RENDERER.
    QString m_renderer;
};

bool TestScreensaverLauncher::run(const QString& program, const QStringList& arguments, int timeoutMs,
                                  QByteArray* output)
{
    QProcess process;
    process.setProcessEnvironment(m_environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(timeoutMs)) {
        // After a timeout the process is killed and awaited for up to 5 s before this function
        // returns false.
        process.kill();
        process.waitForFinished(5000);
        qWarning() << program << arguments << "did not finish";
        return false;
    }
    const QByteArray text = process.readAll();
    if (output)
        *output = text;
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

void TestScreensaverLauncher::initTestCase()
{
    const QString scr = TestSupport::binDir() + "/Quillet.scr";
    m_renderer = qEnvironmentVariable("QUILLET_TEST_RENDERER");
    if (!QFile::exists(scr) || !QFile::exists(m_renderer))
        QSKIP("Quillet.scr is not built (no mingw-w64 cross compiler)");
    for (const char* tool : {"wine", "wineserver", "Xvfb", "xdotool"})
        if (QStandardPaths::findExecutable(tool).isEmpty())
            QSKIP(qPrintable(QString("%1 is not installed").arg(tool)));

    // DISPLAY is empty when the Xvfb could not be started.
    const QString display = TestSupport::startXvfb(m_xvfb, "640x480x24").value("DISPLAY");
    QVERIFY(!display.isEmpty());

    m_prefix = QDir::home().filePath("wine");
    m_environment = QProcessEnvironment::systemEnvironment();
    m_environment.insert("DISPLAY", display);
    m_environment.insert("WINEPREFIX", m_prefix);
    m_environment.insert("WINEDEBUG", "-all");
    // No downloads of the .NET and HTML runtimes while the prefix is made.
    m_environment.insert("WINEDLLOVERRIDES", "mscoree,mshtml=");

    // One server for the whole run keeps each wine start short; it ends itself
    // 30 s after its last program, should the test be cut short.
    QVERIFY(QDir().mkpath(m_prefix));
    QVERIFY(run("wineserver", {"-p30"}, 10000));
    QElapsedTimer boot;
    boot.start();
    // wineboot -i creates the fresh prefix. Up to 150 s is allowed for it.
    QVERIFY2(run("wineboot", {"-i"}, 150000), "wineboot did not make the prefix in time");
    qInfo("wine prefix made in %lld ms", boot.elapsed());

    QVERIFY(QDir().mkpath(driveC("cwd")));
    // The launcher is then always started as C:\Quillet.scr, with C:\cwd as its working folder.
    QVERIFY(QFile::copy(scr, driveC("Quillet.scr")));
}

void TestScreensaverLauncher::cleanupTestCase()
{
    // m_prefix is still empty when the test case was skipped early, so there is no server to end.
    if (!m_prefix.isEmpty())
        run("wineserver", {"-k"}, 20000);
    if (m_xvfb.state() != QProcess::NotRunning) {
        m_xvfb.terminate();
        m_xvfb.waitForFinished(5000);
    }
}

void TestScreensaverLauncher::init()
{
    // The result is ignored, since the key is absent before the first case that writes it.
    wine({"reg", "delete", "HKCU\\Software\\Varneth Software", "/f"});
    QFile::remove(driveC("record.txt"));
    QFile::remove(driveC("hold"));
    // preview polls this report's size, so no earlier report may remain.
    QFile::remove(driveC("preview.txt"));
}

void TestScreensaverLauncher::cleanup()
{
    if (m_launcher.state() != QProcess::NotRunning) {
        m_launcher.kill();
        m_launcher.waitForFinished(10000);
    }
    // The next case's window must not be this one's.
    QTRY_VERIFY_WITH_TIMEOUT(!windowShown(kWindowTitle), 10000);
    // "a*" catches the 200-character folder of the path-length cases. C:\cwd is kept, and only its
    // renderer is removed below.
    for (const QString& folder : QDir(driveC("")).entryList({"suite", "Program Files", "empty", "a*"}, QDir::Dirs))
        QDir(driveC(folder)).removeRecursively();
    QFile::remove(driveC("Program.exe"));
    QFile::remove(driveC("cwd/Screensaver.exe"));
}

bool TestScreensaverLauncher::placeRenderer(const QString& relativeFolder)
{
    // An empty folder puts the renderer at C:\Screensaver.exe.
    return QDir().mkpath(driveC(relativeFolder))
           && QFile::copy(m_renderer, driveC(relativeFolder.isEmpty() ? "" : relativeFolder + "/") + "Screensaver.exe");
}

void TestScreensaverLauncher::startLauncher(const QStringList& arguments)
{
    m_launcher.setProcessEnvironment(m_environment);
    m_launcher.setWorkingDirectory(driveC("cwd"));
    m_launcher.setProcessChannelMode(QProcess::ForwardedChannels);
    // The arguments are the switches each case passes after the screen saver's path.
    m_launcher.start("wine", QStringList{"C:\\Quillet.scr"} + arguments);
    QVERIFY(m_launcher.waitForStarted(10000));
}

bool TestScreensaverLauncher::windowShown(const char* title)
{
    QByteArray found;
    // xdotool exits with a non-zero code when no window matches, which makes run return false.
    return run("xdotool", {"search", "--onlyvisible", "--name", QString("^%1$").arg(title)}, 10000, &found)
           && !found.trimmed().isEmpty();
}

QList<RendererRun> TestScreensaverLauncher::rendererRuns() const
{
    QList<RendererRun> runs;
    QFile file(driveC("record.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return runs;
    // Each "module=" line opens a new run. Lines before the first one are skipped, and the others
    // fill in the last run, so two starts of the renderer give two entries.
    for (const QString& line : QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts)) {
        if (line.startsWith("module=")) {
            runs.append(RendererRun());
            runs.last().module = line.mid(7);
        } else if (runs.isEmpty()) {
            continue;
        } else if (line.startsWith("folder=")) {
            runs.last().folder = line.mid(7);
        } else if (line.startsWith("command=")) {
            runs.last().command = line.mid(8);
        } else if (line == "ended") {
            runs.last().ended = true;
        }
    }
    return runs;
}

void TestScreensaverLauncher::fullScreen_data()
{
    QTest::addColumn<QString>("type");  // empty: no key at all
    QTest::addColumn<QString>("value");
    QTest::addColumn<QStringList>("renderers");  // folders under C: holding a renderer
    QTest::addColumn<QString>("started");        // the folder it must start from; empty: nothing starts

    // "C:\" plus 200 characters makes a 203-character folder.
    const QString longFolder = "C:\\" + QString(200, 'a');
    const QStringList inLongFolder{QString(200, 'a')};
    // Every case also has a renderer in the launcher's working folder.
    QTest::newRow("file in folder") << "REG_SZ" << "C:\\suite\\app.exe" << QStringList{"suite"} << "C:\\suite";
    QTest::newRow("folder with backslash") << "REG_SZ" << "C:\\suite\\" << QStringList{"suite"} << "C:\\suite";
    // By its full path: C:\Program.exe, what an unquoted search tries first, is not run.
    QTest::newRow("spaces")
        << "REG_SZ" << "C:\\Program Files\\Quillet Suite\\app.exe" << QStringList{"Program Files/Quillet Suite", ""}
        << "C:\\Program Files\\Quillet Suite";
    // 203 + 1 + 55 = 259 characters, which with its terminator fills a MAX_PATH buffer of 260. The
    // 260-character row below is expected to start nothing.
    QTest::newRow("259 characters") << "REG_SZ" << longFolder + "\\" + QString(55, 'b') << inLongFolder
                                    << longFolder;
    QTest::newRow("260 characters") << "REG_SZ" << longFolder + "\\" + QString(56, 'b') << inLongFolder << "";
    // The value has no folder part. The row expects no start, even though a renderer sits in the
    // launcher's working folder.
    QTest::newRow("no backslash") << "REG_SZ" << "Screensaver.exe" << QStringList{"suite"} << "";
    QTest::newRow("no key") << "" << "" << QStringList{"suite"} << "";
    QTest::newRow("renderer absent") << "REG_SZ" << "C:\\empty\\app.exe" << QStringList{"suite"} << "";
    // "C:\suite\app.exe" as UTF-16 bytes, but not a string value.
    QTest::newRow("binary value") << "REG_BINARY"
                                  << QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(
                                                                        u"C:\\suite\\app.exe"),
                                                                    32)
                                                             .toHex())
                                  << QStringList{"suite"} << "";
}

void TestScreensaverLauncher::fullScreen()
{
    QFETCH(QString, type);
    QFETCH(QString, value);
    QFETCH(QStringList, renderers);
    QFETCH(QString, started);

    // C:\empty is the existing folder without a renderer for the "renderer absent" row.
    QVERIFY(QDir().mkpath(driveC("empty")));
    QVERIFY(placeRenderer("cwd"));
    for (const QString& folder : renderers)
        QVERIFY(folder.isEmpty() ? QFile::copy(m_renderer, driveC("Program.exe")) : placeRenderer(folder));
    if (!type.isEmpty())
        QVERIFY(wine({"reg", "add", kInstallKey, "/v", "path", "/t", type, "/d", value, "/f"}));

    startLauncher({"/s"});
    // The full-screen window shows once the launcher is through with the renderer.
    QTRY_VERIFY_WITH_TIMEOUT(windowShown(kWindowTitle), 30000);

    const QList<RendererRun> runs = rendererRuns();
    // The window is already up, so any renderer run has been recorded by now.
    if (started.isEmpty()) {
        QCOMPARE(runs.size(), 0);
        return;
    }
    QCOMPARE(runs.size(), 1);
    const RendererRun& renderer = runs.first();
    QCOMPARE(renderer.module, started + "\\Screensaver.exe");
    QCOMPARE(renderer.folder, started);
    // No arguments: the command line is the program alone.
    QString command = renderer.command;
    // The command line may quote the program path, so the quotes are stripped before comparing.
    if (command.startsWith('"') && command.endsWith('"'))
        command = command.mid(1, command.size() - 2);
    QCOMPARE(command, renderer.module);
    // The renderer must have finished before the window appears.
    QVERIFY(renderer.ended);
}

void TestScreensaverLauncher::waitsForRenderer()
{
    QVERIFY(placeRenderer("suite"));
    QVERIFY(wine({"reg", "add", kInstallKey, "/v", "path", "/t", "REG_SZ", "/d", "C:\\suite\\app.exe", "/f"}));
    // While C:\hold exists, the renderer keeps running for up to a minute.
    QFile hold(driveC("hold"));
    QVERIFY(hold.open(QIODevice::WriteOnly));
    hold.close();

    startLauncher({"/s"});
    // The renderer has appended its start lines but has not yet ended.
    QTRY_COMPARE_WITH_TIMEOUT(rendererRuns().size(), 1, 30000);
    // While the renderer runs, the launcher is still creating its window.
    QTest::qWait(1500);
    QVERIFY(!windowShown(kWindowTitle));
    QCOMPARE(m_launcher.state(), QProcess::Running);

    // Removing the hold lets the renderer end within about 100 ms, and only then may the window
    // show.
    QVERIFY(QFile::remove(driveC("hold")));
    QTRY_VERIFY_WITH_TIMEOUT(windowShown(kWindowTitle), 30000);
    QVERIFY(rendererRuns().first().ended);
    QCOMPARE(rendererRuns().size(), 1);
}

void TestScreensaverLauncher::configuration_data()
{
    QTest::addColumn<QStringList>("arguments");
    // Each row is expected to end by itself with code 0, showing no window and starting no
    // renderer.
    QTest::newRow("/c") << QStringList{"/c"};
    QTest::newRow("/c:window") << QStringList{"/c:0"};
    QTest::newRow("no arguments") << QStringList();
}

void TestScreensaverLauncher::configuration()
{
    QFETCH(QStringList, arguments);
    QVERIFY(placeRenderer("suite"));
    QVERIFY(wine({"reg", "add", kInstallKey, "/v", "path", "/t", "REG_SZ", "/d", "C:\\suite\\app.exe", "/f"}));

    startLauncher(arguments);
    QVERIFY(m_launcher.waitForFinished(30000));
    QCOMPARE(m_launcher.exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_launcher.exitCode(), 0);
    QVERIFY(!windowShown(kWindowTitle));
    QCOMPARE(rendererRuns().size(), 0);
}

void TestScreensaverLauncher::preview()
{
    // previewhost.exe must sit in the same folder as the renderer binary.
    const QString host = QFileInfo(m_renderer).dir().filePath("previewhost.exe");
    QVERIFY(QFile::exists(host));
    QVERIFY(placeRenderer("suite"));
    QVERIFY(wine({"reg", "add", kInstallKey, "/v", "path", "/t", "REG_SZ", "/d", "C:\\suite\\app.exe", "/f"}));

    // The host starts "Quillet.scr /p <its window>" and reports what it finds.
    m_launcher.setProcessEnvironment(m_environment);
    m_launcher.setProcessChannelMode(QProcess::ForwardedChannels);
    m_launcher.start("wine", {host, "C:\\Quillet.scr"});
    QVERIFY(m_launcher.waitForStarted(10000));
    QFile report(driveC("preview.txt"));
    // QFile::size works on the closed file. The loop polls until the host has written its report.
    QTRY_VERIFY_WITH_TIMEOUT(report.size() > 0, 40000);
    QVERIFY(report.open(QIODevice::ReadOnly));
    // SkipEmptyParts drops the empty piece after the trailing newline.
    const QStringList lines = QString::fromLatin1(report.readAll()).split('\n', Qt::SkipEmptyParts);
    // A child filling the system's preview box, and the picture it stretches into it.
    QCOMPARE(lines, QStringList({"preview=152x112", "child=1", "bitmap=300x300x24"}));
    // The preview starts nothing.
    QCOMPARE(rendererRuns().size(), 0);
}

QTEST_GUILESS_MAIN(TestScreensaverLauncher)
#include "tst_screensaverlauncher.moc"
