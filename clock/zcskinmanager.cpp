/*
 * Builds the skin catalogues. setRootFolder resets the scan state and budgets, then scanRecursive
 * walks the tree: skinFile decides whether each entry is a skin, and scanRecursive descends into
 * folders that are not. Skins found go into the root list without screenshots. setBrowseFolder
 * runs scanFlat over the folder's direct entries only, numbering skins from 0 with screenshots.
 * skin() finds a name in the root list and loads its file in full, caching by path.
 */
#include "zcskinmanager.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

const QString skinSuffix = QStringLiteral("skin");
const QString folderSkinFile = QStringLiteral("/skin.xml");

// Files and folders, without the dot entries and hidden ones, by name with
// folders first.
QFileInfoList listFolder(const QString& folder)
{
    // Both scans follow this order, so among skins sharing a name, skin() returns the one listed
    // earliest.
    return QDir(folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name | QDir::DirsFirst);
}

} // namespace

// ---- ZsSkinInfo ---------------------------------------------------------------

ZsSkinInfo::ZsSkinInfo(int index, const QString& name, const QPixmap& screenshot, const QString& version,
                       const QString& author, const QString& path, int type)
    : index(index)
    , name(name)
    , screenshot(screenshot)
    , version(version)
    , author(author)
    , path(path)
    , type(type)
{
}

bool ZsSkinInfo::isValid() const
{
    return !name.isEmpty() && !path.isEmpty() && !screenshot.isNull();
}

QPixmap ZsSkinInfo::previewTile(const QSize& size) const
{
    const int w = size.width();
    const int h = size.height();
    QImage tile(w, h, QImage::Format_ARGB32_Premultiplied);
    tile.fill(Qt::transparent);
    if (screenshot.isNull())
        return QPixmap::fromImage(tile);

    // The side is no larger than the tile height or the screenshot height. Expanding fills a
    // side-by-side square, which is centred and then clipped by the frame.
    const int side = qMin(h, screenshot.height());
    const QPixmap scaled = screenshot.scaled(side, side, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);

    QPainter painter(&tile);
    QPainterPath frame;
    frame.addRoundedRect(QRectF(3, 3, w - 6, h - 6), 4, 4, Qt::AbsoluteSize);
    painter.setClipPath(frame);
    painter.drawPixmap((w - scaled.width()) / 2, (h - scaled.height()) / 2, scaled);

    QFont font = painter.font();
    const int lineHeight = QFontMetrics(font).height();
    font.setBold(true);
    painter.setFont(font);
    // The dark band is one text line plus 4 pixels tall, at the tile's bottom.
    painter.fillRect(QRect(0, h - lineHeight - 4, w, lineHeight + 4), QColor(0, 0, 0, 196));
    const int alignment = Qt::AlignHCenter | Qt::AlignBottom;
    painter.setPen(Qt::black);
    // Black text one pixel down and right gives a shadow behind the white name.
    painter.drawText(QRect(4, 4, w - 6, h - 8), alignment, name);
    painter.setPen(Qt::white);
    painter.drawText(QRect(3, 3, w - 6, h - 8), alignment, name);

    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setClipping(false);
    painter.setPen(QPen(QColor(255, 255, 255), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(frame);
    painter.end();
    return QPixmap::fromImage(tile);
}

// ---- ZcBasicSkinManager -------------------------------------------------------

template <class T>
ZcBasicSkinManager<T>* ZcBasicSkinManager<T>::instance()
{
    // Created once on the first call and never deleted.
    static ZcBasicSkinManager* const manager = new ZcBasicSkinManager;
    return manager;
}

template <class T>
void ZcBasicSkinManager<T>::setRootFolder(const QString& folder)
{
    // Compared with the stored absolute path, so a relative spelling of the same folder scans
    // again.
    if (folder == m_rootFolder || !QFileInfo(folder).isDir())
        return;
    m_rootFolder = QDir(folder).absolutePath();
    m_skins.clear();
    // Canonical paths resolve links, so scanRecursive compares real locations; the walk starts
    // with the root as its only area.
    m_realRoot = QFileInfo(m_rootFolder).canonicalFilePath();
    m_realHome = QFileInfo(QDir::homePath()).canonicalFilePath();
    m_areas = QStringList{m_realRoot};
    m_entered.clear();
    m_foldersLeft = kMaxScanFolders;
    m_entriesLeft = kMaxScanEntries;
    scanRecursive(m_rootFolder, 0);
    // The entered set and the areas matter only during one scan.
    m_entered.clear();
    m_areas.clear();
}

template <class T>
void ZcBasicSkinManager<T>::setBrowseFolder(const QString& folder)
{
    // Compared as text, not as a resolved path.
    if (folder == m_browseFolder || !QFileInfo(folder).isDir())
        return;
    m_browseFolder = folder;
    scanFlat();
}

template <class T>
T* ZcBasicSkinManager<T>::skin(const QString& name, bool fresh)
{
    for (const ZsSkinInfo& info : qAsConst(m_skins)) {
        if (info.name != name)
            continue;
        if (!fresh) {
            if (T* cached = m_skinCache.value(info.path, nullptr))
                return cached;
        }
        // A file that no longer reads leaves the skin at its defaults.
        T* skin = new T(nullptr);
        // false reads the whole file; skinFile reads only "Info".
        skin->load(info.path, false);
        // A fresh object is neither cached nor put in place of the cached one.
        if (!fresh)
            m_skinCache.insert(info.path, skin);
        return skin;
    }
    return nullptr;
}

template <class T>
QString ZcBasicSkinManager<T>::skinFile(T& scratch, const QString& path, bool* isFolder) const
{
    const QFileInfo entry(path);
    *isFolder = false;
    if (entry.isDir()) {
        const QString file = entry.absoluteFilePath() + folderSkinFile;
        // A folder whose "skin.xml" loads is a skin and is not descended into. Otherwise it is
        // marked for the recursive scan, even when "skin.xml" exists but does not load.
        if (scratch.load(file, true))
            return file;
        *isFolder = true;
        return QString();
    }
    // The suffix is compared in lower case, so "SKIN" matches too.
    if (entry.isFile() && entry.suffix().toLower() == skinSuffix && scratch.load(entry.absoluteFilePath(), true))
        return entry.absoluteFilePath();
    return QString();
}

template <class T>
void ZcBasicSkinManager<T>::scanRecursive(const QString& folder, int depth)
{
    // A real folder is entered once, whatever road leads to it. A folder
    // outside the root's real folder and the collections linked in so far is
    // reached through a link: a collection of its own, unless it holds the
    // root or the home folder ("/", the home folder, their parents), which
    // are not walked.
    const QString real = QFileInfo(folder).canonicalFilePath();
    // Stops for a path that does not resolve, a folder already entered, too much depth or no
    // folder budget left.
    if (real.isEmpty() || m_entered.contains(real) || depth > kMaxScanDepth || m_foldersLeft <= 0)
        return;
    const auto within = [](const QString& path, const QString& area) {
        // The slash keeps "/a/b" from counting as within "/a/bc". An area that already ends in "/"
        // (the filesystem root) is used as it is.
        return path == area || path.startsWith(area.endsWith(QLatin1Char('/')) ? area : area + QLatin1Char('/'));
    };
    if (std::none_of(m_areas.cbegin(), m_areas.cend(), [&](const QString& area) { return within(real, area); })) {
        if (within(m_realRoot, real) || (!m_realHome.isEmpty() && within(m_realHome, real)))
            return;
        m_areas.append(real);
    }
    m_entered.insert(real);
    // The budgets are shared by the whole scan, linked collections included.
    --m_foldersLeft;

    T scratch(nullptr);
    const QFileInfoList entries = listFolder(folder);
    for (const QFileInfo& entry : entries) {
        // An empty entry budget ends this folder. Each parent's loop then sees it too and stops.
        if (m_entriesLeft <= 0)
            return;
        --m_entriesLeft;
        bool isFolder = false;
        const QString file = skinFile(scratch, entry.absoluteFilePath(), &isFolder);
        if (isFolder) {
            scanRecursive(entry.absoluteFilePath(), depth + 1);
            continue;
        }
        if (file.isEmpty())
            continue;
        // Root records carry index 0 and no screenshot.
        m_skins.append(ZsSkinInfo(0, scratch.name(), QPixmap(), scratch.version(), scratch.author(), file,
                                  scratch.type()));
    }
}

template <class T>
void ZcBasicSkinManager<T>::scanFlat()
{
    // Keys run from 0 upward in listing order.
    m_browseSkins.clear();
    int index = 0;
    T scratch(nullptr);
    const QFileInfoList entries = listFolder(m_browseFolder);
    for (const QFileInfo& entry : entries) {
        bool isFolder = false;
        // Folders without a skin file are skipped: the flat scan never descends.
        const QString file = skinFile(scratch, entry.absoluteFilePath(), &isFolder);
        if (file.isEmpty())
            continue;
        m_browseSkins.insert(index, ZsSkinInfo(index, scratch.name(), scratch.screenshot(), scratch.version(),
                                               scratch.author(), file, scratch.type()));
        ++index;
    }
}

// Instantiated here; the header's extern declaration keeps other files from instantiating it.
template class ZcBasicSkinManager<ZcHourpaneSkin>;
