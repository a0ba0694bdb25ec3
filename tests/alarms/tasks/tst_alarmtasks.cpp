/*
 * Checks each alarm task kind made by createTask against fakes that record what it would do
 * instead of doing it. initTestCase installs the fake sound player, the notifier that collects
 * popups in m_posted, the program folder and the database. init clears the records, environment
 * switches and script interpreter before every test, and cleanup empties the per-test hooks
 * afterwards. Each test builds a task with makeTask, calls execute, and then compares the returned
 * code, isFinished and what the fakes recorded.
 */
#include "alarmtasks.h"
#include "programfolder.h"
#include "programlauncher.h"
#include "scriptrunner.h"
#include "systemactions.h"
#include "systembeep.h"
#include "taskfakes.h"
#include "taskbytes.h"
#include "testsupport.h"
#include "watchedfifo.h"
#include "zasoundplayer.h"
#include "zatask.h"
#include "zcalarmmanager.h"
#include "zcplaysoundtask.h"
#include "zctaskpicture.h"
#include "zctaskhooks.h"

#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// One popup handed to the notifier set in initTestCase; the notifier's move and click flags land
// in hideOnMouseOver and hideOnClick.
struct ZsPosted {
    QString title;
    QString text;
    QIcon icon;
    QColor color;
    bool hideOnMouseOver;
    bool hideOnClick;
};

// Ends in .png so that a FIFO made here looks like a picture by its name; messageBox and popup
// make one and check that it is never opened.
QString fifoPath()
{
    return QDir::home().filePath(QStringLiteral("fifo.png"));
}

// The unique_ptr deletes the task when the test returns; with no map given, setParameters gets an
// empty one.
std::unique_ptr<ZaTask> makeTask(int type, const QMap<QString, QVariant>& parameters = {})
{
    std::unique_ptr<ZaTask> task(createTask(type));
    task->setParameters(parameters);
    return task;
}

}

class TestAlarmTasks : public QObject
{
    Q_OBJECT

private:
    // Filled by the notifier lambda and cleared in init, so each test counts only its own popups.
    QList<ZsPosted> m_posted;
    // FAKE_DIR points the fake interpreter here; recorded reads back the files it writes.
    QTemporaryDir m_dir;

    // Called again in scriptRun to compare the default script's first line with this path.
    QString fakeInterpreter() { return writeFakeInterpreter(QDir(m_dir.path())); }
    QByteArray recorded(const QString& name)
    {
        QFile file(m_dir.filePath(name));
        // A missing record reads as an empty array, so the test fails on the comparison instead of
        // stopping on an error.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    // The fakes are installed here before any task is made; the QUILLET_TEST variable must already
    // be set.
    void initTestCase()
    {
        TestSupport::initResources();
        QVERIFY(qEnvironmentVariableIsSet("QUILLET_TEST"));
        qputenv("FAKE_DIR", QFile::encodeName(m_dir.path()));
        // The working folder stands for the program's folder.
        ProgramFolder::setPath(QDir::currentPath());
        // From here on, every sound task plays through FakeSoundPlayer, whose static plays and
        // volume records are reset in init.
        ZaSoundPlayer::setFactory([] { return new FakeSoundPlayer(); });
        QVERIFY(TestSupport::openDatabase("tasks.db"));
        // The lambda captures this, so popups are stored in m_posted instead of being shown.
        ZcAlarmManager::instance()->setNotifier([this](const QString& title, const QString& text, const QIcon& icon,
                                                  const QColor& color, bool move, bool click) {
            m_posted << ZsPosted{title, text, icon, color, move, click};
        });
    }
    void init()
    {
        m_posted.clear();
        FakeSoundPlayer::plays().clear();
        // -1 means no player set a volume; sound_data expects -1.0 for rows where nothing plays.
        FakeSoundPlayer::volume() = -1;
        // Unset so that one row's scripted stderr, exit code, output or sleep never reaches the
        // next row.
        for (const char* name : {"FAKE_STDERR", "FAKE_STDOUT", "FAKE_EXIT", "FAKE_SLEEP"})
            qunsetenv(name);
        // Restored because scriptThroughTheShell and scriptCannotStart change the interpreter.
        ScriptRunner::setInterpreter(fakeInterpreter());
    }
    void cleanup()
    {
        // The hooks are emptied because they are lambdas that capture a finished test's locals by
        // reference.
        setSystemActionBackend(SystemActionBackend());
        ProgramLauncher::setStarter(ProgramLauncher::ZsStarter());
        ZcTaskHooks::setMessageDialog(ZcTaskHooks::MessageDialog());
        setBeepHook(std::function<void()>());
    }

    void prototypeOrder()
    {
        const QList<ZaTask*> prototypes = createTaskPrototypes();
        QList<int> order;
        for (ZaTask* prototype : prototypes)
            order << prototype->type();
        qDeleteAll(prototypes);
        // The four system kinds come from lock (4) down to shutdown (1), followed by 11, 12, 21,
        // 31 and 32; the prototypes are owned here and deleted above.
        QCOMPARE(order, (QList<int>{4, 3, 2, 1, 11, 12, 21, 31, 32}));
    }

    void kinds_data()
    {
        // Only the system kinds 1 to 4 lack settings and multiples, and only 1 and 2 count as
        // shutdown; the groups are 1 for system, 2 for 11 and 12, 3 for sound and 4 for 31 and 32.
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("group");
        QTest::addColumn<bool>("settings");
        QTest::addColumn<bool>("multiple");
        QTest::addColumn<bool>("shutdown");
        QTest::newRow("lock") << 4 << 1 << false << false << false;
        QTest::newRow("log off") << 3 << 1 << false << false << false;
        QTest::newRow("restart") << 2 << 1 << false << false << true;
        QTest::newRow("shutdown") << 1 << 1 << false << false << true;
        QTest::newRow("message box") << 11 << 2 << true << true << false;
        QTest::newRow("popup") << 12 << 2 << true << true << false;
        QTest::newRow("sound") << 21 << 3 << true << true << false;
        QTest::newRow("program") << 31 << 4 << true << true << false;
        QTest::newRow("script") << 32 << 4 << true << true << false;
    }
    void kinds()
    {
        QFETCH(int, type);
        QFETCH(int, group);
        QFETCH(bool, settings);
        QFETCH(bool, multiple);
        QFETCH(bool, shutdown);
        // Every kind gets TITLE, so the clone check has a parameter to compare wherever settings
        // exist.
        std::unique_ptr<ZaTask> task = makeTask(type, {{"TITLE", "t"}});
        QCOMPARE(task->type(), type);
        QCOMPARE(task->group(), group);
        QCOMPARE(task->hasSettings(), settings);
        QCOMPARE(task->allowsMultiple(), multiple);
        QCOMPARE(task->isSystemShutdown(), shutdown);
        QVERIFY(!task->name().isEmpty());
        QVERIFY(!task->icon().pixmap(16, 16).isNull());
        QVERIFY(!ZaTask::groupIcon(group).pixmap(16, 16).isNull());
        std::unique_ptr<ZaTask> copy(task->clone());
        QCOMPARE(copy->type(), type);
        QVERIFY(!copy->parent());
        // The system kinds have no parameters: their clones start empty.
        const QMap<QString, QVariant> expected = settings ? task->parameters() : QMap<QString, QVariant>();
        QCOMPARE(copy->parameters(), expected);
        // Changing the copy must leave the original's TITLE at "t", so a clone's parameters are
        // separate from the original's.
        copy->setParameter("TITLE", "changed");
        QCOMPARE(task->parameter("TITLE").toString(), QStringLiteral("t"));
        if (!settings)
            QCOMPARE(task->edit(nullptr), 1);
    }

    void taskBytes()
    {
        QString error;
        // The same hex is expected from tasksDocument's Data value for a popup with these TITLE
        // and MESSAGE values.
        QCOMPARE(taskBytesHex("11", {"TITLE=t", "MESSAGE=m"}, &error),
                 QByteArray("000000020000000a005400490054004c00450000000a000000000200740000000e004d0045005300530041"
                            "004700450000000a0000000002006d"));
        // No parameters give four zero bytes, the same as a system task's toByteArray in
        // systemTasks.
        QCOMPARE(taskBytesHex("32", {}, &error), QByteArray("00000000"));
        // The argument splits at its first '='; only the last eight hex digits are compared.
        QCOMPARE(taskBytesHex("12", {"A=b=c"}, &error).right(8), QByteArray("0062003d0063").right(8));
        // Unknown type 5 gives no bytes and an error that names the type; a pair with an empty key
        // gives no bytes either.
        QVERIFY(taskBytesHex("5", {}, &error).isEmpty());
        QVERIFY(error.contains("5"));
        QVERIFY(taskBytesHex("11", {"=x"}, &error).isEmpty());

        // The same through the tool.
        QProcess probe;
        // The tool must print the same hex followed by a newline and exit with 0 within 30
        // seconds.
        probe.start(TestSupport::binDir() + "/tools/alarmprobe", {"taskbytes", "11", "TITLE=t", "MESSAGE=m"});
        QVERIFY(probe.waitForFinished(30000));
        QCOMPARE(probe.exitCode(), 0);
        QCOMPARE(probe.readAllStandardOutput(),
                 QByteArray("000000020000000a005400490054004c00450000000a000000000200740000000e004d0045005300530041"
                            "004700450000000a0000000002006d\n"));
    }

    void systemTasks_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("russianName");
        QTest::newRow("shutdown") << 1 << int(ShutdownAction) << QString::fromUtf8("Выключить компьютер");
        QTest::newRow("restart") << 2 << int(RestartAction) << QString::fromUtf8("Перезагрузить систему");
        QTest::newRow("log off") << 3 << int(LogOffAction) << QString::fromUtf8("Выход из системы");
        QTest::newRow("lock") << 4 << int(LockWorkstationAction) << QString::fromUtf8("Блокировать экран компьютера");
    }
    void systemTasks()
    {
        QFETCH(int, type);
        QFETCH(int, action);
        QFETCH(QString, russianName);
        QList<int> recorded;
        bool answer = true;
        // The lambda reads answer by reference, so setting it to false turns the second run into
        // -1.
        setSystemActionBackend([&](ZeSystemAction code) {
            recorded << int(code);
            return answer;
        });
        std::unique_ptr<ZaTask> task = makeTask(type);
        QCOMPARE(task->execute(), 0);
        QVERIFY(task->isFinished());
        answer = false;
        QCOMPARE(task->execute(), -1);
        // Both runs reached the backend with the kind's own action code.
        QCOMPARE(recorded, (QList<int>{action, action}));
        QCOMPARE(task->toByteArray(), QByteArray(4, '\0'));

        // Each kind's texts come from its own translation context.
        QTranslator russian;
        QVERIFY(russian.load(TestSupport::binDir() + "/Languages/quillet_ru.qm"));
        // The translator is installed only around name(), so the other tests still see the
        // untranslated texts.
        QCoreApplication::installTranslator(&russian);
        const QString name = task->name();
        QCoreApplication::removeTranslator(&russian);
        QCOMPARE(name, russianName);
    }

    void messageBox_data()
    {
        QTest::addColumn<QVariant>("avatar");
        QTest::addColumn<QSize>("pictureSize");
        // What the dialog hook returns, and so what execute must return; an empty pictureSize
        // means that no picture was shown.
        QTest::addColumn<int>("answer");
        QTest::newRow("no avatar, OK") << QVariant() << QSize() << 0;
        QTest::newRow("missing file, snooze 5") << QVariant("/nonexistent/a.png") << QSize() << 1;
        QTest::newRow("compiled-in picture, snooze 10")
            << QVariant(":/Images/Tasks/MessageBox.png") << QSize(32, 32) << 2;
        QImage onDisk(40, 30, QImage::Format_RGB32);
        onDisk.fill(Qt::darkCyan);
        QVERIFY(onDisk.save(QDir::home().filePath("picture.png")));
        QTest::newRow("picture file") << QVariant(QDir::home().filePath("picture.png")) << QSize(40, 30) << 0;
        // Named like pictures, never opened: the message shows without one.
        QTest::newRow("FIFO") << QVariant(fifoPath()) << QSize() << 0;
        QTest::newRow("folder") << QVariant(QDir::homePath()) << QSize() << 0;
        QPixmap large(64, 64);
        large.fill(Qt::red);
        // An icon built from a 64x64 pixmap is expected to be shown at 48x48.
        QTest::newRow("icon") << QVariant::fromValue(QIcon(large)) << QSize(48, 48) << 0;
    }
    void messageBox()
    {
        QFETCH(QVariant, avatar);
        QFETCH(QSize, pictureSize);
        QFETCH(int, answer);
        // Made for every row, so each row also proves that the FIFO is left unopened when the
        // avatar points elsewhere.
        const TestSupport::WatchedFifo fifo(fifoPath());
        QVERIFY(fifo.isMade());
        QStringList texts;
        QPixmap shown;
        ZcTaskHooks::setMessageDialog([&](const QString& title, const QString& message, const ZcTaskPicture* picture) {
            texts << title << message;
            // As the real box does: it shows, and the picture joins it when read.
            if (picture->isReading()) {
                QSignalSpy ended(picture, &ZcTaskPicture::readEnded);
                ended.wait(10000);
            }
            shown = picture->pixmap();
            return answer;
        });
        QMap<QString, QVariant> parameters{{"TITLE", "Wake up"}, {"MESSAGE", "It is time"}};
        // Only valid variants are inserted, so the first row has no AVATAR key at all.
        if (avatar.isValid())
            parameters.insert("AVATAR", avatar);
        std::unique_ptr<ZaTask> task = makeTask(11, parameters);
        QCOMPARE(task->execute(), answer);
        QVERIFY(task->isFinished());
        QCOMPARE(texts, (QStringList{"Wake up", "It is time"}));
        // A null pixmap maps to an invalid QSize to match the empty column.
        QCOMPARE(shown.isNull() ? QSize() : shown.size(), pictureSize);
        QVERIFY2(!fifo.wasOpened(), "the FIFO was opened");
    }

    void popup()
    {
        const QIcon icon(":/Images/Tasks/Lock.png");
        // TITLE, MESSAGE, an icon, a QColor and HIDEMOVE: every field that the posted popup
        // carries.
        std::unique_ptr<ZaTask> full = makeTask(12, {{"TITLE", "T"},
                                                     {"MESSAGE", "M"},
                                                     {"AVATAR", QVariant::fromValue(icon)},
                                                     {"COLOR", QColor(1, 2, 3)},
                                                     {"HIDEMOVE", true}});
        // AVATAR as a resource path string and COLOR as the text "red"; the post still gets an
        // icon, but no valid colour.
        std::unique_ptr<ZaTask> bare = makeTask(12, {{"AVATAR", ":/Images/Tasks/PopupBox.png"}, {"COLOR", "red"}});
        QCOMPARE(full->execute(), 0);
        QCOMPARE(bare->execute(), 0);
        QVERIFY(full->isFinished() && bare->isFinished());
        QCOMPARE(m_posted.size(), 2);
        QCOMPARE(m_posted[0].title, QStringLiteral("T"));
        QCOMPARE(m_posted[0].text, QStringLiteral("M"));
        // Equal cache keys show that the same QIcon reached the notifier.
        QCOMPARE(m_posted[0].icon.cacheKey(), icon.cacheKey());
        QCOMPARE(m_posted[0].color, QColor(1, 2, 3));
        // HIDEMOVE sets hideOnMouseOver only; hideOnClick stays false without its own parameter.
        QVERIFY(m_posted[0].hideOnMouseOver && !m_posted[0].hideOnClick);
        QVERIFY(m_posted[1].title.isEmpty());
        QVERIFY(!m_posted[1].icon.isNull());
        QVERIFY(!m_posted[1].color.isValid()); // not a colour value

        // A FIFO named like a picture is never opened: the popup shows without it.
        const TestSupport::WatchedFifo fifo(fifoPath());
        QVERIFY(fifo.isMade());
        QCOMPARE(makeTask(12, {{"TITLE", "F"}, {"AVATAR", fifo.path()}})->execute(), 0);
        // execute returns 0 before the popup is posted, so the count is polled.
        QTRY_COMPARE(m_posted.size(), 3); // once the file was looked at, away from the tick
        QCOMPARE(m_posted[2].title, QStringLiteral("F"));
        // The FIFO is never read, so the popup goes out without an icon.
        QVERIFY(m_posted[2].icon.isNull());
        QVERIFY2(!fifo.wasOpened(), "the FIFO was opened");
    }

    void sound_data()
    {
        QTest::addColumn<QVariantMap>("parameters");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("beeps");
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("plays");
        QTest::addColumn<qreal>("volume");
        // Rings sits in the working folder, which initTestCase made the program folder.
        const QString ring = QDir::current().absoluteFilePath(QStringLiteral("Rings/Reminder.mp3"));
        // With no parameters the task beeps once, plays nothing and finishes.
        QTest::newRow("empty map beeps") << QVariantMap() << 0 << 1 << QString() << 0 << -1.0;
        // LOOP given as the text "3" gives three plays; without VOLUME the player gets 0.8.
        QTest::newRow("predefined, three loops as text")
            << QVariantMap{{"TYPE", "predefined"}, {"PREDEFINED", "Reminder.mp3"}, {"LOOP", "3"}} << 0 << 0 << ring
            << 3 << 0.8;
        QTest::newRow("half volume as text")
            << QVariantMap{{"TYPE", "predefined"}, {"PREDEFINED", "Reminder.mp3"}, {"VOLUME", "0.5"}} << 0 << 0
            << ring << 1 << 0.5;
        // LOOP 0 and LOOP "many" both play once.
        QTest::newRow("loop 0 plays once")
            << QVariantMap{{"TYPE", "predefined"}, {"PREDEFINED", "Reminder.mp3"}, {"LOOP", "0"}} << 0 << 0 << ring
            << 1 << 0.8;
        QTest::newRow("loop not a number plays once")
            << QVariantMap{{"TYPE", "predefined"}, {"PREDEFINED", "Reminder.mp3"}, {"LOOP", "many"}} << 0 << 0
            << ring << 1 << 0.8;
        // A name that climbs out of Rings, or an absolute path, is refused with -1 and nothing
        // plays.
        QTest::newRow("predefined outside Rings")
            << QVariantMap{{"TYPE", "predefined"}, {"PREDEFINED", "../Rings/Reminder.mp3"}} << -1 << 0 << QString()
            << 0 << -1.0;
        QTest::newRow("predefined absolute path")
            << QVariantMap{{"TYPE", "predefined"}, {"PREDEFINED", ring}} << -1 << 0
            << QString() << 0 << -1.0;
        // The file is looked at by the player, away from the tick.
        QTest::newRow("custom deleted file goes to the player")
            << QVariantMap{{"TYPE", "custom"}, {"CUSTOM", "/nonexistent/x.mp3"}} << 0 << 0 << "/nonexistent/x.mp3"
            << 1 << 0.8;
        // An unknown TYPE returns 0 with no beep and no play.
        QTest::newRow("unknown type") << QVariantMap{{"TYPE", "organ"}} << 0 << 0 << QString() << 0 << -1.0;
    }
    void sound()
    {
        QFETCH(QVariantMap, parameters);
        QFETCH(int, result);
        QFETCH(int, beeps);
        QFETCH(QString, file);
        QFETCH(int, plays);
        QFETCH(qreal, volume);
        QDir().mkpath("Rings");
        // An empty file is enough because the fake player only records the path.
        QFile ringFile("Rings/Reminder.mp3");
        QVERIFY(ringFile.open(QIODevice::WriteOnly));
        ringFile.close();
        int beeped = 0;
        setBeepHook([&] { ++beeped; });

        std::unique_ptr<ZaTask> task = makeTask(21, parameters);
        QCOMPARE(task->execute(), result);
        QCOMPARE(beeped, beeps);
        // Every road but a sound still playing ends finished.
        QCOMPARE(task->isFinished(), plays == 0);
        for (int i = 1; i < plays; ++i) {
            FakeSoundPlayer::last()->finishOnePlay();
            QVERIFY(!task->isFinished());
        }
        if (plays > 0)
            FakeSoundPlayer::last()->finishOnePlay();
        QVERIFY(task->isFinished());
        // The player records the file once for each play.
        QCOMPARE(FakeSoundPlayer::plays(), plays ? QStringList(QVector<QString>(plays, file).toList()) : QStringList());
        QCOMPARE(FakeSoundPlayer::volume(), volume);
    }

    // A sound the player cannot play ends the task at once, loops left or
    // not, and is told once with the file and the player's reason.
    void soundThatFailsEndsItsTask()
    {
        QDir().mkpath("Rings");
        QFile("Rings/Broken.mp3").open(QIODevice::WriteOnly);
        std::unique_ptr<ZaTask> task =
            makeTask(21, {{"TYPE", "predefined"}, {"PREDEFINED", "Broken.mp3"}, {"LOOP", 3}});
        QCOMPARE(task->execute(), 0);
        QVERIFY(!task->isFinished());
        // One failure finishes the task with two loops left and posts one popup.
        FakeSoundPlayer::last()->failOnePlay("It is not a sound.");
        QVERIFY(task->isFinished());
        QCOMPARE(FakeSoundPlayer::plays().size(), 1);
        QCOMPARE(m_posted.size(), 1);
        QCOMPARE(m_posted[0].title, QStringLiteral("Can't play sound"));
        QCOMPARE(m_posted[0].text, "The alarm's sound " + QDir::current().absoluteFilePath("Rings/Broken.mp3")
                                       + " cannot be played.\nIt is not a sound.");
        // A later failure from the same player posts nothing more.
        FakeSoundPlayer::last()->failOnePlay("Again.");
        QCOMPARE(m_posted.size(), 1);
    }

    void soundRestartsOnSecondRun()
    {
        QDir().mkpath("Rings");
        QFile("Rings/Event.mp3").open(QIODevice::WriteOnly);
        std::unique_ptr<ZaTask> task =
            makeTask(21, {{"TYPE", "predefined"}, {"PREDEFINED", "Event.mp3"}, {"LOOP", 2}});
        QCOMPARE(task->execute(), 0);
        FakeSoundPlayer::last()->finishOnePlay();
        // Trace: the first run recorded play 1, and its end started play 2; this run restarts the
        // count with play 3, and play 4 follows, so four plays are recorded.
        QCOMPARE(task->execute(), 0); // the count starts again
        FakeSoundPlayer::last()->finishOnePlay();
        QVERIFY(!task->isFinished());
        FakeSoundPlayer::last()->finishOnePlay();
        QVERIFY(task->isFinished());
        QCOMPARE(FakeSoundPlayer::plays().size(), 4);
    }

    void program()
    {
        QStringList started;
        // The starter records the call instead of launching anything, and reports success.
        ProgramLauncher::setStarter([&](const QString& program, const QStringList& arguments) {
            started << program << arguments;
            return true;
        });
        const QString executable = QFileInfo(QCoreApplication::applicationFilePath()).absoluteFilePath();
        const QString quoted = QStringLiteral("--name \"Anna Maria\" 'x y'");
        std::unique_ptr<ZaTask> task =
            makeTask(31, {{"EXECUTABLE", executable}, {"PARAMETERS", quoted}, {"WINDOWSTYLE", 1}});
        // Started away from the caller's thread; finished with the answer.
        QCOMPARE(task->execute(), 0);
        QTRY_VERIFY(task->isFinished());
        // Double quotes group "Anna Maria" into one argument; single quotes do not group, so 'x
        // and y' stay as two arguments with the quotes kept.
        QCOMPARE(started, (QStringList{executable, "--name", "Anna Maria", "'x", "y'"}));

        started.clear();
        // WINDOWSTYLE 3 is refused at once with -1, while 1 is accepted above.
        std::unique_ptr<ZaTask> badStyle = makeTask(31, {{"EXECUTABLE", executable}, {"WINDOWSTYLE", 3}});
        QCOMPARE(badStyle->execute(), -1);
        QVERIFY(badStyle->isFinished());
        // A missing file is looked for away from the caller too; not shown.
        std::unique_ptr<ZaTask> missing = makeTask(31, {{"EXECUTABLE", "/nonexistent/program"}});
        QCOMPARE(missing->execute(), 0);
        QTRY_VERIFY(missing->isFinished());
        std::unique_ptr<ZaTask> empty = makeTask(31);
        // A task without EXECUTABLE fails at once with -1.
        QCOMPARE(empty->execute(), -1);
        QVERIFY(empty->isFinished());
        // The wait gives any late start time to reach the starter before the record is checked as
        // empty.
        QTest::qWait(100);
        QVERIFY(started.isEmpty());
        QVERIFY(m_posted.isEmpty());
    }

    // The default script: file name, mode and bytes, deleted at the end, no popup.
    void scriptRun()
    {
        // The fake interpreter records the path it was given, the file mode and a copy of the
        // script; the non-ASCII text and the CRLF must arrive as UTF-8 bytes, unchanged.
        std::unique_ptr<ZaTask> task = makeTask(32, {{"SCRIPT", QString::fromUtf8("echo caf\u00e9 \u20ac\r\nexit")}});
        QCOMPARE(task->execute(), 0);
        QTRY_VERIFY(task->isFinished());
        // Read through the descriptor of the file made, never by its name.
        QVERIFY2(recorded("path").startsWith("/dev/fd/"), recorded("path").constData());
        QCOMPARE(recorded("mode"), QByteArray("600\n"));
        QCOMPARE(recorded("copy"), QByteArray("echo caf\xc3\xa9 \xe2\x82\xac\r\nexit"));
        // The first script file is named lintwell-1.sh and is gone once the task finishes.
        QVERIFY(!QFile::exists(ScriptRunner::scriptFolder() + "/lintwell-1.sh"));
        QVERIFY(m_posted.isEmpty());

        std::unique_ptr<ZaTask> defaults = makeTask(32);
        QCOMPARE(defaults->execute(), 0);
        QTRY_VERIFY(defaults->isFinished());
        // The default script is just a #! line naming the interpreter.
        QCOMPARE(recorded("copy"), "#!" + QFile::encodeName(fakeInterpreter()));
        QVERIFY(m_posted.isEmpty());
    }

    // Through the real shell: the default script runs cleanly, the text goes
    // as UTF-8 and a new output file is the user's alone.
    void scriptThroughTheShell()
    {
        ScriptRunner::setInterpreter(QString());
        // An empty interpreter falls back to /bin/sh.
        QCOMPARE(ScriptRunner::interpreter(), QStringLiteral("/bin/sh"));
        std::unique_ptr<ZaTask> defaults = makeTask(32, {{"WAITFINISHED", true}});
        QCOMPARE(defaults->execute(), 0);
        // With WAITFINISHED, execute returns only after the run, so isFinished is checked without
        // polling.
        QVERIFY(defaults->isFinished());
        QVERIFY2(m_posted.isEmpty(), qPrintable(m_posted.value(0).text));

        const QString output = m_dir.filePath("shell.log");
        std::unique_ptr<ZaTask> task =
            makeTask(32, {{"SCRIPT", QString::fromUtf8("printf '%s\\n' 'caf\u00e9 \u20ac'")},
                          {"SAVEOUTPUT", true},
                          {"OUTPUTFILE", output},
                          {"WAITFINISHED", true}});
        QCOMPARE(task->execute(), 0);
        QVERIFY2(m_posted.isEmpty(), qPrintable(m_posted.value(0).text));
        QFile file(output);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("caf\xc3\xa9 \xe2\x82\xac\n"));
        // Apart from the current user's own bits, the new file has only owner read and write, and
        // nothing for group or others.
        QCOMPARE(file.permissions() & ~(QFile::ReadUser | QFile::WriteUser), QFile::ReadOwner | QFile::WriteOwner);
    }

    void scriptErrors_data()
    {
        QTest::addColumn<QByteArray>("stderrText");
        QTest::addColumn<QByteArray>("exitCode");
        QTest::addColumn<bool>("posted");
        // Counts characters, not bytes; the popup appears on a non-zero exit or on any error
        // output.
        QTest::addColumn<int>("shown"); // characters of the popup text
        QTest::newRow("exit 1, silent") << QByteArray() << QByteArray("1") << true << 0;
        QTest::newRow("message, exit 0") << QByteArray("Fehler: \xc3\xbc") << QByteArray("0") << true << 9;
        QTest::newRow("clean") << QByteArray() << QByteArray("0") << false << 0;
        // A flood on the error output is cut for the popup, not kept whole.
        QTest::newRow("flood") << QByteArray(100000, 'x') << QByteArray("0") << true << 16384;
    }
    void scriptErrors()
    {
        QFETCH(QByteArray, stderrText);
        QFETCH(QByteArray, exitCode);
        QFETCH(bool, posted);
        QFETCH(int, shown);
        qputenv("FAKE_STDERR", stderrText);
        qputenv("FAKE_EXIT", exitCode);
        std::unique_ptr<ZaTask> task = makeTask(32, {{"WAITFINISHED", true}});
        QCOMPARE(task->execute(), 0);
        QVERIFY(task->isFinished()); // the wait covered the whole run
        QCOMPARE(m_posted.size(), posted ? 1 : 0);
        if (posted) {
            QCOMPARE(m_posted[0].title, QStringLiteral("Script error"));
            // shown+1 bytes are decoded and then cut to shown characters: for the flood, 16385
            // bytes become 16384 characters.
            QCOMPARE(m_posted[0].text, QString::fromUtf8(stderrText.left(shown + 1)).left(shown));
            // Script errors use the colour (204, 102, 102) and set neither hide flag.
            QCOMPARE(m_posted[0].color, QColor(204, 102, 102));
            QVERIFY(!m_posted[0].hideOnMouseOver && !m_posted[0].hideOnClick);
        }
    }

    void scriptCannotStart()
    {
        ScriptRunner::setInterpreter(m_dir.filePath("no-such-interpreter"));
        std::unique_ptr<ZaTask> task = makeTask(32);
        // An interpreter that cannot start gives -1, leaves no lintwell file behind and posts one
        // Script error popup.
        QCOMPARE(task->execute(), -1);
        QVERIFY(task->isFinished());
        QVERIFY(QDir(ScriptRunner::scriptFolder()).entryList({"lintwell-*"}).isEmpty());
        QCOMPARE(m_posted.size(), 1);
        QCOMPARE(m_posted[0].title, QStringLiteral("Script error"));
    }

    void scriptOutputFile()
    {
        const QString output = m_dir.filePath("out.log");
        QFile old(output);
        QVERIFY(old.open(QIODevice::WriteOnly));
        // The old contents are longer than the new output, so an in-place overwrite would leave a
        // tail that the comparison below catches.
        old.write("old contents that are longer");
        old.close();
        qputenv("FAKE_STDOUT", "fresh");
        std::unique_ptr<ZaTask> task =
            makeTask(32, {{"SAVEOUTPUT", true}, {"OUTPUTFILE", output}, {"WAITFINISHED", true}});
        QCOMPARE(task->execute(), 0);
        QFile file(output);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("fresh"));
        file.close();

        qputenv("FAKE_STDOUT", "second");
        // With SAVEOUTPUT off, the second run leaves the file as the first run wrote it.
        task->setParameter("SAVEOUTPUT", false);
        QCOMPARE(task->execute(), 0);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("fresh"));
    }

    // The wait runs the event loop: timers fire while the script runs.
    void scriptWaitKeepsEventsGoing()
    {
        // The fake sleeps for one second while the 100 ms timer keeps running.
        qputenv("FAKE_SLEEP", "1");
        int ticks = 0;
        QTimer timer;
        timer.setInterval(100);
        connect(&timer, &QTimer::timeout, [&] { ++ticks; });
        timer.start();
        std::unique_ptr<ZaTask> task = makeTask(32, {{"WAITFINISHED", true}});
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(task->execute(), 0);
        // At least 900 ms passed, so execute really waited for the script.
        QVERIFY(clock.elapsed() >= 900);
        QVERIFY(task->isFinished());
        // A wait that held the thread lets none through; a loaded machine
        // may let fewer than the ten due.
        QVERIFY2(ticks >= 2, QByteArray::number(ticks));
    }

    // Two tasks running at once use two files, each removed at its own end.
    void twoScriptsAtOnce()
    {
        // The 0.3 second sleep keeps both scripts running while the folder is listed, and their
        // files are numbered in start order.
        qputenv("FAKE_SLEEP", "0.3");
        std::unique_ptr<ZaTask> first = makeTask(32);
        std::unique_ptr<ZaTask> second = makeTask(32);
        QCOMPARE(first->execute(), 0);
        QCOMPARE(second->execute(), 0);
        const QString folder = ScriptRunner::scriptFolder();
        QCOMPARE(QDir(folder).entryList({"lintwell-*"}, QDir::Files, QDir::Name),
                 (QStringList{"lintwell-1.sh", "lintwell-2.sh"}));
        QTRY_VERIFY(first->isFinished() && second->isFinished());
        // Both files are removed once both tasks finish.
        QVERIFY(QDir(folder).entryList({"lintwell-*"}).isEmpty());
    }
};

QTEST_MAIN(TestAlarmTasks)
#include "tst_alarmtasks.moc"
