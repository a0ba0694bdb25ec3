/*
 * Runs the clockshot tool as a child process from the build's bin folder and checks what it
 * writes. The same arguments must give byte-identical PNG files with the requested height of 40.
 * The underwater option must change the picture but leave two rows as they are without it. Invalid
 * arguments must end with the expected exit code and write no file. frameArgs builds one fixed
 * command (Default skin, a fixed time, height 40), which each test extends with --option pairs or
 * edits by position; clockshot answers the exit code.
 */
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QtTest>

namespace {

// Runs clockshot with args; its exit code, or -1 when it did not finish.
int clockshot(const QStringList& args)
{
    QProcess process;
    // stderr goes to the test's own stderr, so the tool's complaints show in the log; stdout is
    // never read.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(TestSupport::binDir() + QStringLiteral("/tools/clockshot"), args);
    // A run that passes 30 s or crashes gives -1, which differs from every exit code the tests
    // expect (0, 1 and 2).
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
        return -1;
    return process.exitCode();
}

QStringList frameArgs(const QString& out, const QStringList& options = {})
{
    // The positions matter: refusedCommands_data overwrites index 1 (the skin), 3 (the time) and 5
    // (the height). Adding an argument before -o would shift those indices.
    QStringList args{QStringLiteral("--skin"), QStringLiteral("Default"), QStringLiteral("--time"),
                     QStringLiteral("2024-03-05T13:05:09"), QStringLiteral("--height"), QStringLiteral("40"),
                     QStringLiteral("-o"), out};
    for (const QString& option : options)
        args << QStringLiteral("--option") << option;
    return args;
}

QByteArray bytes(const QString& path)
{
    QFile file(path);
    // A missing or unreadable file gives an empty array, which sameCommandSameBytes rejects before
    // it compares anything.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestClockshot : public QObject
{
    Q_OBJECT

private slots:
    void sameCommandSameBytes_data();
    void sameCommandSameBytes();
    void underwaterShowsTheBackground();
    void refusedCommands_data();
    void refusedCommands();
};

void TestClockshot::sameCommandSameBytes_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::newRow("plain") << QStringList{};
    QTest::newRow("every effect at once")
        << QStringList{"AnimationEffect=5", "BlinkingTimeSeparator=true", "ShowReflection=true",
                       "UnderwaterEffect=true", "Use12HourFormat=true", "Timezone=Far:1", "DateFormat=2"};
}

void TestClockshot::sameCommandSameBytes()
{
    QFETCH(QStringList, options);
    const QString first = QDir::home().filePath(QStringLiteral("first.png"));
    const QString second = QDir::home().filePath(QStringLiteral("second.png"));
    QCOMPARE(clockshot(frameArgs(first, options)), 0);
    QCOMPARE(clockshot(frameArgs(second, options)), 0);
    const QByteArray picture = bytes(first);
    QVERIFY(!picture.isEmpty());
    QCOMPARE(bytes(second), picture);
    QCOMPARE(QImage(first).height(), 40);
}

// The rippled time lies over the skin's background: around the digits the
// picture is the one without the ripple.
void TestClockshot::underwaterShowsTheBackground()
{
    const QString plainFile = QDir::home().filePath(QStringLiteral("plain.png"));
    const QString rippledFile = QDir::home().filePath(QStringLiteral("rippled.png"));
    QCOMPARE(clockshot(frameArgs(plainFile)), 0);
    QCOMPARE(clockshot(frameArgs(rippledFile, {QStringLiteral("UnderwaterEffect=true")})), 0);
    // Both images are converted to one format so that pixel() values compare alike, however each
    // PNG was stored.
    const QImage plain = QImage(plainFile).convertToFormat(QImage::Format_ARGB32);
    const QImage rippled = QImage(rippledFile).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(rippled.size(), plain.size());
    QVERIFY(rippled != plain);

    // The rows above and below the digits keep the background all along.
    for (int y : {5, 34}) {
        // The 10 columns at each edge are left out of the comparison.
        for (int x = 10; x < plain.width() - 10; ++x)
            QVERIFY2(rippled.pixel(x, y) == plain.pixel(x, y), qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
    }
}

void TestClockshot::refusedCommands_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");

    // The name is relative: refusedCommands first changes into the home folder, so the check there
    // finds any file the tool would have written.
    const QString out = QStringLiteral("refused.png");
    QTest::newRow("unknown option") << frameArgs(out, {"Sparkle=true"}) << 2;
    QTest::newRow("not a switch value") << frameArgs(out, {"ShowSeconds=maybe"}) << 2;
    QTest::newRow("effect out of range") << frameArgs(out, {"AnimationEffect=11"}) << 2;
    QTest::newRow("unknown zone") << frameArgs(out, {"Timezone=Nowhere:99999"}) << 2;
    QTest::newRow("vertical without width") << frameArgs(out, {"Orientation=vertical"}) << 2;
    QStringList badTime = frameArgs(out);
    badTime[3] = QStringLiteral("yesterday");
    QTest::newRow("not a time") << badTime << 2;
    QStringList badHeight = frameArgs(out);
    badHeight[5] = QStringLiteral("0");
    QTest::newRow("no height") << badHeight << 2;
    QStringList unknownSkin = frameArgs(out);
    unknownSkin[1] = QStringLiteral("NoSuchSkin");
    // An unknown skin is the only refusal expected to exit with 1; every argument error above
    // exits with 2.
    QTest::newRow("unknown skin") << unknownSkin << 1;
}

void TestClockshot::refusedCommands()
{
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QVERIFY(QDir::setCurrent(QDir::homePath()));
    QCOMPARE(clockshot(args), exitCode);
    QVERIFY(!QFile::exists(QDir::home().filePath(QStringLiteral("refused.png"))));
}

QTEST_GUILESS_MAIN(TestClockshot)
#include "tst_clockshot.moc"
