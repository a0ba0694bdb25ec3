// The settings window over stored settings that would make it larger than any
// screen, shown on a private 1600 x 900 X display with a window manager: it
// fits the screen, every shown button is on it, and its picture stays small.
#include "settingstest.h"
#include "fitchecks.h"
#include "framewait.h"
#include "privatedisplay.h"
#include "shellhelpers.h"
#include "zcdatafolder.h"
#include "zcmainwindowform.h"
#include "zcsyncpage.h"
#include "zcsyncpageform.h"
#include "zctimesyncschedule.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QScreen>
#include <QStandardItemModel>
#include <QtCrypto>
#include <QtTest>

namespace {

// Set by main to its own display object before QApplication exists; initTestCase reads it to learn
// whether the private X display came up and whether a window manager can be started on it.
TestSupport::PrivateDisplay* s_display = nullptr;

// The whole private screen that main requests ("1600x900x24"). initTestCase checks that the
// primary screen matches it, so each containment check below measures against the real screen.
const QRect kScreen(0, 0, 1600, 900);

// Starts the process's peak memory afresh at its present size.
bool resetPeakMemory()
{
    // Writing "5" to clear_refs is the Linux request to reset VmHWM to the present resident size.
    // This returns false when the file cannot be opened for writing or the one byte is not
    // written, and the test then only notes that the peak counts from process start.
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    return clearRefs.open(QIODevice::WriteOnly) && clearRefs.write("5") == 1;
}

// The visible buttons under root, outside a scrolled area, that are not whole
// on the screen.
QStringList buttonsOffScreen(const QWidget* root)
{
    QStringList off;
    // findChildren searches the whole tree, so buttons on every page are collected, including
    // those on hidden pages; the isVisible test then drops those.
    for (const QAbstractButton* button : root->findChildren<QAbstractButton*>()) {
        // Buttons for which FitChecks::isScrolled holds are skipped, because where they sit
        // depends on scrolling rather than on the window's fit.
        if (!button->isVisible() || FitChecks::isScrolled(button, root))
            continue;
        // mapToGlobal turns the button's top-left into screen coordinates. contains needs the
        // rectangle whole, so a button that ends one pixel past x = 1599 counts as off.
        const QRect shown(button->mapToGlobal(QPoint(0, 0)), button->size());
        if (!kScreen.contains(shown))
            off << QStringLiteral("%1 \"%2\" at %3,%4 %5x%6")
                       .arg(button->objectName(), button->text().left(20))
                       .arg(shown.x())
                       .arg(shown.y())
                       .arg(shown.width())
                       .arg(shown.height());
    }
    return off;
}

// Formats a rectangle for failure messages, e.g. QRect(200, 60, 1100, 760) becomes "200,60
// 1100x760".
QString describe(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

}

// Each data row stores settings first and then opens a fresh TestWindow over them. m_managed is
// handed to FrameWait so frame checks follow whether a window manager runs.
class TestWindowFit : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void storedSettingsFitTheScreen_data();
    void storedSettingsFitTheScreen();
    void placeKeptOverStarts();

private:
    // Keeps QCA initialised for as long as the test object lives, which covers every test slot.
    QCA::Initializer m_crypto;
    bool m_managed = false;
};

void TestWindowFit::initTestCase()
{
    // Without the private display no result would mean anything, so the whole test case is
    // skipped.
    if (!s_display->isUp())
        QSKIP("Xvfb missing");
    QCOMPARE(QGuiApplication::primaryScreen()->geometry(), kScreen);
    // Without a window manager the tests still run, but windows get no frames and are not placed
    // by a manager.
    m_managed = s_display->manageWindows();
    if (!m_managed)
        qInfo("openbox missing: the windows are not managed");
    SettingsTest::useProgramFolder();
    // The notes and to-dos pages list the database's rows.
    QVERIFY(TestSupport::openDatabase(QStringLiteral("windowfit.data")));
}

void TestWindowFit::cleanup()
{
    // Runs after each data row: removing the settings file makes the next row start from nothing
    // stored.
    ZcHourpaneWidget::instance()->stopClock();
    QFile::remove(ZcDataFolder::settingsFile());
}

void TestWindowFit::storedSettingsFitTheScreen_data()
{
    QTest::addColumn<QRect>("geometry"); // stored; none when empty
    QTest::addColumn<bool>("kept");
    // Every row stores the 10,000-character server; only the last row's geometry fits the screen
    // and is expected to be kept.
    QTest::newRow("10,000-character server") << QRect() << false;
    QTest::newRow("and 16384 x 16384") << QRect(0, 0, 16384, 16384) << false;
    QTest::newRow("and at 16000,16000") << QRect(16000, 16000, 702, 705) << false;
    // This rectangle's right and bottom edges are at -1, so it lies wholly left of and above the
    // screen.
    QTest::newRow("and 16384 x 16384 at -16384,-16384") << QRect(-16384, -16384, 16384, 16384) << false;
    QTest::newRow("and a place that fits") << QRect(200, 60, 1100, 760) << true;
}

void TestWindowFit::storedSettingsFitTheScreen()
{
    QFETCH(QRect, geometry);
    QFETCH(bool, kept);
    // A server name this long would make the Sync page's server box far wider than any screen if
    // its width followed the text.
    const QString server(10000, QLatin1Char('n'));
    {
        TestSettings stored;
        ZcTimeSyncSchedule* sync = stored.document.timeSync();
        sync->addServer(server, 123);
        // addServer appends, so the last row is the new server; making it current is what lets the
        // combo box show it in the check below.
        sync->setCurrentServer(sync->servers()->rowCount() - 1);
        stored.document.setWindowGeometry(geometry);
        stored.document.saveSettings();
        ZcHourpaneWidget::instance()->stopClock();
    }

    TestWindow window;
    QCOMPARE(window.form<ZcSyncPage>()->ntpServersComboBox->currentText(), server);
    Ui::ZcMainWindow* form = window.form();
    const QList<QAction*> pages = {form->actionClock, form->actionTimezones, form->actionAlarms,
                                   form->actionAddons, form->actionNotes, form->actionTodoManager,
                                   form->actionApplication, form->actionSynchronization, form->actionScreensaver};
    const QRect taskbar = taskbarGeometry().rect;
    // The peak is reset just before the page loop, so the growth below counts only showing the
    // pages.
    const bool peakCounted = resetPeakMemory();
    const qint64 memoryBefore = TestSupport::memoryKiB(QStringLiteral("self"), "VmHWM");
    for (QAction* page : pages) {
        // The window is closed at the end of every round, so each page's trigger has to show it
        // again.
        page->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The window manager frames and places the window in its own time.
        QVERIFY2(FrameWait::waitForFrame(&window, m_managed),
                 qPrintable(page->text() + QStringLiteral(": not framed, the window at ")
                            + describe(window.frameGeometry())));
        const QRect frame = window.frameGeometry();
        QVERIFY2(kScreen.contains(frame),
                 qPrintable(page->text() + QStringLiteral(": the window at ") + describe(frame)));
        QVERIFY2(!frame.intersects(taskbar), qPrintable(page->text() + QStringLiteral(": under the taskbar strip ")
                                                         + describe(taskbar) + QStringLiteral(", the window at ")
                                                         + describe(frame)));
        // Only the fitting row expects the client geometry, without its frame, to equal exactly
        // what was stored.
        if (kept)
            QCOMPARE(window.geometry(), geometry);
        const QStringList off = buttonsOffScreen(&window);
        QVERIFY2(off.isEmpty(), qPrintable(page->text() + QStringLiteral(": ") + off.join(QStringLiteral("; "))));
        window.close();
        // Waits until the close has taken effect, so the next trigger really shows the window
        // anew.
        QTRY_VERIFY(!window.isVisible());
    }
    const qint64 growth = TestSupport::memoryKiB(QStringLiteral("self"), "VmHWM") - memoryBefore;
    if (!peakCounted)
        qInfo("the peak memory counts from the start");
    // 400 * 1024 KiB is 400 MiB of peak growth over all the pages together.
    QVERIFY2(growth < 400 * 1024, qPrintable(QStringLiteral("peak memory grew by %1 KiB").arg(growth)));
    // Nothing stored was thrown away.
    QCOMPARE(window.form<ZcSyncPage>()->ntpServersComboBox->currentText(), server);
    // A fresh TestSettings reads the file again, so this checks what was saved rather than the
    // window's memory.
    const TestSettings again;
    const QStandardItemModel* servers = again.document.timeSync()->servers();
    QCOMPARE(servers->item(servers->rowCount() - 1)->text(), server);
}

// The window shows where the last start left it: no start moves it again.
void TestWindowFit::placeKeptOverStarts()
{
    // The top edge is 0, so a frame added by the window manager may push the window down. For that
    // reason only the left edge is compared with what was stored.
    const QRect stored(49, 0, 702, 527);
    {
        TestSettings settings;
        settings.document.setWindowGeometry(stored);
        settings.document.saveSettings();
        ZcHourpaneWidget::instance()->stopClock();
    }
    QList<QRect> shown;
    // Three starts: the first may be adjusted, and the second and third must match it exactly,
    // which shows no start moves the window further.
    for (int start = 0; start < 3; ++start) {
        TestWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(FrameWait::waitForFrame(&window, m_managed));
        QVERIFY2(kScreen.contains(window.frameGeometry()), qPrintable(describe(window.frameGeometry())));
        // Each move is stored as it happens.
        shown << window.geometry();
        window.close();
        QTRY_VERIFY(!window.isVisible());
    }
    QCOMPARE(shown.at(0).left(), stored.left());
    QCOMPARE(shown.at(1), shown.at(0));
    QCOMPARE(shown.at(2), shown.at(0));
}

int main(int argc, char** argv)
{
    // The display is created before QApplication so that Qt connects to it; the argument gives
    // width, height and colour depth.
    TestSupport::PrivateDisplay display("1600x900x24");
    s_display = &display;
    QApplication app(argc, argv);
    // A fixed 96 DPI keeps point-sized fonts the same pixel size whatever the display reports.
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestWindowFit test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowfit_x11.moc"
