#include "zcgadgetmanager.h"
#include "zcnote.h"
#include "zcnotemanager.h"
#include "zctodo.h"
#include "zctodomanager.h"
#include "zsnoteentry.h"
#include "zsnotetag.h"
#include "zcdatafolder.h"
#include "testsupport.h"

#include <QDataStream>
#include <QDjango.h>
#include <QDjangoQuerySet.h>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

namespace {

// Returns the saved note's primary key, or -1 if save fails, so callers can compare keys with the
// pk of listed entries.
int storeNote(const QString& title, const QString& tags, bool diary)
{
    ZcNote note;
    note.setTitle(title);
    note.setTags(tags);
    note.setIsDiaryEntry(diary);
    return note.save() ? note.pk().toInt() : -1;
}

}

class TestManagers : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void tables();
    void accessors();
    void secondConstruction();
    void noteSaveAndLoad();
    void imagesData();
    void tagsList_data();
    void tagsList();
    void loadEntries();
    void todoDefaults();
    void todoSaveAndLoad();
    void loadTodosByDate();
    void loadGadgetsWithoutFile();
};

void TestManagers::initTestCase()
{
    QVERIFY(TestSupport::openDatabase(QStringLiteral("organizer.data")));
    QVERIFY(!QDjango::isDebugEnabled());
    // Creates both singletons once the database is open; tables() then checks the tables that
    // exist afterwards.
    ZcNoteManager::instance();
    ZcTodoManager::instance();
}

void TestManagers::init()
{
    // Deletes every row of both models before each test, so counts start from zero and keys can be
    // compared relative to the test's own first row.
    QDjangoQuerySet<ZcNote>().remove();
    QDjangoQuerySet<ZcTodo>().remove();
}

void TestManagers::tables()
{
    // Each column appears as its name and declared type, in table order, so adding, renaming or
    // retyping a model property changes these lists.
    QCOMPARE(TestSupport::tableColumns("zcnote"),
             QStringList({"id integer", "parent integer", "title text", "dateTime datetime", "text text",
                          "excerpt text", "tags text", "imagesData blob", "pinToDesktop bool", "isDiaryEntry bool"}));
    QCOMPARE(TestSupport::tableColumns("zctodo"),
             QStringList({"id integer", "parent integer", "date date", "text text", "comments text",
                          "isCompleted bool", "completeTime time", "priority integer", "executor integer"}));
}

void TestManagers::accessors()
{
    QObject other;
    // The note manager made the gadget manager through its accessor, without a parent.
    ZcGadgetManager* gadgets = ZcGadgetManager::instance(&other);
    // The singleton already exists, so the object passed in does not become its parent; later
    // calls return the same pointer.
    QVERIFY(!gadgets->parent());
    QCOMPARE(ZcGadgetManager::instance(), gadgets);
    QCOMPARE(ZcNoteManager::instance(), ZcNoteManager::instance());
    ZcTodoManager* todos = ZcTodoManager::instance(&other);
    QVERIFY(!todos->parent());
    QCOMPARE(ZcTodoManager::instance(), todos);
}

void TestManagers::secondConstruction()
{
    const int pk = storeNote("kept", QString(), false);
    QVERIFY(pk > 0);
    ZcTodo todo(QDate(2024, 1, 2), "kept");
    QVERIFY(todo.save());

    ZcNoteManager notes; // the tables exist: left as they are
    ZcTodoManager todos;
    QCOMPARE(notes.loadEntries(), 1);
    QCOMPARE(todos.loadTodos(QDate(2024, 1, 2)), 1);
}

void TestManagers::noteSaveAndLoad()
{
    ZcNote fresh;
    // A new note has parent -1 and the current date-time, checked to within five seconds.
    QCOMPARE(fresh.parentId(), -1);
    QVERIFY(qAbs(fresh.dateTime().secsTo(QDateTime::currentDateTime())) < 5);
    QVERIFY(!fresh.pinToDesktop());
    QVERIFY(!fresh.isDiaryEntry());

    fresh.setDateTime(QDateTime()); // empty date-time and empty texts save too
    QVERIFY(fresh.save());
    const int emptyPk = fresh.pk().toInt();
    QVERIFY(fresh.save()); // a second save updates the same row
    QCOMPARE(fresh.pk().toInt(), emptyPk);
    QCOMPARE(QDjangoQuerySet<ZcNote>().count(), 1);

    const QDateTime when(QDate(2024, 2, 29), QTime(23, 59, 58, 7));
    ZcNote full;
    full.setTitle("Title");
    full.setDateTime(when);
    full.setText("<p>html</p>");
    full.setExcerpt("html");
    full.setTags("a b");
    full.setPinToDesktop(true);
    full.setIsDiaryEntry(true);
    QVERIFY(full.save());
    // The test expects the next key, emptyPk + 1.
    QCOMPARE(full.pk().toInt(), emptyPk + 1);

    QSqlQuery raw(QSqlDatabase::database());
    // Raw SQL shows how the first note was stored: the invalid date-time became NULL, so IS NULL
    // gives 1, and the parent -1 was written as -1.
    QVERIFY(raw.exec("SELECT dateTime IS NULL, parent FROM zcnote ORDER BY id"));
    QVERIFY(raw.next());
    QCOMPARE(raw.value(0).toInt(), 1);
    QCOMPARE(raw.value(1).toInt(), -1);

    ZcNote loaded;
    // Both loads fill the same object; the second overwrites the first, so the checks below cover
    // the full note.
    QVERIFY(QDjangoQuerySet<ZcNote>().get(QDjangoWhere("pk", QDjangoWhere::Equals, emptyPk), &loaded));
    QVERIFY(QDjangoQuerySet<ZcNote>().get(QDjangoWhere("pk", QDjangoWhere::Equals, emptyPk + 1), &loaded));
    QCOMPARE(loaded.title(), QString("Title"));
    // 23:59:58.007 on a leap day comes back equal, milliseconds included.
    QCOMPARE(loaded.dateTime(), when);
    QCOMPARE(loaded.text(), QString("<p>html</p>"));
    QCOMPARE(loaded.excerpt(), QString("html"));
    QCOMPARE(loaded.tags(), QString("a b"));
    QVERIFY(loaded.pinToDesktop());
    QVERIFY(loaded.isDiaryEntry());
}

void TestManagers::imagesData()
{
    ZcNote note;
    // A note without images streams as a qint32 count of zero: four zero bytes.
    QCOMPARE(note.imagesData(), QByteArray(4, '\0'));

    QByteArray data;
    {
        QDataStream out(&data, QIODevice::WriteOnly);
        // The images stream is a qint32 count followed by name and bytes pairs at stream version
        // Qt_4_6; here the pairs are written in descending name order.
        out.setVersion(QDataStream::Qt_4_6);
        out << qint32(2) << QString("b") << QByteArray("png-b") << QString("a") << QByteArray("png-a");
    }
    note.setImagesData(data);
    QVERIFY(note.save());

    ZcNote loaded;
    QVERIFY(QDjangoQuerySet<ZcNote>().get(QDjangoWhere("pk", QDjangoWhere::Equals, note.pk()), &loaded));
    QByteArray ascending;
    {
        QDataStream out(&ascending, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_4_6);
        out << qint32(2) << QString("a") << QByteArray("png-a") << QString("b") << QByteArray("png-b");
    }
    // After a save and a load the pairs come back in ascending name order, so the stream is
    // rebuilt from images sorted by name, not copied as given.
    QCOMPARE(loaded.imagesData(), ascending);

    // A truncated stream keeps the images read before the damage.
    ZcNote damaged;
    // Cutting the last three bytes damages the data of the last pair, "b"; only "a" survives, and
    // the count written out becomes 1.
    damaged.setImagesData(ascending.left(ascending.size() - 3));
    QByteArray first;
    {
        QDataStream out(&first, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_4_6);
        out << qint32(1) << QString("a") << QByteArray("png-a");
    }
    QCOMPARE(damaged.imagesData(), first);
}

void TestManagers::tagsList_data()
{
    QTest::addColumn<QString>("tags");
    QTest::addColumn<QStringList>("list");
    // Commas, semicolons, colons, spaces, tabs and line breaks all separate tags; empty pieces are
    // dropped, while repeats and case are kept in input order.
    QTest::newRow("separators") << "work, home;ideas" << QStringList({"work", "home", "ideas"});
    QTest::newRow("empty pieces") << "a,,b" << QStringList({"a", "b"});
    QTest::newRow("repeats and case kept") << "x Work x\twork" << QStringList({"x", "Work", "x", "work"});
    QTest::newRow("colon, line break") << " a:b\n c " << QStringList({"a", "b", "c"});
    QTest::newRow("separators only") << "  ;  " << QStringList();
}

void TestManagers::tagsList()
{
    QFETCH(QString, tags);
    QFETCH(QStringList, list);
    ZcNote note;
    note.setTags(tags);
    QCOMPARE(note.tagsList(), list);
}

void TestManagers::loadEntries()
{
    const int work = storeNote("work note", "work,home", false);
    const int diary = storeNote("diary", "home; Work", true);
    const int bare = storeNote("bare", "  ;  ", false);

    ZcNoteManager notes;
    // Three rows: two notes and one diary entry. SearchResults stays empty until a search is made,
    // and the unknown list id 5 counts 0.
    QCOMPARE(notes.loadEntries(), 3);
    QCOMPARE(notes.entryCount(ZcNoteManager::AllEntries), 3);
    QCOMPARE(notes.entryCount(ZcNoteManager::NoteEntries), 2);
    QCOMPARE(notes.entryCount(ZcNoteManager::DiaryEntries), 1);
    QCOMPARE(notes.entryCount(ZcNoteManager::SearchResults), 0);
    QCOMPARE(notes.entryCount(5), 0);

    // Ascending key order.
    QCOMPARE(notes.entryAt(0, ZcNoteManager::AllEntries)->pk, work);
    QCOMPARE(notes.entryAt(2, ZcNoteManager::AllEntries)->pk, bare);
    // Indexes past either end return null rather than failing.
    QVERIFY(!notes.entryAt(3, ZcNoteManager::AllEntries));
    QVERIFY(!notes.entryAt(-1, ZcNoteManager::AllEntries));
    const ZsNoteEntry* entry = notes.entryAt(0, ZcNoteManager::DiaryEntries);
    QCOMPARE(entry->pk, diary);
    QCOMPARE(entry->title, QString("diary"));
    QCOMPARE(entry->tags, QStringList({"home", "Work"}));
    QVERIFY(entry->isDiaryEntry);

    // "Work" and "work" are two tags; "home" is shared by a note and a diary entry.
    QCOMPARE(notes.tagCount(ZcNoteManager::AllTags), 3);
    // Tags are sorted by code point, so "Work" comes before "home" and "work", which gives "home"
    // index 1.
    QCOMPARE(notes.tagAt(0, ZcNoteManager::AllTags)->name, QString("Work"));
    const ZsNoteTag* home = notes.tagAt(1, ZcNoteManager::AllTags);
    QCOMPARE(home->name, QString("home"));
    QCOMPARE(home->entryPks, QSet<int>({work, diary}));
    QCOMPARE(notes.tagCount(ZcNoteManager::NoteTags), 2);
    QCOMPARE(notes.tagCount(ZcNoteManager::DiaryTags), 2);
    // The per-kind lists hold the same tag objects as AllTags: among note tags (home, work) home
    // is at index 0, and among diary tags (Work, home) at index 1.
    QCOMPARE(notes.tagAt(0, ZcNoteManager::NoteTags), home);
    QCOMPARE(notes.tagAt(1, ZcNoteManager::DiaryTags), home);
    // An unknown tag list id gives null.
    QVERIFY(!notes.tagAt(0, 4));

    // Loading again starts from the stored rows, not on top of the old maps.
    QCOMPARE(notes.loadEntries(), 3);
    QCOMPARE(notes.entryCount(ZcNoteManager::AllEntries), 3);
    // home still has exactly two entry keys after the reload, not four, so the tag map was rebuilt
    // rather than added to.
    QCOMPARE(notes.tagAt(1, ZcNoteManager::AllTags)->entryPks.size(), 2);
}

void TestManagers::todoDefaults()
{
    const ZcTodo todo;
    QCOMPARE(todo.parentId(), -1);
    QCOMPARE(todo.date(), QDate::currentDate());
    // The default text is "To do...", priority 2, executor -1, no completion and no completion
    // time.
    QCOMPARE(todo.text(), QString("To do..."));
    QVERIFY(!todo.comments().isNull());
    QVERIFY(todo.comments().isEmpty());
    QVERIFY(!todo.isCompleted());
    QVERIFY(todo.completeTime().isNull());
    QCOMPARE(todo.priority(), 2);
    QCOMPARE(todo.executor(), -1);

    // The date-and-text constructor keeps the other defaults.
    const ZcTodo other(QDate(2020, 2, 29), "text");
    QCOMPARE(other.date(), QDate(2020, 2, 29));
    QCOMPARE(other.text(), QString("text"));
    QCOMPARE(other.priority(), 2);
    QCOMPARE(other.executor(), -1);
}

void TestManagers::todoSaveAndLoad()
{
    ZcTodo open(QDate(2024, 6, 1), "open");
    QVERIFY(open.save()); // no completion time yet
    ZcTodo done(QDate(2024, 6, 1), "done");
    done.setCompleted(true);
    done.setCompleteTime(QTime(17, 45, 12, 345));
    done.setComments("ok");
    done.setPriority(3);
    QVERIFY(done.save());

    QSqlQuery raw(QSqlDatabase::database());
    QVERIFY(raw.exec("SELECT parent, executor, comments IS NULL, completeTime IS NULL FROM zctodo ORDER BY id"));
    QVERIFY(raw.next());
    QCOMPARE(raw.value(0).toInt(), -1);
    QCOMPARE(raw.value(1).toInt(), -1);
    QCOMPARE(raw.value(2).toInt(), 0); // an empty comment, not a missing one
    QCOMPARE(raw.value(3).toInt(), 1);

    ZcTodoManager todos;
    QCOMPARE(todos.loadTodos(QDate(2024, 6, 1)), 2);
    const ZcTodo* first = todos.todoAt(0);
    const ZcTodo* second = todos.todoAt(1);
    QVERIFY(first && second);
    if (first->text() != "open")
        std::swap(first, second);
    QVERIFY(first->completeTime().isNull());
    QVERIFY(!first->isCompleted());
    QCOMPARE(first->executor(), -1);
    QCOMPARE(second->text(), QString("done"));
    QVERIFY(second->isCompleted());
    // The completion time comes back to the millisecond.
    QCOMPARE(second->completeTime(), QTime(17, 45, 12, 345));
    QCOMPARE(second->comments(), QString("ok"));
    QCOMPARE(second->priority(), 3);
}

void TestManagers::loadTodosByDate()
{
    const QDate day(2024, 3, 30);
    for (const QDate& date : {day, day.addDays(1), day, day.addDays(-1)})
        QVERIFY(ZcTodo(date, date.toString(Qt::ISODate)).save());

    ZcTodoManager todos;
    // Before any load the manager has no date and an empty list.
    QVERIFY(todos.date().isNull());
    QCOMPARE(todos.todoCount(), 0);

    QCOMPARE(todos.loadTodos(day), 2);
    QCOMPARE(todos.date(), day);
    QCOMPARE(todos.todoCount(), 2);
    QCOMPARE(todos.todoAt(0)->date(), day);
    QCOMPARE(todos.todoAt(1)->date(), day);
    QVERIFY(!todos.todoAt(-1));
    QVERIFY(!todos.todoAt(2));

    // Each load replaces the list with the rows of the date asked for.
    QCOMPARE(todos.loadTodos(day.addDays(1)), 1);
    QCOMPARE(todos.todoAt(0)->date(), day.addDays(1));

    // A date with no rows still becomes the current date and leaves the list empty.
    QCOMPARE(todos.loadTodos(day.addDays(5)), 0);
    QCOMPARE(todos.date(), day.addDays(5));
    QCOMPARE(todos.todoCount(), 0);
}

void TestManagers::loadGadgetsWithoutFile()
{
    ZcGadgetManager gadgets;
    // With no file the load makes nothing, and isLoading is false again afterwards.
    QCOMPARE(gadgets.loadGadgets(), 0);
    QVERIFY(!gadgets.isLoading());

    // Creates the data folder so the junk file can be written into it.
    QVERIFY(ZcDataFolder::create());
    QFile junk(ZcDataFolder::gadgetsFile());
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write("not a gadgets file");
    junk.close();
    // A file that is not a valid gadgets file also gives 0 and leaves isLoading false, so a failed
    // read does not leave the manager marked as loading.
    QCOMPARE(gadgets.loadGadgets(), 0);
    QVERIFY(!gadgets.isLoading());
}

QTEST_MAIN(TestManagers)
#include "tst_managers.moc"
