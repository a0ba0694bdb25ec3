/*
 * Keeps a skin choice in step with the catalogue's browse folder. setFolder has the catalogue scan
 * the folder and gathers the names it lists. It then applies the current skin again through
 * choose, so the skin folder moves to the new folder only when that folder lists the skin.
 */
#include "zcskinchoice.h"

#include "zcskinmanager.h"

#include <QDir>

QString ZcSkinChoice::checkedFolder(const QString& folder)
{
    const QString rootName = QStringLiteral("Skins");
    const QString root = QDir(rootName).absolutePath();
    const QString path = QDir::cleanPath(QDir(folder).absolutePath());
    // The added slash means a sibling such as "SkinsOld" does not count as lying within the root.
    // The relative root resolves against the working directory.
    if (path == root || path.startsWith(root + QLatin1Char('/')))
        return folder;
    return rootName;
}

void ZcSkinChoice::setFolder(const QString& folder)
{
    ZcSkinManager* catalogue = ZcSkinManager::instance();
    catalogue->setBrowseFolder(folder);
    m_names.clear();
    for (const ZsSkinInfo& info : catalogue->browseSkins())
        m_names.insert(info.name);
    m_folder = folder;
    choose(m_skin);
}

bool ZcSkinChoice::choose(const QString& name)
{
    if (!m_names.contains(name))
        return false;
    m_skin = name;
    m_skinFolder = m_folder;
    return true;
}
