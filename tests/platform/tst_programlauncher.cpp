#include "programlauncher.h"

#include <QtTest>

using namespace ProgramLauncher;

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

QTEST_GUILESS_MAIN(TestProgramLauncher)
#include "tst_programlauncher.moc"
