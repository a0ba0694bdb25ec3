/*
 * Checks that ZcAddonManager loads add-ons from one folder, orders and activates them, and saves
 * and restores that state as text. initTestCase copies four prebuilt add-on files and an empty
 * Zeta subfolder into a temporary Addons folder. Every test then builds its own manager on that
 * folder and calls loadAddons first, so no manager state passes between tests. The saved text
 * joins one "name-:-flag" part per add-on with "-$-", the flag being 1 when active.
 * refusesUntrustedFiles works in a separate folder, so its altered permissions never reach the
 * shared copies.
 */
#include "zcaddonmanager.h"
#include "zihourpaneaddon.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <unistd.h>

class TestZcAddonManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void loadsInCaseInsensitiveOrder();
    void missingFolderGivesNoAddons();
    void defaultFolderIsBesideTheProgram();
    void activation();
    void movesAndLookups();
    void orderString();
    void restoreOrder_data();
    void restoreOrder();
    void refusesUntrustedFiles_data();
    void refusesUntrustedFiles();

private:
    static QStringList names(const QList<ZiHourpaneAddon*>& addons);
    static QString builtAddon(const QString& fileName);

    // QTemporaryDir replaces XXXXXX with random characters and deletes the folder along with the
    // test object, so each run's copies go away afterwards; an invalid directory fails
    // initTestCase at once.
    QTemporaryDir m_home{QDir::homePath() + "/addons-XXXXXX"};
    QString m_folder;
};

QString TestZcAddonManager::builtAddon(const QString& fileName)
{
    return QCoreApplication::applicationDirPath() + "/testaddons/" + fileName;
}

// Collects each add-on's name in list order, so a whole list can be compared in one QCOMPARE.
QStringList TestZcAddonManager::names(const QList<ZiHourpaneAddon*>& addons)
{
    QStringList result;
    for (ZiHourpaneAddon* addon : addons)
        result.append(addon->name());
    return result;
}

void TestZcAddonManager::initTestCase()
{
    QVERIFY(m_home.isValid());
    // Copies with known permissions: the build tree's umask must not matter.
    m_folder = m_home.filePath("Addons");
    // mkpath also creates Addons itself; the Zeta subfolder is a directory entry the loader must
    // pass over, as loadsInCaseInsensitiveOrder checks.
    QVERIFY(QDir().mkpath(m_folder + "/Zeta"));
    for (const QString& file : QStringList{"alpha.addon", "Beta.addon", "Junk.addon", "Foreign.addon"}) {
        const QString target = m_folder + "/" + file;
        // The file name is the failure message, so a missing built add-on is named in the report.
        QVERIFY2(QFile::copy(builtAddon(file), target), qPrintable(file));
        // Mode 0644 leaves group and others without write access; refusesUntrustedFiles shows that
        // either of those write bits makes the loader refuse the file.
        QVERIFY(QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup
                                                  | QFile::ReadOther));
    }
}

void TestZcAddonManager::loadsInCaseInsensitiveOrder()
{
    ZcAddonManager manager(m_folder);
    manager.loadAddons();

    // "alpha.addon" before "Beta.addon"; the junk file and the folder are
    // skipped, and so is a plug-in of another interface, before its code runs.
    QCOMPARE(manager.count(), 2);
    // The variable stays empty here, which shows that no code of the Foreign add-on ran before it
    // was turned away.
    QVERIFY(qgetenv("FOREIGN_ADDON_CONSTRUCTED").isEmpty());
    QCOMPARE(manager.at(0)->name(), QString("Alpha"));
    QCOMPARE(manager.at(1)->name(), QString("Beta"));
    // at() returns null for any index outside 0..count()-1, on either side, instead of failing.
    QVERIFY(!manager.at(2));
    QVERIFY(!manager.at(-1));
    // Only Alpha also offers the calendar lookup; calendarAddon matches the name exactly, so
    // "alpha" finds nothing even though the file is alpha.addon.
    QCOMPARE(names(manager.calendarAddons()), QStringList{"Alpha"});
    QCOMPARE(manager.calendarAddon("Alpha"), manager.at(0));
    QVERIFY(!manager.calendarAddon("Beta"));
    QVERIFY(!manager.calendarAddon("alpha"));
    // Loading never activates anything: each add-on stays inactive until activate or restoreOrder
    // says otherwise.
    QVERIFY(!manager.isActive(manager.at(0)));
    QVERIFY(!manager.isActive(manager.at(1)));
    QVERIFY(manager.activeAddons().isEmpty());
}

void TestZcAddonManager::missingFolderGivesNoAddons()
{
    ZcAddonManager manager(m_home.filePath("nothing-here"));
    manager.loadAddons();
    QCOMPARE(manager.count(), 0);
    QVERIFY(manager.calendarAddons().isEmpty());
    // With no add-ons the saved text is empty, and restoring empty text leaves the empty manager
    // as it was.
    QCOMPARE(manager.orderString(), QString());
    manager.restoreOrder(QString());
    QCOMPARE(manager.count(), 0);
    QVERIFY(manager.activeAddons().isEmpty());
}

void TestZcAddonManager::defaultFolderIsBesideTheProgram()
{
    // A default-constructed manager looks for Addons beside the executable; instance() returns the
    // same object on every call and uses that same folder.
    QCOMPARE(ZcAddonManager().addonsFolder(), QCoreApplication::applicationDirPath() + "/Addons");
    QCOMPARE(ZcAddonManager::instance(), ZcAddonManager::instance());
    QCOMPARE(ZcAddonManager::instance()->addonsFolder(), QCoreApplication::applicationDirPath() + "/Addons");
}

void TestZcAddonManager::activation()
{
    ZcAddonManager manager(m_folder);
    manager.loadAddons();
    ZiHourpaneAddon* alpha = manager.at(0);
    ZiHourpaneAddon* beta = manager.at(1);
    // stranger is a second object from Alpha's factory, owned here and never listed by the
    // manager, so it tests identity by pointer rather than by name.
    std::unique_ptr<ZiHourpaneAddon> stranger(alpha->createInstance());

    QVERIFY(manager.activate(beta));
    // activate returns true only when it changes something, so a second call on an active add-on
    // reports false.
    QVERIFY(!manager.activate(beta));
    QVERIFY(manager.isActive(beta));
    QCOMPARE(names(manager.activeAddons()), QStringList{"Beta"});

    QVERIFY(manager.activate(alpha));
    // Alpha was activated after Beta yet is listed first: activeAddons follows the manager's list
    // order, not the order of activation.
    QCOMPARE(names(manager.activeAddons()), (QStringList{"Alpha", "Beta"}));

    QVERIFY(manager.deactivate(alpha));
    QVERIFY(!manager.deactivate(alpha));
    QCOMPARE(names(manager.activeAddons()), QStringList{"Beta"});

    // An add-on the manager did not load, or null, is rejected by activate, deactivate and
    // isActive alike.
    QVERIFY(!manager.activate(stranger.get()));
    QVERIFY(!manager.deactivate(stranger.get()));
    QVERIFY(!manager.isActive(stranger.get()));
    QVERIFY(!manager.activate(nullptr));
}

void TestZcAddonManager::movesAndLookups()
{
    ZcAddonManager manager(m_folder);
    manager.loadAddons();
    ZiHourpaneAddon* alpha = manager.at(0);
    ZiHourpaneAddon* beta = manager.at(1);
    std::unique_ptr<ZiHourpaneAddon> stranger(alpha->createInstance());
    manager.activate(alpha);
    manager.activate(beta);
    QCOMPARE(names(manager.activeAddons()), (QStringList{"Alpha", "Beta"}));

    QVERIFY(!manager.canMoveUp(alpha));
    QVERIFY(manager.canMoveDown(alpha));
    // A move returns the add-on's index afterwards: Alpha already at row 0 stays at 0 and Beta
    // already last stays at 1, with nothing swapped.
    QCOMPARE(manager.moveUp(alpha), 0);
    QCOMPARE(manager.moveDown(beta), 1);
    QCOMPARE(manager.indexOf(alpha), 0);

    // Moving Alpha down swaps it with Beta, so Alpha reports 1 and Beta 0, and only now can Alpha
    // move up.
    QCOMPARE(manager.moveDown(alpha), 1);
    QCOMPARE(manager.indexOf(alpha), 1);
    QCOMPARE(manager.indexOf(beta), 0);
    QVERIFY(manager.canMoveUp(alpha));
    QVERIFY(!manager.canMoveDown(alpha));
    QCOMPARE(names(manager.activeAddons()), (QStringList{"Beta", "Alpha"}));
    QCOMPARE(manager.moveUp(alpha), 0);
    QCOMPARE(names(manager.activeAddons()), (QStringList{"Alpha", "Beta"}));

    // An add-on that is not listed is never taken for row 0.
    QCOMPARE(manager.indexOf(stranger.get()), -1);
    QCOMPARE(manager.indexOf(nullptr), -1);
    QVERIFY(!manager.canMoveUp(stranger.get()));
    QVERIFY(!manager.canMoveDown(stranger.get()));
    // Moves of an unlisted add-on return -1 and leave the list untouched, as the final indexOf of
    // Alpha confirms.
    QCOMPARE(manager.moveUp(stranger.get()), -1);
    QCOMPARE(manager.moveDown(stranger.get()), -1);
    QCOMPARE(manager.indexOf(alpha), 0);
}

void TestZcAddonManager::orderString()
{
    ZcAddonManager manager(m_folder);
    manager.loadAddons();
    // Every loaded add-on appears, active or not, in list order; here both are inactive.
    QCOMPARE(manager.orderString(), QString("Alpha-:-0-$-Beta-:-0"));
    manager.activate(manager.at(0));
    // Activating Alpha and moving it down gives Beta first with flag 0 and Alpha second with flag
    // 1.
    manager.moveDown(manager.at(0));
    QCOMPARE(manager.orderString(), QString("Beta-:-0-$-Alpha-:-1"));
}

void TestZcAddonManager::restoreOrder_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("expected");

    // Before each row: Alpha active, Beta inactive, in load order.
    const QString before = "Alpha-:-1-$-Beta-:-0";
    QTest::newRow("exact") << "Beta-:-1-$-Alpha-:-0" << "Beta-:-1-$-Alpha-:-0";
    // Add-ons missing from the text follow those it names and end up inactive, so Alpha loses its
    // active flag.
    QTest::newRow("fewer") << "Beta-:-1" << "Beta-:-1-$-Alpha-:-0";
    // Names that no add-on has, such as Gamma, are dropped, leaving the known ones in the given
    // order.
    QTest::newRow("more") << "Gamma-:-1-$-Beta-:-1-$-Alpha-:-1" << "Beta-:-1-$-Alpha-:-1";
    // Bravo matches nothing, so Beta comes first and the unnamed Alpha is appended inactive.
    QTest::newRow("renamed") << "Bravo-:-1-$-Beta-:-1" << "Beta-:-1-$-Alpha-:-0";
    // When no part names a loaded add-on, order and flags stay as they were before the call.
    QTest::newRow("none known") << "Gamma-:-1-$-Delta-:-0" << before;
    QTest::newRow("empty") << "" << before;
    // A part with more than one separator or with none is skipped; here every part is, so nothing
    // changes.
    QTest::newRow("malformed") << "Alpha-:-0-:-1-$-Beta-$-garbage" << before;
    // Empty parts from leading, doubled or trailing separators are ignored, while the valid parts
    // still apply.
    QTest::newRow("empty parts") << "-$-Beta-:-1-$--$-Alpha-:-0-$-" << "Beta-:-1-$-Alpha-:-0";
    // "true" leaves Alpha inactive while "01" activates Beta, so the flag is read as a number, not
    // as a word.
    QTest::newRow("flag words") << "Alpha-:-true-$-Beta-:-01" << "Alpha-:-0-$-Beta-:-1";
    // Names match case-sensitively, so alpha and BETA count as unknown and nothing changes.
    QTest::newRow("name case") << "alpha-:-0-$-BETA-:-1" << before;
    // Of the two parts for Alpha the first one counts, so Alpha ends inactive and Beta is appended
    // inactive.
    QTest::newRow("duplicate") << "Alpha-:-0-$-Alpha-:-1" << "Alpha-:-0-$-Beta-:-0";
}

void TestZcAddonManager::restoreOrder()
{
    QFETCH(QString, value);
    QFETCH(QString, expected);

    ZcAddonManager manager(m_folder);
    manager.loadAddons();
    manager.activate(manager.at(0));
    QCOMPARE(names(manager.activeAddons()), QStringList{"Alpha"});

    manager.restoreOrder(value);
    QCOMPARE(manager.orderString(), expected);
    // Restoring never adds or drops loaded add-ons, whatever the text names.
    QCOMPARE(manager.count(), 2);

    QStringList expectedActive;
    // Rebuilds the expected active list from the expected text: each part ending in flag 1 gives
    // its name, in order.
    for (const QString& part : expected.split("-$-")) {
        if (part.endsWith("-:-1"))
            expectedActive.append(part.section("-:-", 0, 0));
    }
    QCOMPARE(names(manager.activeAddons()), expectedActive);
}

void TestZcAddonManager::refusesUntrustedFiles_data()
{
    QTest::addColumn<int>("permissions");
    QTest::addColumn<bool>("foreignOwner");

    // This is mode 0644, the mode initTestCase gives the shared copies; each row adds one reason
    // for refusal to it.
    const int ownerOnly = int(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    QTest::newRow("group writable") << (ownerOnly | int(QFile::WriteGroup)) << false;
    QTest::newRow("others writable") << (ownerOnly | int(QFile::WriteOther)) << false;
    // The foreign-owner row keeps mode 0644 and hands the file to uid 4242 instead.
    QTest::newRow("foreign owner") << ownerOnly << true;
}

void TestZcAddonManager::refusesUntrustedFiles()
{
    QFETCH(int, permissions);
    QFETCH(bool, foreignOwner);

    // A fresh folder per row keeps the altered copy away from the shared Addons folder.
    QTemporaryDir folder(QDir::homePath() + "/refused-XXXXXX");
    QVERIFY(folder.isValid());
    const QString file = folder.filePath("alpha.addon");
    QVERIFY(QFile::copy(builtAddon("alpha.addon"), file));
    QVERIFY(QFile::setPermissions(file, QFile::Permissions(permissions)));
    if (foreignOwner) {
        // Only root may give a file to another user, so for anyone else this row is skipped before
        // any warning is expected.
        if (::getuid() != 0)
            QSKIP("giving a file away needs root");
        QCOMPARE(::chown(QFile::encodeName(file).constData(), 4242, 4242), 0);
    }

    // The warning must name the refused file, and QTest also fails the row if no matching warning
    // arrives.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Add-on refused.*alpha\\.addon$"));
    ZcAddonManager manager(folder.path());
    manager.loadAddons();
    // The single refused file leaves the manager with no add-ons at all.
    QCOMPARE(manager.count(), 0);
    QVERIFY(manager.calendarAddons().isEmpty());
}

QTEST_MAIN(TestZcAddonManager)
#include "tst_zcaddonmanager.moc"
