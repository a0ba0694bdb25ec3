#include "zcnotetreemodel.h"

#include "zcnotemanager.h"
#include "zsnoteentry.h"

#include <QFontMetrics>
#include <QLocale>
#include <QTreeView>

ZcNoteTreeModel::ZcNoteTreeModel(QObject* parent)
    : QAbstractItemModel(parent)
    , m_noteIcon(QStringLiteral(":/Images/NoteIcon_16.png"))
    , m_diaryIcon(QStringLiteral(":/Images/DiaryIcon_16.png"))
{
    retranslate();
}

void ZcNoteTreeModel::retranslate()
{
    headers = {tr("Date & Time"), tr("Title"), tr("Excerpt"), tr("Tags")};
    emit headerDataChanged(Qt::Horizontal, 0, headers.size() - 1);
}

void ZcNoteTreeModel::setEntrySet(int set)
{
    m_entrySet = set;
}

void ZcNoteTreeModel::setView(QTreeView* view)
{
    m_view = view;
}

ZsNoteEntry* ZcNoteTreeModel::entry(const QModelIndex& index) const
{
    if (!index.isValid() || index.model() != this)
        return nullptr;
    return ZcNoteManager::instance()->entryAt(index.row(), m_entrySet);
}

QModelIndex ZcNoteTreeModel::index(int row, int column, const QModelIndex& parent) const
{
    if (parent.isValid() || column < 0 || column >= headers.size())
        return QModelIndex();
    ZsNoteEntry* found = ZcNoteManager::instance()->entryAt(row, m_entrySet);
    return found ? createIndex(row, column, found) : QModelIndex();
}

QModelIndex ZcNoteTreeModel::parent(const QModelIndex&) const
{
    return QModelIndex();
}

int ZcNoteTreeModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ZcNoteManager::instance()->entryCount(m_entrySet);
}

int ZcNoteTreeModel::columnCount(const QModelIndex&) const
{
    return headers.size();
}

QSize ZcNoteTreeModel::rowSizeHint(const QString& text, int width, const QFontMetrics& metrics)
{
    // A column of no width holds one line.
    const int lines = width > 1 ? metrics.horizontalAdvance(text) / width + 1 : 1;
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

QVariant ZcNoteTreeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < headers.size())
        return headers.at(section);
    return QVariant();
}

Qt::ItemFlags ZcNoteTreeModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
}

QModelIndex ZcNoteTreeModel::indexOfEntry(const ZsNoteEntry* entry) const
{
    return index(ZcNoteManager::instance()->indexOfEntry(entry, m_entrySet), 0);
}
