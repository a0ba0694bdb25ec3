#include "alarmoptions.h"
#include "alarmtasks.h"
#include "alarmtasksui.h"
#include "pathhelpers.h"
#include "peerio.h"
#include "programfolder.h"
#include "programlauncher.h"
#include "refusedruntime.h"
#include "registeralarmkinds.h"
#include "smalldisk.h"
#include "scriptrunner.h"
#include "stuckmount.h"
#include "testsupport.h"
#include "watchedfifo.h"
#include "zaalarm.h"
#include "zatask.h"
#include "zcalarminstance.h"
#include "zcalarmmanager.h"
#include "zcaudiooutput.h"
#include "zccuckoo.h"
#include "zcmediaobject.h"
#include "zcmessagedialog.h"
#include "zcpathjobs.h"
#include "zcphononsoundplayer.h"
#include "zcprogrameditdialog.h"
#include "zcsoundmodule.h"
#include "zctimesource.h"

#include <QLabel>
#include <QPointer>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QtCrypto>
#include <QtTest>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include <dirent.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

// The sound copies in the runtime folder of this test.
QString copyFolder()
{
    return QDir(qEnvironmentVariable("XDG_RUNTIME_DIR")).filePath("quillet");
}

QStringList copiesIn(const QString& folder)
{
    return QDir(folder).entryList({"sound-*"}, QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

int threadCount()
{
    return QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
}

// A WAV file of silence of about `bytes` (8 kHz, 8 bits, mono).
bool writeSilence(const QString& path, qint64 bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const quint32 data = quint32(bytes - 44);
    QByteArray header;
    QDataStream out(&header, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(data + 36);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << quint32(8000) << quint32(8000) << quint16(1) << quint16(8);
    out.writeRawData("data", 4);
    out << data;
    file.write(header);
    const QByteArray silence(1024 * 1024, char(0x80));
    for (qint64 left = data; left > 0; left -= silence.size())
        file.write(silence.constData(), qMin<qint64>(left, silence.size()));
    return file.flush();
}

// What a link of /proc names ("pipe:[...]").
QString linkOf(const QString& path)
{
    char target[4096];
    const ssize_t size = ::readlink(QFile::encodeName(path).constData(), target, sizeof target);
    return size > 0 ? QString::fromLocal8Bit(target, int(size)) : QString();
}

// The processes other than this one with a descriptor of `file` (as
// /proc names it: "pipe:[...]").
QStringList holdersOf(const QString& file)
{
    // Names only: a look through a descriptor's link could wait on a share.
    const auto names = [](const QByteArray& folder) {
        QStringList found;
        if (DIR* dir = ::opendir(folder.constData())) {
            while (const struct dirent* entry = ::readdir(dir))
                found << QString::fromLatin1(entry->d_name);
            ::closedir(dir);
        }
        return found;
    };
    QStringList holders;
    const QString me = QString::number(QCoreApplication::applicationPid());
    for (const QString& pid : names("/proc")) {
        if (pid == me || pid.toLongLong() <= 0)
            continue;
        const QString fds = "/proc/" + pid + "/fd";
        for (const QString& fd : names(QFile::encodeName(fds))) {
            if (linkOf(fds + '/' + fd) == file)
                holders << pid;
        }
    }
    holders.removeDuplicates();
    return holders;
}

// Bytes taken on the file system of `folder`.
qint64 usedBytes(const QString& folder)
{
    struct statvfs st;
    if (::statvfs(QFile::encodeName(folder).constData(), &st) != 0)
        return -1;
    return qint64(st.f_blocks - st.f_bfree) * qint64(st.f_frsize);
}

// A run of the sound player (tests/alarms/ui/soundpeer.cpp) playing `file`
// until its stdin closes; true once it says it plays.
bool startPlaying(QProcess* peer, const QString& file)
{
    peer->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    peer->start(QCoreApplication::applicationDirPath() + "/soundpeer", {file});
    QByteArray said;
    while (peer->waitForReadyRead(20000)) {
        said += peer->readAll();
        if (said.contains('\n'))
            break;
    }
    if (said != "playing\n")
        qWarning("the sound peer said \"%s\"", said.constData());
    return said == "playing\n";
}

// Players that count their ends in *ends until the guard goes.
auto countingPlayers(int* ends)
{
    ZaSoundPlayer::setFactory([ends] {
        auto* player = new ZcPhononSoundPlayer();
        QObject::connect(player, &ZaSoundPlayer::finished, [ends] { ++*ends; });
        return player;
    });
    return qScopeGuard([] { ZaSoundPlayer::setFactory([] { return new ZcPhononSoundPlayer(); }); });
}

}

// A fired alarm whose files cannot be used, through the tick, the task runner,
// the Phonon player and the message box: a sound that cannot be played holds
// neither the tick nor the alarm's other task, and is told once with the file
// and the reason; a picture on a mount that does not answer holds back
// neither the message box nor the popup's text. A sound's private copy lives
// only while it plays, and no run leaves one for long; firings on a share
// that went away keep the threads bounded and the end of a run free. A
// script's output file and a program that cannot be used, or do not answer,
// fail the task, told once, and the tick goes on.
class TestTaskFilesRoad : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(TestSupport::openDatabase(QStringLiteral("alarms.data")));
        ProgramFolder::setPath(TestSupport::binDir());
        QVERIFY(ZcSoundModule::instance());
        ZaSoundPlayer::setFactory([] { return new ZcPhononSoundPlayer(); });
        m_manager = ZcAlarmManager::instance();
        registerAlarmKinds(m_manager);
        registerAlarmTasks(m_manager);
        registerAlarmTaskUi();
        m_manager->setNotifier([this](const QString& title, const QString& text, const QIcon&, const QColor&, bool,
                                      bool) { m_told << title + " / " + text; });
        // A share that stopped answering: every look-up and open waits kStuckSeconds.
        const QString source = QDir::home().filePath("source");
        QVERIFY(QDir().mkpath(source));
        QVERIFY(QFile::copy(TestSupport::binDir() + "/Rings/Reminder.mp3", source + "/ring.mp3"));
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        QVERIFY(picture.save(source + "/picture.png"));
        QFile tool(source + "/tool");
        QVERIFY(tool.open(QIODevice::WriteOnly));
        tool.write("#!/bin/sh\n");
        tool.close();
        QVERIFY(tool.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                    | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
        QFile kept(source + "/kept.log");
        QVERIFY(kept.open(QIODevice::WriteOnly));
        kept.write("their own words\n");
        kept.close();
        // A share that stays away for the whole test.
        m_deadMount.reset(new TestSupport::StuckMount(QStringLiteral(STUCKFS_HELPER), source,
                                                      QDir::home().filePath("dead"), kDeadSeconds));
        QVERIFY(QDir().mkpath(QDir::home().filePath("local")));
        QVERIFY(QFile::copy(source + "/ring.mp3", QDir::home().filePath("local/ring.mp3")));
        QVERIFY(QFile::copy(source + "/tool", QDir::home().filePath("local/tool")));
        // A large sound of its own, for shares that read slowly or not at all.
        const QString large = QDir::home().filePath("large");
        QVERIFY(QDir().mkpath(large));
        QVERIFY(writeSilence(large + "/large.wav", kLargeBytes));
    }
    void cleanupTestCase()
    {
        ProgramLauncher::setStarter(ProgramLauncher::ZsStarter());
        ProgramLauncher::setOpener(ProgramLauncher::ZsOpener());
        m_mount.reset();
        m_deadMount.reset();
        ZaSoundPlayer::setFactory(nullptr);
        ZcTimeSource::reset();
    }

    void soundThatCannotPlay_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("reason");
        QTest::newRow("on a mount that does not answer")
            << "share/ring.mp3" << "Its file did not answer within 5 seconds.";
        QTest::newRow("FIFO") << "fifo.mp3" << "It is missing or is not a regular file.";
        QTest::newRow("a link to itself") << "loop.mp3" << "Its path is a loop of symbolic links.";
        QTest::newRow("not a sound") << "notes.mp3"
                                     << "It did not start within 5 seconds: it may not be a sound, or no sound "
                                        "output is there.";
        // Its copy finds the runtime folder full: the file itself is fine.
        QTest::newRow("copy cannot be written")
            << "local/ring.mp3"
            << "Its copy to play could not be written in %1: that folder is full or cannot be written.";
    }
    void soundThatCannotPlay()
    {
        QFETCH(QString, where);
        QFETCH(QString, reason);
        QString file = QDir::home().filePath(where);
        std::unique_ptr<TestSupport::WatchedFifo> fifo;
        if (where.startsWith("share/")) {
            if (!freshShare().isEmpty())
                QSKIP(qPrintable(m_mount->unavailable()));
            file = m_mount->filePath(where.mid(6));
        }
        if (where == "fifo.mp3") {
            fifo.reset(new TestSupport::WatchedFifo(file));
            QVERIFY(fifo->isMade());
        } else if (where == "notes.mp3") {
            QFile notes(file);
            QVERIFY(notes.open(QIODevice::WriteOnly));
            notes.write(QByteArray("Shopping: milk, bread\n").repeated(200));
        } else if (where == "loop.mp3") {
            QVERIFY(QFile::link(file, file));
        }
        // A runtime folder of its own on a small disk, full.
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        const auto restoreRuntime = qScopeGuard([&] { qputenv("XDG_RUNTIME_DIR", runtime); });
        std::unique_ptr<SmallDisk::Scope> disk;
        if (QTest::currentDataTag() == QLatin1String("copy cannot be written")) {
            SKIP_WITHOUT_SMALL_DISK();
            const QString base = QDir::home().filePath("fullruntime");
            const QString folder = base + "/quillet";
            QVERIFY(QDir().mkpath(base));
            QVERIFY(QFile::setPermissions(base, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
            disk.reset(new SmallDisk::Scope(folder));
            QVERIFY(SmallDisk::mount(folder, 256 * 1024));
            QVERIFY(SmallDisk::fill(folder));
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(base));
            reason = reason.arg(folder);
        }
        m_told.clear();

        const QDateTime due(QDate(2024, 4, 20), QTime(12, 0, 2));
        ZcTimeSource::setFixed(due.addSecs(-2));
        m_manager->on_alarmTimer_timeout();
        const QString name = QString::fromLatin1(QTest::currentDataTag());
        ZcAlarmInstance* instance = m_manager->createAlarm(name, ZaAlarm::OnceAlarm);
        QVERIFY(applyAlarmOptions(instance->alarm(), {{"Date", due.date().toString(Qt::ISODate)},
                                                      {"Time", due.time().toString(Qt::ISODate)},
                                                      {"AutoDelete", "true"}}));
        ZaTask* sound = instance->addTask(ZaTask::PlaySoundTask);
        sound->setParameter("TYPE", "custom");
        sound->setParameter("CUSTOM", file);
        sound->setParameter("LOOP", "3");
        fireBesideAPopup(instance, due, kStuckSeconds * 1000 / 2,
                         "Can't play sound / The alarm's sound " + file + " cannot be played.\n" + reason);
        if (QTest::currentTestFailed())
            return;
        if (fifo)
            QVERIFY2(!fifo->wasOpened(), "the FIFO was opened");
        ZcTimeSource::reset();
    }

    // A sound's copy lives only while it plays, one for every player of
    // the same file; none is left once the plays ended, though the alarms
    // and their players stay.
    void soundCopiesLiveWhilePlaying_data()
    {
        QTest::addColumn<int>("alarms");
        QTest::addColumn<int>("loop");
        QTest::newRow("one alarm, its sound twice") << 1 << 2;
        QTest::newRow("three alarms of one sound") << 3 << 1;
    }
    void soundCopiesLiveWhilePlaying()
    {
        QFETCH(int, alarms);
        QFETCH(int, loop);
        const QString file = QDir::home().filePath("local/ring.mp3");
        int ends = 0;
        const auto restoreFactory = countingPlayers(&ends);
        m_told.clear();
        const QDateTime due(QDate(2024, 4, 22), QTime(12, 0, 2).addSecs(60 * alarms));
        ZcTimeSource::setFixed(due.addSecs(-2));
        m_manager->on_alarmTimer_timeout();
        QList<QPointer<ZcAlarmInstance>> made;
        for (int i = 0; i < alarms; ++i) {
            made << soundAlarm(QStringLiteral("copies %1 %2").arg(alarms).arg(i), due, file, loop, false);
            QVERIFY(made.last());
        }
        // The folder as the sounds play.
        int most = 0;
        QTimer sampler;
        connect(&sampler, &QTimer::timeout, [&most] { most = qMax(most, copiesIn(copyFolder()).size()); });
        sampler.start(5);
        ZcTimeSource::setFixed(due.addMSecs(300));
        m_manager->on_alarmTimer_timeout();
        QTRY_COMPARE_WITH_TIMEOUT(ends, alarms * loop, 60000);
        sampler.stop();
        QCOMPARE(m_told, QStringList());
        QCOMPARE(most, 1);
        QCOMPARE(copiesIn(copyFolder()), QStringList());
        for (const QPointer<ZcAlarmInstance>& instance : qAsConst(made)) {
            QVERIFY(instance);
            m_manager->removeAlarm(instance);
        }
        ZcTimeSource::reset();
    }

    // A run that ends cleanly takes its copies with it; one that is killed
    // leaves them, and the program's next start removes them, but neither
    // those of a run that still plays nor another user's file.
    void copiesOfEarlierRuns()
    {
        const QString file = QDir::home().filePath("local/ring.mp3");
        const QString folder = copyFolder();
        QVERIFY(QDir().mkpath(folder));
        const QString foreign = folder + "/sound-Others";
        {
            QFile other(foreign);
            QVERIFY(other.open(QIODevice::WriteOnly));
            other.write("another user's");
        }
        QCOMPARE(::chown(QFile::encodeName(foreign).constData(), 65534, 65534), 0);
        const QStringList before = copiesIn(folder);
        QVERIFY(before.contains("sound-Others"));
        const auto added = [&] {
            QStringList now = copiesIn(folder);
            for (const QString& name : before)
                now.removeOne(name);
            return now;
        };

        QProcess clean;
        QVERIFY(startPlaying(&clean, file));
        QCOMPARE(added().size(), 1);
        QCOMPARE(::kill(pid_t(clean.processId()), SIGTERM), 0);
        QVERIFY(clean.waitForFinished(30000));
        QCOMPARE(clean.exitCode(), 0);
        QCOMPARE(added(), QStringList());

        QProcess killed;
        QVERIFY(startPlaying(&killed, file));
        const QStringList left = added();
        QCOMPARE(left.size(), 1);
        killed.kill();
        QVERIFY(killed.waitForFinished(30000));
        QCOMPARE(added(), left);
        QProcess live;
        QVERIFY(startPlaying(&live, file));
        QStringList held = added();
        held.removeOne(left.first());
        QCOMPARE(held.size(), 1);

        QProcess start;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QUILLET_QUIT_WHEN_STARTED", "1");
        start.setProcessEnvironment(env);
        start.setWorkingDirectory(TestSupport::binDir());
        start.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        start.start(TestSupport::binDir() + "/QuilletApp", QStringList());
        QVERIFY(start.waitForFinished(60000));
        QCOMPARE(start.exitCode(), 0);
        QCOMPARE(added(), held);
        QCOMPARE(QFileInfo(foreign).ownerId(), 65534u);
        QVERIFY(copiesIn(folder).contains("sound-Others"));

        live.closeWriteChannel();
        QVERIFY(live.waitForFinished(30000));
        QCOMPARE(added(), QStringList());
        QVERIFY(QFile::remove(foreign));
    }

    // 30 alarms a minute whose sound and popup picture lie on a share that
    // went away: the first firings wait for one read of each file, the later
    // ones fail at once while it still waits, naming the share; every firing
    // is told, and the threads stay bounded.
    void firingsOnADeadShare()
    {
        if (!m_deadMount->unavailable().isEmpty())
            QSKIP(qPrintable(m_deadMount->unavailable()));
        const int kAlarms = 30;
        const int kMinutes = 3;
        const QString sound = m_deadMount->filePath("ring.mp3");
        const QString picture = m_deadMount->filePath("picture.png");
        m_told.clear();
        const QDateTime first(QDate(2024, 4, 23), QTime(12, 0, 2));
        ZcTimeSource::setFixed(first.addSecs(-2));
        m_manager->on_alarmTimer_timeout();
        for (int minute = 0; minute < kMinutes; ++minute) {
            for (int i = 0; i < kAlarms; ++i) {
                ZcAlarmInstance* instance =
                    soundAlarm(QStringLiteral("dead %1 %2").arg(minute).arg(i), first.addSecs(60 * minute), sound, 1, true);
                QVERIFY(instance);
                ZaTask* popup = instance->addTask(ZaTask::PopupBoxTask);
                popup->setParameter("TITLE", "Tea");
                popup->setParameter("MESSAGE", "Now");
                popup->setParameter("AVATAR", picture);
                QVERIFY(instance->save());
            }
        }
        const int threads = threadCount();
        const QString cannot = "Can't play sound / The alarm's sound " + sound + " cannot be played.\n";
        const QStringList reasons = {"Its file did not answer within 5 seconds.",
                                     "The file system of " + QDir::home().filePath("dead")
                                         + " has not answered an earlier read yet."};
        for (int minute = 0; minute < kMinutes; ++minute) {
            QElapsedTimer clock;
            clock.start();
            ZcTimeSource::setFixed(first.addSecs(60 * minute).addMSecs(300));
            m_manager->on_alarmTimer_timeout();
            const qint64 tickMsecs = clock.elapsed();
            QVERIFY2(tickMsecs < 5000, qPrintable(QStringLiteral("the tick took %1 ms").arg(tickMsecs)));
            QTRY_COMPARE_WITH_TIMEOUT(m_told.size(), 2 * kAlarms * (minute + 1), 30000);
            const QStringList told = m_told.mid(2 * kAlarms * minute);
            QCOMPARE(told.count("Tea / Now"), kAlarms);
            QCOMPARE(told.count(cannot + reasons.value(qMin(minute, 1))), kAlarms);
            QVERIFY2(threadCount() <= threads + 4,
                     qPrintable(QStringLiteral("%1 threads after minute %2, %3 before")
                                    .arg(threadCount())
                                    .arg(minute + 1)
                                    .arg(threads)));
        }
        ZcTimeSource::reset();
    }

    // A run whose sound read is stuck on a share ends when it is asked to.
    void endNotHeldByAStuckRead()
    {
        if (!m_deadMount->unavailable().isEmpty())
            QSKIP(qPrintable(m_deadMount->unavailable()));
        QProcess peer;
        QVERIFY(!startPlaying(&peer, m_deadMount->filePath("stuck.mp3")));
        QVERIFY2(peer.waitForFinished(60000), "the run is held by its read");
    }

    // The bound's worth of reads stuck on a share that went away holds
    // nothing on another file system: a ring tone, a script's output and a
    // program on the local disk, a ring tone of the program's folder and the
    // cuckoo each run.
    void otherFileSystemsAnswerBesideADeadShare()
    {
        if (!m_deadMount->unavailable().isEmpty())
            QSKIP(qPrintable(m_deadMount->unavailable()));
        // Reads of files of their own on the dead share, as many as any bound
        // lets wait, still waiting.
        QObject held;
        for (int i = 0; i < 16; ++i) {
            auto* media = new ZcMediaObject(new ZcAudioOutput(&held), &held);
            media->setFile(m_deadMount->filePath(QStringLiteral("stuck-%1.wav").arg(i)));
            media->play();
        }
        localTasksRun(QDateTime(QDate(2024, 4, 24), QTime(12, 0, 2)));
    }

    // A link in HOME into a share that does not answer: the read through it
    // is charged to the share, and once it timed out, further reads through
    // the link are refused at once naming the share, while the local disk
    // and the program's own files go on.
    void linkIntoADeadShare_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a folder link") << "folder";
        QTest::newRow("a file link") << "file";
        // The link leads into a folder of the share, ".." back out of it: the
        // read waits in the share, though the name cleaned is a local one.
        QTest::newRow("a link and .. into the share") << "dots";
    }
    void linkIntoADeadShare()
    {
        QFETCH(QString, kind);
        if (!freshShare(kDeadSeconds).isEmpty())
            QSKIP(qPrintable(m_mount->unavailable()));
        const QString share = QFileInfo(m_mount->filePath("ring.mp3")).path();
        const QString link = QDir::home().filePath(kind == "folder" ? "Music" : kind == "dots" ? "Dotted" : "linked.mp3");
        QFile::remove(link);
        QVERIFY(QFile::link(kind == "folder" ? share : kind == "dots" ? share + "/sub" : m_mount->filePath("ring.mp3"),
                            link));
        const QString sound = kind == "folder" ? link + "/ring.mp3" : kind == "dots" ? link + "/../local/ring.mp3" : link;
        const QString cannot = "Can't play sound / The alarm's sound " + sound + " cannot be played.\n";
        m_told.clear();
        const QDateTime due(QDate(2024, 5, kind == "folder" ? 1 : kind == "file" ? 2 : 3), QTime(12, 0, 2));
        ZcTimeSource::setFixed(due.addSecs(-2));
        m_manager->on_alarmTimer_timeout();
        ZcAlarmInstance* first = soundAlarm("through a link", due, sound, 1, true);
        QVERIFY(first);
        fireBesideAPopup(first, due, kStuckSeconds * 1000 / 2, cannot + "Its file did not answer within 5 seconds.");
        if (QTest::currentTestFailed())
            return;

        localTasksRun(due.addSecs(60));
        if (QTest::currentTestFailed())
            return;

        m_told.clear();
        ZcTimeSource::setFixed(due.addSecs(118));
        m_manager->on_alarmTimer_timeout();
        ZcAlarmInstance* again = soundAlarm("through a link again", due.addSecs(120), sound, 1, true);
        QVERIFY(again);
        fireBesideAPopup(again, due.addSecs(120), kStuckSeconds * 1000 / 2,
                         cannot + "The file system of " + share + " has not answered an earlier read yet.");
        QFile::remove(link);
    }

    void taskFileThatCannotBeUsed_data()
    {
        QTest::addColumn<QString>("task");
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("reason");
        const QString fifo = "It is not a regular file.";
        const QString late = "Its file did not answer within 5 seconds.";
        const QString foreign = "It belongs to another user, in a folder that others can write to.";
        for (const QString task : {"script output", "program"}) {
            const QByteArray tag = task.toUtf8();
            QTest::newRow(tag + ", FIFO") << task << "fifo" << fifo;
            QTest::newRow(tag + ", on a mount that does not answer")
                << task << (task == "program" ? "share/tool" : "share/out.log") << late;
            QTest::newRow(tag + ", another user's in a shared folder") << task << "shared/theirs" << foreign;
            // None but its owner could have put it there: used.
            QTest::newRow(tag + ", another user's in that user's own folder") << task << "own/theirs" << "";
        }
        QTest::newRow("script output, a link") << "script output" << "link" << "It is a symbolic link, which is not followed.";
        QTest::newRow("program, a folder") << "program" << "folder" << fifo;
        QTest::newRow("program, where nothing may run") << "program" << "noexec/tool"
                                                         << "It could not be opened: Permission denied";
        const QString loop = "Its path is a loop of symbolic links.";
        QTest::newRow("program, a link to itself") << "program" << "loop" << loop;
        QTest::newRow("script output, a folder link to itself on its road") << "script output" << "round/out.log" << loop;
    }
    void taskFileThatCannotBeUsed()
    {
        QFETCH(QString, task);
        QFETCH(QString, where);
        QFETCH(QString, reason);
        const bool script = task == "script output";
        QString file = QDir::home().filePath(where);
        std::unique_ptr<TestSupport::WatchedFifo> fifo;
        std::unique_ptr<SmallDisk::Scope> noExec;
        QByteArray theirs = "their own words\n";
        if (where.startsWith("share/")) {
            if (!freshShare().isEmpty())
                QSKIP(qPrintable(m_mount->unavailable()));
            file = m_mount->filePath(where.mid(6));
            QVERIFY(!ZcPathJobs::isBusy(file));
        } else if (where == "fifo") {
            fifo.reset(new TestSupport::WatchedFifo(file));
            QVERIFY(fifo->isMade());
        } else if (where == "link") {
            QFile target(QDir::home().filePath("target"));
            QVERIFY(target.open(QIODevice::WriteOnly));
            target.write(theirs);
            target.close();
            QFile::remove(file);
            QVERIFY(QFile::link(target.fileName(), file));
        } else if (where == "folder") {
            QVERIFY(QDir().mkpath(file));
        } else if (where.startsWith("noexec/")) {
            SKIP_WITHOUT_SMALL_DISK();
            const QString folder = QFileInfo(file).absolutePath();
            QVERIFY(QDir().mkpath(folder));
            QFile tool(file);
            QVERIFY(tool.open(QIODevice::WriteOnly | QIODevice::Truncate));
            tool.write("#!/bin/sh\n");
            tool.close();
            QVERIFY(tool.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
            noExec.reset(new SmallDisk::Scope(folder));
            QVERIFY(SmallDisk::noExec(folder));
        } else if (where == "loop" || where.startsWith("round/")) {
            const QString link = QDir::home().filePath(where.section('/', 0, 0));
            QVERIFY(QFile::link(link, link));
        } else {
            // Made first by another user in a folder like /tmp, open to all,
            // or in that user's own folder, open to none else.
            if (::geteuid() != 0)
                QSKIP("only root can give a file to another user");
            const QString folder = QFileInfo(file).absolutePath();
            QVERIFY(QDir().mkpath(folder));
            QVERIFY(::chmod(QFile::encodeName(folder).constData(), where.startsWith("own/") ? 0755 : 01777) == 0);
            if (where.startsWith("own/"))
                QVERIFY(::chown(QFile::encodeName(folder).constData(), 65534, 65534) == 0);
            QFile made(file);
            QVERIFY(made.open(QIODevice::WriteOnly | QIODevice::Truncate));
            made.write(theirs);
            made.close();
            QVERIFY(::chmod(QFile::encodeName(file).constData(), script ? 0666 : 0777) == 0);
            QVERIFY(::chown(QFile::encodeName(file).constData(), 65534, 65534) == 0);
        }
        QStringList started;
        ProgramLauncher::setStarter([&started](const QString& program, const QStringList&) {
            started << program;
            return true;
        });
        ProgramLauncher::setOpener([&started](const QString& document) {
            started << document;
            return true;
        });
        m_told.clear();

        const QDateTime due(QDate(2024, 4, 22), QTime(12, 0, 2));
        ZcTimeSource::setFixed(due.addSecs(-2));
        m_manager->on_alarmTimer_timeout();
        ZcAlarmInstance* instance =
            m_manager->createAlarm(QString::fromLatin1(QTest::currentDataTag()), ZaAlarm::OnceAlarm);
        QVERIFY(applyAlarmOptions(instance->alarm(), {{"Date", due.date().toString(Qt::ISODate)},
                                                      {"Time", due.time().toString(Qt::ISODate)},
                                                      {"AutoDelete", "true"}}));
        if (script) {
            ZaTask* run = instance->addTask(ZaTask::ExecuteScriptTask);
            run->setParameter("SCRIPT", "echo written");
            run->setParameter("SAVEOUTPUT", true);
            run->setParameter("OUTPUTFILE", file);
        } else {
            ZaTask* open = instance->addTask(ZaTask::ExecuteProgramTask);
            open->setParameter("EXECUTABLE", file);
        }
        const QString told = reason.isEmpty() ? QString()
            : script ? "Can't save script output / The script's output file " + file + " cannot be written.\n" + reason
                     : "Can't open application or document / The alarm's program or document " + file
                    + " cannot be opened.\n" + reason;
        fireBesideAPopup(instance, due, kStuckSeconds * 1000 / 4, told);
        if (QTest::currentTestFailed())
            return;
        if (reason.isEmpty()) {
            if (script) {
                QFile written(file);
                QVERIFY(written.open(QIODevice::ReadOnly));
                QCOMPARE(written.readAll(), QByteArray("written\n"));
            } else {
                QCOMPARE(started, QStringList{file});
            }
        } else {
            QVERIFY2(started.isEmpty(), qPrintable(started.join(", ")));
        }
        if (fifo)
            QVERIFY2(!fifo->wasOpened(), "the FIFO was opened");
        if (where == "link" || where.startsWith("shared/")) {
            QFile kept(where == "link" ? QDir::home().filePath("target") : file);
            QVERIFY(kept.open(QIODevice::ReadOnly));
            QCOMPARE(kept.readAll(), theirs);
        }
        if (script)
            QVERIFY(QDir(ScriptRunner::scriptFolder()).entryList({"lintwell-*"}).isEmpty());
        ProgramLauncher::setStarter(ProgramLauncher::ZsStarter());
        ProgramLauncher::setOpener(ProgramLauncher::ZsOpener());
        ZcTimeSource::reset();
    }

    // A script task whose runtime folder is refused (another user's) runs
    // nothing and says so, naming the folder.
    void scriptWithoutItsFolder()
    {
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        const auto restoreRuntime = qScopeGuard([&] { qputenv("XDG_RUNTIME_DIR", runtime); });
        const QString base = QDir::home().filePath("refusedruntime");
        const QString folder = TestSupport::refusedRuntimeFolder(base);
        QVERIFY(!folder.isEmpty());
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(base));
        const QString ran = QDir::home().filePath("script-ran");
        m_told.clear();
        const QDateTime due(QDate(2024, 4, 29), QTime(12, 0, 2));
        ZcTimeSource::setFixed(due.addSecs(-2));
        m_manager->on_alarmTimer_timeout();
        ZcAlarmInstance* instance = m_manager->createAlarm("no folder", ZaAlarm::OnceAlarm);
        QVERIFY(applyAlarmOptions(instance->alarm(), {{"Date", due.date().toString(Qt::ISODate)},
                                                      {"Time", due.time().toString(Qt::ISODate)},
                                                      {"AutoDelete", "true"}}));
        ZaTask* run = instance->addTask(ZaTask::ExecuteScriptTask);
        run->setParameter("SCRIPT", "touch '" + ran + "'");
        QVERIFY(instance->save());
        QPointer<ZcAlarmInstance> alive(instance);
        ZcTimeSource::setFixed(due.addMSecs(300));
        m_manager->on_alarmTimer_timeout();
        QTRY_VERIFY_WITH_TIMEOUT(!alive, 30000);
        QTest::qWait(300);
        QCOMPARE(m_told, QStringList{"Script error / The script could not be written in the folder " + folder + "."});
        QVERIFY(!QFile::exists(ran));
        ZcTimeSource::reset();
    }

    // Firings that keep naming a program on a share that does not answer:
    // one thread waits for it, the others wait for its look and fail with
    // it, told once each, naming the share.
    void manyFiringsOnADeadShareKeepThreadsBounded()
    {
        if (!freshShare().isEmpty())
            QSKIP(qPrintable(m_mount->unavailable()));
        const QString file = m_mount->filePath("many");
        QVERIFY(!ZcPathJobs::isBusy(file));
        m_told.clear();
        const int firings = 30;
        const QDateTime first(QDate(2024, 4, 23), QTime(12, 0, 0));
        ZcTimeSource::setFixed(first.addSecs(-2));
        m_manager->on_alarmTimer_timeout();
        for (int i = 0; i < firings; ++i) {
            ZcAlarmInstance* instance = m_manager->createAlarm(QStringLiteral("dead share %1").arg(i), ZaAlarm::OnceAlarm);
            const QDateTime due = first.addSecs(60 * i);
            QVERIFY(applyAlarmOptions(instance->alarm(), {{"Date", due.date().toString(Qt::ISODate)},
                                                          {"Time", due.time().toString(Qt::ISODate)},
                                                          {"AutoDelete", "true"}}));
            instance->addTask(ZaTask::ExecuteProgramTask)->setParameter("EXECUTABLE", file);
            QVERIFY(instance->save());
        }
        const int before = threadCount();
        const int jobsBefore = ZcPathJobs::runningJobs(); // of earlier rows, still held
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < firings; ++i) {
            ZcTimeSource::setFixed(first.addSecs(60 * i).addMSecs(300));
            m_manager->on_alarmTimer_timeout();
            QCoreApplication::processEvents();
        }
        QVERIFY2(clock.elapsed() < kStuckSeconds * 1000 / 4, qPrintable(QString::number(clock.elapsed())));
        QVERIFY2(threadCount() <= before + 1, qPrintable(QStringLiteral("%1 threads, %2 before").arg(threadCount()).arg(before)));
        QCOMPARE(ZcPathJobs::runningJobs(), jobsBefore + 1);
        // Each firing told once, as the first one's bound passed.
        QTRY_COMPARE_WITH_TIMEOUT(m_told.size(), firings, 30000);
        QCOMPARE(m_told.filter("The file system of " + QFileInfo(file).path() + " has not answered an earlier look yet.")
                     .size(),
                 firings - 1);
        QCOMPARE(m_told.filter("Its file did not answer within 5 seconds.").size(), 1);
        // A later one is told at once.
        m_told.clear();
        ZcTimeSource::setFixed(first.addSecs(60 * firings));
        m_manager->on_alarmTimer_timeout();
        ZcAlarmInstance* late = m_manager->createAlarm(QStringLiteral("dead share late"), ZaAlarm::OnceAlarm);
        const QDateTime lateDue = first.addSecs(60 * firings + 2);
        QVERIFY(applyAlarmOptions(late->alarm(), {{"Date", lateDue.date().toString(Qt::ISODate)},
                                                  {"Time", lateDue.time().toString(Qt::ISODate)},
                                                  {"AutoDelete", "true"}}));
        late->addTask(ZaTask::ExecuteProgramTask)->setParameter("EXECUTABLE", file);
        QVERIFY(late->save());
        ZcTimeSource::setFixed(lateDue.addMSecs(300));
        m_manager->on_alarmTimer_timeout();
        QTRY_COMPARE_WITH_TIMEOUT(m_told.size(), 1, 1000);
        QVERIFY2(m_told.first().endsWith("The file system of " + QFileInfo(file).path()
                                         + " has not answered an earlier look yet."),
                 qPrintable(m_told.first()));
        ZcTimeSource::reset();
    }

    // The program editor's Test on a share that does not answer: the click
    // returns, the editor keeps answering, the failure is told when it comes.
    void programEditorTestOnADeadShare()
    {
        if (!freshShare().isEmpty())
            QSKIP(qPrintable(m_mount->unavailable()));
        const QString file = m_mount->filePath("editor");
        QVERIFY(!ZcPathJobs::isBusy(file));
        m_told.clear();
        std::unique_ptr<ZaTask> task(m_manager->taskPrototype(ZaTask::ExecuteProgramTask)->clone());
        QVERIFY(task);
        ZcProgramEditDialog dialog(task.get());
        dialog.setFileChooser([&] { return file; });
        dialog.findChild<QAbstractButton*>("fileBrowseToolButton")->click();
        dialog.show();
        QElapsedTimer clock;
        clock.start();
        dialog.findChild<QAbstractButton*>("testPushButton")->click();
        const qint64 clickMsecs = clock.elapsed();
        QVERIFY2(clickMsecs < kStuckSeconds * 1000 / 4, qPrintable(QStringLiteral("the click took %1 ms").arg(clickMsecs)));
        QVERIFY(dialog.isVisible());
        const TurnWatch turn(&m_told);
        QTRY_COMPARE_WITH_TIMEOUT(m_told.size(), 1, 30000);
        QCOMPARE(m_told.value(0), "Can't open application or document / The alarm's program or document " + file
                                      + " cannot be opened.\nIts file did not answer within 5 seconds.");
        QVERIFY2(turn.turnedBefore(1), qPrintable(turn.why()));
    }

    // The message box shows its text at once and the popup follows within its
    // wait for the picture; neither holds the tick for the mount's minute.
    void picturesOnAMountThatDoesNotAnswer()
    {
        if (!freshShare().isEmpty())
            QSKIP(qPrintable(m_mount->unavailable()));
        m_told.clear();
        const QString file = m_mount->filePath("picture.png");
        const QDateTime due(QDate(2024, 4, 21), QTime(12, 0, 2));
        ZcTimeSource::setFixed(due.addSecs(-2));
        m_manager->on_alarmTimer_timeout();
        ZcAlarmInstance* instance = m_manager->createAlarm("pictures", ZaAlarm::OnceAlarm);
        QVERIFY(applyAlarmOptions(instance->alarm(), {{"Date", due.date().toString(Qt::ISODate)},
                                                      {"Time", due.time().toString(Qt::ISODate)},
                                                      {"AutoDelete", "true"}}));
        ZaTask* box = instance->addTask(ZaTask::MessageBoxTask);
        box->setParameter("TITLE", "Box");
        box->setParameter("MESSAGE", "Wake up");
        box->setParameter("AVATAR", file);
        ZaTask* popup = instance->addTask(ZaTask::PopupBoxTask);
        popup->setParameter("TITLE", "Tea");
        popup->setParameter("MESSAGE", "Now");
        popup->setParameter("AVATAR", file);
        QVERIFY(instance->save());

        // The box is answered as soon as it shows, its text read then.
        QString shownText;
        bool pictureShown = true;
        qint64 shownAfter = -1;
        QElapsedTimer clock;
        QTimer watcher;
        connect(&watcher, &QTimer::timeout, this, [&] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* dialog = qobject_cast<ZcMessageDialog*>(widget);
                if (!dialog || !dialog->isVisible())
                    continue;
                shownAfter = clock.elapsed();
                shownText = dialog->findChild<QPlainTextEdit*>()->toPlainText();
                const QPixmap* picture = dialog->findChild<QLabel*>("avatarLabel")->pixmap();
                pictureShown = picture && !picture->isNull();
                dialog->findChild<QPushButton*>("okPushButton")->click();
            }
        });
        watcher.start(50);
        clock.start();
        ZcTimeSource::setFixed(due.addMSecs(300));
        m_manager->on_alarmTimer_timeout();
        const qint64 tickMsecs = clock.elapsed();
        watcher.stop();
        QCOMPARE(shownText, QStringLiteral("Wake up"));
        QVERIFY2(!pictureShown, "the picture of a mount that does not answer was there");
        QVERIFY2(shownAfter < kStuckSeconds * 1000 / 2, qPrintable(QStringLiteral("shown after %1 ms").arg(shownAfter)));
        QVERIFY2(tickMsecs < kStuckSeconds * 1000 / 2, qPrintable(QStringLiteral("the tick took %1 ms").arg(tickMsecs)));
        // The popup waits for its picture only a while, then shows without it.
        QTRY_COMPARE_WITH_TIMEOUT(m_told, QStringList{"Tea / Now"}, kStuckSeconds * 1000 / 2);
        QVERIFY2(clock.elapsed() < kStuckSeconds * 1000 / 2, qPrintable(QString::number(clock.elapsed())));
        ZcTimeSource::reset();
    }

    // Four alarms due in one second run one program: each starts, from a
    // share that answers each look after a second, and from the local disk
    // under load beside a message box, whose loop fires the others while the
    // first one's look runs.
    void alarmsSharingOneProgram_data()
    {
        QTest::addColumn<bool>("slowShare");
        QTest::newRow("from a share that answers slowly") << true;
        QTest::newRow("from the local disk under load beside a message box") << false;
    }
    void alarmsSharingOneProgram()
    {
        QFETCH(bool, slowShare);
        QString file = QDir::home().filePath("local/tool");
        if (slowShare) {
            if (!freshShare(1, {"STUCKFS_THREADS=1"}).isEmpty())
                QSKIP(qPrintable(m_mount->unavailable()));
            file = m_mount->filePath("tool");
        }
        const int kAlarms = 4;
        std::atomic<int> started{0};
        ProgramLauncher::setStarter([&started](const QString&, const QStringList&) {
            ++started;
            return true;
        });
        const auto restoreStarter = qScopeGuard([] { ProgramLauncher::setStarter(ProgramLauncher::ZsStarter()); });
        m_told.clear();
        const QDateTime due(QDate(2024, 4, slowShare ? 25 : 26), QTime(14, 30, 0));
        ZcTimeSource::setFixed(due.addSecs(-2));
        m_manager->on_alarmTimer_timeout();
        // The look for missed alarms that the step of the clock asked for
        // goes first: the box's loop would run it beside the alarms due.
        QTest::qWait(100);
        for (int i = 0; i < kAlarms; ++i) {
            ZcAlarmInstance* instance =
                m_manager->createAlarm(QStringLiteral("one program %1").arg(i), ZaAlarm::OnceAlarm);
            QVERIFY(applyAlarmOptions(instance->alarm(), {{"Date", due.date().toString(Qt::ISODate)},
                                                          {"Time", due.time().toString(Qt::ISODate)},
                                                          {"AutoDelete", "true"}}));
            instance->addTask(ZaTask::ExecuteProgramTask)->setParameter("EXECUTABLE", file);
            if (i == 0 && !slowShare) {
                ZaTask* box = instance->addTask(ZaTask::MessageBoxTask);
                box->setParameter("TITLE", "Box");
                box->setParameter("MESSAGE", "Wake up");
            }
            QVERIFY(instance->save());
        }
        // The box is answered once every program started, or after a while.
        QElapsedTimer clock;
        QTimer watcher;
        connect(&watcher, &QTimer::timeout, this, [&] {
            if (started.load() < kAlarms && clock.elapsed() < 30000)
                return;
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* dialog = qobject_cast<ZcMessageDialog*>(widget);
                if (dialog && dialog->isVisible())
                    dialog->findChild<QPushButton*>("okPushButton")->click();
            }
        });
        watcher.start(50);
        // The local disk under load: every core busy while the alarms fire.
        std::atomic<bool> busy{!slowShare};
        std::vector<std::thread> loops;
        for (int i = 0; busy && i < 2 * QThread::idealThreadCount(); ++i)
            loops.emplace_back([&busy] {
                while (busy.load(std::memory_order_relaxed)) {
                }
            });
        const auto endLoops = qScopeGuard([&] {
            busy = false;
            for (std::thread& loop : loops)
                loop.join();
        });
        clock.start();
        ZcTimeSource::setFixed(due.addMSecs(300));
        m_manager->on_alarmTimer_timeout();
        QTRY_VERIFY2_WITH_TIMEOUT(started.load() == kAlarms,
                                  qPrintable(QStringLiteral("%1 started, told: %2").arg(started.load()).arg(m_told.join(" | "))),
                                  60000);
        QTest::qWait(300);
        QCOMPARE(started.load(), kAlarms);
        QCOMPARE(m_told, QStringList());
        ZcTimeSource::reset();
    }

    // A script's output file whose look, or whose making or opening for
    // writing, answers after its task gave up is neither made nor emptied.
    void lateOutputLeavesTheFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("lookSeconds");
        QTest::addColumn<int>("writeSeconds");
        QTest::addColumn<int>("minute");
        // Each wait a little past the bound.
        QTest::newRow("a new file, a late look") << "new.log" << 6 << 0 << 0;
        QTest::newRow("a file there, a late look") << "kept.log" << 6 << 0 << 1;
        QTest::newRow("a new file, made late") << "new.log" << 0 << 7 << 2;
        QTest::newRow("a file there, opened late") << "kept.log" << 0 << 7 << 3;
    }
    void lateOutputLeavesTheFile()
    {
        QFETCH(QString, name);
        QFETCH(int, lookSeconds);
        QFETCH(int, writeSeconds);
        QFETCH(int, minute);
        if (!freshShare(lookSeconds, {"STUCKFS_WRITABLE=1", "STUCKFS_WRITE_SECONDS=" + QString::number(writeSeconds)})
                 .isEmpty())
            QSKIP(qPrintable(m_mount->unavailable()));
        const QString file = m_mount->filePath(name);
        m_told.clear();
        const QDateTime due(QDate(2024, 4, 27), QTime(12, 0, 2).addSecs(60 * minute));
        ZcTimeSource::setFixed(due.addSecs(-2));
        m_manager->on_alarmTimer_timeout();
        ZcAlarmInstance* instance = m_manager->createAlarm("late output " + name, ZaAlarm::OnceAlarm);
        QVERIFY(applyAlarmOptions(instance->alarm(), {{"Date", due.date().toString(Qt::ISODate)},
                                                      {"Time", due.time().toString(Qt::ISODate)},
                                                      {"AutoDelete", "true"}}));
        ZaTask* run = instance->addTask(ZaTask::ExecuteScriptTask);
        run->setParameter("SCRIPT", "echo written");
        run->setParameter("SAVEOUTPUT", true);
        run->setParameter("OUTPUTFILE", file);
        fireBesideAPopup(instance, due, 5000,
                         "Can't save script output / The script's output file " + file
                             + " cannot be written.\nIts file did not answer within 5 seconds.");
        if (QTest::currentTestFailed())
            return;
        // Once its child came back, the share is as it was.
        QTRY_VERIFY_WITH_TIMEOUT(!ZcPathJobs::isBusy(file), 60000);
        QTest::qWait(500);
        QFile kept(file);
        if (name == "kept.log") {
            QVERIFY(kept.open(QIODevice::ReadOnly));
            QCOMPARE(kept.readAll(), QByteArray("their own words\n"));
        } else {
            QVERIFY2(!kept.exists(), "the output file was made");
        }
        ZcTimeSource::reset();
    }

    // A sound whose share answers the open but never a read: the firing is
    // told, and its copy's room is given back at once, though the read
    // still waits.
    void stuckReadFreesItsCopy()
    {
        SKIP_WITHOUT_SMALL_DISK();
        if (!freshShare(0, {"STUCKFS_READ_SECONDS=600"}, "large").isEmpty())
            QSKIP(qPrintable(m_mount->unavailable()));
        const QString file = m_mount->filePath("large.wav");
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        const auto restoreRuntime = qScopeGuard([&] { qputenv("XDG_RUNTIME_DIR", runtime); });
        const QString base = QDir::home().filePath("stuckruntime");
        const QString folder = base + "/quillet";
        QVERIFY(QDir().mkpath(base));
        QVERIFY(QFile::setPermissions(base, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        SmallDisk::Scope disk(folder);
        QVERIFY(SmallDisk::mount(folder, 2 * kLargeBytes));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(base));
        const qint64 before = usedBytes(folder);
        m_told.clear();

        const QDateTime due(QDate(2024, 4, 28), QTime(12, 0, 2));
        ZcTimeSource::setFixed(due.addSecs(-2));
        m_manager->on_alarmTimer_timeout();
        ZcAlarmInstance* instance = soundAlarm("stuck read", due, file, 1, true);
        QVERIFY(instance);
        fireBesideAPopup(instance, due, 5000,
                         "Can't play sound / The alarm's sound " + file
                             + " cannot be played.\nIts file did not answer within 5 seconds.");
        if (QTest::currentTestFailed())
            return;
        QVERIFY(ZcPathJobs::isBusy(file)); // its read still waits
        QTRY_VERIFY2_WITH_TIMEOUT(usedBytes(folder) <= before + 64 * 1024,
                                  qPrintable(QStringLiteral("%1 bytes held, %2 before").arg(usedBytes(folder)).arg(before)),
                                  10000);
        ZcTimeSource::reset();
    }

    // A large sound on a share that reads slowly but steadily plays: its
    // read is not cut while bytes come.
    void steadySlowSoundPlays()
    {
        if (!freshShare(0, {"STUCKFS_READ_RATE=2000000"}, "large").isEmpty())
            QSKIP(qPrintable(m_mount->unavailable()));
        ZcPhononSoundPlayer player;
        QSignalSpy failed(&player, &ZaSoundPlayer::failed);
        auto* media = player.findChild<ZcMediaObject*>();
        QVERIFY(media);
        bool playing = false;
        connect(media, &ZcMediaObject::stateChanged, this, [&playing](ZeSoundState state) {
            playing = playing || state == ZeSoundState::Playing;
        });
        QElapsedTimer clock;
        clock.start();
        player.play(m_mount->filePath("large.wav"));
        QTRY_VERIFY_WITH_TIMEOUT(playing || !failed.isEmpty(), 180000);
        QVERIFY2(failed.isEmpty(), qPrintable(player.errorString()));
        // It did take its time: the read was not cut at its bound.
        QVERIFY2(clock.elapsed() > 2 * ZcMediaObject::kReadWaitMsecs,
                 qPrintable(QStringLiteral("played after %1 ms").arg(clock.elapsed())));
        player.stop();
    }

    // A run with a program's look and a sound's read stuck on shares that do
    // not answer leaves, once it ended, no child holding its output and
    // nothing held in its runtime folder.
    void quitLeavesNothingHeld()
    {
        SKIP_WITHOUT_SMALL_DISK();
        if (!m_deadMount->unavailable().isEmpty())
            QSKIP(qPrintable(m_deadMount->unavailable()));
        if (!freshShare(0, {"STUCKFS_READ_SECONDS=600"}, "large").isEmpty())
            QSKIP(qPrintable(m_mount->unavailable()));
        const QString base = QDir::home().filePath("quitruntime");
        const QString folder = base + "/quillet";
        QVERIFY(QDir().mkpath(base));
        QVERIFY(QFile::setPermissions(base, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        SmallDisk::Scope disk(folder);
        QVERIFY(SmallDisk::mount(folder, 2 * kLargeBytes));
        const qint64 before = usedBytes(folder);

        QProcess run;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("TASKFILESROAD_RUN", m_deadMount->filePath("tool") + '\n' + m_mount->filePath("large.wav"));
        env.insert("XDG_RUNTIME_DIR", base);
        run.setProcessEnvironment(env);
        run.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        run.start(QCoreApplication::applicationFilePath(), QStringList());
        QVERIFY(run.waitForStarted());
        QByteArray said;
        while (!said.contains("waiting\n") && run.waitForReadyRead(30000))
            said += run.readAll();
        QVERIFY2(said.contains("waiting\n"), said.constData());
        const QString output = linkOf(QStringLiteral("/proc/%1/fd/1").arg(run.processId()));
        QVERIFY2(output.startsWith("pipe:"), qPrintable(output));
        run.closeWriteChannel(); // it ends
        QVERIFY(run.waitForFinished(30000));
        QCOMPARE(run.exitCode(), 0);
        QTRY_VERIFY2_WITH_TIMEOUT(holdersOf(output).isEmpty(), qPrintable(holdersOf(output).join(", ")), 10000);
        QTRY_VERIFY2_WITH_TIMEOUT(usedBytes(folder) <= before + 64 * 1024,
                                  qPrintable(QStringLiteral("%1 bytes held, %2 before").arg(usedBytes(folder)).arg(before)),
                                  10000);
    }

    // 40 ring tones and 40 programs on the local disk due in one second, in
    // a process of the program's shape (many threads, memory written all
    // along), the helper that makes the jobs' children killed while it holds
    // requests: every program runs, every ring tone plays, nothing is told.
    void burstOfLocalTasks()
    {
        const int kAlarms = 40;
        std::atomic<bool> shaped{true};
        std::vector<char> memory(size_t(96) << 20, 1);
        std::vector<std::thread> threads;
        for (int i = 0; i < 200; ++i)
            threads.emplace_back([&shaped, &memory, i] {
                while (shaped) {
                    // A few keep writing, as the program's own threads do.
                    if (i < 2)
                        for (size_t at = 0; at < memory.size() && shaped; at += 4096)
                            memory[at] = char(at);
                    else
                        QThread::msleep(20);
                }
            });
        const auto endShape = qScopeGuard([&] {
            shaped = false;
            for (std::thread& thread : threads)
                thread.join();
        });
        int ends = 0;
        const auto restoreFactory = countingPlayers(&ends);
        const QString tool = QDir::home().filePath("local/marking-tool");
        QFile made(tool);
        QVERIFY(made.open(QIODevice::WriteOnly | QIODevice::Truncate));
        made.write("#!/bin/sh\n: > \"$1\"\n");
        made.close();
        QVERIFY(made.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        const QString marks = QDir::home().filePath("marks");
        QDir(marks).removeRecursively();
        QVERIFY(QDir().mkpath(marks));
        m_told.clear();
        const QDateTime due(QDate(2024, 4, 29), QTime(9, 0, 0));
        ZcTimeSource::setFixed(due.addSecs(-2));
        m_manager->on_alarmTimer_timeout();
        for (int i = 0; i < kAlarms; ++i) {
            ZcAlarmInstance* instance =
                soundAlarm(QStringLiteral("burst %1").arg(i), due, QDir::home().filePath("local/ring.mp3"), 1, true);
            QVERIFY(instance);
            ZaTask* run = instance->addTask(ZaTask::ExecuteProgramTask);
            run->setParameter("EXECUTABLE", tool);
            run->setParameter("PARAMETERS", QStringLiteral("%1/%2").arg(marks).arg(i));
            QVERIFY(instance->save());
        }
        // The helper holds the first requests, then goes with them.
        ZcPathJobs::startHelper();
        const QList<pid_t> helpers = TestSupport::pathHelpers();
        QCOMPARE(helpers.size(), 1);
        QCOMPARE(::kill(helpers.first(), SIGSTOP), 0);
        ZcTimeSource::setFixed(due.addMSecs(300));
        m_manager->on_alarmTimer_timeout();
        QTest::qWait(300);
        ::kill(helpers.first(), SIGKILL);
        QTRY_COMPARE_WITH_TIMEOUT(QDir(marks).entryList(QDir::Files).size(), kAlarms, 60000);
        QTRY_COMPARE_WITH_TIMEOUT(ends, kAlarms, 120000);
        QCOMPARE(m_told, QStringList());
        ZcTimeSource::reset();
    }

private:
    // Whether the main thread turned while a task waited: a timer due soon
    // after it started (once the tick or click returned) runs before an
    // answer that comes later than a second after. Counts events, not time,
    // so it holds beside busy loops.
    class TurnWatch
    {
    public:
        explicit TurnWatch(const QStringList* told) : m_told(told)
        {
            m_timer.setSingleShot(true);
            QObject::connect(&m_timer, &QTimer::timeout, [this] { m_toldWhenTurned = m_told->size(); });
            m_timer.start(100);
            m_clock.start();
        }
        // Asked once the answer, the told entry at `index`, has come.
        bool turnedBefore(int index) const
        {
            m_answeredAfter = m_clock.elapsed();
            return m_answeredAfter <= 1000 || (m_toldWhenTurned >= 0 && m_toldWhenTurned <= index);
        }
        QString why() const
        {
            return QStringLiteral("answered after %1 ms; the timer due at 100 ms %2")
                .arg(m_answeredAfter)
                .arg(m_toldWhenTurned < 0 ? QStringLiteral("never ran")
                                          : QStringLiteral("ran after the answer"));
        }

    private:
        const QStringList* m_told;
        QTimer m_timer;
        QElapsedTimer m_clock;
        int m_toldWhenTurned = -1;
        mutable qint64 m_answeredAfter = 0;
    };

    // Adds a popup to `instance`, saves it and fires it at `due` through the
    // real tick: the tick returns within `tickBoundMsecs`, the popup runs, the
    // failure is told once as `expected` (nothing told when empty), the event
    // loop keeps turning while the task waits, and the alarm deletes itself.
    void fireBesideAPopup(ZcAlarmInstance* instance, const QDateTime& due, qint64 tickBoundMsecs,
                          const QString& expected)
    {
        ZaTask* popup = instance->addTask(ZaTask::PopupBoxTask);
        popup->setParameter("TITLE", "Tea");
        popup->setParameter("MESSAGE", "Now");
        QVERIFY(instance->save());
        QPointer<ZcAlarmInstance> alive(instance);

        QElapsedTimer clock;
        clock.start();
        ZcTimeSource::setFixed(due.addMSecs(300));
        m_manager->on_alarmTimer_timeout();
        const qint64 tickMsecs = clock.elapsed();
        QVERIFY2(tickMsecs < tickBoundMsecs, qPrintable(QStringLiteral("the tick took %1 ms").arg(tickMsecs)));
        QCOMPARE(m_told.value(0), QStringLiteral("Tea / Now")); // the other task ran
        const TurnWatch turn(&m_told);
        if (!expected.isEmpty()) {
            QTRY_COMPARE_WITH_TIMEOUT(m_told.value(1), expected, 30000);
            QVERIFY2(turn.turnedBefore(1), qPrintable(turn.why()));
        }
        QTRY_VERIFY_WITH_TIMEOUT(!alive, 30000);
        QTest::qWait(300);
        QCOMPARE(m_told.size(), expected.isEmpty() ? 1 : 2); // told once
    }

    // A ring tone, a script's output and a program on the local disk, a ring
    // tone of the program's folder and the cuckoo, due at `due`: each runs
    // and nothing is told.
    void localTasksRun(const QDateTime& due)
    {
        int ends = 0;
        const auto restoreFactory = countingPlayers(&ends);
        std::atomic<int> started{0};
        ProgramLauncher::setStarter([&started](const QString&, const QStringList&) {
            ++started;
            return true;
        });
        const auto restoreStarter = qScopeGuard([] { ProgramLauncher::setStarter(ProgramLauncher::ZsStarter()); });
        const QString output = QDir::home().filePath(QStringLiteral("local/beside-%1.log").arg(due.toSecsSinceEpoch()));
        QFile::remove(output);
        m_told.clear();

        ZcTimeSource::setFixed(due.addSecs(-2));
        m_manager->on_alarmTimer_timeout();
        const QString name = "beside " + due.toString(Qt::ISODate);
        ZcAlarmInstance* instance = soundAlarm(name, due, QDir::home().filePath("local/ring.mp3"), 1, true);
        QVERIFY(instance);
        ZaTask* script = instance->addTask(ZaTask::ExecuteScriptTask);
        script->setParameter("SCRIPT", "echo written");
        script->setParameter("SAVEOUTPUT", true);
        script->setParameter("OUTPUTFILE", output);
        instance->addTask(ZaTask::ExecuteProgramTask)->setParameter("EXECUTABLE", QDir::home().filePath("local/tool"));
        QVERIFY(instance->save());
        QVERIFY(soundAlarm(name + ", the program's ring", due, TestSupport::binDir() + "/Rings/Event.mp3", 1, true));
        ZcAudioOutput cuckooOutput;
        ZcCuckoo cuckoo([&cuckooOutput] { return &cuckooOutput; });
        cuckoo.setSoundFile(TestSupport::binDir() + "/Cuckoos/Cuckoo.mp3");
        QSignalSpy cuckooPlayed(&cuckoo, &ZcCuckoo::previewFinished);
        ZcTimeSource::setFixed(due.addMSecs(300));
        m_manager->on_alarmTimer_timeout();
        cuckoo.preview();

        QTRY_COMPARE_WITH_TIMEOUT(ends, 2, 60000);
        QTRY_COMPARE_WITH_TIMEOUT(started.load(), 1, 30000);
        QTRY_COMPARE_WITH_TIMEOUT(cuckooPlayed.count(), 1, 60000);
        const auto written = [&output] {
            QFile file(output);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        QTRY_COMPARE_WITH_TIMEOUT(written(), QByteArray("written\n"), 30000);
        QCOMPARE(m_told, QStringList());
        ZcTimeSource::reset();
    }

    // A once alarm at `due` playing `file` `loop` times, saved.
    ZcAlarmInstance* soundAlarm(const QString& name, const QDateTime& due, const QString& file, int loop,
                                bool autoDelete)
    {
        ZcAlarmInstance* instance = m_manager->createAlarm(name, ZaAlarm::OnceAlarm);
        if (!applyAlarmOptions(instance->alarm(), {{"Date", due.date().toString(Qt::ISODate)},
                                                   {"Time", due.time().toString(Qt::ISODate)},
                                                   {"AutoDelete", autoDelete ? "true" : "false"}}))
            return nullptr;
        ZaTask* sound = instance->addTask(ZaTask::PlaySoundTask);
        sound->setParameter("TYPE", "custom");
        sound->setParameter("CUSTOM", file);
        sound->setParameter("LOOP", QString::number(loop));
        return instance->save() ? instance : nullptr;
    }

    // A share of its own that stopped answering (a look waits `seconds`),
    // in place of the last one, whose waits it ends; empty when made.
    QString freshShare(int seconds = kStuckSeconds, const QStringList& settings = QStringList(),
                       const QString& source = QStringLiteral("source"))
    {
        m_mount.reset();
        m_mount.reset(new TestSupport::StuckMount(QStringLiteral(STUCKFS_HELPER), QDir::home().filePath(source),
                                                  QDir::home().filePath(QStringLiteral("share%1").arg(++m_shares)),
                                                  seconds, settings));
        return m_mount->unavailable();
    }

    static const int kStuckSeconds = 20;
    static const int kDeadSeconds = 600;
    static const qint64 kLargeBytes = 30 * 1024 * 1024;
    int m_shares = 0;
    QCA::Initializer m_crypto;
    ZcAlarmManager* m_manager = nullptr;
    QStringList m_told;
    std::unique_ptr<TestSupport::StuckMount> m_mount;
    std::unique_ptr<TestSupport::StuckMount> m_deadMount;
};

// The run of quitLeavesNothingHeld: a program's look and a sound's read
// (the two paths of TASKFILESROAD_RUN) stuck, then the end once stdin closes.
static int runStuckRun(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList paths = qEnvironmentVariable("TASKFILESROAD_RUN").split('\n');
    if (paths.size() != 2)
        return 2;
    ProgramFolder::setPath(qEnvironmentVariable("QUILLET_BIN_DIR"));
    ZcAudioOutput output;
    ZcMediaObject media(&output);
    media.setFile(paths.at(1));
    media.play();
    const QString tool = paths.at(0);
    const auto status = ZcPathJobs::run<int>(
        tool, &app,
        [tool] {
            ProgramLauncher::ZeTarget target = ProgramLauncher::Missing;
            return ProgramLauncher::launchProgram(tool, QString(), &target);
        },
        [](ZcPathJobs::ZeStatus, int) {});
    if (status != ZcPathJobs::Answered)
        return 3;
    PeerIo::quitWhenStdinCloses(&app);
    // Both have made their children by then.
    QTimer::singleShot(1500, &app, [] { PeerIo::printLine("waiting"); });
    return app.exec();
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsSet("TASKFILESROAD_RUN"))
        return runStuckRun(argc, argv);
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestTaskFilesRoad test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_taskfilesroad.moc"
