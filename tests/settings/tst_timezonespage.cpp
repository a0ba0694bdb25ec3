/*
 * Drives the time-zones settings page and its dialogs against the single ZcHourpaneWidget, whose
 * skin instance holds the clock's lines across test functions. Page actions, the calendar link and
 * the clock menu change those lines. The tests then compare three things: the in-memory list
 * (SettingsTest::clockLines), the tree view, and the Timezones group reread from the settings
 * document. Other tests cover the list limit, long labels against the companion's shared block,
 * name validation in the dialog, the view's context menu, and the sliding world map of the zone
 * picker. cleanup() deletes the settings file and empties the clock after every test, so each one
 * starts blank.
 */
#include "clockhookblock.h"
#include "keyboard.h"
#include "settingstest.h"
#include "zcdatafolder.h"
#include "zcmainwindowform.h"
#include "zcnotificationqueue.h"
#include "zctimezonesettingsdialog.h"
#include "zctimezoneselect.h"
#include "zctimezonespage.h"
#include "zctimezonespageform.h"
#include "zctimezonestreemodel.h"
#include "zctimezonestreeview.h"
#include "zccalendarwidget.h"
#include "zcxmlserializer.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtCrypto>
#include <QtTest>

using Lines = QList<QPair<QString, int>>;
// Registering the alias lets QTest use a list of (name, zone) pairs as a data column and QFETCH
// it.
Q_DECLARE_METATYPE(Lines)

namespace {

// The lines as the settings document holds them.
Lines storedLines()
{
    // Rereading the file on disk shows what was saved, independent of the clock's in-memory list.
    ZcXmlSerializer document(QStringLiteral("QuilletSettings"));
    if (!document.load(ZcDataFolder::settingsFile(), true))
        return {{"(no document)", -1}};
    document.beginGroup(QStringLiteral("Timezones"));
    Lines lines;
    // The group holds a count and then indexed keys, TimezoneName0/TimezoneValue0 onward, read in
    // index order.
    const int count = document.value(QStringLiteral("TimezonesCount")).toInt();
    for (int i = 0; i < count; ++i)
        lines << qMakePair(document.value(QStringLiteral("TimezoneName%1").arg(i)).toString(),
                           document.value(QStringLiteral("TimezoneValue%1").arg(i)).toInt());
    return lines;
}

int zoneNamed(const QString& part)
{
    // Returns the first id, in ascending key order, whose name contains the fragment, or -1 when
    // none does; callers that need a real zone check the result.
    const QMap<int, QString> names = ZcTimeZone::timeZoneNames();
    for (auto zone = names.constBegin(); zone != names.constEnd(); ++zone) {
        if (zone.value().contains(part))
            return zone.key();
    }
    return -1;
}

// What the companion takes from the shared block: a clock size within its
// bounds and a last rectangle inside that clock.
bool companionCanShowTheClock()
{
    ZcSharedMemory block(ClockHook::kBlockName);
    // No block to attach to means the companion has nothing to show, so the check fails.
    if (!block.attach())
        return false;
    // The header is copied out and the block detached before any check, so the checks work on a
    // snapshot.
    const ZsClockHookHeader h = copyClockHookHeader(block);
    block.detach();
    // The header must be marked ready (1), both clock extents must pass isClockExtent, and the
    // last rectangle must fit inside the clock's size.
    return ClockHook::isClockExtent(h.clockWidth) && ClockHook::isClockExtent(h.clockHeight) && h.ready == 1
        && ClockHook::fitsBlock(h.left, h.top, h.width, h.height, QSize(h.clockWidth, h.clockHeight));
}

// Fills the time-zone dialog and presses OK (or Cancel when label is null).
void answerTimezoneDialog(const QString& label, int zone)
{
    // Arranged before the action is triggered, so the answer is in place when the dialog opens.
    TestSupport::answerModal<QDialog>([label, zone](QDialog* dialog) {
        auto* timezoneDialog = qobject_cast<ZcTimezoneSettingsDialog*>(dialog);
        // A null label means cancel; an empty but non-null label would still be typed in and
        // accepted.
        if (!timezoneDialog || label.isNull()) {
            dialog->findChild<QPushButton*>(QStringLiteral("cancelPushButton"))->click();
            return;
        }
        timezoneDialog->nameLineEdit()->setText(label);
        timezoneDialog->zoneSelect()->setTimeZone(zone);
        dialog->findChild<QPushButton*>(QStringLiteral("okPushButton"))->click();
    });
}

}

class TestTimezonesPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { SettingsTest::useProgramFolder(); }
    // The clock widget outlives each test function, so its lines and the saved document must be
    // cleared here or they would leak into the next test.
    void cleanup()
    {
        QFile::remove(ZcDataFolder::settingsFile());
        ZcHourpaneSkinInstance* options = ZcHourpaneWidget::instance()->skinInstance();
        while (options->timezoneCount() > 0)
            options->removeTimezoneAt(0);
    }

    void operations_data();
    void operations();
    void actionsFollowTheCurrentLine();
    void addFromCalendarAndClockMenu_data();
    void addFromCalendarAndClockMenu();
    void fullListRefusesAdd_data();
    void fullListRefusesAdd();
    void linesSurviveARestart();
    void blankNamesAreRefused();
    void longLabelKeepsTheClock_data();
    void longLabelKeepsTheClock();
    void pastedLineBreak();
    void splitterShowsAndIsSaved();
    void contextMenuOnlyOverALine();
    void pickerStartsOnLocalTime();
    void pickerSlidesToTheZone();

private:
    // The QCA initializer stays alive as long as the test object, covering every test that touches
    // QCA.
    QCA::Initializer m_crypto;
};

// Each row: the lines before, the row made current, the operation (with the
// dialog's answer), the lines after and the row current afterwards.
void TestTimezonesPage::operations_data()
{
    QTest::addColumn<Lines>("before");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("zone");
    QTest::addColumn<Lines>("after");
    QTest::addColumn<int>("currentAfter");

    const Lines three = {{"Home", 0}, {"London", 20}, {"Perth", 60}};
    // Adding trims the label ("  Tokyo " is stored as "Tokyo"), appends the line and makes the new
    // row 1 current.
    QTest::newRow("add appends and selects") << Lines{{"Home", 0}} << 0 << "add" << "  Tokyo " << 70
                                             << Lines{{"Home", 0}, {"Tokyo", 70}} << 1;
    QTest::newRow("add cancelled") << Lines{{"Home", 0}} << 0 << "add" << QString() << 0 << Lines{{"Home", 0}} << 0;
    // Editing removes the line from its place and appends the edited one, so editing row 0 of
    // three makes row 2 current.
    QTest::newRow("edit moves the line last") << three << 0 << "edit" << "Berlin" << 21
                                              << Lines{{"London", 20}, {"Perth", 60}, {"Berlin", 21}} << 2;
    QTest::newRow("edit cancelled") << three << 1 << "edit" << QString() << 0 << three << 1;
    // Removing a line leaves no current row (-1).
    QTest::newRow("remove clears the current line") << three << 1 << "remove" << QString() << 0
                                                    << Lines{{"Home", 0}, {"Perth", 60}} << -1;
    QTest::newRow("move up") << three << 2 << "up" << QString() << 0
                             << Lines{{"Home", 0}, {"Perth", 60}, {"London", 20}} << 1;
    QTest::newRow("move down") << three << 0 << "down" << QString() << 0
                               << Lines{{"London", 20}, {"Home", 0}, {"Perth", 60}} << 1;
    // Moving past either end leaves the list and the current row as they were.
    QTest::newRow("move up at the top") << three << 0 << "up" << QString() << 0 << three << 0;
    QTest::newRow("move down at the end") << three << 2 << "down" << QString() << 0 << three << 2;
    // Two lines share a name, so the next rows show that operations act on the row's position, not
    // on the first line with a matching name.
    const Lines twins = {{"Office", 20}, {"Home", 0}, {"Office", 60}};
    QTest::newRow("remove the second twin") << twins << 2 << "remove" << QString() << 0
                                            << Lines{{"Office", 20}, {"Home", 0}} << -1;
    QTest::newRow("edit the second twin") << twins << 2 << "edit" << "Perth" << 60
                                          << Lines{{"Office", 20}, {"Home", 0}, {"Perth", 60}} << 2;
    QTest::newRow("move the second twin up") << twins << 2 << "up" << QString() << 0
                                             << Lines{{"Office", 20}, {"Office", 60}, {"Home", 0}} << 1;
}

void TestTimezonesPage::operations()
{
    QFETCH(Lines, before);
    QFETCH(int, row);
    QFETCH(QString, operation);
    QFETCH(QString, label);
    QFETCH(int, zone);
    QFETCH(Lines, after);
    QFETCH(int, currentAfter);

    QVERIFY(ZcDataFolder::create());
    ZcHourpaneSkinInstance* options = ZcHourpaneWidget::instance()->skinInstance();
    for (const auto& line : before)
        options->addTimezone(line);
    TestWindow window;
    auto* ui = window.form<ZcTimezonesPage>();
    ZcTimezonesTreeView* view = ui->trayTimezonesTreeView;
    // The lines were added straight to the skin instance, so the model is refreshed before a row
    // can be made current.
    static_cast<ZcTimezonesTreeModel*>(view->model())->refresh();
    view->setCurrentIndex(view->model()->index(row, 0));

    if (operation == "add" || operation == "edit")
        answerTimezoneDialog(label, zone);
    QAction* action = operation == "add"      ? ui->actionTimezoneAdd
                      : operation == "edit"   ? ui->actionTimezoneSettings
                      : operation == "remove" ? ui->actionTimezoneRemove
                      : operation == "up"     ? ui->actionTimezoneMoveUp
                                              : ui->actionTimezoneMoveDown;
    // The action is forced on so that this test checks only what it does; which actions are
    // enabled is tested separately.
    action->setEnabled(true);
    action->trigger();

    QCOMPARE(SettingsTest::clockLines(), after);
    QCOMPARE(view->currentIndex().isValid() ? view->currentIndex().row() : -1, currentAfter);
    QCOMPARE(view->model()->rowCount(), after.size());
    for (int i = 0; i < after.size(); ++i)
        QCOMPARE(view->model()->index(i, 0).data().toString(), after.at(i).first);
    // A change is saved at once; a cancelled one writes nothing.
    if (after != before)
        QCOMPARE(storedLines(), after);
}

void TestTimezonesPage::actionsFollowTheCurrentLine()
{
    ZcHourpaneSkinInstance* options = ZcHourpaneWidget::instance()->skinInstance();
    TestWindow window;
    auto* ui = window.form<ZcTimezonesPage>();
    auto enabled = [ui] {
        return QVector<bool>{ui->actionTimezoneRemove->isEnabled(), ui->actionTimezoneSettings->isEnabled(),
                             ui->actionTimezoneMoveUp->isEnabled(), ui->actionTimezoneMoveDown->isEnabled()};
    };
    // An empty list leaves only Add usable.
    QCOMPARE(enabled(), QVector<bool>({false, false, false, false}));
    QVERIFY(ui->actionTimezoneAdd->isEnabled());

    answerTimezoneDialog("Home", 0);
    ui->actionTimezoneAdd->trigger();
    // A single line can be removed or edited but not moved.
    QCOMPARE(enabled(), QVector<bool>({true, true, false, false}));
    answerTimezoneDialog("Tokyo", zoneNamed("Tokyo"));
    ui->actionTimezoneAdd->trigger();
    // The new line is current and last, so only Move down stays off.
    QCOMPARE(enabled(), QVector<bool>({true, true, true, false}));
    ui->trayTimezonesTreeView->setCurrentIndex(ui->trayTimezonesTreeView->model()->index(0, 0));
    // Making row 0 current flips the move actions: up off, down on.
    QCOMPARE(enabled(), QVector<bool>({true, true, false, true}));
    ui->actionTimezoneRemove->trigger();
    // Removing the current line leaves none current, which disables all four actions again.
    QCOMPARE(enabled(), QVector<bool>({false, false, false, false}));
    QCOMPARE(options->timezoneCount(), 1);
    // With no current line the actions do nothing.
    ui->actionTimezoneRemove->setEnabled(true);
    ui->actionTimezoneRemove->trigger();
    QCOMPARE(options->timezoneCount(), 1);
}

void TestTimezonesPage::addFromCalendarAndClockMenu_data()
{
    QTest::addColumn<bool>("fromCalendar");
    QTest::newRow("calendar link") << true;
    QTest::newRow("clock menu") << false;
}

void TestTimezonesPage::addFromCalendarAndClockMenu()
{
    QFETCH(bool, fromCalendar);
    TestWindow window;
    answerTimezoneDialog("Tokyo", zoneNamed("Tokyo"));
    if (fromCalendar) {
        emit window.calendar()->addTimezoneRequied();
    } else {
        QMenu* add = nullptr;
        for (QAction* entry : window.clockMenu()->actions())
            add = entry->text() == "Add" ? entry->menu() : add;
        QVERIFY(add);
        add->actions().value(0)->trigger();
    }
    QCOMPARE(SettingsTest::clockLines(), Lines({{"Tokyo", zoneNamed("Tokyo")}}));
}

void TestTimezonesPage::fullListRefusesAdd_data()
{
    QTest::addColumn<QString>("road");
    QTest::newRow("page button") << "page";
    QTest::newRow("calendar link") << "calendar";
    QTest::newRow("clock menu") << "menu";
}

// With as many lines as the clock holds, every road to a new line tells the
// user and opens no dialog; with one line fewer, the page's button adds it.
void TestTimezonesPage::fullListRefusesAdd()
{
    QFETCH(QString, road);
    ZcHourpaneSkinInstance* options = ZcHourpaneWidget::instance()->skinInstance();
    for (int i = 0; i < ZcHourpaneSkinInstance::MaximumTimezones; ++i)
        QVERIFY(options->addTimezone(QStringLiteral("Zone %1").arg(i), 1 + i % 50));
    const Lines full = SettingsTest::clockLines();
    TestWindow window;
    auto* ui = window.form<ZcTimezonesPage>();
    QToolButton* button = nullptr;
    for (QWidget* shown : ui->actionTimezoneAdd->associatedWidgets())
        button = qobject_cast<QToolButton*>(shown) ? static_cast<QToolButton*>(shown) : button;
    QVERIFY(button);
    const QString title = QStringLiteral("Can't add");
    SettingsTest::clearNotifications();

    // A dialog that opens anyway is cancelled, and counted.
    SettingsTest::CancelledDialogs dialogs;
    if (road == "page") {
        button->click();
    } else if (road == "calendar") {
        emit window.calendar()->addTimezoneRequied();
    } else {
        QMenu* add = nullptr;
        for (QAction* entry : window.clockMenu()->actions())
            add = entry->text() == "Add" ? entry->menu() : add;
        QVERIFY(add);
        add->actions().value(0)->trigger();
    }
    dialogs.stop();
    QCOMPARE(dialogs.count(), 0);
    QCOMPARE(SettingsTest::popups(title).size(), 1);
    QCOMPARE(SettingsTest::popups(title).value(0)->text(),
             QStringLiteral("The clock shows at most 256 time zones. Remove one to add another."));
    QCOMPARE(SettingsTest::clockLines(), full);

    // Freeing one slot lets the button add again: the list is full once more, the new line is last
    // and saved, and no second refusal popup appears.
    ui->trayTimezonesTreeView->setCurrentIndex(ui->trayTimezonesTreeView->model()->index(0, 0));
    ui->actionTimezoneRemove->trigger();
    answerTimezoneDialog("Tokyo", zoneNamed("Tokyo"));
    button->click();
    QCOMPARE(SettingsTest::clockLines().size(), ZcHourpaneSkinInstance::MaximumTimezones);
    QCOMPARE(SettingsTest::clockLines().last(), qMakePair(QStringLiteral("Tokyo"), zoneNamed("Tokyo")));
    QCOMPARE(storedLines().size(), ZcHourpaneSkinInstance::MaximumTimezones);
    QCOMPARE(SettingsTest::popups(title).size(), 1);
}

// The clock shows the lines at once and in their order, and they come back
// after a new start.
void TestTimezonesPage::linesSurviveARestart()
{
    QVERIFY(ZcDataFolder::create());
    ZcHourpaneWidget* clock = ZcHourpaneWidget::instance();
    const int tokyo = zoneNamed("Tokyo");
    QVERIFY(tokyo > 0);
    {
        // The inner scope closes the first window before the clock is emptied and a new window
        // reloads the lines from the document.
        TestWindow window;
        QTRY_VERIFY_WITH_TIMEOUT(clock->isAttached(), 10000);
        const int width = clock->clockSize().width();
        answerTimezoneDialog("Tokyo", tokyo);
        window.form<ZcTimezonesPage>()->actionTimezoneAdd->trigger();
        // Width is compared after adding, so a clock that only resized later would fail here.
        QVERIFY2(clock->clockSize().width() > width, "the clock grows by the new line at once");
        answerTimezoneDialog("London", zoneNamed("London"));
        window.form<ZcTimezonesPage>()->actionTimezoneAdd->trigger();
        // After London is added, it is the current last row; moving it up puts it first.
        window.form<ZcTimezonesPage>()->actionTimezoneMoveUp->trigger();
        QCOMPARE(SettingsTest::clockLines().value(0).first, QStringLiteral("London"));
    }
    ZcHourpaneSkinInstance* options = clock->skinInstance();
    while (options->timezoneCount() > 0)
        options->removeTimezoneAt(0);
    TestWindow window;
    // The lines come back from the saved document in their saved order, since memory was emptied
    // just before.
    QCOMPARE(SettingsTest::clockLines(), Lines({{"London", zoneNamed("London")}, {"Tokyo", tokyo}}));
    // Column 1 of the view shows the zone's display name.
    QCOMPARE(window.form<ZcTimezonesPage>()->trayTimezonesTreeView->model()->index(1, 1).data().toString(),
             ZcTimeZone(tokyo).displayName());
    QVERIFY(ZcTimeZone(tokyo).displayName().startsWith("(GMT+09:00)"));
}

void TestTimezonesPage::longLabelKeepsTheClock_data()
{
    QTest::addColumn<bool>("throughDialog");
    QTest::addColumn<QString>("label");
    QTest::newRow("stored document, 2000 characters")
        << false << QStringLiteral("Far away ").repeated(222) + QStringLiteral("XY");
    // Wider than the companion takes: the running clock stood still.
    QTest::newRow("time-zone dialog, 300 characters") << true << QString(300, QLatin1Char('W'));
}

// However long a label, the clock stays within what its companion shows:
// drawn at once, and after a restart drawn again with its menu opening.
void TestTimezonesPage::longLabelKeepsTheClock()
{
    QFETCH(bool, throughDialog);
    QFETCH(QString, label);
    QVERIFY(ZcDataFolder::create());
    ZcHourpaneWidget* clock = ZcHourpaneWidget::instance();
    const int tokyo = zoneNamed("Tokyo");
    {
        TestWindow window;
        if (throughDialog) {
            QTRY_VERIFY_WITH_TIMEOUT(clock->isAttached(), 10000);
            answerTimezoneDialog(label, tokyo);
            window.form<ZcTimezonesPage>()->actionTimezoneAdd->trigger();
            QVERIFY(companionCanShowTheClock());
        } else {
            clock->skinInstance()->addTimezone(label, tokyo);
            // This path bypasses the dialog and writes the long label straight into the document.
            window.saveSettings();
        }
    }
    ZcHourpaneSkinInstance* options = clock->skinInstance();
    while (options->timezoneCount() > 0)
        options->removeTimezoneAt(0);

    QTemporaryDir dir;
    const QString shot = dir.filePath(QStringLiteral("clock.png"));
    QFile script(dir.filePath(QStringLiteral("start.script")));
    QVERIFY(script.open(QIODevice::WriteOnly));
    // The script written here for the companion is passed with --script below.
    script.write("1000 snapshot " + QFile::encodeName(shot) + "\n1200 click right\n");
    script.close();
    const QString companion = TestSupport::binDir() + QStringLiteral("/x64/Tickrunner");
    ZcHourpaneWidget::setHookProgram(companion, {QStringLiteral("--script"), script.fileName()});
    // The guard restores the plain companion program on every exit, including a failed check that
    // returns early.
    const auto plain = qScopeGuard([companion] { ZcHourpaneWidget::setHookProgram(companion); });
    TestWindow window;
    QCOMPARE(SettingsTest::clockLines(), Lines({{label, tokyo}}));
    QImage snapshot;
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(shot) && snapshot.load(shot), 10000);
    QVERIFY(companionCanShowTheClock());
    // The companion's snapshot must be exactly the clock's reported size, so a long label cannot
    // widen it past what is drawn.
    QCOMPARE(snapshot.size(), clock->clockSize());
    // The scripted right click must open the clock menu; it is hidden again so it does not outlast
    // the test.
    QTRY_VERIFY_WITH_TIMEOUT(window.clockMenu()->isVisible(), 10000);
    window.clockMenu()->hide();
}

void TestTimezonesPage::blankNamesAreRefused()
{
    ZcTimezoneSettingsDialog dialog(qMakePair(QString(), 0));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Add timezone"));
    dialog.nameLineEdit()->setText("   ");
    QSignalSpy finished(&dialog, &QDialog::finished);
    dialog.show();
    dialog.findChild<QPushButton*>("okPushButton")->click();
    // A whitespace-only name keeps the dialog open and leaves the entry as the null name with zone
    // 0.
    QCOMPARE(finished.count(), 0);
    QCOMPARE(dialog.entry(), qMakePair(QString(), 0));
    dialog.nameLineEdit()->setText("  Tokyo ");
    dialog.zoneSelect()->setTimeZone(zoneNamed("Tokyo"));
    dialog.findChild<QPushButton*>("okPushButton")->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // Accepted names are trimmed, and the zone comes from the picker.
    QCOMPARE(dialog.entry(), qMakePair(QStringLiteral("Tokyo"), zoneNamed("Tokyo")));

    // Given an existing line, the dialog opens in edit mode with a title quoting the name and its
    // fields filled.
    ZcTimezoneSettingsDialog edit(qMakePair(QStringLiteral("Perth"), 60));
    QCOMPARE(edit.windowTitle(), QStringLiteral("Timezone settings: \"Perth\""));
    QCOMPARE(edit.nameLineEdit()->text(), QStringLiteral("Perth"));
    QCOMPARE(edit.zoneSelect()->timeZone(), 60);
}

// A name pasted with a break in it is stored as the field shows it.
void TestTimezonesPage::pastedLineBreak()
{
    ZcTimezoneSettingsDialog dialog(qMakePair(QString(), 0));
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    dialog.nameLineEdit()->setFocus(Qt::TabFocusReason);
    TestSupport::Keyboard::paste(dialog.nameLineEdit(), "Home\nOffice");
    // The pasted line break becomes a space, and the accepted entry stores that same text.
    QCOMPARE(dialog.nameLineEdit()->text(), QStringLiteral("Home Office"));
    dialog.findChild<QPushButton*>("okPushButton")->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.entry().first, QStringLiteral("Home Office"));
}

void TestTimezonesPage::splitterShowsAndIsSaved()
{
    QVERIFY(ZcDataFolder::create());
    TestWindow window;
    QCheckBox* box = window.form<ZcTimezonesPage>()->trayShowSplitterCheckBox;
    // Flipping to the opposite state and then back tests both values whatever the box started as;
    // each round checks the clock, the window's menu action and the saved document.
    for (bool shown : {!box->isChecked(), box->isChecked()}) {
        box->setChecked(shown);
        QCOMPARE(ZcHourpaneWidget::instance()->skinInstance()->showSplitter(), shown);
        QCOMPARE(window.form()->actionShowSplitters->isChecked(), shown);
        ZcXmlSerializer document(QStringLiteral("QuilletSettings"));
        QVERIFY(document.load(ZcDataFolder::settingsFile(), true));
        document.beginGroup(QStringLiteral("Timezones"));
        QCOMPARE(document.value(QStringLiteral("ShowSplitter")).toBool(), shown);
    }
}

void TestTimezonesPage::contextMenuOnlyOverALine()
{
    ZcHourpaneSkinInstance* options = ZcHourpaneWidget::instance()->skinInstance();
    options->addTimezone("Home", 0);
    ZcTimezonesTreeModel model(options);
    ZcTimezonesTreeView view;
    view.setModel(&model);
    view.resize(300, 200);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QSignalSpy settings(&view, &ZcTimezonesTreeView::contextMenuSettings);
    QSignalSpy remove(&view, &ZcTimezonesTreeView::contextMenuRemove);
    // In a 300×200 view holding one line, this point lies below the line, over empty viewport.
    const QPoint empty(150, 180);
    // A double click on empty space must not ask for the settings dialog.
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, empty);
    view.setCurrentIndex(QModelIndex());
    QTest::mousePress(view.viewport(), Qt::RightButton, {}, empty);
    QVERIFY(!view.contextMenu()->isVisible());
    QVERIFY(!view.currentIndex().isValid());
    QCOMPARE(settings.count(), 0);

    const QPoint line = view.visualRect(model.index(0, 0)).center();
    // A right click over the line makes it current before showing the menu.
    QTest::mousePress(view.viewport(), Qt::RightButton, {}, line);
    QVERIFY(view.contextMenu()->isVisible());
    QCOMPARE(view.currentIndex().row(), 0);
    // The last menu entry emits contextMenuRemove.
    view.contextMenu()->actions().last()->trigger();
    QCOMPARE(remove.count(), 1);
    view.contextMenu()->hide();
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, line);
    QCOMPARE(settings.count(), 1);
    QCOMPARE(model.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Name"));
    QCOMPARE(model.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Timezone"));
    QCOMPARE(model.index(0, 1).data().toString(), ZcTimeZone(0).displayName());
}

void TestTimezonesPage::pickerStartsOnLocalTime()
{
    ZcTimeZoneSelect picker;
    // The picker starts on zone 0 with the first of 84 items and shows at most 15 items in its
    // drop-down.
    QCOMPARE(picker.timeZone(), 0);
    QCOMPARE(picker.zonesComboBox()->currentIndex(), 0);
    QCOMPARE(picker.zonesComboBox()->count(), 84);
    QCOMPARE(picker.zonesComboBox()->maxVisibleItems(), 15);
    const int width = QPixmap(":/Images/worldmap.png").width();
    QVERIFY(width > 0);
    // The map strip starts one full picture width to the left.
    QCOMPARE(picker.map()->offset(), -width);
    // An unknown zone picks the first item; it is current already, so nothing moves.
    picker.setTimeZone(4711);
    QCOMPARE(picker.zonesComboBox()->currentIndex(), 0);
}

void TestTimezonesPage::pickerSlidesToTheZone()
{
    ZcTimeZoneSelect picker;
    ZcTimeZoneMap* map = picker.map();
    const QPixmap picture(":/Images/worldmap.png");
    const int width = picture.width();
    QCOMPARE(map->height(), picture.height());
    // For example, with a 2000×1000 map, London rests at -(2000 - 277.78) = -1722.22, truncated
    // toward zero to -1722.
    QCOMPARE(map->restingOffset(zoneNamed("London")), int(-(width - picture.height() / 3.6)));
    const int tokyo = zoneNamed("Tokyo");
    // Tokyo adds 9/25 of the width: with the same map, -(720 + 1722.22) truncates to -2442.
    QCOMPARE(map->restingOffset(tokyo), int(-(width / 25.0 * 9 + (width - picture.height() / 3.6))));

    // Caught at its first frame, long before its second is over, however
    // loaded the machine.
    const int before = map->offset();
    // A changed offset shows the first slide has begun, so the zone change below lands mid-slide.
    QTRY_VERIFY(map->offset() != before);
    const int midSlide = map->offset();
    QVERIFY(map->isSliding());
    picker.setTimeZone(tokyo);
    // The new slide starts where the strip is, and the id is there at once.
    QCOMPARE(picker.timeZone(), tokyo);
    // The new slide continues from the current position, staying within a tenth of the width
    // instead of jumping.
    QVERIFY(qAbs(map->offset() - midSlide) < width / 10);
    QTRY_VERIFY_WITH_TIMEOUT(!map->isSliding(), 3000);
    // Once sliding stops, the strip rests exactly at Tokyo's resting offset.
    QCOMPARE(map->offset(), map->restingOffset(tokyo));
}

QTEST_MAIN(TestTimezonesPage)
#include "tst_timezonespage.moc"
