// The Add-ons, Sync and Application pages through the settings window: the
// real add-ons, chronyd on loopback, scripted service and update servers.
#include "builtinnames.h"
#include "chronyserver.h"
#include "keyboard.h"
#include "registry.h"
#include "scriptedtcpserver.h"
#include "settingstest.h"
#include "testsupport.h"
#include "zcaddonmanager.h"
#include "zcaddonspage.h"
#include "zcaddonspageform.h"
#include "zcaddonstreeview.h"
#include "zcapplicationoptions.h"
#include "zasettingspage.h"
#include "zcapplicationpage.h"
#include "zcapplicationpageform.h"
#include "zcnotespage.h"
#include "zcsettingsdocument.h"
#include "zccalendarwidget.h"
#include "zcdatafolder.h"
#include "zcdatetimeframe.h"
#include "zcfancytabwidget.h"
#include "zchourpanewidget.h"
#include "zcmainwindow.h"
#include "zcmainwindowform.h"
#include "zcnotemanager.h"
#include "zcnoteswidget.h"
#include "zcnotificationwidget.h"
#include "zcorganizerui.h"
#include "zcskinmanager.h"
#include "zcsyncpage.h"
#include "zcsyncpageform.h"
#include "zctimesource.h"
#include "zctimesyncschedule.h"
#include "zctodo.h"
#include "zctodomanager.h"
#include "zctodoswidget.h"
#include "zcxmlserializer.h"
#include "zihourpaneaddon.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTimer>
#include <QTreeView>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtCrypto>
#include <QtTest>

#include <time.h>

namespace {

using SettingsTest::clearNotifications;

// Counts the notices told so far with this title; tests clear them first, which is why their
// before count is 0.
int notifications(const QString& title)
{
    return TestSupport::Notices::told(title);
}

}

class TestSettingsPages : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void addonsPageActions();
    void calendarOptions();
    void calendarBuiltLaterTakesTheStoredOptions();
    void hiddenCalendarSlotComesBackShown();
    void organizerPagesUsedBeforeTheyAreBuilt();
    void closedWindowGivesBackItsNativeWindow();
    void syncRefreshAgainstChrony_data();
    void syncRefreshAgainstChrony();
    void synchronize_data();
    void synchronize();
    void automaticSyncNeedsNoPage();
    void serverList();
    void fullServerListRefusesAdd();
    void serverDialog();
    void pastedServerKeepsToOneLine();
    void portOutsideTheRangeIsRefused_data();
    void portOutsideTheRangeIsRefused();
    void autoSynchronize();
    void launchAtLogon();
    void updateNotice_data();
    void updateNotice();

private:
    // The skins are encrypted documents.
    QCA::Initializer m_crypto;
};

void TestSettingsPages::initTestCase()
{
    ZcAddonManager::instance()->loadAddons();
    // Three add-ons must load: addonsPageActions walks positions 0 to 2, and the calendar tests
    // choose RAM Gauge and Star Wheel among them.
    QCOMPARE(ZcAddonManager::instance()->count(), 3);
    ZcHourpaneWidget::setHookProgram(TestSupport::binDir() + "/x64/Tickrunner");
    // Set before the skin root, so the relative Skins folder is found under the binary folder.
    QDir::setCurrent(TestSupport::binDir());
    ZcSkinManager::instance()->setRootFolder(QStringLiteral("Skins"));
    // The database is opened before the organizer UI is installed and before any window is built.
    QVERIFY(TestSupport::openDatabase(QStringLiteral("settingspages.data")));
    ZcOrganizerUi::install();
}

void TestSettingsPages::cleanup()
{
    // The shared clock is stopped after each test, and the settings file removed so each test
    // starts from defaults.
    ZcHourpaneWidget::instance()->stopClock();
    QFile::remove(ZcDataFolder::settingsFile());
}

void TestSettingsPages::addonsPageActions()
{
    TestWindow window;
    auto* ui = window.form<ZcAddonsPage>();
    auto* view = window.findChild<ZcAddonsTreeView*>();
    QVERIFY(view);
    // The manager is shared by every test, so the order changed here is put back at the end.
    ZcAddonManager* manager = ZcAddonManager::instance();
    // Nothing current: every action is off.
    QVERIFY(!ui->actionAddonActivateCurrent->isEnabled());
    QVERIFY(!ui->actionAddonMoveUp->isEnabled());

    ZiHourpaneAddon* first = manager->at(0);
    // With the first, inactive add-on current, only Activate and Move Down are on; Settings stays
    // off as well.
    view->setCurrentIndex(view->model()->index(0, 0));
    QVERIFY(ui->actionAddonActivateCurrent->isEnabled());
    QVERIFY(!ui->actionAddonDeactivateCurrent->isEnabled());
    QVERIFY(!ui->actionAddonMoveUp->isEnabled());
    QVERIFY(ui->actionAddonMoveDown->isEnabled());
    QVERIFY(!ui->actionAddonSettings->isEnabled());

    // The clock's width is awaited for up to ten seconds before being taken as the narrow baseline
    // that activation must exceed.
    QTRY_VERIFY_WITH_TIMEOUT(ZcHourpaneWidget::instance()->clockSize().width() > 0, 10000);
    const int narrow = ZcHourpaneWidget::instance()->clockSize().width();
    ui->actionAddonActivateCurrent->trigger();
    QVERIFY(manager->isActive(first));
    QVERIFY(!ui->actionAddonActivateCurrent->isEnabled());
    QVERIFY(ui->actionAddonDeactivateCurrent->isEnabled());
    // The clock makes room for it at once.
    QVERIFY(manager->activeAddons().contains(first));
    QVERIFY(ZcHourpaneWidget::instance()->clockSize().width() > narrow);

    // Moving keeps the add-on current and the actions follow its new row.
    ui->actionAddonMoveDown->trigger();
    QCOMPARE(manager->indexOf(first), 1);
    // The view's current index still points at the same add-on object after the move.
    QCOMPARE(view->currentIndex().internalPointer(), static_cast<void*>(first));
    QVERIFY(ui->actionAddonMoveUp->isEnabled());
    // With three add-ons position 2 is last: the first of these two triggers moves it there, the
    // second leaves it, and Move Down turns off.
    ui->actionAddonMoveDown->trigger();
    ui->actionAddonMoveDown->trigger();
    QCOMPARE(manager->indexOf(first), 2);
    QVERIFY(!ui->actionAddonMoveDown->isEnabled());

    // Saved at once: the stored order has it active in third place.
    ZcXmlSerializer stored(QStringLiteral("QuilletSettings"));
    QVERIFY(stored.load(ZcDataFolder::settingsFile(), true));
    stored.beginGroup(QStringLiteral("Addons"));
    // The stored order is split on -$-, and section 2 is the third add-on's entry: its name
    // followed by -:-1.
    QCOMPARE(stored.value(QStringLiteral("AddonsOrder")).toString().section(QStringLiteral("-$-"), 2, 2),
             first->name() + QStringLiteral("-:-1"));

    ui->actionAddonDeactivateCurrent->trigger();
    QVERIFY(!manager->isActive(first));
    // Two moves up bring it back to position 0, where initTestCase loaded it, for the later tests.
    manager->moveUp(first);
    manager->moveUp(first);
}

void TestSettingsPages::calendarOptions()
{
    TestWindow window;
    auto* ui = window.form<ZcApplicationPage>();
    ZcCalendarWidget* calendar = window.calendar();
    // The default bottom slot shows the Star Wheel.
    QCOMPARE(ui->bottomAddonComboBox->currentText(), QStringLiteral("Star Wheel"));
    QVERIFY(ui->showBottomAddonCheckBox->isChecked());

    // Hiding the bottom slot disables its combo box.
    ui->showBottomAddonCheckBox->setChecked(false);
    QVERIFY(!ui->bottomAddonComboBox->isEnabled());
    // The top check box is enabled by hand before it is checked.
    ui->showTopAddonCheckBox->setEnabled(true);
    ui->topAddonComboBox->setCurrentIndex(ui->topAddonComboBox->findText(QStringLiteral("RAM Gauge")));
    ui->showTopAddonCheckBox->setChecked(true);
    QVERIFY(ui->topAddonComboBox->isEnabled());
    // With RAM Gauge chosen, the Customize button stays off.
    QVERIFY(!ui->topAddonCustomizePushButton->isEnabled());

    ui->calendarWidthSpinBox->setValue(320);
    ui->calendarInvertFontColorCheckBox->setChecked(true);
    // Each change is saved at once: the file read here holds the width, the inverted colours and
    // the top add-on's name.
    ZcXmlSerializer stored(QStringLiteral("QuilletSettings"));
    QVERIFY(stored.load(ZcDataFolder::settingsFile(), true));
    stored.beginGroup(QStringLiteral("Application"));
    QCOMPARE(stored.value(QStringLiteral("CalendarWidth")).toInt(), 320);
    QCOMPARE(stored.value(QStringLiteral("CalendarInvertColors")).toBool(), true);
    QCOMPARE(stored.value(QStringLiteral("TopAddon")).toString(), QStringLiteral("RAM Gauge"));

    // The popup paints its gauge slot.
    calendar->resize(320, 400);
    QImage picture(calendar->size(), QImage::Format_ARGB32_Premultiplied);
    calendar->render(&picture);
    QVERIFY(!picture.isNull());
}

// The calendar popup is not built with the window; the clock's first click
// builds it with the stored options.
void TestSettingsPages::calendarBuiltLaterTakesTheStoredOptions()
{
    {
        // The first window only stores options and is destroyed at the end of the scope.
        TestWindow window;
        auto* ui = window.form<ZcApplicationPage>();
        ui->topAddonComboBox->setCurrentIndex(ui->topAddonComboBox->findText(QStringLiteral("RAM Gauge")));
        ui->showTopAddonCheckBox->setChecked(true);
        ui->calendarWidthSpinBox->setValue(320);
        ui->calendarInvertFontColorCheckBox->setChecked(true);
    }
    TestWindow window;
    // Neither the hourpane's popup nor a ZcCalendarWidget under the window or the application
    // exists yet.
    QVERIFY(!ZcHourpaneWidget::instance()->popup());
    QVERIFY(!window.findChild<ZcCalendarWidget*>() && !qApp->findChild<ZcCalendarWidget*>());
    // Emitting popupWanted stands in for the clock's first click, and builds the calendar.
    emit ZcHourpaneWidget::instance()->popupWanted();
    auto* calendar = qobject_cast<ZcCalendarWidget*>(ZcHourpaneWidget::instance()->popup());
    QVERIFY(calendar);
    // The built calendar is the one the window reports.
    QCOMPARE(window.calendar(), calendar);
    QCOMPARE(calendar->calendarWidth(), 320);
    QVERIFY(calendar->colorsInverted());
    QVERIFY(calendar->topAddon());
    QCOMPARE(calendar->topAddon()->name(), QStringLiteral("RAM Gauge"));
    // The middle slot was never set; the bottom one keeps its Star Wheel default.
    QVERIFY(!calendar->middleAddon());
    QVERIFY(calendar->bottomAddon());
    QCOMPARE(calendar->bottomAddon()->name(), QStringLiteral("Star Wheel"));
    // Later changes reach it at once.
    window.form<ZcApplicationPage>()->calendarWidthSpinBox->setValue(300);
    // The width set after building reaches the calendar without a new build.
    QCOMPARE(calendar->calendarWidth(), 300);
}

// A slot hidden with its add-on still chosen stores the add-on's name, and so
// the next start shows it again.
void TestSettingsPages::hiddenCalendarSlotComesBackShown()
{
    {
        TestWindow window;
        auto* ui = window.form<ZcApplicationPage>();
        ui->showBottomAddonCheckBox->setChecked(false);
        QVERIFY(!ui->bottomAddonComboBox->isEnabled());
        QCOMPARE(ui->bottomAddonComboBox->currentText(), QStringLiteral("Star Wheel"));
        // The hidden slot puts no add-on on the calendar even though its combo still shows the
        // name.
        QVERIFY(!window.calendar()->bottomAddon());
    }
    ZcXmlSerializer stored(QStringLiteral("QuilletSettings"));
    QVERIFY(stored.load(ZcDataFolder::settingsFile(), true));
    stored.beginGroup(QStringLiteral("Application"));
    // The stored BottomAddon is that name; TopAddon was never chosen, so the key is absent.
    QCOMPARE(stored.value(QStringLiteral("BottomAddon")).toString(), QStringLiteral("Star Wheel"));
    QVERIFY(!stored.value(QStringLiteral("TopAddon")).isValid());

    // A new window reads the name back and shows the slot again, its combo enabled.
    TestWindow window;
    auto* ui = window.form<ZcApplicationPage>();
    QVERIFY(ui->showBottomAddonCheckBox->isChecked());
    QVERIFY(ui->bottomAddonComboBox->isEnabled());
    QCOMPARE(ui->bottomAddonComboBox->currentText(), QStringLiteral("Star Wheel"));
    QVERIFY(!ui->showTopAddonCheckBox->isChecked());
    // No top add-on stored leaves the top combo with no choice, index -1.
    QCOMPARE(ui->topAddonComboBox->currentIndex(), -1);
    QVERIFY(window.calendar()->bottomAddon());
}

// The notes and to-dos pages are built when first needed, and then work at
// once: the clock menu's "Add" shows its note entries as it opens, "Add
// note..." stores the note, and the window shown lists the day's to-dos.
void TestSettingsPages::organizerPagesUsedBeforeTheyAreBuilt()
{
    // The program makes the to-dos' table at start, before any window.
    ZcTodoManager::instance();
    // A to-do dated today, saved before the window exists, must appear when the to-dos page is
    // first shown.
    QVERIFY(ZcTodo(ZcTimeSource::today(), QStringLiteral("water the plants")).save());
    TestWindow window;
    // The notes widget is not built with the window.
    QVERIFY(!window.findChild<ZcNotesWidget*>());
    QMenu* add = nullptr;
    // The Add submenu is found by its text among the clock menu's entries that carry a menu.
    for (QAction* entry : window.clockMenu()->actions()) {
        if (entry->menu() && entry->text() == QLatin1String("Add"))
            add = entry->menu();
    }
    QVERIFY(add);
    // The menu is popped up so it fills itself; its entries are read while it is open, then it is
    // hidden.
    add->popup(QPoint(10, 10));
    const QStringList entries = SettingsTest::entryTexts(add);
    add->hide();
    // A dash stands for a separator; the order is compared exactly.
    const QStringList expected = {"Add timezone...", "-", "Add alarm...", "Add event...", "Add reminder...",
                                  "Add birthday...", "-", "Add note...", "Add diary entry..."};
    QCOMPARE(entries, expected);

    // The dialog is modal, so its answer is set up before the trigger that opens it.
    TestSupport::answerModal<QDialog>([](QDialog* dialog) {
        dialog->findChild<QLineEdit*>("titleLineEdit")->setText(QStringLiteral("early note"));
        dialog->accept();
    });
    // Index 7 of the expected list is Add note..., counting the separators at 1 and 6.
    add->actions().at(7)->trigger();
    auto* notes = window.page<ZcNotesPage>()->notesWidget();
    QVERIFY(notes);
    QAbstractItemModel* listed = notes->findChild<QTreeView*>("entriesTreeView")->model();
    QCOMPARE(listed->rowCount(), 1);
    // Column 1 of the notes list holds the title.
    QCOMPARE(listed->index(0, 1).data().toString(), QStringLiteral("early note"));

    window.form()->actionTodoManager->trigger();
    QVERIFY(window.isVisible());
    // The to-do manager action shows the window on the to-dos page.
    QCOMPARE(window.form()->mainTabWidget->currentIndex(), int(ZcMainWindow::TodosPage));
    auto* todos = window.findChild<ZcTodosWidget*>();
    QVERIFY(todos && todos->isVisible());
    QAbstractItemModel* day = todos->findChild<QTreeView*>("todoContentTreeView")->model();
    QCOMPARE(day->rowCount(), 1);
    QVERIFY(day->index(0, 1).data().toString().contains(QStringLiteral("water the plants")));

    // Opened again, the menu builds nothing twice.
    add->popup(QPoint(10, 10));
    add->hide();
    QCOMPARE(window.page<ZcNotesPage>()->notesWidget(), notes);
    QCOMPARE(window.findChildren<ZcNotesWidget*>().size(), 1);
    QCOMPARE(add->actions().size(), expected.size());
}

// Closed, the window gives back its native window (and the picture of its
// contents); shown again, it comes back where it was, on the page it showed.
void TestSettingsPages::closedWindowGivesBackItsNativeWindow()
{
    TestWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.form()->mainTabWidget->setCurrentIndex(int(ZcMainWindow::TodosPage));
    // Moved off the place it was shown at, so the geometry kept is not one the window chose
    // itself.
    window.move(window.pos() + QPoint(13, 7));
    const QRect geometry = window.geometry();
    QVERIFY(window.windowHandle());

    window.close();
    QVERIFY(!window.isVisible());
    // The native window goes some time after closing, so the created flag is awaited.
    QTRY_VERIFY(!window.testAttribute(Qt::WA_WState_Created));
    QVERIFY(!window.windowHandle());

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.windowHandle());
    // Its size is kept; larger than this screen, it shows from the screen's
    // corner again (where it is kept is the window fit test's).
    QCOMPARE(window.size(), geometry.size());
    QCOMPARE(window.form()->mainTabWidget->currentIndex(), int(ZcMainWindow::TodosPage));
    // Rendering after reshowing checks that the contents still paint into an image.
    QImage picture(window.size(), QImage::Format_ARGB32_Premultiplied);
    window.render(&picture);
    QVERIFY(!picture.isNull());
}

void TestSettingsPages::syncRefreshAgainstChrony_data()
{
    // An empty zone keeps the test's own TZ; Asia/Tokyo sets one with a known offset.
    QTest::addColumn<QByteArray>("zone");
    QTest::newRow("test zone") << QByteArray();
    QTest::newRow("Asia/Tokyo") << QByteArray("Asia/Tokyo");
}

// The offset is from the computer's local time to the server's UTC; the
// server frame shows the computer's own time, whatever the zone.
void TestSettingsPages::syncRefreshAgainstChrony()
{
    QFETCH(QByteArray, zone);
    if (ChronyServer::program().isEmpty())
        QSKIP("chronyd is not installed");
    const QByteArray testZone = qgetenv("TZ");
    if (!zone.isEmpty())
        qputenv("TZ", zone);
    // tzset makes the C library read the changed TZ; the guard restores the old value and calls it
    // again on every way out.
    tzset();
    const auto restoreZone = qScopeGuard([&] {
        qputenv("TZ", testZone);
        tzset();
    });
    // Seconds to add to local time to reach UTC: in Tokyo, nine hours ahead of UTC, offsetFromUtc
    // is 32400, so this gives -32400.
    const double localToUtc = -QDateTime::currentDateTime().offsetFromUtc();
    if (zone == "Asia/Tokyo")
        QCOMPARE(localToUtc, -32400.0);

    ChronyServer chrony;
    QVERIFY(chrony.start());
    TestWindow window;
    auto* ui = window.form<ZcSyncPage>();
    // The loopback server is added with chrony's port as its item data and then chosen.
    ui->ntpServersComboBox->addItem(QStringLiteral("127.0.0.1"), chrony.port());
    ui->ntpServersComboBox->setCurrentIndex(ui->ntpServersComboBox->count() - 1);
    auto* page = window.findChild<ZcSyncPage*>(QStringLiteral("syncPage"));
    QVERIFY(page);
    auto* serverFrame = static_cast<ZcDateTimeFrame*>(ui->ntpServerTimeFrame);
    // A large offset is set on the frame first, so the final check proves the refresh replaced it.
    serverFrame->setOffset(123456789);
    bool done = false;
    // Up to ten attempts, each waiting up to 12 seconds for the query thread to finish, until one
    // succeeds.
    for (int attempt = 0; attempt < 10 && !done; ++attempt) {
        page->refreshNtpTime();
        QTRY_VERIFY_WITH_TIMEOUT(!page->queryThread()->isRunning(), 12000);
        // Events are processed so the finished query's result reaches the page before it is asked.
        QCoreApplication::processEvents();
        done = page->isQuerySucceeded();
    }
    QVERIFY(done);
    QCOMPARE(ui->ntpSyncStatusLabel->text(), QStringLiteral("Complete"));
    QCOMPARE(ui->ntpSyncProgressBar->value(), 100);
    const double offset = page->queryThread()->result().offset;
    // The offset found must match localToUtc to within a tenth of a second.
    QVERIFY2(qAbs(offset - localToUtc) < 0.1, qPrintable(QString::number(offset, 'f', 6)));
    QVERIFY2(qAbs(serverFrame->offset()) < 1000, qPrintable(QString::number(serverFrame->offset())));
}

void TestSettingsPages::synchronize_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("keepOpen");
    QTest::addColumn<int>("port"); // 0: the scripted service
    QTest::addColumn<bool>("synchronized");
    QTest::addColumn<QString>("reason"); // a part of the notice's text
    QTest::newRow("OK") << QByteArray("OK") << true << 0 << true << QString();
    // The reply must be exactly OK: with CR LF after it, the answer counts as unexpected.
    QTest::newRow("OK CR LF") << QByteArray("OK\r\n") << false << 0 << false << "gave an unexpected answer";
    // An open connection with no reply runs into the time-out.
    QTest::newRow("silence") << QByteArray() << true << 0 << false << "did not answer in time";
    // A closed port gives the connection failure.
    QTest::newRow("refused") << QByteArray() << false << int(ScriptedTcpServer::closedPort()) << false
                             << "Cannot connect to the time service";
}

void TestSettingsPages::synchronize()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, keepOpen);
    QFETCH(int, port);
    QFETCH(bool, synchronized);
    QFETCH(QString, reason);
    TestWindow window;
    auto* ui = window.form<ZcSyncPage>();
    ui->ntpServersComboBox->addItem(QStringLiteral("time.example"), 123);
    ui->ntpServersComboBox->setCurrentIndex(ui->ntpServersComboBox->count() - 1);
    ScriptedTcpServer service({reply}, keepOpen);
    auto* page = window.findChild<ZcSyncPage*>(QStringLiteral("syncPage"));
    page->setServicePort(port ? quint16(port) : service.server.serverPort());
    const QString title = QStringLiteral("Can't synchronize");
    // Notices are cleared so the count starts at zero, the before value used below.
    clearNotifications();
    const int before = 0;

    // The clock keeps ticking while the exchange waits: the click returns
    // before the exchange (served on this thread) has any outcome.
    ui->syncPushButton->click();
    QVERIFY(!page->queryThread());
    QCOMPARE(notifications(title), before);
    if (synchronized) {
        // Success shows as a query thread being started; a short wait then confirms no notice
        // follows it.
        QTRY_VERIFY_WITH_TIMEOUT(page->queryThread(), 8000);
        QTest::qWait(200);
        QCOMPARE(notifications(title), before);
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(notifications(title), before + 1, 8000);
        // A failure starts no query thread.
        QVERIFY(!page->queryThread());
        // The notice tells why.
        const QString text = SettingsTest::popups(title).first()->text();
        QVERIFY2(text.contains(reason), qPrintable(text));
    }
    // Only the scripted service records what it received, which must carry the chosen host and
    // port.
    if (!port)
        QCOMPARE(service.received, QByteArray("SYNCtime.example-$-123"));
}

// The repeat runs from the start, before the Sync page exists: the service
// is asked with the chosen server, and a failure is told.
void TestSettingsPages::automaticSyncNeedsNoPage()
{
    TestWindow window;
    // The Sync page exists but is not built; the schedule comes from the settings document, not
    // from the page.
    ZaSettingsPage* page = window.page(ZcMainWindow::SynchronizePage);
    QVERIFY(!page->isBuilt());
    ZcTimeSyncSchedule* schedule = window.settings()->timeSync();
    // The repeat's timer is found by its object name on the schedule.
    auto* timer = schedule->findChild<QTimer*>(QStringLiteral("ntpUpdateTimer"));
    QVERIFY(timer);
    // The scripted service replies NO and closes, which the test expects to be told as a failure.
    ScriptedTcpServer service({QByteArray("NO")}, false);
    schedule->setServicePort(service.server.serverPort());
    schedule->addServer(QStringLiteral("time.example"), 123);
    // The new server, last in the list, is made current so its host and port are what the service
    // receives.
    schedule->setCurrentServer(schedule->servers()->rowCount() - 1);
    const QString title = QStringLiteral("Can't synchronize");
    clearNotifications();
    schedule->setAutomatic(true);
    // Shortened to 10 ms so the first repeat fires at once; it is stopped as soon as the service
    // has a request.
    timer->setInterval(10);
    QTRY_VERIFY_WITH_TIMEOUT(!service.received.isEmpty(), 8000);
    timer->stop();
    QVERIFY(service.received.startsWith("SYNCtime.example-$-123"));
    QTRY_VERIFY_WITH_TIMEOUT(notifications(title) >= 1, 8000);
    // Neither the repeat nor the failure notice built the page.
    QVERIFY(!page->isBuilt());
}

void TestSettingsPages::serverList()
{
    TestWindow window;
    auto* ui = window.form<ZcSyncPage>();
    // The window starts with the seven default servers.
    QCOMPARE(ui->ntpServersComboBox->count(), 7);
    while (ui->ntpServersComboBox->count() > 1)
        ui->ntpServerRemovePushButton->click();
    const QString title = QStringLiteral("Can't delete");
    clearNotifications();
    const int before = 0;
    // Removing the last server is refused with a notice, and the button is then off.
    ui->ntpServerRemovePushButton->click();
    QCOMPARE(ui->ntpServersComboBox->count(), 1);
    QVERIFY(!ui->ntpServerRemovePushButton->isEnabled());
    QCOMPARE(notifications(title), before + 1);
}

// With as many servers as the list holds, Add tells the user and opens no
// dialog; with one fewer, it adds the server.
void TestSettingsPages::fullServerListRefusesAdd()
{
    TestWindow window;
    auto* ui = window.form<ZcSyncPage>();
    ZcTimeSyncSchedule* schedule = window.settings()->timeSync();
    // Servers are added through the schedule until the list holds MaximumServers, which the
    // message below gives as 64.
    while (schedule->servers()->rowCount() < ZcTimeSyncSchedule::MaximumServers)
        QVERIFY(schedule->addServer(QStringLiteral("s%1.example").arg(schedule->servers()->rowCount()), 123));
    const QString title = QStringLiteral("Can't add");
    clearNotifications();
    // A dialog that opens anyway is cancelled, and counted.
    SettingsTest::CancelledDialogs dialogs;
    ui->ntpServerAddPushButton->click();
    // Stopped before counting, so later dialogs in this test are not cancelled.
    dialogs.stop();
    QCOMPARE(dialogs.count(), 0);
    QCOMPARE(notifications(title), 1);
    QCOMPARE(SettingsTest::popups(title).value(0)->text(),
             QStringLiteral("The list holds at most 64 NTP servers. Remove one to add another."));
    QCOMPARE(ui->ntpServersComboBox->count(), 64);
    ZcXmlSerializer document(QStringLiteral("QuilletSettings"));
    QVERIFY(document.load(ZcDataFolder::settingsFile(), true));
    document.beginGroup(QStringLiteral("Sync"));
    // The file holds 128 strings, a host and a port for each of the 64 servers.
    QCOMPARE(document.value(QStringLiteral("NtpServers")).toStringList().size(), 128);

    // Removing one leaves 63, so the next Add opens the dialog, answered with last.example.
    ui->ntpServerRemovePushButton->click();
    TestSupport::answerModal<QDialog>([](QDialog* dialog) {
        dialog->findChild<QLineEdit*>(QStringLiteral("serverLineEdit"))->setText(QStringLiteral("last.example"));
        dialog->findChild<QPushButton*>(QStringLiteral("okPushButton"))->click();
    });
    ui->ntpServerAddPushButton->click();
    // Back to 64 with the new server current, and no further notice.
    QCOMPARE(ui->ntpServersComboBox->count(), 64);
    QCOMPARE(ui->ntpServersComboBox->currentText(), QStringLiteral("last.example"));
    QCOMPARE(notifications(title), 1);
}

// Add and Edit open the real dialog: the port runs 1 to 65535, an empty or
// blank host is refused and leaves the dialog open.
void TestSettingsPages::serverDialog()
{
    TestWindow window;
    auto* ui = window.form<ZcSyncPage>();
    const int count = ui->ntpServersComboBox->count();
    const QString title = QStringLiteral("Wrong server");
    clearNotifications();
    QStringList steps;
    // The handler records each state it sees in steps, compared as one list once Add returns.
    TestSupport::answerModal<QDialog>([&](QDialog* dialog) {
        QCOMPARE(dialog->objectName(), QStringLiteral("ZcNtpServerSettingsDialog"));
        auto* host = dialog->findChild<QLineEdit*>(QStringLiteral("serverLineEdit"));
        auto* port = dialog->findChild<QSpinBox*>(QStringLiteral("portSpinBox"));
        auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("okPushButton"));
        // The port field's range and its starting value, 123.
        steps << QStringLiteral("range %1-%2 port %3").arg(port->minimum()).arg(port->maximum()).arg(port->value());
        for (const QString& text : {QString(), QStringLiteral("   ")}) {
            host->setText(text);
            ok->click();
            // After each refused host the dialog stays visible (1) and the notice count rises, to
            // 1 and then 2.
            steps << QStringLiteral("'%1' %2 %3").arg(text).arg(dialog->isVisible()).arg(notifications(title));
        }
        // A QSpinBox clamps values set outside its range: 70000 reads as 65535 and 0 as 1.
        port->setValue(70000);
        steps << QString::number(port->value());
        port->setValue(0);
        steps << QString::number(port->value());
        port->setValue(65535);
        // The spaces round the host are trimmed, so time.example is what gets stored.
        host->setText(QStringLiteral(" time.example "));
        ok->click();
    });
    ui->ntpServerAddPushButton->click();
    QCOMPARE(steps, QStringList({"range 1-65535 port 123", "'' 1 1", "'   ' 1 2", "65535", "1"}));
    QCOMPARE(ui->ntpServersComboBox->count(), count + 1);
    QCOMPARE(ui->ntpServersComboBox->currentText(), QStringLiteral("time.example"));
    // The port comes back as the new entry's item data.
    QCOMPARE(ui->ntpServersComboBox->currentData().toInt(), 65535);

    // Editing shows the server's own port and refuses clearing its host.
    steps.clear();
    TestSupport::answerModal<QDialog>([&](QDialog* dialog) {
        // Edit opens with the server's own port, 65535.
        steps << QString::number(dialog->findChild<QSpinBox*>(QStringLiteral("portSpinBox"))->value());
        dialog->findChild<QLineEdit*>(QStringLiteral("serverLineEdit"))->clear();
        dialog->findChild<QPushButton*>(QStringLiteral("okPushButton"))->click();
        steps << QString::number(dialog->isVisible());
        // After the refused OK, Cancel closes the dialog and the entry stays as it was.
        dialog->findChild<QPushButton*>(QStringLiteral("cancelPushButton"))->click();
    });
    ui->ntpServerEditPushButton->click();
    QCOMPARE(steps, QStringList({"65535", "1"}));
    QCOMPARE(ui->ntpServersComboBox->currentText(), QStringLiteral("time.example"));
}

// A host pasted with a break in it is stored as the field shows it.
void TestSettingsPages::pastedServerKeepsToOneLine()
{
    TestWindow window;
    auto* ui = window.form<ZcSyncPage>();
    QString shown;
    TestSupport::answerModal<QDialog>([&](QDialog* dialog) {
        auto* host = dialog->findChild<QLineEdit*>(QStringLiteral("serverLineEdit"));
        // The field is focused first so the paste goes to it.
        host->setFocus(Qt::TabFocusReason);
        TestSupport::Keyboard::paste(host, QStringLiteral("pool\nntp.org"));
        shown = host->text();
        dialog->findChild<QPushButton*>(QStringLiteral("okPushButton"))->click();
    });
    ui->ntpServerAddPushButton->click();
    // The line break shows as a space in the field, and that text is what the list gets.
    QCOMPARE(shown, QStringLiteral("pool ntp.org"));
    QCOMPARE(ui->ntpServersComboBox->currentText(), shown);
    ZcXmlSerializer document(QStringLiteral("QuilletSettings"));
    QVERIFY(document.load(ZcDataFolder::settingsFile(), true));
    document.beginGroup(QStringLiteral("Sync"));
    const QStringList stored = document.value(QStringLiteral("NtpServers")).toStringList();
    // The last two stored strings are this host and the default port 123.
    QCOMPARE(stored.mid(stored.size() - 2), QStringList({shown, QStringLiteral("123")}));
}

void TestSettingsPages::portOutsideTheRangeIsRefused_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("ending");
    QTest::addColumn<bool>("german");
    QTest::newRow("0, OK clicked") << "0" << "click" << false;
    QTest::newRow("0, Enter") << "0" << "enter" << false;
    QTest::newRow("0, Tab, OK by Space") << "0" << "tab" << false;
    QTest::newRow("nothing, OK clicked") << "" << "click" << false;
    // 00 is also below the range, and the language turns to German while it is in the field, so
    // the notice title is looked for in German.
    QTest::newRow("00, language changed, OK clicked") << "00" << "click" << true;
}

// A port typed outside the field's range, with real keys: the field keeps
// showing it, OK or Enter is refused with a message and the dialog stays
// open, also after a change of language; a port typed after it is stored.
void TestSettingsPages::portOutsideTheRangeIsRefused()
{
    QFETCH(QString, typed);
    QFETCH(QString, ending);
    QFETCH(bool, german);
    using namespace TestSupport::Keyboard;
    TestWindow window;
    auto* ui = window.form<ZcSyncPage>();
    QComboBox* languages = window.form<ZcApplicationPage>()->languageComboBox;
    // English is restored on every way out, with the language-change events delivered at once.
    const auto english = qScopeGuard([languages] {
        languages->setCurrentIndex(0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    });
    const int count = ui->ntpServersComboBox->count();
    const QString title = german ? QStringLiteral("Falscher Port") : QStringLiteral("Wrong port");
    clearNotifications();
    QStringList steps;
    TestSupport::answerModal<QDialog>([&](QDialog* dialog) {
        auto* host = dialog->findChild<QLineEdit*>(QStringLiteral("serverLineEdit"));
        auto* port = dialog->findChild<QSpinBox*>(QStringLiteral("portSpinBox"));
        auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("okPushButton"));
        // The keys go where the focus is: the dialog takes the keyboard first.
        dialog->activateWindow();
        QTest::qWaitForWindowActive(dialog);
        host->setFocus(Qt::TabFocusReason);
        // The tab at the end moves focus from the host to the port field; steps records whether it
        // arrived.
        type(host, QStringLiteral("x.example\t"));
        steps << QString::number(QApplication::focusWidget() == port);
        // Ctrl+A selects the field's text so what is typed replaces it; for the empty row,
        // Backspace clears it and nothing is typed.
        press(port, Qt::Key_A, Qt::ControlModifier);
        if (typed.isEmpty())
            press(port, Qt::Key_Backspace);
        type(port, typed);
        if (german) {
            languages->setCurrentIndex(languages->findText(QStringLiteral("Deutsch")));
            // Posted language-change events are delivered at once, before OK is tried.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        }
        if (ending == "click") {
            QTest::mouseClick(ok, Qt::LeftButton);
        } else if (ending == "enter") {
            press(port, Qt::Key_Return);
        } else {
            // Tab moves on to OK, recorded, and Space presses it.
            press(port, Qt::Key_Tab);
            steps << QString::number(QApplication::focusWidget() == ok);
            press(ok, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        }
        // After the refusal: the text still as typed, the dialog visible, and one notice.
        steps << port->text() << QString::number(dialog->isVisible()) << QString::number(notifications(title));
        // The focus is back in the field, its text chosen: a port typed replaces it.
        // Asked of the dialog: offscreen, a language change can leave no window active.
        QWidget* focus = dialog->focusWidget();
        steps << QString::number(focus == port);
        type(focus, QStringLiteral("53"));
        // 53 lies within range, so this OK closes the dialog and stores the server.
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    ui->ntpServerAddPushButton->click();
    // Focus on the port, the typed text, visible, one notice, focus back on the port; the tab row
    // adds its focus-on-OK 1 second, giving 1, 1, typed, 1, 1, 1.
    QStringList expected{"1", typed, "1", "1", "1"};
    if (ending == "tab")
        expected.insert(1, "1");
    QCOMPARE(steps, expected);
    QCOMPARE(ui->ntpServersComboBox->count(), count + 1);
    QCOMPARE(ui->ntpServersComboBox->currentText(), QStringLiteral("x.example"));
    QCOMPARE(ui->ntpServersComboBox->currentData().toInt(), 53);
}

void TestSettingsPages::autoSynchronize()
{
    TestWindow window;
    auto* ui = window.form<ZcSyncPage>();
    // The repeat timer belongs to the settings document, not to the page.
    auto* timer = window.settings()->findChild<QTimer*>(QStringLiteral("ntpUpdateTimer"));
    QVERIFY(timer);
    QVERIFY(!timer->isActive());
    // The spin box is enabled by hand so it takes a value before the check box is ticked.
    ui->autoSynchronizeSpinBox->setEnabled(true);
    ui->autoSynchronizeSpinBox->setValue(1440);
    ui->autoSynchronizeCheckBox->setChecked(true);
    QVERIFY(timer->isActive());
    // 1440 minutes is 1440 × 60,000 = 86,400,000 ms.
    QCOMPARE(timer->interval(), 86400000);
    ui->autoSynchronizeSpinBox->setValue(5);
    // Changing the minutes while ticked updates the running timer: 5 × 60,000 = 300,000 ms.
    QCOMPARE(timer->interval(), 300000);
    ui->autoSynchronizeCheckBox->setChecked(false);
    QVERIFY(!timer->isActive());
    // Unticking stops the timer and disables the spin box again.
    QVERIFY(!ui->autoSynchronizeSpinBox->isEnabled());
}

void TestSettingsPages::launchAtLogon()
{
    TestWindow window;
    auto* ui = window.form<ZcApplicationPage>();
    // The run-key value name and the shortcut's file name both come from the product name.
    const QString name = BuiltinNames::productName();
    ui->launchOnStartupCheckBox->setChecked(true);
    // The logon entry under the current user's run key must be a backslashed path ending in the
    // product name with .lnk.
    const QString value = Registry::value(Registry::CurrentUser, ZcApplicationOptions::runKey(), name).toString();
    QVERIFY2(value.endsWith(QLatin1Char('\\') + name + QStringLiteral(".lnk")), qPrintable(value));
    QVERIFY(!value.contains(QLatin1Char('/')));
    QFile entry(ZcApplicationOptions::autostartFile());
    QVERIFY(entry.open(QIODevice::ReadOnly));
    // The autostart file's Exec line holds the program's absolute path in quotes.
    QVERIFY(entry.readAll().contains("\nExec=\"" + QFileInfo(QCoreApplication::arguments().first()).absoluteFilePath().toUtf8() + "\"\n"));
    entry.close();
    ui->launchOnStartupCheckBox->setChecked(false);
    // Unticking removes both the run-key value and the autostart file.
    QVERIFY(!Registry::contains(Registry::CurrentUser, ZcApplicationOptions::runKey(), name));
    QVERIFY(!QFile::exists(ZcApplicationOptions::autostartFile()));
    // The menu's entry is the same option.
    window.form()->actionLaunchOnStartup->trigger();
    QVERIFY(ui->launchOnStartupCheckBox->isChecked());
    QVERIFY(QFile::exists(ZcApplicationOptions::autostartFile()));
    window.form()->actionLaunchOnStartup->trigger();
    QVERIFY(!ui->launchOnStartupCheckBox->isChecked());
    QVERIFY(!Registry::contains(Registry::CurrentUser, ZcApplicationOptions::runKey(), name));

    // A path with quotes, a dollar and a percent sign stays one argument.
    QCOMPARE(ZcApplicationOptions::autostartEntry(QStringLiteral("/opt/a \"b\" $c 100%/QuilletApp")).section('\n', 3, 3),
             QStringLiteral("Exec=\"/opt/a \\\\\"b\\\\\" \\\\$c 100%%/QuilletApp\""));
    // The Exec line checked above, the entry's fourth line, has two backslashes before each quote
    // and dollar and a doubled percent sign; a path with a line break gives no entry at all.
    QVERIFY(ZcApplicationOptions::autostartEntry(QStringLiteral("/opt/a\nb")).isEmpty());
    // Forward slashes become backslashes and the program's file name is replaced by the product
    // name with .lnk.
    QCOMPARE(ZcApplicationOptions::shortcutPath(QStringLiteral("/opt/Apps/Q/app")),
             QStringLiteral("\\opt\\Apps\\Q\\") + name + QStringLiteral(".lnk"));
}

void TestSettingsPages::updateNotice_data()
{
    // Each row sets what the scripted update server replies and whether a notice should follow; a
    // reply that is not a number gives none.
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("notice");
    QTest::newRow("2181") << QByteArray("2181") << true;
    QTest::newRow("2180") << QByteArray("2180") << false;
    QTest::newRow("abc") << QByteArray("abc") << false;
}

void TestSettingsPages::updateNotice()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, notice);
    TestWindow window;
    auto* ui = window.form<ZcApplicationPage>();
    auto* page = window.settings()->applicationOptions();
    // The options come from the settings document, and their timer is found by name.
    auto* timer = page->findChild<QTimer*>(QStringLiteral("updateTimer"));
    QVERIFY(page && timer);
    ui->checkUpdatesDailyCheckBox->setChecked(true);
    QVERIFY(timer->isActive());
    // Ticking the daily check starts a timer of one minute, 60,000 ms.
    QCOMPARE(timer->interval(), 60000);
    ui->checkUpdatesDailyCheckBox->setChecked(false);
    QVERIFY(!timer->isActive());

    ScriptedTcpServer server({reply}, false);
    // The update check is pointed at the scripted server on loopback.
    page->setUpdateServer(QStringLiteral("127.0.0.1"), server.server.serverPort());
    const QString title = QStringLiteral("New version available");
    clearNotifications();
    const int before = 0;
    // The timeout slot is called directly, so the check runs without waiting for the timer.
    page->onUpdateTimerTimeout();
    QTRY_VERIFY_WITH_TIMEOUT(!server.received.isEmpty(), 5000);
    // After the request arrives, half a second is allowed for any notice to be told before
    // counting.
    QTest::qWait(500);
    QCOMPARE(notifications(title), before + (notice ? 1 : 0));
}

QTEST_MAIN(TestSettingsPages)
#include "tst_settingspages.moc"
