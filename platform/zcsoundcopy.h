#ifndef ZCSOUNDCOPY_H
#define ZCSOUNDCOPY_H

#include <QByteArray>
#include <QString>

#include <memory>

// A private copy of a sound file in the runtime folder (memory), which the
// sound back-end plays: the back-end reads its source on the caller's thread,
// so it is given a local file, never one of a share.
//
// Holders of one unchanged file (same file, size and times) share one copy;
// it is removed when the last holder lets it go, and every copy still there
// when the process ends normally. A copy takes room only as its bytes arrive
// and has no name until it is whole, so a read that fails or does not answer
// leaves nothing; the copies held at once take at most kMaxHeldBytes. Each
// copy keeps a shared lock on its file while this process lives: a start
// removes the copies that a run which ended (a crash too) left, and never
// those of a run that still plays.
class ZcSoundCopy
{
public:
    enum ZeResult {
        Made,
        NotAFile,    // missing, or not a regular file
        TooLarge,    // larger than the bound given
        NotReadable, // a read of the source failed
        NotWritten,  // the copy could not be written (a full runtime folder)
        NoDescriptors, // no descriptor was free for the copy (the process's or the system's limit)
        NotAnswered, // the source gave no answer within DetachedRead::kStallMsecs
        TooMuchHeld, // the copies held would take more than kMaxHeldBytes
        LinkLoop     // its road met more than 40 links (a loop)
    };

    // The most the copies held at once take.
    static const qint64 kMaxHeldBytes = 256 * 1024 * 1024;

    ~ZcSoundCopy();
    ZcSoundCopy(const ZcSoundCopy&) = delete;
    ZcSoundCopy& operator=(const ZcSoundCopy&) = delete;

    // The file the back-end plays.
    QString path() const { return m_path; }

    // The copy of the regular file at `source` of at most maxBytes, shared
    // with a held copy of the same unchanged file or made; null with the
    // reason in *result. The source is read by a child process
    // (DetachedRead); this waits for it: never call it on a thread that must
    // keep answering.
    static std::shared_ptr<ZcSoundCopy> make(const QString& source, qint64 maxBytes, ZeResult* result);
    // Where copies are made: the runtime folder (through its held
    // descriptor), or the temporary folder when there is no private one.
    static QString folder();
    // That folder's name, for telling.
    static QString shownFolder();
    // Removes from the runtime folder the copies that earlier runs left: files
    // of this user named as copies that no live process holds. Another user's
    // file is left alone. Returns how many went.
    static int removeLeftCopies();
    // Removes every copy of this process, held or still being written; none
    // is made after. Done as the process ends normally.
    static void removeAll();
    // What the copies held now take, counted by their sources' sizes.
    static qint64 heldBytes();

private:
    ZcSoundCopy(const QString& path, int fd);

    QString m_path;
    QByteArray m_identity; // of the source; empty until the copy is whole
    int m_fd = -1;         // holds the lock
    qint64 m_bytes = 0;    // counted against kMaxHeldBytes
};

#endif
