/*
 * Drives ZcTodoManager and ZcTodo against a test database while ZcTimeSource pins the clock, so
 * dates and completion times are fixed. Each test builds its own manager and loads one day with
 * loadTodos. It then adds, postpones, completes, renames or removes to-dos, and checks both the
 * manager's list and the rows read back through QDjangoQuerySet. init empties the to-do table and
 * fixes the clock before every test. cleanup resets the clock and the completion prompt, so one
 * test's hooks do not carry into the next. The clipboard tests check the record written by
 * clipboardData and how readClipboardData rejects, trims or corrects records.
 */
#include "zctimesource.h"
#include "zctodo.h"
#include "zctodomanager.h"
#include "testsupport.h"

#include <QDataStream>
#include <functional>
#include <QDjango.h>
#include <QDjangoQuerySet.h>
#include <QtTest>

class TestTodoManager : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void addFilesUnderManagersDay();
    void postponeGoesToSystemTomorrow();
    void completion_data();
    void completion();
    void removeAndIndexOf();
    void clipboardRoundTrip();
    void clipboardRecordsChecked_data();
    void clipboardRecordsChecked();
};

namespace {
// Builds a byte record by letting the caller write into a QDataStream set to Qt_4_6, so a
// malformed record can be made from real stream output.
QByteArray record(const std::function<void(QDataStream&)>& write)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_4_6);
    write(out);
    return bytes;
}
}

void TestTodoManager::initTestCase()
{
    // The database is opened once for the whole run, before the manager singleton is first
    // created.
    QVERIFY(TestSupport::openDatabase(QStringLiteral("todos.data")));
    ZcTodoManager::instance();
}

void TestTodoManager::init()
{
    // Emptying the table makes counts and indexes start from zero. The clock is fixed at 14:37:52
    // on 10 March 2025, which makes 11 March the clock's tomorrow.
    QDjangoQuerySet<ZcTodo>().remove();
    ZcTimeSource::setFixed(QDateTime(QDate(2025, 3, 10), QTime(14, 37, 52)));
}

void TestTodoManager::cleanup()
{
    ZcTimeSource::reset();
    // A default-constructed prompt replaces the lambda set in completion, which captures that
    // test's locals by reference.
    ZcTodoManager::setCompletionPrompt(ZcTodoManager::CompletionPrompt());
}

void TestTodoManager::addFilesUnderManagersDay()
{
    // Added to-dos are filed under the day last passed to loadTodos, not under the clock's today:
    // with the clock on 10 March, the new to-do still lands on 20 March.
    ZcTodoManager todos;
    const QDate future(2025, 3, 20);
    QCOMPARE(todos.loadTodos(future), 0);
    ZcTodo* added = todos.addTodo("later", 3);
    QCOMPARE(added->date(), future);
    QCOMPARE(todos.indexOf(added), 0);
    // A positive primary key shows that addTodo saved the row at once; the second manager then
    // reads that row back.
    QVERIFY(added->pk().toInt() > 0);

    ZcTodoManager again;
    QCOMPARE(again.loadTodos(future), 1);
    QCOMPARE(again.todoAt(0)->text(), QString("later"));
    QCOMPARE(again.todoAt(0)->priority(), 3);
    QCOMPARE(again.todoAt(0)->executor(), -1);
}

void TestTodoManager::postponeGoesToSystemTomorrow()
{
    // Whatever day is shown, a postponed to-do goes to the clock's tomorrow
    // and leaves the list, even when the shown day is that tomorrow.
    for (const QDate& shown : {QDate(2025, 3, 1), QDate(2025, 3, 11)}) {
        // The table is cleared on each round, so the lookup by pk below sees only this round's
        // row.
        QDjangoQuerySet<ZcTodo>().remove();
        ZcTodoManager todos;
        todos.loadTodos(shown);
        ZcTodo* todo = todos.addTodo("move me", 2);
        const int pk = todo->pk().toInt();
        todos.postponeTodo(todo);
        QCOMPARE(todos.todoCount(), 0);
        ZcTodo stored;
        QVERIFY(QDjangoQuerySet<ZcTodo>().get(QDjangoWhere("pk", QDjangoWhere::Equals, pk), &stored));
        // For both shown days, 1 March before the clock and 11 March on the clock's tomorrow, the
        // stored date is 11 March.
        QCOMPARE(stored.date(), QDate(2025, 3, 11));
    }
}

void TestTodoManager::completion_data()
{
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    // Surrounding blanks and the trailing newline are trimmed; a comment of blanks alone is stored
    // empty; a cancelled prompt stores no comment.
    QTest::newRow("comment trimmed") << true << "  done\nwell \n" << "done\nwell";
    QTest::newRow("blanks only") << true << " \n\t " << "";
    QTest::newRow("cancelled") << false << "ignored" << "";
}

void TestTodoManager::completion()
{
    QFETCH(bool, accepted);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QString askedFor;
    // The prompt takes the dialog's place: it records the text it was asked about, hands back the
    // typed comment, and accepts or cancels as the row says.
    ZcTodoManager::setCompletionPrompt([&](const QString& text, QWidget*, QString* comments) {
        askedFor = text;
        *comments = typed;
        return accepted;
    });
    ZcTodoManager todos;
    todos.loadTodos(QDate(2025, 3, 10));
    ZcTodo* todo = todos.addTodo("<b>finish</b>", 2);
    // Moves the fixed clock on by one minute, so an accepted completion is stamped 14:38:52 rather
    // than the creation time.
    ZcTimeSource::advance(60 * 1000);

    QCOMPARE(todos.completeTodo(todo, nullptr), accepted);
    // The to-do's text reaches the prompt unchanged, markup included.
    QCOMPARE(askedFor, QString("<b>finish</b>"));
    ZcTodo row;
    QVERIFY(QDjangoQuerySet<ZcTodo>().get(QDjangoWhere("pk", QDjangoWhere::Equals, todo->pk()), &row));
    QCOMPARE(row.isCompleted(), accepted);
    // Only the time of day is kept: the day is the to-do's own.
    QCOMPARE(row.completeTime(), accepted ? QTime(14, 38, 52) : QTime());
    QCOMPARE(row.comments(), stored.isEmpty() ? QString("") : stored);
    QCOMPARE(row.date(), QDate(2025, 3, 10));
}

void TestTodoManager::removeAndIndexOf()
{
    ZcTodoManager todos;
    todos.loadTodos(QDate(2025, 3, 10));
    ZcTodo* first = todos.addTodo("a", 1);
    ZcTodo* second = todos.addTodo("b", 2);
    // Renaming to a null string is accepted; the reload below shows it stored as empty text.
    QVERIFY(todos.renameTodo(second, QString()));
    QVERIFY(todos.setTodoPriority(first, 3));
    // Removing the first to-do shifts the second to index 0 and deletes its row, leaving one row
    // in the table.
    todos.removeTodo(first);
    QCOMPARE(todos.todoCount(), 1);
    QCOMPARE(todos.indexOf(second), 0);
    QCOMPARE(QDjangoQuerySet<ZcTodo>().count(), 1);
    // Reloading the same day reads from the table, which shows that the rename reached the
    // database.
    QCOMPARE(todos.loadTodos(QDate(2025, 3, 10)), 1);
    QCOMPARE(todos.todoAt(0)->text(), QString(""));
}

void TestTodoManager::clipboardRoundTrip()
{
    // The text as a stream string, then the priority: big-endian, version 12.
    const QByteArray bytes = ZcTodo::clipboardData("Hi", 3);
    QCOMPARE(bytes.toHex(), QByteArray("00000004004800690000" "0003"));
    QString text;
    int priority = 0;
    // Reading the record back gives the same text and priority.
    QVERIFY(ZcTodo::readClipboardData(bytes, &text, &priority));
    QCOMPARE(text, QString("Hi"));
    QCOMPARE(priority, 3);
}

void TestTodoManager::clipboardRecordsChecked_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("read");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("priority");

    // Every malformed row expects false, and for those rows the text and priority columns are not
    // compared.
    QTest::newRow("empty") << QByteArray() << false << QString() << 0;
    QTest::newRow("text only") << record([](QDataStream& out) { out << QString("abc"); }) << false << QString() << 0;
    QTest::newRow("length past the end") << QByteArray::fromHex("7fffffff00410000") << false << QString() << 0;
    QTest::newRow("odd length") << QByteArray::fromHex("000000030041000000000002") << false << QString() << 0;
    QTest::newRow("null text") << QByteArray::fromHex("ffffffff00000002") << false << QString() << 0;
    // The rows expect a priority of 0 or 4 to read back as 2, while 1 is kept.
    QTest::newRow("priority 0") << ZcTodo::clipboardData("x", 0) << true << "x" << 2;
    QTest::newRow("priority 4") << ZcTodo::clipboardData("x", 4) << true << "x" << 2;
    QTest::newRow("priority 1") << ZcTodo::clipboardData("x", 1) << true << "x" << 1;
    // Bytes after a complete record are ignored.
    QTest::newRow("extra bytes") << ZcTodo::clipboardData("x", 2) + "junk" << true << "x" << 2;
    // Text longer than ZcTodo::maxClipboardText is cut to that length rather than rejected.
    QTest::newRow("long text cut") << ZcTodo::clipboardData(QString(5000, 'y'), 2) << true
                                   << QString(ZcTodo::maxClipboardText, 'y') << 2;
}

void TestTodoManager::clipboardRecordsChecked()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, read);
    QFETCH(QString, text);
    QFETCH(int, priority);
    QString gotText;
    int gotPriority = 0;
    // The outputs are compared only on success, so a failed read is judged by its return value
    // alone.
    QCOMPARE(ZcTodo::readClipboardData(bytes, &gotText, &gotPriority), read);
    if (read) {
        QCOMPARE(gotText, text);
        QCOMPARE(gotPriority, priority);
    }
}

QTEST_MAIN(TestTodoManager)
#include "tst_todomanager.moc"
