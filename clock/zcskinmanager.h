#ifndef ZCSKINMANAGER_H
#define ZCSKINMANAGER_H

#include "zchourpaneskin.h"

#include <QList>
#include <QMap>
#include <QPixmap>
#include <QSet>
#include <QSize>
#include <QString>
#include <QStringList>

// One skin of a catalogue, as the group "Info" of its file describes it.
struct ZsSkinInfo
{
    ZsSkinInfo() = default;
    ZsSkinInfo(int index, const QString& name, const QPixmap& screenshot, const QString& version,
               const QString& author, const QString& path, int type);

    // Name, path and screenshot present; never true in the root catalogue,
    // which keeps no screenshots.
    bool isValid() const;
    // The skin browser's tile: the screenshot in a rounded frame with the
    // name on a dark band at the bottom; transparent without a screenshot.
    QPixmap previewTile(const QSize& size) const;

    int index = 0;      // key in the browse catalogue; 0 in the root catalogue
    QString name;
    QPixmap screenshot;
    QString version;
    QString author;
    QString path;       // the ".skin" file, or the skin folder's "skin.xml"
    int type = 0;
};

// The catalogue of clock skins. The root folder is scanned once, recursively,
// into the list of every skin by which skins are found by name; the browse
// folder is the one the skin browser shows, scanned flat with screenshots.
// A skin is a file whose suffix is "skin" (any case), or a folder holding a
// "skin.xml", that reads as a skin file; a folder that is no skin is searched
// by the recursive scan only. The recursive scan enters each real folder once,
// at most kMaxScanDepth levels deep, kMaxScanFolders folders and
// kMaxScanEntries entries in all, linked-in folders counting with the rest.
// A link to a folder outside the root's real folder is walked as a
// collection linked in, unless that folder holds the root or the home folder
// ("/", the home folder or a parent of either): such a link is not walked
// through, though a skin it names is read. Skins handed out by name are read once and kept
// for the life of the process. GUI thread only; scans run no event loop, so
// no timer fires in the middle of one (at start-up, before the first frame).
template <class T>
class ZcBasicSkinManager
{
public:
    static const int kMaxScanDepth = 32;
    static const int kMaxScanFolders = 2000;
    static const int kMaxScanEntries = 20000;

    ZcBasicSkinManager() = default;
    virtual ~ZcBasicSkinManager() = default;
    ZcBasicSkinManager(const ZcBasicSkinManager&) = delete;
    ZcBasicSkinManager& operator=(const ZcBasicSkinManager&) = delete;

    // The process-wide catalogue, created on first use and never destroyed.
    static ZcBasicSkinManager* instance();

    // Ignored for the stored path or a folder that does not exist; otherwise
    // the absolute path is kept and the root catalogue scanned anew.
    void setRootFolder(const QString& folder);
    // Ignored for the stored text or a folder that does not exist; otherwise
    // the text is kept as given and the browse catalogue scanned anew.
    void setBrowseFolder(const QString& folder);

    const QString& rootFolder() const { return m_rootFolder; }
    const QString& browseFolder() const { return m_browseFolder; }
    const QList<ZsSkinInfo>& skins() const { return m_skins; }
    const QMap<int, ZsSkinInfo>& browseSkins() const { return m_browseSkins; }
    // The browse record at index; an empty (invalid) record when there is none.
    ZsSkinInfo skinInfo(int index) const { return m_browseSkins.value(index); }

    // The first skin of the root catalogue with this name, read in full; null
    // for an unknown name. Without fresh the catalogue keeps the object and
    // hands out the same one on every call; with fresh the caller owns a new one.
    T* skin(const QString& name, bool fresh);

private:
    void scanRecursive(const QString& folder, int depth);
    void scanFlat();
    // The skin file of entry path, read "Info" only into scratch; empty when
    // the entry is no skin. isFolder tells a folder without "skin.xml".
    QString skinFile(T& scratch, const QString& path, bool* isFolder) const;

    QString m_browseFolder;
    QMap<int, ZsSkinInfo> m_browseSkins;
    QString m_rootFolder;
    QList<ZsSkinInfo> m_skins;
    QMap<QString, T*> m_skinCache;
    // The root scan's real root, the real folders it entered and what it may still look at.
    QString m_realRoot;
    QString m_realHome;
    // The real folders walked: the root's and those of collections linked in.
    QStringList m_areas;
    QSet<QString> m_entered;
    int m_foldersLeft = 0;
    int m_entriesLeft = 0;
};

extern template class ZcBasicSkinManager<ZcHourpaneSkin>;

using ZcSkinManager = ZcBasicSkinManager<ZcHourpaneSkin>;

#endif
