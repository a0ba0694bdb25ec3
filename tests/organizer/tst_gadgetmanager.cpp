/*
 * Tests ZcGadgetManager: creating and removing gadgets by key, writing the gadgets file and
 * reading it back, and holding gadgets back when no shared-memory block can be made for them. The
 * manager builds each gadget through the creator registered for the "note" type, makeFake, which
 * returns a FakeGadget and records it in s_made. cleanup walks s_made to detach each gadget from
 * the manager, remove its block and delete it. s_manager points at the manager under test so that
 * a gadget being deserialized can call saveGadgets in the middle of a load. Each test must set
 * s_manager and register the creator before it creates or loads gadgets.
 */
#include "zcdatafolder.h"
#include "zcgadgetmanager.h"
#include "zcsharedmemory.h"
#include "zcxmlserializer.h"
#include "zigadget.h"
#include "refusedruntime.h"
#include "smalldisk.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QRect>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QtCrypto>
#include <QtTest>

#include <limits>
#include <string>

namespace {

// Manager of the running test, set by each test before gadgets are made or loaded and cleared in
// cleanup; FakeGadget::deserialize dereferences it, so a load must only happen while it points at
// a live manager.
ZcGadgetManager* s_manager = nullptr;
// Return value of the saveGadgets call made from inside deserialize. -1 means no deserialize has
// run since it was last reset, and the tests expect 0 after a load, meaning a save requested while
// loading writes no gadget.
int s_saveWhileLoading = -1;

// A gadget without a window: remembers its values and what was asked of it.
class FakeGadget : public ZiGadget
{
public:
    // The type must equal the one makeFake is registered under, so the manager's full keys for
    // these gadgets come out as "note" plus the short key.
    QString type() const override { return QStringLiteral("note"); }
    QVariant data() const override { return m_data; }
    void setData(const QVariant& data) override { m_data = data; }
    const QString& title() const override { return m_title; }
    void setTitle(const QString& title) override { m_title = title; }
    // Only records the request, because the tests check that removeGadget asked the gadget to
    // close rather than deleting it; the object stays in s_made for cleanup.
    void fadeOutAndClose() override { fading = true; }
    // Writes only the geometry, inside a "Gadget" section of the group the manager is writing;
    // fullSharedMemoryKeepsTheLayout reads that section back to check each stored rectangle.
    bool serialize(ZcXmlSerializer* serializer) override
    {
        serializer->beginSection(QStringLiteral("Gadget"));
        serializer->setValue(QStringLiteral("Geometry"), geometry);
        return true;
    }
    bool deserialize(ZcXmlSerializer* serializer) override
    {
        // Reads the same section serialize wrote, so a gadget loaded from the file gets back the
        // rectangle it was saved with.
        serializer->beginSection(QStringLiteral("Gadget"));
        geometry = serializer->value(QStringLiteral("Geometry")).toRect();
        // A gadget that moves while the file is read saves, as windows do.
        s_saveWhileLoading = s_manager->saveGadgets();
        return true;
    }

    QVariant m_data;
    QString m_title;
    QRect geometry;
    bool fading = false;
    // Block the manager made for this gadget and handed to the creator. Nothing in this class
    // frees it; cleanup removes the segment and deletes the object.
    ZcSharedMemory* block = nullptr;
};

// Every gadget makeFake returned, in creation order. Tests use last() for the newest one, and
// cleanup empties the list.
QList<FakeGadget*> s_made;

// Creator for the "note" type. A negative integer in data makes it refuse by returning null, which
// createAndRemove uses to check that a refused creation leaves no block behind. Otherwise it
// copies title, data and block into a new gadget and records it in s_made.
ZiGadget* makeFake(const QString& title, const QVariant& data, ZcSharedMemory* block)
{
    if (data.toInt() < 0)
        return nullptr;
    FakeGadget* gadget = new FakeGadget;
    gadget->setTitle(title);
    gadget->setData(data);
    gadget->block = block;
    s_made << gadget;
    return gadget;
}

// Raw bytes of the gadgets file, or an empty array if the file cannot be opened; used to prove
// that a load left every byte as it was.
QByteArray fileBytes()
{
    QFile file(ZcDataFolder::gadgetsFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}

class TestGadgetManager : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void fullKeys_data();
    void fullKeys();
    void createAndRemove();
    void fileKeysAndOrder();
    void loadSkipsUnknownAndRenumbers();
    void leftoverBlockIsReused();
    void hugeCountEndsQuickly();
    void fullSharedMemoryKeepsTheLayout_data();
    void fullSharedMemoryKeepsTheLayout();

private:
    // Kept for the whole lifetime of the test object so that the QCA library stays initialized
    // while the managers run.
    QCA::Initializer m_crypto;
};

void TestGadgetManager::init()
{
    // Each test starts without a gadgets file, so any save or load sees only what that test itself
    // writes.
    QFile::remove(ZcDataFolder::gadgetsFile());
    s_saveWhileLoading = -1;
}

// Undoes what makeFake made. The manager forgets each gadget first so it keeps no dangling
// pointer; then the block is removed from the system and freed, and finally the gadget is deleted.
void TestGadgetManager::cleanup()
{
    for (FakeGadget* gadget : qAsConst(s_made)) {
        ZcGadgetManager::instance()->forgetGadget(gadget);
        if (gadget->block) {
            gadget->block->remove();
            delete gadget->block;
        }
        delete gadget;
    }
    s_made.clear();
    // Cleared so that a stray deserialize after the test cannot reach a manager that has already
    // been destroyed.
    s_manager = nullptr;
}

// A bare number gets the type prefixed. A key that already starts with the exact type is kept as
// it is. The prefix check is case-sensitive, so "Note12" becomes "noteNote12".
void TestGadgetManager::fullKeys_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("full");
    QTest::newRow("number") << "12" << "note12";
    QTest::newRow("already prefixed") << "note12" << "note12";
    QTest::newRow("case counts") << "Note12" << "noteNote12";
}

void TestGadgetManager::fullKeys()
{
    QFETCH(QString, key);
    QFETCH(QString, full);
    ZcGadgetManager gadgets;
    s_manager = &gadgets;
    gadgets.registerGadgetType("note", &makeFake);
    QVERIFY(gadgets.createGadget("note", key, "t", 1));
    QVERIFY(gadgets.gadget(full));
    // The block name is expected to be "DesktopGadget_" plus the full key, and the block at least
    // 4096 bytes.
    QCOMPARE(s_made.last()->block->name(), "DesktopGadget_" + full);
    QVERIFY(s_made.last()->block->size() >= 4096u);
    // Detaches the gadget so that the local manager's destruction does not touch it; cleanup still
    // deletes the gadget and its block.
    gadgets.forgetGadget(s_made.last());
}

void TestGadgetManager::createAndRemove()
{
    ZcGadgetManager gadgets;
    s_manager = &gadgets;
    QVERIFY(!gadgets.createGadget("note", "1", "t", 1)); // no creator yet
    gadgets.registerGadgetType("note", &makeFake);
    QVERIFY(!gadgets.createGadget("note", "2", "t", -1)); // the creator refuses
    QCOMPARE(gadgets.gadgetCount(), 0);
    // ... and the block made for it is not left behind.
    QVERIFY(!QFileInfo::exists("/dev/shm" + ZcSharedMemory::segmentName("DesktopGadget_note2")));

    // Records each gadgetsMapChanged argument in order. The final comparison expects exactly the
    // new gadget and then null, so a refused creation, a duplicate key and a data change must emit
    // nothing.
    QList<const ZiGadget*> changes;
    connect(&gadgets, &ZcGadgetManager::gadgetsMapChanged, this, [&](const ZiGadget* g) { changes << g; });
    ZiGadget* first = gadgets.createGadget("note", "1", "t", 1);
    QVERIFY(first);
    QVERIFY(!gadgets.createGadget("note", "1", "again", 1)); // its key is in use
    // setGadgetData takes the full key "note1", not the short "1" given to createGadget; an
    // unknown key and an empty key both return false.
    QVERIFY(gadgets.setGadgetData("note1", 7));
    QCOMPARE(first->data(), QVariant(7));
    QVERIFY(!gadgets.setGadgetData("note2", 7));
    QVERIFY(!gadgets.setGadgetData(QString(), 7));

    // Removal takes the gadget out of the map and calls fadeOutAndClose instead of deleting it; a
    // second removal of the same key finds nothing.
    QVERIFY(gadgets.removeGadget("note1"));
    QVERIFY(s_made.last()->fading);
    QVERIFY(!gadgets.removeGadget("note1"));
    QCOMPARE(changes, QList<const ZiGadget*>({first, nullptr}));
    QCOMPARE(gadgets.gadgetCount(), 0);
}

void TestGadgetManager::fileKeysAndOrder()
{
    ZcGadgetManager gadgets;
    s_manager = &gadgets;
    gadgets.registerGadgetType("note", &makeFake);
    // With no gadgets, saving still writes a file with GadgetsCount 0 and returns the number of
    // gadgets written.
    QCOMPARE(gadgets.saveGadgets(), 0);
    {
        ZcXmlSerializer empty("GadgetDatabase");
        QVERIFY(empty.load(ZcDataFolder::gadgetsFile(), true));
        QCOMPARE(empty.value("GadgetsCount"), QVariant(0));
    }

    gadgets.createGadget("note", "9", "nine", 9);
    s_made.last()->geometry = QRect(10, 20, 300, 318);
    gadgets.createGadget("note", "10", "ten", 10);
    s_made.last()->geometry = QRect(30, 40, 300, 278);
    QCOMPARE(gadgets.gadgetCount("note"), 2);
    // Gadgets are ordered by full key compared as strings, so "note10" sorts before "note9" and
    // the first gadget created (note9) has index 1.
    QCOMPARE(gadgets.indexOf(s_made.first()), 1); // note10 sorts before note9
    QCOMPARE(gadgets.saveGadgets(), 2);

    ZcXmlSerializer file("GadgetDatabase");
    QVERIFY(file.load(ZcDataFolder::gadgetsFile(), true));
    QCOMPARE(file.value("GadgetsCount"), QVariant(2));
    const struct {
        const char* group;
        const char* key;
        const char* title;
        int data;
    } expected[] = {{"Gadget1", "note10", "ten", 10}, {"Gadget2", "note9", "nine", 9}};
    // Groups are numbered from Gadget1 in that key order, and each holds Key, Type, Title and Data
    // as the manager wrote them.
    for (const auto& e : expected) {
        file.beginGroup(e.group);
        QCOMPARE(file.value("Key").toString(), QString(e.key));
        QCOMPARE(file.value("Type").toString(), QString("note"));
        QCOMPARE(file.value("Title").toString(), QString(e.title));
        QCOMPARE(file.value("Data"), QVariant(e.data));
    }

    // A new run makes them again at their places; saving meanwhile writes nothing.
    for (FakeGadget* gadget : qAsConst(s_made))
        gadgets.forgetGadget(gadget);
    // Snapshot of the file, so the check after the load proves that the saveGadgets call inside
    // each deserialize changed nothing.
    const QByteArray before = fileBytes();
    ZcGadgetManager next;
    s_manager = &next;
    next.registerGadgetType("note", &makeFake);
    // The fresh manager recreates both gadgets. The save made during the load returns 0, and
    // isLoading is false again once loadGadgets has returned.
    QCOMPARE(next.loadGadgets(), 2);
    QCOMPARE(s_saveWhileLoading, 0);
    QCOMPARE(fileBytes(), before);
    QVERIFY(!next.isLoading());
    // The cast holds because makeFake is the only creator registered for "note".
    QCOMPARE(static_cast<FakeGadget*>(next.gadget("note9"))->geometry, QRect(10, 20, 300, 318));
    QCOMPARE(static_cast<FakeGadget*>(next.gadget("note10"))->geometry, QRect(30, 40, 300, 278));
    next.forgetGadget(next.gadget("note9"));
    next.forgetGadget(next.gadget("note10"));
}

void TestGadgetManager::loadSkipsUnknownAndRenumbers()
{
    // init only deletes the file, so the data folder may not exist yet, and save needs it.
    QVERIFY(QDir().mkpath(ZcDataFolder::path()));
    ZcXmlSerializer file("GadgetDatabase");
    file.setValue("GadgetsCount", 4); // one group more than written
    const char* types[] = {"note", "clock", "note"};
    for (int n = 1; n <= 3; ++n) {
        file.beginGroup(QStringLiteral("Gadget%1").arg(n));
        file.setValue("Key", QStringLiteral("%1%2").arg(types[n - 1]).arg(n));
        file.setValue("Type", QString(types[n - 1]));
        file.setValue("Title", QStringLiteral("t%1").arg(n));
        file.setValue("Data", n);
    }
    QVERIFY(file.save(ZcDataFolder::gadgetsFile(), true));

    ZcGadgetManager gadgets;
    s_manager = &gadgets;
    gadgets.registerGadgetType("note", &makeFake);
    // Of the three groups, only the two "note" ones are made: group 2 has the unregistered "clock"
    // type and is skipped, and the fourth group that GadgetsCount claims does not exist.
    QCOMPARE(gadgets.loadGadgets(), 2);
    QCOMPARE(gadgets.saveGadgets(), 2);
    ZcXmlSerializer saved("GadgetDatabase");
    QVERIFY(saved.load(ZcDataFolder::gadgetsFile(), true));
    QCOMPARE(saved.value("GadgetsCount"), QVariant(2));
    // Saving renumbers the survivors into consecutive groups, so note3 moves from Gadget3 to
    // Gadget2 and no Gadget3 is left.
    saved.beginGroup("Gadget2");
    QCOMPARE(saved.value("Key").toString(), QString("note3"));
    saved.beginGroup("Gadget3");
    QVERIFY(!saved.value("Key").isValid());
    gadgets.forgetGadget(gadgets.gadget("note1"));
    gadgets.forgetGadget(gadgets.gadget("note3"));
}

void TestGadgetManager::leftoverBlockIsReused()
{
    // A run that crashed left its block behind: the gadget still comes back.
    const std::wstring name = ZcGadgetManager::sharedBlockName("note5").toStdWString();
    // Creates the block under the name the manager would use for note5 and writes a byte, then
    // detaches without removing it, so the segment stays behind as a crashed run would leave it.
    ZcSharedMemory leftover(name.c_str());
    QVERIFY(leftover.create(4096));
    static_cast<char*>(leftover.data())[0] = 'x';
    leftover.detach();

    ZcGadgetManager gadgets;
    s_manager = &gadgets;
    gadgets.registerGadgetType("note", &makeFake);
    // Creation is expected to succeed on the existing segment instead of failing because the name
    // is taken, and the block it hands over is still at least 4096 bytes.
    QVERIFY(gadgets.createGadget("note", "5", "five", 5));
    QVERIFY(s_made.last()->block->size() >= 4096u);
    gadgets.forgetGadget(s_made.last());
}

void TestGadgetManager::hugeCountEndsQuickly()
{
    QVERIFY(QDir().mkpath(ZcDataFolder::path()));
    ZcXmlSerializer file("GadgetDatabase");
    // Claims INT_MAX groups but writes only one. loadGadgets must make that one gadget and stop,
    // not walk through billions of missing groups.
    file.setValue("GadgetsCount", std::numeric_limits<int>::max());
    file.beginGroup("Gadget1");
    file.setValue("Key", QString("note1"));
    file.setValue("Type", QString("note"));
    file.setValue("Data", 1);
    QVERIFY(file.save(ZcDataFolder::gadgetsFile(), true));

    ZcGadgetManager gadgets;
    s_manager = &gadgets;
    gadgets.registerGadgetType("note", &makeFake);
    const qint64 before = TestSupport::threadCpuMsecs();
    QCOMPARE(gadgets.loadGadgets(), 1);
    // The limit is 10000 in the milliseconds that TestSupport::threadCpuMsecs reports for this
    // thread.
    QVERIFY(TestSupport::threadCpuMsecs() - before < 10000);
    gadgets.forgetGadget(gadgets.gadget("note1"));
}

// How each data row blocks shared memory: fill the small /dev/shm with bytes, use up its names, or
// point XDG_RUNTIME_DIR at a refused folder.
enum class ZeBlocked { NoBytes, NoNames, FolderRefused };
// Both enums are used as column types of the test data, which QFETCH can only do for declared
// metatypes.
Q_DECLARE_METATYPE(ZeBlocked)
Q_DECLARE_METATYPE(ZcSharedMemory::ZeFailure)

void TestGadgetManager::fullSharedMemoryKeepsTheLayout_data()
{
    QTest::addColumn<ZeBlocked>("blocked");
    QTest::addColumn<ZcSharedMemory::ZeFailure>("reason");
    // Both /dev/shm cases are expected to report NoRoom; only the refused folder reports
    // FolderNotPrivate.
    QTest::newRow("/dev/shm full") << ZeBlocked::NoBytes << ZcSharedMemory::ZeFailure::NoRoom;
    QTest::newRow("/dev/shm out of names") << ZeBlocked::NoNames << ZcSharedMemory::ZeFailure::NoRoom;
    QTest::newRow("runtime folder refused") << ZeBlocked::FolderRefused << ZcSharedMemory::ZeFailure::FolderNotPrivate;
}

// Another user filled /dev/shm or made the runtime folder first: the gadgets
// of the file and one pinned meanwhile cannot be made. They stay in the file
// as they were stored, each is handed out once to be told why, one unpinned
// meanwhile goes, and with the way free they come back at their places.
void TestGadgetManager::fullSharedMemoryKeepsTheLayout()
{
    QFETCH(ZeBlocked, blocked);
    QFETCH(ZcSharedMemory::ZeFailure, reason);
    // Only the refused-folder case can run without the small-disk support; the other two need a
    // small disk mounted on /dev/shm.
    if (blocked != ZeBlocked::FolderRefused)
        SKIP_WITHOUT_SMALL_DISK();
    const QRect nine(10, 20, 300, 318);
    const QRect ten(30, 40, 300, 278);
    {
        ZcGadgetManager gadgets;
        s_manager = &gadgets;
        gadgets.registerGadgetType("note", &makeFake);
        QVERIFY(gadgets.createGadget("note", "9", "nine", 9));
        s_made.last()->geometry = nine;
        QVERIFY(gadgets.createGadget("note", "10", "ten", 10));
        s_made.last()->geometry = ten;
        QCOMPARE(gadgets.saveGadgets(), 2);
        for (FakeGadget* gadget : qAsConst(s_made))
            gadgets.forgetGadget(gadget);
    }
    // Removes the first run's blocks and gadgets while /dev/shm is still the real one, and empties
    // s_made so that later uses of last() see only gadgets made in the blocked run.
    cleanup();

    const QString shm = QString::fromLatin1(SmallDisk::SharedMemory);
    const SmallDisk::Scope mounted(shm);
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    // Puts the variable back on every exit from the test, including an early return from a failed
    // check.
    const auto restore = qScopeGuard([runtime] { qputenv("XDG_RUNTIME_DIR", runtime); });
    // The blocks go before their disk.
    const auto removeBlocks = qScopeGuard([this] { cleanup(); });
    switch (blocked) {
    case ZeBlocked::NoBytes:
        // A 1024 * 1024 byte disk filled by SmallDisk::fill, so creating a block fails for lack of
        // bytes.
        QVERIFY(SmallDisk::mount(shm, 1024 * 1024));
        QVERIFY(SmallDisk::fill(shm));
        break;
    case ZeBlocked::NoNames:
        // Same size with a further limit passed to mount, after which fillNames uses up the names,
        // so creation fails for want of a name rather than bytes.
        QVERIFY(SmallDisk::mount(shm, 1024 * 1024, 16));
        QVERIFY(SmallDisk::fillNames(shm));
        break;
    case ZeBlocked::FolderRefused: {
        const QString base = QDir::homePath() + "/refused-runtime";
        // A non-empty return means SmallDisk's refused folder was set up under the home folder; it
        // then becomes the runtime folder.
        QVERIFY(!TestSupport::refusedRuntimeFolder(base).isEmpty());
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(base));
        break;
    }
    }

    ZcGadgetManager full;
    s_manager = &full;
    full.registerGadgetType("note", &makeFake);
    QSignalSpy held(&full, &ZcGadgetManager::gadgetsHeld);
    // No block can be made, so loadGadgets makes none and returns 0. It keeps both gadgets as
    // held, in key order, and emits gadgetsHeld once for the whole load.
    QCOMPARE(full.loadGadgets(), 0);
    QCOMPARE(held.count(), 1);
    QCOMPARE(full.heldGadgets(), QStringList({"note10", "note9"}));
    QCOMPARE(full.gadgetCount(), 0);
    ZcSharedMemory::ZeFailure told = ZcSharedMemory::ZeFailure::None;
    // takeNewlyHeld returns the titles held since its last call, in the same key order, and writes
    // the failure reason through the pointer; the second call returns nothing, so each gadget is
    // reported once.
    QCOMPARE(full.takeNewlyHeld(&told), QStringList({"ten", "nine"}));
    QCOMPARE(told, reason);
    QCOMPARE(full.takeNewlyHeld(), QStringList());

    // A gadget pinned while blocked also fails to be made. Its key joins the held list in sorted
    // place, and gadgetsHeld is emitted a second time.
    QVERIFY(!full.createGadget("note", "11", "eleven", 11));
    QCOMPARE(full.heldGadgets(), QStringList({"note10", "note11", "note9"}));
    QCOMPARE(held.count(), 2);
    QCOMPARE(full.takeNewlyHeld(), QStringList({"eleven"}));
    // An edit of a held note tries again; it is not told twice.
    QVERIFY(!full.setGadgetData("note9", 9));
    // Retrying note9 through setGadgetData or createGadget fails again but emits nothing, as the
    // count staying at 2 shows.
    QVERIFY(!full.createGadget("note", "9", "nine", 9));
    QCOMPARE(held.count(), 2);

    // Held gadgets are still saved. note10 and note9 keep the geometry stored in the first run;
    // note11 was never made, so its section reads back as an empty rectangle.
    QCOMPARE(full.saveGadgets(), 3);
    {
        ZcXmlSerializer file("GadgetDatabase");
        QVERIFY(file.load(ZcDataFolder::gadgetsFile(), true));
        QCOMPARE(file.value("GadgetsCount"), QVariant(3));
        const struct {
            const char* key;
            const char* title;
            QRect geometry;
        } expected[] = {{"note10", "ten", ten}, {"note11", "eleven", QRect()}, {"note9", "nine", nine}};
        for (int n = 1; n <= 3; ++n) {
            const auto& e = expected[n - 1];
            file.beginGroup(QStringLiteral("Gadget%1").arg(n));
            QCOMPARE(file.value("Key").toString(), QString(e.key));
            QCOMPARE(file.value("Type").toString(), QString("note"));
            QCOMPARE(file.value("Title").toString(), QString(e.title));
            file.beginSection("Gadget");
            QCOMPARE(file.value("Geometry").toRect(), e.geometry);
        }
    }
    // Unpinned while held: it leaves the file.
    QVERIFY(full.removeGadget("note11"));
    // The held key is already gone, so a second removal fails.
    QVERIFY(!full.removeGadget("note11"));
    // Only the two gadgets stored in the first run remain in the file.
    QCOMPARE(full.saveGadgets(), 2);

    // The way free again: the next pin makes it at its stored place, saving
    // nothing meanwhile; the next start makes the rest.
    if (blocked == ZeBlocked::FolderRefused)
        qputenv("XDG_RUNTIME_DIR", runtime);
    else
        QVERIFY(SmallDisk::release(shm));
    // Reset so the check below shows only the deserialize run by this createGadget.
    s_saveWhileLoading = -1;
    // With the way free, creating note9 reads its stored geometry back from the file, its save
    // during the load writes nothing, and its key leaves the held list, so only note10 stays held.
    QVERIFY(full.createGadget("note", "9", "nine", 9));
    QCOMPARE(s_made.last()->geometry, nine);
    QCOMPARE(s_saveWhileLoading, 0);
    QCOMPARE(full.heldGadgets(), QStringList({"note10"}));
    full.forgetGadget(s_made.last());

    ZcGadgetManager next;
    s_manager = &next;
    next.registerGadgetType("note", &makeFake);
    // A fresh manager, as at the next start, makes both stored gadgets and holds none.
    QCOMPARE(next.loadGadgets(), 2);
    QVERIFY(next.heldGadgets().isEmpty());
    QCOMPARE(static_cast<FakeGadget*>(next.gadget("note9"))->geometry, nine);
    QCOMPARE(static_cast<FakeGadget*>(next.gadget("note10"))->geometry, ten);
    next.forgetGadget(next.gadget("note9"));
    next.forgetGadget(next.gadget("note10"));
}

QTEST_MAIN(TestGadgetManager)
#include "tst_gadgetmanager.moc"
