#include "database.h"

#include <QDir>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QtTest>

class TestDatabase : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void opensAndCreatesTheFile();
    void failureIsReported();
};

void TestDatabase::cleanup()
{
    QSqlDatabase::removeDatabase(QSqlDatabase::defaultConnection);
}

void TestDatabase::opensAndCreatesTheFile()
{
    const QString file = QDir::homePath() + "/db.data";
    bool opened = false;
    {
        QSqlDatabase db = openDefaultDatabase(file, &opened);
        QVERIFY(opened);
        QCOMPARE(db.driverName(), QStringLiteral("QSQLITE"));
        QCOMPARE(db.connectionName(), QString(QSqlDatabase::defaultConnection));
    }
    QVERIFY(QFileInfo::exists(file));
}

void TestDatabase::failureIsReported()
{
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Cannot open the database"));
    bool opened = true;
    {
        QSqlDatabase db = openDefaultDatabase(QDir::homePath() + "/missing/folder/db.data", &opened);
        QVERIFY(!db.isOpen());
    }
    QVERIFY(!opened);
}

QTEST_GUILESS_MAIN(TestDatabase)
#include "tst_database.moc"
