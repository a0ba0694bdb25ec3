#ifndef ZCNOTEMANAGER_H
#define ZCNOTEMANAGER_H

#include "zcrowmap.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QWidget;
class ZcNote;
struct ZsNoteEntry;
struct ZsNoteTag;

// The process-wide owner of the notes and diary entries: loads, saves and
// removes "zcnote" rows, keeps light entry and tag records for the views and
// keeps each note's sticky note in step with its pin flag.
class ZcNoteManager : public QObject
{
    Q_OBJECT

public:
    enum ZeEntryList { NoteEntries = 1, DiaryEntries = 2, AllEntries = 3, SearchResults = 4 };
    enum ZeTagList { NoteTags = 1, DiaryTags = 2, AllTags = 3 };

    // Runs the note editor on `note`, or on a new note of the given kind when
    // `note` is null. Returns the accepted note (for a new one, a record the
    // caller then owns), null when cancelled. Installed by the ui layer.
    typedef std::function<ZcNote*(ZcNote* note, bool diary, QWidget* parent)> NoteEditor;
    // Asks whether the note may be removed, saying when an editor of it is
    // open; true for yes. Installed by the ui layer.
    typedef std::function<bool(const ZcNote* note, bool editorOpen, QWidget* parent)> RemovalQuestion;

    // The process-wide manager, created on the first call.
    static ZcNoteManager* instance();
    static void setNoteEditor(const NoteEditor& editor);
    static void setRemovalQuestion(const RemovalQuestion& question);
    // The gadget type of sticky notes.
    static QString gadgetType();

    ZcNoteManager();
    ~ZcNoteManager() override;

    // Files every stored row into the entry and tag maps (the listed columns
    // only) and tells the views; the number of rows, -1 when the query fails
    // or when `stopRequested` (asked every few hundred rows) answered true:
    // the rows read until then stay listed.
    int loadEntries(const std::function<bool()>& stopRequested = {});
    // A new record read by key, owned by the caller; null unless exactly one row matches.
    ZcNote* noteByPk(int pk) const;

    // Copies the note's values into the entry and files its key under each of its tags.
    void fillEntry(ZsNoteEntry* entry, const ZcNote* note);

    // Entries of a list in ascending key order; 0 / null outside the list's range.
    int entryCount(int list) const;
    ZsNoteEntry* entryAt(int row, int list) const;
    // 0 also when the entry is not in the list.
    int indexOfEntry(const ZsNoteEntry* entry, int list) const;
    // Tags of a list in ascending name order; 0 / null outside the list's range.
    int tagCount(int list) const;
    ZsNoteTag* tagAt(int row, int list) const;
    // 0 also when the name is not in the list.
    int indexOfTag(const QString& name, int list) const;

    // Adds (pk below 0) or edits a note in the editor; true when accepted.
    // Edits of a note removed meanwhile are dropped. A note has one editor at
    // a time: asked again, the open one is called forward (editorWanted).
    bool editEntry(int pk, QWidget* parent, bool isDiaryEntry);
    // Removes a note once the user agrees; true when removed. Its open
    // editor is told to close through entryRemoved.
    bool removeEntry(int pk, QWidget* parent);
    // Clears the note's pin flag and takes its sticky note off the desktop.
    bool unpinEntry(int pk);
    // Fills the search results with the notes holding any of the words (in
    // title, text or tags) and any of the tags, of the kinds in the mask
    // (1 notes, 2 diary entries); the number found, -1 when the query fails.
    int searchEntries(const QString& text, const QStringList& selectedTags, int kinds);

signals:
    void entriesMapChanged(const ZcNote* note);
    // The note's row is gone; its editor closes.
    void entryRemoved(int pk);
    // The note was asked for again while its editor is open; that editor comes forward.
    void editorWanted(int pk);

private:
    typedef ZcRowMap<int, ZsNoteEntry> EntryMap;
    typedef ZcRowMap<QString, ZsNoteTag> TagMap;

    const EntryMap* entryMap(int list) const;
    const TagMap* tagMap(int list) const;
    void fileNewEntry(const ZcNote* note);
    void syncGadget(const ZcNote* note);
    // Saves a new or changed note; once written, files or refiles its entry,
    // follows its pin and tells the views. A note whose row could not be
    // written is kept and written with the next note that is.
    void store(std::unique_ptr<ZcNote> note);
    void stored(const ZcNote* note, bool isNew);
    // The kept change of the stored note `pk`, taken out of the kept ones; null when none.
    std::unique_ptr<ZcNote> takeUnsaved(int pk);
    void fileTags(ZsNoteEntry* entry);
    // Takes the entry's key off the tags it holds now.
    void untagEntry(const ZsNoteEntry* entry);
    void clearSearchResults();

    QString m_table;
    // m_entries owns the entries of the notes and diary maps; tags are owned by m_tags.
    EntryMap m_entries;
    EntryMap m_notes;
    EntryMap m_diaryEntries;
    EntryMap m_searchResults; // owned apart
    TagMap m_tags;
    TagMap m_noteTags;
    TagMap m_diaryTags;
    // Notes whose row could not be written, oldest first.
    std::vector<std::unique_ptr<ZcNote>> m_unsaved;
    // Keys of the notes whose editor is open.
    QSet<int> m_openEditors;
};

#endif
