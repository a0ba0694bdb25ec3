#ifndef ZCNOTEMANAGER_H
#define ZCNOTEMANAGER_H

#include <QMap>
#include <QObject>
#include <QString>
#include <QVariant>

class QSharedMemory;
class ZaGadget;
class ZcNote;
struct ZsNoteEntry;
struct ZsNoteTag;

// The process-wide owner of the notes and diary entries: loads, saves and
// removes "zcnote" rows and keeps light entry and tag records for the views.
class ZcNoteManager : public QObject
{
    Q_OBJECT

public:
    enum ZeEntrySet { NoteEntries = 1, DiaryEntries = 2, AllEntries = 3, SearchResults = 4 };
    enum ZeTagSet { NoteTags = 1, DiaryTags = 2, AllTags = 3 };

    // The process-wide manager, created on the first call.
    static ZcNoteManager* instance();

    ZcNoteManager();
    ~ZcNoteManager() override;

    // Loads every stored row into the entry and tag maps; returns the number loaded.
    int loadEntries();

    // Copies the note's values into the entry and files its key under each of its tags.
    void fillEntry(ZsNoteEntry* entry, const ZcNote* note);

    // Entries of a set in ascending key order; 0 / null outside the set's range.
    int entryCount(int set) const;
    ZsNoteEntry* entryAt(int row, int set) const;
    // Tags of a set in ascending name order; 0 / null outside the set's range.
    int tagCount(int set) const;
    ZsNoteTag* tagAt(int row, int set) const;

private:
    static ZaGadget* createNoteGadget(const QString& title, const QVariant& data, QSharedMemory* block);

    const QMap<int, ZsNoteEntry*>* entrySet(int set) const;
    const QMap<QString, ZsNoteTag*>* tagSet(int set) const;
    void untagEntry(int pk);
    void clearEntries();

    // m_entries owns the entries of the notes and diary maps; tags are owned by m_tags.
    QMap<int, ZsNoteEntry*> m_entries;
    QMap<int, ZsNoteEntry*> m_notes;
    QMap<int, ZsNoteEntry*> m_diaryEntries;
    QMap<int, ZsNoteEntry*> m_searchResults;
    QMap<QString, ZsNoteTag*> m_tags;
    QMap<QString, ZsNoteTag*> m_noteTags;
    QMap<QString, ZsNoteTag*> m_diaryTags;
};

#endif
