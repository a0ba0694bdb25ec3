// The taskbar clock's menu on a private 800 x 600 X display with a window
// manager (built a second time with that screen the primary of two), the
// taskbar companion's strip at each edge in turn: each submenu opens whole on
// the work area, off the strip, and a right click on the strip under it
// chooses nothing. A dialog the menu opens while the settings window is
// hidden stays above the window once it opens, and when it is raised.
#include "settingstest.h"
#include "formhelpers.h"
#include "framewait.h"
#include "privatedisplay.h"
#include "processwait.h"
#include "registeralarmkinds.h"
#include "shellhelpers.h"
#include "xstacking.h"
#include "zcalarmmanager.h"
#include "zcmainwindowform.h"
#include "zcnotemanager.h"
#include "zcnotesettingsdialog.h"

#include <QScopeGuard>
#include <QScreen>
#include <QStandardPaths>
#include <QWindow>
#include <QtCrypto>
#include <QtTest>

#include <memory>

using TestSupport::waitFor;

namespace {

TestSupport::PrivateDisplay* s_display = nullptr;

QString describe(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QString xdotool(const QStringList& args)
{
    return TestSupport::runOutput(QProcessEnvironment::systemEnvironment(), QStringLiteral("xdotool"), args);
}

void rightClick(const QPoint& point)
{
    xdotool({"mousemove", QString::number(point.x()), QString::number(point.y()), "click", "3"});
}

// The entry of that text in the menu or its submenus.
QAction* entry(const QMenu* menu, const QString& text)
{
    for (QAction* action : menu->actions()) {
        if (action->text() == text)
            return action;
        if (action->menu()) {
            if (QAction* found = entry(action->menu(), text))
                return found;
        }
    }
    return nullptr;
}

// Rejects every dialog that runs while it lives, and counts them.
class RejectedDialogs : public QObject
{
public:
    RejectedDialogs()
    {
        connect(&m_watch, &QTimer::timeout, this, [this] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                ++m_count;
                dialog->reject();
            }
        });
        m_watch.start(20);
    }
    int count() const { return m_count; }

private:
    QTimer m_watch;
    int m_count = 0;
};

}

class TestClockMenu : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void submenusMissTheStrip_data();
    void submenusMissTheStrip();
    void dialogsStayAboveTheWindow_data();
    void dialogsStayAboveTheWindow();

private:
    // Restarts the taskbar companion with its strip at that edge.
    bool useEdge(const QString& edge);
    // Right-clicks the clock's end of the strip until the clock's menu shows.
    bool showClockMenu();
    // Run while the dialog opened from the clock's menu is up: what is wrong
    // with its place among the windows once the settings window opens.
    QString stackingFaults();

    QCA::Initializer m_crypto;
    bool m_managed = false;
    std::unique_ptr<TestWindow> m_window;
    QString m_edge = QStringLiteral("bottom");
    QProcess m_later; // a window raised after another, to know the first raise was handled
    WId m_laterWindow = 0;
};

void TestClockMenu::initTestCase()
{
    if (!s_display->isUp())
        QSKIP("Xvfb missing");
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        QSKIP("xdotool missing");
    QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 800, 600));
#ifdef SECOND_SCREEN
    QCOMPARE(QGuiApplication::screens().size(), 2);
#endif
    m_managed = s_display->manageWindows();
    if (!m_managed)
        qInfo("openbox missing: the windows are not managed");
    SettingsTest::useProgramFolder();
    Q_INIT_RESOURCE(organizerimages);
    QVERIFY(TestSupport::openDatabase(QStringLiteral("clockmenu.data")));
    registerAlarmKinds(ZcAlarmManager::instance());
    ZcNoteManager::setNoteEditor(&ZcNoteSettingsDialog::run);
    m_window = std::make_unique<TestWindow>();
    QVERIFY(ZcHourpaneWidget::instance()->isRunning());

    if (m_managed && !QStandardPaths::findExecutable(QStringLiteral("xclock")).isEmpty()) {
        m_later.start(QStringLiteral("xclock"), {QStringLiteral("-name"), QStringLiteral("quillet-raised-later")});
        QVERIFY(m_later.waitForStarted(5000));
        QVERIFY2(waitFor(
                     [this] {
                         m_laterWindow = xdotool({"search", "--onlyvisible", "--classname", "^quillet-raised-later$"})
                                             .split('\n', Qt::SkipEmptyParts)
                                             .value(0)
                                             .toULongLong();
                         return m_laterWindow != 0 && XStacking::stacking().contains(m_laterWindow);
                     },
                     30000),
                 "xclock shows no window");
    }
}

void TestClockMenu::cleanupTestCase()
{
    m_window.reset();
    if (m_later.state() != QProcess::NotRunning) {
        m_later.kill();
        m_later.waitForFinished(5000);
    }
    ZcNoteManager::setNoteEditor(ZcNoteManager::NoteEditor());
}

bool TestClockMenu::useEdge(const QString& edge)
{
    ZcHourpaneWidget* clock = ZcHourpaneWidget::instance();
    if (edge != m_edge) {
        clock->stopClock();
        ZcHourpaneWidget::setHookProgram(TestSupport::binDir() + "/x64/Tickrunner", {QStringLiteral("--edge"), edge});
        m_edge = edge;
        if (!clock->startClock())
            return false;
    }
    const Qt::Alignment wanted = edge == "top"    ? Qt::AlignTop
                                 : edge == "left"  ? Qt::AlignLeft
                                 : edge == "right" ? Qt::AlignRight
                                                   : Qt::AlignBottom;
    return waitFor([&] { return clock->isAttached() && taskbarGeometry().edge == wanted; }, 30000);
}

bool TestClockMenu::showClockMenu()
{
    const QRect strip = taskbarGeometry().rect;
    const bool across = strip.width() > strip.height();
    const QPoint clock = across ? QPoint(strip.right() - 10, strip.center().y())
                                : QPoint(strip.center().x(), strip.bottom() - 10);
    QMenu* menu = m_window->clockMenu();
    // The clock takes presses once its first frame is out: pressed again
    // until its menu shows.
    return waitFor(
               [&] {
                   if (!menu->isVisible())
                       rightClick(clock);
                   return waitFor([&] { return menu->isVisible(); }, 3000);
               },
               40000)
        && QTest::qWaitForWindowExposed(menu, 30000);
}

void TestClockMenu::submenusMissTheStrip_data()
{
    QTest::addColumn<QString>("edge");
    QTest::addColumn<QString>("submenu");
    for (const char* edge : {"bottom", "top", "left", "right"}) {
        for (const char* submenu : {"More settings", "Quick options", "Animation effect", "Skins", "Language", "Add",
                                    "Remind me in"})
            QTest::addRow("%s strip, %s", edge, submenu) << QString::fromLatin1(edge) << QString::fromLatin1(submenu);
    }
}

void TestClockMenu::submenusMissTheStrip()
{
    QFETCH(QString, edge);
    QFETCH(QString, submenu);
    QVERIFY2(useEdge(edge), "the companion does not attach at that edge");
    const QRect strip = taskbarGeometry().rect;
    QVERIFY2(showClockMenu(), "no clock menu");
    QMenu* menu = m_window->clockMenu();
    const auto closed = qScopeGuard([menu] { menu->hide(); });
    QMenu* sub = nullptr;
    for (QAction* action : menu->actions()) {
        if (action->menu() && action->menu()->title() == submenu)
            sub = action->menu();
    }
    QVERIFY(sub);
    // As a pointer resting on its entry opens it.
    menu->setActiveAction(sub->menuAction());
    QVERIFY(waitFor([sub] { return sub->isVisible(); }, 15000));
    QVERIFY(QTest::qWaitForWindowExposed(sub, 30000));
    const QRect frame = sub->geometry();
    const QRect top = menu->geometry();
    const QRect area = screenWorkArea(sub->screen());
    const QString where = QStringLiteral("submenu at %1, menu at %2, strip at %3, work area %4")
                              .arg(describe(frame), describe(top), describe(strip), describe(area));

    // A right click on the strip, under the submenu's middle.
    const bool across = strip.width() > strip.height();
    const QPoint under = across ? QPoint(frame.center().x(), strip.center().y())
                                : QPoint(strip.center().x(), frame.center().y());
    int chosen = 0;
    const QMetaObject::Connection counting = connect(menu, &QMenu::triggered, this, [&chosen] { ++chosen; });
    const auto disconnected = qScopeGuard([counting] { disconnect(counting); });
    RejectedDialogs dialogs;
    rightClick(under);
    QVERIFY2(waitFor([menu] { return !menu->isVisible(); }, 15000), "the menu stays open");

    QVERIFY2(!top.intersects(strip) && area.contains(top), qPrintable(where));
    QVERIFY2(!frame.intersects(strip), qPrintable(where));
    QVERIFY2(area.contains(frame), qPrintable(where));
    QCOMPARE(chosen, 0);
    QCOMPARE(dialogs.count(), 0);
}

void TestClockMenu::dialogsStayAboveTheWindow_data()
{
    QTest::addColumn<QString>("entry");
    for (const char* entry : {"About...", "Add timezone...", "Add alarm...", "Add event...", "Add reminder...",
                              "Add birthday...", "Add note...", "Add diary entry..."})
        QTest::newRow(entry) << QString::fromLatin1(entry);
}

void TestClockMenu::dialogsStayAboveTheWindow()
{
    QFETCH(QString, entry);
    if (!m_managed)
        QSKIP("openbox missing: no window manager stacks the windows");
    QMenu* menu = m_window->clockMenu();
    // The notes page's entries join the Add menu as it first opens.
    if (!::entry(menu, entry)) {
        QVERIFY2(showClockMenu(), "no clock menu");
        QAction* add = nullptr;
        for (QAction* action : menu->actions()) {
            if (action->menu() && action->menu()->title() == QLatin1String("Add"))
                add = action;
        }
        QVERIFY(add);
        menu->setActiveAction(add);
        QVERIFY(waitFor([add] { return add->menu()->isVisible(); }, 15000));
        menu->hide();
    }
    QAction* action = ::entry(menu, entry);
    QVERIFY(action);
    QVERIFY(!m_window->isVisible());

    QString faults;
    bool done = false;
    // Runs inside the dialog's own loop; the dialog is closed whatever happened.
    QTimer::singleShot(0, this, [&] {
        const auto closing = qScopeGuard([&] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                dialog->reject();
            done = true;
        });
        faults = stackingFaults();
    });
    action->trigger();
    QVERIFY(waitFor([&] { return done; }, 120000));
    m_window->hide();
    QVERIFY(waitFor([this] { return !m_window->isVisible(); }, 15000));
    QVERIFY2(faults.isEmpty(), qPrintable(faults));
}

QString TestClockMenu::stackingFaults()
{
    QDialog* dialog = nullptr;
    if (!waitFor(
            [&] {
                dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                return dialog && dialog->isVisible();
            },
            30000))
        return QStringLiteral("no dialog");
    if (!QTest::qWaitForWindowExposed(dialog, 60000) || !FrameWait::waitForFrame(dialog, m_managed, 60000))
        return QStringLiteral("the dialog is not framed");
    // The settings window opens from the clock's menu.
    m_window->actions()->actionClock->trigger();
    if (!QTest::qWaitForWindowExposed(m_window.get(), 60000) || !FrameWait::waitForFrame(m_window.get(), m_managed, 60000))
        return QStringLiteral("the settings window is not framed");
    const WId shown = dialog->winId();
    const WId window = m_window->winId();
    const auto above = [&] {
        const QList<WId> order = XStacking::stacking();
        return order.contains(window) && order.indexOf(shown) > order.indexOf(window);
    };
    if (!waitFor(above, 15000))
        return QStringLiteral("the dialog lies under the settings window");
    if (XStacking::owner(shown) != window)
        return QStringLiteral("the dialog is not the settings window's");
    QString focus;
    if (!waitFor([&] { return (focus = xdotool({"getwindowfocus"}).trimmed()).toULongLong() == shown; }, 15000))
        return QStringLiteral("window %1 has the keyboard, not the dialog").arg(focus);

    // Another window raised over the settings window, then the settings
    // window raised, as a click on it raises it: once it lies over the other
    // again, the window manager has handled its raise.
    if (!m_laterWindow) {
        qInfo("xclock missing: the settings window is not raised");
        return QString();
    }
    const auto over = [](WId upper, WId lower) {
        const QList<WId> order = XStacking::stacking();
        return order.contains(lower) && order.indexOf(upper) > order.indexOf(lower);
    };
    xdotool({"windowraise", QString::number(m_laterWindow)});
    if (!waitFor([&] { return over(m_laterWindow, window); }, 15000))
        return QStringLiteral("another window raised does not come over the settings window");
    xdotool({"windowraise", QString::number(window)});
    if (!waitFor([&] { return over(window, m_laterWindow); }, 15000))
        return QStringLiteral("the settings window raised does not come over another window");
    if (!above())
        return QStringLiteral("the raised settings window covers the dialog");
    return QString();
}

int main(int argc, char** argv)
{
#ifdef SECOND_SCREEN
    TestSupport::PrivateDisplay display("800x600x24", SECOND_SCREEN);
#else
    TestSupport::PrivateDisplay display("800x600x24");
#endif
    s_display = &display;
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestSupport::initResources();
    TestClockMenu test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_clockmenu_x11.moc"
