/*
 * Shows one note, chosen by its key, as a sticky gadget on the desktop, drawing on ZaGadget for
 * the window behaviour. createNoteGadget is the factory: it loads the note, discards the gadget
 * when there is none, runs init, takes the title from the note and releases the shared block it
 * was given. A count of created gadgets, read in init, alternates between two backgrounds. picture
 * caches the background with the note's excerpt drawn on it, paintGadget draws that cache, and
 * setData swaps the note and clears the cache. The menu's edit and unpin items act through
 * ZcNoteManager.
 */
#include "zcnotegadget.h"

#include "zcgadgetmanager.h"
#include "zcnote.h"
#include "zcnotemanager.h"
#include "runtimefolder.h"
#include "zcsharedmemory.h"

#include <QDir>
#include <QImage>
#include <QPainter>

// Counts gadgets made by createNoteGadget. init reads it before the count is raised, so the first
// gadget (count 0) gets NoteBackground.png with offset (0, 40), the second gets the other
// background, and so on alternately.
static int s_created = 0;

// The gadget owns the note noteByPk gives, which may be null; the destructor and setData delete
// it.
ZcNoteGadget::ZcNoteGadget(int pk)
    : ZaGadget(nullptr)
    , m_pk(pk)
    , m_note(ZcNoteManager::instance()->noteByPk(pk))
{
}

ZcNoteGadget::~ZcNoteGadget()
{
    delete m_note;
}

// The layout's title is ignored, and data holds the note's key. Without a note, the gadget is
// deleted and null is returned.
ZiGadget* ZcNoteGadget::createNoteGadget(const QString& title, const QVariant& data, ZcSharedMemory* block)
{
    Q_UNUSED(title)
    ZcNoteGadget* gadget = new ZcNoteGadget(data.toInt());
    if (!gadget->note()) {
        delete gadget;
        return nullptr;
    }
    gadget->init();
    // The note's stored title, whatever the layout says.
    gadget->setTitle(gadget->note()->title());
    // A sticky note exchanges nothing through its block.
    releaseBlock(block);
    ++s_created;
    return gadget;
}

int ZcNoteGadget::creationCount()
{
    return s_created;
}

// Quotes at most five titles; any title over 40 characters is cut to 39 plus an ellipsis. More
// than five titles are marked with a trailing ellipsis, so seven titles give five quotes and then
// ", …". Singular wording is used only for exactly one title, and the reason picks which folder is
// named.
QString ZcNoteGadget::notShownText(const QStringList& titles, ZcSharedMemory::ZeFailure reason)
{
    // A message that fits a popup, however many notes there are.
    const int shownTitles = 5;
    const int titleLength = 40;
    QStringList quoted;
    for (const QString& title : titles.mid(0, shownTitles)) {
        const QString shortened = title.size() > titleLength ? title.left(titleLength - 1) + QChar(0x2026) : title;
        quoted << tr("\"%1\"", "a sticky note's title in a message").arg(shortened);
    }
    QString list = quoted.join(QStringLiteral(", "));
    if (titles.size() > shownTitles)
        list += QStringLiteral(", ") + QChar(0x2026);
    const bool one = titles.size() == 1;
    switch (reason) {
    case ZcSharedMemory::ZeFailure::Taken: {
        const QString folder = QDir::toNativeSeparators(ZcSharedMemory::folder());
        if (one)
            return tr("The sticky note %1 cannot be shown: another user holds the name of its shared block in "
                      "\"%2\". It stays pinned and shows at the next start that can make its block.")
                .arg(list, folder);
        return tr("These sticky notes cannot be shown: %1. Another user holds the names of their shared blocks in "
                  "\"%2\". They stay pinned and show at the next start that can make their blocks.")
            .arg(list, folder);
    }
    case ZcSharedMemory::ZeFailure::FolderNotPrivate: {
        const QString folder = QDir::toNativeSeparators(runtimeFolderPath());
        if (one)
            return tr("The sticky note %1 cannot be shown: the folder \"%2\" belongs to another user or is open to "
                      "others. It stays pinned and shows at the next start that can make its block.")
                .arg(list, folder);
        return tr("These sticky notes cannot be shown: %1. The folder \"%2\" belongs to another user or is open to "
                  "others. They stay pinned and show at the next start that can make their blocks.")
            .arg(list, folder);
    }
    case ZcSharedMemory::ZeFailure::None:
    case ZcSharedMemory::ZeFailure::Other:
        if (one)
            return tr("The sticky note %1 cannot be shown: its shared block cannot be made. It stays pinned and "
                      "shows at the next start that can make its block.")
                .arg(list);
        return tr("These sticky notes cannot be shown: %1. Their shared blocks cannot be made. They stay pinned "
                  "and show at the next start that can make their blocks.")
            .arg(list);
    // No room falls through to the message after the switch, which names the shared block folder.
    case ZcSharedMemory::ZeFailure::NoRoom:
        break;
    }
    const QString folder = QDir::toNativeSeparators(ZcSharedMemory::folder());
    if (one)
        return tr("The sticky note %1 cannot be shown: there is no room in \"%2\" for its shared block. It stays "
                  "pinned and shows at the next start with room.")
            .arg(list, folder);
    return tr("These sticky notes cannot be shown: %1. There is no room in \"%2\" for their shared blocks. They "
              "stay pinned and show at the next start with room.")
        .arg(list, folder);
}

QString ZcNoteGadget::type() const
{
    return ZcNoteManager::gadgetType();
}

QVariant ZcNoteGadget::data() const
{
    return m_pk;
}

// Drops the cached picture so the next paint draws the new note. A key with no note leaves only
// the background drawn.
void ZcNoteGadget::setData(const QVariant& data)
{
    delete m_note;
    m_pk = data.toInt();
    m_note = ZcNoteManager::instance()->noteByPk(m_pk);
    m_picture = QPixmap();
    update();
}

bool ZcNoteGadget::deserialize(ZcXmlSerializer* serializer)
{
    // After the base restores the window settings, the title is taken from the note again.
    const bool read = ZaGadget::deserialize(serializer);
    // A layout stored before the note was renamed keeps its old title.
    if (m_note)
        setTitle(m_note->title());
    return read;
}

// Menu ids go to onMenuItemClicked. The widget is fixed to the background's size, which gadgetSize
// also reports.
void ZcNoteGadget::init()
{
    ZaGadget::init();
    addMenuItem(EditItem, QPixmap(QStringLiteral(":/Images/Settings.png")),
                QPixmap(QStringLiteral(":/Images/SettingsHover.png")));
    addMenuItem(UnpinItem, QPixmap(QStringLiteral(":/Images/Close.png")),
                QPixmap(QStringLiteral(":/Images/CloseHover.png")));
    connect(this, &ZaGadget::menuItemClicked, this, &ZcNoteGadget::onMenuItemClicked);
    if (s_created % 2 == 0) {
        m_background.load(QStringLiteral(":/Images/NoteBackground.png"));
        m_offset = QPoint(0, 40);
    } else {
        m_background.load(QStringLiteral(":/Images/NoteBackground2.png"));
        m_offset = QPoint(0, 0);
    }
    m_font.loadFile(QStringLiteral("Fonts/SegoeSC14.xbf"));
    setFixedSize(m_background.size());
}

void ZcNoteGadget::save()
{
    ZcGadgetManager::instance()->saveGadgets();
}

QSize ZcNoteGadget::gadgetSize() const
{
    return m_background.size();
}

QPoint ZcNoteGadget::gadgetOffset() const
{
    return m_offset;
}

ZcNote* ZcNoteGadget::note() const
{
    return m_note;
}

// Built once and cached until setData. The excerpt is drawn into its own transparent layer, inset
// 30 pixels on each side. That layer is then laid on the background with the painter turned 4
// degrees counter-clockwise about the top-left corner.
QPixmap ZcNoteGadget::picture()
{
    if (!m_picture.isNull())
        return m_picture;
    QImage image(m_background.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(0, 0, m_background);
    if (m_note) {
        QImage text(m_background.size(), QImage::Format_ARGB32_Premultiplied);
        text.fill(Qt::transparent);
        QPainter textPainter(&text);
        const QRect area = QRect(QPoint(0, 0), m_background.size()).adjusted(30, 30, -30, -30);
        m_font.drawText(&textPainter, area, Qt::AlignCenter | Qt::TextWordWrap, m_note->excerpt(), Qt::black, false);
        textPainter.end();
        painter.rotate(-4);
        painter.drawImage(0, 0, text);
    }
    painter.end();
    m_picture = QPixmap::fromImage(image);
    return m_picture;
}

void ZcNoteGadget::paintGadget(QPainter* painter)
{
    painter->drawPixmap(0, 0, picture());
}

void ZcNoteGadget::onMenuItemClicked(int index)
{
    switch (index) {
    case EditItem: {
        // The editor is a window of its own, opened once this handler has
        // returned: the sticky note may go (removed, unpinned) while it is open.
        const int pk = m_pk;
        ZcNoteManager* notes = ZcNoteManager::instance();
        // Captures the key and the manager by value, not this, so the queued call still works
        // after the gadget is gone.
        QMetaObject::invokeMethod(
            notes, [notes, pk] { notes->editEntry(pk, nullptr, false); }, Qt::QueuedConnection);
        break;
    }
    case UnpinItem:
        // Through the manager, so the notes page sees the change.
        if (m_note)
            ZcNoteManager::instance()->unpinEntry(m_pk);
        break;
    default:
        break;
    }
}
