#include "zctimesource.h"
#include "zctodo.h"
#include "zctodocontenttreemodel.h"
#include "zctodocontenttreeview.h"
#include "zctodomanager.h"
#include "zctodoswidget.h"
#include "zcorganizerui.h"
#include "testsupport.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDateEdit>
#include <QDjango.h>
#include <QDjangoQuerySet.h>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QTextDocument>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

namespace {
const QDate today(2025, 3, 10);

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
    for (QAction* action : view->contextMenu()->actions()) {
        if (!action->isSeparator() && action->isEnabled())
            names << action->text();
    }
    view->contextMenu()->hide();
    return names;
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
    void clipboardPasteRefusesDamage();
    void completedRowShowsTextNotMarkup();
    void narrowViewRowHeight();
    void longTodoRowStaysOnScreen();
    void languageChange();
};

void TestTodosPage::initTestCase()
{
    Q_INIT_RESOURCE(organizerimages);
    QVERIFY(TestSupport::openDatabase(QStringLiteral("todospage.data")));
    ZcTimeSource::setFixed(QDateTime(today, QTime(14, 37, 52)));
    ZcOrganizerUi::install();
    ZcTodoManager::instance();
}

void TestTodosPage::init()
{
    QDjangoQuerySet<ZcTodo>().remove();
}

void TestTodosPage::cleanupTestCase()
{
    ZcTimeSource::reset();
}

void TestTodosPage::enabling_data()
{
    QTest::addColumn<int>("dayOffset");
    QTest::addColumn<bool>("completed");
    QTest::addColumn<QStringList>("page");
    QTest::addColumn<QStringList>("menu");
    const QStringList perTodo = {"actionTodoAdd", "actionTodoRemove", "actionTodoEdit", "lowPriorityToolButton",
                                 "normalPriorityToolButton", "highPriorityToolButton"};
    QTest::newRow("past day") << -1 << false << QStringList() << QStringList({"Copy"});
    QTest::newRow("today, open") << 0 << false
                                 << perTodo + QStringList({"completeToolButton", "postponeForTomorrowToolButton"})
                                 << QStringList({"Cut", "Copy", "Remove", "Rename...", "Priority", "Mark as complete",
                                                 "Postpone for tomorrow"});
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
    QApplication::clipboard()->clear();

    ZcTodosWidget widget;
    widget.resize(648, 485);
    widget.show();
    widget.findChild<QDateEdit*>("dateEdit")->setDate(day);
    ZcTodoContentTreeView* view = widget.findChild<ZcTodoContentTreeView*>("todoContentTreeView");
    view->setCurrentIndex(view->model()->index(0, 1));
    QCOMPARE(enabledControls(widget), page);

    view->showContextMenu(view->visualRect(view->model()->index(0, 1)).center(), QPoint());
    QCOMPARE(enabledMenuEntries(view), menu);
    // Empty space leaves nothing current and only Paste possible.
    view->showContextMenu(QPoint(5, view->viewport()->height() - 2), QPoint());
    QVERIFY(!view->currentIndex().isValid());
    QCOMPARE(enabledMenuEntries(view), QStringList());
}

void TestTodosPage::newPageShowsToday()
{
    ZcTodo(today, "first").save();
    ZcTodosWidget widget;
    QCOMPARE(widget.findChild<QDateEdit*>("dateEdit")->date(), today);
    QCOMPARE(widget.findChild<QToolButton*>("prevDayToolButton")->text(), QString("09.03.2025"));
    QCOMPARE(widget.findChild<QToolButton*>("nextDayToolButton")->text(), QString("11.03.2025"));
    ZcTodoContentTreeView* view = widget.findChild<ZcTodoContentTreeView*>("todoContentTreeView");
    QCOMPARE(view->currentIndex().row(), 0);
    QCOMPARE(view->currentIndex().column(), 1);
}

void TestTodosPage::addRenameCompletePostpone()
{
    QString typedComment = "  fine \n";
    ZcTodoManager::setCompletionPrompt([&](const QString&, QWidget*, QString* comments) {
        *comments = typedComment;
        return true;
    });
    ZcTodosWidget widget;
    widget.show();
    ZcTodoContentTreeView* view = widget.findChild<ZcTodoContentTreeView*>("todoContentTreeView");
    widget.findChild<QAction*>("actionTodoAdd")->trigger();
    ZcTodo* added = ZcTodoManager::instance()->todoAt(0);
    QCOMPARE(added->text(), QString("To do..."));
    QCOMPARE(added->date(), today);
    QVERIFY(view->model()->setData(view->currentIndex(), "buy milk"));
    QCOMPARE(added->text(), QString("buy milk"));

    widget.findChild<QToolButton*>("highPriorityToolButton")->click();
    QCOMPARE(added->priority(), 3);
    widget.findChild<QToolButton*>("completeToolButton")->click();
    QVERIFY(added->isCompleted());
    QCOMPARE(added->comments(), QString("fine"));
    QCOMPARE(added->completeTime(), QTime(14, 37, 52));
    QVERIFY(!view->model()->setData(view->model()->index(0, 1), "renamed"));
    QVERIFY(!widget.findChild<QToolButton*>("completeToolButton")->isEnabled());

    widget.findChild<QAction*>("actionTodoAdd")->trigger();
    ZcTodo* second = ZcTodoManager::instance()->todoAt(1);
    view->setCurrentIndex(view->model()->index(1, 1));
    widget.findChild<QToolButton*>("postponeForTomorrowToolButton")->click();
    QCOMPARE(ZcTodoManager::instance()->todoCount(), 1);
    Q_UNUSED(second)
    widget.findChild<QToolButton*>("nextDayToolButton")->click();
    QCOMPARE(ZcTodoManager::instance()->todoCount(), 1);
    QCOMPARE(ZcTodoManager::instance()->todoAt(0)->date(), today.addDays(1));
    ZcTodoManager::setCompletionPrompt(ZcTodoManager::CompletionPrompt());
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
    offer(QByteArray::fromHex("7fffffff0041"));
    view->contextMenuPaste();
    QCOMPARE(ZcTodoManager::instance()->todoCount(), 0);
    offer(ZcTodo::clipboardData("pasted", 9));
    view->contextMenuPaste();
    QCOMPARE(ZcTodoManager::instance()->todoCount(), 1);
    QCOMPARE(ZcTodoManager::instance()->todoAt(0)->text(), QString("pasted"));
    QCOMPARE(ZcTodoManager::instance()->todoAt(0)->priority(), 2);

    // Copy puts exactly the record on the clipboard.
    view->setCurrentIndex(view->model()->index(0, 1));
    view->contextMenuCopy();
    QCOMPARE(QApplication::clipboard()->mimeData()->formats(), QStringList({"application/todo"}));
    QCOMPARE(QApplication::clipboard()->mimeData()->data("application/todo"), ZcTodo::clipboardData("pasted", 2));
}

void TestTodosPage::completedRowShowsTextNotMarkup()
{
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
    view->repaint();
    QLabel* label = qobject_cast<QLabel*>(view->indexWidget(view->model()->index(0, 1)));
    QVERIFY(label);
    QTextDocument shown;
    shown.setHtml(label->text());
    QCOMPARE(shown.toPlainText(), QString("<b>bold</b> & <i>x</i>\n<img src=x>\nComplete time: 09:05"));
}

void TestTodosPage::narrowViewRowHeight()
{
    ZcTodo(today, "some words to wrap").save();
    ZcTodosWidget widget;
    ZcTodoContentTreeView* view = widget.findChild<ZcTodoContentTreeView*>("todoContentTreeView");
    for (int width : {0, 1, 100}) {
        view->setColumnWidth(1, width);
        const QSize hint = view->model()->index(0, 1).data(Qt::SizeHintRole).toSize();
        QVERIFY(hint.height() > 0);
    }
}

void TestTodosPage::longTodoRowStaysOnScreen()
{
    ZcTodo(today, QString(4096, 'w')).save();
    ZcTodosWidget widget;
    widget.resize(648, 485);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    ZcTodoContentTreeView* view = widget.findChild<ZcTodoContentTreeView*>("todoContentTreeView");
    const QRect row = view->visualRect(view->model()->index(0, 1));
    QVERIFY(row.height() > 2 * view->fontMetrics().height());
    QVERIFY2(row.height() <= view->viewport()->height(), qPrintable(QString::number(row.height())));
}

void TestTodosPage::languageChange()
{
    ZcTodosWidget widget;
    QTranslator german;
    QVERIFY(german.load(TestSupport::binDir() + "/Languages/quillet_de.qm"));
    QCoreApplication::installTranslator(&german);
    QCoreApplication::processEvents();
    QCOMPARE(widget.findChild<QToolButton*>("todayToolButton")->text(), QString("Heute"));
    QCOMPARE(widget.findChild<QAction*>("actionTodoAdd")->toolTip(), QString::fromUtf8("Neue „Aufgabe“ hinzufügen"));
    ZcTodoContentTreeView* view = widget.findChild<ZcTodoContentTreeView*>("todoContentTreeView");
    QCOMPARE(view->model()->headerData(1, Qt::Horizontal).toString(), QString("Aufgabe"));
    // The day texts stay as they are.
    QCOMPARE(widget.findChild<QToolButton*>("prevDayToolButton")->text(), QString("09.03.2025"));
    QCoreApplication::removeTranslator(&german);
    QCoreApplication::processEvents();
    QCOMPARE(widget.findChild<QToolButton*>("todayToolButton")->text(), QString("Today"));
}

QTEST_MAIN(TestTodosPage)
#include "tst_todospage.moc"
