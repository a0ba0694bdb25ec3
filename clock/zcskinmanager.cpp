#include "zcskinmanager.h"

#include <QDir>
#include <QFileInfo>

ZcSkinManager* ZcSkinManager::instance()
{
    static ZcSkinManager* manager = nullptr;
    if (!manager)
        manager = new ZcSkinManager;
    return manager;
}

void ZcSkinManager::setRootFolder(const QString& folder)
{
    if (folder == m_rootFolder || !QFileInfo(folder).isDir())
        return;
    m_rootFolder = QDir(folder).absolutePath();
}

void ZcSkinManager::setBrowseFolder(const QString& folder)
{
    if (folder == m_browseFolder || !QFileInfo(folder).isDir())
        return;
    m_browseFolder = folder;
}
