#include "programlauncher.h"
#include "smalldisk.h"
#include "stuckmount.h"
#include "zcpathjobs.h"

#include <QtTest>

#include <atomic>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/resource.h>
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

// What a start in a path job was told, after how long, and the folder a
// refusal named.
struct Told
{
    ZcPathJobs::ZeStatus status = ZcPathJobs::Busy;
    int result = -1;
    qint64 afterMsecs = 0;
    QString named;
};

void startInJob(QObject* context, const QString& program, const QString& parameters, QList<Told>* told)
{
    auto result = std::make_shared<int>(-1);
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    const auto tell = [told, result, clock, program](ZcPathJobs::ZeStatus status) {
        told->append(Told{status, *result, clock->elapsed(),
                          status == ZcPathJobs::NotAnswering ? ZcPathJobs::fileSystemOf(program) : QString()});
    };
    const auto status = ZcPathJobs::start(
        program, context,
        [program, parameters, result] {
            ZeTarget target = Missing;
            *result = launchProgram(program, parameters, &target);
        },
        tell);
    if (status != ZcPathJobs::Answered)
        tell(status);
}

// The children of this process's path helper: processes of this program
// whose parent is a child of this one.
int helperChildren()
{
    const QString self = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    QHash<int, int> parents;
    for (const QString& name : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool number = false;
        const int pid = name.toInt(&number);
        if (!number || QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget() != self)
            continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        parents.insert(pid, line.mid(line.lastIndexOf(')') + 2).split(' ').value(1).toInt());
    }
    int children = 0;
    for (auto it = parents.constBegin(); it != parents.constEnd(); ++it)
        children += parents.value(it.value()) == int(::getpid());
    return children;
}

QString describe(const QList<Told>& told)
{
    QStringList lines;
    for (const Told& one : told)
        lines << QStringLiteral("%1 (%2) after %3 ms %4").arg(int(one.status)).arg(one.result).arg(one.afterMsecs).arg(one.named);
    return lines.join('\n');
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

    // Scripts whose interpreter lies on a share that does not answer: their
    // starts wait there, each told within the bound (the first that it did
    // not answer, later ones that this share does not), no more of their
    // children wait than the share's places however often they start, and
    // a local program starts after them. A program that made such a start
    // and ended leaves its lock free.
    void interpreterOnADeadShare()
    {
        const QString source = QDir::home().filePath("interpreters");
        QVERIFY(QDir().mkpath(source));
        QVERIFY(writeProgram(source + "/sh", "#!/bin/sh\nexec /bin/sh \"$@\"\n"));
        const QString dead = QDir::home().filePath("dead");
        TestSupport::StuckMount share(QStringLiteral(STUCKFS_HELPER), source, dead, 60);
        if (!share.unavailable().isEmpty())
            QSKIP(qPrintable(share.unavailable()));
        const QByteArray script = "#!" + QFile::encodeName(share.filePath("sh")) + "\n: > \"$1\"\n";
        const QString stuck = QDir::home().filePath("stuck-tool");
        QVERIFY(writeProgram(stuck, script));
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
        QCOMPARE(program.readLine().trimmed(), QByteArray("-1"));
        program.terminate();
        QVERIFY(program.waitForFinished(10000));
        const int held = ::open(QFile::encodeName(lock).constData(), O_RDWR | O_CLOEXEC);
        QVERIFY(held >= 0);
        const bool free = ::flock(held, LOCK_EX | LOCK_NB) == 0;
        ::close(held);
        QVERIFY2(free, "the program's lock is still held");

        // Here: ten scripts, twice each at once, then all of them again.
        QStringList tools;
        for (int i = 0; i < 10; ++i) {
            tools << QDir::home().filePath(QStringLiteral("tool-%1").arg(i));
            QVERIFY(writeProgram(tools.last(), script));
        }
        QObject context;
        QList<Told> told;
        for (int round = 0; round < 2; ++round) {
            const int before = told.size();
            for (int i = 0; i < 20; ++i)
                startInJob(&context, tools.at(i % 10), QDir::home().filePath("never"), &told);
            QTRY_COMPARE_WITH_TIMEOUT(told.size(), before + 20, 20000);
            QVERIFY2(helperChildren() <= ZcPathJobs::kMaxJobsPerFileSystem, qPrintable(describe(told)));
        }
        for (const Told& one : qAsConst(told)) {
            QVERIFY2(one.status == ZcPathJobs::TimedOut || one.status == ZcPathJobs::NotAnswering, qPrintable(describe(told)));
            QVERIFY2(one.afterMsecs < ZcPathJobs::kDefaultTimeoutMs + 2000, qPrintable(describe(told)));
            if (one.status == ZcPathJobs::NotAnswering)
                QVERIFY2(one.named == dead, qPrintable(describe(told)));
        }
        QFile::remove(QDir::home().filePath("local-ran"));
        startInJob(&context, local, QDir::home().filePath("local-ran"), &told);
        QTRY_COMPARE_WITH_TIMEOUT(told.size(), 41, 5000);
        QCOMPARE(told.last().status, ZcPathJobs::Answered);
        QCOMPARE(told.last().result, int(Started));
        QTRY_VERIFY(QFile::exists(QDir::home().filePath("local-ran")));
        QVERIFY(helperChildren() <= ZcPathJobs::kMaxJobsPerFileSystem);
    }

    // What a started program gets: arguments beyond the child's own request
    // whole (many, or one long), and no descriptor of its own file unless it
    // is a script, whose interpreter reads it through one.
    void whatAProgramGets()
    {
        QTemporaryDir dir;
        const QString counted = dir.filePath("counted");
        QVERIFY(writeProgram(dir.filePath("count"),
                             "#!/bin/sh\nprintf '%s %s\\n' \"$#\" \"${#1}\" > '" + QFile::encodeName(counted) + "'\n"));
        QString parameters = QString(40000, QLatin1Char('x'));
        for (int i = 0; i < 300; ++i)
            parameters += QStringLiteral(" a%1").arg(i);
        ZeTarget target = Missing;
        int error = -1;
        QCOMPARE(launchProgram(dir.filePath("count"), parameters, &target, nullptr, &error), int(Started));
        QCOMPARE(error, 0);
        QTRY_VERIFY(QFileInfo(counted).size() > 0);
        QFile count(counted);
        QVERIFY(count.open(QIODevice::ReadOnly));
        QCOMPARE(count.readAll().trimmed(), QByteArray("301 40000"));

        // The shell itself, a program file, lists what it holds.
        const QString shell = QFileInfo(QStringLiteral("/bin/sh")).canonicalFilePath();
        const QString listed = dir.filePath("listed");
        QCOMPARE(launchProgram(QStringLiteral("/bin/sh"), QStringLiteral("-c \"ls -l /proc/$$/fd/ > '%1'\"").arg(listed),
                               &target),
                 int(Started));
        QTRY_VERIFY(QFileInfo(listed).size() > 0);
        QFile held(listed);
        QVERIFY(held.open(QIODevice::ReadOnly));
        const QString descriptors = QString::fromLocal8Bit(held.readAll());
        QVERIFY2(!descriptors.contains("-> " + shell + '\n'), qPrintable(descriptors));
    }

    // An executable file where nothing may run is refused and told, never
    // handed to the document opener.
    void programWhereNothingRuns()
    {
        if (!SmallDisk::unavailable().isEmpty())
            QSKIP(qPrintable(SmallDisk::unavailable()));
        const QString folder = QDir::home().filePath("noexec");
        QVERIFY(QDir().mkpath(folder));
        const QString tool = folder + "/tool";
        QVERIFY(writeProgram(tool, "#!/bin/sh\n: > \"$1\"\n"));
        SmallDisk::Scope scope(folder);
        QVERIFY(SmallDisk::noExec(folder));
        int opened = 0;
        setOpener([&opened](const QString&) { return ++opened > 0; });
        ZeTarget target = Missing;
        int error = 0;
        QCOMPARE(launchProgram(tool, QDir::home().filePath("ran"), &target, nullptr, &error), int(ErrorAccessDenied));
        QCOMPARE(target, Program);
        QCOMPARE(error, EACCES);
        QCOMPARE(openFile(tool, QString(), ShowNormal), int(ErrorAccessDenied));
        QCOMPARE(opened, 0);
        QVERIFY(!QFile::exists(QDir::home().filePath("ran")));
    }

    // A start that could not be asked of a child is told as failed, never
    // taken for a missing file that nobody is told of.
    void noChildToStart()
    {
        QTemporaryDir dir;
        const QString tool = dir.filePath("tool");
        QVERIFY(writeProgram(tool, "#!/bin/sh\n: > \"$1\"\n"));
        const QString ran = dir.filePath("ran");
        struct rlimit kept = {};
        QVERIFY(::getrlimit(RLIMIT_NOFILE, &kept) == 0);
        // One descriptor left: its argument list takes it, the child's
        // channel finds none.
        int highest = 0;
        for (const QFileInfo& fd : QDir(QStringLiteral("/proc/self/fd")).entryInfoList(QDir::NoDotAndDotDot | QDir::System))
            highest = qMax(highest, fd.fileName().toInt());
        struct rlimit few = kept;
        few.rlim_cur = rlim_t(highest + 64);
        QVERIFY(::setrlimit(RLIMIT_NOFILE, &few) == 0);
        std::vector<int> taken;
        for (int fd; (fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;)
            taken.push_back(fd);
        ::close(taken.back());
        taken.pop_back();
        ZeTarget target = Program;
        int error = 0;
        const int result = launchProgram(tool, ran, &target, nullptr, &error);
        for (const int fd : taken)
            ::close(fd);
        QVERIFY(::setrlimit(RLIMIT_NOFILE, &kept) == 0);
        QCOMPARE(result, int(ErrorFileNotFound));
        QCOMPARE(target, Missing);
        QVERIFY2(error != 0, "a start that made no child is told");
        QVERIFY(!QFile::exists(ran));
        // With descriptors again it starts.
        error = 0;
        QCOMPARE(launchProgram(tool, ran, &target, nullptr, &error), int(Started));
        QCOMPARE(error, 0);
        QTRY_VERIFY(QFile::exists(ran));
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
