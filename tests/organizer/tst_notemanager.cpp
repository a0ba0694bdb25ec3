/*
 * Tests ZcNoteManager beyond plain loading: tag bookkeeping shared by notes and diary entries,
 * search, excerpts, the images stream, and adding, editing and removing through the static editor
 * and removal-question hooks. It also covers edits made while the disk is full, a load stopped on
 * request, and renaming a pinned note whose sticky note lives in the ZcGadgetManager singleton.
 * Each test installs the hooks as lambdas that capture its own locals, and cleanup resets them to
 * defaults afterwards. makeTitled, registered as the creator for the note gadget type, builds a
 * TitledGadget in place of a window and keeps it in s_gadgets, which owns both the gadget and its
 * block.
 */
#include "zcdatafolder.h"
#include "zcgadgetmanager.h"
#include "zcnote.h"
#include "zcnotemanager.h"
#include "zsnoteentry.h"
#include "zsnotetag.h"
#include "zcsharedmemory.h"
#include "zcxmlserializer.h"
#include "zigadget.h"
#include "refusedruntime.h"
#include "smalldisk.h"
#include "testsupport.h"
#include "storedgadgets.h"

#include <QDjango.h>
#include <QDjangoQuerySet.h>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QScopeGuard>
#include <QtCrypto>
#include <QtTest>

#include <memory>

namespace {

// Returns the saved note's primary key, or -1 if save fails; text defaults to empty.
int storeNote(const QString& title, const QString& tags, bool diary, const QString& text = QString())
{
    ZcNote note;
    note.setTitle(title);
    note.setTags(tags);
    note.setText(text);
    note.setIsDiaryEntry(diary);
    return note.save() ? note.pk().toInt() : -1;
}

// Titles of one list, sorted, so comparisons do not depend on list order.
QStringList titles(const ZcNoteManager& notes, int list)
{
    QStringList result;
    for (int i = 0; i < notes.entryCount(list); ++i)
        result << notes.entryAt(i, list)->title;
    result.sort();
    return result;
}

// Keeps the list's own order, unlike titles, because tag order is part of what the tests check.
QStringList tagNames(const ZcNoteManager& notes, int list)
{
    QStringList result;
    for (int i = 0; i < notes.tagCount(list); ++i)
        result << notes.tagAt(i, list)->name;
    return result;
}

// A sticky note without a window: it stores its title in its section, as a
// window does, and reads it back from there.
class TitledGadget : public ZiGadget
{
public:
    // Uses the note manager's gadget type, so this gadget's full key and its registered creator
    // match those of the sticky notes the note manager asks for.
    QString type() const override { return ZcNoteManager::gadgetType(); }
    QVariant data() const override { return m_data; }
    void setData(const QVariant& data) override { m_data = data; }
    const QString& title() const override { return m_title; }
    void setTitle(const QString& title) override { m_title = title; }
    void fadeOutAndClose() override {}
    // The manager writes the group's Title itself, and this writes a second Title inside the
    // section; storedGadgetTitles reads both, so a rename must reach each of them.
    bool serialize(ZcXmlSerializer* serializer) override
    {
        serializer->beginSection(QStringLiteral("Gadget"));
        serializer->setValue(QStringLiteral("Title"), m_title);
        return true;
    }
    bool deserialize(ZcXmlSerializer* serializer) override
    {
        serializer->beginSection(QStringLiteral("Gadget"));
        m_title = serializer->value(QStringLiteral("Title")).toString();
        return true;
    }

    QVariant m_data;
    QString m_title;
    // Owns the block handed to the creator; clearing s_gadgets frees it, but the segment itself is
    // removed explicitly in the tests.
    std::unique_ptr<ZcSharedMemory> block;
};

// Owns every TitledGadget made. The manager only holds raw pointers, so the manager must forget
// each gadget before this vector is cleared.
std::vector<std::unique_ptr<TitledGadget>> s_gadgets;

// Never refuses a creation, and takes ownership of the block passed in.
ZiGadget* makeTitled(const QString& title, const QVariant& data, ZcSharedMemory* block)
{
    s_gadgets.emplace_back(new TitledGadget);
    s_gadgets.back()->setTitle(title);
    s_gadgets.back()->setData(data);
    s_gadgets.back()->block.reset(block);
    return s_gadgets.back().get();
}

}

class TestNoteManager : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void tagsSharedBetweenKinds();
    void search_data();
    void search();
    void searchKindsZeroSkipsQuery();
    void excerpt_data();
    void excerpt();
    void imagesStream();
    void addEditRemoveThroughHooks();
    void askedForAgainWhileOpen_data();
    void askedForAgainWhileOpen();
    void indexOfGivesZeroWhenMissing();
    void listedValuesMatchTheStoredNote();
    void changesWaitForAFullDisk();
    void readStopsWhenAsked();
    void renamedNoteRenamesItsStickyNote_data();
    void renamedNoteRenamesItsStickyNote();

private:
    QCA::Initializer m_crypto;
};

void TestNoteManager::initTestCase()
{
    QVERIFY(TestSupport::openDatabase(QStringLiteral("notes.data")));
    // Creates the singleton once, after the database is open.
    ZcNoteManager::instance();
}

void TestNoteManager::init()
{
    // Every test starts with an empty note table.
    QDjangoQuerySet<ZcNote>().remove();
}

void TestNoteManager::cleanup()
{
    // Both hooks are reset to default values, because the lambdas installed by the tests capture
    // locals by reference and must not outlive their test.
    ZcNoteManager::setNoteEditor(ZcNoteManager::NoteEditor());
    ZcNoteManager::setRemovalQuestion(ZcNoteManager::RemovalQuestion());
}

void TestNoteManager::tagsSharedBetweenKinds()
{
    const int note = storeNote("n", "x, work, Work;work", false);
    const int diary = storeNote("d", "x", true);
    ZcNoteManager notes;
    QCOMPARE(notes.loadEntries(), 2);
    // The entry keeps the raw split, duplicates included, while the tag lists hold each distinct
    // name once.
    QCOMPARE(notes.entryAt(0, ZcNoteManager::NoteEntries)->tags, QStringList({"x", "work", "Work", "work"}));
    // Sorted by code point: "Work" comes before "work", and "work" before "x".
    QCOMPARE(tagNames(notes, ZcNoteManager::AllTags), QStringList({"Work", "work", "x"}));
    // "work" is carried only by the note, although it appears twice in the note's tags.
    QCOMPARE(notes.tagAt(1, ZcNoteManager::AllTags)->entryPks, QSet<int>({note}));
    const ZsNoteTag* x = notes.tagAt(2, ZcNoteManager::AllTags);
    QCOMPARE(x->entryPks, QSet<int>({note, diary}));
    // indexOfTag searches within the list it is given, and the object found there is the same one
    // as in AllTags.
    QCOMPARE(notes.tagAt(notes.indexOfTag("x", ZcNoteManager::DiaryTags), ZcNoteManager::DiaryTags), x);

    // The note drops "x": the diary entry still carries it, so the name stays
    // in the notes' tag list; the last carrier dropping a tag removes it everywhere.
    ZcNote* stored = notes.noteByPk(note);
    // noteByPk returns a new object owned by the caller, which is why it is deleted after use.
    stored->setTags("work");
    // fillEntry refreshes the listed entry from the changed record and updates tag membership: x
    // loses the note's key, and "Work" loses its last carrier.
    notes.fillEntry(notes.entryAt(0, ZcNoteManager::NoteEntries), stored);
    delete stored;
    QCOMPARE(x->entryPks, QSet<int>({diary}));
    QCOMPARE(tagNames(notes, ZcNoteManager::NoteTags), QStringList({"work", "x"}));
    // "Work" has gone from every list, while x stays because the diary entry still carries it.
    QCOMPARE(tagNames(notes, ZcNoteManager::AllTags), QStringList({"work", "x"}));
}

void TestNoteManager::search_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("tags");
    QTest::addColumn<int>("kinds");
    QTest::addColumn<QStringList>("found");

    // kinds selects what is searched: 1 for notes, 2 for diary entries, 3 for both. found is
    // compared with the sorted titles of the results.
    QTest::newRow("everything") << "" << QStringList() << 3
                                << QStringList({"100% sure", "Party plan", "a_b", "diary Note", "it's"});
    // Words are split on whitespace, and an entry matches if any word occurs in its title, text or
    // tags: "NOTE" finds "diary Note" and "cake" finds the text of "Party plan".
    QTest::newRow("words over title, text, tags; ASCII case ignored")
        << "  NOTE   cake " << QStringList() << 3 << QStringList({"Party plan", "diary Note"});
    // The stored text is searched markup and all, so a tag name inside the HTML matches.
    QTest::newRow("word in markup only") << "span" << QStringList() << 3 << QStringList({"Party plan"});
    // Tags match as substrings of stored tags, so "art" finds "party".
    QTest::newRow("tag inside another tag") << "" << QStringList({"art"}) << 3 << QStringList({"Party plan"});
    QTest::newRow("tags together") << "" << QStringList({"art", "home"}) << 3
                                   << QStringList({"Party plan", "diary Note"});
    // Words and tags must both match: "plan" alone finds "Party plan", but that note lacks "home".
    QTest::newRow("words and tags") << "plan note" << QStringList({"home"}) << 3 << QStringList({"diary Note"});
    QTest::newRow("notes only") << "" << QStringList({"art", "home"}) << 1 << QStringList({"Party plan"});
    QTest::newRow("diary only") << "" << QStringList({"art", "home"}) << 2 << QStringList({"diary Note"});
    // "%", "_" and "'" are searched for as ordinary characters, so each finds only the title that
    // contains it.
    QTest::newRow("percent is literal") << "%" << QStringList() << 3 << QStringList({"100% sure"});
    QTest::newRow("underscore is literal") << "_" << QStringList() << 3 << QStringList({"a_b"});
    QTest::newRow("quote is literal") << "'" << QStringList() << 3 << QStringList({"it's"});
    // None of these words occurs in any note, so nothing is found.
    QTest::newRow("quote can't end the value") << "x' OR '1'='1" << QStringList() << 3 << QStringList();
}

void TestNoteManager::search()
{
    QFETCH(QString, text);
    QFETCH(QStringList, tags);
    QFETCH(int, kinds);
    QFETCH(QStringList, found);
    storeNote("Party plan", "party", false, "<span>cake</span>");
    storeNote("diary Note", "home", true);
    storeNote("100% sure", "", false);
    storeNote("a_b", "", false);
    storeNote("it's", "", false);

    ZcNoteManager notes;
    notes.loadEntries();
    QList<const ZcNote*> changed;
    connect(&notes, &ZcNoteManager::entriesMapChanged, this, [&](const ZcNote* note) { changed << note; });
    QCOMPARE(notes.searchEntries(text, tags, kinds), found.size());
    QCOMPARE(titles(notes, ZcNoteManager::SearchResults), found);
    // A search emits entriesMapChanged once, with null, to say the search list was replaced.
    QCOMPARE(changed, QList<const ZcNote*>({nullptr}));
    // The lists themselves are left alone.
    QCOMPARE(notes.entryCount(ZcNoteManager::AllEntries), 5);
}

void TestNoteManager::searchKindsZeroSkipsQuery()
{
    storeNote("a", "", false);
    ZcNoteManager notes;
    // Without a load first, a search still finds the stored row, so searching reads from the
    // database.
    QCOMPARE(notes.searchEntries("", {}, 3), 1);
    int changed = 0;
    connect(&notes, &ZcNoteManager::entriesMapChanged, this, [&] { ++changed; });
    // kinds 0 finds nothing but still clears the earlier one-row result and emits the change once.
    QCOMPARE(notes.searchEntries("a", {}, 0), 0);
    QCOMPARE(notes.entryCount(ZcNoteManager::SearchResults), 0);
    QCOMPARE(changed, 1);
}

void TestNoteManager::excerpt_data()
{
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("excerpt");
    // Up to 120 characters are kept as they are; longer text is cut to 120 characters and "..." is
    // appended, so 121 characters become 123, and an empty input stays empty.
    QTest::newRow("120") << QString(120, 'a') << QString(120, 'a');
    QTest::newRow("121") << QString(121, 'a') << QString(120, 'a') + "...";
    QTest::newRow("empty") << QString() << QString();
}

void TestNoteManager::excerpt()
{
    QFETCH(QString, plain);
    QFETCH(QString, excerpt);
    QCOMPARE(ZcNote::excerptOf(plain), excerpt);
}

void TestNoteManager::imagesStream()
{
    ZcNote note;
    // An image-free note streams a zero count.
    QCOMPARE(note.imagesData(), QByteArray::fromHex("00000000"));

    QImage red(4, 3, QImage::Format_ARGB32);
    red.fill(Qt::red);
    QImage blue(2, 2, QImage::Format_ARGB32);
    blue.fill(Qt::blue);
    const QString redKey = note.addImage(red);
    // Adding the same image again returns the same key and stores nothing new, since two images
    // remain after blue is added; keys are 32 lowercase hex digits.
    QCOMPARE(note.addImage(red), redKey);
    QVERIFY(QRegularExpression("^[0-9a-f]{32}$").match(redKey).hasMatch());
    const QString blueKey = note.addImage(blue);
    QCOMPARE(note.images().size(), 2);

    // Pairs in ascending key order, read back to the same bytes.
    const QByteArray stored = note.imagesData();
    QDataStream in(stored);
    in.setVersion(QDataStream::Qt_4_6);
    qint32 count = 0;
    QString first, second;
    QByteArray png;
    in >> count >> first >> png >> second;
    // Two pairs in ascending key order, and feeding the stream back into another note reproduces
    // the same bytes.
    QCOMPARE(count, 2);
    QVERIFY(first < second);
    QCOMPARE(QSet<QString>({first, second}), QSet<QString>({redKey, blueKey}));
    ZcNote copy;
    copy.setImagesData(stored);
    QCOMPARE(copy.imagesData(), stored);

    // A count larger than the pairs stops at the end of the data.
    QByteArray inflated = stored;
    // The count is the first four bytes, big-endian, so setting its first byte makes it huge;
    // reading stops at the end of the data and keeps both images.
    inflated[0] = char(0x7f);
    ZcNote damaged;
    damaged.setImagesData(inflated);
    QCOMPARE(damaged.images().size(), 2);
    // Empty data leaves the images already held in place.
    damaged.setImagesData(QByteArray());
    QCOMPARE(damaged.images().size(), 2);
    // removeImage returns how many images it removed: 1 the first time, 0 the second.
    QCOMPARE(damaged.removeImage(redKey), 1);
    QCOMPARE(damaged.removeImage(redKey), 0);
}

void TestNoteManager::addEditRemoveThroughHooks()
{
    ZcNoteManager notes;
    int changed = 0;
    connect(&notes, &ZcNoteManager::entriesMapChanged, this, [&] { ++changed; });

    // A refused editor changes nothing.
    ZcNoteManager::setNoteEditor([](ZcNote*, bool, QWidget*) { return nullptr; });
    // Key -1 asks for a new entry, and the third argument is the diary flag passed to the editor;
    // an editor returning null adds nothing.
    QVERIFY(!notes.editEntry(-1, nullptr, true));
    QCOMPARE(notes.entryCount(ZcNoteManager::AllEntries), 0);

    bool askedDiary = false;
    // Given null, this editor makes the note itself, then appends "x" to the title and sets two
    // tags.
    ZcNoteManager::setNoteEditor([&](ZcNote* note, bool diary, QWidget*) {
        askedDiary = diary;
        if (!note) {
            note = new ZcNote;
            note->setIsDiaryEntry(diary);
        }
        note->setTitle(note->title() + "x");
        note->setTags("t1 t2");
        return note;
    });
    // A new diary entry titled "x", with one change emitted.
    QVERIFY(notes.editEntry(-1, nullptr, true));
    QVERIFY(askedDiary);
    QCOMPARE(notes.entryCount(ZcNoteManager::DiaryEntries), 1);
    const ZsNoteEntry* entry = notes.entryAt(0, ZcNoteManager::AllEntries);
    const int pk = entry->pk;
    QCOMPARE(entry->title, QString("x"));
    QCOMPARE(changed, 1);

    // An edit keeps the record's kind and refiles the same entry object.
    QVERIFY(notes.editEntry(pk, nullptr, false));
    // For an existing record the editor is told the record's own kind, true here, not the false
    // passed to editEntry.
    QVERIFY(askedDiary);
    // The same entry object is refiled and now carries the new title "xx".
    QCOMPARE(notes.entryAt(0, ZcNoteManager::DiaryEntries), entry);
    QCOMPARE(entry->title, QString("xx"));
    QCOMPARE(tagNames(notes, ZcNoteManager::DiaryTags), QStringList({"t1", "t2"}));

    // Removal asks first, with the stored record.
    QString askedTitle;
    ZcNoteManager::setRemovalQuestion([&](const ZcNote* note, bool, QWidget*) {
        askedTitle = note->title();
        return false;
    });
    // The question answered no, so nothing is removed; it was asked with the stored record, titled
    // "xx".
    QVERIFY(!notes.removeEntry(pk, nullptr));
    QCOMPARE(askedTitle, QString("xx"));
    // An unknown key is refused.
    QVERIFY(!notes.removeEntry(pk + 100, nullptr));
    ZcNoteManager::setRemovalQuestion([](const ZcNote*, bool, QWidget*) { return true; });
    // After a yes, the entry, its tags in every list and its database row are gone, and noteByPk
    // returns null.
    QVERIFY(notes.removeEntry(pk, nullptr));
    QCOMPARE(notes.entryCount(ZcNoteManager::AllEntries), 0);
    QCOMPARE(notes.tagCount(ZcNoteManager::AllTags), 0);
    QCOMPARE(notes.tagCount(ZcNoteManager::DiaryTags), 0);
    QCOMPARE(QDjangoQuerySet<ZcNote>().count(), 0);
    QVERIFY(!notes.noteByPk(pk));
}

void TestNoteManager::askedForAgainWhileOpen_data()
{
    QTest::addColumn<bool>("diary");
    QTest::newRow("note") << false;
    QTest::newRow("diary entry") << true;
}

// With its editor open (the notes page), the note is asked for again (its
// sticky note's gear): the user gives it a new title in the editor that shows
// and accepts it, then accepts the first one as it is. The new title stays.
void TestNoteManager::askedForAgainWhileOpen()
{
    QFETCH(bool, diary);
    const int pk = storeNote("NoteL", "", diary);
    ZcNoteManager notes;
    notes.loadEntries();
    QList<int> wanted;
    connect(&notes, &ZcNoteManager::editorWanted, this, [&](int key) { wanted << key; });
    int editors = 0;
    bool secondAccepted = false;
    // The first call is the editor already open. It asks for the same note again, and the manager
    // is expected to emit editorWanted for the key and return false instead of opening a second
    // editor. The open editor then takes the new title.
    ZcNoteManager::setNoteEditor([&](ZcNote* note, bool, QWidget*) {
        // Reached only when the note is opened again after the first editor has closed.
        if (++editors > 1) {
            note->setTitle("NoteB");
            return note;
        }
        secondAccepted = notes.editEntry(pk, nullptr, false);
        // Called forward, this editor is the one the user types into.
        if (wanted.contains(pk))
            note->setTitle("NoteB");
        return note;
    });
    QVERIFY(notes.editEntry(pk, nullptr, false));
    QCOMPARE(std::unique_ptr<ZcNote>(notes.noteByPk(pk))->title(), QString("NoteB"));
    QCOMPARE(notes.entryAt(0, ZcNoteManager::AllEntries)->title, QString("NoteB"));
    // The request made while the editor was open never reached the editor hook.
    QCOMPARE(editors, 1);
    QVERIFY(!secondAccepted);
    QCOMPARE(wanted, QList<int>({pk}));

    // Closed, the note opens again.
    QVERIFY(notes.editEntry(pk, nullptr, false));
    // With the first editor closed, the hook runs again.
    QCOMPARE(editors, 2);
}

void TestNoteManager::indexOfGivesZeroWhenMissing()
{
    storeNote("a", "b c", false);
    storeNote("d", "", false);
    ZcNoteManager notes;
    notes.loadEntries();
    const ZsNoteEntry* second = notes.entryAt(1, ZcNoteManager::AllEntries);
    // The entry is not in DiaryEntries, yet its index there is 0, the same as for a first item;
    // callers cannot tell absent from first by the index.
    QCOMPARE(notes.indexOfEntry(second, ZcNoteManager::AllEntries), 1);
    QCOMPARE(notes.indexOfEntry(second, ZcNoteManager::DiaryEntries), 0);
    QCOMPARE(notes.indexOfTag("c", ZcNoteManager::AllTags), 1);
    // Tags are b and c, so c is at 1, and the missing "zz" also gives 0.
    QCOMPARE(notes.indexOfTag("zz", ZcNoteManager::AllTags), 0);
}

void TestNoteManager::listedValuesMatchTheStoredNote()
{
    // The list reads its columns alone; the pictures are read when the note is.
    ZcNote pictured;
    pictured.setTitle("pictured");
    pictured.setDateTime(QDateTime(QDate(2026, 3, 5), QTime(13, 5, 9)));
    pictured.setText("<p>body</p>");
    pictured.setExcerpt("body");
    pictured.setTags("a;b");
    pictured.setPinToDesktop(true);
    pictured.setIsDiaryEntry(true);
    QImage red(4, 4, QImage::Format_RGB32);
    red.fill(Qt::red);
    // The image is stored with the note but is not part of the listed entry; only the loaded
    // record shows it.
    pictured.addImage(red);
    QVERIFY(pictured.save());
    storeNote("plain", "", false);

    ZcNoteManager notes;
    int changed = 0;
    connect(&notes, &ZcNoteManager::entriesMapChanged, this, [&] { ++changed; });
    QCOMPARE(notes.loadEntries(), 2);
    // One change signal per load, however many rows are read.
    QCOMPARE(changed, 1);
    const ZsNoteEntry* entry = notes.entryAt(0, ZcNoteManager::AllEntries);
    const std::unique_ptr<ZcNote> stored(notes.noteByPk(entry->pk));
    QCOMPARE(entry->title, stored->title());
    QCOMPARE(entry->dateTime, stored->dateTime());
    QCOMPARE(entry->excerpt, stored->excerpt());
    QCOMPARE(entry->tags, QStringList({"a", "b"}));
    QVERIFY(entry->pinToDesktop);
    QVERIFY(entry->isDiaryEntry);
    QCOMPARE(stored->images().size(), 1);
    QCOMPARE(notes.entryAt(0, ZcNoteManager::NoteEntries)->title, QString("plain"));
    // "plain" is the only note-kind entry, so index 1 is null.
    QCOMPARE(notes.entryAt(1, ZcNoteManager::NoteEntries), nullptr);

    // Rows read once are read again after a change.
    ZcNoteManager::setNoteEditor([](ZcNote* note, bool, QWidget*) {
        if (!note)
            note = new ZcNote;
        note->setTitle("added");
        return note;
    });
    // The added note is appended: index 1 among notes and 2 among all entries, while the earlier
    // entry object keeps its place and identity.
    QVERIFY(notes.editEntry(-1, nullptr, false));
    QCOMPARE(notes.entryCount(ZcNoteManager::NoteEntries), 2);
    const ZsNoteEntry* added = notes.entryAt(1, ZcNoteManager::NoteEntries);
    QCOMPARE(added->title, QString("added"));
    QCOMPARE(notes.indexOfEntry(added, ZcNoteManager::AllEntries), 2);
    QCOMPARE(notes.entryAt(0, ZcNoteManager::AllEntries), entry);
}

// On a full disk a new note and an edit are kept, not listed, and written with
// the next note once there is room; a second edit (also one given up) starts
// from the kept change, not from the stored row.
void TestNoteManager::changesWaitForAFullDisk()
{
    SKIP_WITHOUT_SMALL_DISK();
    const QString disk = QDir::homePath() + "/disk";
    const SmallDisk::Scope mounted(disk);
    QVERIFY(SmallDisk::mount(disk, 1024 * 1024));
    // The notes database is reopened on the small disk; the guard below reopens the original one
    // on every exit.
    QVERIFY(TestSupport::openDatabase("disk/notes.data"));
    const auto back = qScopeGuard([] { TestSupport::openDatabase(QStringLiteral("notes.data")); });
    ZcNoteManager notes;
    bool accept = true;
    QStringList seen;
    ZcNoteManager::setNoteEditor([&](ZcNote* note, bool, QWidget*) -> ZcNote* {
        seen << (note ? note->title() : QString());
        if (!accept)
            return nullptr;
        if (!note)
            note = new ZcNote;
        note->setTitle(note->title() + "x");
        return note;
    });
    // The first note, "x", is written while there is room, and its key is used for the edits that
    // follow.
    QVERIFY(notes.editEntry(-1, nullptr, false));
    const int pk = notes.entryAt(0, ZcNoteManager::AllEntries)->pk;
    QVERIFY(SmallDisk::fill(disk));

    // The edit sees "x" and makes "xx", which is kept and not written.
    QVERIFY(notes.editEntry(pk, nullptr, false));
    // A new note, seen as empty, becomes "x"; it is kept but not listed.
    QVERIFY(notes.editEntry(-1, nullptr, false));
    accept = false;
    // The refused edit is shown "xx", the kept change, and it returns false.
    QVERIFY(!notes.editEntry(pk, nullptr, false));
    accept = true;
    // Shown "xx" again, since the refused edit changed nothing; it makes "xxx", which is kept.
    QVERIFY(notes.editEntry(pk, nullptr, false));
    QCOMPARE(seen, QStringList({"", "x", "", "xx", "xx"}));
    QCOMPARE(titles(notes, ZcNoteManager::AllEntries), QStringList({"x"}));
    // Until there is room, the list and the stored row still show only "x".
    QCOMPARE(std::unique_ptr<ZcNote>(notes.noteByPk(pk))->title(), QString("x"));

    QVERIFY(SmallDisk::release(disk));
    // With room again, this new note is written together with the kept ones: the earlier new "x"
    // and pk's "xxx".
    QVERIFY(notes.editEntry(-1, nullptr, false));
    QCOMPARE(titles(notes, ZcNoteManager::AllEntries), QStringList({"x", "x", "xxx"}));
    QCOMPARE(std::unique_ptr<ZcNote>(notes.noteByPk(pk))->title(), QString("xxx"));
    QCOMPARE(QDjangoQuerySet<ZcNote>().count(), 3);
}

// A request to stop ends the read within a few hundred rows; the rows stay
// stored, and a later read lists them all.
void TestNoteManager::readStopsWhenAsked()
{
    const int stored = 1000;
    // One transaction for the thousand inserts, committed below.
    QDjango::database().transaction();
    for (int i = 0; i < stored; ++i)
        storeNote(QString::number(i), "t", false);
    QVERIFY(QDjango::database().commit());

    ZcNoteManager notes;
    int changed = 0;
    connect(&notes, &ZcNoteManager::entriesMapChanged, this, [&] { ++changed; });
    int asked = 0;
    // The callback is asked during the read and says stop from its second call on. loadEntries
    // then returns -1 and lists at most a third of the rows.
    QCOMPARE(notes.loadEntries([&] { return ++asked > 1; }), -1);
    const int listed = notes.entryCount(ZcNoteManager::AllEntries);
    QVERIFY2(listed > 0 && listed <= stored / 3, qPrintable(QString::number(listed)));
    // A stopped read still emits the change once.
    QCOMPARE(changed, 1);

    QCOMPARE(QDjangoQuerySet<ZcNote>().count(), stored);
    // A callback that never stops lets the read list all 1000 rows.
    QCOMPARE(notes.loadEntries([] { return false; }), stored);
    QCOMPARE(notes.entryCount(ZcNoteManager::AllEntries), stored);
}

void TestNoteManager::renamedNoteRenamesItsStickyNote_data()
{
    QTest::addColumn<bool>("held");
    QTest::newRow("sticky note shown") << false;
    QTest::newRow("sticky note held: runtime folder open to others") << true;
}

// A pinned note renamed in its editor: its sticky note, shown or held for want
// of a shared block, takes the new title, the gadgets file stores it, and the
// next start makes the sticky note with it.
void TestNoteManager::renamedNoteRenamesItsStickyNote()
{
    QFETCH(bool, held);
    // Uses the singleton because that is the manager the note manager asks for sticky notes.
    ZcGadgetManager* gadgets = ZcGadgetManager::instance();
    gadgets->registerGadgetType(ZcNoteManager::gadgetType(), &makeTitled);
    QFile::remove(ZcDataFolder::gadgetsFile());
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    // On every exit: restore the runtime folder, forget each gadget and remove its block, drop any
    // held key, and unregister makeTitled so the singleton does not keep calling it in later
    // tests.
    const auto forget = qScopeGuard([&] {
        qputenv("XDG_RUNTIME_DIR", runtime);
        for (const std::unique_ptr<TitledGadget>& gadget : s_gadgets) {
            gadgets->forgetGadget(gadget.get());
            if (gadget->block)
                gadget->block->remove();
        }
        s_gadgets.clear();
        for (const QString& key : gadgets->heldGadgets())
            gadgets->removeGadget(key);
        gadgets->registerGadgetType(ZcNoteManager::gadgetType(), nullptr);
    });

    ZcNoteManager notes;
    QString title = "T1";
    // Every saved note is pinned, so saving it asks for its sticky note.
    ZcNoteManager::setNoteEditor([&](ZcNote* note, bool, QWidget*) {
        if (!note)
            note = new ZcNote;
        note->setTitle(title);
        note->setPinToDesktop(true);
        return note;
    });
    // Saving the new pinned note makes its sticky note under the full key built from the note type
    // and the primary key.
    QVERIFY(notes.editEntry(-1, nullptr, false));
    const int pk = notes.entryAt(0, ZcNoteManager::AllEntries)->pk;
    const QString key = ZcGadgetManager::fullKey(ZcNoteManager::gadgetType(), QString::number(pk));
    QCOMPARE(gadgets->gadget(key)->title(), QString("T1"));
    QCOMPARE(storedGadgetTitles(), QStringList({"T1", "T1"}));
    if (held) {
        // The next start finds the runtime folder refused.
        gadgets->forgetGadget(s_gadgets.back().get());
        s_gadgets.back()->block->remove();
        s_gadgets.clear();
        const QString base = QDir::homePath() + "/refused-runtime";
        QVERIFY(!TestSupport::refusedRuntimeFolder(base).isEmpty());
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(base));
        // Under the refused folder no block can be made, so loading makes nothing and holds the
        // key.
        QCOMPARE(gadgets->loadGadgets(), 0);
        QCOMPARE(gadgets->heldGadgets(), QStringList({key}));
    }

    title = "T2";
    // Renaming in the editor gives the new title to the shown sticky note; when it is held, there
    // is no gadget to rename.
    QVERIFY(notes.editEntry(pk, nullptr, false));
    if (!held)
        QCOMPARE(gadgets->gadget(key)->title(), QString("T2"));
    // Either way the file stores "T2" in both the group and the section.
    QCOMPARE(storedGadgetTitles(), QStringList({"T2", "T2"}));

    // The program ended; the next start makes it again.
    qputenv("XDG_RUNTIME_DIR", runtime);
    for (const std::unique_ptr<TitledGadget>& gadget : s_gadgets) {
        gadgets->forgetGadget(gadget.get());
        // In the held case s_gadgets is empty, so this loop does nothing.
        gadget->block->remove();
    }
    s_gadgets.clear();
    ZcGadgetManager next;
    next.registerGadgetType(ZcNoteManager::gadgetType(), &makeTitled);
    // The next start makes the sticky note from the file, with the new title.
    QCOMPARE(next.loadGadgets(), 1);
    QCOMPARE(next.gadget(key)->title(), QString("T2"));
    next.forgetGadget(next.gadget(key));
}

QTEST_MAIN(TestNoteManager)
#include "tst_notemanager.moc"

