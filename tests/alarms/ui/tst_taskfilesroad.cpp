#include "alarmoptions.h"
#include "alarmtasks.h"
#include "alarmtasksui.h"
#include "programfolder.h"
#include "registeralarmkinds.h"
#include "stuckmount.h"
#include "testsupport.h"
#include "watchedfifo.h"
#include "zaalarm.h"
#include "zatask.h"
#include "zcalarminstance.h"
#include "zcalarmmanager.h"
#include "zcmessagedialog.h"
#include "zcphononsoundplayer.h"
#include "zcsoundmodule.h"
#include "zctimesource.h"

#include <QLabel>
#include <QPointer>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtCrypto>
#include <QtTest>

#include <memory>

// A fired alarm whose files cannot be used, through the tick, the task runner,
// the Phonon player and the message box: a sound that cannot be played holds
// neither the tick nor the alarm's other task, and is told once with the file
// and the reason; a picture on a mount that does not answer holds back
// neither the message box nor the popup's text.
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
        m_mount.reset(new TestSupport::StuckMount(QStringLiteral(STUCKFS_HELPER), source,
                                                  QDir::home().filePath("share"), kStuckSeconds));
    }
    void cleanupTestCase()
    {
        m_mount.reset();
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
        QTest::newRow("not a sound") << "notes.mp3"
                                     << "It did not start within 5 seconds: it may not be a sound, or no sound "
                                        "output is there.";
    }
    void soundThatCannotPlay()
    {
        QFETCH(QString, where);
        QFETCH(QString, reason);
        const QString file = QDir::home().filePath(where);
        std::unique_ptr<TestSupport::WatchedFifo> fifo;
        if (where.startsWith("share/") && !m_mount->unavailable().isEmpty())
            QSKIP(qPrintable(m_mount->unavailable()));
        if (where == "fifo.mp3") {
            fifo.reset(new TestSupport::WatchedFifo(file));
            QVERIFY(fifo->isMade());
        } else if (where == "notes.mp3") {
            QFile notes(file);
            QVERIFY(notes.open(QIODevice::WriteOnly));
            notes.write(QByteArray("Shopping: milk, bread\n").repeated(200));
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
        ZaTask* popup = instance->addTask(ZaTask::PopupBoxTask);
        popup->setParameter("TITLE", "Tea");
        popup->setParameter("MESSAGE", "Now");
        QVERIFY(instance->save());
        QPointer<ZcAlarmInstance> alive(instance);

        // The main thread keeps turning: a timer of the event loop counts.
        int turns = 0;
        QTimer turning;
        turning.setInterval(50);
        connect(&turning, &QTimer::timeout, [&] { ++turns; });
        turning.start();
        QElapsedTimer clock;
        clock.start();
        ZcTimeSource::setFixed(due.addMSecs(300));
        m_manager->on_alarmTimer_timeout();
        const qint64 tickMsecs = clock.elapsed();
        QVERIFY2(tickMsecs < kStuckSeconds * 1000 / 2, qPrintable(QStringLiteral("the tick took %1 ms").arg(tickMsecs)));
        QCOMPARE(m_told.value(0), QStringLiteral("Tea / Now")); // the other task ran
        const QString expected = "Can't play sound / The alarm's sound " + file + " cannot be played.\n" + reason;
        QTRY_COMPARE_WITH_TIMEOUT(m_told.value(1), expected, 30000);
        // A 50 ms timer: a tenth of its turns over the time the sound had is plenty.
        const qint64 waited = clock.elapsed();
        QVERIFY2(turns >= waited / 500, qPrintable(QStringLiteral("%1 turns in %2 ms").arg(turns).arg(waited)));
        QTRY_VERIFY_WITH_TIMEOUT(!alive, 10000);
        QTest::qWait(300);
        QCOMPARE(m_told.size(), 2); // told once
        if (fifo)
            QVERIFY2(!fifo->wasOpened(), "the FIFO was opened");
        ZcTimeSource::reset();
    }

    // The message box shows its text at once and the popup follows within its
    // wait for the picture; neither holds the tick for the mount's minute.
    void picturesOnAMountThatDoesNotAnswer()
    {
        if (!m_mount->unavailable().isEmpty())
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

private:
    static const int kStuckSeconds = 20;
    QCA::Initializer m_crypto;
    ZcAlarmManager* m_manager = nullptr;
    QStringList m_told;
    std::unique_ptr<TestSupport::StuckMount> m_mount;
};

QTEST_MAIN(TestTaskFilesRoad)
#include "tst_taskfilesroad.moc"
