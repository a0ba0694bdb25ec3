// The real program with an alarm whose task, or the screen saver's picture,
// names a file on a share that does not answer: once it is waiting on the
// share, SIGTERM still ends the program at once, cleanly.
#include "alarmoptions.h"
#include "alarmtasks.h"
#include "processwait.h"
#include "registeralarmkinds.h"
#include "stuckmount.h"
#include "testsupport.h"
#include "zaalarm.h"
#include "zatask.h"
#include "zcalarminstance.h"
#include "zcalarmmanager.h"
#include "zcdatafolder.h"
#include "zctimesource.h"
#include "zcxmlserializer.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QScopeGuard>
#include <QtCrypto>
#include <QtTest>

#include <memory>

namespace {

// Whether a thread of the process, or of a child of it, waits for the
// share's answer, or for a look at the share made earlier (uninterruptibly,
// or for the folder a look of an earlier run still holds).
bool waitsOnTheShare(qint64 pid)
{
    const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
    for (const QString& task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const auto read = [&](const char* name) {
            QFile file(tasks + '/' + task + '/' + name);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        const QByteArray wchan = read("wchan");
        if (wchan.contains("request_wait_answer") || wchan.contains("walk_component") || wchan.contains("lookup")
            || wchan.contains("fuse_lock_inode"))
            return true;
        for (const QByteArray& child : read("children").split(' ')) {
            if (child.trimmed().toLongLong() > 0 && waitsOnTheShare(child.trimmed().toLongLong()))
                return true;
        }
    }
    return false;
}
}

class TestStuckTask : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        const QString source = QDir::home().filePath("source");
        QVERIFY(QDir().mkpath(source));
        QFile tool(source + "/tool");
        QVERIFY(tool.open(QIODevice::WriteOnly));
        tool.write("#!/bin/sh\n");
        tool.close();
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        QVERIFY(picture.save(source + "/background.png"));
        // A share of its own: the helper answers one request at a time.
        m_pictureMount.reset(new TestSupport::StuckMount(QStringLiteral(STUCKFS_HELPER), source,
                                                         QDir::home().filePath("pictures"), 120));
        m_mount.reset(new TestSupport::StuckMount(QStringLiteral(STUCKFS_HELPER), source,
                                                  QDir::home().filePath("share"), 120));
        if (!m_mount->unavailable().isEmpty())
            QSKIP(qPrintable(m_mount->unavailable()));

        // A first start makes the database; the alarms are written through the engine.
        QProcess first;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QUILLET_QUIT_WHEN_STARTED", "1");
        first.setProcessEnvironment(env);
        first.setWorkingDirectory(TestSupport::binDir());
        first.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        first.start(TestSupport::binDir() + "/QuilletApp", QStringList());
        QVERIFY(first.waitForFinished(30000));
        QCOMPARE(first.exitCode(), 0);
        QVERIFY(ZcXmlSerializer::setUpCipher());
        QVERIFY(TestSupport::openDatabase(ZcDataFolder::databaseFile()));
        registerAlarmKinds(ZcAlarmManager::instance());
        registerAlarmTasks(ZcAlarmManager::instance());
    }
    void cleanupTestCase()
    {
        m_mount.reset();
        m_pictureMount.reset();
        ZcTimeSource::reset();
    }

    // The stored picture is looked at beside the start; every thread of the
    // process is gone within 5 s of SIGTERM.
    void terminateWhileTheScreenSaversPictureWaits()
    {
        {
            ZcXmlSerializer document(QStringLiteral("QuilletScreensaverSettings"));
            document.beginGroup(QStringLiteral("Background"));
            document.setValue(QStringLiteral("CustomImageBackground"), true);
            document.setValue(QStringLiteral("CustomImage"), m_pictureMount->filePath("background.png"));
            QVERIFY(document.save(ZcDataFolder::screensaverFile(), true));
        }
        const auto removeDocument = qScopeGuard([] { QFile::remove(ZcDataFolder::screensaverFile()); });
        QProcess program;
        program.setWorkingDirectory(TestSupport::binDir());
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(TestSupport::binDir() + "/QuilletApp", QStringList());
        QVERIFY(program.waitForStarted());
        const auto end = qScopeGuard([&program] {
            if (program.state() != QProcess::NotRunning) {
                program.kill();
                program.waitForFinished(5000);
            }
        });
        QVERIFY2(TestSupport::waitFor([&] { return waitsOnTheShare(program.processId()); }, 60000),
                 "the picture was never looked at");
        QCOMPARE(program.state(), QProcess::Running);
        const qint64 pid = program.processId();
        program.terminate();
        QVERIFY2(program.waitForFinished(5000), "SIGTERM did not end the program within 5 s");
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        QVERIFY(!QFile::exists(QStringLiteral("/proc/%1/task").arg(pid)));
    }

    void terminateWhileATaskWaits_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name"); // each its own: a look of an earlier row may still wait
        QTest::newRow("script output") << int(ZaTask::ExecuteScriptTask) << "out.log";
        QTest::newRow("program") << int(ZaTask::ExecuteProgramTask) << "tool";
    }
    void terminateWhileATaskWaits()
    {
        QFETCH(int, type);
        QFETCH(QString, name);
        const QString file = m_mount->filePath(name);
        // Due a few seconds after the program's start, by the wall clock.
        const QDateTime now = QDateTime::currentDateTime();
        const QDateTime due = now.addSecs(6).addMSecs(-now.time().msec());
        // This process's own alarm engine never sees it due.
        ZcTimeSource::setFixed(due.addDays(-1));
        ZcAlarmInstance* instance =
            ZcAlarmManager::instance()->createAlarm(QString::fromLatin1(QTest::currentDataTag()), ZaAlarm::OnceAlarm);
        QVERIFY(applyAlarmOptions(instance->alarm(), {{"Date", due.date().toString(Qt::ISODate)},
                                                      {"Time", due.time().toString(Qt::ISODate)}}));
        ZaTask* task = instance->addTask(ZaTask::ZeTaskType(type));
        task->setParameter("SAVEOUTPUT", true);
        task->setParameter("OUTPUTFILE", file);
        task->setParameter("EXECUTABLE", file);
        QVERIFY(instance->save());

        QProcess program;
        program.setWorkingDirectory(TestSupport::binDir());
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(TestSupport::binDir() + "/QuilletApp", QStringList());
        QVERIFY(program.waitForStarted());
        const auto end = qScopeGuard([&program] {
            if (program.state() != QProcess::NotRunning) {
                program.kill();
                program.waitForFinished(5000);
            }
        });
        QVERIFY2(TestSupport::waitFor([&] { return QDateTime::currentDateTime() >= due && waitsOnTheShare(program.processId()); }, 60000),
                 "the task never looked at the share");
        QCOMPARE(program.state(), QProcess::Running);
        program.terminate();
        QVERIFY2(program.waitForFinished(5000), "SIGTERM did not end the program within 5 s");
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
    }

private:
    QCA::Initializer m_crypto;
    std::unique_ptr<TestSupport::StuckMount> m_mount;
    std::unique_ptr<TestSupport::StuckMount> m_pictureMount;
};

QTEST_GUILESS_MAIN(TestStuckTask)
#include "tst_stucktask.moc"
