#include "zcnotetreemodel.h"

#include "sidebyside.h"
#include "zcnotemanager.h"
#include "zsnoteentry.h"

#include <QFontMetrics>
#include <QLocale>
#include <QThread>
#include <QVector>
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
    return rowSizeHint(width > 1 ? metrics.horizontalAdvance(text) : 0, width, metrics);
}

QSize ZcNoteTreeModel::rowSizeHint(int advance, int width, const QFontMetrics& metrics)
{
    // A column of no width holds one line; a long text shows its first lines, elided.
    const int maxLines = 8;
    const int lines = width > 1 ? qMin(advance / width + 1, maxLines) : 1;
    return QSize(width, lines * metrics.height() + 10);
}

QString ZcNoteTreeModel::columnText(const ZsNoteEntry* entry, int column) const
{
    switch (column) {
    case 1:
        return entry->title;
    case 2:
        return entry->excerpt;
    case 3:
        return entry->tags.join(QStringLiteral(", "));
    default:
        return QString();
    }
}

int ZcNoteTreeModel::advance(const QString& text) const
{
    if (m_view->font() != m_measuredFont) {
        m_measuredFont = m_view->font();
        m_advances.clear();
    }
    auto found = m_advances.constFind(text);
    if (found == m_advances.constEnd()) {
        measureList();
        found = m_advances.constFind(text);
        if (found == m_advances.constEnd())
            found = m_advances.insert(text, QFontMetrics(m_measuredFont).horizontalAdvance(text));
    }
    return found.value();
}

void ZcNoteTreeModel::measureList() const
{
    QVector<QString> texts;
    const int rows = recordCount();
    for (int row = 0; row < rows; ++row) {
        const auto* entry = static_cast<const ZsNoteEntry*>(rowRecord(row));
        for (int column = 1; column <= 3; ++column) {
            const QString text = columnText(entry, column);
            if (!m_advances.contains(text))
                texts << text;
        }
    }
    // Threads of their own measure slices; each writes only its own results.
    const int slices = qBound(1, QThread::idealThreadCount(), 8);
    QVector<int> advances(texts.size());
    const QFont font = m_measuredFont;
    runSideBySide(slices, slices, [&](int slice) {
        const QFontMetrics metrics(font);
        for (int i = slice; i < texts.size(); i += slices)
            advances[i] = metrics.horizontalAdvance(texts.at(i));
    });
    for (int i = 0; i < texts.size(); ++i)
        m_advances.insert(texts.at(i), advances.at(i));
}

QVariant ZcNoteTreeModel::data(const QModelIndex& index, int role) const
{
    const ZsNoteEntry* found = entry(index);
    if (!found)
        return QVariant();
    if (index.column() == 0) {
        if (role == Qt::DisplayRole)
            return QLocale().toString(found->dateTime, QLocale::ShortFormat);
        if (role == Qt::DecorationRole)
            return found->isDiaryEntry ? m_diaryIcon : m_noteIcon;
        return QVariant();
    }
    if (index.column() > 3)
        return QVariant();
    const QString text = columnText(found, index.column());
    if (role == Qt::DisplayRole)
        return text;
    if (role == Qt::SizeHintRole && m_view) {
        const int width = m_view->columnWidth(index.column());
        return rowSizeHint(width > 1 ? advance(text) : 0, width, QFontMetrics(m_view->font()));
    }
    return QVariant();
}

QModelIndex ZcNoteTreeModel::indexOfEntry(const ZsNoteEntry* entry) const
{
    return index(ZcNoteManager::instance()->indexOfEntry(entry, m_entrySet), 0);
}
