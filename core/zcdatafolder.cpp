#include "zcdatafolder.h"

#include "builtinnames.h"

#include <QDir>

QString ZcDataFolder::path()
{
    return QDir::homePath() + QLatin1String("/.") + BuiltinNames::productName();
}

QString ZcDataFolder::filePath(const QString& storedBaseName)
{
    QString base = storedBaseName;
    while (base.startsWith(QLatin1Char('\\')) || base.startsWith(QLatin1Char('/')))
        base.remove(0, 1);
    return path() + QLatin1Char('/') + base + QString::number(buildNumber) + QLatin1String(".data");
}

bool ZcDataFolder::create()
{
    return QDir::home().mkpath(QLatin1Char('.') + BuiltinNames::productName());
}

QString ZcDataFolder::databaseFile() { return filePath(QStringLiteral("\\database-b")); }

QString ZcDataFolder::settingsFile()
{
    static const QString file = filePath(QStringLiteral("\\global-b"));
    return file;
}

QString ZcDataFolder::screensaverFile()
{
    static const QString file = filePath(QStringLiteral("\\screensaver-b"));
    return file;
}

QString ZcDataFolder::gadgetsFile()
{
    static const QString file = filePath(QStringLiteral("\\gadgets-b"));
    return file;
}
