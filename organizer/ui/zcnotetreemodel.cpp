#include "zcnotetreemodel.h"

#include "zcnotemanager.h"
#include "zsnoteentry.h"

#include <QFontMetrics>
#include <QLocale>
#include <QTreeView>

ZcNoteTreeModel::ZcNoteTreeModel(QObject* parent)
    : ZaFlatListModel(parent)
    , m_noteIcon(QStringLiteral(":/Images/NoteIcon_16.png"))
    , m_diaryIcon(QStringLiteral(":/Images/DiaryIcon_16.png"))
{
    retranslate();
}

void ZcNoteTreeModel::retranslate()
{
    setHeaders({tr("Date & Time"), tr("Title"), tr("Excerpt"), tr("Tags")});
}

void ZcNoteTreeModel::setEntrySet(int set)
{
    m_entrySet = set;
}

void ZcNoteTreeModel::setView(QTreeView* view)
{
    m_view = view;
}

void* ZcNoteTreeModel::rowRecord(int row) const
{
    return ZcNoteManager::instance()->entryAt(row, m_entrySet);
}

int ZcNoteTreeModel::recordCount() const
{
    return ZcNoteManager::instance()->entryCount(m_entrySet);
}

ZsNoteEntry* ZcNoteTreeModel::entry(const QModelIndex& index) const
{
    return static_cast<ZsNoteEntry*>(record(index));
}

QSize ZcNoteTreeModel::rowSizeHint(const QString& text, int width, const QFontMetrics& metrics)
{
    // A column of no width holds one line; a long text shows its first lines, elided.
    const int maxLines = 8;
    const int lines = width > 1 ? qMin(metrics.horizontalAdvance(text) / width + 1, maxLines) : 1;
    return QSize(width, lines * metrics.height() + 10);
}

QVariant ZcNoteTreeModel::data(const QModelIndex& index, int role) const
{
    const ZsNoteEntry* found = entry(index);
    if (!found)
        return QVariant();
    QString text;
    switch (index.column()) {
    case 0:
        if (role == Qt::DisplayRole)
            return QLocale().toString(found->dateTime, QLocale::ShortFormat);
        if (role == Qt::DecorationRole)
            return found->isDiaryEntry ? m_diaryIcon : m_noteIcon;
        return QVariant();
    case 1:
        text = found->title;
        break;
    case 2:
        text = found->excerpt;
        break;
    case 3:
        text = found->tags.join(QStringLiteral(", "));
        break;
    default:
        return QVariant();
    }
    if (role == Qt::DisplayRole)
        return text;
    if (role == Qt::SizeHintRole && m_view)
        return rowSizeHint(text, m_view->columnWidth(index.column()), QFontMetrics(m_view->font()));
    return QVariant();
}

QModelIndex ZcNoteTreeModel::indexOfEntry(const ZsNoteEntry* entry) const
{
    return index(ZcNoteManager::instance()->indexOfEntry(entry, m_entrySet), 0);
}
