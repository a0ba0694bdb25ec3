#include "runtimefolder.h"
#include "scriptrunner.h"
#include "smalldisk.h"
#include "zcscriptprocess.h"

#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace ScriptRunner;

class TestScriptRunner : public QObject
{
    Q_OBJECT

    QByteArray m_runtime = qgetenv("XDG_RUNTIME_DIR");

private slots:
    void cleanup()
    {
        setInterpreter(QString());
        QDir folder(scriptFolder());
        for (const QString& name : folder.entryList({"lintwell-*"}, QDir::Files | QDir::System))
            folder.remove(name);
        qputenv("XDG_RUNTIME_DIR", m_runtime);
    }

    void interpreterSetting()
    {
        QCOMPARE(interpreter(), QStringLiteral("/bin/sh"));
        setInterpreter("/usr/bin/env");
        QCOMPARE(interpreter(), QStringLiteral("/usr/bin/env"));
    }

    // Private folder, first free number, exclusive creation, mode 0600.
    void createsPrivateNumberedFiles()
    {
        const QString folder = scriptFolder();
        QVERIFY(!folder.isEmpty());
        QCOMPARE(QFileInfo(folder).permissions() & (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup | QFile::WriteGroup),
                 QFile::Permissions());

        // A link planted under the first name is neither followed nor reused.
        const QString target = QDir::home().filePath("target");
        QVERIFY(QFile::link(target, folder + "/lintwell-1.sh"));

        const ZsScriptFile first = createScriptFile("echo one\r\n");
        const ZsScriptFile second = createScriptFile("");
        QCOMPARE(first.path, folder + "/lintwell-2.sh");
        QCOMPARE(second.path, folder + "/lintwell-3.sh");
        QVERIFY(!QFile::exists(target));

        QFile file(first.path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("echo one\r\n"));
        struct stat st;
        QCOMPARE(::stat(QFile::encodeName(first.path).constData(), &st), 0);
        QCOMPARE(int(st.st_mode & 0777), 0600);
    }

    // Only the file that was created is deleted: a replacement stays.
    void removesOnlyItsOwnFile()
    {
        const ZsScriptFile file = createScriptFile("x");
        QVERIFY(!file.isNull());
        QVERIFY(QFile::remove(file.path));
        QFile replacement(file.path);
        QVERIFY(replacement.open(QIODevice::WriteOnly));
        replacement.close();
        QVERIFY(!removeScriptFile(file));
        QVERIFY(QFile::exists(file.path));

        const ZsScriptFile own = createScriptFile("y");
        QVERIFY(removeScriptFile(own));
        QVERIFY(!QFile::exists(own.path));
        QVERIFY(!removeScriptFile(ZsScriptFile()));
    }

    void scriptRunsWhatWasWritten_data()
    {
        QTest::addColumn<bool>("folderTaken");
        QTest::newRow("its name taken over") << false;
        QTest::newRow("the folder removed and made again by another user") << true;
    }

    // Another user who renames each new file in the folder of the name judged
    // first and puts his text in its place never has it run, and nothing of
    // the user's is made in a folder of his.
    void scriptRunsWhatWasWritten()
    {
        QFETCH(bool, folderTaken);
        QString named = runtimeFolderPath();
        const SmallDisk::Scope temporary(QString::fromLatin1(SmallDisk::Temporary));
        if (folderTaken) {
            SKIP_WITHOUT_SMALL_DISK(); // a /tmp of its own; root for a folder of another user
            QVERIFY(SmallDisk::temporaryFolderWithout(QStringLiteral("quillet-none")));
            // Without a base the folder is one of /tmp, named by the record.
            qunsetenv("XDG_RUNTIME_DIR");
            QVERIFY(!scriptFolder().isEmpty());
            named = runtimeFolderPath();
            QVERIFY2(named.startsWith("/tmp/quillet-"), qPrintable(named));
            // A cleaner of /tmp takes it; he makes one of that name, open to all.
            QVERIFY(QDir(named).removeRecursively());
            const QByteArray his = QFile::encodeName(named);
            QVERIFY(::mkdir(his.constData(), 0777) == 0 && ::chmod(his.constData(), 0777) == 0
                    && ::chown(his.constData(), 65534, 65534) == 0);
        }
        const QString ran = QDir::home().filePath("ran");
        QFile::remove(ran);
        const ZsScriptFile file = createScriptFile("echo mine > \"$HOME/ran\"\n");
        QVERIFY(!file.isNull());
        const QStringList made = QDir(named).entryList({"lintwell-*"}, QDir::Files | QDir::System | QDir::Hidden);
        if (folderTaken) {
            QCOMPARE(made, QStringList());
            // A new private folder of the user's.
            QVERIFY(runtimeFolderPath() != named);
            struct stat st;
            QCOMPARE(::stat(QFile::encodeName(runtimeFolderPath()).constData(), &st), 0);
            QCOMPARE(st.st_uid, ::getuid());
            QCOMPARE(int(st.st_mode & 0777), 0700);
        }
        for (const QString& name : made) {
            QVERIFY(QDir(named).rename(name, name + ".kept"));
            QFile his(named + '/' + name);
            QVERIFY(his.open(QIODevice::WriteOnly) && his.write("echo his > \"$HOME/ran\"\n") > 0);
        }

        ZcScriptProcess process;
        start(&process, file);
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitCode(), 0);
        QFile output(ran);
        QVERIFY(output.open(QIODevice::ReadOnly));
        QCOMPARE(output.readAll(), QByteArray("mine\n"));
        removeScriptFile(file);
    }
};

QTEST_GUILESS_MAIN(TestScriptRunner)
#include "tst_scriptrunner.moc"
