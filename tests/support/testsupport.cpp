#include "testsupport.h"

#include <QDir>
#include <QDjango.h>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtGlobal>

static void initImages() { Q_INIT_RESOURCE(images); }

namespace TestSupport {

QString binDir() { return qEnvironmentVariable("QUILLET_BIN_DIR"); }

QString sourceDir() { return qEnvironmentVariable("QUILLET_SOURCE_DIR"); }

QString fixture(const QString& relative) { return QDir(sourceDir()).filePath("tests/" + relative); }

void initResources() { initImages(); }

bool openDatabase(const QString& fileName)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    db.setDatabaseName(QDir::home().filePath(fileName));
    if (!db.open())
        return false;
    QDjango::setDatabase(db);
    return true;
}

QStringList tableColumns(const QString& table)
{
    QStringList result;
    QSqlQuery query(QSqlDatabase::database());
    query.exec(QStringLiteral("PRAGMA table_info(%1)").arg(table));
    while (query.next())
        result << query.value(1).toString() + QLatin1Char(' ') + query.value(2).toString().toLower();
    return result;
}

}
