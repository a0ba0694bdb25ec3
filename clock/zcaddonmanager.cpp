/*
 * Finds hourpane plug-ins in the add-ons folder, keeps tray add-ons in an ordered list with an
 * active flag each, and keeps calendar add-ons apart. The active subset is cached and rebuilt only
 * after activation or ordering changes, which set m_dirty. The order and the flags are saved as
 * one string by orderString and read back by restoreOrder, which must run after loadAddons so the
 * names can be matched.
 */
#include "zcaddonmanager.h"

#include "zihourpaneaddon.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QJsonObject>
#include <QPluginLoader>
#include <QSet>
#include <QStringList>

#include <unistd.h>

namespace {
// Separators between entries and between an entry's name and its flag; an add-on name that
// contains either one would split wrongly.
const QString entrySeparator = QStringLiteral("-$-");
const QString fieldSeparator = QStringLiteral("-:-");
}

ZcAddonManager* ZcAddonManager::instance()
{
    static ZcAddonManager* manager = nullptr;
    if (!manager)
        manager = new ZcAddonManager;
    return manager;
}

ZcAddonManager::ZcAddonManager(const QString& addonsFolder)
    : m_folder(addonsFolder)
{
}

ZcAddonManager::~ZcAddonManager() = default;

QString ZcAddonManager::addonsFolder() const
{
    // An empty folder falls back to "Addons" next to the executable.
    if (!m_folder.isEmpty())
        return m_folder;
    return QCoreApplication::applicationDirPath() + QLatin1String("/Addons");
}

bool ZcAddonManager::pictureFits(const ZiHourpaneAddon* addon, const QImage& picture, const QSize& slot)
{
    const int slack = 4;
    // Four pixels of slack: in a 100x50 slot a picture up to 104x54 is still drawn.
    if (picture.width() <= slot.width() + slack && picture.height() <= slot.height() + slack)
        return true;
    // Each add-on name is warned about once per run, however many frames it gets wrong.
    static QSet<QString> refused;
    if (!refused.contains(addon->name())) {
        refused.insert(addon->name());
        qWarning("Add-on \"%s\" drew a %dx%d picture for a %dx%d slot; it is not drawn", qPrintable(addon->name()),
                 picture.width(), picture.height(), slot.width(), slot.height());
    }
    return false;
}

// A plug-in runs with our rights: refuse one that someone else could have
// put there or changed.
bool ZcAddonManager::isTrustedFile(const QString& path) const
{
    const QFileInfo info(path);
    const uint owner = info.ownerId();
    // The file's owner must be the current user or uid 0, the superuser.
    if (owner != uint(::getuid()) && owner != 0) {
        qWarning("Add-on refused, owned by another user: %s", qPrintable(path));
        return false;
    }
    if (info.permissions() & (QFile::WriteGroup | QFile::WriteOther)) {
        qWarning("Add-on refused, writable by group or others: %s", qPrintable(path));
        return false;
    }
    return true;
}

void ZcAddonManager::loadAddons()
{
    const QDir dir(addonsFolder());
    const QFileInfoList entries =
        dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& entry : entries) {
        // A folder is never a plug-in.
        if (!entry.isFile())
            continue;
        const QString path = entry.absoluteFilePath();
        if (!isTrustedFile(path))
            continue;

        QPluginLoader loader(path);
        // A library of another interface is skipped before any of its code runs.
        if (loader.metaData().value(QStringLiteral("IID")).toString() != QLatin1String(ZiHourpaneAddon_iid))
            continue;
        // Creating the root object loads the library; the plug-in stays loaded after the local
        // loader goes away.
        QObject* root = loader.instance();
        if (!root)
            continue;
        ZiHourpaneAddon* addon = qobject_cast<ZiHourpaneAddon*>(root);
        if (!addon)
            continue;

        // One add-on can be in both lists when it serves both the tray and the calendar.
        if (addon->isForTray()) {
            ZsAddonEntry added;
            added.addon = addon;
            m_trayList.append(added);
            m_dirty = true;
        }
        if (addon->isForCalendar())
            m_calendarList.append(addon);
    }
}

int ZcAddonManager::count() const
{
    return m_trayList.size();
}

ZiHourpaneAddon* ZcAddonManager::at(int row) const
{
    if (row < 0 || row >= m_trayList.size())
        return nullptr;
    return m_trayList.at(row).addon;
}

const QList<ZiHourpaneAddon*>& ZcAddonManager::calendarAddons() const
{
    return m_calendarList;
}

int ZcAddonManager::indexOf(ZiHourpaneAddon* addon) const
{
    if (!addon)
        return -1;
    for (int i = 0; i < m_trayList.size(); ++i) {
        if (m_trayList.at(i).addon == addon)
            return i;
    }
    return -1;
}

bool ZcAddonManager::isActive(ZiHourpaneAddon* addon) const
{
    const int row = indexOf(addon);
    return row >= 0 && m_trayList.at(row).active;
}

bool ZcAddonManager::activate(ZiHourpaneAddon* addon)
{
    const int row = indexOf(addon);
    // Activating an already active add-on, or an unknown one, gives false and leaves the cache
    // alone.
    if (row < 0 || m_trayList.at(row).active)
        return false;
    m_trayList[row].active = true;
    m_dirty = true;
    return true;
}

bool ZcAddonManager::deactivate(ZiHourpaneAddon* addon)
{
    const int row = indexOf(addon);
    if (row < 0 || !m_trayList.at(row).active)
        return false;
    m_trayList[row].active = false;
    m_dirty = true;
    return true;
}

const QList<ZiHourpaneAddon*>& ZcAddonManager::activeAddons()
{
    // The list is rebuilt in tray order, so the active add-ons appear in the order the user
    // arranged.
    if (m_dirty) {
        m_activeList.clear();
        for (const ZsAddonEntry& entry : qAsConst(m_trayList)) {
            if (entry.active)
                m_activeList.append(entry.addon);
        }
        m_dirty = false;
    }
    return m_activeList;
}

bool ZcAddonManager::canMoveUp(ZiHourpaneAddon* addon) const
{
    return indexOf(addon) > 0;
}

bool ZcAddonManager::canMoveDown(ZiHourpaneAddon* addon) const
{
    const int row = indexOf(addon);
    return row >= 0 && row < m_trayList.size() - 1;
}

int ZcAddonManager::moveUp(ZiHourpaneAddon* addon)
{
    const int row = indexOf(addon);
    if (row < 0)
        return -1;
    // Marked dirty even at the top, so the cache is rebuilt whether or not the add-on moved.
    m_dirty = true;
    if (row == 0)
        return 0;
    m_trayList.swapItemsAt(row, row - 1);
    return row - 1;
}

int ZcAddonManager::moveDown(ZiHourpaneAddon* addon)
{
    const int row = indexOf(addon);
    if (row < 0)
        return -1;
    m_dirty = true;
    // At the bottom the row stays the same and is returned unchanged.
    if (row == m_trayList.size() - 1)
        return row;
    m_trayList.swapItemsAt(row, row + 1);
    return row + 1;
}

ZiHourpaneAddon* ZcAddonManager::calendarAddon(const QString& name) const
{
    for (ZiHourpaneAddon* addon : m_calendarList) {
        if (addon->name() == name)
            return addon;
    }
    return nullptr;
}

QString ZcAddonManager::orderString() const
{
    QStringList parts;
    parts.reserve(m_trayList.size());
    for (const ZsAddonEntry& entry : m_trayList)
        parts.append(entry.addon->name() + fieldSeparator + (entry.active ? QLatin1Char('1') : QLatin1Char('0')));
    return parts.join(entrySeparator);
}

// The add-ons the value names keep its order and flags; loaded add-ons it
// does not name follow, inactive, in their current order. A value that names
// no loaded add-on changes nothing. Each add-on is taken at most once.
void ZcAddonManager::restoreOrder(const QString& order)
{
    QList<ZsAddonEntry> restored;
    QList<bool> taken;
    for (int i = 0; i < m_trayList.size(); ++i)
        taken.append(false);

    const QStringList parts = order.split(entrySeparator, Qt::KeepEmptyParts, Qt::CaseSensitive);
    for (const QString& part : parts) {
        const QStringList fields = part.split(fieldSeparator, Qt::KeepEmptyParts, Qt::CaseSensitive);
        // Entries without exactly one field separator are skipped.
        if (fields.size() != 2)
            continue;
        for (int i = 0; i < m_trayList.size(); ++i) {
            // Already-taken rows are skipped, so a name given twice matches a second add-on of
            // that name or nothing.
            if (taken.at(i) || m_trayList.at(i).addon->name() != fields.at(0))
                continue;
            bool ok = false;
            const int flag = fields.at(1).toInt(&ok, 10);
            ZsAddonEntry entry;
            entry.addon = m_trayList.at(i).addon;
            // Any flag other than a literal 1 restores the add-on as inactive.
            entry.active = ok && flag == 1;
            restored.append(entry);
            taken[i] = true;
            break;
        }
    }
    if (restored.isEmpty())
        return;

    // With [A, B, C] loaded and the value naming C active then A inactive, the result is C active,
    // A inactive, then B appended.
    for (int i = 0; i < m_trayList.size(); ++i) {
        if (taken.at(i))
            continue;
        ZsAddonEntry entry;
        entry.addon = m_trayList.at(i).addon;
        restored.append(entry);
    }
    m_trayList = restored;
    m_dirty = true;
}
