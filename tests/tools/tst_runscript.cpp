// tools/run.sh as `make run` calls it, with the program's folder: the
// program starts in that folder, and the folder is not one of its arguments.
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class TestRunScript : public QObject
{
    Q_OBJECT
private slots:
    void programStartsInItsFolderWithoutArguments();
};

void TestRunScript::programStartsInItsFolderWithoutArguments()
{
    QTemporaryDir bin;
    QVERIFY(bin.isValid());
    // A stand-in for the program that writes down where and with what it ran.
    QFile program(bin.filePath("QuilletApp"));
    QVERIFY(program.open(QIODevice::WriteOnly));
    program.write("#!/bin/sh\nprintf '%s\\n' \"$PWD\" \"$#\" \"$@\" > report\n");
    program.close();
    QVERIFY(program.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", ":0"); // a display is there: no private one is started
    run.setProcessEnvironment(env);
    run.start("bash", {TestSupport::sourceDir() + "/tools/run.sh", bin.path()});
    QVERIFY(run.waitForFinished(30000));
    QCOMPARE(run.exitCode(), 0);

    QFile report(bin.filePath("report"));
    QVERIFY(report.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromLocal8Bit(report.readAll()).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines, QStringList({QDir(bin.path()).canonicalPath(), "0"}));
}

QTEST_GUILESS_MAIN(TestRunScript)
#include "tst_runscript.moc"
