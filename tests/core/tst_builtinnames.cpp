/*
 * Checks the names built into the program and the paths of its data files. unscrambleName keeps
 * every second character, starting with the first. The name getters return fixed strings, and each
 * address must be a valid URL on a fixed domain. ZcDataFolder puts every file in a ".Quillet"
 * folder under HOME with a fixed suffix. A HOME of "/" or an unset HOME still gives a single
 * leading slash.
 */
#include "builtinnames.h"
#include "zcdatafolder.h"

#include <QDir>
#include <QScopeGuard>
#include <QtTest>

class TestBuiltinNames : public QObject
{
    Q_OBJECT
private slots:
    void unscramble_data();
    void unscramble();
    void names();
    void dataFiles();
    void dataFolderOfTheRoot_data();
    void dataFolderOfTheRoot();
};

void TestBuiltinNames::unscramble_data()
{
    QTest::addColumn<QString>("scrambled");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QString() << QByteArray();
    QTest::newRow("one") << "A" << QByteArray("A");
    // Characters at indices 0 and 2 are kept.
    QTest::newRow("even") << "AxBy" << QByteArray("AB");
    // With an odd length, the last character sits at an even index, so it is kept.
    QTest::newRow("odd keeps last") << "AxBxC" << QByteArray("ABC");
}

void TestBuiltinNames::unscramble()
{
    QFETCH(QString, scrambled);
    QFETCH(QByteArray, bytes);
    QCOMPARE(unscrambleName(scrambled), bytes);
}

void TestBuiltinNames::names()
{
    QCOMPARE(BuiltinNames::productName(), QStringLiteral("Quillet"));
    QCOMPARE(BuiltinNames::makerName(), QStringLiteral("Varneth Software"));
    QCOMPARE(BuiltinNames::registryKey(), QStringLiteral("Software\\Varneth Software\\Quillet"));
    for (const QString& address : {BuiltinNames::helpAddress(), BuiltinNames::bugReportAddress()}) {
        const QUrl url(address);
        QVERIFY2(url.isValid() && url.host().endsWith(QLatin1String("example.com")), qPrintable(address));
    }
}

void TestBuiltinNames::dataFiles()
{
    const QString folder = QDir::homePath() + "/.Quillet";
    QCOMPARE(ZcDataFolder::path(), folder);
    QCOMPARE(ZcDataFolder::databaseFile(), folder + "/database-b2180.data");
    QCOMPARE(ZcDataFolder::settingsFile(), folder + "/global-b2180.data");
    QCOMPARE(ZcDataFolder::screensaverFile(), folder + "/screensaver-b2180.data");
    QCOMPARE(ZcDataFolder::gadgetsFile(), folder + "/gadgets-b2180.data");
    QVERIFY(!ZcDataFolder::gadgetsFile().contains('\\'));
    // create() really makes the folder in the user's home.
    QVERIFY(ZcDataFolder::create());
    QVERIFY(QFileInfo(folder).isDir());
}

void TestBuiltinNames::dataFolderOfTheRoot_data()
{
    QTest::addColumn<bool>("unset");
    QTest::newRow("HOME=/") << false;
    QTest::newRow("HOME unset") << true;
}

// A home of "/" names the folder with one slash, as the user is told it.
void TestBuiltinNames::dataFolderOfTheRoot()
{
    QFETCH(bool, unset);
    const QByteArray home = qgetenv("HOME");
    // The guard puts HOME back even when a QCOMPARE below returns early.
    const auto restore = qScopeGuard([&home] { qputenv("HOME", home); });
    if (unset)
        qunsetenv("HOME");
    else
        qputenv("HOME", "/");
    QCOMPARE(ZcDataFolder::path(), QString("/.Quillet"));
    // filePath turns the leading backslash into a slash and appends the same suffix as the other
    // data files.
    QCOMPARE(ZcDataFolder::filePath("\\database-b"), QString("/.Quillet/database-b2180.data"));
}

QTEST_GUILESS_MAIN(TestBuiltinNames)
#include "tst_builtinnames.moc"
