#include "zcnotemanager.h"

#include "zcgadgetmanager.h"
#include "zcnote.h"
#include "zsnoteentry.h"
#include "zsnotetag.h"

#include <QDjango.h>
#include <QDjangoQuerySet.h>
#include <QSqlDatabase>

#include <iterator>
#include <memory>

static ZcNoteManager* s_noteManager = nullptr;

namespace {

template <typename Key, typename Value>
int mapSize(const QMap<Key, Value*>* map)
{
    return map ? map->size() : 0;
}

// The value at `row` in ascending key order; null outside the map's range.
template <typename Key, typename Value>
Value* valueAt(const QMap<Key, Value*>* map, int row)
{
    if (!map || row < 0 || row >= map->size())
        return nullptr;
    return *std::next(map->constBegin(), row);
}

}

ZcNoteManager* ZcNoteManager::instance()
{
    if (!s_noteManager)
        s_noteManager = new ZcNoteManager();
    return s_noteManager;
}

ZcNoteManager::ZcNoteManager()
    : QObject(nullptr)
{
    ZcGadgetManager::instance()->registerGadgetType(QStringLiteral("note"), &ZcNoteManager::createNoteGadget);

    const QDjangoMetaModel model = QDjango::registerModel<ZcNote>();
    if (!QDjango::database().tables().contains(model.table()))
        model.createTable();
}

ZcNoteManager::~ZcNoteManager()
{
    clearEntries();
}

ZaGadget* ZcNoteManager::createNoteGadget(const QString& title, const QVariant& data, QSharedMemory* block)
{
    // No sticky note can be shown yet: the request is refused and the block
    // stays with the gadget manager.
    Q_UNUSED(title)
    Q_UNUSED(data)
    Q_UNUSED(block)
    return nullptr;
}

int ZcNoteManager::loadEntries()
{
    clearEntries();
    QDjangoQuerySet<ZcNote> rows;
    const int count = rows.size();
    int loaded = 0;
    for (int i = 0; i < count; ++i) {
        const std::unique_ptr<ZcNote> note(rows.at(i));
        if (!note)
            continue;
        ZsNoteEntry* entry = new ZsNoteEntry;
        fillEntry(entry, note.get());
        m_entries.insert(entry->pk, entry);
        (entry->isDiaryEntry ? m_diaryEntries : m_notes).insert(entry->pk, entry);
        ++loaded;
    }
    return loaded;
}

void ZcNoteManager::fillEntry(ZsNoteEntry* entry, const ZcNote* note)
{
    entry->pk = note->pk().toInt();
    entry->title = note->title();
    entry->dateTime = note->dateTime();
    entry->excerpt = note->excerpt();
    entry->tags = note->tagsList();
    entry->pinToDesktop = note->pinToDesktop();
    entry->isDiaryEntry = note->isDiaryEntry();

    untagEntry(entry->pk);
    QMap<QString, ZsNoteTag*>& kindTags = entry->isDiaryEntry ? m_diaryTags : m_noteTags;
    for (const QString& name : qAsConst(entry->tags)) {
        ZsNoteTag*& tag = m_tags[name];
        if (!tag)
            tag = new ZsNoteTag(name);
        tag->entryPks.insert(entry->pk);
        kindTags.insert(name, tag);
    }
}

void ZcNoteManager::untagEntry(int pk)
{
    for (auto it = m_tags.begin(); it != m_tags.end();) {
        ZsNoteTag* tag = it.value();
        tag->entryPks.remove(pk);
        if (!tag->entryPks.isEmpty()) {
            ++it;
            continue;
        }
        m_noteTags.remove(tag->name);
        m_diaryTags.remove(tag->name);
        it = m_tags.erase(it);
        delete tag;
    }
}

void ZcNoteManager::clearEntries()
{
    qDeleteAll(m_entries);
    qDeleteAll(m_searchResults);
    qDeleteAll(m_tags);
    m_entries.clear();
    m_notes.clear();
    m_diaryEntries.clear();
    m_searchResults.clear();
    m_tags.clear();
    m_noteTags.clear();
    m_diaryTags.clear();
}

const QMap<int, ZsNoteEntry*>* ZcNoteManager::entrySet(int set) const
{
    switch (set) {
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

const QMap<QString, ZsNoteTag*>* ZcNoteManager::tagSet(int set) const
{
    switch (set) {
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

int ZcNoteManager::entryCount(int set) const
{
    return mapSize(entrySet(set));
}

ZsNoteEntry* ZcNoteManager::entryAt(int row, int set) const
{
    return valueAt(entrySet(set), row);
}

int ZcNoteManager::tagCount(int set) const
{
    return mapSize(tagSet(set));
}

ZsNoteTag* ZcNoteManager::tagAt(int row, int set) const
{
    return valueAt(tagSet(set), row);
}
