/*
 * Mirrors the zcnote table as in-memory entry and tag lists and sends edits, removals and unpins
 * through hooks that the ui layer sets. loadEntries rebuilds the lists from the table. store
 * writes a note and, on success, goes through stored: the entry is filed or refilled, the desktop
 * gadget is synced and the gadgets file is saved. Notes that failed to write wait in m_unsaved and
 * are written after the next successful one. m_entries owns every entry and m_tags every tag; the
 * kind maps share those pointers, and searchEntries fills m_searchResults with entries of its own.
 */
#include "zcnotemanager.h"

#include "database.h"
#include "zcgadgetmanager.h"
#include "zcnote.h"
#include "zsnoteentry.h"
#include "zsnotetag.h"

#include <QDjango.h>
#include <QDjangoQuerySet.h>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

#include <memory>

static ZcNoteManager* s_noteManager = nullptr;
// Both hooks are empty until the ui sets them; while empty, editEntry and removeEntry return
// false.
static ZcNoteManager::NoteEditor s_noteEditor;
static ZcNoteManager::RemovalQuestion s_removalQuestion;

namespace {

// The columns an entry holds: neither the text nor the pictures.
const QStringList& entryColumns()
{
    static const QStringList columns = {QStringLiteral("id"),      QStringLiteral("title"),
                                        QStringLiteral("dateTime"), QStringLiteral("excerpt"),
                                        QStringLiteral("tags"),     QStringLiteral("pinToDesktop"),
                                        QStringLiteral("isDiaryEntry")};
    return columns;
}

// An entry from a row of entryColumns(); null for a short row.
ZsNoteEntry* entryOfRow(const QVariantList& row)
{
    // Values are read by position, so the row must follow the order of entryColumns().
    if (row.size() != entryColumns().size())
        return nullptr;
    ZsNoteEntry* entry = new ZsNoteEntry;
    entry->pk = row.at(0).toInt();
    entry->title = row.at(1).toString();
    entry->dateTime = row.at(2).toDateTime();
    entry->excerpt = row.at(3).toString();
    // The column holds the tags as typed; the entry keeps them split into names.
    entry->tags = ZcNote::tagsOf(row.at(4).toString());
    entry->pinToDesktop = row.at(5).toBool();
    entry->isDiaryEntry = row.at(6).toBool();
    return entry;
}

// How many rows are read between two looks at a request to stop.
const int kRowsBetweenStopChecks = 256;

template <typename Map>
int mapSize(const Map* map)
{
    // A null map, from an unknown list id, counts as 0.
    return map ? map->size() : 0;
}

// The alternatives joined with OR.
QDjangoWhere anyOf(const QList<QDjangoWhere>& alternatives)
{
    // An empty list yields a default QDjangoWhere.
    QDjangoWhere joined = alternatives.value(0);
    for (int i = 1; i < alternatives.size(); ++i)
        joined = joined || alternatives.at(i);
    return joined;
}

QString gadgetKey(int pk)
{
    // The gadget key of a note is its pk as text, passed to fullKey with the "note" type.
    return ZcGadgetManager::fullKey(ZcNoteManager::gadgetType(), QString::number(pk));
}

}

ZcNoteManager* ZcNoteManager::instance()
{
    // Created on first use and never deleted here.
    if (!s_noteManager)
        s_noteManager = new ZcNoteManager();
    return s_noteManager;
}

void ZcNoteManager::setNoteEditor(const NoteEditor& editor)
{
    s_noteEditor = editor;
}

void ZcNoteManager::setRemovalQuestion(const RemovalQuestion& question)
{
    s_removalQuestion = question;
}

QString ZcNoteManager::gadgetType()
{
    return QStringLiteral("note");
}

ZcNoteManager::ZcNoteManager()
    : QObject(nullptr)
{
    // The sticky notes' creator is a widget of the ui layer, which registers
    // it under gadgetType() at start-up.
    ZcGadgetManager::instance();

    // The table is created only when missing, so rows already stored are kept.
    const QDjangoMetaModel model = QDjango::registerModel<ZcNote>();
    m_table = model.table();
    if (!QDjango::database().tables().contains(model.table()))
        model.createTable();
}

ZcNoteManager::~ZcNoteManager()
{
    // Only the owning maps are deleted; m_notes, m_diaryEntries, m_noteTags and m_diaryTags hold
    // the same pointers.
    qDeleteAll(m_entries.map());
    qDeleteAll(m_searchResults.map());
    qDeleteAll(m_tags.map());
}

int ZcNoteManager::loadEntries(const std::function<bool()>& stopRequested)
{
    // Only the listed columns, in one forward pass: a note's text and
    // pictures are read when it is opened.
    QSqlDatabase db = QDjango::database();
    QStringList columns;
    for (const QString& column : entryColumns())
        columns << db.driver()->escapeIdentifier(column, QSqlDriver::FieldName);
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // A failed query returns -1 before anything is cleared, so the earlier lists stay.
    if (!query.exec(QStringLiteral("SELECT %1 FROM %2")
                        .arg(columns.join(QStringLiteral(", ")),
                             db.driver()->escapeIdentifier(m_table, QSqlDriver::TableName))))
        return -1;
    // Starts from the stored rows, never on top of an earlier load.
    qDeleteAll(m_entries.map());
    // Only the owning maps are deleted; search results are left as they are.
    qDeleteAll(m_tags.map());
    m_entries.clear();
    m_notes.clear();
    m_diaryEntries.clear();
    m_tags.clear();
    m_noteTags.clear();
    m_diaryTags.clear();
    int count = 0;
    bool stopped = false;
    QVariantList row;
    while (query.next()) {
        // The stop request is polled before rows 0, 256, 512 and so on. A stop keeps the rows read
        // so far but returns -1.
        if (count % kRowsBetweenStopChecks == 0 && stopRequested && stopRequested()) {
            stopped = true;
            break;
        }
        row.clear();
        for (int i = 0; i < columns.size(); ++i)
            row << query.value(i);
        ZsNoteEntry* entry = entryOfRow(row);
        ++count;
        // A repeated pk replaces the entry read before it.
        delete m_entries.value(entry->pk);
        m_entries.insert(entry->pk, entry);
        (entry->isDiaryEntry ? m_diaryEntries : m_notes).insert(entry->pk, entry);
        fileTags(entry);
    }
    emit entriesMapChanged(nullptr);
    // -1 on a stop or a query error, even though the lists hold the rows read so far.
    return stopped || query.lastError().isValid() ? -1 : count;
}

ZcNote* ZcNoteManager::noteByPk(int pk) const
{
    QDjangoQuerySet<ZcNote> rows =
        QDjangoQuerySet<ZcNote>().filter(QDjangoWhere(QStringLiteral("pk"), QDjangoWhere::Equals, pk));
    // Anything other than exactly one row gives null. Callers own the note returned and hold it in
    // a unique_ptr.
    if (rows.size() != 1)
        return nullptr;
    return rows.at(0);
}

void ZcNoteManager::fillEntry(ZsNoteEntry* entry, const ZcNote* note)
{
    // Untags with the old pk and tags first, so a tag whose last entry this was is dropped before
    // the new names are filed.
    untagEntry(entry);
    entry->pk = note->pk().toInt();
    entry->title = note->title();
    entry->dateTime = note->dateTime();
    entry->excerpt = note->excerpt();
    entry->tags = note->tagsList();
    entry->pinToDesktop = note->pinToDesktop();
    entry->isDiaryEntry = note->isDiaryEntry();
    fileTags(entry);
}

void ZcNoteManager::fileTags(ZsNoteEntry* entry)
{
    // The tag object is shared: m_tags owns it and the kind map lists the same pointer.
    TagMap& kindTags = entry->isDiaryEntry ? m_diaryTags : m_noteTags;
    for (const QString& name : qAsConst(entry->tags)) {
        ZsNoteTag* tag = m_tags.value(name);
        if (!tag) {
            tag = new ZsNoteTag(name);
            m_tags.insert(name, tag);
        }
        // entryPks is a set, so filing the same entry twice adds no duplicate.
        tag->entryPks.insert(entry->pk);
        kindTags.insert(name, tag);
    }
}

void ZcNoteManager::fileNewEntry(const ZcNote* note)
{
    const int pk = note->pk().toInt();
    // An entry already present for the pk is untagged and deleted first, so no stale tag keeps its
    // pk.
    if (ZsNoteEntry* earlier = m_entries.take(pk)) {
        m_notes.remove(pk);
        m_diaryEntries.remove(pk);
        untagEntry(earlier);
        delete earlier;
    }
    ZsNoteEntry* entry = new ZsNoteEntry;
    fillEntry(entry, note);
    m_entries.insert(entry->pk, entry);
    (entry->isDiaryEntry ? m_diaryEntries : m_notes).insert(entry->pk, entry);
}

void ZcNoteManager::untagEntry(const ZsNoteEntry* entry)
{
    for (const QString& name : entry->tags) {
        ZsNoteTag* tag = m_tags.value(name);
        if (!tag)
            continue;
        tag->entryPks.remove(entry->pk);
        // A tag is deleted and removed from all three maps only when its last entry leaves.
        if (!tag->entryPks.isEmpty())
            continue;
        m_noteTags.remove(name);
        m_diaryTags.remove(name);
        m_tags.remove(name);
        delete tag;
    }
}

void ZcNoteManager::clearSearchResults()
{
    qDeleteAll(m_searchResults.map());
    m_searchResults.clear();
}

const ZcNoteManager::EntryMap* ZcNoteManager::entryMap(int list) const
{
    // Any other id gives null, which the accessors below turn into 0 or a null result.
    switch (list) {
    case NoteEntries:
        return &m_notes;
    case DiaryEntries:
        return &m_diaryEntries;
    case AllEntries:
        return &m_entries;
    case SearchResults:
        return &m_searchResults;
    default:
        return nullptr;
    }
}

const ZcNoteManager::TagMap* ZcNoteManager::tagMap(int list) const
{
    switch (list) {
    case NoteTags:
        return &m_noteTags;
    case DiaryTags:
        return &m_diaryTags;
    case AllTags:
        return &m_tags;
    default:
        return nullptr;
    }
}

int ZcNoteManager::entryCount(int list) const
{
    return mapSize(entryMap(list));
}

ZsNoteEntry* ZcNoteManager::entryAt(int row, int list) const
{
    const EntryMap* map = entryMap(list);
    return map ? map->at(row) : nullptr;
}

int ZcNoteManager::indexOfEntry(const ZsNoteEntry* entry, int list) const
{
    const EntryMap* map = entryMap(list);
    // Also 0 when the entry is not the one this list holds for its pk, so callers cannot tell this
    // apart from row 0.
    if (!map || !entry || map->value(entry->pk) != entry)
        return 0;
    return qMax(0, map->rowOf(entry->pk));
}

int ZcNoteManager::tagCount(int list) const
{
    return mapSize(tagMap(list));
}

ZsNoteTag* ZcNoteManager::tagAt(int row, int list) const
{
    const TagMap* map = tagMap(list);
    return map ? map->at(row) : nullptr;
}

int ZcNoteManager::indexOfTag(const QString& name, int list) const
{
    const TagMap* map = tagMap(list);
    return map ? qMax(0, map->rowOf(name)) : 0;
}

void ZcNoteManager::syncGadget(const ZcNote* note)
{
    ZcGadgetManager* gadgets = ZcGadgetManager::instance();
    const int pk = note->pk().toInt();
    // setGadgetData is false when no gadget is shown or it is held, and then one is created.
    // Unpinning removes the gadget, a held one as well, and the gadgets file is saved after either
    // branch.
    if (note->pinToDesktop()) {
        // A sticky note shown already takes the note's new title too.
        if (gadgets->setGadgetData(gadgetKey(pk), pk))
            gadgets->renameGadget(gadgets->gadget(gadgetKey(pk)), note->title());
        else
            gadgets->createGadget(gadgetType(), QString::number(pk), note->title(), pk);
    } else {
        gadgets->removeGadget(gadgetKey(pk));
    }
    gadgets->saveGadgets();
}

bool ZcNoteManager::editEntry(int pk, QWidget* parent, bool isDiaryEntry)
{
    if (!s_noteEditor)
        return false;
    // A negative pk asks the editor for a new note; null means it was cancelled.
    if (pk < 0) {
        std::unique_ptr<ZcNote> note(s_noteEditor(nullptr, isDiaryEntry, parent));
        if (!note)
            return false;
        store(std::move(note));
        return true;
    }

    // A second editor would write back its own copy over what the first
    // accepted meanwhile.
    if (m_openEditors.contains(pk)) {
        // Signals the pk instead of opening a second editor.
        emit editorWanted(pk);
        return false;
    }
    // A change that was not written yet is what the user last saw.
    std::unique_ptr<ZcNote> note = takeUnsaved(pk);
    const bool unsaved = bool(note);
    if (!note)
        note.reset(noteByPk(pk));
    if (!note)
        return false;
    // Marked open for the duration of the editor call; removeEntry passes this mark on to the
    // removal question.
    m_openEditors.insert(pk);
    const bool accepted = s_noteEditor(note.get(), note->isDiaryEntry(), parent);
    m_openEditors.remove(pk);
    // Removed while its editor was open: nothing comes back.
    const bool removed = !std::unique_ptr<ZcNote>(noteByPk(pk));
    // A rejected edit of a pending copy goes back to m_unsaved so its unwritten change is not
    // lost, unless the row was removed meanwhile.
    if (!accepted || removed) {
        if (unsaved && !removed)
            m_unsaved.push_back(std::move(note));
        return false;
    }
    store(std::move(note));
    return true;
}

bool ZcNoteManager::removeEntry(int pk, QWidget* parent)
{
    const std::unique_ptr<ZcNote> note(noteByPk(pk));
    // Nothing is removed without a stored row, a removal question, and the user's yes; the
    // question is told whether an editor is open for the note.
    if (!note || !s_removalQuestion || !s_removalQuestion(note.get(), m_openEditors.contains(pk), parent))
        return false;
    if (ZsNoteEntry* entry = m_entries.take(pk)) {
        untagEntry(entry);
        delete entry;
    }
    m_notes.remove(pk);
    m_diaryEntries.remove(pk);
    // The gadget is removed and the gadgets file saved before the row is deleted.
    ZcGadgetManager::instance()->removeGadget(gadgetKey(pk));
    ZcGadgetManager::instance()->saveGadgets();
    // Drops any pending copy, so that a later store cannot write the removed note back.
    takeUnsaved(pk);
    removeRecord(note.get());
    emit entryRemoved(pk);
    emit entriesMapChanged(note.get());
    return true;
}

bool ZcNoteManager::unpinEntry(int pk)
{
    // Starts from a pending copy so that its unwritten changes go out with the unpin.
    std::unique_ptr<ZcNote> note = takeUnsaved(pk);
    if (!note)
        note.reset(noteByPk(pk));
    if (!note)
        return false;
    note->setPinToDesktop(false);
    store(std::move(note));
    return true;
}

void ZcNoteManager::store(std::unique_ptr<ZcNote> note)
{
    // Read before saveRecord, because this is what decides whether stored files a new entry or
    // updates one.
    const bool isNew = !note->pk().isValid();
    if (!saveRecord(note.get())) {
        // Kept until a row is written again; the list shows what is stored.
        m_unsaved.push_back(std::move(note));
        return;
    }
    stored(note.get(), isNew);
    // The notes that could not be written before go with the first that is.
    std::vector<std::unique_ptr<ZcNote>> earlier;
    // Swapping empties m_unsaved first; notes that fail again are appended anew in their old
    // order, and the loop cannot meet them again.
    earlier.swap(m_unsaved);
    for (std::unique_ptr<ZcNote>& kept : earlier) {
        const bool keptIsNew = !kept->pk().isValid();
        if (saveRecord(kept.get()))
            stored(kept.get(), keptIsNew);
        else
            m_unsaved.push_back(std::move(kept));
    }
}

void ZcNoteManager::stored(const ZcNote* note, bool isNew)
{
    // A new note gets a fresh entry; an existing one is refreshed only if it is listed.
    if (isNew)
        fileNewEntry(note);
    else if (ZsNoteEntry* entry = m_entries.value(note->pk().toInt()))
        fillEntry(entry, note);
    syncGadget(note);
    emit entriesMapChanged(note);
}

std::unique_ptr<ZcNote> ZcNoteManager::takeUnsaved(int pk)
{
    for (auto it = m_unsaved.begin(); it != m_unsaved.end(); ++it) {
        // Pending new notes have no pk yet and are never matched here.
        if ((*it)->pk().isValid() && (*it)->pk().toInt() == pk) {
            std::unique_ptr<ZcNote> note = std::move(*it);
            m_unsaved.erase(it);
            return note;
        }
    }
    return nullptr;
}

int ZcNoteManager::searchEntries(const QString& text, const QStringList& selectedTags, int kinds)
{
    clearSearchResults();
    // Asking for no kind gives an empty result, still announced.
    if (kinds == 0) {
        emit entriesMapChanged(nullptr);
        return 0;
    }

    // Every word and tag is a bound LIKE value with its wildcards escaped.
    // The cheap tests come first, so the words are looked for in fewer rows.
    QList<QDjangoWhere> all;
    const int bothKinds = NoteEntries | DiaryEntries;
    // A kind test is added only when exactly one kind is asked for: DiaryEntries alone gives
    // isDiaryEntry = true.
    if ((kinds & bothKinds) != bothKinds && (kinds & bothKinds) != 0)
        all << QDjangoWhere(QStringLiteral("isDiaryEntry"), QDjangoWhere::Equals, (kinds & DiaryEntries) != 0);
    QList<QDjangoWhere> tags;
    for (const QString& name : selectedTags)
        tags << QDjangoWhere(QStringLiteral("tags"), QDjangoWhere::Contains, name);
    if (!tags.isEmpty())
        all << anyOf(tags);
    QList<QDjangoWhere> words;
    const QStringList pieces = text.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& piece : pieces) {
        const QString word = piece.trimmed();
        if (word.isEmpty())
            continue;
        // Each word may appear in the title, the text or the tags, and any word will do: "red car"
        // gives six alternatives joined with OR.
        for (const char* column : {"title", "text", "tags"})
            words << QDjangoWhere(QLatin1String(column), QDjangoWhere::Contains, word);
    }
    if (!words.isEmpty())
        all << anyOf(words);
    QDjangoWhere where;
    for (int i = 0; i < all.size(); ++i)
        where = i == 0 ? all.at(i) : (where && all.at(i));

    QDjangoQuerySet<ZcNote> rows = QDjangoQuerySet<ZcNote>().filter(where);
    const QList<QVariantList> found = rows.valuesList(entryColumns());
    // An empty result counts as an error only when count() is negative.
    if (found.isEmpty() && rows.count() < 0) {
        emit entriesMapChanged(nullptr);
        return -1;
    }
    for (const QVariantList& row : found) {
        ZsNoteEntry* entry = entryOfRow(row);
        if (!entry)
            continue;
        fileTags(entry);
        // A repeated pk replaces the entry read before it.
        delete m_searchResults.value(entry->pk);
        m_searchResults.insert(entry->pk, entry);
    }
    emit entriesMapChanged(nullptr);
    return found.size();
}
