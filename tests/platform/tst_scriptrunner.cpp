#include "scriptrunner.h"

#include <QtTest>

#include <sys/stat.h>

using namespace ScriptRunner;

class TestScriptRunner : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        setInterpreter(QString());
        QDir folder(scriptFolder());
        for (const QString& name : folder.entryList({"lintwell-*"}, QDir::Files | QDir::System))
            folder.remove(name);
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
};

QTEST_GUILESS_MAIN(TestScriptRunner)
#include "tst_scriptrunner.moc"
