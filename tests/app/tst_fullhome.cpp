// The program's parts on a HOME that takes no more writes (a full 1 MB disk,
// or one made read-only): changes keep working in memory, no stored byte
// changes, the user hears once per store, and once the disk takes writes
// again the next change is saved.
#include "alarmtasks.h"
#include "database.h"
#include "registeralarmkinds.h"
#include "settingstest.h"
#include "smalldisk.h"
#include "zaalarm.h"
#include "zagadget.h"
#include "zcalarminstance.h"
#include "zcalarmmanager.h"
#include "zcdatafolder.h"
#include "zcgadgetmanager.h"
#include "zchourpanewidget.h"
#include "zcmainwindowform.h"
#include "zcnote.h"
#include "zcnotemanager.h"
#include "zcorganizerui.h"
#include "zcsavemonitor.h"
#include "zcsavenotice.h"
#include "zcxmlserializer.h"

#include <QDirIterator>
#include <QDjango.h>
#include <QDjangoQuerySet.h>
#include <QtCrypto>
#include <QtTest>

namespace {

QStringList s_notices;
QtMessageHandler s_previousHandler = nullptr;

// Keeps the notifications the program shows (the queue logs each one).
void keepNotices(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(QLatin1String("Notification: ")))
        s_notices << message;
    s_previousHandler(type, context, message);
}

// Every file under HOME with its bytes, the disk's filler aside.
QMap<QString, QByteArray> storedFiles()
{
    QMap<QString, QByteArray> files;
    QDirIterator it(QDir::homePath(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.fileName() != QDir::homePath() + "/filler" && file.open(QIODevice::ReadOnly))
            files.insert(file.fileName(), file.readAll());
    }
    return files;
}

int noticesOf(const QString& text)
{
    return s_notices.filter(text).size();
}

int storedReminders()
{
    return QDjangoQuerySet<ZcAlarmInstance>().filter(QDjangoWhere("b_type", QDjangoWhere::Equals, 9)).count();
}

// The effect's place in the settings' list.
int storedAnimationEffect()
{
    ZcXmlSerializer document(QStringLiteral("QuilletSettings"));
    if (!document.load(ZcDataFolder::settingsFile(), true))
        return -1;
    document.beginGroup(QStringLiteral("Clock"));
    return document.value(QStringLiteral("AnimationEffect"), -1).toInt();
}

QPoint storedGadgetPosition()
{
    ZcXmlSerializer document(QStringLiteral("GadgetDatabase"));
    if (!document.load(ZcDataFolder::gadgetsFile(), true))
        return QPoint();
    document.beginGroup(QStringLiteral("Gadget1"));
    document.beginSection(QStringLiteral("Gadget"));
    return document.value(QStringLiteral("Geometry")).toRect().topLeft();
}

}

class TestFullHome : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void changesOnADiskThatTakesNoWrites_data();
    void changesOnADiskThatTakesNoWrites();

private:
    // The program's four changes of the task at hand.
    void changeSetting(TestWindow& window, int effectIndex);
    void addReminder(TestWindow& window);
    void addNote(const QString& title, bool pinned);
    void moveStickyNote(const QPoint& to);

    QCA::Initializer m_crypto;
};

void TestFullHome::initTestCase()
{
    SKIP_WITHOUT_SMALL_DISK();
    // The whole HOME on a 1 MB disk, the registry stand-in with it.
    QVERIFY(SmallDisk::mount(QDir::homePath(), 1024 * 1024));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(QDir::homePath() + "/.config"));
    s_previousHandler = qInstallMessageHandler(keepNotices);
    connect(ZcSaveMonitor::instance(), &ZcSaveMonitor::saveFailed, this, &ZcSaveNotice::post);

    Q_INIT_RESOURCE(organizerimages);
    TestSupport::initResources();
    ZcXmlSerializer::setUpCipher();
    SettingsTest::useProgramFolder();

    // The program's start.
    QVERIFY(ZcDataFolder::create());
    QCOMPARE(openDefaultDatabase(ZcDataFolder::databaseFile()), ZeDatabaseStatus::Opened);
    QDjango::setDatabase(QSqlDatabase::database(QSqlDatabase::defaultConnection, false));
    ZcOrganizerUi::install();
    registerAlarmKinds(ZcAlarmManager::instance());
    registerAlarmTasks(ZcAlarmManager::instance());
    ZcAlarmManager::instance()->loadAlarms();
    ZcNoteManager::instance()->loadEntries();
    ZcGadgetManager::instance()->loadGadgets();
}

void TestFullHome::changeSetting(TestWindow& window, int effectIndex)
{
    window.form()->menuAnimationEffect->actions().at(effectIndex)->trigger();
}

void TestFullHome::addReminder(TestWindow& window)
{
    for (QAction* action : window.clockMenu()->actions()) {
        if (action->menu() && action->menu()->title() == QLatin1String("Remind me in"))
            action->menu()->actions().at(0)->trigger();  // in 5 minutes
    }
}

void TestFullHome::addNote(const QString& title, bool pinned)
{
    ZcNoteManager::setNoteEditor([&](ZcNote*, bool, QWidget*) {
        auto* note = new ZcNote;
        note->setTitle(title);
        note->setExcerpt(title);
        note->setPinToDesktop(pinned);
        return note;
    });
    ZcNoteManager::instance()->editEntry(-1, nullptr, false);
}

void TestFullHome::moveStickyNote(const QPoint& to)
{
    auto* gadget = dynamic_cast<ZaGadget*>(ZcGadgetManager::instance()->gadgetAt(0));
    QVERIFY(gadget);
    for (int i = 0; i < 20 && !gadget->isVisible(); ++i)
        gadget->updateGadget();
    gadget->move(to);
    QTRY_COMPARE(gadget->pos(), to);
}

void TestFullHome::changesOnADiskThatTakesNoWrites_data()
{
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("full") << false;
    QTest::newRow("read-only") << true;
}

void TestFullHome::changesOnADiskThatTakesNoWrites()
{
    QFETCH(bool, readOnly);
    const QString home = QDir::homePath();
    const QString database = ZcDataFolder::databaseFile();

    // The program as it runs, with a setting, a reminder, a pinned note and
    // its sticky note stored.
    TestWindow window;
    changeSetting(window, 2);
    addReminder(window);
    if (ZcGadgetManager::instance()->gadgetCount() == 0)
        addNote("pinned", true);
    moveStickyNote(QPoint(100, 100));
    QCOMPARE(storedAnimationEffect(), 2);
    QCOMPARE(storedGadgetPosition(), QPoint(100, 100));
    const int reminders = storedReminders();
    const int notes = ZcNoteManager::instance()->entryCount(ZcNoteManager::AllEntries);
    s_notices.clear();
    if (readOnly) {
        // Started again on a read-only HOME: SQLite opens the file read-only.
        closeDefaultDatabase();
        QVERIFY(SmallDisk::readOnly(home));
        QCOMPARE(openDefaultDatabase(database), ZeDatabaseStatus::Opened);
        QDjango::setDatabase(QSqlDatabase::database(QSqlDatabase::defaultConnection, false));
    } else {
        QVERIFY(SmallDisk::fill(home));
    }
    const QMap<QString, QByteArray> before = storedFiles();
    QVERIFY(before.contains(ZcDataFolder::settingsFile()) && before.contains(ZcDataFolder::gadgetsFile()));

    changeSetting(window, 4);
    changeSetting(window, 5);
    addReminder(window);
    addReminder(window);
    addNote("kept while full", false);
    moveStickyNote(QPoint(200, 150));
    moveStickyNote(QPoint(250, 170));

    // Nothing stored changed; each store was told once; what was changed
    // holds in memory.
    QCOMPARE(storedFiles(), before);
    const QString reason = QString::fromLocal8Bit(std::strerror(readOnly ? EROFS : ENOSPC));
    QCOMPARE(noticesOf("The settings could not be saved to \"" + ZcDataFolder::settingsFile() + "\": " + reason), 1);
    QCOMPARE(noticesOf("Alarms, notes and to-dos could not be saved to \"" + database + "\""), 1);
    QCOMPARE(noticesOf("The sticky notes could not be saved to \"" + ZcDataFolder::gadgetsFile() + "\": " + reason), 1);
    QCOMPARE(s_notices.size(), 3);
    QCOMPARE(ZcHourpaneWidget::instance()->skinInstance()->animationEffect(), 6);
    QCOMPARE(ZcAlarmManager::instance()->alarmCount(ZaAlarm::ReminderCategory), reminders + 2);
    QCOMPARE(ZcNoteManager::instance()->entryCount(ZcNoteManager::AllEntries), notes);

    // Writable again: the next change saves, with the reminders and the note
    // kept so far.
    QVERIFY(readOnly ? SmallDisk::writable(home) : SmallDisk::release(home));
    changeSetting(window, 6);
    QCOMPARE(storedAnimationEffect(), 6);
    addReminder(window);
    QCOMPARE(storedReminders(), reminders + 3);
    addNote("added after", false);
    QCOMPARE(ZcNoteManager::instance()->entryCount(ZcNoteManager::AllEntries), notes + 2);
    moveStickyNote(QPoint(300, 200));
    QCOMPARE(storedGadgetPosition(), QPoint(300, 200));
    QCOMPARE(s_notices.size(), 3);
}

QTEST_MAIN(TestFullHome)
#include "tst_fullhome.moc"
