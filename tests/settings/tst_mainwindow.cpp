/*
 * Tests the settings main window around the one clock widget and its companion program: building
 * the window, its menus, hiding on close, exiting, telling a clock that cannot start, saving and
 * loading the settings file, language choice and the one-hour reminder. The clock, skin manager
 * and alarm manager are singletons shared by every test, so each test puts back what it changes
 * (skin colours, skin root, hook program, message handler). initTestCase must run first: it points
 * the clock at its companion and makes the binary folder current, so relative paths such as
 * "Skins" and "Languages/quillet_fr.qm" resolve. cleanup stops the clock and deletes the settings
 * file, so every test starts as a first run.
 */
#include "registry.h"
#include "builtinnames.h"
#include "testsupport.h"
#include "zasettingspage.h"
#include "zcaboutdialog.h"
#include "zcalarmoptions.h"
#include "registeralarmkinds.h"
#include "settingstest.h"
#include "smalldisk.h"
#include "temporaryzonefile.h"
#include "zcaddonmanager.h"
#include "zcapplicationpage.h"
#include "zcapplicationpageform.h"
#include "zcclockpage.h"
#include "zcclockpageform.h"
#include "zcclockskin.h"
#include "zcalarmswidget.h"
#include "zcalarminstance.h"
#include "zcalarmmanager.h"
#include "zccolorlabel.h"
#include "zccustomizecolorsdialog.h"
#include "zcdatafolder.h"
#include "zcfancytabwidget.h"
#include "zcgroupbox.h"
#include "zchourpaneskin.h"
#include "zchourpaneskininstance.h"
#include "zchourpanewidget.h"
#include "zcmainwindow.h"
#include "zcmainwindowform.h"
#include "zcscreensaverpage.h"
#include "zcscreensaverpageform.h"
#include "zcskinmanager.h"
#include "zcsyncpage.h"
#include "zcsyncpageform.h"
#include "zctimesource.h"
#include "zctimezonespage.h"
#include "zctimezonespageform.h"
#include "zcvolumeslider.h"
#include "zcxmlserializer.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QSlider>
#include <QSpinBox>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QTimer>
#include <QtCrypto>
#include <QtTest>

#include <sys/stat.h>

// Ends a hung event loop with 99; gone with the test that made it, so it
// cannot end a later test's loop.
struct WatchDog {
    // Arms a 5 s single-shot timer when built; 99 differs from the 0 and 7 the tests expect from
    // exec(), so a hang shows up as a failed comparison rather than a blocked run.
    WatchDog()
    {
        timer.setSingleShot(true);
        // The lambda has no context object; the connection is tied to the timer, which is a member
        // and dies with the WatchDog.
        QObject::connect(&timer, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        timer.start(5000);
    }
    // Destroyed at the end of the enclosing scope, which stops the countdown before the next test.
    QTimer timer;
};

namespace {

// The settings file's identity: a save replaces the file, so a new inode
// means it was written.
ino_t settingsInode()
{
    // Returns 0 when stat fails, for example when no settings file exists; callers treat 0 as "not
    // written".
    struct stat info;
    if (::stat(QFile::encodeName(ZcDataFolder::settingsFile()).constData(), &info) != 0)
        return 0;
    return info.st_ino;
}

}

// QtTest runs the private slots in declaration order, with cleanup after each; _data slots supply
// rows to the slot of the same name.
class TestMainWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void constructionHandsTheClockItsMenu();
    void constructionRunsNoTimer();
    void companionAttachesToTheStoredOptions();
    void closeOnlyHides();
    void exitEndsTheLoopWithZero();
    void addonsOrderIsSaved();
    void clockThatCannotStartIsTold_data();
    void clockThatCannotStartIsTold();
    void lostClockShowsTheWindowUntilBack();
    void clockMenuEntries();
    void constructionAndLoadingWriteNothing();
    void settingsRoundTrip();
    void storedBytesOfAFixedState();
    void displayOptionReachesClockAndIsSaved();
    void pagesWaitForTheWindow();
    void skippedAlarmsShownFromTheFirstRun();
    void pagesInTabOrder();
    void skinsMenuBySubfolder();
    void colorsDialogDisablesInvalidRows();
    void customizeColorsWritesTheSkin();
    void aboutShowsTheBuild();
    void remindMeInAnHour_data();
    void remindMeInAnHour();
    void firstRunLanguageFromRegistry_data();
    void firstRunLanguageFromRegistry();
    void onlyTheChosenLanguageIsHeld();

private:
    // Keeps QCA initialised for as long as the test object lives, which covers every test.
    QCA::Initializer m_crypto;
};

void TestMainWindow::initTestCase()
{
    // The clock's companion lives in the program folder, not beside this test;
    // the program works in its own folder.
    ZcHourpaneWidget::setHookProgram(TestSupport::binDir() + "/x64/Tickrunner");
    // Must come before the relative skin root below and before any relative path used later, such
    // as the translation checked in firstRunLanguageFromRegistry.
    QDir::setCurrent(TestSupport::binDir());
    ZcSkinManager::instance()->setRootFolder(QStringLiteral("Skins"));
}

void TestMainWindow::cleanup()
{
    // Stopping the clock lets the next TestWindow start it anew; removing the file is what makes
    // the "no file yet" checks in later tests hold.
    ZcHourpaneWidget::instance()->stopClock();
    QFile::remove(ZcDataFolder::settingsFile());
}

void TestMainWindow::constructionHandsTheClockItsMenu()
{
    TestWindow window;
    ZcHourpaneWidget* clock = ZcHourpaneWidget::instance();
    // The clock shows the window's menu as its context menu, so both return the same QMenu
    // pointer.
    QCOMPARE(clock->contextMenu(), window.clockMenu());
    QCOMPARE(clock->skinName(), QStringLiteral("Default"));
    QVERIFY(!window.isVisible());
    QVERIFY(clock->isRunning());
    QVERIFY(!window.isSettingsLoading());
    // The clock's menu is the way in: nothing shows the window.
    window.showWithoutClock();
    // Contrast with clockThatCannotStartIsTold and lostClockShowsTheWindowUntilBack, where the
    // same call does show the window.
    QVERIFY(!window.isVisible());
}

// No event loop runs while the window is built: a timer firing there (an
// alarm's box, the skipped-alarms dialog) would come before the first frame.
void TestMainWindow::constructionRunsNoTimer()
{
    bool fired = false;
    // A zero-delay timer fires only when events are processed, so it stays unfired if the window's
    // constructor never spins an event loop.
    QTimer::singleShot(0, this, [&] { fired = true; });
    {
        TestWindow window;
        QVERIFY(!fired);
    }
    // QTRY_VERIFY processes events, so the timer does fire here; this shows it was queued and not
    // lost.
    QTRY_VERIFY(fired);
}

// The companion starts before the pages are built and the settings are
// read; its attach is answered once the loop runs, with the stored options.
void TestMainWindow::companionAttachesToTheStoredOptions()
{
    QVERIFY(ZcDataFolder::create());
    // The opposite of the default, so a value read back cannot be mistaken for the default.
    const bool stored = !ZsHourpaneOptions().showDate;
    {
        TestWindow window;
        window.form<ZcClockPage>()->trayShowDateCheckBox->setChecked(stored);
        window.saveSettings();
    }
    ZcHourpaneWidget* clock = ZcHourpaneWidget::instance();
    // Sets the running clock to the other value, so only the attach answer carrying the stored
    // options can set it back.
    clock->skinInstance()->setShowDate(!stored);
    int attached = 0;
    bool shown = !stored;
    // The context is this, which outlives the test function; the lambda captures locals by
    // reference.
    const QMetaObject::Connection watch = connect(clock, &ZcHourpaneWidget::clockWidthUpdated, this, [&] {
        ++attached;
        shown = clock->skinInstance()->showDate();
    });
    TestWindow window;
    QVERIFY(clock->isRunning());
    // Still zero right after construction: the answer comes only once the loop runs, in the QTRY
    // below.
    QCOMPARE(attached, 0);
    QTRY_VERIFY_WITH_TIMEOUT(attached > 0, 10000);
    // Cut before returning, since a later signal would otherwise write into this function's dead
    // locals.
    disconnect(watch);
    QCOMPARE(shown, stored);
}

void TestMainWindow::closeOnlyHides()
{
    TestWindow window;
    window.show();
    // close() returns false because the close is refused; the window is hidden but does not start
    // exiting.
    QVERIFY(!window.close());
    QVERIFY(!window.isVisible());
    QVERIFY(!window.isExiting());
    // A page command shows it again on its page.
    window.on_actionSynchronization_triggered();
    QVERIFY(window.isVisible());
    QCOMPARE(window.form()->mainTabWidget->currentIndex(), int(ZcMainWindow::SynchronizePage));
}

void TestMainWindow::exitEndsTheLoopWithZero()
{
    TestWindow window;
    // Exit is taken as the menu's last entry; value() gives nullptr on an empty list, which the
    // QVERIFY catches.
    QAction* exit = window.clockMenu()->actions().value(window.clockMenu()->actions().size() - 1);
    QVERIFY(exit);
    QCOMPARE(exit->text(), QStringLiteral("Exit"));
    // Queued so the trigger runs inside the exec() below, which it must end.
    QTimer::singleShot(0, exit, &QAction::trigger);
    WatchDog watchdog;
    // 0 comes from the exit path; 99 would mean the watchdog ended a hung loop.
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(window.isExiting());
}

void TestMainWindow::addonsOrderIsSaved()
{
    QVERIFY(ZcDataFolder::create());
    TestWindow window;
    window.saveSettings();

    // Reads the file just saved; the "missing" default makes an absent key differ from any real
    // order string.
    ZcXmlSerializer reader(QStringLiteral("QuilletSettings"));
    QVERIFY(reader.load(ZcDataFolder::settingsFile(), true));
    reader.beginGroup(QStringLiteral("Addons"));
    QCOMPARE(reader.value(QStringLiteral("AddonsOrder"), QStringLiteral("missing")).toString(),
             ZcAddonManager::instance()->orderString());
}

namespace {

// Notices collected by keepNotices; cleared at the start of each row.
QStringList s_notices;
// The handler in place before keepNotices; set when it is installed and put back by the scope
// guard.
QtMessageHandler s_previousHandler = nullptr;

// Keeps the notifications shown (the queue logs each one).
void keepNotices(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Only messages with the notification prefix are kept, whole, so the test can compare them
    // with the full expected text.
    if (message.startsWith(QLatin1String("Notification: ")))
        s_notices << message;
    // Every message still reaches the previous handler, so output and QTest::ignoreMessage keep
    // working; s_previousHandler must be set before this runs.
    s_previousHandler(type, context, message);
}

}

// Each row names one way the clock fails to start; detail is the text appended after the common
// error message.
void TestMainWindow::clockThatCannotStartIsTold_data()
{
    QTest::addColumn<bool>("skinsWithoutDefault");
    QTest::addColumn<bool>("sharedMemoryFull");
    QTest::addColumn<QString>("detail");
    // An empty detail: only the common message is expected.
    QTest::newRow("no companion") << false << false << QString();
    // %1 is filled at run time with the empty temporary skin folder.
    QTest::newRow("no skin") << true << false
                             << QStringLiteral("\nThe skin \"Default\" was not found in \"%1\" or cannot be read.");
    // The companion starts, finds no room for the clock block and ends.
    QTest::newRow("/dev/shm full") << false << true
                                   << QStringLiteral("\nThere is no room in \"/dev/shm\" for the shared clock block "
                                                     "\"Hourpane_ClockHook_SharedData\".");
}

// A clock that cannot start is told by a notice, with no modal box that would
// hold the alarm tick, and the program goes on.
void TestMainWindow::clockThatCannotStartIsTold()
{
    // detail is changed in place when the skin row fills in its folder.
    QFETCH(bool, skinsWithoutDefault);
    QFETCH(bool, sharedMemoryFull);
    QFETCH(QString, detail);
    const QString shm = QString::fromLatin1(SmallDisk::SharedMemory);
    // Built for every row, before any mount.
    const SmallDisk::Scope mounted(shm);
    if (sharedMemoryFull) {
        // Skips the shared-memory row where the small disk cannot be used.
        SKIP_WITHOUT_SMALL_DISK();
        // The companion is started anew on the full disk.
        ZcHourpaneWidget::instance()->stopClock();
        QVERIFY(SmallDisk::mount(shm, 1024 * 1024));
        QVERIFY(SmallDisk::fill(shm));
    }
    QTemporaryDir emptySkins;
    // The skin row empties the skin root; the companion row points the clock at a program that
    // does not exist; the shared-memory row keeps the real program so it starts and then fails on
    // the full disk.
    if (skinsWithoutDefault) {
        ZcSkinManager::instance()->setRootFolder(emptySkins.path());
        detail = detail.arg(emptySkins.path());
    } else if (!sharedMemoryFull) {
        ZcHourpaneWidget::setHookProgram(QDir::homePath() + "/missing/Tickrunner");
    }
    // Runs on every exit, including a failed QVERIFY, and puts back the hook program, the skin
    // root (now as an absolute path) and the message handler.
    const auto restore = qScopeGuard([] {
        ZcHourpaneWidget::setHookProgram(TestSupport::binDir() + "/x64/Tickrunner");
        ZcSkinManager::instance()->setRootFolder(TestSupport::binDir() + "/Skins");
        qInstallMessageHandler(s_previousHandler);
    });
    s_notices.clear();
    // Installed after the clear so only this row's notices are counted.
    s_previousHandler = qInstallMessageHandler(keepNotices);
    bool boxShown = false;
    // Polls every 20 ms for a modal widget; closing it keeps the loop going and boxShown records
    // it for the check after the window is gone.
    QTimer watcher;
    connect(&watcher, &QTimer::timeout, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            boxShown = true;
            modal->close();
        }
    });
    watcher.start(20);
    // The common text plus the row's detail; for the companion row the detail is empty.
    const QString told = QStringLiteral("Notification: Error: The taskbar clock could not be started. Alarms, notes "
                                        "and to-dos work without it.")
        + detail;
    {
        TestSettings settings;
        ZcMainWindow window(&settings.document);
        QSignalSpy unavailable(&window, &ZcMainWindow::clockUnavailable);
        // The notice can come only after the companion's start fails, hence the long timeout.
        QTRY_VERIFY_WITH_TIMEOUT(s_notices.contains(told), 15000);
        // Without the clock's menu the window is the way in: it shows, and
        // comes back after a close.
        QTRY_VERIFY(window.isVisible());
        // Whole on the screen (800 x 600 here), the menu bar within reach.
        const QRect screen = window.screen()->availableGeometry();
        // On failure the message prints the frame as x,y wxh.
        QVERIFY2(screen.contains(window.frameGeometry()),
                 qPrintable(QStringLiteral("frame %1,%2 %3x%4")
                                .arg(window.frameGeometry().x())
                                .arg(window.frameGeometry().y())
                                .arg(window.frameGeometry().width())
                                .arg(window.frameGeometry().height())));
        // Told once, not on each retry or check.
        QCOMPARE(unavailable.count(), 1);
        // close() is refused and only hides, as in closeOnlyHides.
        QVERIFY(!window.close());
        QVERIFY(!window.isVisible());
        // Unlike with a running clock, this shows the window, since the window is the only way in.
        window.showWithoutClock();
        QVERIFY(window.isVisible());
        // The loop goes on until something else ends it: no quit was asked.
        QTimer::singleShot(500, [] { QCoreApplication::exit(7); });
        WatchDog watchdog;
        // 7 is the value from the timer above, not 0 from an exit or 99 from the watchdog.
        QCOMPARE(QCoreApplication::exec(), 7);
        QVERIFY(!window.isExiting());
    }
    // Checked after the window is destroyed, so the watcher saw the whole life of the window.
    QVERIFY(!boxShown);
    // Exactly once over the whole run, including the event loop above.
    QCOMPARE(s_notices.count(told), 1);
    if (sharedMemoryFull) {
        QVERIFY(!ZcHourpaneWidget::instance()->isRunning());
        // Only the filler file remains, so the failed companion left no clock block in /dev/shm.
        QCOMPARE(SmallDisk::entries(shm), QStringList{"filler"});
    }
}

// A clock told as lost shows the window even while a companion started
// again runs (it has not attached); once the clock is back, a later start no
// longer brings the window forward.
void TestMainWindow::lostClockShowsTheWindowUntilBack()
{
    TestWindow window;
    ZcHourpaneWidget* clock = ZcHourpaneWidget::instance();
    QVERIFY(clock->isRunning());
    QSignalSpy unavailable(&window, &ZcMainWindow::clockUnavailable);
    QSignalSpy available(&window, &ZcMainWindow::clockAvailable);

    // Emitted from the test to stand for the clock reporting its loss.
    emit clock->startFailed();
    QTRY_VERIFY(window.isVisible());
    QCOMPARE(unavailable.count(), 1);
    window.hide();
    // While the clock is lost, this shows the window even though a companion runs.
    window.showWithoutClock();
    QVERIFY(window.isVisible());

    // The clock reports it is back; the window answers with clockAvailable.
    emit clock->clockReturned();
    QTRY_COMPARE(available.count(), 1);
    window.hide();
    window.showWithoutClock();
    // With the clock back, the same call leaves the window hidden.
    QVERIFY(!window.isVisible());
    // The return did not emit clockUnavailable a second time.
    QCOMPARE(unavailable.count(), 1);
}

void TestMainWindow::clockMenuEntries()
{
    TestWindow window;
    QMenu* menu = window.clockMenu();
    // The indexes used below count every entry in this list: 2 "More settings", 9 "Quick options",
    // 10 "Animation effect", 11 "Skins", 12 "Language", 14 "Add", 15 "Remind me in".
    QCOMPARE(SettingsTest::entryTexts(menu),
             QStringList({"Clock settings...", "Application settings...", "More settings", "-", "Timezones", "Alarms",
                          "Notes", "Todo manager", "-", "Quick options", "Animation effect", "Skins", "Language", "-",
                          "Add", "Remind me in", "-", "About...", "-", "Exit"}));
    QCOMPARE(menu->title(), BuiltinNames::productName());
    QCOMPARE(menu->defaultAction(), window.form()->actionClock);
    const QList<QAction*> entries = menu->actions();
    QCOMPARE(SettingsTest::entryTexts(entries.at(15)->menu()),
             QStringList({"1 minute", "5 minutes", "10 minutes", "15 minutes", "30 minutes", "1 hour"}));
    QCOMPARE(SettingsTest::entryTexts(entries.at(2)->menu()), QStringList({"Add-ons", "Synchronization", "Screensaver"}));
    // "Add" as it opens (the notes page adds its entries then at the latest).
    entries.at(14)->menu()->popup(QPoint(10, 10));
    entries.at(14)->menu()->hide();
    QCOMPARE(SettingsTest::entryTexts(entries.at(14)->menu()),
             QStringList({"Add timezone...", "-", "Add alarm...", "Add event...", "Add reminder...", "Add birthday...",
                          "-", "Add note...", "Add diary entry..."}));
    // The run-time menus: ten effects, the skins of the catalogue, English at least.
    QCOMPARE(entries.at(10)->menu()->actions().size(), 10);
    QVERIFY(SettingsTest::entryTexts(entries.at(11)->menu()).contains("Default"));
    QCOMPARE(SettingsTest::entryTexts(entries.at(12)->menu()).value(0), QStringLiteral("English"));
    // The quick options are the form's own mirrored actions.
    QVERIFY(entries.at(9)->menu()->actions().contains(window.form()->actionShowSeconds));
}

void TestMainWindow::constructionAndLoadingWriteNothing()
{
    {
        TestWindow window;
        // Moving and resizing the first window must not create a file; the check in the next block
        // shows it did not.
        window.move(40, 40);
        window.resize(720, 720);
    }
    // A first run writes nothing until a change is made.
    {
        TestWindow window;
        QVERIFY(!QFile::exists(ZcDataFolder::settingsFile()));
        window.form<ZcClockPage>()->trayShowSecondsCheckBox->toggle();
        // A change is saved at once, without an explicit save call.
        QVERIFY(QFile::exists(ZcDataFolder::settingsFile()));
    }
    // A save replaces the file, so the inode identifies this write.
    const ino_t written = settingsInode();
    QVERIFY(written != 0);
    {
        TestWindow window;
        // The same inode after building and loading a window: loading did not save.
        QCOMPARE(settingsInode(), written);
    }
}

namespace {

// Sixteen check boxes whose states are stored; the order matters to setFixedState's pattern.
QList<QCheckBox*> storedCheckBoxes(TestWindow& window)
{
    auto* clock = window.form<ZcClockPage>();
    auto* application = window.form<ZcApplicationPage>();
    return {clock->trayShowSecondsCheckBox, clock->trayUse12CheckBox, clock->trayShowDateCheckBox,
            clock->trayShowDayOfWeekCheckBox, clock->trayShowLeadingZeroCheckBox, clock->trayShowUpTimeCheckBox,
            clock->trayBlinkSeparatorCheckBox, clock->trayDropShadowCheckBox, clock->trayShowReflectionCheckBox,
            clock->trayUnderwaterEffectCheckBox, window.form<ZcTimezonesPage>()->trayShowSplitterCheckBox,
            application->launchOnStartupCheckBox, application->checkUpdatesDailyCheckBox,
            application->calendarInvertFontColorCheckBox, window.form<ZcSyncPage>()->autoSynchronizeCheckBox,
            window.form<ZcScreensaverPage>()->enableScreensaverCheckBox};
}

// Every stored row away from its default, the same on every run.
void setFixedState(TestWindow& window)
{
    auto* clock = window.form<ZcClockPage>();
    window.setGeometry(QRect(31, 42, 701, 523));
    const QList<QCheckBox*> boxes = storedCheckBoxes(window);
    for (int i = 0; i < boxes.size(); ++i)
        boxes.at(i)->setChecked(i % 3 != 1);
    clock->trayDateFormatComboBox->setCurrentIndex(2);
    clock->trayAnimationEffectComboBox->setCurrentIndex(3);
    clock->ticTacVolumeSlider->setVolume(0.25);
    clock->cuckooVolumeSlider->setVolume(0.75);
    window.form<ZcTimezonesPage>()->timezonesSettingsGroupBox->setCollapsed(true);
    ZcHourpaneSkinInstance* options = ZcHourpaneWidget::instance()->skinInstance();
    // The list is emptied first so the saved timezones are exactly these two, whatever was loaded.
    while (options->timezoneCount() > 0)
        options->removeTimezone(options->timezoneLabel(0));
    options->addTimezone(QStringLiteral("Tokyo"), 70);
    options->addTimezone(QStringLiteral("Paris"), 30);
    ZcAlarmOptions* alarms = window.settings()->alarmOptions();
    alarms->setAlarmSettingsCollapsed(true);
    alarms->setAlarmsDisabled(false);
    alarms->setShowSkippedAlarms(true);
    alarms->setEventRemind(true);
    alarms->setEventRemindMinutes(15);
    alarms->setBirthdayRemindTwoWeeks(true);
    alarms->setBirthdayRemindTwoDays(false);
    window.form<ZcApplicationPage>()->calendarWidthSpinBox->setValue(321);
    auto* sync = window.form<ZcSyncPage>();
    sync->autoSynchronizeSpinBox->setValue(45);
    sync->ntpServersComboBox->clear();
    sync->ntpServersComboBox->addItem(QStringLiteral("time.example"), 123);
    // A port that is not a number, stored as given.
    sync->ntpServersComboBox->addItem(QStringLiteral("odd.example"), QStringLiteral("not a port"));
    sync->ntpServersComboBox->setCurrentIndex(1);
    ZcHourpaneSkin* skin = ZcHourpaneWidget::instance()->skinInstance()->clockSkin();
    // Twelve skin colour setters, called in this order below.
    void (ZcHourpaneSkin::*const colorSetters[])(const QColor&) = {
        &ZcHourpaneSkin::setSolidColor,          &ZcHourpaneSkin::setGradientColor1,
        &ZcHourpaneSkin::setGradientColor2,      &ZcHourpaneSkin::setFrameColor,
        &ZcHourpaneSkin::setFontColor,           &ZcHourpaneSkin::setSmallFontColor,
        &ZcHourpaneSkin::setTimezoneNameColor,   &ZcHourpaneSkin::setTimezoneTimeColor,
        &ZcHourpaneSkin::setTimezoneSplitterColor, &ZcHourpaneSkin::setAddonPrimaryColor,
        &ZcHourpaneSkin::setAddonSecondaryColor, &ZcHourpaneSkin::setAddonAdditionalColor,
    };
    int shade = 0;
    // shade runs 0, 20, … 220: the first setter gets (0, 255, 0), the last (220, 35, 110).
    for (const auto setter : colorSetters) {
        (skin->*setter)(QColor(shade, 255 - shade, shade / 2));
        shade += 20;
    }
}

QByteArray storedSettings()
{
    QFile file(ZcDataFolder::settingsFile());
    // An empty array when the file cannot be opened, which then fails the byte comparison.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}

void TestMainWindow::settingsRoundTrip()
{
    // The clock's skin outlives the first window and is read again after the second is built.
    ZcHourpaneSkin* skin = nullptr;
    QMap<QString, bool> ticks;
    {
        TestWindow window;
        auto* clock = window.form<ZcClockPage>();
        skin = ZcHourpaneWidget::instance()->skinInstance()->clockSkin();
        QVERIFY(skin);
        // Each box is flipped from whatever was loaded, and its new state is recorded by object
        // name for the check after reloading.
        for (QCheckBox* box : storedCheckBoxes(window)) {
            box->toggle();
            ticks.insert(box->objectName(), box->isChecked());
        }
        clock->trayDateFormatComboBox->setCurrentIndex(2);
        clock->trayAnimationEffectComboBox->setCurrentIndex(3);
        window.show();
        // Slider value 25 reads back below as volume 0.25.
        clock->ticTacVolumeSlider->findChild<QSlider*>()->setValue(25);
        window.form<ZcTimezonesPage>()->timezonesSettingsGroupBox->setCollapsed(true);
        ZcHourpaneSkinInstance* options = ZcHourpaneWidget::instance()->skinInstance();
        options->addTimezone(QStringLiteral("Tokyo"), 70);
        options->addTimezone(QStringLiteral("Paris"), 30);
        options->addTimezone(QStringLiteral("Lima"), 12);
        ZcAlarmOptions* alarms = window.settings()->alarmOptions();
        alarms->setAlarmSettingsCollapsed(false);
        alarms->setAlarmsDisabled(true);
        alarms->setShowSkippedAlarms(false);
        alarms->setEventRemind(false);
        alarms->setEventRemindMinutes(15);
        alarms->setBirthdayRemindTwoWeeks(false);
        alarms->setBirthdayRemindTwoDays(true);
        window.form<ZcApplicationPage>()->calendarWidthSpinBox->setValue(321);
        auto* sync = window.form<ZcSyncPage>();
        sync->autoSynchronizeSpinBox->setValue(45);
        sync->ntpServersComboBox->clear();
        sync->ntpServersComboBox->addItem(QStringLiteral("time.example"), 123);
        sync->ntpServersComboBox->addItem(QStringLiteral("odd.example"), QStringLiteral("not a port"));
        sync->ntpServersComboBox->addItem(QStringLiteral("high.example"), QStringLiteral("10123"));
        sync->ntpServersComboBox->setCurrentIndex(2);
        skin->setFontColor(QColor(200, 10, 20));
        window.saveSettings();
    }
    // The colours are pushed back after the skin is chosen.
    skin->setFontColor(Qt::blue);
    TestWindow window;
    auto* clock = window.form<ZcClockPage>();
    for (QCheckBox* box : storedCheckBoxes(window))
        QVERIFY2(box->isChecked() == ticks.value(box->objectName()), qPrintable(box->objectName()));
    QCOMPARE(clock->trayDateFormatComboBox->currentIndex(), 2);
    QCOMPARE(clock->trayAnimationEffectComboBox->currentIndex(), 3);
    ZcHourpaneSkinInstance* options = ZcHourpaneWidget::instance()->skinInstance();
    // Combo index 3 is effect value 4 (index plus one, as with index 1 and value 2 below).
    QCOMPARE(options->animationEffect(), 4);
    QCOMPARE(options->dateFormat(), 2);
    QCOMPARE(options->showSeconds(), ticks.value("trayShowSecondsCheckBox"));
    QCOMPARE(options->showSplitter(), ticks.value("trayShowSplitterCheckBox"));
    window.show();
    QCOMPARE(clock->ticTacVolumeSlider->volume(), 0.25);
    QVERIFY(window.form<ZcTimezonesPage>()->timezonesSettingsGroupBox->isCollapsed());
    // Three timezones in the order added; the second was added with 30, read back as its zone id.
    QCOMPARE(options->timezoneCount(), 3);
    QCOMPARE(options->timezoneLabel(0), QStringLiteral("Tokyo"));
    QCOMPARE(options->timezoneLabel(2), QStringLiteral("Lima"));
    QCOMPARE(options->timezones().at(1).zone.id(), 30);
    const ZcAlarmOptions* alarms = window.settings()->alarmOptions();
    QVERIFY(alarms->isAlarmsDisabled());
    QCOMPARE(alarms->eventRemindMinutes(), 15);
    QVERIFY(alarms->isBirthdayRemindTwoDays());
    QVERIFY(!alarms->isBirthdayRemindTwoWeeks());
    QCOMPARE(window.form<ZcApplicationPage>()->calendarWidthSpinBox->value(), 321);
    auto* sync = window.form<ZcSyncPage>();
    QCOMPARE(sync->autoSynchronizeSpinBox->value(), 45);
    QCOMPARE(sync->ntpServersComboBox->count(), 3);
    // The integer port 123 comes back as the text "123".
    QCOMPARE(sync->ntpServersComboBox->itemData(1).toString(), QStringLiteral("123"));
    QCOMPARE(sync->ntpServersComboBox->itemData(2).toString(), QStringLiteral("10123"));
    QCOMPARE(sync->ntpServersComboBox->currentIndex(), 2);
    QCOMPARE(skin->fontColor(), QColor(200, 10, 20));
    QCOMPARE(window.settings()->clockSkin()->skin(), QStringLiteral("Default"));
}

void TestMainWindow::storedBytesOfAFixedState()
{
    QByteArray saved;
    {
        TestWindow window;
        setFixedState(window);
        window.saveSettings();
        saved = storedSettings();
    }
    // Changed after the save so that only loading the file can bring the saved colour back.
    ZcHourpaneWidget::instance()->skinInstance()->clockSkin()->setFontColor(Qt::blue);

    // The document of a fixed state, plain, as it was first written.
    const QString path = TestSupport::fixture(QStringLiteral("settings/golden/fixedsettings.xml"));
    QFile goldenFile(path);
    ZcXmlSerializer golden(QStringLiteral("QuilletSettings"));
    QByteArray expected;
    // The fixture is decoded in its plain form and re-encoded in the stored form before comparing;
    // failing to open, decode or encode counts as a difference, as does a byte mismatch.
    if (!goldenFile.open(QIODevice::ReadOnly) || !golden.decode(goldenFile.readAll(), false)
        || !golden.encode(expected, true) || saved != expected) {
        ZcXmlSerializer document(QStringLiteral("QuilletSettings"));
        QByteArray plain;
        // The saved bytes are turned into the plain form and written to the home folder, where
        // they can be compared with the fixture.
        if (document.decode(saved, true) && document.encode(plain, false)) {
            QFile actual(QDir::home().filePath(QStringLiteral("fixedsettings.xml")));
            if (actual.open(QIODevice::WriteOnly))
                actual.write(plain);
        }
        QFAIL(qPrintable(QStringLiteral("the stored document differs from %1; it was saved as ~/fixedsettings.xml")
                             .arg(path)));
    }

    // Loaded into a new window and saved again: the same bytes.
    TestWindow window;
    window.saveSettings();
    // Loading the file and saving it again gives the same bytes as the fixture.
    QCOMPARE(storedSettings(), expected);
}

void TestMainWindow::displayOptionReachesClockAndIsSaved()
{
    TestWindow window;
    auto* ui = window.form<ZcClockPage>();
    ZcHourpaneSkinInstance* options = ZcHourpaneWidget::instance()->skinInstance();
    const bool seconds = options->showSeconds();
    // From the clock menu's twin action: the check box follows and its slot applies and saves.
    window.form()->actionShowSeconds->trigger();
    QCOMPARE(ui->trayShowSecondsCheckBox->isChecked(), !seconds);
    QCOMPARE(options->showSeconds(), !seconds);
    ZcXmlSerializer document(QStringLiteral("QuilletSettings"));
    QVERIFY(document.load(ZcDataFolder::settingsFile(), true));
    document.beginGroup(QStringLiteral("Clock"));
    QCOMPARE(document.value(QStringLiteral("ShowSeconds")).toBool(), !seconds);

    // Checked first so that the uncheck that follows is a real change.
    ui->trayShowDateCheckBox->setChecked(true);
    ui->trayShowDateCheckBox->setChecked(false);
    // The date format can be chosen only while the date is shown.
    QVERIFY(!ui->trayDateFormatComboBox->isEnabled());
    ui->trayShowDateCheckBox->setChecked(true);
    QVERIFY(ui->trayDateFormatComboBox->isEnabled());

    // Effects: index 1 is value 2; the menu ticks the entry of that index only.
    ui->trayAnimationEffectComboBox->setCurrentIndex(1);
    QCOMPARE(options->animationEffect(), 2);
    QStringList ticked;
    for (QAction* action : window.form()->menuAnimationEffect->actions()) {
        if (action->isChecked())
            ticked << action->data().toString();
    }
    // Only the entry whose data is "1", the combo index, is ticked, not the value 2.
    QCOMPARE(ticked, QStringList({"1"}));
    // Entry 9 sets combo index 9 and effect value 10.
    window.form()->menuAnimationEffect->actions().at(9)->trigger();
    QCOMPARE(ui->trayAnimationEffectComboBox->currentIndex(), 9);
    QCOMPARE(options->animationEffect(), 10);
}

// Until the window is first shown it has no pages: the stored options are
// held apart, the clock's menu changes and saves them, and the pages built
// later show them.
void TestMainWindow::pagesWaitForTheWindow()
{
    ZcHourpaneSkinInstance* options = ZcHourpaneWidget::instance()->skinInstance();
    const bool seconds = options->showSeconds();
    TestWindow window;
    // No clock page exists yet, nor the alarms widget, before the first show.
    QVERIFY(!window.findChild<QCheckBox*>(QStringLiteral("trayShowSecondsCheckBox")));
    QVERIFY(!window.findChild<ZcAlarmsWidget*>());
    QAction* showSeconds = window.findChild<QAction*>(QStringLiteral("actionShowSeconds"));
    QVERIFY(showSeconds);
    showSeconds->trigger();
    QCOMPARE(options->showSeconds(), !seconds);
    // The alarms action belongs to the settings object, not the window, so it exists before any
    // page.
    QAction* disable = window.settings()->findChild<QAction*>(QStringLiteral("actionDisableAlarms"));
    QVERIFY(disable);
    disable->trigger();
    QVERIFY(window.settings()->alarmOptions()->isAlarmsDisabled());
    // Using the menu's actions did not build the pages.
    QVERIFY(!window.findChild<QCheckBox*>(QStringLiteral("trayShowSecondsCheckBox")));
    ZcXmlSerializer document(QStringLiteral("QuilletSettings"));
    QVERIFY(document.load(ZcDataFolder::settingsFile(), true));
    document.beginGroup(QStringLiteral("Clock"));
    QCOMPARE(document.value(QStringLiteral("ShowSeconds")).toBool(), !seconds);
    document.beginGroup(QStringLiteral("Alarms"));
    QVERIFY(document.value(QStringLiteral("DisableAlarms")).toBool());

    window.show();
    auto* ui = window.form<ZcClockPage>();
    QVERIFY(ui->trayShowSecondsCheckBox);
    // The page built on show takes the state the menu set before it existed.
    QCOMPARE(ui->trayShowSecondsCheckBox->isChecked(), !seconds);
    QVERIFY(window.findChild<QCheckBox*>(QStringLiteral("disableAlarmsCheckBox"))->isChecked());
    ui->trayShowSecondsCheckBox->toggle();
    QCOMPARE(options->showSeconds(), seconds);
    // Page and menu action stay in step in both directions.
    QCOMPARE(showSeconds->isChecked(), seconds);
    // Toggles alarms back after the check above.
    disable->trigger();
}

// Missed alarms are offered from the first run on: the page and the clock's
// menu show it, the first save stores it, and the user's "off" stays off.
void TestMainWindow::skippedAlarmsShownFromTheFirstRun()
{
    // Shows the window and asks for the clock page before looking up the check box.
    const auto skippedBox = [](TestWindow& window) {
        window.show();
        window.form<ZcClockPage>();
        return window.findChild<QCheckBox*>(QStringLiteral("showSkippedAlarmsCheckBox"));
    };
    QVERIFY(!QFile::exists(ZcDataFolder::settingsFile()));
    {
        TestWindow window;
        QVERIFY(skippedBox(window)->isChecked());
        QVERIFY(window.settings()->alarmOptions()->showSkippedAlarmsAction()->isChecked());
        // The first toggle writes the file; the second puts seconds back and saves again.
        window.form<ZcClockPage>()->trayShowSecondsCheckBox->toggle(); // the first save
        window.form<ZcClockPage>()->trayShowSecondsCheckBox->toggle();
    }
    {
        // Set off in the manager just before the start; the value read from the file at start is
        // what counts.
        ZcAlarmManager::instance()->setShowSkipped(false); // what the next start reads decides
        TestWindow window;
        QVERIFY(ZcAlarmManager::instance()->showSkipped());
        QCheckBox* skipped = skippedBox(window);
        QVERIFY(skipped->isChecked());
        // Unchecking is saved, so the next window reads it as off.
        skipped->click();
    }
    TestWindow window;
    QCheckBox* skipped = skippedBox(window);
    QVERIFY(!skipped->isChecked());
    QVERIFY(!ZcAlarmManager::instance()->showSkipped());
    // Turned back on before the test ends.
    skipped->click();
}

void TestMainWindow::pagesInTabOrder()
{
    TestWindow window;
    Ui::ZcMainWindow* ui = window.form();
    const QList<QPair<QAction*, QString>> pages = {
        {ui->actionClock, "clockTab"},           {ui->actionTimezones, "timezonesTab"},
        {ui->actionAlarms, "alarmsTab"},         {ui->actionAddons, "addonsTab"},
        {ui->actionNotes, "notesTab"},           {ui->actionTodoManager, "todosTab"},
        {ui->actionApplication, "applicationTab"}, {ui->actionSynchronization, "synchronizeTab"},
        {ui->actionScreensaver, "screensaverTab"},
    };
    // Page i has tab index i and shortcut Alt+(i+1): the clock page Alt+1, the screensaver page
    // Alt+9.
    for (int i = 0; i < pages.size(); ++i) {
        QWidget* page = window.page(ZcMainWindow::ZePage(i))->widget();
        QCOMPARE(page->objectName(), pages.at(i).second);
        QCOMPARE(ui->mainTabWidget->indexOf(page), i);
        QCOMPARE(pages.at(i).first->shortcut(), QKeySequence(QStringLiteral("Alt+%1").arg(i + 1)));
        pages.at(i).first->trigger();
        QCOMPARE(ui->mainTabWidget->currentIndex(), i);
    }
}

void TestMainWindow::skinsMenuBySubfolder()
{
    // Skins in the root, in A and in A/B: entries in "Skins", in "A" and in "A/B".
    QTemporaryDir root;
    const QString skin = TestSupport::binDir() + "/Skins/Default.skin";
    QVERIFY(QDir(root.path()).mkpath("A/B"));
    QVERIFY(QFile::copy(skin, root.filePath("Default.skin")));
    QVERIFY(QFile::copy(skin, root.filePath("A/Default.skin")));
    QVERIFY(QFile::copy(skin, root.filePath("A/B/Default.skin")));
    ZcSkinManager::instance()->setRootFolder(root.path());
    {
        TestWindow window;
        QMenu* skins = window.form()->menuSkins;
        QStringList entries;
        for (QAction* action : skins->actions())
            entries << (action->menu() ? action->menu()->title() + ":" + SettingsTest::entryTexts(action->menu()).join(",")
                                       : action->text());
        // In the catalogue's scan order (folders before files).
        QCOMPARE(entries, QStringList({"A/B:Default", "A:Default", "Default"}));
        // The entry's data is its folder relative to the skin root.
        QCOMPARE(skins->findChild<QMenu*>("menuA/B")->actions().value(0)->data().toString(), QStringLiteral("A/B"));

        // Choosing an entry takes its folder and saves.
        skins->findChild<QMenu*>("menuA")->actions().value(0)->trigger();
        // The chosen entry sets the skin folder to "Skins" plus "A"; the stored skin name stays
        // "Default", checked below.
        QCOMPARE(window.settings()->clockSkin()->skinFolder(), QStringLiteral("Skins") + QDir::separator() + "A");
        ZcXmlSerializer document(QStringLiteral("QuilletSettings"));
        QVERIFY(document.load(ZcDataFolder::settingsFile(), true));
        document.beginGroup(QStringLiteral("Clock"));
        QCOMPARE(document.value(QStringLiteral("Skin")).toString(), QStringLiteral("Default"));
    }
    ZcSkinManager::instance()->setRootFolder(TestSupport::binDir() + "/Skins");
}

void TestMainWindow::colorsDialogDisablesInvalidRows()
{
    ZcCustomizeColorsDialog dialog;
    // Never smaller than 280 x 402.
    QVERIFY(dialog.width() >= 280 && dialog.height() >= 402);
    dialog.setFrameColor(QColor());
    dialog.setTimePrimaryColor(QColor(1, 2, 3));
    // An invalid colour disables both the swatch and the caption of its row, and the colour read
    // back stays invalid.
    QVERIFY(!dialog.swatch(ZcCustomizeColorsDialog::FrameRow)->isEnabled());
    QVERIFY(!dialog.caption(ZcCustomizeColorsDialog::FrameRow)->isEnabled());
    QVERIFY(!dialog.frameColor().isValid());
    QVERIFY(dialog.swatch(ZcCustomizeColorsDialog::TimePrimaryRow)->isEnabled());
    QCOMPARE(dialog.timePrimaryColor(), QColor(1, 2, 3));
    // A valid colour after an invalid one leaves the row disabled.
    dialog.setFrameColor(Qt::red);
    // A valid colour set later is kept as the value, but the row stays disabled.
    QVERIFY(!dialog.swatch(ZcCustomizeColorsDialog::FrameRow)->isEnabled());
    QCOMPARE(dialog.frameColor(), QColor(Qt::red));
    // Clicked once exec's loop runs; OK gives Accepted, Cancel below gives Rejected.
    QTimer::singleShot(0, &dialog, [&] { dialog.findChild<QPushButton*>("okPushButton")->click(); });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QTimer::singleShot(0, &dialog, [&] { dialog.findChild<QPushButton*>("cancelPushButton")->click(); });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
}

void TestMainWindow::customizeColorsWritesTheSkin()
{
    TestWindow window;
    ZcHourpaneSkin* skin = ZcHourpaneWidget::instance()->skinInstance()->clockSkin();
    QVERIFY(skin);
    // Background type 1 and 2 decide which background rows the dialog enables.
    const bool solid = skin->backgroundType() == 1;
    const bool gradient = skin->backgroundType() == 2;
    // The rows a skin may not use, put back at the end.
    const QColor solidColor = skin->solidColor();
    const QColor gradientStart = skin->gradientColor1();
    const QColor gradientEnd = skin->gradientColor2();
    const QColor frame = skin->frameColor();
    const QColor timePrimary = skin->fontColor();
    const QColor timezoneName = skin->timezoneNameColor();

    // Cancel changes nothing and writes nothing.
    const auto answered =
        TestSupport::answerModal<ZcCustomizeColorsDialog>([](ZcCustomizeColorsDialog* dialog) { dialog->reject(); });
    window.form<ZcClockPage>()->customizeColorsPushButton->click();
    // The answer ran, and with no change made nothing was saved.
    QVERIFY(*answered);
    QVERIFY(!QFile::exists(ZcDataFolder::settingsFile()));

    // OK writes all twelve rows back (a disabled row its invalid colour) and saves.
    QList<bool> enabled;
    // Records the enabled state of every row before changing one colour and accepting.
    TestSupport::answerModal<ZcCustomizeColorsDialog>([&](ZcCustomizeColorsDialog* dialog) {
        for (int row = 0; row < ZcCustomizeColorsDialog::RowCount; ++row)
            enabled << dialog->swatch(ZcCustomizeColorsDialog::ZeColorRow(row))->isEnabled();
        dialog->setTimezoneNameColor(QColor(1, 2, 3));
        dialog->accept();
    });
    window.form<ZcClockPage>()->customizeColorsPushButton->click();
    QCOMPARE(enabled.size(), int(ZcCustomizeColorsDialog::RowCount));
    QCOMPARE(enabled.at(ZcCustomizeColorsDialog::SolidBackgroundRow), solid);
    QCOMPARE(enabled.at(ZcCustomizeColorsDialog::GradientBackgroundStartRow), gradient);
    // The frame row is enabled only when the skin's frame type is not 0.
    QCOMPARE(enabled.at(ZcCustomizeColorsDialog::FrameRow), skin->frameType() != 0);
    QVERIFY(enabled.at(ZcCustomizeColorsDialog::TimezoneNameRow));
    QCOMPARE(skin->timezoneNameColor(), QColor(1, 2, 3));
    // A background row the skin does not use gets its invalid colour written back.
    QCOMPARE(skin->solidColor().isValid(), solid);
    QCOMPARE(skin->gradientColor1().isValid(), gradient);
    ZcXmlSerializer document(QStringLiteral("QuilletSettings"));
    QVERIFY(document.load(ZcDataFolder::settingsFile(), true));
    document.beginGroup(QStringLiteral("Clock"));
    // Accepting saved the new colour under the Clock group.
    QCOMPARE(document.value(QStringLiteral("TimezoneNameColor")).value<QColor>(), QColor(1, 2, 3));
    skin->setSolidColor(solidColor);
    skin->setGradientColor1(gradientStart);
    skin->setGradientColor2(gradientEnd);
    skin->setFrameColor(frame);
    skin->setFontColor(timePrimary);
    skin->setTimezoneNameColor(timezoneName);
}

void TestMainWindow::aboutShowsTheBuild()
{
    ZcAboutDialog dialog;
    // Unchanged after a language change is sent to the dialog.
    QCOMPARE(dialog.buildText(), QStringLiteral("Build: 2180"));
    QCOMPARE(dialog.minimumSize(), QSize(300, 370));
    QCOMPARE(dialog.maximumSize(), QSize(300, 370));
    // Window-modal, with a fixed 300 x 370 size.
    QCOMPARE(dialog.windowModality(), Qt::WindowModal);
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&dialog, &change);
    QCOMPARE(dialog.buildText(), QStringLiteral("Build: 2180"));
}

void TestMainWindow::remindMeInAnHour_data()
{
    QTest::addColumn<QString>("zone"); // empty: the tests' own
    QTest::addColumn<QDateTime>("start");
    // An empty zone keeps the tests' own time zone.
    QTest::newRow("an ordinary hour") << QString() << QDateTime(QDate(2026, 3, 5), QTime(10, 0));
    // Almaty's clocks go back from 00:00 +06 to 23:00 +05, no summer time on either side.
    QTest::newRow("first pass of a repeated hour")
        << "Asia/Almaty" << QDateTime(QDate(2024, 2, 29), QTime(23, 10), Qt::OffsetFromUTC, 6 * 3600);
}

void TestMainWindow::remindMeInAnHour()
{
    QFETCH(QString, zone);
    QFETCH(QDateTime, start);
    // Only selected when the row names a zone.
    TemporaryZoneFile zoneFile;
    if (!zone.isEmpty()) {
        QVERIFY(zoneFile.linkTo(zone));
        zoneFile.select();
    }
    // The default connection survives between rows, so the database and alarms are set up on the
    // first row only.
    if (!QSqlDatabase::contains()) { // once for every row
        QVERIFY(TestSupport::openDatabase(QStringLiteral("alarms.sqlite")));
        registerAlarmKinds(ZcAlarmManager::instance());
        ZcAlarmManager::instance()->loadAlarms();
    }
    // Time is held fixed only while the reminder is made, and set back before the checks.
    ZcTimeSource::setFixed(start);
    TestWindow window;
    QList<const ZcAlarmInstance*> changed;
    // The manager is a singleton that outlives this test; the connection ends when this object
    // goes out of scope.
    QObject listening; // ends the connection with this test
    connect(ZcAlarmManager::instance(), &ZcAlarmManager::alarmsMapChanged, &listening,
            [&](const ZcAlarmInstance* instance) { changed << instance; });
    QMenu* remindMe = window.clockMenu()->actions().at(15)->menu();
    // Entry 15 of the clock menu is "Remind me in" and its entry 5 is "1 hour".
    remindMe->actions().at(5)->trigger();
    ZcTimeSource::reset();
    QVERIFY(!changed.isEmpty());
    // The last changed instance is taken as the reminder just made.
    const ZcAlarmInstance* reminder = changed.last();
    QCOMPARE(reminder->b_type(), 9);
    // The name must be 36 hex digits and dashes inside braces.
    QVERIFY2(QRegularExpression("^\\{[0-9a-f-]{36}\\}$").match(reminder->a_name()).hasMatch(),
             qPrintable(reminder->a_name()));
    // Seen from one second before the start, the next alarm is exactly 3600 s later: in the Almaty
    // row, the second 23:10 and not the first.
    QCOMPARE(reminder->nextAlarm(start.addSecs(-1)), start.addSecs(3600));
}

void TestMainWindow::firstRunLanguageFromRegistry_data()
{
    // An invalid QVariant means the registry value is removed, not set.
    QTest::addColumn<QVariant>("language");
    QTest::addColumn<QString>("shown");
    QTest::newRow("French") << QVariant(1036) << "Français";
    QTest::newRow("Japanese keeps English") << QVariant(1041) << "English";
    QTest::newRow("no value") << QVariant() << "English";
}

void TestMainWindow::firstRunLanguageFromRegistry()
{
    QFETCH(QVariant, language);
    QFETCH(QString, shown);
    // Relative to the binary folder made current in initTestCase.
    QVERIFY(QFile::exists(QStringLiteral("Languages/quillet_fr.qm")));
    if (language.isValid())
        QVERIFY(Registry::setValue(Registry::CurrentUser, BuiltinNames::registryKey(), "language", language));
    else
        QVERIFY(Registry::removeValue(Registry::CurrentUser, BuiltinNames::registryKey(), "language"));

    TestWindow window;
    // Posted language-change events are delivered now, so texts are translated before they are
    // compared.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(window.form<ZcApplicationPage>()->languageComboBox->currentText(), shown);
    // Exit keeps its English text only when English is shown.
    QCOMPARE(window.form()->actionExit->text() == QStringLiteral("Exit"), shown == QStringLiteral("English"));
    // Taking the language from the registry on a first run writes no settings file.
    QVERIFY(!QFile::exists(ZcDataFolder::settingsFile()));
    // Index 0 is English, as the last check shows.
    window.form<ZcApplicationPage>()->languageComboBox->setCurrentIndex(0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(window.form()->actionExit->text(), QStringLiteral("Exit"));
}

// The translations not chosen are listed, not kept mapped in memory.
void TestMainWindow::onlyTheChosenLanguageIsHeld()
{
    // Linux only: looks for the file name among this process's mapped regions.
    const auto held = [](const char* file) {
        QFile maps(QStringLiteral("/proc/self/maps"));
        return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(file);
    };
    TestWindow window;
    QComboBox* languages = window.form<ZcApplicationPage>()->languageComboBox;
    // Six languages are listed, though at most one is mapped at a time.
    QCOMPARE(languages->count(), 6);
    languages->setCurrentIndex(languages->findText(QStringLiteral("Deutsch")));
    QVERIFY(held("quillet_de.qm"));
    QVERIFY(!held("quillet_fr.qm"));
    // Choosing French unmaps German and maps French.
    languages->setCurrentIndex(languages->findText(QStringLiteral("Français")));
    QVERIFY(!held("quillet_de.qm"));
    QVERIFY(held("quillet_fr.qm"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QVERIFY(window.form()->actionExit->text() != QStringLiteral("Exit"));
    languages->setCurrentIndex(0);
    // Going back to English unmaps French too.
    QVERIFY(!held("quillet_fr.qm"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(window.form()->actionExit->text(), QStringLiteral("Exit"));
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
