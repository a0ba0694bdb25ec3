#include "programfolder.h"

#include <QCoreApplication>
#include <QDir>

namespace ProgramFolder {

namespace {

QString& folderOverride()
{
    static QString folder;
    return folder;
}

}

QString path()
{
    if (!folderOverride().isEmpty())
        return folderOverride();
    return QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
}

QString filePath(const QString& relative)
{
    const QString folder = path();
    return QDir::cleanPath(QDir(folder.isEmpty() ? QDir::currentPath() : folder).absoluteFilePath(relative));
}

void setPath(const QString& folder)
{
    folderOverride() = folder.isEmpty() ? QString() : QDir(folder).absolutePath();
}

}
