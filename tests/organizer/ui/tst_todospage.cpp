#include "keyboard.h"
#include "testsupport.h"
#include "zcorganizerui.h"
#include "zctimesource.h"
#include "zctodo.h"
#include "zctodocontenttreemodel.h"
#include "zctodocontenttreeview.h"
#include "zctodomanager.h"
#include "zctodoswidget.h"
#include "zonescope.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDateTimeEdit>
#include <QDjango.h>
#include <QDjangoQuerySet.h>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTextDocument>
#include <QToolButton>
#include <QTranslator>
#include <QVBoxLayout>
#include <QCalendarWidget>
#include <QtTest>

namespace {
// The fixed clock's day from initTestCase; tests that move the clock set it back to this day at
// 14:37:52.
const QDate today(2025, 3, 10);
// The room for a page in the settings window on an 800 x 600 screen.
const QSize pageRoom(780, 560);

// Names come out in the order of the two lists below, actions first, so the expected lists in
// enabling_data must keep that order.
QStringList enabledControls(ZcTodosWidget& page)
{
    QStringList names;
    for (const char* name : {"actionTodoAdd", "actionTodoRemove", "actionTodoEdit"}) {
        if (page.findChild<QAction*>(name)->isEnabled())
            names << name;
    }
    for (const char* name : {"lowPriorityToolButton", "normalPriorityToolButton", "highPriorityToolButton",
                             "completeToolButton", "postponeForTomorrowToolButton"}) {
        if (page.findChild<QToolButton*>(name)->isEnabled())
            names << name;
    }
    return names;
}

QStringList enabledMenuEntries(ZcTodoContentTreeView* view)
{
    QStringList names;
    // Only the entries the menu enables for what is under the point count; separators are never
    // listed.
    for (QAction* action : view->contextMenu()->actions()) {
        if (!action->isSeparator() && action->isEnabled())
            names << action->text();
    }
    // Hidden again so the next showContextMenu in the same test starts from a closed menu.
    view->contextMenu()->hide();
    return names;
}

// The texts of the page's labels that show, but the date's caption.
QString shownHints(ZcTodosWidget& page)
{
    QStringList hints;
    // The hidden labels and the date field's own caption are left out, so only a refusal or other
    // notice is collected.
    for (QLabel* label : page.findChildren<QLabel*>())
        if (label->isVisible() && !label->text().isEmpty() && label->objectName() != "dateLabel")
            hints << label->text();
    // Joined with '|'; with no notice this gives an empty string, which the tests compare with
    // QString().
    return hints.join('|');
}

// Shows the page at its usual size in the active window, the focus in its
// date field; false when it did not show.
bool showTypingDay(ZcTodosWidget& page)
{
    // 648 x 485 is the size the other tests give the page too.
    page.resize(648, 485);
    page.show();
    if (!QTest::qWaitForWindowExposed(&page))
        return false;
    // Made active so that key events sent to the focused field are taken.
    QApplication::setActiveWindow(&page);
    page.findChild<QDateTimeEdit*>("dateEdit")->setFocus(Qt::TabFocusReason);
    return true;
}

// The button of a page action on the page's tool bar; null when none shows.
QToolButton* toolBarButton(ZcTodosWidget& page, const char* action)
{
    // An action can sit on several widgets, such as menus and tool bars; only a QToolButton that
    // shows counts.
    for (QWidget* shown : page.findChild<QAction*>(action)->associatedWidgets())
        if (qobject_cast<QToolButton*>(shown) && shown->isVisible())
            return static_cast<QToolButton*>(shown);
    return nullptr;
}
}

class TestTodosPage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void enabling_data();
    void enabling();
    void newPageShowsToday();
    void addRenameCompletePostpone();
    void pastedLineBreak();
    void clipboardPasteRefusesDamage();
    void completedRowShowsTextNotMarkup();
    void narrowViewRowHeight();
    void longTodoRowStaysOnScreen();
    void languageChange();
    void typedDate_data();
    void typedDate();
    void dayButtonsAfterTyping_data();
    void dayButtonsAfterTyping();
    void dayTypedAcrossHiding();
    void dayWithoutMidnight_data();
    void dayWithoutMidnight();
    void refusedDayAddsNothing_data();
    void refusedDayAddsNothing();
    void refusalFitsThePage_data();
    void refusalFitsThePage();
};

void TestTodosPage::initTestCase()
{
    Q_INIT_RESOURCE(organizerimages);
    QVERIFY(TestSupport::openDatabase(QStringLiteral("todospage.data")));
    // Every "today" the page works out is 10.03.2025, which is what newPageShowsToday and
    // languageChange compare against.
    ZcTimeSource::setFixed(QDateTime(today, QTime(14, 37, 52)));
    ZcOrganizerUi::install();
    // Created before any page is built.
    ZcTodoManager::instance();
}

void TestTodosPage::init()
{
    // Runs before each test, so rows saved by one test never show on another's page.
    QDjangoQuerySet<ZcTodo>().remove();
}

void TestTodosPage::cleanupTestCase()
{
    // Lets the clock run freely again once all tests are done.
    ZcTimeSource::reset();
}

void TestTodosPage::enabling_data()
{
    QTest::addColumn<int>("dayOffset");
    QTest::addColumn<bool>("completed");
    QTest::addColumn<QStringList>("page");
    QTest::addColumn<QStringList>("menu");
    // The controls enabled for an open to-do on any day from today on; completing and postponing
    // are added only for today.
    const QStringList perTodo = {"actionTodoAdd", "actionTodoRemove", "actionTodoEdit", "lowPriorityToolButton",
                                 "normalPriorityToolButton", "highPriorityToolButton"};
    // A past day allows nothing on the page, and its row only Copy.
    QTest::newRow("past day") << -1 << false << QStringList() << QStringList({"Copy"});
    QTest::newRow("today, open") << 0 << false
                                 << perTodo + QStringList({"completeToolButton", "postponeForTomorrowToolButton"})
                                 << QStringList({"Cut", "Copy", "Remove", "Rename...", "Priority", "Mark as complete",
                                                 "Postpone for tomorrow"});
    // A completed to-do keeps only Add on the page and Copy in its menu.
    QTest::newRow("today, completed") << 0 << true << QStringList({"actionTodoAdd"}) << QStringList({"Copy"});
    QTest::newRow("future day") << 2 << false << perTodo
                                << QStringList({"Cut", "Copy", "Remove", "Rename...", "Priority"});
}

void TestTodosPage::enabling()
{
    QFETCH(int, dayOffset);
    QFETCH(bool, completed);
    QFETCH(QStringList, page);
    QFETCH(QStringList, menu);
    const QDate day = today.addDays(dayOffset);
    ZcTodo todo(day, "a to-do");
    todo.setCompleted(completed);
    QVERIFY(todo.save());
    // Emptied so that Paste stays disabled; the expected menu lists have no Paste entry.
    QApplication::clipboard()->clear();

    ZcTodosWidget widget;
    widget.resize(648, 485);
    widget.show();
    widget.findChild<QDateTimeEdit*>("dateEdit")->setDate(day);
    ZcTodoContentTreeView* view = widget.findChild<ZcTodoContentTreeView*>("todoContentTreeView");
    // Column 1 holds the to-do's text, the column the menu and controls act on.
    view->setCurrentIndex(view->model()->index(0, 1));
    QCOMPARE(enabledControls(widget), page);

    view->showContextMenu(view->visualRect(view->model()->index(0, 1)).center(), QPoint());
    QCOMPARE(enabledMenuEntries(view), menu);
    // Empty space leaves nothing current and only Paste possible.
    view->showContextMenu(QPoint(5, view->viewport()->height() - 2), QPoint());
    QVERIFY(!view->currentIndex().isValid());
    // With nothing current and an empty clipboard, even Paste is disabled, so no entry is left.
    QCOMPARE(enabledMenuEntries(view), QStringList());
}

void TestTodosPage::newPageShowsToday()
{
    ZcTodo(today, "first").save();
    ZcTodosWidget widget;
    QCOMPARE(widget.findChild<QDateTimeEdit*>("dateEdit")->date(), today);
    // The day buttons name the days either side of today in dd.MM.yyyy form: 10.03.2025 gives
    // 09.03.2025 and 11.03.2025.
    QCOMPARE(widget.findChild<QToolButton*>("prevDayToolButton")->text(), QString("09.03.2025"));
    QCOMPARE(widget.findChild<QToolButton*>("nextDayToolButton")->text(), QString("11.03.2025"));
    ZcTodoContentTreeView* view = widget.findChild<ZcTodoContentTreeView*>("todoContentTreeView");
    // The one to-do of the day is made current, on its text column.
    QCOMPARE(view->currentIndex().row(), 0);
    QCOMPARE(view->currentIndex().column(), 1);
}

void TestTodosPage::addRenameCompletePostpone()
{
    QString typedComment = "  fine \n";
    // Replaces the completion prompt so completing opens no dialog; returning true accepts with
    // the comment given here.
    ZcTodoManager::setCompletionPrompt([&](const QString&, QWidget*, QString* comments) {
        *comments = typedComment;
        return true;
    });
    ZcTodosWidget widget;
    widget.show();
    ZcTodoContentTreeView* view = widget.findChild<ZcTodoContentTreeView*>("todoContentTreeView");
    widget.findChild<QAction*>("actionTodoAdd")->trigger();
    ZcTodo* added = ZcTodoManager::instance()->todoAt(0);
    // A new to-do starts with the text "To do..." on the day shown.
    QCOMPARE(added->text(), QString("To do..."));
    QCOMPARE(added->date(), today);
    QVERIFY(view->model()->setData(view->currentIndex(), "buy milk"));
    QCOMPARE(added->text(), QString("buy milk"));

    widget.findChild<QToolButton*>("highPriorityToolButton")->click();
    // The high priority button stores 3.
    QCOMPARE(added->priority(), 3);
    widget.findChild<QToolButton*>("completeToolButton")->click();
    QVERIFY(added->isCompleted());
    // The comment "  fine \n" is stored trimmed.
    QCOMPARE(added->comments(), QString("fine"));
    // The completion time is taken from the fixed clock.
    QCOMPARE(added->completeTime(), QTime(14, 37, 52));
    // A completed to-do can no longer be renamed.
    QVERIFY(!view->model()->setData(view->model()->index(0, 1), "renamed"));
    QVERIFY(!widget.findChild<QToolButton*>("completeToolButton")->isEnabled());

    widget.findChild<QAction*>("actionTodoAdd")->trigger();
    ZcTodo* second = ZcTodoManager::instance()->todoAt(1);
    view->setCurrentIndex(view->model()->index(1, 1));
    // Postponing moves the second to-do to 11 March, so today keeps only the first of the two.
    widget.findChild<QToolButton*>("postponeForTomorrowToolButton")->click();
    QCOMPARE(ZcTodoManager::instance()->todoCount(), 1);
    Q_UNUSED(second)
    widget.findChild<QToolButton*>("nextDayToolButton")->click();
    // The next day then holds one to-do, the postponed one.
    QCOMPARE(ZcTodoManager::instance()->todoCount(), 1);
    QCOMPARE(ZcTodoManager::instance()->todoAt(0)->date(), today.addDays(1));
    // An empty prompt puts back the page's own completion prompt for later tests.
    ZcTodoManager::setCompletionPrompt(ZcTodoManager::CompletionPrompt());
}

// A to-do's text pasted with a break in it is stored as its editor shows it.
void TestTodosPage::pastedLineBreak()
{
    ZcTodosWidget widget;
    widget.show();
    QApplication::setActiveWindow(&widget);
    // The editor Add opens must have the focus, which needs an active window.
    QVERIFY(QTest::qWaitForWindowActive(&widget));
    widget.findChild<QAction*>("actionTodoAdd")->trigger();
    // Add opens an in-place line editor and gives it the focus.
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(editor);
    // Selects the default text so the paste replaces it.
    TestSupport::Keyboard::press(editor, Qt::Key_A, Qt::ControlModifier);
    TestSupport::Keyboard::paste(editor, "buy\nmilk");
    // The pasted line break shows as a space in the one-line editor.
    QCOMPARE(editor->text(), QString("buy milk"));
    // Enter commits once the editor has had the key.
    TestSupport::Keyboard::press(editor, Qt::Key_Return);
    QCOMPARE(ZcTodoManager::instance()->todoCount(), 1);
    // QTRY: the stored text is waited for rather than read at once.
    QTRY_COMPARE(ZcTodoManager::instance()->todoAt(0)->text(), QString("buy milk"));
}

void TestTodosPage::clipboardPasteRefusesDamage()
{
    ZcTodosWidget widget;
    ZcTodoContentTreeView* view = widget.findChild<ZcTodoContentTreeView*>("todoContentTreeView");
    const auto offer = [](const QByteArray& bytes) {
        QMimeData* data = new QMimeData;
        data->setData("application/todo", bytes);
        QApplication::clipboard()->setMimeData(data);
    };
    // Bytes that must not be taken as a to-do: the paste adds nothing.
    offer(QByteArray::fromHex("7fffffff0041"));
    view->contextMenuPaste();
    QCOMPARE(ZcTodoManager::instance()->todoCount(), 0);
    // A record carrying priority 9 is pasted; the stored to-do ends up with priority 2.
    offer(ZcTodo::clipboardData("pasted", 9));
    view->contextMenuPaste();
    QCOMPARE(ZcTodoManager::instance()->todoCount(), 1);
    QCOMPARE(ZcTodoManager::instance()->todoAt(0)->text(), QString("pasted"));
    QCOMPARE(ZcTodoManager::instance()->todoAt(0)->priority(), 2);

    // Copy puts exactly the record on the clipboard.
    view->setCurrentIndex(view->model()->index(0, 1));
    view->contextMenuCopy();
    QCOMPARE(QApplication::clipboard()->mimeData()->formats(), QStringList({"application/todo"}));
    // The copied record carries priority 2, the one stored, not the 9 first offered.
    QCOMPARE(QApplication::clipboard()->mimeData()->data("application/todo"), ZcTodo::clipboardData("pasted", 2));
}

void TestTodosPage::completedRowShowsTextNotMarkup()
{
    // Text and comments that look like HTML must show as written.
    ZcTodo todo(today, "<b>bold</b> & <i>x</i>");
    todo.setCompleted(true);
    todo.setComments("<img src=x>");
    todo.setCompleteTime(QTime(9, 5));
    QVERIFY(todo.save());
    ZcTodosWidget widget;
    widget.resize(648, 485);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    ZcTodoContentTreeView* view = widget.findChild<ZcTodoContentTreeView*>("todoContentTreeView");
    // Painted so that the row's label exists before it is looked up.
    view->repaint();
    QLabel* label = qobject_cast<QLabel*>(view->indexWidget(view->model()->index(0, 1)));
    QVERIFY(label);
    QTextDocument shown;
    shown.setHtml(label->text());
    // Once the label's HTML is read back, the markup shows as plain characters, followed by the
    // comments and the completion time 09:05.
    QCOMPARE(shown.toPlainText(), QString("<b>bold</b> & <i>x</i>\n<img src=x>\nComplete time: 09:05"));
}

void TestTodosPage::narrowViewRowHeight()
{
    ZcTodo(today, "some words to wrap").save();
    ZcTodosWidget widget;
    ZcTodoContentTreeView* view = widget.findChild<ZcTodoContentTreeView*>("todoContentTreeView");
    // A width of 0 or 1 must still give the row some height.
    for (int width : {0, 1, 100}) {
        view->setColumnWidth(1, width);
        const QSize hint = view->model()->index(0, 1).data(Qt::SizeHintRole).toSize();
        QVERIFY(hint.height() > 0);
    }
}

void TestTodosPage::longTodoRowStaysOnScreen()
{
    // One word of 4096 letters with no place to break.
    ZcTodo(today, QString(4096, 'w')).save();
    ZcTodosWidget widget;
    widget.resize(648, 485);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    ZcTodoContentTreeView* view = widget.findChild<ZcTodoContentTreeView*>("todoContentTreeView");
    const QRect row = view->visualRect(view->model()->index(0, 1));
    // Taller than two lines of text, yet never taller than the view's viewport, so the whole row
    // can be scrolled into sight.
    QVERIFY(row.height() > 2 * view->fontMetrics().height());
    QVERIFY2(row.height() <= view->viewport()->height(), qPrintable(QString::number(row.height())));
}

void TestTodosPage::languageChange()
{
    ZcTodosWidget widget;
    QTranslator german;
    // The German translation is loaded from the build's Languages folder.
    QVERIFY(german.load(TestSupport::binDir() + "/Languages/quillet_de.qm"));
    QCoreApplication::installTranslator(&german);
    // Lets the page get the language change event and retranslate.
    QCoreApplication::processEvents();
    QCOMPARE(widget.findChild<QToolButton*>("todayToolButton")->text(), QString("Heute"));
    QCOMPARE(widget.findChild<QAction*>("actionTodoAdd")->toolTip(), QString::fromUtf8("Neue „Aufgabe“ hinzufügen"));
    ZcTodoContentTreeView* view = widget.findChild<ZcTodoContentTreeView*>("todoContentTreeView");
    QCOMPARE(view->model()->headerData(1, Qt::Horizontal).toString(), QString("Aufgabe"));
    // The day texts stay as they are.
    QCOMPARE(widget.findChild<QToolButton*>("prevDayToolButton")->text(), QString("09.03.2025"));
    // Removing the translator turns the texts back to English.
    QCoreApplication::removeTranslator(&german);
    QCoreApplication::processEvents();
    QCOMPARE(widget.findChild<QToolButton*>("todayToolButton")->text(), QString("Today"));
}

void TestTodosPage::typedDate_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QTime>("now");
    QTest::addColumn<QString>("keys");
    // The day shown after Enter; where it is refused, today's.
    QTest::addColumn<QDate>("shown");
    QTest::addColumn<QString>("hint");

    // Today, 15 December 2026, is in a year without 29 February; 2028 has one.
    const QDate december(2026, 12, 15);
    struct Row
    {
        const char* name;
        QLocale locale;
        QString keys;
        QDate shown;
        QString hint;
    };
    const QList<Row> rows = {
        {"en, whole date", QLocale(QLocale::English, QLocale::UnitedStates), "04.07.2027", QDate(2027, 7, 4), ""},
        {"en, no leading zeros", QLocale(QLocale::English, QLocale::UnitedStates), "4.7.2027", QDate(2027, 7, 4), ""},
        {"de, 29 February 2028", QLocale(QLocale::German, QLocale::Germany), "29.02.2028", QDate(2028, 2, 29), ""},
        {"de, 29 February 2027", QLocale(QLocale::German, QLocale::Germany), "29.02.2027", december, "No such day"},
        {"fr, whole date", QLocale(QLocale::French, QLocale::France), "06.09.2027", QDate(2027, 9, 6), ""},
        {"fr, two-digit year", QLocale(QLocale::French, QLocale::France), "20.11.27", december, "Year in four digits"},
        {"fr, 29 February 2027", QLocale(QLocale::French, QLocale::France), "29.02.2027", december, "No such day"},
    };
    for (const Row& row : rows) {
        // Every row is run in the morning and in the evening, so seven rows give fourteen cases.
        for (const QTime& now : {QTime(8, 10), QTime(20, 40)}) {
            QTest::addRow("%s, %s", row.name, now.hour() < 12 ? "morning" : "evening")
                << row.locale << now << row.keys << row.shown << row.hint;
        }
    }
}

// The day typed with real keys as the field shows it is the day the page
// shows; a day the field cannot take it refuses beside it and keeps today.
void TestTodosPage::typedDate()
{
    QFETCH(QLocale, locale);
    QFETCH(QTime, now);
    QFETCH(QString, keys);
    QFETCH(QDate, shown);
    QFETCH(QString, hint);

    const auto restore = qScopeGuard([] {
        ZcTimeSource::setFixed(QDateTime(today, QTime(14, 37, 52)));
        QLocale::setDefault(QLocale::c());
    });
    // The field is typed in dd.MM.yyyy whatever the locale: "04.07.2027" gives 4 July 2027 in
    // English too.
    QLocale::setDefault(locale);
    ZcTimeSource::setFixed(QDateTime(QDate(2026, 12, 15), now));
    ZcTodosWidget widget;
    QVERIFY(showTypingDay(widget));
    auto* field = widget.findChild<QDateTimeEdit*>("dateEdit");
    // The final '\n' is Enter, which asks the field to take what was typed.
    TestSupport::Keyboard::type(field, keys + QLatin1Char('\n'));

    QCOMPARE(field->date(), shown);
    // The next day's button follows the day taken; a refused day keeps 15.12.2026, so the button
    // reads 16.12.2026.
    QCOMPARE(widget.findChild<QToolButton*>("nextDayToolButton")->text(), shown.addDays(1).toString("dd.MM.yyyy"));
    QCOMPARE(shownHints(widget), hint);
}

void TestTodosPage::dayButtonsAfterTyping_data()
{
    QTest::addColumn<QString>("keys");
    // A tool button, or an action clicked on the page's tool bar.
    QTest::addColumn<QString>("button");
    // The action triggered instead, as a menu entry or a key does.
    QTest::addColumn<bool>("triggered");
    // The day shown after the click; where the typed one is refused, today's.
    QTest::addColumn<QDate>("shown");
    QTest::addColumn<QString>("hint");
    // The days of the to-dos stored afterwards.
    QTest::addColumn<QList<QDate>>("stored");

    const QDate december(2026, 12, 15);
    const QList<QDate> none;
    // Typed 04.07.2027 and not confirmed; the next day's button steps from it to 05.07.2027.
    QTest::newRow("next day") << "04.07.2027" << "nextDayToolButton" << false << QDate(2027, 7, 5) << "" << none;
    QTest::newRow("previous day") << "04.07.2027" << "prevDayToolButton" << false << QDate(2027, 7, 3) << "" << none;
    QTest::newRow("next day, refused") << "29.02.2027" << "nextDayToolButton" << false << december << "No such day"
                                       << none;
    // Today clears the refusal: no hint is left.
    QTest::newRow("today, refused") << "29.02.2027" << "todayToolButton" << false << december << "" << none;
    QTest::newRow("add") << "04.07.2027" << "actionTodoAdd" << false << QDate(2027, 7, 4) << ""
                         << QList<QDate>{QDate(2027, 7, 4)};
    QTest::newRow("add, refused") << "29.02.2027" << "actionTodoAdd" << false << december << "No such day" << none;
    // 04.12.2026 lies before today (15.12.2026): the day shows, but Add stores nothing.
    QTest::newRow("add, past day") << "04.12.2026" << "actionTodoAdd" << false << QDate(2026, 12, 4) << "" << none;
    QTest::newRow("add triggered, past day")
        << "14.12.2026" << "actionTodoAdd" << true << QDate(2026, 12, 14) << "" << none;
    // Triggering Add on today's date typed in full stores a to-do on that day.
    QTest::newRow("add triggered, today") << "15.12.2026" << "actionTodoAdd" << true << december << ""
                                          << QList<QDate>{december};
}

// A day button clicked while a day is typed steps from the typed day; from
// a refused one it does not step, and the refusal shows until a day is taken.
// Today ends a refusal. Add adds to the day typed only when that day allows it.
void TestTodosPage::dayButtonsAfterTyping()
{
    QFETCH(QString, keys);
    QFETCH(QString, button);
    QFETCH(bool, triggered);
    QFETCH(QDate, shown);
    QFETCH(QString, hint);
    QFETCH(QList<QDate>, stored);

    const auto restore = qScopeGuard([] { ZcTimeSource::setFixed(QDateTime(today, QTime(14, 37, 52))); });
    ZcTimeSource::setFixed(QDateTime(QDate(2026, 12, 15), QTime(8, 10)));
    ZcTodosWidget widget;
    QVERIFY(showTypingDay(widget));
    auto* field = widget.findChild<QDateTimeEdit*>("dateEdit");
    // No Enter: the typed day is not confirmed before the click.
    TestSupport::Keyboard::type(field, keys);
    auto* clicked = widget.findChild<QToolButton*>(button);
    // No QToolButton carries the action's object name, so a null here marks the Add rows.
    const bool add = !clicked;
    if (triggered) {
        widget.findChild<QAction*>(button)->trigger();
    } else {
        if (add) {
            // The add action's button on the page's tool bar.
            clicked = toolBarButton(widget, qPrintable(button));
            QVERIFY(clicked);
        }
        QTest::mouseClick(clicked, Qt::LeftButton);
    }
    QList<QDate> days;
    // Every to-do stored, read from the database rather than from the page.
    for (const ZcTodo& todo : QDjangoQuerySet<ZcTodo>())
        days << todo.date();
    QCOMPARE(days, stored);

    QCOMPARE(field->date(), shown);
    QCOMPARE(field->text(), shown.toString("dd.MM.yyyy"));
    QCOMPARE(widget.findChild<QToolButton*>("nextDayToolButton")->text(), shown.addDays(1).toString("dd.MM.yyyy"));
    QCOMPARE(shownHints(widget), hint);
    // Only a refused day on a day button goes on to the second click.
    if (hint.isEmpty() || add)
        return;
    // Moved past, the refusal still shows; the next click takes a day.
    widget.findChild<QWidget*>("todoContentTreeView")->setFocus(Qt::MouseFocusReason);
    QCOMPARE(shownHints(widget), hint);
    // A second click from the refusal steps from today: 15.12.2026 gives 16.12.2026, and the hint
    // goes.
    QTest::mouseClick(clicked, Qt::LeftButton);
    QCOMPARE(field->date(), shown.addDays(1));
    QCOMPARE(shownHints(widget), QString());
}

// The settings window hides rather than closes: a day half typed in the
// page's field shows again with the page, and is typed on.
void TestTodosPage::dayTypedAcrossHiding()
{
    const auto restore = qScopeGuard([] { ZcTimeSource::setFixed(QDateTime(today, QTime(14, 37, 52))); });
    ZcTimeSource::setFixed(QDateTime(QDate(2026, 12, 15), QTime(8, 10)));
    ZcTodosWidget widget;
    QVERIFY(showTypingDay(widget));
    auto* field = widget.findChild<QDateTimeEdit*>("dateEdit");
    // The year is one digit short, so the field holds text it has not yet taken.
    TestSupport::Keyboard::type(field, QStringLiteral("04.07.202"));
    widget.hide();
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    QApplication::setActiveWindow(&widget);
    // Hiding and showing leave the half-typed text in place.
    QCOMPARE(field->text(), QStringLiteral("04.07.202"));
    // The last digit and Enter complete 04.07.2027.
    TestSupport::Keyboard::type(field, QStringLiteral("7\n"));
    QCOMPARE(field->date(), QDate(2027, 7, 4));
    QCOMPARE(widget.findChild<QToolButton*>("nextDayToolButton")->text(), QStringLiteral("05.07.2027"));
    QCOMPARE(shownHints(widget), QString());
}

void TestTodosPage::dayWithoutMidnight_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QDate>("day");
    // today (the page's first day), typed, the next day's button (from the
    // day before), the previous day's (from the day after), stepped (from
    // the day before) or picked (in the calendar, from the day before).
    QTest::addColumn<QString>("way");

    // Six ways into each zone's day without a midnight.
    for (const TestSupport::DayWithoutMidnight& z : TestSupport::daysWithoutMidnight()) {
        for (const char* way : {"today", "typed", "nextDayToolButton", "prevDayToolButton", "stepped", "picked"})
            QTest::addRow("%s, %s", z.zone, way) << QByteArray(z.zone) << z.day << way;
    }
}

// The page shows a day whose midnight the clocks skip however it is
// entered, and its to-dos.
void TestTodosPage::dayWithoutMidnight()
{
    QFETCH(QByteArray, zone);
    QFETCH(QDate, day);
    QFETCH(QString, way);

    // The fixed time is put back once TZ is.
    const auto restore = qScopeGuard([] { ZcTimeSource::setFixed(QDateTime(today, QTime(14, 37, 52))); });
    // The time zone is set for this test only.
    const TestSupport::ZoneScope inZone(zone);
    // The day's midnight does not exist in this zone, which is the case under test.
    QVERIFY(!QDateTime(day, QTime(0, 0)).isValid());
    QVERIFY(ZcTodo(day, "on the day").save());
    // Only "today" starts the page on the day itself; the other ways start ten days before and
    // must reach it.
    ZcTimeSource::setFixed(QDateTime(way == QLatin1String("today") ? day : day.addDays(-10), QTime(12, 0)));
    ZcTodosWidget widget;
    widget.resize(648, 485);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    QApplication::setActiveWindow(&widget);
    auto* field = widget.findChild<QDateTimeEdit*>("dateEdit");
    const QString format = QStringLiteral("dd.MM.yyyy");
    const auto typeDay = [&](const QDate& typed) {
        field->setFocus(Qt::TabFocusReason);
        TestSupport::Keyboard::type(field, typed.toString(format) + QLatin1Char('\n'));
    };
    if (way == QLatin1String("typed")) {
        typeDay(day);
    } else if (way.endsWith(QLatin1String("ToolButton"))) {
        // The next day's button is clicked from the day before, the previous day's button from the
        // day after.
        typeDay(way.startsWith(QLatin1String("next")) ? day.addDays(-1) : day.addDays(1));
        QTest::mouseClick(widget.findChild<QToolButton*>(way), Qt::LeftButton);
    } else if (way == QLatin1String("stepped")) {
        typeDay(day.addDays(-1));
        // Up on the day section steps one day forward.
        field->setSelectedSection(QDateTimeEdit::DaySection);
        TestSupport::Keyboard::press(field, Qt::Key_Up);
    } else if (way == QLatin1String("picked")) {
        typeDay(day.addDays(-1));
        // A click near the right edge opens the calendar popup; Right moves one day on and Return
        // picks it.
        QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, QPoint(field->width() - 5, field->height() / 2));
        QTRY_VERIFY(field->calendarWidget()->isVisible());
        TestSupport::Keyboard::keys(field, QStringLiteral("{Right}{Return}"));
    }
    QCOMPARE(field->date(), day);
    QCOMPARE(field->text(), day.toString(format));
    QCOMPARE(widget.findChild<QToolButton*>("nextDayToolButton")->text(), day.addDays(1).toString(format));
    QCOMPARE(shownHints(widget), QString());
    auto* view = widget.findChild<ZcTodoContentTreeView*>("todoContentTreeView");
    // The to-do saved on that day shows as the only row.
    QCOMPARE(view->model()->rowCount(), 1);
}

void TestTodosPage::refusedDayAddsNothing_data()
{
    // What happens between the two presses of Add.
    QTest::addColumn<QString>("between");
    QTest::newRow("add twice") << "";
    QTest::newRow("add, focus elsewhere, add") << "focus";
    QTest::newRow("add, another window, add") << "window";
    QTest::newRow("add, language change, add") << "language";
}

// A day refused stays refused: every Add while the refusal shows adds
// nothing, whatever happened since the first.
void TestTodosPage::refusedDayAddsNothing()
{
    QFETCH(QString, between);

    const auto restore = qScopeGuard([] { ZcTimeSource::setFixed(QDateTime(today, QTime(14, 37, 52))); });
    // The page starts on 20.11.2026.
    const QDate day(2026, 11, 20);
    ZcTimeSource::setFixed(QDateTime(day, QTime(8, 10)));
    ZcTodosWidget widget;
    QVERIFY(showTypingDay(widget));
    auto* field = widget.findChild<QDateTimeEdit*>("dateEdit");
    // November has 30 days, so this day is refused.
    TestSupport::Keyboard::type(field, QStringLiteral("31.11.2026"));
    QToolButton* add = toolBarButton(widget, "actionTodoAdd");
    QVERIFY(add);

    QTest::mouseClick(add, Qt::LeftButton);
    QCOMPARE(shownHints(widget), QString("No such day"));
    QTranslator german;
    // The translator is removed at the end even when a check fails, so later tests see English.
    const auto english = qScopeGuard([&german] { QCoreApplication::removeTranslator(&german); });
    QString hint = "No such day";
    if (between == "focus") {
        widget.findChild<QWidget*>("todoContentTreeView")->setFocus(Qt::MouseFocusReason);
    } else if (between == "window") {
        // A second window takes activation, then the page is made active again.
        QWidget other;
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        QApplication::setActiveWindow(&other);
        QCoreApplication::processEvents();
        QApplication::setActiveWindow(&widget);
    } else if (between == "language") {
        QVERIFY(german.load(TestSupport::binDir() + "/Languages/quillet_de.qm"));
        QCoreApplication::installTranslator(&german);
        QCoreApplication::processEvents();
        // The hint is expected in German, under the ZcDateTimeField context; it must differ from
        // the English text for the check to mean anything.
        hint = QCoreApplication::translate("ZcDateTimeField", "No such day");
        QVERIFY(hint != "No such day");
    }
    QCoreApplication::processEvents();
    QCOMPARE(shownHints(widget), hint);
    QTest::mouseClick(add, Qt::LeftButton);
    // Neither press of Add stored a to-do.
    QCOMPARE(QDjangoQuerySet<ZcTodo>().count(), 0);
    // The field still holds the starting day, 20.11.2026.
    QCOMPARE(field->date(), day);
    QCOMPARE(shownHints(widget), hint);
}

void TestTodosPage::refusalFitsThePage_data()
{
    QTest::addColumn<QString>("language"); // empty: English
    // An empty language is English; its row is named "en".
    for (const char* language : {"", "ru", "fr", "de", "it", "es"})
        QTest::newRow(*language ? language : "en") << QString(language);
}

// The page fits the room the settings window gives it on an 800 x 600
// screen, and the reason a day is refused shows whole inside it without
// asking more width. In every language.
void TestTodosPage::refusalFitsThePage()
{
    QFETCH(QString, language);

    const auto restore = qScopeGuard([] { ZcTimeSource::setFixed(QDateTime(today, QTime(14, 37, 52))); });
    ZcTimeSource::setFixed(QDateTime(QDate(2026, 11, 20), QTime(8, 10)));
    QTranslator translator;
    const auto english = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
    if (!language.isEmpty()) {
        QVERIFY(translator.load(TestSupport::binDir() + "/Languages/quillet_" + language + ".qm"));
        QCoreApplication::installTranslator(&translator);
    }
    // As the settings window holds it: the page's layout decides the least
    // size of the window.
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    // Without margins the page gets all of the window's room.
    layout->setContentsMargins(0, 0, 0, 0);
    auto* page = new ZcTodosWidget;
    layout->addWidget(page);
    window.resize(pageRoom);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QApplication::setActiveWindow(&window);
    // The page's least width before any refusal shows, kept for comparing later.
    const int needed = page->minimumSizeHint().width();
    QVERIFY2(needed <= pageRoom.width(), qPrintable(QStringLiteral("the page needs %1").arg(needed)));
    auto* field = page->findChild<QDateTimeEdit*>("dateEdit");
    // One day that does not exist and one year given in two digits, each typed and confirmed with
    // Enter.
    for (const QString& refused : {QStringLiteral("31.11.2026"), QStringLiteral("20.11.26")}) {
        field->setFocus(Qt::TabFocusReason);
        TestSupport::Keyboard::type(field, refused + QLatin1Char('\n'));
        QCoreApplication::processEvents();
        QLabel* hint = nullptr;
        // The last visible label other than the date's caption is taken as the refusal.
        for (QLabel* label : page->findChildren<QLabel*>())
            if (label->isVisible() && !label->text().isEmpty() && label->objectName() != "dateLabel")
                hint = label;
        QVERIFY(hint);
        // The hint's rectangle in the page's coordinates.
        const QRect at(hint->mapTo(page, QPoint(0, 0)), hint->size());
        const QString shown = QStringLiteral("%1 at %2,%3 %4x%5; the page needs %6, before %7")
                                  .arg(hint->text())
                                  .arg(at.x())
                                  .arg(at.y())
                                  .arg(at.width())
                                  .arg(at.height())
                                  .arg(page->minimumSizeHint().width())
                                  .arg(needed);
        // The refusal must not make the page ask for more width than before it showed.
        QVERIFY2(page->minimumSizeHint().width() <= needed, qPrintable(shown));
        QVERIFY2(page->rect().contains(at), qPrintable(shown));
        // Each word whole on a line, every line within the label.
        for (const QString& word : hint->text().split(' '))
            QVERIFY2(hint->fontMetrics().horizontalAdvance(word) <= hint->contentsRect().width(), qPrintable(shown));
        // The label is tall enough for its wrapped text at its present width.
        QVERIFY2(hint->heightForWidth(hint->width()) <= hint->height(), qPrintable(shown));
    }
}

QTEST_MAIN(TestTodosPage)
#include "tst_todospage.moc"
