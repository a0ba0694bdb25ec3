#include "programlauncher.h"
#include "stuckmount.h"
#include "zcpathjobs.h"

#include <QtTest>

#include <atomic>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace ProgramLauncher;

namespace {

bool writeProgram(const QString& path, const QByteArray& text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size()
        && file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther
                               | QFile::ExeOther);
}

// launchProgram in a path job, as a program task runs it; its result by
// its parameters, or -1 when the job did not answer.
using Results = QMap<QString, int>;
void launchInJob(QObject* context, const QString& program, const QString& parameters, Results* results)
{
    auto result = std::make_shared<int>(-1);
    const auto status = ZcPathJobs::start(
        program, context,
        [program, parameters, result] {
            ZeTarget target = Missing;
            *result = launchProgram(program, parameters, &target);
        },
        [results, result, parameters](ZcPathJobs::ZeStatus status) {
            results->insert(parameters, status == ZcPathJobs::Answered ? *result : -1);
        });
    if (status != ZcPathJobs::Answered)
        results->insert(parameters, -1);
}

}

class TestProgramLauncher : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        setStarter(ZsStarter());
        setOpener(ZsOpener());
    }

    void splitting_data()
    {
        QTest::addColumn<QString>("parameters");
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("empty") << "" << QStringList();
        QTest::newRow("blanks") << "  a   b\tc " << QStringList{"a", "b", "c"};
        QTest::newRow("quoted blank") << "\"a b\" c" << QStringList{"a b", "c"};
        QTest::newRow("escaped quote") << "say \\\"hi\\\"" << QStringList{"say", "\"hi\""};
        QTest::newRow("empty quotes") << "\"\" x" << QStringList{"", "x"};
        QTest::newRow("shell text stays text") << "; rm -rf $HOME `id` |" << QStringList{";", "rm", "-rf", "$HOME", "`id`", "|"};
    }
    void splitting()
    {
        QFETCH(QString, parameters);
        QFETCH(QStringList, arguments);
        QCOMPARE(splitParameters(parameters), arguments);
    }

    void results()
    {
        QTemporaryDir dir;
        const QString document = dir.filePath("notes.txt");
        QFile(document).open(QIODevice::WriteOnly);
        QStringList opened;
        setOpener([&](const QString& path) {
            opened << path;
            return true;
        });
        QCOMPARE(openFile(dir.filePath("missing"), QString(), ShowNormal), int(ErrorFileNotFound));
        QCOMPARE(openFile(QString(), QString(), ShowNormal), int(ErrorFileNotFound));
        QCOMPARE(openFile(document, QString(), 3), int(ErrorBadFormat));
        QVERIFY(opened.isEmpty());
        QVERIFY(openFile(document, QString(), ShowMaximized) > 32);
        QCOMPARE(opened, QStringList{document});
        setOpener([](const QString&) { return false; });
        QCOMPARE(openFile(document, QString(), ShowNormal), int(ErrorNoAssociation));
    }

    // A document goes to its opener by the name its look reached: the file
    // checked is the file opened, whatever a link and ".." make of the name.
    void documentByTheNameReached_data()
    {
        QTest::addColumn<QString>("named");
        QTest::newRow("a link, then ..") << "lk/../note.txt";
        QTest::newRow("a link as last name") << "last";
    }
    void documentByTheNameReached()
    {
        QFETCH(QString, named);
        QTemporaryDir dir;
        QVERIFY(QDir().mkpath(dir.filePath("docs/deeper")));
        for (const QString& name : {QStringLiteral("note.txt"), QStringLiteral("docs/note.txt")}) {
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QVERIFY(QFile::link(dir.filePath("docs/deeper"), dir.filePath("lk")));
        QVERIFY(QFile::link(dir.filePath("docs/note.txt"), dir.filePath("last")));
        QStringList opened;
        setOpener([&](const QString& path) {
            opened << path;
            return true;
        });
        QVERIFY(openFile(dir.filePath(named), QString(), ShowNormal) > 32);
        QCOMPARE(opened, QStringList{QFileInfo(dir.filePath("docs/note.txt")).canonicalFilePath()});
    }

    // A program named through a folder link that keeps changing between the
    // user's folder and one open to all holding another user's program: only
    // the user's own starts, or none.
    void linkSwappedWhileStarting()
    {
        QTemporaryDir dir;
        const QString own = dir.filePath("own");
        const QString open = dir.filePath("open");
        QVERIFY(QDir().mkpath(own) && QDir().mkpath(open));
        QVERIFY(::chmod(QFile::encodeName(open).constData(), 0777) == 0);
        QVERIFY(writeProgram(own + "/tool", "#!/bin/sh\n: > \"$1.own\"\n"));
        QVERIFY(writeProgram(open + "/tool", "#!/bin/sh\n: > \"$1.other\"\n"));
        if (::chown(QFile::encodeName(open + "/tool").constData(), 65534, 65534) != 0)
            QSKIP("another user's file cannot be made here");
        const QByteArray bin = QFile::encodeName(dir.filePath("bin"));
        const QByteArray swapped = QFile::encodeName(dir.filePath("bin.new"));
        QVERIFY(::symlink(QFile::encodeName(own).constData(), bin.constData()) == 0);
        std::atomic<bool> flipping{true};
        std::thread flipper([&] {
            for (int i = 0; flipping; ++i) {
                ::unlink(swapped.constData());
                if (::symlink(QFile::encodeName(i % 2 ? own : open).constData(), swapped.constData()) == 0)
                    ::rename(swapped.constData(), bin.constData());
                ::usleep(1000);
            }
        });
        QObject context;
        Results results;
        for (int i = 0; i < 30; ++i)
            launchInJob(&context, dir.filePath("bin/tool"), dir.filePath(QStringLiteral("ran-%1").arg(i)), &results);
        QTRY_COMPARE_WITH_TIMEOUT(results.size(), 30, 60000);
        flipping = false;
        flipper.join();
        QTest::qWait(500); // the programs started end
        for (int i = 0; i < 30; ++i) {
            const QString ran = dir.filePath(QStringLiteral("ran-%1").arg(i));
            QVERIFY2(!QFile::exists(ran + ".other"), qPrintable(QStringLiteral("start %1 ran the other's program").arg(i)));
            if (results.value(ran) == Started)
                QTRY_VERIFY(QFile::exists(ran + ".own"));
        }
    }

    // A program whose interpreter lies on a share that does not answer: its
    // start is told as one that did not finish, a local program afterwards
    // starts, and once the program that started it ended, nothing of it is
    // held (its lock can be taken).
    void interpreterOnADeadShare()
    {
        const QString source = QDir::home().filePath("interpreters");
        QVERIFY(QDir().mkpath(source));
        QVERIFY(writeProgram(source + "/sh", "#!/bin/sh\nexec /bin/sh \"$@\"\n"));
        TestSupport::StuckMount share(QStringLiteral(STUCKFS_HELPER), source, QDir::home().filePath("dead"), 60);
        if (!share.unavailable().isEmpty())
            QSKIP(qPrintable(share.unavailable()));
        const QString stuck = QDir::home().filePath("stuck-tool");
        QVERIFY(writeProgram(stuck, "#!" + QFile::encodeName(share.filePath("sh")) + "\n: > \"$1\"\n"));
        const QString local = QDir::home().filePath("local-tool");
        QVERIFY(writeProgram(local, "#!/bin/sh\n: > \"$1\"\n"));
        const QString lock = QDir::home().filePath("held.lock");

        // A program holding a lock starts it, then is ended.
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("LAUNCHER_HOLDER", stuck + '\n' + lock);
        program.setProcessEnvironment(env);
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.start(QCoreApplication::applicationFilePath(), QStringList());
        QVERIFY(program.waitForReadyRead(30000));
        QCOMPARE(program.readLine().trimmed(), QByteArray::number(StartNotFinished));
        program.terminate();
        QVERIFY(program.waitForFinished(10000));
        const int held = ::open(QFile::encodeName(lock).constData(), O_RDWR | O_CLOEXEC);
        QVERIFY(held >= 0);
        const bool free = ::flock(held, LOCK_EX | LOCK_NB) == 0;
        ::close(held);
        QVERIFY2(free, "the program's lock is still held");

        // Here: the stuck start charged no file system that answers.
        QObject context;
        Results results;
        launchInJob(&context, stuck, QDir::home().filePath("never"), &results);
        QTRY_COMPARE_WITH_TIMEOUT(results.size(), 1, 20000);
        QCOMPARE(results.first(), int(StartNotFinished));
        launchInJob(&context, local, QDir::home().filePath("local-ran"), &results);
        QTRY_COMPARE_WITH_TIMEOUT(results.size(), 2, 20000);
        QCOMPARE(results.value(QDir::home().filePath("local-ran")), int(Started));
        QTRY_VERIFY(QFile::exists(QDir::home().filePath("local-ran")));
    }

    // A real start: every argument arrives exactly, nothing is run by a shell.
    void startsWithoutShell()
    {
        QTemporaryDir dir;
        const QString program = dir.filePath("echoargs");
        const QString marker = dir.filePath("injected");
        QFile script(program);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + QFile::encodeName(program)
                     + ".out'\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        const QString parameters = QStringLiteral("\"two words\" ; touch %1 $(touch %1)").arg(marker);
        QVERIFY(openFile(program, parameters, ShowMinimized) > 32);
        QTRY_VERIFY(QFileInfo(program + ".out").size() > 0);
        QFile result(program + ".out");
        QVERIFY(result.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(result.readAll()).split('\n', Qt::SkipEmptyParts),
                 (QStringList{"two words", ";", "touch", marker, QStringLiteral("$(touch"), marker + ")"}));
        QVERIFY(!QFile::exists(marker));
    }
};

// The program of interpreterOnADeadShare: holds a lock, starts a program in
// a path job, says what came of it and waits to be ended.
static int runHolder(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList given = qEnvironmentVariable("LAUNCHER_HOLDER").split('\n');
    const int lock = ::open(QFile::encodeName(given.value(1)).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lock < 0 || ::flock(lock, LOCK_EX) != 0)
        return 2;
    Results results;
    launchInJob(&app, given.value(0), QDir::home().filePath("never"), &results);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (results.isEmpty())
            return;
        poll.stop();
        std::printf("%d\n", results.first());
        std::fflush(stdout);
    });
    poll.start(50);
    return app.exec();
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsSet("LAUNCHER_HOLDER"))
        return runHolder(argc, argv);
    QCoreApplication app(argc, argv);
    TestProgramLauncher test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_programlauncher.moc"
