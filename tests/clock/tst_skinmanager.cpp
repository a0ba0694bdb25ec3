#include "skinfixture.h"
#include "testsupport.h"
#include "watchedfifo.h"
#include "zcadobebrush.h"
#include "zchourpaneskin.h"
#include "zcskinchoice.h"
#include "zcskinmanager.h"
#include "zcxmlserializer.h"

#include <QDir>
#include <QScopeGuard>
#include <QtCrypto>
#include <QtTest>

namespace {

QStringList names(const QList<ZsSkinInfo>& records)
{
    QStringList result;
    for (const ZsSkinInfo& record : records)
        result << record.name;
    return result;
}

QStringList names(const QMap<int, ZsSkinInfo>& records)
{
    return names(records.values());
}

} // namespace

class TestSkinManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void recursiveScanFindsEverySkin();
    void flatScanListsTheFolderOnly();
    void foldersAreComparedAsGiven();
    void skinByNameIsReadOnceAndCached();
    void previewTile();
    void defaultSkinIsGenerated();
    void choiceComesFromTheFolderShown();
    void fifoSkinFilesAreNotOpened();
    void linkedFoldersAreEnteredOnce_data();
    void linkedFoldersAreEnteredOnce();

private:
    QCA::Initializer m_crypto;
    QString m_root;
};

void TestSkinManager::initTestCase()
{
    QVERIFY(QCA::isSupported("aes128-cbc-pkcs7"));
    registerBrushMetaTypes();

    // HOME/Skins:
    //   A/skin.xml "Alpha", A/B/skin.xml "Beta" (inside a skin folder: never looked at)
    //   C/ without skin.xml: one.SKIN "Upper", two.skin "Lower", readme.txt,
    //      D/deep.skin "Deep", D/up -> C (a link back to a folder being scanned)
    //   E/ empty
    //   .hidden.skin, broken.skin (plain), skin.xml (no suffix "skin"), top.skin "Top"
    m_root = QDir::home().filePath(QStringLiteral("Skins"));
    QVERIFY(writeSkin(m_root + "/A/skin.xml", {"Alpha", "", 1}));
    QVERIFY(writeSkin(m_root + "/A/B/skin.xml", {"Beta", "", 1}));
    QVERIFY(writeSkin(m_root + "/C/one.SKIN", {"Upper", "Ann", 1}));
    QVERIFY(writeSkin(m_root + "/C/two.skin", {"Lower", "", 1}));
    QVERIFY(writeSkin(m_root + "/C/D/deep.skin", {"Deep", "", 1}));
    QVERIFY(writeSkin(m_root + "/C/readme.txt", {"Text", "", 1}));
    QVERIFY(QDir().mkpath(m_root + "/E"));
    QVERIFY(QFile::link(m_root + "/C", m_root + "/C/D/up"));
    QVERIFY(writeSkin(m_root + "/.hidden.skin", {"Hidden", "", 1}));
    QVERIFY(writeSkin(m_root + "/broken.skin", {"Broken", "", 1, false}));
    QVERIFY(writeSkin(m_root + "/skin.xml", {"Loose", "", 1}));
    QVERIFY(writeSkin(m_root + "/top.skin", {"Top", "", 1}));
}

void TestSkinManager::recursiveScanFindsEverySkin()
{
    ZcSkinManager manager;
    manager.setRootFolder(m_root);
    QCOMPARE(manager.rootFolder(), QDir(m_root).absolutePath());

    const QList<ZsSkinInfo>& skins = manager.skins();
    QCOMPARE(names(skins), (QStringList{"Alpha", "Deep", "Upper", "Lower", "Top"}));
    QCOMPARE(skins.at(0).path, m_root + "/A/skin.xml");
    QCOMPARE(skins.at(1).path, m_root + "/C/D/deep.skin");
    QCOMPARE(skins.at(2).path, m_root + "/C/one.SKIN");
    // One scratch skin per folder: a value missing from a file is its default,
    // not the value of the file before.
    QCOMPARE(skins.at(2).author, QString("Ann"));
    QCOMPARE(skins.at(3).author, QString("Unknown"));
    for (const ZsSkinInfo& record : skins) {
        QCOMPARE(record.index, 0);
        QCOMPARE(record.type, 2);
        QCOMPARE(record.version, QString("1.0"));
        QVERIFY(record.screenshot.isNull());
        QVERIFY(!record.isValid());
    }
    // The browse catalogue is separate.
    QVERIFY(manager.browseSkins().isEmpty());
}

void TestSkinManager::flatScanListsTheFolderOnly()
{
    ZcSkinManager manager;
    manager.setBrowseFolder(m_root);
    QCOMPARE(manager.browseFolder(), m_root);
    QCOMPARE(names(manager.browseSkins()), (QStringList{"Alpha", "Top"}));
    QCOMPARE(manager.browseSkins().keys(), (QList<int>{0, 1}));
    const ZsSkinInfo top = manager.skinInfo(1);
    QCOMPARE(top.index, 1);
    QCOMPARE(top.path, m_root + "/top.skin");
    QCOMPARE(top.screenshot.size(), QSize(30, 10));
    QVERIFY(top.isValid());
    const ZsSkinInfo none = manager.skinInfo(2);
    QVERIFY(!none.isValid());
    QVERIFY(none.name.isEmpty() && none.path.isEmpty() && none.screenshot.isNull());
    QCOMPARE(none.index, 0);
    QVERIFY(manager.skins().isEmpty());

    // The same text again is not scanned; a folder that does not exist is ignored.
    QVERIFY(writeSkin(m_root + "/E/late.skin", {"Late", "", 0}));
    manager.setBrowseFolder(m_root + "/E");
    QCOMPARE(names(manager.browseSkins()), QStringList{"Late"});
    QVERIFY(writeSkin(m_root + "/E/later.skin", {"Later", "", 0}));
    manager.setBrowseFolder(m_root + "/E");
    manager.setBrowseFolder(m_root + "/missing");
    QCOMPARE(manager.browseFolder(), m_root + "/E");
    QCOMPARE(names(manager.browseSkins()), QStringList{"Late"});

    // Another folder replaces the records, numbered from 0 again.
    manager.setBrowseFolder(m_root + "/C");
    QCOMPARE(names(manager.browseSkins()), (QStringList{"Upper", "Lower"}));
    QCOMPARE(manager.browseSkins().firstKey(), 0);
    QVERIFY(QFile::remove(m_root + "/E/late.skin"));
    QVERIFY(QFile::remove(m_root + "/E/later.skin"));
}

void TestSkinManager::foldersAreComparedAsGiven()
{
    QVERIFY(QDir::setCurrent(QDir::homePath()));
    ZcSkinManager manager;
    manager.setRootFolder(QStringLiteral("Skins"));
    QCOMPARE(manager.rootFolder(), m_root);
    QCOMPARE(manager.skins().size(), 5);

    // The relative text differs from the stored absolute path: scanned again,
    // from an empty catalogue.
    QVERIFY(writeSkin(m_root + "/E/added.skin", {"Added", "", 0}));
    manager.setRootFolder(QStringLiteral("Skins"));
    QCOMPARE(names(manager.skins()), (QStringList{"Alpha", "Deep", "Upper", "Lower", "Added", "Top"}));

    // The stored path itself, or a folder that does not exist: nothing changes.
    QVERIFY(QFile::remove(m_root + "/E/added.skin"));
    manager.setRootFolder(m_root);
    manager.setRootFolder(QStringLiteral("NoSuchFolder"));
    QCOMPARE(manager.rootFolder(), m_root);
    QCOMPARE(manager.skins().size(), 6);
}

void TestSkinManager::skinByNameIsReadOnceAndCached()
{
    const QString folder = QDir::home().filePath(QStringLiteral("Twins"));
    QVERIFY(writeSkin(folder + "/a.skin", {"Twin", "", 2}));
    QVERIFY(writeSkin(folder + "/b.skin", {"Twin", "", 3}));
    ZcSkinManager manager;
    manager.setRootFolder(folder);

    ZcHourpaneSkin* cached = manager.skin(QStringLiteral("Twin"), false);
    QVERIFY(cached);
    QCOMPARE(cached->frameType(), 2); // the first of the name, read in full
    QCOMPARE(manager.skin(QStringLiteral("Twin"), false), cached);

    // The cached object is not read again, even when its file changes.
    QVERIFY(writeSkin(folder + "/a.skin", {"Twin", "", 1}));
    QCOMPARE(manager.skin(QStringLiteral("Twin"), false)->frameType(), 2);

    QScopedPointer<ZcHourpaneSkin> fresh1(manager.skin(QStringLiteral("Twin"), true));
    QScopedPointer<ZcHourpaneSkin> fresh2(manager.skin(QStringLiteral("Twin"), true));
    QVERIFY(fresh1 && fresh2);
    QVERIFY(fresh1.data() != fresh2.data());
    QVERIFY(fresh1.data() != cached);
    QCOMPARE(fresh1->frameType(), 1);
    QCOMPARE(fresh1->name(), QString("Twin"));

    QVERIFY(!manager.skin(QStringLiteral("twin"), false));
    QVERIFY(!manager.skin(QStringLiteral("Nobody"), true));
}

void TestSkinManager::previewTile()
{
    const QImage empty = ZsSkinInfo().previewTile(QSize(218, 40)).toImage();
    QCOMPARE(empty.size(), QSize(218, 40));
    bool transparent = true;
    for (int y = 0; y < empty.height(); ++y)
        for (int x = 0; x < empty.width(); ++x)
            transparent = transparent && qAlpha(empty.pixel(x, y)) == 0;
    QVERIFY(transparent);

    // 300 x 200 on 218 x 40: scaled to 60 x 40, drawn at (79, 0).
    QPixmap screenshot(300, 200);
    screenshot.fill(Qt::red);
    const ZsSkinInfo info(0, QStringLiteral("X"), screenshot, QString(), QString(), QStringLiteral("/x"), 0);
    const QImage tile = info.previewTile(QSize(218, 40)).toImage();
    QCOMPARE(tile.size(), QSize(218, 40));
    QCOMPARE(tile.pixel(80, 10), QColor(Qt::red).rgba());
    QCOMPARE(tile.pixel(138, 10), QColor(Qt::red).rgba());
    QCOMPARE(qAlpha(tile.pixel(77, 10)), 0);
    QCOMPARE(qAlpha(tile.pixel(140, 10)), 0);
    // The dark band under the name, inside the rounded frame.
    const QColor band = QColor::fromRgba(tile.pixel(20, 34));
    QCOMPARE(band.alpha(), 196);
    QCOMPARE(band.red(), 0);
    // The white outline, and nothing outside it.
    QCOMPARE(QColor::fromRgba(tile.pixel(10, 3)).lightness(), 255);
    QCOMPARE(qAlpha(tile.pixel(10, 0)), 0);
}

void TestSkinManager::defaultSkinIsGenerated()
{
    const QString skins = QDir(TestSupport::binDir()).filePath(QStringLiteral("Skins"));
    ZcHourpaneSkin file;
    QVERIFY(file.load(skins + "/Default.skin", false));
    QCOMPARE(file.name(), QString("Default"));

    ZcSkinManager manager;
    manager.setRootFolder(skins);
    ZcHourpaneSkin* skin = manager.skin(QStringLiteral("Default"), false);
    QVERIFY(skin);
    QCOMPARE(skin->name(), QString("Default"));
    QVERIFY(skin->backgroundType() != 0);
    QVERIFY(skin->fontColor().lightness() > 200);

    manager.setBrowseFolder(skins);
    bool listed = false;
    for (const ZsSkinInfo& record : manager.browseSkins())
        listed = listed || (record.name == QLatin1String("Default") && record.isValid());
    QVERIFY(listed);
}

// A skin is chosen only from the folder shown; another folder keeps the
// choice and becomes its folder when the skin lies there too.
void TestSkinManager::choiceComesFromTheFolderShown()
{
    QVERIFY(writeSkin(m_root + "/E/top.skin", {"Top", "", 1}));
    const auto cleanUp = qScopeGuard([this] { QFile::remove(m_root + "/E/top.skin"); });
    ZcSkinChoice choice(QStringLiteral("Top"));
    QVERIFY(choice.skinFolder().isEmpty());
    choice.setFolder(m_root + "/C");
    QCOMPARE(choice.skin(), QStringLiteral("Top"));
    QVERIFY(choice.skinFolder().isEmpty());
    QVERIFY(!choice.choose(QStringLiteral("Alpha")));
    QVERIFY(choice.choose(QStringLiteral("Lower")));
    QCOMPARE(choice.skinFolder(), m_root + "/C");
    choice.setFolder(m_root);
    QCOMPARE(choice.folder(), m_root);
    QCOMPARE(choice.skinFolder(), m_root + "/C");
    QVERIFY(choice.choose(QStringLiteral("Top")));
    choice.setFolder(m_root + "/E");
    QCOMPARE(choice.skin(), QStringLiteral("Top"));
    QCOMPARE(choice.skinFolder(), m_root + "/E");
}

// A skin file that is a FIFO, in a skin folder or named like a skin, is
// passed over without being opened.
void TestSkinManager::fifoSkinFilesAreNotOpened()
{
    const QString root = QDir::home().filePath(QStringLiteral("FifoSkins"));
    QVERIFY(QDir().mkpath(root + "/F"));
    QVERIFY(writeSkin(root + "/fine.skin", {"Fine", "", 1}));
    const TestSupport::WatchedFifo inFolder(root + "/F/skin.xml");
    const TestSupport::WatchedFifo named(root + "/fifo.skin");
    QVERIFY(inFolder.isMade() && named.isMade());
    ZcSkinManager manager;
    manager.setRootFolder(root);
    QCOMPARE(names(manager.skins()), QStringList{"Fine"});
    manager.setBrowseFolder(root);
    QCOMPARE(names(manager.browseSkins()), QStringList{"Fine"});
    QVERIFY2(!inFolder.wasOpened() && !named.wasOpened(), "a FIFO was opened");
}

void TestSkinManager::linkedFoldersAreEnteredOnce_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("two links a level, 20 deep") << "levels" << QStringList{"Bottom", "Top"};
    QTest::newRow("a folder reached by two roads") << "roads" << QStringList{"Inner", "Top"};
    QTest::newRow("link loop") << "loop" << QStringList{"Inner", "Top"};
    QTest::newRow("link to the home folder") << "home" << QStringList{"Top"};
    QTest::newRow("link to /") << "root" << QStringList{"Top"};
    QTest::newRow("a collection linked in") << "collection" << QStringList{"Far", "Farther", "Top"};
    QTest::newRow("a collection linked in by a collection") << "chain" << QStringList{"Far", "Farther", "Inner", "Top"};
}

// Each real folder is entered once whatever the links that lead to it; a
// collection of skins linked in from elsewhere is listed, but the scan walks
// neither "/" nor the home folder through a link: little processor time, each
// skin listed once.
void TestSkinManager::linkedFoldersAreEnteredOnce()
{
    QFETCH(QString, layout);
    QFETCH(QStringList, expected);
    const QString root = QDir::home().filePath(QStringLiteral("LinkedSkins"));
    QDir(root).removeRecursively();
    const auto removeAll = qScopeGuard([&root] {
        QDir(root).removeRecursively();
        QDir(QDir::homePath() + "/Elsewhere").removeRecursively();
    });
    QVERIFY(writeSkin(root + "/top.skin", {"Top", "", 1}));
    if (layout == "levels") {
        // F01 .. F20 side by side; each holds two links, a and b, to the next.
        const auto level = [&root](int i) { return root + QString("/F%1").arg(i, 2, 10, QChar('0')); };
        for (int i = 1; i <= 20; ++i) {
            QVERIFY(QDir().mkpath(level(i)));
            if (i < 20) {
                QVERIFY(QFile::link(level(i + 1), level(i) + "/a"));
                QVERIFY(QFile::link(level(i + 1), level(i) + "/b"));
            }
        }
        QVERIFY(writeSkin(level(20) + "/bottom.skin", {"Bottom", "", 1}));
    } else if (layout == "roads") {
        QVERIFY(writeSkin(root + "/P/inner.skin", {"Inner", "", 1}));
        QVERIFY(QFile::link(root + "/P", root + "/Q"));
    } else if (layout == "loop") {
        QVERIFY(writeSkin(root + "/P/inner.skin", {"Inner", "", 1}));
        QVERIFY(QDir().mkpath(root + "/Q"));
        QVERIFY(QFile::link(root + "/Q", root + "/P/toQ"));
        QVERIFY(QFile::link(root + "/P", root + "/Q/toP"));
    } else if (layout == "home") {
        QVERIFY(writeSkin(QDir::homePath() + "/Elsewhere/far.skin", {"Far", "", 1}));
        QVERIFY(QFile::link(QDir::homePath(), root + "/home"));
    } else if (layout == "collection" || layout == "chain") {
        // Elsewhere/Collection: far.skin, Sub/farther.skin, and links back to
        // the skins, to the home folder and to "/".
        const QString collection = QDir::homePath() + "/Elsewhere/Collection";
        QVERIFY(writeSkin(collection + "/far.skin", {"Far", "", 1}));
        QVERIFY(writeSkin(collection + "/Sub/farther.skin", {"Farther", "", 1}));
        QVERIFY(writeSkin(QDir::homePath() + "/Elsewhere/beside.skin", {"Beside", "", 1}));
        QVERIFY(QFile::link(root, collection + "/Sub/skins"));
        QVERIFY(QFile::link(QDir::homePath(), collection + "/home"));
        QVERIFY(QFile::link("/", collection + "/all"));
        if (layout == "collection") {
            QVERIFY(QFile::link(collection, root + "/mine"));
            QVERIFY(QFile::link(collection + "/Sub", root + "/sub"));
        } else {
            // Skins/P is a collection of its own holding the link.
            QVERIFY(writeSkin(root + "/P/inner.skin", {"Inner", "", 1}));
            QVERIFY(QFile::link(collection, root + "/P/mine"));
        }
    } else {
        QVERIFY(QFile::link("/", root + "/all"));
    }

    const qint64 cpuBefore = TestSupport::threadCpuMsecs();
    ZcSkinManager manager;
    manager.setRootFolder(root);
    const qint64 cpu = TestSupport::threadCpuMsecs() - cpuBefore;
    QStringList found = names(manager.skins());
    found.sort();
    QCOMPARE(found, expected);
    QVERIFY2(cpu < 2000, qPrintable(QString("%1 ms of processor time").arg(cpu)));
}

QTEST_MAIN(TestSkinManager)
#include "tst_skinmanager.moc"
