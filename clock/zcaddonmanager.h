#ifndef ZCADDONMANAGER_H
#define ZCADDONMANAGER_H

#include <QList>
#include <QString>

class QImage;
class QSize;
class ZiHourpaneAddon;

// One add-on of the taskbar list.
struct ZsAddonEntry
{
    ZiHourpaneAddon* addon = nullptr; // the plug-in's root object; not owned
    bool active = false;
};

// The add-on host: loads the plug-ins of the folder "Addons" beside the
// program, keeps the taskbar add-ons in the user's order with their active
// flags, and the calendar-capable add-ons in load order. Add-ons are never
// deleted and their libraries never unloaded. GUI thread only.
class ZcAddonManager
{
public:
    static ZcAddonManager* instance();

    // addonsFolder is for tests; empty means the folder "Addons" beside the
    // program.
    explicit ZcAddonManager(const QString& addonsFolder = QString());
    virtual ~ZcAddonManager();

    QString addonsFolder() const;

    void loadAddons();

    int count() const;
    // Null for a row outside 0 .. count() - 1.
    ZiHourpaneAddon* at(int row) const;
    const QList<ZiHourpaneAddon*>& calendarAddons() const;

    bool isActive(ZiHourpaneAddon* addon) const;
    // -1 for an add-on that is not in the taskbar list.
    int indexOf(ZiHourpaneAddon* addon) const;
    bool activate(ZiHourpaneAddon* addon);
    bool deactivate(ZiHourpaneAddon* addon);
    const QList<ZiHourpaneAddon*>& activeAddons();

    bool canMoveUp(ZiHourpaneAddon* addon) const;
    bool canMoveDown(ZiHourpaneAddon* addon) const;
    // The new row, or -1 for an add-on that is not in the taskbar list.
    int moveUp(ZiHourpaneAddon* addon);
    int moveDown(ZiHourpaneAddon* addon);

    ZiHourpaneAddon* calendarAddon(const QString& name) const;

    // True when an add-on's picture is no larger than the slot it was given
    // (a few pixels to spare). A larger one is not drawn, and logged once per
    // add-on name.
    static bool pictureFits(const ZiHourpaneAddon* addon, const QImage& picture, const QSize& slot);

    // "name-:-1-$-name-:-0": the "AddonsOrder" value of the taskbar list.
    QString orderString() const;
    void restoreOrder(const QString& order);

private:
    bool isTrustedFile(const QString& path) const;

    QString m_folder;
    QList<ZsAddonEntry> m_trayList;
    QList<ZiHourpaneAddon*> m_calendarList;
    bool m_dirty = true;
    QList<ZiHourpaneAddon*> m_activeList;
};

#endif
