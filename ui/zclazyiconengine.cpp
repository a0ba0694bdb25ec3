/*
 * Defers reading the picture file until the icon is first drawn, measured or added to. Every such
 * call goes through loaded(), which builds QIcon(m_fileName) once and keeps it in mutable members,
 * so const methods can load too. icon() wraps a new engine in a QIcon, which owns it from then on.
 * The null query alone answers without loading.
 */
#include "zclazyiconengine.h"

ZcLazyIconEngine::ZcLazyIconEngine(const QString& fileName)
    : m_fileName(fileName)
{
}

QIcon ZcLazyIconEngine::icon(const QString& fileName)
{
    return QIcon(new ZcLazyIconEngine(fileName));
}

QIcon& ZcLazyIconEngine::loaded() const
{
    // m_loaded rather than m_icon.isNull() marks the load, so a file that gives a null icon is not
    // read again on every call.
    if (!m_loaded) {
        m_loaded = true;
        m_icon = QIcon(m_fileName);
    }
    return m_icon;
}

void ZcLazyIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state)
{
    // The rectangle is already fitted to the picture's size.
    loaded().paint(painter, rect, Qt::AlignCenter, mode, state);
}

QSize ZcLazyIconEngine::actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    return loaded().actualSize(size, mode, state);
}

QPixmap ZcLazyIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    return loaded().pixmap(size, mode, state);
}

// Loading before adding keeps the added pixmap: added to the unloaded icon, it would be replaced
// when loaded() later builds the icon from the file.
void ZcLazyIconEngine::addPixmap(const QPixmap& pixmap, QIcon::Mode mode, QIcon::State state)
{
    loaded().addPixmap(pixmap, mode, state);
}

void ZcLazyIconEngine::addFile(const QString& fileName, const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    loaded().addFile(fileName, size, mode, state);
}

QString ZcLazyIconEngine::key() const
{
    return QStringLiteral("ZcLazyIconEngine");
}

// The copy takes the loaded state with it: a clone made after the first load does not read the
// file again, one made before reads it on its own first use.
QIconEngine* ZcLazyIconEngine::clone() const
{
    return new ZcLazyIconEngine(*this);
}

QList<QSize> ZcLazyIconEngine::availableSizes(QIcon::Mode mode, QIcon::State state) const
{
    return loaded().availableSizes(mode, state);
}

QString ZcLazyIconEngine::iconName() const
{
    return loaded().name();
}

void ZcLazyIconEngine::virtual_hook(int id, void* data)
{
    switch (id) {
    // Sizes asked through the hook take the same path as a direct call and so load the picture.
    case AvailableSizesHook: {
        auto* arg = static_cast<AvailableSizesArgument*>(data);
        arg->sizes = availableSizes(arg->mode, arg->state);
        return;
    }
    case IconNameHook:
        *static_cast<QString*>(data) = iconName();
        return;
    case IsNullHook:
        // Layouts ask before anything is drawn: answered as an icon of the
        // file answers (only a name-less one is null), without reading it.
        *static_cast<bool*>(data) = m_loaded ? m_icon.isNull() : m_fileName.isEmpty();
        return;
    // Any other hook is left to the base engine's own handling.
    default:
        QIconEngine::virtual_hook(id, data);
    }
}
