/*
 * Serves one entry set of the note manager as a flat list: column 0 holds the date and time with a
 * note or diary icon, and columns 1 to 3 hold the title, the excerpt and the comma-joined tags.
 * Rows are asked of the manager by row and set on each call, so the model keeps no entries of its
 * own. Size hints need a view set by setView. Each request follows the view's font, looks up the
 * row's cached pixel lengths, measures stale rows in parallel slices, and turns a length and a
 * column width into a height. A font change drops every cached length.
 */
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
    // Only stores the set. Rows are read through it on the next query, and nothing is signalled
    // here.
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
    // A column one pixel wide or less skips measuring the text, and its advance counts as 0.
    return rowSizeHint(width > 1 ? metrics.horizontalAdvance(text) : 0, width, metrics.height());
}

QSize ZcNoteTreeModel::rowSizeHint(int advance, int width, int lineHeight)
{
    // A column of no width holds one line; a long text shows its first lines, elided.
    const int maxLines = 8;
    // The line count is the text's length divided by the column width, plus one, capped at eight.
    // A 250-pixel text in a 100-pixel column gives 250/100+1 = 3 lines; a 2000-pixel text gives
    // 21, which is cut to 8.
    const int lines = width > 1 ? qMin(advance / width + 1, maxLines) : 1;
    return QSize(width, lines * lineHeight + 10);
}

QString ZcNoteTreeModel::columnText(const ZsNoteEntry* entry, int column)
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

bool ZcNoteTreeModel::ZsMeasuredRow::holds(const ZsNoteEntry* other) const
{
    // The texts are compared as well as the address, so an entry edited in place reads as stale
    // and is measured again.
    return entry == other && title == other->title && excerpt == other->excerpt && tags == other->tags;
}

void ZcNoteTreeModel::followViewFont() const
{
    // A line height above zero marks that a font has already been taken. The same font again keeps
    // every cached length.
    if (m_lineHeight > 0 && m_view->font() == m_measuredFont)
        return;
    m_measuredFont = m_view->font();
    m_lineHeight = QFontMetrics(m_measuredFont).height();
    // Lengths measured in the old font mean nothing in the new one, so both the per-row cache and
    // the per-text cache start over.
    m_measured.clear();
    m_advances.clear();
}

const ZcNoteTreeModel::ZsMeasuredRow& ZcNoteTreeModel::measuredRow(int row, const ZsNoteEntry* entry) const
{
    // A missing or stale row starts one pass over the whole list rather than over this row alone,
    // so a view that asks row by row starts the threads once.
    if (row >= m_measured.size() || !m_measured.at(row).holds(entry))
        measureRows();
    return m_measured.at(row);
}

void ZcNoteTreeModel::measureRows() const
{
    // Every row not measured as it reads now; a text met before is not measured again.
    const int rows = recordCount();
    // Shrinking drops the rows past the end. New rows start with no entry, so they fail holds for
    // any real entry.
    m_measured.resize(rows);
    QVector<int> changed;
    QVector<QString> texts;
    for (int row = 0; row < rows; ++row) {
        const auto* entry = static_cast<const ZsNoteEntry*>(rowRecord(row));
        ZsMeasuredRow& measured = m_measured[row];
        if (measured.holds(entry))
            continue;
        // The texts are copied now so that a later edit of the entry shows as a change. The
        // lengths are filled in at the end.
        measured = ZsMeasuredRow{entry, entry->title, entry->excerpt, entry->tags, {}};
        changed << row;
        for (int column = 1; column <= 3; ++column) {
            const QString text = columnText(entry, column);
            // The placeholder 0 marks a text as queued, so a text shared by several rows or
            // columns is measured once.
            if (!m_advances.contains(text)) {
                m_advances.insert(text, 0);
                texts << text;
            }
        }
    }
    // A few threads measure slices, each with a font of its own (threads
    // sharing one font's data hand its engines back and forth); each writes
    // only its own results.
    const int slices = qBound(1, QThread::idealThreadCount(), 8);
    QVector<int> advances(texts.size());
    // Slice i takes texts i, i+slices, i+2*slices and so on. With 3 slices and 7 texts, slice 0
    // measures 0, 3 and 6, slice 1 measures 1 and 4, and slice 2 measures 2 and 5. Each slice
    // writes only its own indices of advances.
    runSideBySide(slices, slices, [&](int slice) {
        QFont font(m_measuredFont);
        // Setting the size to the value it already has gives this copy font data of its own,
        // instead of the data it shares with m_measuredFont.
        if (font.pixelSize() > 0)
            font.setPixelSize(font.pixelSize());
        else
            font.setPointSizeF(font.pointSizeF());
        const QFontMetrics metrics(font);
        for (int i = slice; i < texts.size(); i += slices)
            advances[i] = metrics.horizontalAdvance(texts.at(i));
    });
    // The hash is written only here, on the calling thread, and never from the slices.
    for (int i = 0; i < texts.size(); ++i)
        m_advances[texts.at(i)] = advances.at(i);
    for (int row : qAsConst(changed)) {
        ZsMeasuredRow& measured = m_measured[row];
        for (int column = 1; column <= 3; ++column)
            measured.advances[column - 1] = m_advances.value(columnText(measured.entry, column));
    }
}

QVariant ZcNoteTreeModel::data(const QModelIndex& index, int role) const
{
    const ZsNoteEntry* found = entry(index);
    // A row whose entry the manager no longer holds shows nothing.
    if (!found)
        return QVariant();
    const int column = index.column();
    if (column == 0) {
        if (role == Qt::DisplayRole)
            return QLocale().toString(found->dateTime, QLocale::ShortFormat);
        if (role == Qt::DecorationRole)
            return found->isDiaryEntry ? m_diaryIcon : m_noteIcon;
        return QVariant();
    }
    if (column > 3)
        return QVariant();
    if (role == Qt::DisplayRole)
        return columnText(found, column);
    // Without a view there is no width to wrap in, so no size hint is given.
    if (role == Qt::SizeHintRole && m_view) {
        // Each text is measured once per font; the rule itself is cheap.
        followViewFont();
        const int width = m_view->columnWidth(column);
        // A column too narrow to wrap needs no length, which spares a measuring pass.
        const int advance = width > 1 ? measuredRow(index.row(), found).advances[column - 1] : 0;
        return rowSizeHint(advance, width, m_lineHeight);
    }
    return QVariant();
}

QModelIndex ZcNoteTreeModel::indexOfEntry(const ZsNoteEntry* entry) const
{
    return index(ZcNoteManager::instance()->indexOfEntry(entry, m_entrySet), 0);
}
